#pragma once

#include "zelqor/ikon/pixelbild.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace zelqor::ikon {

// A picture as colour-table indices: one index per pixel (rows top first) into a table of
// 0x00RRGGBB entries.
struct Indexbild {
    std::vector<uint32_t> tabelle;
    std::vector<uint8_t> index;
};

// What the reduction leaves alone.
struct Reduktionsvorgaben {
    // Pixels marked here (one flag per pixel, or empty) take the table entry nearest black,
    // count for no table colour and neither take nor spread diffused error.
    std::vector<bool> ausgenommen;
    // A pixel value (0x00RRGGBB) kept exactly: when the picture holds it, it gets a table
    // entry of its own, and its pixels take and spread no error, so an area of that colour
    // survives the reduction whole (the transparent colour).
    std::optional<uint32_t> behalten;
};

// Reduces the picture to a table of exactly `eintraege` entries (2 to 256). A picture of
// no more colours than that keeps them all exactly; otherwise median cut chooses them
// (boxes split where the squared error falls most) and Floyd-Steinberg error diffusion
// along alternating rows maps the pixels. Deterministic: the same picture always gives the
// same table and indices. Unused entries are black.
Indexbild FarbenReduzieren(const Pixelbild& bild, int eintraege, const Reduktionsvorgaben& vorgaben = {});

// Maps the picture onto a given table with the same error diffusion.
Indexbild AufTabelleAbbilden(const Pixelbild& bild, const std::vector<uint32_t>& tabelle,
                             const Reduktionsvorgaben& vorgaben = {});

}  // namespace zelqor::ikon
