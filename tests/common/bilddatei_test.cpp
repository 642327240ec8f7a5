#include "common/util/bilddatei.h"
#include "tests/common/util_testhilfen.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

std::uint32_t Crc32(const std::string& bytes)
{
    std::uint32_t crc = 0xFFFFFFFF;
    for (const unsigned char c : bytes) {
        crc ^= c;
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320 & (0u - (crc & 1)));
    }
    return ~crc;
}

std::string Gross32(std::uint32_t wert)
{
    return {static_cast<char>(wert >> 24), static_cast<char>(wert >> 16), static_cast<char>(wert >> 8),
            static_cast<char>(wert)};
}

std::string Block(const std::string& art, const std::string& daten)
{
    return Gross32(static_cast<std::uint32_t>(daten.size())) + art + daten + Gross32(Crc32(art + daten));
}

// A grey 8-bit PNG that claims breite x hoehe; its pixel data (stored, not compressed) covers
// at most the first rows of a small picture, so a large claim is a damaged file of a few
// hundred bytes.
std::string Png(std::uint32_t breite, std::uint32_t hoehe)
{
    const std::uint32_t zeilen = std::min<std::uint32_t>(hoehe, 3), spalten = std::min<std::uint32_t>(breite, 3);
    std::string roh;
    for (std::uint32_t y = 0; y < zeilen; ++y) {
        roh += '\0';
        roh += std::string(spalten, static_cast<char>(0x80));
    }
    std::uint32_t a = 1, b = 0;
    for (const unsigned char c : roh) {
        a = (a + c) % 65521;
        b = (b + a) % 65521;
    }
    const auto n = static_cast<std::uint16_t>(roh.size());
    const std::string zlib = std::string("\x78\x01\x01", 3) + static_cast<char>(n & 0xFF) + static_cast<char>(n >> 8) +
                             static_cast<char>(~n & 0xFF) + static_cast<char>((~n >> 8) & 0xFF) + roh +
                             Gross32((b << 16) | a);
    return std::string("\x89PNG\r\n\x1a\n", 8) + Block("IHDR", Gross32(breite) + Gross32(hoehe) + std::string("\x08\0\0\0\0", 5)) +
           Block("IDAT", zlib) + Block("IEND", "");
}

}  // namespace

// Every decode is bounded by the pixels the file claims, checked before decoding: a damaged
// file of a few hundred bytes that claims a huge picture is refused at once.
TEST(BilddateiDekodieren, GrenzeDerPixelzahl)
{
    const struct {
        std::uint32_t breite, hoehe;
        bool gelesen;
    } faelle[] = {
        {3, 2, true},
        {8193, 8192, false},  // one column more than the bound allows
        {20000, 20000, false},
        {30000, 30000, false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::to_string(f.breite) + " x " + std::to_string(f.hoehe));
        Testordner ordner;
        const std::wstring datei = ordner.Datei(L"bild.png", Png(f.breite, f.hoehe));
        const auto bild = qx::BilddateiDekodieren(datei);
        ASSERT_EQ(bild.has_value(), f.gelesen);
        if (bild) {
            EXPECT_EQ(bild->Breite, static_cast<int>(f.breite));
            EXPECT_EQ(bild->Hoehe, static_cast<int>(f.hoehe));
            EXPECT_EQ(bild->Pixel.front(), 0x808080u);
        }
        const HBITMAP bitmap = qx::BilddateiLaden(datei);
        EXPECT_EQ(bitmap != nullptr, f.gelesen);
        if (bitmap)
            DeleteObject(bitmap);
    }
}
