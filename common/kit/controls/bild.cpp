#include "common/kit/controls/bild.h"

namespace kit {

Bild Bild::Uebernehmen(HBITMAP bitmap)
{
    Bild bild;
    if (bitmap)
        bild.bitmap_.reset(bitmap, [](HBITMAP b) { DeleteObject(b); });
    return bild;
}

Bild Bild::Leihen(HBITMAP bitmap)
{
    Bild bild;
    if (bitmap)
        bild.bitmap_.reset(bitmap, [](HBITMAP) {});
    return bild;
}

SIZE Bild::Groesse() const
{
    BITMAP info{};
    if (!bitmap_ || !GetObjectW(Handle(), sizeof(info), &info))
        return SIZE{0, 0};
    return SIZE{info.bmWidth, info.bmHeight < 0 ? -info.bmHeight : info.bmHeight};
}

void BildZeichnen(HDC dc, const Bild& bild, int x, int y, int breite, int hoehe, bool ausschneiden)
{
    if (!bild)
        return;
    const SIZE groesse = bild.Groesse();
    HDC quelle = CreateCompatibleDC(dc);
    HGDIOBJ alt = SelectObject(quelle, bild.Handle());
    if (breite <= 0 || hoehe <= 0) {
        breite = groesse.cx;
        hoehe = groesse.cy;
    }
    if (ausschneiden) {
        TransparentBlt(dc, x, y, breite, hoehe, quelle, 0, 0, groesse.cx, groesse.cy, GetPixel(quelle, 0, 0));
    } else if (breite != groesse.cx || hoehe != groesse.cy) {
        const int modus = SetStretchBltMode(dc, COLORONCOLOR);
        StretchBlt(dc, x, y, breite, hoehe, quelle, 0, 0, groesse.cx, groesse.cy, SRCCOPY);
        SetStretchBltMode(dc, modus);
    } else {
        BitBlt(dc, x, y, groesse.cx, groesse.cy, quelle, 0, 0, SRCCOPY);
    }
    SelectObject(quelle, alt);
    DeleteDC(quelle);
}

}  // namespace kit
