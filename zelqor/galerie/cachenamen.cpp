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

}  // namespace zelqor
