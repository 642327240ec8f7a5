#pragma once

#include "common/util/ordnerlauf.h"

#include <windows.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The search-engine list of the main window: a text file in code page 1252, CRLF line ends,
// a header line, one full path a line (a folder ends in "\"), a trailer line. Only path
// lines hold ":\". This module writes it from a walk over folder trees.

namespace qx {

std::wstring SuchlistenSchluss(const SYSTEMTIME& ende, long long ordner, long long dateien, long long sekunden);

// Whether a line of the list is a path line.
inline bool IstPfadzeile(std::string_view zeile) { return zeile.find(":\\") != std::string_view::npos; }

// Whether the list file holds more than a header: 1,000 bytes or more.
bool SuchlisteGefuellt(const std::wstring& pfad);

// The name filter as the writer takes it: empty becomes "*.*", lower case; "*.*" is none.
std::wstring SchreibfilterNormal(const std::wstring& filter);

// What the writer reports and asks while it walks.
struct Schreibmeldungen {
    // Asked at each root (laufwerk true), before each folder and each entry; true ends the scan.
    std::function<bool(bool laufwerk)> Abbrechen;
    std::function<void(const std::wstring& wurzel)> LaufwerkBeginn;
    std::function<void(long long sekunden)> LaufwerkEnde;
    // Before a folder is listed while the number of files written is a multiple of 100.
    std::function<void(long long dateien, const std::wstring& letzterName)> Stand;
};

struct Listenschreibung {
    bool Geschrieben = false;  // the file could be created and written to its end
    bool Abgebrochen = false;
    long long Ordner = 0;
    long long Dateien = 0;
    long long Ersetzt = 0;  // paths the code page could not hold (written with replacements)
};

// Writes the list to datei (created anew): each root's tree walked from the queue (folders
// taken in its order), each folder's entries in listing order; without a filter ("*.*")
// every folder as a line with "\" and every file, with a filter only the files whose lower-
// case name holds the filter text. A root itself has no line.
Listenschreibung SuchlisteSchreiben(const std::wstring& datei, const std::vector<std::wstring>& wurzeln,
                                   const std::wstring& filter, Ordnerschlange& schlange, const std::wstring& produkt,
                                   const Schreibmeldungen& meldungen);

}  // namespace qx
