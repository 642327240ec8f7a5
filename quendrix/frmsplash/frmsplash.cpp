#include "quendrix/frmsplash/frmsplash.h"

#include "common/kit/twips.h"
#include "common/runtime/programm.h"

namespace quendrix {

void frmSplash::Form_Load()
{
    Caption(Programm().Produktname);
    const int breite = kit::PixelZuTwipsX(GetSystemMetrics(SM_CXSCREEN));
    const int hoehe = kit::PixelZuTwipsY(GetSystemMetrics(SM_CYSCREEN));
    Move((breite - Width()) / 2, (hoehe - Height()) / 2, Width(), Height());
    MousePointer(kit::vbHourglass);
    Show();
}

}  // namespace quendrix
