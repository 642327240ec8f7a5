#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace zelqor::ikon {

// A picture of 32-bit pixels, rows top first. A pixel is 0xAARRGGBB: in memory the bytes
// blue, green, red, alpha, as a 32-bit device-independent bitmap holds them.
struct Pixelbild {
    int breite = 0;
    int hoehe = 0;
    std::vector<uint32_t> pixel;

    Pixelbild() = default;
    Pixelbild(int b, int h, uint32_t wert = 0) : breite(b), hoehe(h), pixel(size_t(b) * size_t(h), wert) {}

    bool Leer() const { return pixel.empty(); }

    uint32_t& at(int x, int y) { return pixel[size_t(y) * size_t(breite) + size_t(x)]; }
    uint32_t at(int x, int y) const { return pixel[size_t(y) * size_t(breite) + size_t(x)]; }
};

// Colour values are the platform's 0x00BBGGRR; pixels and colour-table entries hold
// 0x00RRGGBB (the bytes blue, green, red, 0). Both directions exchange red and blue.
constexpr uint32_t RotBlauTauschen(uint32_t wert)
{
    return ((wert & 0xFFu) << 16) | (wert & 0xFF00u) | ((wert >> 16) & 0xFFu);
}

constexpr int RotVon(uint32_t pixel) { return int((pixel >> 16) & 0xFF); }
constexpr int GruenVon(uint32_t pixel) { return int((pixel >> 8) & 0xFF); }
constexpr int BlauVon(uint32_t pixel) { return int(pixel & 0xFF); }
constexpr uint32_t Pixel(int rot, int gruen, int blau, int alpha = 0)
{
    return (uint32_t(alpha) << 24) | (uint32_t(rot) << 16) | (uint32_t(gruen) << 8) | uint32_t(blau);
}

}  // namespace zelqor::ikon
