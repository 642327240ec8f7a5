#include "zelqor/bild/bildschirm.h"


namespace zelqor {

std::optional<Pixelbild> Bildschirmkopie(const RECT& bildschirm)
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
    HBITMAP ziel = CreateDIBSection(quelle, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HDC speicher = CreateCompatibleDC(quelle);
    std::optional<Pixelbild> ergebnis;
    if (ziel && bits && speicher) {
        HGDIOBJ alt = SelectObject(speicher, ziel);
        const bool kopiert = BitBlt(speicher, 0, 0, breite, hoehe, quelle, bildschirm.left, bildschirm.top, SRCCOPY);
        GdiFlush();
        if (kopiert) {
            Pixelbild bild;
            bild.breite = breite;
            bild.hoehe = hoehe;
            bild.pixel.resize(static_cast<size_t>(breite) * hoehe);
            const auto* quellpixel = static_cast<const uint32_t*>(bits);
            for (size_t i = 0; i < bild.pixel.size(); ++i)
                bild.pixel[i] = quellpixel[i] & 0x00FFFFFF;
            ergebnis = std::move(bild);
        }
        SelectObject(speicher, alt);
    }
    if (speicher)
        DeleteDC(speicher);
    if (ziel)
        DeleteObject(ziel);
    ReleaseDC(desktop, quelle);
    return ergebnis;
}

std::optional<Pixelbild> DesktopKopie()
{
    RECT alles{};
    GetWindowRect(GetDesktopWindow(), &alles);
    return Bildschirmkopie(alles);
}

}  // namespace zelqor
