#pragma once

#include "common/kit/controls/listenmodell.h"
#include "common/util/dateidetails.h"

#include <cstddef>
#include <optional>
#include <string>

// The result rows' details: size, date and type of a file row, the running numbers padded
// with zeros so that the list's text sort orders them as numbers. Window-free.

namespace qx {

// The digits of the row count: the width the running numbers are padded to.
int Stellenzahl(std::size_t zeilen);

// The number a key text starts with, with leading zeros to the width (an empty text gives
// zeros); none for a text that does not start with a digit.
std::optional<std::wstring> Aufgefuellt(const std::wstring& text, int breite);

// The search word of the details: the lower-case search text's first part between "*"
// longer than 2 characters; else "".
std::wstring Detailsuchwort(const std::wstring& suchtext);

// Fills one result row: the numbers of columns 1, 4 and 5 padded, column 6 emptied; a
// folder row shows the first part of its path that holds the search word; a file row gets
// its length with 12 digits, the size in KB, the last change and the type name from the
// details (empty when the file is not there), and the icon "1KB" for a shortcut. A row
// whose column 1 is no number (a message) stays as it is.
void DetailsErgaenzen(kit::Zeile& zeile, int breite, const std::wstring& suchwort, const Dateidetails& details);

}  // namespace qx
