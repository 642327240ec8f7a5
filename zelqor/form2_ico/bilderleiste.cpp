/*
 * Converts between file index, slider position and the range of thumbnails, without keeping any
 * state. PfeilOben and PfeilposIndex are inverse to each other: both measure from the slider's
 * middle and spread the last index over the frame's height, so their formulas have to change
 * together.
 */
#include "zelqor/form2_ico/bilderleiste.h"

#include <windows.h>

#include <algorithm>
#include <cmath>

namespace zelqor {

Leistenbereich LeistenBereichBerechnen(int pos, int proRahmen, int anzahlDateien)
{
    Leistenbereich b;
    b.pos = pos == 0 ? proRahmen : std::max(0, pos);
    // With 20 files and 5 per frame, position 0 becomes 5 and gives the files 0 to 10.
    b.letzter = std::min(b.pos + proRahmen, anzahlDateien - 1);
    b.erster = std::max(0, b.pos - proRahmen);
    return b;
}

int BilderProRahmen(int rahmenHoehe, int bildHoehe) { return bildHoehe > 0 ? std::max(1, rahmenHoehe / bildHoehe) : 1; }

int PfeilBegrenzt(const Schieberegler& r, int oben)
{
    const int halb = r.hoehe / 2;
    // std::clamp needs its lower bound not above the upper one, so rahmenHoehe must not be
    // negative.
    return std::clamp(oben, r.rahmenOben - halb, r.rahmenOben + r.rahmenHoehe - halb);
}

int PfeilposIndex(const Schieberegler& r, int oben)
{
    const int d = std::max(1, r.anzahlDateien - 1);
    if (r.rahmenHoehe <= 0)
        return 0;
    const double wert = double(oben - r.rahmenOben + r.hoehe / 2) / (double(r.rahmenHoehe) / d);
    return int(std::nearbyint(wert));
}

int PfeilOben(const Schieberegler& r, int index)
{
    const int d = r.anzahlDateien - 1;
    // 64 bits keep the product from overflowing. With 21 files, a frame of 400 from 0 and a slider
    // of 20, index 5 gives 90, which PfeilposIndex turns back into 5.
    const int oben = r.rahmenOben - r.hoehe / 2 + (d > 0 ? int(int64_t(index) * r.rahmenHoehe / d) : 0);
    return PfeilBegrenzt(r, oben);
}

std::wstring LeistenText(int pos, int anzahlDateien) { return std::to_wstring(pos) + L"/" + std::to_wstring(anzahlDateien - 1); }

bool File_Endungvorhanden(const std::wstring& name, const std::wstring& endung)
{
    if (endung.empty() || name.size() < 2)
        return false;
    std::wstring n = name, e = endung;
    CharLowerBuffW(n.data(), DWORD(n.size()));
    CharLowerBuffW(e.data(), DWORD(e.size()));
    const size_t stelle = n.rfind(e);
    return stelle != std::wstring::npos && stelle + 1 < n.size();
}

}  // namespace zelqor
