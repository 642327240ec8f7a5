/*
 * Puts a time-stamped entry before the existing error text.
 */
#include "zelqor/rahmen/fehlerliste.h"

#include "common/runtime/format.h"

namespace zelqor {

std::wstring FehlerlisteMitEintrag(const std::wstring& liste, const std::wstring& eintrag, const SYSTEMTIME& jetzt)
{
    constexpr size_t kGrenze = 10000;
    // The cut comes before the new entry is added, so the result may exceed kGrenze.
    const std::wstring alt = liste.size() > kGrenze ? liste.substr(0, kGrenze) + L"..." : liste;
    return FormatDatum(jetzt, L"yyyy-mm-dd ddd hh:nn:ss") + L"  " + eintrag + L"\r\n" + alt;
}

}  // namespace zelqor
