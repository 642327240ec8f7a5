#pragma once

#include "common/kit/control.h"
#include "common/kit/controls/bild.h"

namespace kit {

enum : int { vbButtonStandard = 0, vbButtonGraphical = 1 };

// VB's OptionButton: of the option buttons in one container at most one is on. Setting
// Value to true turns the others of its container off and raises Click (also when the
// user clicks it); a click on the button that is on changes nothing. In the graphical style it
// is a push button in its back colour, pressed while on, showing its picture or else its caption.
class OptionButton : public Control {
public:
    OptionButton();
    ~OptionButton() override;

    bool Value() const { return value_; }
    void Value(bool an);

    int Style = vbButtonStandard;  // set before creation
    Bild Picture;                  // graphical style only

protected:
    Fensterart Art() const override
    {
        return {L"BUTTON", static_cast<DWORD>(WS_TABSTOP | (Style == vbButtonGraphical ? BS_OWNERDRAW : BS_RADIOBUTTON)),
                0};
    }
    void NachErstellen() override;
    bool Befehl(WORD code) override;
    bool Zeichnen(DRAWITEMSTRUCT& zeichnung) override;

private:
    void Zeigen();
    void AndereAusschalten();

    bool value_ = false;
};

}  // namespace kit
