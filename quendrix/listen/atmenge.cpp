#include "quendrix/listen/atmenge.h"

#include "common/util/texte.h"

namespace qx {

bool InAtMenge(const std::wstring& menge, const std::wstring& kandidat)
{
    return Klein(menge).find(Klein(kandidat) + L'@') != std::wstring::npos;
}

void AtMengeHinzufuegen(std::wstring& menge, const std::wstring& wert)
{
    menge += wert;
    menge += L'@';
}

}  // namespace qx
