/*
 * Keeps a line's two ends in twips and derives the control's rectangle from them; drawing uses the
 * ends, not the rectangle. Both start from the creation rectangle unless ends were set earlier.
 */
#include "common/kit/controls/line.h"

#include "common/kit/twips.h"

#include <algorithm>

namespace kit {

void Line::NachErstellen()
{
    // The place must be read before Umfassen, which moves the control to the larger box and so
    // changes Left and Top.
    if (!endenGesetzt_) {
        x1_ = Left();
        y1_ = Top();
        x2_ = Left() + Width();
        y2_ = Top() + Height();
        endenGesetzt_ = true;
    }
    Umfassen();
}

void Line::Enden(int x1, int y1, int x2, int y2)
{
    // Asked for while the control still has its old place, so that the old line goes too; the call
    // at the end covers the new place.
    Neuzeichnen();
    x1_ = x1;
    y1_ = y1;
    x2_ = x2;
    y2_ = y2;
    endenGesetzt_ = true;
    Umfassen();
    Neuzeichnen();
}

void Line::Umfassen()
{
    // The box holds the whole pen: half its width on every side, at least a pixel.
    const int randX = TwipsProPixelX() * (std::max(1, borderWidth_) / 2 + 1);
    const int randY = TwipsProPixelY() * (std::max(1, borderWidth_) / 2 + 1);
    const int links = std::min(x1_, x2_) - randX;
    const int oben = std::min(y1_, y2_) - randY;
    // The margin counts on both sides: ends at 600 and 0 with a margin of 30 give a box that
    // starts at -30 and is 660 wide, whichever end comes first.
    Move(links, oben, std::abs(x2_ - x1_) + 2 * randX, std::abs(y2_ - y1_) + 2 * randY);
}

void Line::BorderColor(COLORREF farbe)
{
    borderColor_ = farbe;
    Neuzeichnen();
}

void Line::BorderWidth(int breite)
{
    Neuzeichnen();
    borderWidth_ = breite;
    Umfassen();
    Neuzeichnen();
}

void Line::BorderStyle(int stil)
{
    borderStyle_ = stil;
    Neuzeichnen();
}

void Line::LeichtZeichnen(HDC dc)
{
    HPEN stift = RandStift(borderStyle_, borderWidth_, borderColor_);
    if (!stift)
        return;
    HGDIOBJ alt = SelectObject(dc, stift);
    SetBkMode(dc, TRANSPARENT);
    MoveToEx(dc, TwipsZuPixelX(x1_), TwipsZuPixelY(y1_), nullptr);
    LineTo(dc, TwipsZuPixelX(x2_), TwipsZuPixelY(y2_));
    SelectObject(dc, alt);
    DeleteObject(stift);
}

void Line::Uebernehmen(const Line& vorlage)
{
    x1_ = vorlage.x1_;
    y1_ = vorlage.y1_;
    x2_ = vorlage.x2_;
    y2_ = vorlage.y2_;
    endenGesetzt_ = vorlage.endenGesetzt_;
    borderColor_ = vorlage.borderColor_;
    borderWidth_ = vorlage.borderWidth_;
    borderStyle_ = vorlage.borderStyle_;
}

}  // namespace kit
