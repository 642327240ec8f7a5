#pragma once

#include "common/kit/control.h"

namespace kit {

enum : int { vbUnchecked = 0, vbChecked = 1, vbGrayed = 2 };

// VB's CheckBox: Value 0, 1 or 2 (grayed); a click toggles between 0 and 1. Click is
// raised by the user's click and by every change of Value in code.
class CheckBox : public Control {
public:
    int Value() const { return value_; }
    void Value(int wert);

protected:
    Fensterart Art() const override { return {L"BUTTON", WS_TABSTOP | BS_3STATE, 0}; }
    void NachErstellen() override;
    bool Befehl(WORD code) override;

private:
    int value_ = vbUnchecked;
};

}  // namespace kit
