/*
 * Translates a sound code or name into a resource name and plays that resource if the setting
 * allows it. All TonSpielen overloads end in the one taking a changeable string.
 */
#include "zelqor/rahmen/ton.h"

#include "common/platform/klang.h"
#include "common/runtime/einstellungen.h"
#include "common/runtime/ressourcen.h"

#include <array>

namespace zelqor {
namespace {

// The order defines the codes: position plus one, so "7" gives "papierkorb".
constexpr std::array<const wchar_t*, 10> kToene = {L"abgebrochen", L"standard",   L"blubb",     L"einblenden",
                                                   L"ausblenden",  L"loeschen",   L"papierkorb", L"speichern",
                                                   L"speichernharfe", L"speichernhoch"};

}  // namespace

std::wstring Tonname(const std::wstring& codeOderName)
{
    for (size_t i = 0; i < kToene.size(); ++i)
        if (codeOderName == kToene[i] || codeOderName == std::to_wstring(i + 1))
            return kToene[i];
    return kToene[0];
}

void TonSpielen(std::wstring& ton)
{
    // Leaving here keeps the caller's string untranslated.
    if (GetSettingZahl(L"Optionen", L"Schaltertöne", 1) != 1)
        return;
    ton = Tonname(ton);
    const std::string_view daten = RessourceDaten(ton, L"MUSIK");
    if (!daten.empty())
        Klang().Abspielen(daten);
}

void TonSpielen(const std::wstring& ton)
{
    // The named copy selects the changeable overload and shields the caller's constant string.
    std::wstring name = ton;
    TonSpielen(name);
}

void TonSpielen(int code) { TonSpielen(std::to_wstring(code)); }

}  // namespace zelqor
