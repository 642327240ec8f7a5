#include "common/util/fenstereffekte.h"

#include <algorithm>
#include <vector>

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
    constexpr UINT kNurReihenfolge = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE;
    SetWindowPos(fenster, ein ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0, kNurReihenfolge);
    if (!ein || (GetWindowLongPtrW(fenster, GWL_EXSTYLE) & WS_EX_TOPMOST))
        return;
    // Wine puts the window right after the popups it owns (tool tips, which are topmost) and
    // keeps it in the normal band when no other topmost window follows them. Without an owner
    // meanwhile they stay where they are, and the window goes first.
    std::vector<HWND> eigene;
    for (HWND w = GetWindow(GetDesktopWindow(), GW_CHILD); w && w != fenster; w = GetWindow(w, GW_HWNDNEXT))
        if (GetWindow(w, GW_OWNER) == fenster)
            eigene.push_back(w);
    for (HWND w : eigene)
        SetWindowLongPtrW(w, GWLP_HWNDPARENT, 0);
    SetWindowPos(fenster, HWND_TOPMOST, 0, 0, 0, 0, kNurReihenfolge);
    for (HWND w : eigene)
        SetWindowLongPtrW(w, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(fenster));
}

}  // namespace qx
