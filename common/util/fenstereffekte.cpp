#include "common/util/fenstereffekte.h"

#include <algorithm>

namespace qx {

void FensterDurchsichtig(HWND fenster, int alpha)
{
    if (!IsWindow(fenster))
        return;
    const LONG_PTR stil = GetWindowLongPtrW(fenster, GWL_EXSTYLE);
    if (alpha >= 255) {
        if (stil & WS_EX_LAYERED)
            SetWindowLongPtrW(fenster, GWL_EXSTYLE, stil & ~static_cast<LONG_PTR>(WS_EX_LAYERED));
        return;
    }
    if (!(stil & WS_EX_LAYERED))
        SetWindowLongPtrW(fenster, GWL_EXSTYLE, stil | WS_EX_LAYERED);
    SetLayeredWindowAttributes(fenster, 0, static_cast<BYTE>(std::max(0, alpha)), LWA_ALPHA);
}

int FensterAlpha(HWND fenster)
{
    if (!(GetWindowLongPtrW(fenster, GWL_EXSTYLE) & WS_EX_LAYERED))
        return 255;
    BYTE alpha = 255;
    DWORD art = 0;
    if (!GetLayeredWindowAttributes(fenster, nullptr, &alpha, &art) || !(art & LWA_ALPHA))
        return 255;
    return alpha;
}

void ImVordergrund(HWND fenster, bool ein)
{
    SetWindowPos(fenster, ein ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

}  // namespace qx
