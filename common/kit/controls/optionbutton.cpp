/*
 * Keeps option buttons exclusive by means of one shared list, which buttons enter in the
 * constructor and leave in the destructor. Turning a button on stores the state, shows it,
 * switches off the lit buttons that have the same container and only then raises Click. A click on
 * the window takes the same path as code that sets the value.
 */
#include "common/kit/controls/optionbutton.h"

#include "common/kit/controls/knopfzeichnen.h"

#include <vector>

namespace kit {
namespace {

std::vector<OptionButton*>& Alle()
{
    static std::vector<OptionButton*> alle;
    return alle;
}

}  // namespace

OptionButton::OptionButton() { Alle().push_back(this); }

OptionButton::~OptionButton() { std::erase(Alle(), this); }

void OptionButton::NachErstellen()
{
    Zeigen();
    if (value_)
        AndereAusschalten();
}

void OptionButton::AndereAusschalten()
{
    // Without a container there is no group: buttons that have none must not count as siblings of
    // each other.
    if (!Behaelter())
        return;
    for (OptionButton* andere : Alle())
        if (andere != this && andere->Behaelter() == Behaelter() && andere->value_) {
            andere->value_ = false;
            andere->Zeigen();
        }
}

void OptionButton::Zeigen()
{
    if (!hWnd())
        return;
    if (Style == vbButtonGraphical)
        InvalidateRect(hWnd(), nullptr, TRUE);
    else
        SendMessageW(hWnd(), BM_SETCHECK, value_ ? BST_CHECKED : BST_UNCHECKED, 0);
}

void OptionButton::Value(bool an)
{
    if (an == value_)
        return;
    value_ = an;
    Zeigen();
    // Switching off ends here, without Click and without turning another button on, so a group can
    // have no lit button.
    if (!an)
        return;
    AndereAusschalten();
    if (Click)
        Click();
}

bool OptionButton::Zeichnen(DRAWITEMSTRUCT& zeichnung)
{
    KnopfZeichnen(zeichnung, Picture, Caption(), BackColor(), value_ || (zeichnung.itemState & ODS_SELECTED) != 0,
                  Enabled());
    return true;
}

bool OptionButton::Befehl(WORD code)
{
    // A drawn button reports a quick second click as a double click.
    if (code != BN_CLICKED && code != BN_DOUBLECLICKED)
        return false;
    Value(true);
    return true;
}

}  // namespace kit
