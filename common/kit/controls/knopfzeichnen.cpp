/*
 * Paints one owner-drawn button from back to front onto the device context of the draw request:
 * face, edge, then picture or caption, and the focus frame last.
 */
#include "common/kit/controls/knopfzeichnen.h"

#include "common/kit/farbe.h"

namespace kit {

void KnopfZeichnen(DRAWITEMSTRUCT& z, const Bild& bild, const std::wstring& text, COLORREF farbe, bool gedrueckt,
                   bool aktiv)
{
    RECT r = z.rcItem;
    HBRUSH pinsel = CreateSolidBrush(FarbeAufgeloest(farbe));
    FillRect(z.hDC, &r, pinsel);
    DeleteObject(pinsel);
    DrawEdge(z.hDC, &r, gedrueckt ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);
    const int versatz = gedrueckt ? 1 : 0;
    if (bild) {
        const SIZE groesse = bild.Groesse();
        // Halving the sum of the edges centres the picture: in a button from 0 to 100 one 32
        // pixels wide starts at (0 + 100 - 32) / 2 = 34, or at 35 while pressed.
        BildZeichnen(z.hDC, bild, (r.left + r.right - groesse.cx) / 2 + versatz,
                     (r.top + r.bottom - groesse.cy) / 2 + versatz, 0, 0, true);
    } else {
        RECT t = r;
        OffsetRect(&t, versatz, versatz);
        SetBkMode(z.hDC, TRANSPARENT);
        SetTextColor(z.hDC, GetSysColor(aktiv ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
        DrawTextW(z.hDC, text.c_str(), static_cast<int>(text.size()), &t, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
    if (z.itemState & ODS_FOCUS) {
        InflateRect(&r, -4, -4);
        DrawFocusRect(z.hDC, &r);
    }
}

}  // namespace kit
