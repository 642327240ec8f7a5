#pragma once

#include "common/util/shelloperationen.h"

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

// The copier's batch of file operations as plain code: two path lists paired by position,
// carried out one file at a time through the file layer (common/util/dateizugriff.h). A
// batch never overwrites: a target that existed when it began is skipped, and the layer's
// calls refuse to replace one made meanwhile.

namespace qx {

// 0 move (or rename), 1 copy, 2 permanent delete, 3 rename.
enum Stapelart : int { kVerschieben = 0, kKopieren = 1, kLoeschen = 2, kUmbenennen = 3 };

// "Verschieben/Umbenennen", "Kopieren", "Löschen", else "NeuerName".
std::wstring Stapelwort(int modus);

// The entries of a path list: paths each followed by NUL or CRLF, closed by a second NUL.
// Empty entries inside keep their place, so that two lists stay paired.
std::vector<std::wstring> StapelEintraege(const std::wstring& liste);

struct Stapelrueckmeldung {
    std::function<void(const std::wstring&)> Info;  // the info line's text
    std::function<void()> Fortschritt;              // one step of the progress bar
    std::function<bool()> Abbrechen;                // asked before each file: true stops the batch
};

struct Stapelergebnis {
    std::wstring Fehler;                // per failed file: source, "-", target, ", ", reason, NUL
    std::vector<std::size_t> Erledigt;  // the pairs carried out, by position
    bool Abgebrochen = false;
    DWORD LetzterFehler = 0;  // the platform's code of the last failure; 0 when none failed
};

// Carries out the batch. Source and target folder are those of the first entries; each is
// listed once, hidden and system files included, for the clash test (and, for a delete, the
// test that the source is there). Every tenth file, and every file over 10,000,000 bytes,
// reports its place ("i von n Bitte warten... name").
Stapelergebnis DateienStapel(const std::wstring& quellen, const std::wstring& ziele, int modus,
                             const Stapelrueckmeldung& rueckmeldung);

// Names for a clash in the target: the name without its last extension (cut to 230
// characters), " Kopie (j)", then "." and the extension; no final dot without extension.
std::wstring KopieName(const std::wstring& name, int j);
// The name without extension, a blank, the stamp, then "." and the extension (none without).
std::wstring DatumsName(const std::wstring& name, const std::wstring& stempel);

// The first free " Kopie (j)" name (j from 1) of name in ordner against the names taken, and
// the dated name or, when that is taken too, the first free " Kopie (j)" form of it. The
// name given joins the names taken, so that names given in one operation never collide.
std::wstring FreieKopie(const std::wstring& ordner, const std::wstring& name, Pfadmenge& belegt);
std::wstring FreierDatumsname(const std::wstring& ordner, const std::wstring& name, const std::wstring& stempel,
                              Pfadmenge& belegt);

// The system-area guard's test: the folder (ending in "\") reduced to its first level
// ("C:\Windows\System32\" -> "C:\Windows\"; a drive root stays, a path without ":\" stays
// whole) when that level is one of the system folders (each ending in "\", any case);
// empty when the folder is allowed: "", a folder with "\temp\" or "\tmp\" in it, any other.
std::wstring Systembereich(const std::wstring& ordner, const std::vector<std::wstring>& systemordner);

}  // namespace qx
