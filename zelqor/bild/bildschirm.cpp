/*
 * Copies a rectangle of the screen into a 32-bit bitmap section and then duplicates its memory as
 * plain pixels. The other two functions build on that one copy: one keeps just the pixels, the
 * other passes the desktop window's rectangle.
 */
#include "zelqor/bild/bildschirm.h"


namespace zelqor {

std::optional<Bildschirmbild> BildschirmkopieMitBitmap(const RECT& bildschirm)
{
    const int breite = bildschirm.right - bildschirm.left;
    const int hoehe = bildschirm.bottom - bildschirm.top;
    if (breite <= 0 || hoehe <= 0)
        return std::nullopt;
    HWND desktop = GetDesktopWindow();
    HDC quelle = GetDC(desktop);
    if (!quelle)
        return std::nullopt;
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), breite, -hoehe, 1, 32, BI_RGB};
    void* bits = nullptr;
    kit::Bild ziel = kit::Bild::Uebernehmen(CreateDIBSection(quelle, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    HDC speicher = CreateCompatibleDC(quelle);
    std::optional<Bildschirmbild> ergebnis;
    if (ziel && bits && speicher) {
        HGDIOBJ alt = SelectObject(speicher, ziel.Handle());
        const bool kopiert = BitBlt(speicher, 0, 0, breite, hoehe, quelle, bildschirm.left, bildschirm.top, SRCCOPY);
        // GDI may still hold drawing calls in a batch; they must be finished before the section's
        // memory is read directly.
        GdiFlush();
        // A bitmap can be selected into only one device context at a time, so it is released
        // before the result carries it away.
        SelectObject(speicher, alt);
        if (kopiert) {
            Bildschirmbild bild{Pixelbild{}, std::move(ziel)};
            bild.pixel.breite = breite;
            bild.pixel.hoehe = hoehe;
            const auto* quellpixel = static_cast<const uint32_t*>(bits);
            bild.pixel.pixel.assign(quellpixel, quellpixel + static_cast<size_t>(breite) * hoehe);
            // The copy can leave anything in the top byte, while the picture's pixels need it
            // zero.
            for (uint32_t& p : bild.pixel.pixel)
                p &= 0x00FFFFFF;
            ergebnis = std::move(bild);
        }
    }
    if (speicher)
        DeleteDC(speicher);
    ReleaseDC(desktop, quelle);
    return ergebnis;
}

std::optional<Pixelbild> Bildschirmkopie(const RECT& bildschirm)
{
    auto bild = BildschirmkopieMitBitmap(bildschirm);
    if (!bild)
        return std::nullopt;
    return std::move(bild->pixel);
}

std::optional<Pixelbild> DesktopKopie()
{
    RECT alles{};
    GetWindowRect(GetDesktopWindow(), &alles);
    return Bildschirmkopie(alles);
}

}  // namespace zelqor
