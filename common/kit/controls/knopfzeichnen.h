#pragma once

#include "common/kit/controls/bild.h"

#include <windows.h>

#include <string>

namespace kit {

// Draws an owner-drawn button: a raised face in the back colour (sunken while pressed), the
// picture in its middle or else the caption, and the focus frame.
void KnopfZeichnen(DRAWITEMSTRUCT& z, const Bild& bild, const std::wstring& text, COLORREF farbe, bool gedrueckt,
                   bool aktiv);

}  // namespace kit
