#pragma once

#include "common/kit/farbe.h"

#include <windows.h>

#include <string>
#include <vector>

// The ten columns of the detail list and the texts of its cells. Column k shows
// sub-item k - 1; sub-item indexes below count from 0 = the name column.

namespace qx {

enum Detailspalte : int {
    kSpalteName = 0,
    kSpalteGroesse = 1,    // "123 KB"
    kSpalteGeaendert = 2,  // "yyyy-mm-dd hh:nn Ddd"
    kSpalteEndung = 3,
    kSpalteBytes = 4,      // the sort key of the size column
    kSpalteRang = 5,       // filter rank, 12 digits
    kSpalteNummer = 6,     // running number, 16 digits
    kSpalteTypname = 7,
    kSpalteArt = 8,        // kind icon key
    kSpalteOrdner = 9,     // full path
    kSpaltenAnzahl = 10,
};

struct Spaltenkopf {
    const wchar_t* Text;
    bool Rechtsbuendig;
};

// Headers as the columns are created, in order.
const std::vector<Spaltenkopf>& Spaltenkoepfe();

// Widths in twips of the ten columns for a list this wide: the full set (every column
// the user reads) or the compact set (name and path only).
std::vector<int> Spaltenbreiten(bool alle, int listenbreite);

// Whole kilobytes, grouped: "0 KB", "1.024 KB".
std::wstring GroesseKB(unsigned long long bytes);
// A file time (UTC) as the local "yyyy-mm-dd hh:nn Ddd".
std::wstring AenderungText(const FILETIME& zeit);
// The running number with 16 digits.
std::wstring Laufnummer(long long nr);
// The filter rank with 12 digits; RangOhneTreffer for a row the filter does not let through.
std::wstring Rang(long long nr);
inline constexpr long long RangOhneTreffer = 100000000000LL;

// Rows the filter does not let through are drawn in the 3D light colour.
inline constexpr COLORREF kBlasseZeile = kit::SystemFarbe(COLOR_3DLIGHT);

}  // namespace qx
