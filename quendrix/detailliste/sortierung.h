#pragma once

#include "common/kit/controls/listenmodell.h"

// Sorting the detail list by a column: which of the row's values the rows are ordered by,
// and the header arrow of the order.

namespace qx {

// Sorts the rows by the column (sub-item index) in the order (kit::lvwAscending or
// kit::lvwDescending), as text; the size column ("123 KB") sorts by its byte count,
// so 2 KB comes before 10 KB. Sorting stays on.
void SpalteSortieren(kit::ListenModell& zeilen, int spalte, int reihenfolge);

// The other order.
int Umgekehrt(int reihenfolge);

// The header arrow of the first column: down for ascending, up for descending.
const wchar_t* Sortierpfeil(int reihenfolge);

}  // namespace qx
