/*
 * Turns the button's BN_CLICKED into Click and leaves other notifications unhandled.
 */
#include "common/kit/controls/commandbutton.h"

namespace kit {

bool CommandButton::Befehl(WORD code)
{
    if (code != BN_CLICKED)
        return false;
    if (Click)
        Click();
    return true;
}

}  // namespace kit
