#pragma once

#include "common/util/bilddatei.h"

#include <optional>
#include <string>

// Picture files decoded at the size they are shown in.

namespace qx {

// A whole-size decode (a copy of the picture) refuses pictures of more pixels than this.
inline constexpr long long kVollbildPunkteHoechstens = 100'000'000;

// The picture decoded straight to fit into breite x hoehe pixels, its side ratio kept and
// never larger than it is: the imaging component scales while it decodes, so a large
// photograph never exists at full size in memory. None when it cannot be decoded or the
// box is empty.
std::optional<Bildpunkte> BilddateiEingepasst(const std::wstring& pfad, int breite, int hoehe);

// The picture at its own size; none above kVollbildPunkteHoechstens pixels.
std::optional<Bildpunkte> BilddateiVoll(const std::wstring& pfad);

// The picture's own size from its header; 0 x 0 when it cannot be read.
SIZE BilddateiGroesse(const std::wstring& pfad);

// The size breite x hoehe fitted into the box, side ratio kept, at least 1 x 1; only
// shrunk, never enlarged.
SIZE Eingepasst(int breite, int hoehe, int boxBreite, int boxHoehe);

}  // namespace qx
