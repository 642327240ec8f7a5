/*
 * Runs the shell's icon picker on a local MAX_PATH buffer; a longer start path is cut to MAX_PATH
 * - 1 characters.
 */
#include "common/dialogs/plattformdialoge.h"

#include <shlobj.h>

namespace qx {

std::optional<IconAuswahl> IcondialogZeigen(HWND besitzer, const std::wstring& pfad, int index)
{
    wchar_t puffer[MAX_PATH]{};
    pfad.copy(puffer, MAX_PATH - 1);
    int gewaehlt = index;
    if (!PickIconDlg(besitzer, puffer, MAX_PATH, &gewaehlt))
        return std::nullopt;
    return IconAuswahl{puffer, gewaehlt};
}

}  // namespace qx
