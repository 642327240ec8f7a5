#pragma once

#include "common/kit/controls/bild.h"
#include "common/kit/controls/checkbox.h"
#include "common/kit/controls/commandbutton.h"

// Buttons of the list dialog that show a picture or a back colour of their own, which the
// platform's themed push buttons do not: drawn by the dialog itself.
class Listenknopf : public kit::CommandButton {
public:
    kit::Bild Picture;  // drawn in place of the caption when set

protected:
    Fensterart Art() const override { return {L"BUTTON", WS_TABSTOP | BS_OWNERDRAW, 0}; }
    bool Zeichnen(DRAWITEMSTRUCT& zeichnung) override;
};

// The check box of the reorder mode in button style: pressed while it is checked.
class Listenschalter : public kit::CheckBox {
public:
    kit::Bild Picture;

protected:
    Fensterart Art() const override { return {L"BUTTON", WS_TABSTOP | BS_OWNERDRAW, 0}; }
    bool Zeichnen(DRAWITEMSTRUCT& zeichnung) override;
};
