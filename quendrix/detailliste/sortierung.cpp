#include "quendrix/detailliste/sortierung.h"

#include "quendrix/detailliste/spalten.h"

namespace qx {

void SpalteSortieren(kit::ListenModell& zeilen, int spalte, int reihenfolge)
{
    // The byte column holds whole numbers without padding: compared as numbers they give
    // the order of the byte counts written with 16 digits; an empty one (size unknown)
    // comes first, as an empty text would.
    const bool groesse = spalte == kSpalteGroesse;
    zeilen.Sorted(false);
    zeilen.SortNumeric(groesse);
    zeilen.SortKey(groesse ? kSpalteBytes : spalte);
    zeilen.SortOrder(reihenfolge);
    zeilen.Sorted(true);
}

int Umgekehrt(int reihenfolge) { return reihenfolge == kit::lvwAscending ? kit::lvwDescending : kit::lvwAscending; }

const wchar_t* Sortierpfeil(int reihenfolge)
{
    return reihenfolge == kit::lvwAscending ? L"ICONPFEILUNTEN" : L"ICONPFEILOBEN";
}

}  // namespace qx
