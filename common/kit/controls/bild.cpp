/*
 * Holds a GDI bitmap through a shared pointer, draws it and turns its shape into a window region.
 * Whether the bitmap is deleted with the last holder depends only on the deleter chosen when the
 * Bild is made. Drawing and region building both take the pixel at (0, 0) as the key colour that
 * counts as outside.
 */
#include "common/kit/controls/bild.h"

#include <cstring>
#include <vector>

namespace kit {

Bild Bild::Uebernehmen(HBITMAP bitmap)
{
    Bild bild;
    // Without this check a null bitmap would still set up a deleter call for a null handle.
    if (bitmap)
        bild.bitmap_.reset(bitmap, [](HBITMAP b) { DeleteObject(b); });
    return bild;
}

Bild Bild::Leihen(HBITMAP bitmap)
{
    Bild bild;
    // The empty deleter leaves the bitmap to the caller, while copies still share it like an owned
    // one.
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
    // One missing measure is enough to fall back to the picture's own size for both: 40 x 0 draws
    // a 16 x 16 picture as 16 x 16.
    if (breite <= 0 || hoehe <= 0) {
        breite = groesse.cx;
        hoehe = groesse.cy;
    }
    if (ausschneiden) {
        TransparentBlt(dc, x, y, breite, hoehe, quelle, 0, 0, groesse.cx, groesse.cy, GetPixel(quelle, 0, 0));
    } else if (breite != groesse.cx || hoehe != groesse.cy) {
        // COLORONCOLOR drops surplus rows and columns instead of combining their colours; the DC
        // belongs to the caller, so its mode is put back.
        const int modus = SetStretchBltMode(dc, COLORONCOLOR);
        StretchBlt(dc, x, y, breite, hoehe, quelle, 0, 0, groesse.cx, groesse.cy, SRCCOPY);
        SetStretchBltMode(dc, modus);
    } else {
        BitBlt(dc, x, y, groesse.cx, groesse.cy, quelle, 0, 0, SRCCOPY);
    }
    // The bitmap has to leave the memory DC before that is deleted, since GDI lets a bitmap be
    // selected into only one DC at a time.
    SelectObject(quelle, alt);
    DeleteDC(quelle);
}

HRGN RegionAusBild(const Bild& bild)
{
    const SIZE groesse = bild.Groesse();
    if (groesse.cx <= 0 || groesse.cy <= 0)
        return nullptr;
    // Top-down 32-bit pixels, so that rows come in screen order.
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = groesse.cx;
    info.bmiHeader.biHeight = -groesse.cy;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    std::vector<DWORD> pixel(static_cast<size_t>(groesse.cx) * static_cast<size_t>(groesse.cy));
    HDC dc = GetDC(nullptr);
    const int zeilen = GetDIBits(dc, bild.Handle(), 0, static_cast<UINT>(groesse.cy), pixel.data(), &info, DIB_RGB_COLORS);
    ReleaseDC(nullptr, dc);
    if (zeilen != groesse.cy)
        return nullptr;

    // The top byte of a 32-bit BI_RGB pixel carries no colour, so it is masked out of each
    // comparison.
    const DWORD schluessel = pixel[0] & 0xFFFFFF;
    std::vector<RECT> laeufe;
    for (int y = 0; y < groesse.cy; ++y) {
        const DWORD* zeile = pixel.data() + static_cast<size_t>(y) * static_cast<size_t>(groesse.cx);
        for (int x = 0; x < groesse.cx;) {
            if ((zeile[x] & 0xFFFFFF) == schluessel) {
                ++x;
                continue;
            }
            // Right edges are exclusive: in a row K A A K B with key K the runs are x 1 to 3 and 4
            // to 5.
            const int anfang = x;
            while (x < groesse.cx && (zeile[x] & 0xFFFFFF) != schluessel)
                ++x;
            laeufe.push_back(RECT{anfang, y, x, y + 1});
        }
    }
    // One region from all runs at once: the same shape as uniting them one by one.
    std::vector<char> daten(sizeof(RGNDATAHEADER) + laeufe.size() * sizeof(RECT));
    auto* region = reinterpret_cast<RGNDATA*>(daten.data());
    region->rdh.dwSize = sizeof(RGNDATAHEADER);
    region->rdh.iType = RDH_RECTANGLES;
    region->rdh.nCount = static_cast<DWORD>(laeufe.size());
    region->rdh.nRgnSize = static_cast<DWORD>(laeufe.size() * sizeof(RECT));
    region->rdh.rcBound = RECT{0, 0, groesse.cx, groesse.cy};
    if (!laeufe.empty())
        std::memcpy(region->Buffer, laeufe.data(), laeufe.size() * sizeof(RECT));
    return ExtCreateRegion(nullptr, static_cast<DWORD>(daten.size()), region);
}

}  // namespace kit
