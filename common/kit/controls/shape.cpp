/*
 * Paints a windowless figure with plain GDI calls in up to three layers: opaque back, fill and
 * border, each over the one before. LeichtZeichnen works out the pixel rectangle anew at every
 * paint, then uses a brush without a pen for the two areas and a pen without a brush for the
 * outline. RandStift makes that pen, or none for a transparent border, in which case the border
 * step is skipped.
 */
#include "common/kit/controls/shape.h"

#include <algorithm>

namespace kit {

HPEN RandStift(int borderStyle, int borderWidth, COLORREF farbe)
{
    if (borderStyle == vbBSTransparent)
        return nullptr;
    const COLORREF aufgeloest = FarbeAufgeloest(farbe);
    // A width of 0 or less still draws one pixel.
    const int breite = std::max(1, borderWidth);
    // Inside the figure's rectangle; lines draw it as a solid pen.
    int stil = PS_INSIDEFRAME;
    // Solid, inside solid and unknown values keep PS_INSIDEFRAME and with it the full width.
    switch (borderStyle) {
    case vbBSDash: stil = PS_DASH; break;
    case vbBSDot: stil = PS_DOT; break;
    case vbBSDashDot: stil = PS_DASHDOT; break;
    case vbBSDashDotDot: stil = PS_DASHDOTDOT; break;
    default: break;
    }
    // Broken lines are only drawn one pixel wide (as VB does).
    if (stil != PS_INSIDEFRAME)
        return CreatePen(stil, 1, aufgeloest);
    return CreatePen(stil, breite, aufgeloest);
}

Figur::Figur() { BackColor(vbWindowBackground); }

void Figur::LeichtZeichnen(HDC dc)
{
    RECT r = PixelRechteck();
    // The square kinds take the shorter side, centred: in 100 by 60 pixels the side is 60, x moves
    // right by 20 and y stays.
    if (shape_ == vbShapeSquare || shape_ == vbShapeCircle || shape_ == vbShapeRoundedSquare) {
        const int seite = std::min(r.right - r.left, r.bottom - r.top);
        const int x = r.left + (r.right - r.left - seite) / 2;
        const int y = r.top + (r.bottom - r.top - seite) / 2;
        r = RECT{x, y, x + seite, y + seite};
    }
    // Taken after the squaring above, so a side of 60 gives corner ellipses of 15.
    const int rundung = std::min(r.right - r.left, r.bottom - r.top) / 4;
    // Without a pen the figures leave out their right and bottom edge: fills get one more.
    auto zeichnen = [&](int mehr) {
        const RECT f{r.left, r.top, r.right + mehr, r.bottom + mehr};
        switch (shape_) {
        case vbShapeOval: case vbShapeCircle:
            Ellipse(dc, f.left, f.top, f.right, f.bottom);
            break;
        case vbShapeRoundedRectangle: case vbShapeRoundedSquare:
            RoundRect(dc, f.left, f.top, f.right, f.bottom, rundung, rundung);
            break;
        default:
            Rectangle(dc, f.left, f.top, f.right, f.bottom);
            break;
        }
    };
    // The stock pen and brush are selected between the steps so that each object made here is out
    // of the DC before it is deleted. The DC's own pair goes back in at the end.
    HGDIOBJ altStift = SelectObject(dc, GetStockObject(NULL_PEN));
    HGDIOBJ altPinsel = SelectObject(dc, GetStockObject(NULL_BRUSH));
    if (backStyle_ == 1) {
        HBRUSH hinten = CreateSolidBrush(FarbeAufgeloest(BackColor()));
        SelectObject(dc, hinten);
        zeichnen(1);
        SelectObject(dc, GetStockObject(NULL_BRUSH));
        DeleteObject(hinten);
    }
    if (fillStyle_ != vbFSTransparent) {
        static constexpr int kSchraffur[] = {HS_HORIZONTAL, HS_VERTICAL, HS_BDIAGONAL, HS_FDIAGONAL, HS_CROSS,
                                             HS_DIAGCROSS};
        const COLORREF farbe = FarbeAufgeloest(fillColor_);
        // Hatches count from vbHorizontalLine: vbCross (6) reads index 4, HS_CROSS. Styles above
        // vbDiagonalCross are filled solid, which keeps them from reading past the table.
        HBRUSH fuellung = fillStyle_ == vbFSSolid || fillStyle_ > vbDiagonalCross
                              ? CreateSolidBrush(farbe)
                              : CreateHatchBrush(kSchraffur[fillStyle_ - vbHorizontalLine], farbe);
        // The gaps between hatch lines keep what is below, the back colour or the container.
        SetBkMode(dc, TRANSPARENT);
        SelectObject(dc, fuellung);
        zeichnen(1);
        SelectObject(dc, GetStockObject(NULL_BRUSH));
        DeleteObject(fuellung);
    }
    if (HPEN stift = RandStift(borderStyle_, borderWidth_, borderColor_)) {
        SetBkMode(dc, TRANSPARENT);
        SelectObject(dc, stift);
        zeichnen(0);
        SelectObject(dc, GetStockObject(NULL_PEN));
        DeleteObject(stift);
    }
    SelectObject(dc, altPinsel);
    SelectObject(dc, altStift);
}

// Copies the seven fields of this class only; what Control holds, BackColor included, stays.
// Unlike the setters it asks for no redraw.
void Figur::Uebernehmen(const Figur& vorlage)
{
    shape_ = vorlage.shape_;
    fillStyle_ = vorlage.fillStyle_;
    fillColor_ = vorlage.fillColor_;
    borderColor_ = vorlage.borderColor_;
    borderWidth_ = vorlage.borderWidth_;
    borderStyle_ = vorlage.borderStyle_;
    backStyle_ = vorlage.backStyle_;
}

}  // namespace kit
