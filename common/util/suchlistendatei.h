#pragma once

#include <windows.h>

#include <string>

// What the index lists of the drives share: the header line and the replacing of a list by a
// newly written file.

namespace qx {

// The header line: "Suchmaschine: <product>  Liste automatisch erstellt am <day date>  <hh:nn> Uhr".
std::wstring SuchlistenKopf(const std::wstring& produkt, const SYSTEMTIME& beginn);

// Replaces the list with the written file in one step, so that a list always exists.
bool SuchlisteErsetzen(const std::wstring& geschrieben, const std::wstring& liste);

}  // namespace qx
