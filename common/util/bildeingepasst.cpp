/*
 * Decodes pictures at a wanted size, with the scaler placed between the frame and the pixel
 * conversion. Each file function builds a short-lived decoder object whose constructor opens the
 * file and reads the frame size. A size of 0 x 0 is its sign of failure, which the pixel step
 * turns into no value. The fitting itself works on plain numbers. COM must be initialized on the
 * calling thread beforehand.
 */
#include "common/util/bildeingepasst.h"

#include <wincodec.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <initializer_list>

namespace qx {

namespace {

// False for an uncompressed bitmap file shorter than the rows its header claims: the imaging
// component would set aside and read them all before it scales.
bool BitmapVollstaendig(const std::wstring& pfad)
{
    // Opening at the end makes tellg give the file's length; the seek below then returns to the
    // header.
    std::ifstream ein(pfad.c_str(), std::ios::binary | std::ios::ate);
    const long long laenge = ein ? static_cast<long long>(ein.tellg()) : 0;
    BITMAPFILEHEADER datei{};
    BITMAPINFOHEADER kopf{};
    ein.seekg(0);
    if (!ein.read(reinterpret_cast<char*>(&datei), sizeof datei))
        return false;
    // An info header that cannot be read, an older shorter one or a compressed bitmap gives no row
    // size to check, so the file passes.
    if (!ein.read(reinterpret_cast<char*>(&kopf), sizeof kopf) || kopf.biSize < sizeof kopf || (kopf.biCompression != BI_RGB && kopf.biCompression != BI_BITFIELDS))
        return true;
    // Rows are padded to 4 bytes: 5 pixels of 24 bits are 120 bits, and (120 + 31) / 32 * 4 = 16
    // bytes.
    const long long zeile = (static_cast<long long>(std::abs(kopf.biWidth)) * kopf.biBitCount + 31) / 32 * 4;
    // Top-down bitmaps have a negative height, hence the absolute value.
    return static_cast<long long>(datei.bfOffBits) + zeile * std::abs(static_cast<long long>(kopf.biHeight)) <= laenge;
}

// Owns the imaging objects of one decode.
struct Dekoder {
    IWICImagingFactory* fabrik = nullptr;
    IWICBitmapDecoder* decoder = nullptr;
    IWICBitmapFrameDecode* rahmen = nullptr;
    UINT breite = 0, hoehe = 0;

    explicit Dekoder(const std::wstring& pfad)
    {
        // The chain stops at the first step that fails; whatever was obtained until then stays set
        // for the destructor.
        if (FAILED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&fabrik)))
            || FAILED(fabrik->CreateDecoderFromFilename(pfad.c_str(), nullptr, GENERIC_READ,
                                                        WICDecodeMetadataCacheOnDemand, &decoder))
            || FAILED(decoder->GetFrame(0, &rahmen)) || FAILED(rahmen->GetSize(&breite, &hoehe)))
            breite = hoehe = 0;
        GUID format{};
        if (breite && SUCCEEDED(decoder->GetContainerFormat(&format)) && format == GUID_ContainerFormatBmp
            && !BitmapVollstaendig(pfad))
            breite = hoehe = 0;
    }
    ~Dekoder()
    {
        for (IUnknown* objekt : std::initializer_list<IUnknown*>{rahmen, decoder, fabrik})
            if (objekt)
                objekt->Release();
    }
    // A copy would release the same interfaces a second time.
    Dekoder(const Dekoder&) = delete;
    Dekoder& operator=(const Dekoder&) = delete;

    // The frame at b x h pixels (scaled when that is not its own size) as 0x00RRGGBB.
    std::optional<Bildpunkte> Pixel(UINT b, UINT h)
    {
        if (breite == 0 || hoehe == 0)
            return std::nullopt;
        IWICBitmapScaler* skalierer = nullptr;
        IWICFormatConverter* wandler = nullptr;
        // Borrowed, without a reference of its own, so the release loop at the end leaves it out.
        IWICBitmapSource* quelle = rahmen;
        std::optional<Bildpunkte> ergebnis;
        if (b != breite || h != hoehe) {
            if (FAILED(fabrik->CreateBitmapScaler(&skalierer))
                || FAILED(skalierer->Initialize(rahmen, b, h, WICBitmapInterpolationModeFant)))
                quelle = nullptr;
            else
                quelle = skalierer;
        }
        if (quelle && SUCCEEDED(fabrik->CreateFormatConverter(&wandler))
            && SUCCEEDED(wandler->Initialize(quelle, GUID_WICPixelFormat32bppBGR, WICBitmapDitherTypeNone, nullptr,
                                             0, WICBitmapPaletteTypeCustom))) {
            Bildpunkte bild{int(b), int(h), std::vector<std::uint32_t>(std::size_t(b) * h)};
            if (SUCCEEDED(wandler->CopyPixels(nullptr, b * 4, UINT(bild.Pixel.size() * 4),
                                              reinterpret_cast<BYTE*>(bild.Pixel.data())))) {
                for (std::uint32_t& p : bild.Pixel)
                    p &= 0x00FFFFFF;
                ergebnis = std::move(bild);
            }
        }
        for (IUnknown* objekt : std::initializer_list<IUnknown*>{wandler, skalierer})
            if (objekt)
                objekt->Release();
        return ergebnis;
    }
};

}  // namespace

SIZE Eingepasst(int breite, int hoehe, int boxBreite, int boxHoehe)
{
    // An unreadable picture arrives here as 0 x 0 and leaves as 1 x 1; Pixel still refuses it,
    // because it tests the frame's own size.
    if (breite <= 0 || hoehe <= 0 || boxBreite <= 0 || boxHoehe <= 0)
        return SIZE{std::max(1, breite), std::max(1, hoehe)};
    if (breite <= boxBreite && hoehe <= boxHoehe)
        return SIZE{breite, hoehe};
    // The tighter side decides: 1600 x 1200 in a box of 400 x 600 gives min(0.25, 0.5) = 0.25, so
    // 400 x 300.
    const double mass = std::min(double(boxBreite) / breite, double(boxHoehe) / hoehe);
    // A 4000 x 2 strip in a 500 x 500 box gets the height 0.25, which is cut to 0 and raised to 1.
    return SIZE{std::max(1, int(breite * mass)), std::max(1, int(hoehe * mass))};
}

std::optional<Bildpunkte> BilddateiEingepasst(const std::wstring& pfad, int breite, int hoehe)
{
    if (breite <= 0 || hoehe <= 0)
        return std::nullopt;
    Dekoder dekoder(pfad);
    const SIZE groesse = Eingepasst(int(dekoder.breite), int(dekoder.hoehe), breite, hoehe);
    return dekoder.Pixel(UINT(groesse.cx), UINT(groesse.cy));
}

SIZE BilddateiGroesse(const std::wstring& pfad)
{
    Dekoder dekoder(pfad);
    return SIZE{LONG(dekoder.breite), LONG(dekoder.hoehe)};
}

std::optional<Bildpunkte> BilddateiVoll(const std::wstring& pfad)
{
    Dekoder dekoder(pfad);
    // Widened before multiplying, since 70000 x 70000 is 4.9 billion and would wrap in 32 bits.
    if (static_cast<long long>(dekoder.breite) * dekoder.hoehe > kVollbildPunkteHoechstens)
        return std::nullopt;
    return dekoder.Pixel(dekoder.breite, dekoder.hoehe);
}

}  // namespace qx
