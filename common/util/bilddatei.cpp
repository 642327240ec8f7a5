/*
 * Turns picture files into pixels and bitmaps through the Windows Imaging Component, and fetches
 * icons from the shell. Loading a bitmap runs the decoder first and hands its pixels to the bitmap
 * maker, so a failed decode ends as a null handle. The calling thread needs COM initialized
 * beforehand, as nothing here does that.
 */
#include "common/util/bilddatei.h"

#include "common/util/bildgrenze.h"

#include <shellapi.h>
#include <wincodec.h>

#include <cstring>
#include <initializer_list>

namespace qx {

std::optional<Bildpunkte> BilddateiDekodieren(const std::wstring& pfad)
{
    IWICImagingFactory* fabrik = nullptr;
    if (FAILED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&fabrik))))
        return std::nullopt;
    std::optional<Bildpunkte> ergebnis;
    IWICBitmapDecoder* decoder = nullptr;
    IWICBitmapFrameDecode* rahmen = nullptr;
    IWICFormatConverter* wandler = nullptr;
    UINT b = 0, h = 0;
    // The size the file claims is checked before any pixel is decoded.
    if (SUCCEEDED(fabrik->CreateDecoderFromFilename(pfad.c_str(), nullptr, GENERIC_READ,
                                                    WICDecodeMetadataCacheOnDemand, &decoder))
        && SUCCEEDED(decoder->GetFrame(0, &rahmen)) && SUCCEEDED(rahmen->GetSize(&b, &h)) && b > 0 && h > 0
        && std::int64_t(b) * h <= kMaxBildpixel && SUCCEEDED(fabrik->CreateFormatConverter(&wandler))
        && SUCCEEDED(wandler->Initialize(rahmen, GUID_WICPixelFormat32bppBGR, WICBitmapDitherTypeNone, nullptr, 0,
                                         WICBitmapPaletteTypeCustom))
        && SUCCEEDED(wandler->GetSize(&b, &h)) && b > 0 && h > 0 && std::int64_t(b) * h <= kMaxBildpixel) {
        Bildpunkte bild{static_cast<int>(b), static_cast<int>(h), std::vector<std::uint32_t>(std::size_t(b) * h)};
        // A row takes b * 4 bytes without padding. With at most 2^26 pixels the whole stays within
        // 2^28 bytes and fits a UINT.
        if (SUCCEEDED(wandler->CopyPixels(nullptr, b * 4, static_cast<UINT>(bild.Pixel.size() * 4),
                                          reinterpret_cast<BYTE*>(bild.Pixel.data())))) {
            // The fourth byte of this format carries no colour and may hold anything; clearing it
            // keeps the 0x00RRGGBB form.
            for (std::uint32_t& p : bild.Pixel)
                p &= 0x00FFFFFF;
            ergebnis = std::move(bild);
        }
    }
    // The pointers start as null, so a chain that broke off early releases just what it obtained.
    for (IUnknown* objekt : std::initializer_list<IUnknown*>{wandler, rahmen, decoder, fabrik})
        if (objekt)
            objekt->Release();
    return ergebnis;
}

HBITMAP BilddateiLaden(const std::wstring& pfad)
{
    const auto bild = BilddateiDekodieren(pfad);
    return bild ? BildpunkteBitmap(*bild) : nullptr;
}

HBITMAP BildpunkteBitmap(const Bildpunkte& bild)
{
    BITMAPINFO info{};
    // The negative height makes the rows run top down as in Pixel; a positive one would turn the
    // picture upside down.
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), bild.Breite, -bild.Hoehe, 1, 32, BI_RGB};
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (bitmap && bits)
        std::memcpy(bits, bild.Pixel.data(), bild.Pixel.size() * 4);
    return bitmap;
}

HICON DateiSymbol(const std::wstring& pfad, bool klein)
{
    SHFILEINFOW info{};
    const UINT art = SHGFI_ICON | (klein ? SHGFI_SMALLICON : SHGFI_LARGEICON);
    if (!SHGetFileInfoW(pfad.c_str(), 0, &info, sizeof info, art))
        return nullptr;
    return info.hIcon;
}

}  // namespace qx
