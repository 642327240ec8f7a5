#pragma once

#include "common/kit/control.h"
#include "common/kit/controls/shape.h"

namespace kit {

// VB's Line: a windowless line from X1, Y1 to X2, Y2 (twips in the container) drawn by its
// container; it takes no mouse input. Erstellen's rectangle gives the ends (left, top) and
// (left + width, top + height) unless they were set before; afterwards the control's place
// is the line's bounding box.
class Line : public Control {
public:
    int X1() const { return x1_; }
    void X1(int twips) { Enden(twips, y1_, x2_, y2_); }
    int Y1() const { return y1_; }
    void Y1(int twips) { Enden(x1_, twips, x2_, y2_); }
    int X2() const { return x2_; }
    void X2(int twips) { Enden(x1_, y1_, twips, y2_); }
    int Y2() const { return y2_; }
    void Y2(int twips) { Enden(x1_, y1_, x2_, twips); }

    COLORREF BorderColor() const { return borderColor_; }
    void BorderColor(COLORREF farbe);
    int BorderWidth() const { return borderWidth_; }
    void BorderWidth(int breite);
    int BorderStyle() const { return borderStyle_; }
    void BorderStyle(int stil);

    void Uebernehmen(const Line& vorlage);

protected:
    Fensterart Art() const override { return {}; }
    void NachErstellen() override;
    void LeichtZeichnen(HDC dc) override;
    bool LeichtTreffer(POINT) const override { return false; }

private:
    void Enden(int x1, int y1, int x2, int y2);
    void Umfassen();

    int x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
    bool endenGesetzt_ = false;
    COLORREF borderColor_ = vbWindowText;
    int borderWidth_ = 1;
    int borderStyle_ = vbBSSolid;
};

}  // namespace kit
