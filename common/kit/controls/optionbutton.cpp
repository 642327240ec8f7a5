#include "common/kit/controls/optionbutton.h"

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
    if (hWnd())
        SendMessageW(hWnd(), BM_SETCHECK, value_ ? BST_CHECKED : BST_UNCHECKED, 0);
}

void OptionButton::Value(bool an)
{
    if (an == value_)
        return;
    value_ = an;
    Zeigen();
    if (!an)
        return;
    AndereAusschalten();
    if (Click)
        Click();
}

bool OptionButton::Befehl(WORD code)
{
    if (code != BN_CLICKED)
        return false;
    Value(true);
    return true;
}

}  // namespace kit
