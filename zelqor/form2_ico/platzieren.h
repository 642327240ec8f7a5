#pragma once

#include "common/kit/control.h"
#include "common/kit/twips.h"

#include <windows.h>

namespace zelqor {

// Puts a control on a rectangle given in pixels.
inline void Platzieren(kit::Control& control, const RECT& r)
{
    control.Move(kit::PixelZuTwipsX(r.left), kit::PixelZuTwipsY(r.top), kit::PixelZuTwipsX(r.right - r.left),
                 kit::PixelZuTwipsY(r.bottom - r.top));
}

}  // namespace zelqor
