#pragma once

#include <string>

namespace qx {

// The slide-show window's pages in the private temp folder: 0 its own browser, 1 the
// page handed over after a fade, 2 the fade overlay's page.
inline constexpr const wchar_t* kDiaSeiten[] = {L"~VorschaufensterAlbum.html", L"~VorschaufensterAlbum1.html",
                                                L"~VorschaufensterAlbum2.html"};

// The slide page of a file for an effect 0..33: the page-exit transition the effect asks
// for (none for 28, 29 and 32), the body colour, the picture's height and vertical space.
// With the bar hidden the picture fills the page and has no alt text; boxHoehe is the
// height of the browser's box in pixels. Lines joined by CRLF; the writer adds the last.
std::wstring DiaSeiteText(const std::wstring& pfad, int effekt, bool leisteSichtbar, int boxHoehe);

}  // namespace qx
