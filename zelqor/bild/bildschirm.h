#pragma once

#include "common/kit/controls/bild.h"
#include "zelqor/bild/pixelbild.h"

#include <windows.h>

#include <optional>

namespace zelqor {

// A screen copy twice over: its pixels, and the device-independent bitmap the screen was
// copied into, which shows the same pixels in a control without another copy.
struct Bildschirmbild {
    Pixelbild pixel;
    kit::Bild bitmap;
};

// Every screen copy of the program goes through here: one bit-block transfer from the
// desktop window's device context, starting at the rectangle's top left (screen
// pixels), into a bitmap whose pixels the result takes. No value when the transfer
// failed.
std::optional<Bildschirmbild> BildschirmkopieMitBitmap(const RECT& bildschirm);
// The pixels alone.
std::optional<Pixelbild> Bildschirmkopie(const RECT& bildschirm);

// The whole desktop.
std::optional<Pixelbild> DesktopKopie();

}  // namespace zelqor
