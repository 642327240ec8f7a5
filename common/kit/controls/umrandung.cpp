/*
 * Stores the two frame properties and, on each change, turns them into the border bits of the live
 * window; while there is no window, the values simply wait.
 */
#include "common/kit/controls/umrandung.h"

namespace kit {

void Umrandung::Appearance(int wert)
{
    appearance_ = wert;
    RahmenAnwenden();
}

void Umrandung::BorderStyle(int wert)
{
    borderStyle_ = wert;
    RahmenAnwenden();
}

void Umrandung::RahmenAnwenden()
{
    HWND hwnd = RahmenFenster();
    if (!hwnd)
        return;
    LONG_PTR stil = GetWindowLongPtrW(hwnd, GWL_STYLE) & ~static_cast<LONG_PTR>(WS_BORDER);
    LONG_PTR exStil = GetWindowLongPtrW(hwnd, GWL_EXSTYLE) & ~static_cast<LONG_PTR>(WS_EX_CLIENTEDGE);
    SetWindowLongPtrW(hwnd, GWL_STYLE, stil | RahmenStil());
    SetWindowLongPtrW(hwnd, GWL_EXSTYLE, exStil | RahmenExStil());
    // Windows caches the frame metrics, so the new style bits show only after SWP_FRAMECHANGED.
    SetWindowPos(hwnd, nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    RedrawWindow(hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_ERASE);
}

}  // namespace kit
