#pragma once

#include "common/kit/form.h"

#include <windows.h>

namespace kit {

// VB's mouse pointers beyond those of form.h.
enum : int {
    vbCrosshair = 2,
    vbIbeam = 3,
    vbIconPointer = 4,
    vbSizePointer = 5,
    vbSizeNESW = 6,
    vbSizeNS = 7,
    vbSizeNWSE = 8,
    vbSizeWE = 9,
    vbUpArrow = 10,
    vbNoDrop = 12,
    vbArrowHourglass = 13,
    vbArrowQuestion = 14,
    vbSizeAll = 15,
};

// The cursor of a MousePointer value; nullptr for vbDefault (the window's own cursor).
HCURSOR Mauszeiger(int zeiger, HCURSOR mouseIcon);

}  // namespace kit
