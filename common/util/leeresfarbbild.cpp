/*
 * Builds a bitmap file of a single colour in memory, both headers and then the pixels, and writes
 * it in one call.
 */
#include "common/util/leeresfarbbild.h"

#include "common/runtime/programm.h"
#include "common/util/pfade.h"
#include "common/util/textdateien.h"

namespace qx {

namespace {

constexpr int Seite = 32;  // pixels; 24-bit rows of 96 bytes need no padding

}  // namespace

std::wstring LeeresFarbbild(COLORREF farbe)
{
    BITMAPFILEHEADER datei{};
    BITMAPINFOHEADER info{};
    info.biSize = sizeof info;
    info.biWidth = Seite;
    info.biHeight = Seite;
    info.biPlanes = 1;
    info.biBitCount = 24;
    info.biCompression = BI_RGB;
    info.biSizeImage = Seite * Seite * 3;
    datei.bfType = 0x4D42;
    // The pixels start right after the headers, at 14 + 40 = 54; with 32 * 32 * 3 = 3072 bytes of
    // pixels the file has 3126.
    datei.bfOffBits = sizeof datei + sizeof info;
    datei.bfSize = datei.bfOffBits + info.biSizeImage;

    std::string bytes(reinterpret_cast<const char*>(&datei), sizeof datei);
    bytes.append(reinterpret_cast<const char*>(&info), sizeof info);
    // A 24-bit bitmap stores blue first, while a COLORREF holds red in its lowest byte.
    const char punkt[3] = {static_cast<char>(GetBValue(farbe)), static_cast<char>(GetGValue(farbe)),
                           static_cast<char>(GetRValue(farbe))};
    for (int i = 0; i < Seite * Seite; ++i)
        bytes.append(punkt, 3);

    const std::wstring pfad = MitSchraegstrich(ProgrammTempOrdner(Programm().Produktname)) + L"LeeresFarbbild.bmp";
    return DateiSchreiben(pfad, bytes, Schreibart::Ersetzen) == Schreibergebnis::Geschrieben ? pfad : std::wstring();
}

}  // namespace qx
