#include "common/dialogs/plattformdialoge.h"

#include <shlobj.h>

namespace qx {

namespace {

int CALLBACK Vorauswahl(HWND dialog, UINT meldung, LPARAM, LPARAM startordner)
{
    if (meldung == BFFM_INITIALIZED && startordner) {
        SendMessageW(dialog, BFFM_SETSELECTIONW, TRUE, startordner);
        // Once more after the tree has been filled: Wine's first dialog of a process
        // sometimes drops the selection made while it is still being set up.
        PostMessageW(dialog, BFFM_SETSELECTIONW, TRUE, startordner);
    }
    return 0;
}

}  // namespace

std::optional<std::wstring> OrdnerdialogZeigen(HWND besitzer, const std::wstring& titel,
                                               const std::wstring& startordner, bool mitDateien)
{
    BROWSEINFOW info{};
    info.hwndOwner = besitzer;
    info.lpszTitle = titel.c_str();
    info.ulFlags = BIF_RETURNONLYFSDIRS | BIF_DONTGOBELOWDOMAIN | (mitDateien ? BIF_BROWSEINCLUDEFILES : 0);
    info.lpfn = Vorauswahl;
    info.lParam = startordner.empty() ? 0 : reinterpret_cast<LPARAM>(startordner.c_str());

    PIDLIST_ABSOLUTE auswahl = SHBrowseForFolderW(&info);
    if (!auswahl)
        return std::nullopt;
    wchar_t pfad[MAX_PATH] = L"";
    const BOOL ok = SHGetPathFromIDListW(auswahl, pfad);
    CoTaskMemFree(auswahl);
    if (!ok || pfad[0] == L'\0')
        return std::nullopt;
    return std::wstring(pfad);
}

}  // namespace qx
