#pragma once

#include "common/kit/controls/listenmodell.h"

#include <string>
#include <utility>
#include <vector>

// The template list of the search window: fixed file-type patterns, the user's documents
// folder and the remembered searches, and what a choice in it does. Window-free.

namespace qx {

// The suffix of the documents folder's row.
inline constexpr wchar_t kPrivat[] = L"   (Privat)";

// The rows in order: "[Abbrechen]", the patterns, the documents folder with kPrivat, the
// remembered searches (key and value in the store's order; "Recent00", empty values and
// values equal to a pattern or the documents row left out) in dark blue, "Öffnen-Liste...",
// "[Abbrechen]" in bold. Every row whose text equals suchtext is bold.
std::vector<kit::Zeile> Suchvorlagenzeilen(const std::wstring& dokumente,
                                           const std::vector<std::pair<std::wstring, std::wstring>>& gemerkt,
                                           const std::wstring& suchtext);

enum class Vorlagenwahl {
    ListeOeffnen,                 // open the list dialog; hide the list when it shows
    ListeOeffnenUndSchliessen,    // open the list dialog and hide the list
    Schliessen,                   // hide the list, the search text stays
    Uebernehmen,                  // the text into the search box, then hide the list
};

struct Vorlagenergebnis {
    Vorlagenwahl Wahl = Vorlagenwahl::Schliessen;
    std::wstring Text;  // for Uebernehmen
};

// A mouse button released on the row (zeile from 1, its text): the left button opens the
// list dialog on "Öffnen-Liste...", closes on "[Abbrechen]", else takes the text before the
// first "(" without trailing blanks (the documents row: its path without kPrivat); any other
// button opens the list dialog.
Vorlagenergebnis SuchvorlageWaehlen(int zeile, const std::wstring& text, bool linkeTaste);

}  // namespace qx
