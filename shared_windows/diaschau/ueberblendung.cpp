/*
 * Holds the slide show's arithmetic and text rules as plain functions of their arguments, with no
 * window and no state kept between calls.
 */
#include "shared_windows/diaschau/ueberblendung.h"

#include <algorithm>
#include <cmath>

namespace qx {

SIZE WischerSchritt(int modus, SIZE panel, SIZE innen)
{
    // Whole-number division: an inner size of 9000 gives steps of 90, one below 100 gives 0 and
    // the panel keeps its size.
    const LONG db = innen.cx / 100, dh = innen.cy / 100;
    switch (modus) {
    case 1: panel.cx = std::max<LONG>(1, panel.cx - db); break;
    case 2: panel.cy = std::max<LONG>(1, panel.cy - dh); break;
    case 3: panel.cx = std::min<LONG>(innen.cx, panel.cx + db); break;
    case 4: panel.cy = std::min<LONG>(innen.cy, panel.cy + dh); break;
    default: break;
    }
    return panel;
}

std::wstring EffektNummer(int effekt)
{
    std::wstring zahl = std::to_wstring(effekt);
    if (zahl.size() < 2)
        zahl = L"0" + zahl;
    return L"   " + zahl + L".";
}

std::wstring Hilfsprogramm(const std::wstring& einstellung, const std::wstring& programme,
                           const std::wstring& system, const std::function<bool(const std::wstring&)>& vorhanden)
{
    if (!einstellung.empty() && vorhanden(einstellung))
        return einstellung;
    const std::wstring kette[] = {programme + L"Quendrix\\zelqor.exe", programme + L"zelqor\\zelqor.exe",
                                  system + L"snippingTool.exe",        system + L"write.exe",
                                  system + L"notepad.exe",             system + L"mspaint.exe"};
    for (const std::wstring& kandidat : kette)
        if (vorhanden(kandidat))
            return kandidat;
    // The last entry is returned unchecked, so the caller may get a path that does not exist.
    return kette[std::size(kette) - 1];
}

int SchieberZeile(double links, double leisteBreite, double schieberBreite, int zeilen)
{
    if (zeilen < 1)
        return 0;
    if (links < 0)
        return 1;
    const double rand = leisteBreite - schieberBreite;
    if (links > rand)
        return zeilen;
    // A bar of 1100 with a slider of 100 and 10 rows has steps of 100, so a left edge at 440 gives
    // row 4. Equal widths give a step of 0, answered with row 1.
    const double schritt = rand / zeilen;
    return schritt > 0 ? int(std::lround(links / schritt)) : 1;
}

}  // namespace qx
