#include "common/dialogs/plattformdialoge.h"

#include <commdlg.h>

namespace qx {

namespace {

// The user's custom colours, kept from one dialog to the next while the program runs.
COLORREF eigeneFarben[16] = {
    RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255),
    RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255),
    RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255),
    RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255),
};

// Sets the caller's title; the platform's dialog has no title field of its own.
UINT_PTR CALLBACK TitelSetzen(HWND dialog, UINT meldung, WPARAM, LPARAM lparam)
{
    if (meldung == WM_INITDIALOG) {
        const auto* cc = reinterpret_cast<const CHOOSECOLORW*>(lparam);
        SetWindowTextW(dialog, reinterpret_cast<const wchar_t*>(cc->lCustData));
    }
    return 0;
}

}  // namespace

std::optional<COLORREF> FarbdialogZeigen(HWND besitzer, COLORREF start, const std::wstring& titel)
{
    CHOOSECOLORW cc{};
    cc.lStructSize = sizeof(cc);
    cc.hwndOwner = besitzer;
    cc.rgbResult = start & 0xFFFFFF;
    cc.lpCustColors = eigeneFarben;
    cc.Flags = CC_RGBINIT | CC_FULLOPEN;
    if (!titel.empty()) {
        cc.Flags |= CC_ENABLEHOOK;
        cc.lpfnHook = TitelSetzen;
        cc.lCustData = reinterpret_cast<LPARAM>(titel.c_str());
    }
    if (!ChooseColorW(&cc))
        return std::nullopt;
    return cc.rgbResult;
}

}  // namespace qx
