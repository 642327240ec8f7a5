/*
 * Stores a form's place and size in the settings and puts them back later. FensterplatzAnwenden
 * measures the screen, has FensterplatzAusEinstellungen work out the place and applies it. The
 * on/off switch affects only this reading; FensterplatzSpeichern writes regardless of it.
 */
#include "common/util/fensterplatz.h"

#include "common/kit/form.h"
#include "common/kit/twips.h"
#include "common/runtime/einstellungen.h"

#include <windows.h>

namespace qx {

Fensterplatz FensterplatzAusEinstellungen(int bildschirmBreite, int bildschirmHoehe, int standardBreite,
                                          int standardHoehe)
{
    Fensterplatz platz{false, 0, 0, standardBreite, standardHoehe};
    if (GetSettingZahl(L"Optionen", L"FensterPositionEinschalten", 0) == 0)
        return platz;
    platz.left = GetSettingZahl(L"Optionen", L"FensterPosLinks", 0);
    // Any negative left means maximised; FensterplatzSpeichern writes -1 for that.
    // FensterplatzAnwenden then uses none of the other numbers.
    if (platz.left < 0) {
        platz.maximiert = true;
        return platz;
    }
    platz.top = GetSettingZahl(L"Optionen", L"FensterPosOben", 0);
    // FensterPosRechts and FensterPosUnten hold width and height, not the right and bottom edges.
    platz.width = GetSettingZahl(L"Optionen", L"FensterPosRechts", standardBreite);
    platz.height = GetSettingZahl(L"Optionen", L"FensterPosUnten", standardHoehe);
    // Moved back by the overhang, size kept: width 6000 at left 12000 on a screen 15360 wide goes
    // to 9360.
    if (platz.left + platz.width > bildschirmBreite)
        platz.left = bildschirmBreite - platz.width;
    if (platz.top + platz.height > bildschirmHoehe)
        platz.top = bildschirmHoehe - platz.height;
    return platz;
}

void FensterplatzSpeichern(const kit::Form& form)
{
    // A minimised form is stored as maximised too; the other three settings keep their old values.
    if (form.WindowState() != kit::vbNormal) {
        SaveSetting(L"Optionen", L"FensterPosLinks", L"-1");
        return;
    }
    SaveSetting(L"Optionen", L"FensterPosLinks", std::to_wstring(form.Left()));
    SaveSetting(L"Optionen", L"FensterPosOben", std::to_wstring(form.Top()));
    SaveSetting(L"Optionen", L"FensterPosRechts", std::to_wstring(form.Width()));
    SaveSetting(L"Optionen", L"FensterPosUnten", std::to_wstring(form.Height()));
}

void FensterplatzEinschalten() { SaveSetting(L"Optionen", L"FensterPositionEinschalten", L"1"); }

void FensterplatzUmschalten()
{
    const bool aus = GetSettingZahl(L"Optionen", L"FensterPositionEinschalten", 0) == 0;
    SaveSetting(L"Optionen", L"FensterPositionEinschalten", aus ? L"1" : L"0");
}

bool FensterplatzAnwenden(kit::Form& form, int standardBreite, int standardHoehe)
{
    const int bildschirmBreite = kit::PixelZuTwipsX(GetSystemMetrics(SM_CXSCREEN));
    const int bildschirmHoehe = kit::PixelZuTwipsY(GetSystemMetrics(SM_CYSCREEN));
    const Fensterplatz platz =
        FensterplatzAusEinstellungen(bildschirmBreite, bildschirmHoehe, standardBreite, standardHoehe);
    if (platz.maximiert) {
        form.WindowState(kit::vbMaximized);
        return false;
    }
    // Comes before Move, so that place and size go to a normal window and not a maximised one.
    form.WindowState(kit::vbNormal);
    form.Move(platz.left, platz.top, platz.width, platz.height);
    return true;
}

}  // namespace qx
