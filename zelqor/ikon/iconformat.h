#pragma once

#include "zelqor/ikon/pixelbild.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// The single-image icon file.
namespace zelqor::ikon {

// The icon file of a square picture of edge n (1 to 256) at depth d. With a transparent
// colour (0x00BBGGRR) every pixel of exactly that colour gets its mask bit and, at 32 bit,
// four zero bytes; at the other depths it holds what black becomes. Every other pixel is
// opaque (alpha 255 at 32 bit). Empty for an edge or depth out of range or a picture that
// is not n x n.
std::vector<uint8_t> IconKodieren(const Pixelbild& bild, int tiefe, std::optional<uint32_t> transparenteFarbe);

// One icon image as the platform makes an icon of it: the bytes from the info header on.
struct Iconbild {
    int breite = 0;
    int hoehe = 0;
    int tiefe = 0;
    std::vector<uint8_t> daten;
};

// Reads a file of exactly one icon image (type 1, count 1) of 1 to 256 pixels at one of the
// six depths, whose image starts right after its directory entry (offset 22) and whose
// sizes and counts all fit the file. A 32-bit image below 256 pixels is laid over the
// background colour (0x00BBGGRR): each colour c becomes c - (c - b)(255 - a)/255,
// rounded, with alpha 0 where the mask is set, which is then cleared; without a
// background colour a 32-bit image gives no picture. Anything else gives no picture.
std::optional<Iconbild> IconLesen(std::span<const uint8_t> datei, std::optional<uint32_t> hintergrund);

// The image's pixels, alpha 0 where the mask is set; elsewhere 255, or the stored alpha at
// 32 bit.
Pixelbild IconbildPixel(const Iconbild& bild);

}  // namespace zelqor::ikon
