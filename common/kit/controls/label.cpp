/*
 * Draws a caption straight onto the container's device context and, with AutoSize, fits the
 * control to its text. A new caption or a changed appearance first resizes the label and then
 * hands the text or font on to the shadow twin, if one is set.
 */
#include "common/kit/controls/label.h"

#include "common/kit/twips.h"

namespace kit {

void Label::Caption(const std::wstring& text)
{
    Control::Caption(text);
    GroesseAnpassen();
    if (schatten_)
        schatten_->Caption(text);
}

void Label::DarstellungGeaendert()
{
    GroesseAnpassen();
    Control::DarstellungGeaendert();
    if (schatten_)
        schatten_->Font(Font());
}

void Label::GroesseAnpassen()
{
    if (!AutoSize || !Erstellt())
        return;
    // Measures on the screen's device context, as the label has no window. DT_CALCRECT draws
    // nothing and only stretches r; since r starts at 0, 0, its right and bottom are the width and
    // height.
    HDC dc = GetDC(nullptr);
    HGDIOBJ alt = SelectObject(dc, SchriftHandle(Font()));
    RECT r{0, 0, 0, 0};
    DrawTextW(dc, caption_.c_str(), static_cast<int>(caption_.size()), &r,
              DT_CALCRECT | DT_SINGLELINE | (UseMnemonic ? 0u : DT_NOPREFIX));
    SelectObject(dc, alt);
    ReleaseDC(nullptr, dc);
    Move(Left(), Top(), PixelZuTwipsX(r.right), PixelZuTwipsY(r.bottom));
}

void Label::LeichtZeichnen(HDC dc)
{
    RECT r = PixelRechteck();
    if (BackStyle == vbOpaque) {
        SetDCBrushColor(dc, FarbeAufgeloest(BackColor()));
        FillRect(dc, &r, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
    }
    if (BorderStyle != 0) {
        // BF_ADJUST shrinks r to the inside of the frame, so the text below does not run over it.
        DrawEdge(dc, &r, EDGE_SUNKEN, BF_RECT | BF_ADJUST);
    }
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, FarbeAufgeloest(Enabled() ? ForeColor() : vbGrayText));
    HGDIOBJ alt = SelectObject(dc, SchriftHandle(Font()));
    UINT format = (UseMnemonic ? 0u : DT_NOPREFIX) | (WordWrap ? DT_WORDBREAK : DT_SINGLELINE);
    format |= Alignment == vbRightJustify ? DT_RIGHT : Alignment == vbCenter ? DT_CENTER : DT_LEFT;
    DrawTextW(dc, caption_.c_str(), static_cast<int>(caption_.size()), &r, format);
    SelectObject(dc, alt);
}

}  // namespace kit
