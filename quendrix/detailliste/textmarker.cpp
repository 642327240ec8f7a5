/*
 * Joins the remembered entries into one searchable text and looks up paths in it.
 */
#include "quendrix/detailliste/textmarker.h"

#include "common/util/texte.h"
#include "quendrix/listen/recent.h"

namespace qx {

std::wstring TextmarkerLesen()
{
    std::wstring marker;
    for (const int liste : {3, 2})
        for (const RecentMenueEintrag& eintrag : RecentMenueLesen(liste))
            marker += Klein(eintrag.Wert) + L"@";
    return marker;
}

bool ZeileMarkiert(const std::wstring& textmarker, const std::wstring& pfad)
{
    // The "@" ends the path, so "c:\a.tx" is not found in "c:\a.txt@".
    return !pfad.empty() && !textmarker.empty() && textmarker.find(Klein(pfad) + L"@") != std::wstring::npos;
}

bool KnotenMarkiert(const std::wstring& textmarker, const std::wstring& schluessel)
{
    // Without "@", the folder "c:\daten\" is found in "c:\daten\a.txt@".
    return !schluessel.empty() && textmarker.find(schluessel) != std::wstring::npos;
}

}  // namespace qx
