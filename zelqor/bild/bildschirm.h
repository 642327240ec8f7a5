#pragma once

#include "zelqor/bild/pixelbild.h"

#include <windows.h>

#include <optional>

namespace zelqor {

// Every screen copy of the program goes through here: one bit-block transfer from the
// desktop window's device context, starting at the rectangle's top left (screen
// pixels), straight into the pixel memory of the result. No value when the transfer
// failed.
std::optional<Pixelbild> Bildschirmkopie(const RECT& bildschirm);

// The whole desktop.
std::optional<Pixelbild> DesktopKopie();

}  // namespace zelqor
