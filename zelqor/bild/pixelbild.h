#pragma once

#include "zelqor/ikon/pixelbild.h"

#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zelqor {

// A picture as pixel memory: the icon maker's picture, rows top to bottom, one
// 0x00RRGGBB value per pixel (alpha 0). The gallery holds its thumbnails this way, so
// their number costs no GDI objects.
using Pixelbild = ikon::Pixelbild;

// 0x00RRGGBB of a COLORREF (0x00BBGGRR) and back.
constexpr uint32_t AlsPixel(COLORREF farbe) { return ikon::RotBlauTauschen(farbe); }
constexpr COLORREF AlsFarbe(uint32_t pixel) { return ikon::RotBlauTauschen(pixel); }

// A Windows bitmap file of 24 bits per pixel.
std::string BmpDaten(const Pixelbild& bild);

// The pixels of an uncompressed bitmap file at any depth the icon maker reads (rows either
// way), alpha cleared; no value for anything else or for a damaged file.
std::optional<Pixelbild> BmpAusDaten(std::string_view daten);

// The picture resampled to breite x hoehe: each target pixel is the area-weighted mean
// of the source pixels it covers (a box filter; enlarging repeats pixels).
Pixelbild Skaliert(const Pixelbild& bild, int breite, int hoehe);

// The part of the picture at x, y of breite x hoehe pixels; what lies outside the picture
// takes the pixel value `grund`. Empty for a size below 1.
Pixelbild Teilbild(const Pixelbild& bild, int x, int y, int breite, int hoehe, uint32_t grund = 0x00FFFFFF);

// The size of a picture reduced (keeping its proportions) to at most maxPixel pixels;
// its own size when it fits or maxPixel is 0.
struct Bildgroesse {
    int breite = 0;
    int hoehe = 0;
};
Bildgroesse BegrenzteGroesse(int breite, int hoehe, size_t maxPixel);
// The picture resampled to that size.
Pixelbild Begrenzt(Pixelbild bild, size_t maxPixel);

// Writes the picture as a 24-bit bitmap file (replacing an existing one intact or not at
// all); false when it could not be written.
bool BmpSpeichern(const std::wstring& pfad, const Pixelbild& bild);

// Reads a picture file: bitmaps directly, other formats (JPEG, PNG, GIF, ICO, TIFF...)
// through the platform's decoders. No value when the file is missing or no picture.
std::optional<Pixelbild> BildLesen(const std::wstring& pfad);
// Begrenzt(BildLesen(pfad), maxPixel), to the bit, in one pass over the file's pixels for
// bitmaps of 24 and 32 bits (the gallery's thumbnails).
std::optional<Pixelbild> BildLesenBegrenzt(const std::wstring& pfad, size_t maxPixel);

// A 32-bit top-down device-independent bitmap of the picture (the caller owns it), and
// the pixels of any bitmap.
HBITMAP AlsBitmap(const Pixelbild& bild);
Pixelbild AusBitmap(HBITMAP bitmap);

}  // namespace zelqor
