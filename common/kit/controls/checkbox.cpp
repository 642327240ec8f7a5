/*
 * Keeps the check state in value_, mirrors it to the button window and raises Click on each
 * change.
 */
#include "common/kit/controls/checkbox.h"

namespace kit {

void CheckBox::NachErstellen() { SendMessageW(hWnd(), BM_SETCHECK, static_cast<WPARAM>(value_), 0); }

void CheckBox::Value(int wert)
{
    if (wert < vbUnchecked || wert > vbGrayed || wert == value_)
        return;
    value_ = wert;
    if (hWnd())
        SendMessageW(hWnd(), BM_SETCHECK, static_cast<WPARAM>(wert), 0);
    if (Click)
        Click();
}

bool CheckBox::Befehl(WORD code)
{
    if (code != BN_CLICKED)
        return false;
    // BS_3STATE does not toggle by itself; a grayed box becomes checked.
    Value(value_ == vbChecked ? vbUnchecked : vbChecked);
    return true;
}

}  // namespace kit
