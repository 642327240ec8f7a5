#pragma once

#include <windows.h>

namespace kit {

// VB's mouse pointers.
enum : int {
    vbDefault = 0,
    vbArrow = 1,
    vbCrosshair = 2,
    vbIbeam = 3,
    vbIconPointer = 4,
    vbSizePointer = 5,
    vbSizeNESW = 6,
    vbSizeNS = 7,
    vbSizeNWSE = 8,
    vbSizeWE = 9,
    vbUpArrow = 10,
    vbHourglass = 11,
    vbNoDrop = 12,
    vbArrowHourglass = 13,
    vbArrowQuestion = 14,
    vbSizeAll = 15,
    vbCustom = 99,
};

// The cursor of a MousePointer value; nullptr for vbDefault (the window's own cursor).
HCURSOR Mauszeiger(int zeiger, HCURSOR mouseIcon);

}  // namespace kit
