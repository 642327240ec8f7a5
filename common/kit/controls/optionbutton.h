#pragma once

#include "common/kit/control.h"

namespace kit {

// VB's OptionButton: of the option buttons in one container at most one is on. Setting
// Value to true turns the others of its container off and raises Click (also when the
// user clicks it); a click on the button that is on changes nothing.
class OptionButton : public Control {
public:
    OptionButton();
    ~OptionButton() override;

    bool Value() const { return value_; }
    void Value(bool an);

protected:
    Fensterart Art() const override { return {L"BUTTON", WS_TABSTOP | BS_RADIOBUTTON, 0}; }
    void NachErstellen() override;
    bool Befehl(WORD code) override;

private:
    void Zeigen();
    void AndereAusschalten();

    bool value_ = false;
};

}  // namespace kit
