/*
 * Moves pictures and text between the program and the Windows clipboard. Writing offers a picture
 * twice, as a bitmap compatible with the screen and as a packed 24-bit one; reading tries the
 * packed form first and falls back to the bitmap. Scaling chains the two and closes the clipboard
 * in between. Handles got from the clipboard are only read, since they stay its property.
 */
#include "zelqor/bild/bildablage.h"

#include "zelqor/ikon/bitmapformat.h"

#include <windows.h>

#include <cstring>

namespace zelqor {
namespace {

// A packed device-independent bitmap of 24 bits per pixel: the header, then the rows.
HGLOBAL DibDaten(const Pixelbild& bild)
{
    const ikon::Dib dib = ikon::DibKodieren(bild, 24);
    const BITMAPINFOHEADER kopf{sizeof(BITMAPINFOHEADER), bild.breite, bild.hoehe, 1, 24, BI_RGB,
                                static_cast<DWORD>(dib.zeilen.size())};
    // The clipboard takes memory handles only from movable blocks, hence the lock around the
    // copying.
    HGLOBAL speicher = GlobalAlloc(GMEM_MOVEABLE, sizeof kopf + dib.zeilen.size());
    if (auto* ziel = static_cast<char*>(speicher ? GlobalLock(speicher) : nullptr)) {
        std::memcpy(ziel, &kopf, sizeof kopf);
        std::memcpy(ziel + sizeof kopf, dib.zeilen.data(), dib.zeilen.size());
        GlobalUnlock(speicher);
    }
    return speicher;
}

HBITMAP GeraeteBitmap(const Pixelbild& bild)
{
    HDC bildschirm = GetDC(nullptr);
    HBITMAP ergebnis = CreateCompatibleBitmap(bildschirm, bild.breite, bild.hoehe);
    BITMAPINFO info{};
    // The negative height declares the rows as top to bottom, the order in which the picture holds
    // them; a positive one would turn it upside down.
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), bild.breite, -bild.hoehe, 1, 32, BI_RGB};
    if (ergebnis)
        SetDIBits(bildschirm, ergebnis, 0, static_cast<UINT>(bild.hoehe), bild.pixel.data(), &info, DIB_RGB_COLORS);
    ReleaseDC(nullptr, bildschirm);
    return ergebnis;
}

std::optional<Pixelbild> AusDib(HANDLE daten)
{
    const auto* kopf = static_cast<const BITMAPINFOHEADER*>(GlobalLock(daten));
    if (!kopf)
        return std::nullopt;
    const size_t groesse = GlobalSize(daten);
    std::optional<Pixelbild> bild;
    // The block's size is checked before any header field is read. A shorter, older header gives
    // no value, which sends the caller on to the plain bitmap.
    if (groesse >= sizeof(BITMAPINFOHEADER) && kopf->biSize >= sizeof(BITMAPINFOHEADER)) {
        // Rebuild the file around the packed bitmap and read it as one.
        DWORD farben = kopf->biClrUsed ? kopf->biClrUsed : (kopf->biBitCount <= 8 ? 1u << kopf->biBitCount : 0);
        // Three 4-byte colour masks follow a 40-byte header but lie inside a longer one, so only
        // the former adds them to the pixel offset. A 32-bit bitmap with masks and no colour table
        // has its pixels at 14 + 40 + 12 = 66, an 8-bit one with biClrUsed 0 at 14 + 40 + 256 * 4
        // = 1078.
        DWORD masken = kopf->biCompression == BI_BITFIELDS && kopf->biSize == sizeof(BITMAPINFOHEADER) ? 12 : 0;
        std::string datei(sizeof(BITMAPFILEHEADER), '\0');
        BITMAPFILEHEADER dateikopf{0x4D42, static_cast<DWORD>(datei.size() + groesse), 0, 0,
                                   static_cast<DWORD>(sizeof(BITMAPFILEHEADER) + kopf->biSize + masken + farben * 4)};
        std::memcpy(datei.data(), &dateikopf, sizeof dateikopf);
        datei.append(reinterpret_cast<const char*>(kopf), groesse);
        bild = BmpAusDaten(datei);
    }
    GlobalUnlock(daten);
    return bild;
}

}  // namespace

bool BildInZwischenablage(const Pixelbild& bild)
{
    if (!OpenClipboard(nullptr))
        return false;
    EmptyClipboard();
    if (!bild.Leer()) {
        // A successful SetClipboardData hands the handle over to the system, so it is released
        // here only on failure.
        if (HBITMAP bitmap = GeraeteBitmap(bild); bitmap && !SetClipboardData(CF_BITMAP, bitmap))
            DeleteObject(bitmap);
        if (HGLOBAL dib = DibDaten(bild); dib && !SetClipboardData(CF_DIB, dib))
            GlobalFree(dib);
    }
    CloseClipboard();
    return true;
}

std::optional<Pixelbild> BildAusZwischenablage()
{
    if (!OpenClipboard(nullptr))
        return std::nullopt;
    std::optional<Pixelbild> bild;
    if (HANDLE dib = GetClipboardData(CF_DIB))
        bild = AusDib(dib);
    if (!bild)
        if (HANDLE bitmap = GetClipboardData(CF_BITMAP)) {
            // The pixels are copied while the clipboard is still open; its handle may not be used
            // after closing.
            Pixelbild gelesen = AusBitmap(static_cast<HBITMAP>(bitmap));
            if (!gelesen.Leer())
                bild = std::move(gelesen);
        }
    CloseClipboard();
    return bild;
}

bool ZwischenablageBildSkalieren(int breite, int hoehe, double faktor)
{
    const std::optional<Pixelbild> bild = BildAusZwischenablage();
    if (!bild)
        return false;
    if (faktor > 0) {
        // The fraction is cut off: 800 x 600 with factor 3 becomes 266 x 200. A factor above the
        // width or height gives 0, and the clipboard then keeps its old picture.
        breite = static_cast<int>(bild->breite / faktor);
        hoehe = static_cast<int>(bild->hoehe / faktor);
    }
    if (breite < 1 || hoehe < 1)
        return false;
    return BildInZwischenablage(Skaliert(*bild, breite, hoehe));
}

bool TextInZwischenablage(const std::wstring& text)
{
    if (!OpenClipboard(nullptr))
        return false;
    EmptyClipboard();
    const size_t bytes = (text.size() + 1) * sizeof(wchar_t);
    HGLOBAL speicher = GlobalAlloc(GMEM_MOVEABLE, bytes);
    if (void* ziel = speicher ? GlobalLock(speicher) : nullptr) {
        std::memcpy(ziel, text.c_str(), bytes);
        GlobalUnlock(speicher);
        if (!SetClipboardData(CF_UNICODETEXT, speicher))
            GlobalFree(speicher);
    }
    CloseClipboard();
    return true;
}

int ZwischenablageBildart(bool bitmap, bool dib, bool metafile)
{
    int code = 0;
    if (bitmap)
        code = 2;
    if (dib)
        code = 3;
    if (metafile)
        code = 4;
    // With all three formats present the code runs through 2, 3 and 4 and the answer is 2; without
    // the metafile it is 3.
    switch (code) {
    case 2: case 4: case 6: return 2;
    case 3: case 5: case 7: return 3;
    default: return 0;
    }
}

int ZwischenablageBildart()
{
    return ZwischenablageBildart(IsClipboardFormatAvailable(CF_BITMAP), IsClipboardFormatAvailable(CF_DIB),
                                 IsClipboardFormatAvailable(CF_METAFILEPICT));
}

}  // namespace zelqor
