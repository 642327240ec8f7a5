/*
 * Moves pictures between files, GDI handles and Pixelbild, the form in which the encoders and
 * decoders work. BitmapPixel and PixelAlsBitmap are the two crossings to and from GDI, and most
 * paths here run through one of them. Writers read the bitmap's pixels, encode them in memory and
 * only then write the file; loaders first ask DateiGefunden, then choose a decoder by the path's
 * ending. Failures come back as empty objects, false or a code, and GDI and COM objects are
 * released by hand on the way out.
 */
#include "zelqor/ikon/plattform/ikondateien.h"

#include "common/util/textdateien.h"
#include "zelqor/ikon/bitmapformat.h"
#include "zelqor/ikon/iconformat.h"

#include <olectl.h>
#include <wincodec.h>

#include <algorithm>
#include <fstream>
#include <iterator>

namespace zelqor {

namespace {

// The first bytes of a file, at most `hoechstens`.
std::vector<uint8_t> DateiAnfang(const std::wstring& pfad, size_t hoechstens)
{
    std::vector<uint8_t> daten;
    // Sharing for writing lets a file be read while another program has it open to write.
    HANDLE datei = CreateFileW(pfad.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                               FILE_ATTRIBUTE_NORMAL, nullptr);
    if (datei == INVALID_HANDLE_VALUE)
        return daten;
    LARGE_INTEGER groesse{};
    if (GetFileSizeEx(datei, &groesse) && groesse.QuadPart > 0) {
        // The limit is applied in 64 bits, before the size is narrowed for the vector and for
        // ReadFile.
        daten.resize(size_t(std::min<LONGLONG>(groesse.QuadPart, LONGLONG(hoechstens))));
        DWORD gelesen = 0;
        if (!ReadFile(datei, daten.data(), DWORD(daten.size()), &gelesen, nullptr))
            gelesen = 0;
        // Cut to what really arrived, so a failed read yields an empty vector and not zero bytes.
        daten.resize(gelesen);
    }
    CloseHandle(datei);
    return daten;
}

bool BytesSchreiben(const std::wstring& pfad, const std::vector<uint8_t>& bytes)
{
    return qx::DateiSchreiben(pfad, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                              qx::Schreibart::Ersetzen) == qx::Schreibergebnis::Geschrieben;
}

// Counts characters and does not look for a dot: of "bild.ico", 3 give "ico" and 4 give ".ico". A
// path shorter than that comes back whole, in lower case.
std::wstring KleinEndung(const std::wstring& pfad, size_t zeichen)
{
    std::wstring ende = pfad.size() >= zeichen ? pfad.substr(pfad.size() - zeichen) : pfad;
    CharLowerBuffW(ende.data(), DWORD(ende.size()));
    return ende;
}

// Pixels with alpha laid over a colour value; alpha becomes 0.
void UeberFarbeLegen(ikon::Pixelbild& bild, COLORREF farbe)
{
    // Ordered blue, green, red, so that index k matches the byte at bit 8 * k of a pixel.
    const int grund[3] = {GetBValue(farbe), GetGValue(farbe), GetRValue(farbe)};
    for (auto& p : bild.pixel) {
        const int a = int(p >> 24);
        uint32_t neu = 0;
        for (int k = 0; k < 3; ++k) {
            const int c = int((p >> (8 * k)) & 0xFF);
            // Adding 127 rounds to the nearest whole: c = 0, a = 64 over 240 gives (45840 + 127) /
            // 255 = 180. The sum never exceeds 65025 + 127, so the result fits its byte.
            neu |= uint32_t((c * a + grund[k] * (255 - a) + 127) / 255) << (8 * k);
        }
        p = neu;
    }
}

// Lets the system draw the icon onto a bitmap already filled with the background, then reads the
// result back. If that reading fails, the plain background is returned.
ikon::Pixelbild IconPixel(HICON icon, int breite, int hoehe, COLORREF hintergrund)
{
    ikon::Pixelbild bild(breite, hoehe, ikon::RotBlauTauschen(hintergrund & 0xFFFFFF));
    HBITMAP bitmap = PixelAlsBitmap(bild);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ alt = SelectObject(dc, bitmap);
    DrawIconEx(dc, 0, 0, icon, breite, hoehe, 0, nullptr, DI_NORMAL);
    // The bitmap must be out of the device context before BitmapPixel, because GetDIBits requires
    // one that is not selected.
    SelectObject(dc, alt);
    DeleteDC(dc);
    if (auto gezeichnet = BitmapPixel(bitmap))
        bild = std::move(*gezeichnet);
    DeleteObject(bitmap);
    // Drawing may leave alpha values behind; the result is meant as opaque colour with a zero top
    // byte.
    for (auto& p : bild.pixel)
        p &= 0x00FFFFFFu;
    return bild;
}

// Raster formats through the platform's imaging decoders, laid over the button face.
std::optional<ikon::Pixelbild> WicLaden(const std::wstring& pfad)
{
    // CoCreateInstance needs COM initialised on the calling thread; otherwise it fails and there
    // is no picture.
    IWICImagingFactory* fabrik = nullptr;
    if (FAILED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&fabrik))))
        return std::nullopt;
    std::optional<ikon::Pixelbild> ergebnis;
    IWICBitmapDecoder* decoder = nullptr;
    IWICBitmapFrameDecode* bild = nullptr;
    IWICBitmapSource* bgra = nullptr;
    UINT breite = 0, hoehe = 0;
    // The chain stops at the first failure and leaves the later pointers null, which the releases
    // below test. The size limit is multiplied in 64 bits and comes before the pixel memory is
    // allocated.
    if (SUCCEEDED(fabrik->CreateDecoderFromFilename(pfad.c_str(), nullptr, GENERIC_READ, WICDecodeMetadataCacheOnDemand,
                                                    &decoder)) &&
        SUCCEEDED(decoder->GetFrame(0, &bild)) &&
        SUCCEEDED(WICConvertBitmapSource(GUID_WICPixelFormat32bppBGRA, bild, &bgra)) &&
        SUCCEEDED(bgra->GetSize(&breite, &hoehe)) && breite > 0 && hoehe > 0 &&
        uint64_t(breite) * hoehe <= uint64_t(qx::kMaxBildpixel)) {
        ikon::Pixelbild pixel{int(breite), int(hoehe)};
        if (SUCCEEDED(bgra->CopyPixels(nullptr, breite * 4, UINT(pixel.pixel.size() * 4),
                                       reinterpret_cast<BYTE*>(pixel.pixel.data())))) {
            // The requested format holds colours not yet multiplied by alpha, which is what this
            // blend expects.
            UeberFarbeLegen(pixel, GetSysColor(COLOR_BTNFACE));
            ergebnis = std::move(pixel);
        }
    }
    if (bgra)
        bgra->Release();
    if (bild)
        bild->Release();
    if (decoder)
        decoder->Release();
    fabrik->Release();
    return ergebnis;
}

}  // namespace

// Takes over the handle: the deleter destroys it, so the caller must not. A null handle gives an
// empty IconBild with no size set.
IconBild IconBild::Uebernehmen(HICON icon, int breite, int hoehe)
{
    IconBild bild;
    if (icon) {
        bild.icon_.reset(icon, [](HICON i) { DestroyIcon(i); });
        bild.breite_ = breite;
        bild.hoehe_ = hoehe;
    }
    return bild;
}

std::optional<COLORREF> FarbeUebersetzen(OLE_COLOR farbe)
{
    COLORREF rgb = 0;
    // Resolves system colour numbers to their current RGB value; plain RGB values pass through.
    if (FAILED(OleTranslateColor(farbe, nullptr, &rgb)))
        return std::nullopt;
    return rgb;
}

std::optional<ikon::Pixelbild> BitmapPixel(HBITMAP bitmap)
{
    BITMAP info{};
    if (!bitmap || !GetObjectW(bitmap, sizeof(info), &info) || info.bmWidth <= 0 || info.bmHeight == 0)
        return std::nullopt;
    // The height may carry a sign for the row order, and only its amount counts here. It is
    // checked against the pixel limit before memory is taken.
    const int hoehe = info.bmHeight < 0 ? -info.bmHeight : info.bmHeight;
    if (int64_t(info.bmWidth) * hoehe > qx::kMaxBildpixel)
        return std::nullopt;
    ikon::Pixelbild bild(info.bmWidth, hoehe);
    BITMAPINFO kopf{};
    kopf.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    kopf.bmiHeader.biWidth = info.bmWidth;
    // A negative height asks for rows top first, the order of Pixelbild; a positive one would turn
    // the picture upside down.
    kopf.bmiHeader.biHeight = -hoehe;
    kopf.bmiHeader.biPlanes = 1;
    kopf.bmiHeader.biBitCount = 32;
    kopf.bmiHeader.biCompression = BI_RGB;
    HDC dc = GetDC(nullptr);
    if (!dc)
        return std::nullopt;
    const int zeilen = GetDIBits(dc, bitmap, 0, UINT(hoehe), bild.pixel.data(), &kopf, DIB_RGB_COLORS);
    ReleaseDC(nullptr, dc);
    // Fewer rows than asked for count as failure, so no half-filled picture gets out.
    if (zeilen != hoehe)
        return std::nullopt;
    return bild;
}

// The caller owns the returned bitmap and must delete it or hand it on. The pixel vector must hold
// exactly breite * hoehe values, since all of it is copied.
HBITMAP PixelAlsBitmap(const ikon::Pixelbild& bild)
{
    if (bild.breite <= 0 || bild.hoehe <= 0)
        return nullptr;
    BITMAPINFO kopf{};
    kopf.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    kopf.bmiHeader.biWidth = bild.breite;
    kopf.bmiHeader.biHeight = -bild.hoehe;
    kopf.bmiHeader.biPlanes = 1;
    kopf.bmiHeader.biBitCount = 32;
    kopf.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, &kopf, DIB_RGB_COLORS, &bits, nullptr, 0);
    // Rows at 32 bit have no padding and run top first here, so one straight copy is enough.
    if (bitmap && bits)
        std::copy(bild.pixel.begin(), bild.pixel.end(), static_cast<uint32_t*>(bits));
    return bitmap;
}

bool DateiGefunden(const std::wstring& pfad)
{
    WIN32_FIND_DATAW fund{};
    HANDLE suche = FindFirstFileW(pfad.c_str(), &fund);
    if (suche == INVALID_HANDLE_VALUE)
        return false;
    FindClose(suche);
    // Hidden files, system files and directories count as not found, so the loaders pass them
    // over.
    return !(fund.dwFileAttributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_DIRECTORY));
}

bool IconDateiSchreiben(HBITMAP bild, const std::wstring& pfad, int n, int tiefe, OLE_COLOR transparenteFarbe,
                        bool transparent)
{
    if (n < 1 || n > 256)
        return false;
    const auto pixel = BitmapPixel(bild);
    if (!pixel)
        return false;
    // Starts out black. A larger picture is cropped to its top left corner and a smaller one is
    // not stretched: 40 x 20 into n = 32 fills columns 0 to 31 and rows 0 to 19, and the rest
    // stays black.
    ikon::Pixelbild quadrat(n, n);
    for (int y = 0; y < std::min(n, pixel->hoehe); ++y)
        for (int x = 0; x < std::min(n, pixel->breite); ++x)
            quadrat.at(x, y) = pixel->at(x, y);
    // A colour that cannot be translated counts as none, and the icon is then written without
    // transparent pixels.
    const std::optional<COLORREF> farbe = transparent ? FarbeUebersetzen(transparenteFarbe) : std::nullopt;
    const auto bytes = ikon::IconKodieren(quadrat, tiefe, farbe);
    // IconKodieren answers an invalid depth with no bytes, and then no file is touched.
    return !bytes.empty() && BytesSchreiben(pfad, bytes);
}

IconBild IconDateiLesen(const std::wstring& pfad, OLE_COLOR hintergrund)
{
    if (!DateiGefunden(pfad) || KleinEndung(pfad, 3) != L"ico")
        return {};
    // No icon this reader takes is near 1 MB long; the rest of a longer file is not read.
    const auto daten = DateiAnfang(pfad, size_t(1) << 20);
    // Without a translatable background only 32-bit images are refused; the other depths do not
    // use it.
    const auto bild = ikon::IconLesen(daten, FarbeUebersetzen(hintergrund));
    if (!bild)
        return {};
    // A width byte of 0 (256) asks for the image's own size.
    const int wunsch = bild->breite == 256 ? 0 : bild->breite;
    HICON icon = CreateIconFromResourceEx(const_cast<PBYTE>(bild->daten.data()), DWORD(bild->daten.size()), TRUE,
                                          0x30000, wunsch, wunsch, LR_DEFAULTCOLOR);
    // If the system rejects the image, the handle is null and Uebernehmen returns an empty
    // IconBild.
    return IconBild::Uebernehmen(icon, bild->breite, bild->hoehe);
}

// Returns the file's length on success. Otherwise -1 means an invalid depth, -2 a bitmap without
// area, -3 pixels that could not be read or are too many, and 0 no bitmap or a failed write. The
// encoder's own results of 0 or less are passed on unchanged.
int32_t BitmapSchreiben(HBITMAP bitmap, int tiefe, const std::wstring& pfad, const std::vector<COLORREF>* palette,
                        std::optional<COLORREF> behalten)
{
    if (!ikon::GueltigeTiefe(tiefe))
        return -1;
    BITMAP info{};
    // BitmapPixel would refuse these cases too, but without telling them apart, so they are tested
    // first to give each its code.
    if (!bitmap || !GetObjectW(bitmap, sizeof(info), &info))
        return 0;
    if (info.bmWidth <= 0 || info.bmHeight == 0)
        return -2;
    const auto pixel = BitmapPixel(bitmap);
    if (!pixel)
        return -3;
    std::vector<uint32_t> farben;
    // Copied because COLORREF and uint32_t are different types; the values keep their 0x00BBGGRR
    // order.
    if (palette)
        farben.assign(palette->begin(), palette->end());
    std::vector<uint8_t> datei;
    const int64_t laenge = ikon::BitmapKodieren(*pixel, tiefe, datei, palette ? &farben : nullptr,
                                                behalten ? std::optional<uint32_t>(*behalten) : std::nullopt);
    if (laenge <= 0)
        return int32_t(laenge);
    return BytesSchreiben(pfad, datei) ? int32_t(laenge) : 0;
}

kit::Bild IconAlsBild(const IconBild& icon, int breite, int hoehe, COLORREF hintergrund)
{
    if (!icon || breite <= 0 || hoehe <= 0)
        return {};
    return kit::Bild::Uebernehmen(PixelAlsBitmap(IconPixel(icon.Handle(), breite, hoehe, hintergrund)));
}

kit::Bild BildDateiLaden(const std::wstring& pfad)
{
    if (!DateiGefunden(pfad))
        return {};
    const std::wstring endung = KleinEndung(pfad, 4);
    std::optional<ikon::Pixelbild> pixel;
    if (endung == L".bmp" || endung == L".dib") {
        // Reads at most four bytes for each pixel of the size limit, plus 4096 bytes for what
        // precedes them.
        pixel = ikon::BitmapLesen(DateiAnfang(pfad, size_t(qx::kMaxBildpixel) * 4 + 4096));
        if (pixel)
            for (auto& p : pixel->pixel)
                p &= 0x00FFFFFFu;
    } else if (endung == L".cur" || endung == L".ico") {
        const UINT art = endung == L".cur" ? IMAGE_CURSOR : IMAGE_ICON;
        // Zero for both sizes without a default-size flag loads the image at its own size.
        HICON icon = static_cast<HICON>(LoadImageW(nullptr, pfad.c_str(), art, 0, 0, LR_LOADFROMFILE));
        if (icon) {
            ICONINFO info{};
            BITMAP groesse{};
            // GetIconInfo creates new bitmaps for the caller, so both are deleted below,
            // separately from the icon.
            if (GetIconInfo(icon, &info)) {
                GetObjectW(info.hbmColor ? info.hbmColor : info.hbmMask, sizeof(groesse), &groesse);
                // Without a colour bitmap the mask holds two halves one above the other, so a
                // height of 64 means an icon of 32.
                const int hoehe = info.hbmColor ? groesse.bmHeight : groesse.bmHeight / 2;
                if (groesse.bmWidth > 0 && hoehe > 0)
                    pixel = IconPixel(icon, groesse.bmWidth, hoehe, GetSysColor(COLOR_BTNFACE));
                if (info.hbmColor)
                    DeleteObject(info.hbmColor);
                if (info.hbmMask)
                    DeleteObject(info.hbmMask);
            }
            DestroyIcon(icon);
        }
    } else if (endung == L".emf") {
        HENHMETAFILE datei = GetEnhMetaFileW(pfad.c_str());
        ENHMETAHEADER kopf{};
        if (datei && GetEnhMetaFileHeader(datei, sizeof(kopf), &kopf)) {
            // The bounds include their last row and column: 0 to 99 is 100 pixels wide.
            const int breite = kopf.rclBounds.right - kopf.rclBounds.left + 1;
            const int hoehe = kopf.rclBounds.bottom - kopf.rclBounds.top + 1;
            if (breite > 0 && hoehe > 0 && int64_t(breite) * hoehe <= qx::kMaxBildpixel) {
                // A metafile paints only its own shapes, so untouched areas keep this white.
                ikon::Pixelbild weiss(breite, hoehe, 0x00FFFFFFu);
                HBITMAP bitmap = PixelAlsBitmap(weiss);
                HDC dc = CreateCompatibleDC(nullptr);
                HGDIOBJ alt = SelectObject(dc, bitmap);
                const RECT ziel{0, 0, breite, hoehe};
                PlayEnhMetaFile(dc, datei, &ziel);
                SelectObject(dc, alt);
                DeleteDC(dc);
                pixel = BitmapPixel(bitmap);
                DeleteObject(bitmap);
            }
        }
        if (datei)
            DeleteEnhMetaFile(datei);
    }
    // Also the second try for bitmap, icon and cursor files whose own branch gave nothing. A
    // metafile gets no second try.
    if (!pixel && endung != L".emf")
        pixel = WicLaden(pfad);
    return pixel ? kit::Bild::Uebernehmen(PixelAlsBitmap(*pixel)) : kit::Bild{};
}

}  // namespace zelqor
