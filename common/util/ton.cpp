/*
 * Plays the program's WAV resources by name or code number. A code number is first turned into a
 * resource name, so both ways of calling meet in one TonSpielen, which reads the option, updates
 * the indicator and only then looks for the sound data.
 */
#include "common/util/ton.h"

#include "common/host/hauptfenster.h"
#include "common/kit/controls/image.h"
#include "common/platform/klang.h"
#include "common/runtime/einstellungen.h"
#include "common/runtime/fehler.h"
#include "common/runtime/ressourcen.h"

#include <iterator>
#include <string_view>

namespace {

constexpr const wchar_t* Namen[] = {L"abgebrochen", L"standard", L"blubb",    L"einblenden", L"ausblenden",
                                    L"loeschen",    L"papierkorb", L"speichern", L"speichernharfe",
                                    L"speichernhoch"};

// Turns the indicator to on or off; its picture is loaded only when the state changes.
void AnzeigerSetzen(bool an)
{
    if (!HostVorhanden())
        return;
    kit::Image& anzeiger = Host().PictureTon();
    const std::wstring tag = an ? L"1" : L"0";
    // Tag holds the state last shown and is compared before it is overwritten below.
    if (anzeiger.Tag != tag)
        anzeiger.Picture(kit::Bild::Uebernehmen(BildLaden(an ? L"TON-" : L"TON_")));
    anzeiger.Tag = tag;
}

}  // namespace

std::wstring Tontabelle(int code)
{
    // Codes count from 1, the table from 0: 3 gives Namen[2], "blubb", while 0 and 11 both fall
    // back to Namen[0].
    if (code < 1 || code > static_cast<int>(std::size(Namen)))
        return Namen[0];
    return Namen[code - 1];
}

void TonSpielen(int ton) { TonSpielen(Tontabelle(ton)); }

void TonSpielen(const std::wstring& ton)
{
    const bool an = GetSettingZahl(L"Optionen", L"Schaltertöne", 1) != 0;
    AnzeigerSetzen(an);
    if (!an)
        return;
    const std::string_view daten = RessourceDaten(ton, L"MUSIK");
    if (daten.empty()) {
        if (HostVorhanden())
            Host().Fehlerliste(FehlerText(RessourceFehlt(ton), L". Musik"));
        return;
    }
    Klang().Abspielen(daten);
}

void TonStoppen() { Klang().Stoppen(); }
