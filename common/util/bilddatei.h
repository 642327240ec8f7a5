#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Picture files and the shell's file icons.

namespace qx {

// The first frame of a picture file in any format the platform's imaging component decodes
// (BMP, JPEG, PNG, GIF, TIFF, ICO...): 0x00RRGGBB per pixel, rows top down. A picture of
// more than kMaxBildpixel pixels gives no value, without being decoded.
struct Bildpunkte {
    int Breite = 0;
    int Hoehe = 0;
    std::vector<std::uint32_t> Pixel;
};
std::optional<Bildpunkte> BilddateiDekodieren(const std::wstring& pfad);

// The same as a 32-bit bitmap the caller owns; nullptr when it cannot be decoded.
HBITMAP BilddateiLaden(const std::wstring& pfad);
// The pixels as a 32-bit bitmap the caller owns.
HBITMAP BildpunkteBitmap(const Bildpunkte& bild);

// The shell's icon of the file (32 pixels, or 16 with klein); the caller destroys it.
HICON DateiSymbol(const std::wstring& pfad, bool klein);

}  // namespace qx
