/*
 * Writes picture files to a path the caller names and can spoil them afterwards. Bmp and
 * BmpKopfOhnePixel lay out the bytes themselves, Jpeg drives the Windows Imaging Component and is
 * the one function that reports failure, and Kuerzen rewrites a file that is already there, such
 * as one from Bmp or Jpeg. The functions share no state; the file at the path is the one link
 * between the calls.
 */
#pragma once

#include <windows.h>
#include <wincodec.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

// Picture files for the picture tests: plain-colour bitmaps and JPEGs, and damaged files.
namespace testbilder {

// A 24-bit bitmap file of one colour (0x00RRGGBB).
inline void Bmp(const std::wstring& pfad, int breite, int hoehe, std::uint32_t farbe)
{
    // Bitmap rows are padded to a multiple of four bytes: width 5 needs 15 bytes and takes (15 +
    // 3) & ~3 = 16.
    const int zeile = (breite * 3 + 3) & ~3;
    BITMAPFILEHEADER datei{0x4D42, DWORD(sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER) + zeile * hoehe), 0, 0,
                           sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER)};
    BITMAPINFOHEADER kopf{sizeof(BITMAPINFOHEADER), breite, hoehe, 1, 24, BI_RGB, DWORD(zeile * hoehe)};
    std::vector<char> pixel(std::size_t(zeile) * hoehe);
    for (int y = 0; y < hoehe; ++y)
        for (int x = 0; x < breite; ++x) {
            char* p = pixel.data() + y * zeile + x * 3;
            // Blue comes first in the file: 0x00FF8000 is stored as 00 80 FF.
            p[0] = char(farbe & 0xFF);
            p[1] = char((farbe >> 8) & 0xFF);
            p[2] = char((farbe >> 16) & 0xFF);
        }
    std::ofstream aus(pfad.c_str(), std::ios::binary);
    aus.write(reinterpret_cast<const char*>(&datei), sizeof datei);
    aus.write(reinterpret_cast<const char*>(&kopf), sizeof kopf);
    aus.write(pixel.data(), std::streamsize(pixel.size()));
}

// A bitmap header that claims breite x hoehe pixels and holds none.
inline void BmpKopfOhnePixel(const std::wstring& pfad, int breite, int hoehe)
{
    BITMAPFILEHEADER datei{0x4D42, 0, 0, 0, sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER)};
    BITMAPINFOHEADER kopf{sizeof(BITMAPINFOHEADER), breite, hoehe, 1, 24, BI_RGB, 0};
    // The stated size, 54 + 64 = 118 bytes, matches the file written, so just the pixels fall
    // short. That holds for dimensions whose rows need more than 64 bytes in all.
    datei.bfSize = sizeof datei + sizeof kopf + 64;
    std::ofstream aus(pfad.c_str(), std::ios::binary);
    aus.write(reinterpret_cast<const char*>(&datei), sizeof datei);
    aus.write(reinterpret_cast<const char*>(&kopf), sizeof kopf);
    aus.write(std::string(64, '\x40').data(), 64);
}

// A JPEG of breite x hoehe pixels with a colour gradient, written by the imaging component;
// false when it could not be written.
inline bool Jpeg(const std::wstring& pfad, int breite, int hoehe)
{
    IWICImagingFactory* fabrik = nullptr;
    IWICStream* strom = nullptr;
    IWICBitmapEncoder* encoder = nullptr;
    IWICBitmapFrameEncode* rahmen = nullptr;
    // COM has to be ready on the calling thread. The chain stops at the first failure, and the
    // pointers it did not reach stay null, which the release loop at the end relies on.
    bool gut = SUCCEEDED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                                          IID_PPV_ARGS(&fabrik)))
               && SUCCEEDED(fabrik->CreateStream(&strom))
               && SUCCEEDED(strom->InitializeFromFilename(pfad.c_str(), GENERIC_WRITE))
               && SUCCEEDED(fabrik->CreateEncoder(GUID_ContainerFormatJpeg, nullptr, &encoder))
               && SUCCEEDED(encoder->Initialize(strom, WICBitmapEncoderNoCache))
               && SUCCEEDED(encoder->CreateNewFrame(&rahmen, nullptr)) && SUCCEEDED(rahmen->Initialize(nullptr))
               && SUCCEEDED(rahmen->SetSize(UINT(breite), UINT(hoehe)));
    WICPixelFormatGUID format = GUID_WICPixelFormat24bppBGR;
    // SetPixelFormat may put a different format into the variable. The strips below are laid out
    // as BGR, so any other answer counts as failure.
    gut = gut && SUCCEEDED(rahmen->SetPixelFormat(&format)) && format == GUID_WICPixelFormat24bppBGR;
    if (gut) {
        const UINT zeile = UINT(breite) * 3;
        std::vector<BYTE> streifen(std::size_t(zeile) * 64);
        for (int y = 0; gut && y < hoehe; y += 64) {
            // The last strip may be shorter: height 150 gives strips of 64, 64 and 22 rows.
            const int zeilen = std::min(64, hoehe - y);
            for (int z = 0; z < zeilen; ++z)
                for (int x = 0; x < breite; ++x) {
                    BYTE* p = streifen.data() + z * zeile + x * 3;
                    p[0] = BYTE(x * 255 / breite);
                    // y + z is the row within the whole picture, so the gradient runs on across
                    // the strips.
                    p[1] = BYTE((y + z) * 255 / hoehe);
                    p[2] = 0x80;
                }
            gut = SUCCEEDED(rahmen->WritePixels(UINT(zeilen), zeile, zeile * UINT(zeilen), streifen.data()));
        }
    }
    // The frame has to be committed before its encoder.
    gut = gut && SUCCEEDED(rahmen->Commit()) && SUCCEEDED(encoder->Commit());
    for (IUnknown* objekt : {static_cast<IUnknown*>(rahmen), static_cast<IUnknown*>(encoder),
                             static_cast<IUnknown*>(strom), static_cast<IUnknown*>(fabrik)})
        if (objekt)
            objekt->Release();
    return gut;
}

// The file cut to its first `laenge` bytes.
inline void Kuerzen(const std::wstring& pfad, std::size_t laenge)
{
    std::ifstream ein(pfad.c_str(), std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(ein)), {});
    ein.close();
    // The minimum keeps resize from lengthening a shorter file with zero bytes.
    bytes.resize(std::min(bytes.size(), laenge));
    std::ofstream(pfad.c_str(), std::ios::binary | std::ios::trunc).write(bytes.data(), std::streamsize(bytes.size()));
}

}  // namespace testbilder
