#pragma once

#include "common/util/albumseiten.h"

#include <windows.h>

#include <string>
#include <vector>

namespace zelqor {

// What the album of the gallery's thumbnails is made of.
struct Galeriealbum {
    std::wstring Produkt;
    std::wstring Ordner;  // the thumbnails' folder, with "\"
    std::wstring Muster;  // the file list's pattern
    std::vector<std::wstring> Namen;  // the thumbnails in list order
    long ProSeite = 100;              // 0 or less: one picture a page
    std::wstring Farbe;               // hexadecimal colour of the page number and pattern
    SYSTEMTIME Jetzt{};
    std::wstring Seitenordner;        // where the pages go, with "\"
};

// The gallery's album for the album writer: its own head, each thumbnail linking to its
// full picture (the name without "mini"), links that always open in the same window, and
// the pages Seitenordner + "album_" + product + "_001.html" ... in lower case.
qx::Album GalerieAlbum(const Galeriealbum& angaben);

}  // namespace zelqor
