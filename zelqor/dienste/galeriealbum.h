#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace zelqor {

// The HTML album of the gallery's thumbnails: pages of linked thumbnails, each leading to
// its full picture, with an index of all pages and a navigation line.
struct Galeriealbum {
    std::wstring Produkt;
    std::wstring Ordner;  // the thumbnails' folder, with "\"
    std::wstring Muster;  // the file list's pattern
    std::vector<std::wstring> Namen;  // the thumbnails in list order
    long ProSeite = 100;              // 0 or less: one picture a page
    std::wstring Farbe;               // hexadecimal colour of the page number and pattern
    SYSTEMTIME Jetzt{};
    std::wstring Basis;               // pages are Basis + "001" + ".html" ...
};

// The pages' paths and texts (without the final CRLF the file writer adds). A true
// abbrechen, asked before each file, ends the work: no pages then.
std::vector<std::pair<std::wstring, std::wstring>> GalerieAlbumseiten(const Galeriealbum& album,
                                                                      const std::function<bool()>& abbrechen = {});

// A random colour as the album writes it: red + 256 x green + 65536 x blue, each from 1
// to 255, as hexadecimal digits without leading zeros.
std::wstring Albumfarbe();

}  // namespace zelqor
