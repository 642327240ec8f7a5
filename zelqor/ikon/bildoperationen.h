#pragma once

#include "zelqor/ikon/pixelbild.h"

#include <cstdint>

// What the icon pipeline does to whole pictures, pixel by pixel in memory.
namespace zelqor::ikon {

// The picture stretched to breite x hoehe by picking the nearest pixel (the platform's
// stretching without smoothing), so that no new colours arise and a transparent area keeps
// its exact colour. An empty picture gives one of that size in `grund` (a pixel value).
Pixelbild Gestreckt(const Pixelbild& bild, int breite, int hoehe, uint32_t grund = 0);

// The masks of the transparent colour (a pixel value): mask 1 white where a pixel has that
// colour and black elsewhere, mask 2 the inverse.
struct Masken {
    Pixelbild weiss;
    Pixelbild schwarz;
};
Masken MaskenErstellen(const Pixelbild& vorlage, uint32_t transparent);

// Every pixel of colour `alt` (a pixel value) painted in `neu`; alpha is dropped.
Pixelbild FarbeErsetzen(const Pixelbild& bild, uint32_t alt, uint32_t neu);

}  // namespace zelqor::ikon
