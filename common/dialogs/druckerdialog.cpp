#include "common/dialogs/plattformdialoge.h"

#include <commdlg.h>

namespace qx {

std::optional<std::wstring> DruckerdialogZeigen(HWND besitzer)
{
    PRINTDLGW pd{};
    pd.lStructSize = sizeof(pd);
    pd.hwndOwner = besitzer;
    // Without a printer the call fails at once instead of showing the platform's warning.
    pd.Flags = PD_NOWARNING;
    if (!PrintDlgW(&pd))
        return std::nullopt;
    std::optional<std::wstring> geraet;
    if (pd.hDevNames) {
        if (const auto* namen = static_cast<const DEVNAMES*>(GlobalLock(pd.hDevNames))) {
            geraet = reinterpret_cast<const wchar_t*>(namen) + namen->wDeviceOffset;
            GlobalUnlock(pd.hDevNames);
        }
        GlobalFree(pd.hDevNames);
    }
    if (pd.hDevMode)
        GlobalFree(pd.hDevMode);
    return geraet;
}

}  // namespace qx
