/*
 * Builds and takes apart the file names of cached pictures and their thumbnails, and recognises
 * system folders as copy targets by comparing text alone.
 */
#include "zelqor/galerie/cachenamen.h"

#include "common/runtime/format.h"
#include "common/util/pfade.h"
#include "common/util/texte.h"

namespace zelqor {

std::wstring CacheBildname(const SYSTEMTIME& zeit, const std::wstring& tempname)
{
    return FormatDatum(zeit, L"yyyy.mm.dd ddd ") + FormatDatum(zeit, L"hh.mm.ss") + tempname + L".bmp";
}

std::wstring MiniPfad(const std::wstring& bild) { return OrdnerTeil(bild) + L"Mini" + DateinameTeil(bild); }

std::wstring VollbildAusMini(const std::wstring& ordner, const std::wstring& name)
{
    return ordner + qx::ErsetzenAlle(qx::Klein(name), L"mini", L"");
}

bool ZielIstSystemordner(const std::wstring& ziel, const std::wstring& programme, const std::wstring& windows)
{
    const std::wstring t = qx::Klein(ziel);
    const std::wstring p = qx::Klein(programme);
    const std::wstring w = qx::Klein(windows);
    // An empty folder text would be found in every target, hence the check before the search.
    if (!p.empty() && t.find(p) != std::wstring::npos)
        return true;
    if (!w.empty() && t.find(w) != std::wstring::npos)
        return true;
    // A target of three characters such as "c:\" is compared with the start of the Windows path;
    // "c:\windows" yields the same "c:\".
    return t.size() < 4 && w.size() >= 3 && t.substr(0, 3).find(w.substr(0, 3)) != std::wstring::npos;
}

}  // namespace zelqor
