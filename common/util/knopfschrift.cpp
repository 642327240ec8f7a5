/*
 * Paints a picture box as a button face: it clears the box, draws the text with GDI in the
 * requested font and refreshes the box.
 */
#include "common/util/knopfschrift.h"

#include "common/kit/schrift.h"
#include "common/kit/twips.h"

namespace qx {

void KnopfBeschriften(kit::PictureBox& knopf, const std::wstring& text, const wchar_t* schrift, double groesse)
{
    knopf.AutoRedraw(true);
    knopf.Cls();
    HDC dc = knopf.hDC();
    if (!dc)
        return;
    const int b = kit::TwipsZuPixelX(knopf.ScaleWidth()), h = kit::TwipsZuPixelY(knopf.ScaleHeight());
    kit::Schrift art;
    art.Name = schrift;
    art.Size = groesse;
    art.Bold = true;
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(0, 0, 0));
    HGDIOBJ alt = SelectObject(dc, kit::SchriftHandle(art));
    RECT r{0, 0, b, h};
    DrawTextW(dc, text.c_str(), -1, &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    // The earlier font is selected again so that the device context does not keep holding this
    // one.
    SelectObject(dc, alt);
    knopf.Refresh();
}

}  // namespace qx
