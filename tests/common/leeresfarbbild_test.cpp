/*
 * Writes a bitmap in one colour, decodes it again and compares its size and pixels, once for each
 * of two colours.
 */
#include "common/util/leeresfarbbild.h"

#include "common/util/bilddatei.h"

#include <gtest/gtest.h>
#include <windows.h>

namespace {

// Each call replaces the picture: the second colour is what the file then holds.
TEST(LeeresFarbbild, SchreibtEinfarbigUndErsetzt)
{
    for (COLORREF farbe : {RGB(255, 0, 0), RGB(10, 200, 30)}) {
        const std::wstring pfad = qx::LeeresFarbbild(farbe);
        ASSERT_FALSE(pfad.empty());
        EXPECT_NE(pfad.find(L"LeeresFarbbild.bmp"), std::wstring::npos);
        const auto bild = qx::BilddateiDekodieren(pfad);
        ASSERT_TRUE(bild);
        EXPECT_EQ(bild->Breite, 32);
        EXPECT_EQ(bild->Hoehe, 32);
        // COLORREF holds red in the lowest byte, the decoded pixel in the third. RGB(255, 0, 0) is
        // 0x0000FF there and 0xFF0000 here.
        const std::uint32_t punkt = (GetRValue(farbe) << 16) | (GetGValue(farbe) << 8) | GetBValue(farbe);
        for (std::uint32_t p : bild->Pixel)
            ASSERT_EQ(p & 0xFFFFFF, punkt);
    }
}

}  // namespace
