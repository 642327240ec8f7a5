/*
 * Turns a VB pointer number into a system cursor, where a number without a case of its own gives
 * the arrow.
 */
#include "common/kit/controls/mauszeiger.h"

namespace kit {

HCURSOR Mauszeiger(int zeiger, HCURSOR mouseIcon)
{
    const wchar_t* name = nullptr;
    switch (zeiger) {
    case vbDefault: return nullptr;
    // A custom pointer without a picture becomes the arrow, because nullptr would tell the caller
    // to use the window's own cursor.
    case vbCustom: return mouseIcon ? mouseIcon : LoadCursorW(nullptr, IDC_ARROW);
    case vbCrosshair: name = IDC_CROSS; break;
    case vbIbeam: name = IDC_IBEAM; break;
    case vbIconPointer: name = IDC_ICON; break;
    case vbSizePointer: case vbSizeAll: name = IDC_SIZEALL; break;
    case vbSizeNESW: name = IDC_SIZENESW; break;
    case vbSizeNS: name = IDC_SIZENS; break;
    case vbSizeNWSE: name = IDC_SIZENWSE; break;
    case vbSizeWE: name = IDC_SIZEWE; break;
    case vbUpArrow: name = IDC_UPARROW; break;
    case vbHourglass: name = IDC_WAIT; break;
    case vbNoDrop: name = IDC_NO; break;
    case vbArrowHourglass: name = IDC_APPSTARTING; break;
    case vbArrowQuestion: name = IDC_HELP; break;
    default: name = IDC_ARROW; break;
    }
    // With a null instance the cursor is a shared system one, so the caller must not destroy it.
    return LoadCursorW(nullptr, name);
}

}  // namespace kit
