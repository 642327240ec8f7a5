#pragma once

#include <string>

// Shell shortcut files (".lnk"): the read shortcut made for each opened file (names in
// leseverknuepfung.h), the program's own shortcut on the desktop, in the Start menu, in
// the Startup folder and under Start > Programs, and reading a shortcut back.

// What a shortcut holds; a field that could not be read is empty or 0.
struct Verknuepfungsinhalt {
    std::wstring Arbeitsordner;
    std::wstring Ziel;
    std::wstring Argumente;
    std::wstring Beschreibung;
    long Fensterart = 0;
};

// Makes the read shortcut of pfad and gives its path. With inGeleseneTitel it goes into
// the read-files folder without a question, a clash with another file's shortcut taking
// the bracketed folder name; without it, the user is asked first (empty result on
// Cancel) and it goes beside the file, a clash taking the time in its name. A non-empty
// zielordner replaces either folder. A shortcut that cannot be written leaves no file;
// the path is given all the same.
std::wstring VerknuepfungErstellen(const std::wstring& pfad, bool inGeleseneTitel, const std::wstring& zielordner);

Verknuepfungsinhalt VerknuepfungLesen(const std::wstring& pfad);
std::wstring VerknuepfungZiel(const std::wstring& pfad);

// The target of a path whose extension is "lnk" in any case; any other path unchanged.
std::wstring VerknuepfungAufloesen(const std::wstring& pfad);

// The program's own shortcut: its file name (the product name and ".lnk"), its target
// (the running executable) and its working folder (the program folder).
struct Verknuepfungsdaten {
    std::wstring Name;
    std::wstring Ziel;
    std::wstring Arbeitsordner;
};
Verknuepfungsdaten Programmverknuepfung();

// How StartmenueEintragPruefen removes an entry: to the recycle bin with the sounds of
// deleting and writing, or deleted at once without a sound.
enum class Eintragsloeschung { Papierkorb, SofortOhneTon };

// Looks for the program shortcut anywhere under Start > Programs. Found: with
// loeschenFragen the user may delete it. Missing: the user may have it written into the
// Programs folder.
void StartmenueEintragPruefen(bool loeschenFragen, Eintragsloeschung art = Eintragsloeschung::Papierkorb);

// Tell whether the program shortcut is on the desktop, in the Start menu or in the
// Startup folder; Yes writes it there, No deletes it to the recycle bin.
void DesktopSymbolFragen();
void StartmenueSymbolFragen();
void AutostartSymbolFragen();

// Write the program shortcut into that folder, replacing one of the same name.
void DesktopSymbolErstellen();
void StartmenueSymbolErstellen();
void AutostartSymbolErstellen();

// Delete the program shortcut in that folder at once when it is there, else write it.
void DesktopSymbolUmschalten();
void AutostartSymbolUmschalten();

namespace qx {

// Writes a shortcut to ziel with the working folder arbeitsordner, window style 4 and
// the target's first icon; environment strings in the texts are expanded. True when the
// file was written.
bool VerknuepfungSchreiben(const std::wstring& lnkPfad, const std::wstring& ziel, const std::wstring& arbeitsordner);

}  // namespace qx
