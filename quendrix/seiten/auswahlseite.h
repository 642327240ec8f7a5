#pragma once

#include <string>
#include <vector>

#include "quendrix/seiten/ordnerseite.h"

// The selection page "Quendrix.html" in the system temp folder, the list files of full
// paths, and the line appender.

namespace qx {

struct Auswahlseite {
    std::wstring Hersteller;   // the maker's name, shown in capitals in the first comment
    std::wstring Produktname;
    std::wstring Dateiname;    // the name as selected (a shortcut keeps its own name)
    std::wstring Pfad;         // the file's path, a shortcut resolved to its target
    std::wstring Warnung;      // StartWarnung of Pfad
};

// The whole page, lines joined by CRLF, without a final line break.
std::wstring AuswahlseiteText(const Auswahlseite& seite);

// The system temp folder followed by "Quendrix.html".
std::wstring AuswahlseitePfad();

// Writes the page text to AuswahlseitePfad() in one call; the path, or empty on failure.
std::wstring AuswahlseiteSchreiben(const std::wstring& text);

enum class Listenergebnis { Geschrieben, Abgebrochen, Fehler };

// A list file: one line per entry, each ended by CRLF, nothing else (an empty list gives
// an empty file), replacing the file. Abbrechen is asked before each entry; a stop
// writes the entries taken so far and gives Abgebrochen.
Listenergebnis ListendateiSchreiben(const std::wstring& pfad, const std::vector<std::wstring>& eintraege,
                                    const Schleifenkontrolle& kontrolle = {});

}  // namespace qx

// Appends the line and CRLF to the file, creating it when missing; an empty line writes
// nothing. The error-list entry of a failure, empty when nothing failed.
[[nodiscard]] std::wstring ZeileAnhaengen(const std::wstring& pfad, const std::wstring& zeile);
