/*
 * Works out the main window's opening place from the settings, leaving the struct's defaults where
 * the stored place is switched off.
 */
#include "quendrix/form1/fensterplatz.h"

#include "common/runtime/einstellungen.h"

Fensterplatz FensterplatzAusEinstellungen(int bildschirmBreite, int bildschirmHoehe)
{
    Fensterplatz platz;
    if (GetSettingZahl(L"Optionen", L"FensterPositionEinschalten", 0) == 0)
        return platz;
    platz.left = GetSettingZahl(L"Optionen", L"FensterPosLinks", 0);
    // A negative left edge stands for a maximised window; the other values keep their defaults.
    if (platz.left < 0) {
        platz.maximiert = true;
        return platz;
    }
    platz.top = GetSettingZahl(L"Optionen", L"FensterPosOben", 0);
    platz.width = GetSettingZahl(L"Optionen", L"FensterPosRechts", 12000);
    platz.height = GetSettingZahl(L"Optionen", L"FensterPosUnten", 12000);
    // The window is moved, not shrunk: left 5000 and width 12000 on a 15000 wide screen give left
    // 3000.
    if (platz.left + platz.width > bildschirmBreite)
        platz.left = bildschirmBreite - platz.width;
    if (platz.top + platz.height > bildschirmHoehe)
        platz.top = bildschirmHoehe - platz.height;
    return platz;
}
