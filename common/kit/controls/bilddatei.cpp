/*
 * Decodes the first frame of a picture file with the Windows Imaging Component and copies it into
 * a new 32-bit DIB section. The steps form one chain that stops at the first failure, leaving the
 * bitmap null and so the returned Bild empty. On success the Bild owns the bitmap.
 */
#include "common/kit/controls/bilddatei.h"

#include <wincodec.h>

namespace kit {

namespace {

template <class T>
class Com {
public:
    ~Com()
    {
        if (p_)
            p_->Release();
    }
    // Hands out the inner pointer's address, so that IID_PPV_ARGS and the WIC calls can fill the
    // wrapper directly.
    T** operator&() { return &p_; }
    T* operator->() const { return p_; }
    T* get() const { return p_; }

private:
    T* p_ = nullptr;
};

}  // namespace

Bild LoadPicture(const std::wstring& pfad)
{
    const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    HBITMAP bitmap = nullptr;
    {
        // This block ends before CoUninitialize, so the interfaces are released while COM is still
        // up.
        Com<IWICImagingFactory> fabrik;
        Com<IWICBitmapDecoder> decoder;
        Com<IWICBitmapFrameDecode> bild;
        Com<IWICFormatConverter> wandler;
        UINT breite = 0, hoehe = 0;
        if (SUCCEEDED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&fabrik))) &&
            SUCCEEDED(fabrik->CreateDecoderFromFilename(pfad.c_str(), nullptr, GENERIC_READ, WICDecodeMetadataCacheOnDemand,
                                                        &decoder)) &&
            SUCCEEDED(decoder->GetFrame(0, &bild)) && SUCCEEDED(fabrik->CreateFormatConverter(&wandler)) &&
            SUCCEEDED(wandler->Initialize(bild.get(), GUID_WICPixelFormat32bppBGR, WICBitmapDitherTypeNone, nullptr, 0,
                                          WICBitmapPaletteTypeCustom)) &&
            SUCCEEDED(wandler->GetSize(&breite, &hoehe)) && breite > 0 && hoehe > 0) {
            BITMAPINFO info{};
            info.bmiHeader.biSize = sizeof(info.bmiHeader);
            info.bmiHeader.biWidth = static_cast<LONG>(breite);
            // A negative height makes the rows top-down, the order in which CopyPixels delivers
            // them.
            info.bmiHeader.biHeight = -static_cast<LONG>(hoehe);
            info.bmiHeader.biPlanes = 1;
            info.bmiHeader.biBitCount = 32;
            info.bmiHeader.biCompression = BI_RGB;
            void* pixel = nullptr;
            bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &pixel, nullptr, 0);
            // 32-bit rows need no padding: 100 x 50 pixels give 400 bytes a row and 20000 in all.
            const UINT zeile = breite * 4;
            if (bitmap && FAILED(wandler->CopyPixels(nullptr, zeile, zeile * hoehe, static_cast<BYTE*>(pixel)))) {
                DeleteObject(bitmap);
                bitmap = nullptr;
            }
        }
    }
    // Only a successful CoInitializeEx is balanced, including S_FALSE for a thread that was
    // already initialised.
    if (SUCCEEDED(com))
        CoUninitialize();
    return Bild::Uebernehmen(bitmap);
}

}  // namespace kit
