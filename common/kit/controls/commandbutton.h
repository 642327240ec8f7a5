#pragma once

#include "common/kit/control.h"

namespace kit {

class CommandButton : public Control {
public:
    // The button Enter presses in its form.
    bool Default = false;

protected:
    Fensterart Art() const override
    {
        return {L"BUTTON", static_cast<DWORD>(WS_TABSTOP | (Default ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON)), 0};
    }
    bool Befehl(WORD code) override;
};

}  // namespace kit
