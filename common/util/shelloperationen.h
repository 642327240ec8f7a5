#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <unordered_set>
#include <vector>

// Copying, moving, renaming and deleting through the shell's file operation, so the user
// gets the shell's progress, its questions and, for deleting, the recycle bin with its
// undo. A path list is one or more full paths, each ended by NUL, closed by one more NUL.
//
// What the shell alone would get wrong is settled before the call: a copy or move never
// overwrites (a target that exists, or that two sources would share, takes a numbered
// name), a folder is never copied or moved into itself, a move onto itself is left out,
// and paths of MAX_PATH characters and more are copied, moved or renamed file by file
// with the platform's own calls. Afterwards the disk is checked: a call that left a
// source or target other than asked does not report success.
//
// Mode 1 or 2; any other value counts as 2 and is handed back as 2. Mode 2 adds
// "no confirmation for new folders" and "files only" to the flags.
// Result: the shell's code, 0 for success; ERROR_CANCELLED when the user cancelled a
// part of it, ERROR_CAN_NOT_COMPLETE when the disk does not show what was asked,
// qx::kZielImQuellordner for a folder given into itself.

// quellen: a path list or one path; ziel: one folder (or, for one source, the target
// file), or with einzelZiele one target per source. kopien, when given, gets one entry per
// source of the list: the path its copy was given (a taken name is numbered), empty for a
// source that was left out; whether the copy arrived there, the disk tells.
int ShellKopieren(const std::wstring& quellen, const std::wstring& ziel, int& modus, bool einzelZiele,
                  std::vector<std::wstring>* kopien = nullptr);
int ShellVerschieben(const std::wstring& quellen, const std::wstring& ziel, int& modus, bool einzelZiele);
// 0 without any call when quelle is empty or holds "*" or "?".
int ShellUmbenennen(const std::wstring& quelle, const std::wstring& ziel, int& modus);
// To the recycle bin; mode 2 deletes files only.
int InPapierkorbLoeschen(const std::wstring& pfade, int& modus);

// Whether the recycle bin of any drive holds something.
bool PapierkorbVoll();

// The text ending in two NULs: nothing added when it has them, one NUL after one, else two.
std::wstring DoppelNullListe(const std::wstring& text);

namespace qx {

// The shell's "destination is inside the source" code.
inline constexpr int kZielImQuellordner = 0x76;

enum class Shellart { Kopieren, Verschieben, Umbenennen, Loeschen };

// The flags of one call: "multiple destinations" only with several targets.
unsigned ShellFlags(Shellart art, int modus, bool mehrereZiele);

// The paths of a list: split at NUL, empty parts dropped, a "\" before a NUL removed.
std::vector<std::wstring> Pfadliste(const std::wstring& liste);

// "name(j).ext" for the name's last dot, "name(j)" without one; a name of more than 230
// characters is cut to its first and last 110 with "[...]" between.
std::wstring NummerierterName(const std::wstring& name, int j);

// A case-insensitive set of full paths; each test is one hash lookup.
class Pfadmenge {
public:
    void Hinzufuegen(const std::wstring& pfad);
    bool Enthaelt(const std::wstring& pfad) const;
    // Every entry of the folder, read in one walk; weiter is asked after every 300
    // entries, and false stops the walk (the result is then false).
    bool OrdnerEinlesen(const std::wstring& ordner, const std::function<bool()>& weiter = {});
    // ordner & name when free, else the first free ordner & NummerierterName(name, j);
    // empty when none is free up to j = 100000. The result is not added.
    std::wstring FreierPfad(const std::wstring& ordner, const std::wstring& name) const;
    std::size_t Anzahl() const { return pfade_.size(); }

private:
    std::unordered_set<std::wstring> pfade_;  // lower case
};

}  // namespace qx
