#pragma once

#include "common/kit/control.h"

namespace kit {

// VB's Shape kinds, fill styles and border styles.
enum : int {
    vbShapeRectangle = 0,
    vbShapeSquare = 1,
    vbShapeOval = 2,
    vbShapeCircle = 3,
    vbShapeRoundedRectangle = 4,
    vbShapeRoundedSquare = 5
};
enum : int {
    vbFSSolid = 0,
    vbFSTransparent = 1,
    vbHorizontalLine = 2,
    vbVerticalLine = 3,
    vbUpwardDiagonal = 4,
    vbDownwardDiagonal = 5,
    vbCross = 6,
    vbDiagonalCross = 7
};
enum : int {
    vbBSTransparent = 0,
    vbBSSolid = 1,
    vbBSDash = 2,
    vbBSDot = 3,
    vbBSDashDot = 4,
    vbBSDashDotDot = 5,
    vbBSInsideSolid = 6
};

// The pen of a Shape or Line border; nullptr for a transparent border. The caller deletes it.
HPEN RandStift(int borderStyle, int borderWidth, COLORREF farbe);

// VB's Shape: a windowless figure drawn by its container; it takes no mouse input. The
// class is Figur so that the property can keep VB's name; kit::Shape names it too.
class Figur : public Control {
public:
    Figur();

    int Shape() const { return shape_; }
    void Shape(int art) { Setzen(shape_, art); }
    int FillStyle() const { return fillStyle_; }
    void FillStyle(int stil) { Setzen(fillStyle_, stil); }
    COLORREF FillColor() const { return fillColor_; }
    void FillColor(COLORREF farbe) { Setzen(fillColor_, farbe); }
    COLORREF BorderColor() const { return borderColor_; }
    void BorderColor(COLORREF farbe) { Setzen(borderColor_, farbe); }
    int BorderWidth() const { return borderWidth_; }
    void BorderWidth(int breite) { Setzen(borderWidth_, breite); }
    int BorderStyle() const { return borderStyle_; }
    void BorderStyle(int stil) { Setzen(borderStyle_, stil); }
    // 0 transparent, 1 opaque (filled with BackColor under the fill).
    int BackStyle() const { return backStyle_; }
    void BackStyle(int stil) { Setzen(backStyle_, stil); }

    void Uebernehmen(const Figur& vorlage);

protected:
    Fensterart Art() const override { return {}; }
    void LeichtZeichnen(HDC dc) override;
    bool LeichtTreffer(POINT) const override { return false; }

private:
    template <class T>
    void Setzen(T& feld, T wert)
    {
        feld = wert;
        Neuzeichnen();
    }

    int shape_ = vbShapeRectangle;
    int fillStyle_ = vbFSTransparent;
    COLORREF fillColor_ = 0;
    COLORREF borderColor_ = vbWindowText;
    int borderWidth_ = 1;
    int borderStyle_ = vbBSSolid;
    int backStyle_ = 0;
};

using Shape = Figur;

}  // namespace kit
