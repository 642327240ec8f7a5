#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zelqor {

// A picture as pixel memory: rows top to bottom, one 0x00RRGGBB value per pixel. The
// gallery holds its thumbnails this way, so their number costs no GDI objects.
struct Pixelbild {
    int breite = 0;
    int hoehe = 0;
    std::vector<uint32_t> pixel;

    Pixelbild() = default;
    Pixelbild(int b, int h, uint32_t farbe = 0)
        : breite(b), hoehe(h), pixel(static_cast<size_t>(b) * static_cast<size_t>(h), farbe)
    {
    }
    bool Leer() const { return pixel.empty(); }
    uint32_t Punkt(int x, int y) const { return pixel[static_cast<size_t>(y) * breite + x]; }
};

// 0x00RRGGBB of a COLORREF (0x00BBGGRR) and back.
constexpr uint32_t AlsPixel(COLORREF farbe)
{
    return ((farbe & 0xFF) << 16) | (farbe & 0xFF00) | ((farbe >> 16) & 0xFF);
}
constexpr COLORREF AlsFarbe(uint32_t pixel) { return AlsPixel(pixel); }

// A Windows bitmap file of 24 bits per pixel.
std::string BmpDaten(const Pixelbild& bild);

// The pixels of an uncompressed bitmap file of 24 or 32 bits per pixel (bottom-up or
// top-down); no value for anything else or for a damaged file.
std::optional<Pixelbild> BmpAusDaten(std::string_view daten);

// The picture resampled to breite x hoehe: each target pixel is the area-weighted mean
// of the source pixels it covers (a box filter; enlarging repeats pixels).
Pixelbild Skaliert(const Pixelbild& bild, int breite, int hoehe);

// Writes the picture as a 24-bit bitmap file (replacing an existing one intact or not at
// all); false when it could not be written.
bool BmpSpeichern(const std::wstring& pfad, const Pixelbild& bild);

// Reads a picture file: bitmaps directly, other formats (JPEG, PNG, GIF, ICO, TIFF...)
// through the platform's decoders. No value when the file is missing or no picture.
std::optional<Pixelbild> BildLesen(const std::wstring& pfad);

// A 32-bit top-down device-independent bitmap of the picture (the caller owns it), and
// the pixels of any bitmap.
HBITMAP AlsBitmap(const Pixelbild& bild);
Pixelbild AusBitmap(HBITMAP bitmap);

}  // namespace zelqor
