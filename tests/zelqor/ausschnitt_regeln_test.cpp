/*
 * Checks the calculations behind the cut-out page without opening a window: where the handles of
 * the crop box lie and what moving them does, zoom ratios, colour texts, icon sizes and depths,
 * and cutting a part from a picture. Most tests run a table of cases through one function and name
 * the failing case in the message. Rectangles are written as left, top, width and height.
 */
#include "zelqor/ausschnitt/ausschnittregeln.h"
#include "zelqor/bild/pixelbild.h"

#include <gtest/gtest.h>

using zelqor::Rechteck;

namespace {

TEST(AusschnittRegeln, HandlesTouchTheBoxFromOutside)
{
    // The numbers run clockwise from the top left corner. Handle 0 ends where the box starts (1000
    // - 480 = 520, 2000 - 480 = 1520); handle 2 starts where the box ends (1000 + 300 = 1300, 2000
    // + 400 = 2400).
    const auto lagen = zelqor::Eckpunktlagen({1000, 2000, 300, 400}, 480);
    EXPECT_EQ(lagen[0], (Rechteck{520, 1520, 480, 480}));
    EXPECT_EQ(lagen[1], (Rechteck{1300, 1520, 480, 480}));
    EXPECT_EQ(lagen[2], (Rechteck{1300, 2400, 480, 480}));
    EXPECT_EQ(lagen[3], (Rechteck{520, 2400, 480, 480}));
}

TEST(AusschnittRegeln, AMovedHandleMovesOnlyItsOwnSides)
{
    // The first four cases pull outward by 100 and 50, so the size grows to 400 x 450 each time
    // and only the left and top values tell the handles apart. The last case checks that a handle
    // which has not moved gives back the same box.
    const Rechteck box{1000, 2000, 300, 400};
    struct Fall {
        int griff, dx, dy;
        Rechteck erwartet;
    } faelle[] = {
        {0, -100, -50, {900, 1950, 400, 450}},  // left and top; the bottom right corner stays
        {1, 100, -50, {1000, 1950, 400, 450}},  // right and top
        {2, 100, 50, {1000, 2000, 400, 450}},   // right and bottom
        {3, -100, 50, {900, 2000, 400, 450}},   // left and bottom
        {0, 0, 0, box},
    };
    for (const auto& fall : faelle)
        EXPECT_EQ(zelqor::EckpunktVerschoben(box, 480, fall.griff, fall.dx, fall.dy), fall.erwartet) << fall.griff;
}

TEST(AusschnittRegeln, ResizingStartsWithinTwoHundredTwipsOfTheBottomRightCorner)
{
    // The corner lies at 1500, 1500. A distance of exactly 200 still counts (1300 and 1700), 201
    // does not (1299 and 1701), and each direction is checked on its own.
    const Rechteck band{1000, 1000, 500, 500};
    EXPECT_TRUE(zelqor::NaheUntenRechts(band, 1500, 1500));
    EXPECT_TRUE(zelqor::NaheUntenRechts(band, 1300, 1700));
    EXPECT_FALSE(zelqor::NaheUntenRechts(band, 1299, 1500));
    EXPECT_FALSE(zelqor::NaheUntenRechts(band, 1500, 1701));
    // The square ends at the pointer: 1000 - 480 = 520 and 900 - 480 = 420.
    EXPECT_EQ(zelqor::IconQuadrat(1000, 900, 480, 480), (Rechteck{520, 420, 480, 480}));
}

TEST(AusschnittRegeln, ZoomRatios)
{
    EXPECT_DOUBLE_EQ(*zelqor::Zoomfaktor(L"1 : 2"), 0.5);
    EXPECT_DOUBLE_EQ(*zelqor::Zoomfaktor(L"1:5"), 0.2);
    // Text without a colon and a divisor of zero give no factor, so a caller must check the result
    // before using it.
    EXPECT_FALSE(zelqor::Zoomfaktor(L"1 - 2"));
    EXPECT_FALSE(zelqor::Zoomfaktor(L"1 : 0"));

    // The ratio is the copy's size divided by the reduced size, rounded to a whole number; when
    // the reduced size is the larger one, the sides swap, as 4000 to 8000 gives "2 : 1".
    struct Fall {
        bool gezoomt;
        int kopie, reduziert;
        const wchar_t* text;
    } faelle[] = {
        {false, 8000, 4000, L"1 : 1"},  // no zoom since the last copy
        {true, 8000, 4000, L"1 : 2"},
        {true, 8000, 3200, L"1 : 2"},  // 2.5 rounds to the even 2
        {true, 7000, 2000, L"1 : 4"},  // 3.5 rounds to the even 4
        {true, 8000, 8000, L"1 : 1"},
        {true, 4000, 8000, L"2 : 1"},
        {true, 8000, 7999, L"1 : 1"},
    };
    for (const auto& fall : faelle)
        EXPECT_EQ(zelqor::Zoomverhaeltnis(fall.gezoomt, fall.kopie, fall.reduziert), fall.text)
            << fall.kopie << " " << fall.reduziert;

    const std::vector<std::wstring> captions = {L"1 : 5", L"1 : 4", L"1 : 3", L"1 : 2", L"1 : 1"};
    // Positions count from 1, because 0 means that the caption is not in the list.
    EXPECT_EQ(zelqor::ZoomEintrag(captions, L"1 : 1"), 5);
    EXPECT_EQ(zelqor::ZoomEintrag(captions, L"1 : 5"), 1);
    EXPECT_EQ(zelqor::ZoomEintrag(captions, L"2 : 1"), 0);
}

TEST(AusschnittRegeln, ColourBarTexts)
{
    // Red sits in the lowest byte of the number, while the # text starts with red: 10000000 is
    // 0x989680 and becomes "#809698". Likewise 34 + 142 * 256 + 113 * 65536 = 7441954.
    struct Fall {
        long farbe;
        zelqor::Farbleiste erwartet;
    } faelle[] = {
        {255, {L"255", L"0", L"0", L"#FF0000", L"255", RGB(255, 255, 255)}},
        {long(RGB(10, 11, 12)), {L"10", L"11", L"12", L"#0A0B0C", L"789258", RGB(255, 255, 255)}},
        {long(RGB(34, 142, 113)), {L"34", L"142", L"113", L"#228E71", L"7441954", RGB(255, 255, 255)}},
        {16777215, {L"255", L"255", L"255", L"#FFFFFF", L"16777215", RGB(0, 0, 0)}},
        {10000000, {L"128", L"150", L"152", L"#809698", L"10000000", RGB(0, 0, 0)}},
    };
    for (const auto& fall : faelle)
        EXPECT_EQ(zelqor::FarbleisteFuer(fall.farbe), fall.erwartet) << fall.farbe;

    // A system colour (every negative value) reads as the platform's colour of its low bits.
    const COLORREF fenster = GetSysColor(COLOR_WINDOW);
    // The second argument is the mask of the wanted channel, 255 for red and 16711680 for blue; a
    // value that is no such mask gives 0. The expected colour is asked from the system, so the
    // test holds under any colour scheme.
    EXPECT_EQ(zelqor::Farbkanal(long(0x80000000u | COLOR_WINDOW), 255), GetRValue(fenster));
    EXPECT_EQ(zelqor::Farbkanal(long(0x80000000u | COLOR_WINDOW), 16711680), GetBValue(fenster));
    EXPECT_EQ(zelqor::Farbkanal(255, 12345), 0);
}

TEST(AusschnittRegeln, IconPanelSizeAndDepthTexts)
{
    // Text without numbers falls back to 32 x 32, even when it contains an x. A width of 300 is
    // cut to 256, and a third number is ignored.
    struct Groesse {
        const wchar_t* text;
        long breite, hoehe;
    } groessen[] = {
        {L"16 x 16 Pixel", 16, 16}, {L"160 x 120", 160, 120}, {L"48X48", 48, 48}, {L"ComboGF Größe", 32, 32},
        {L"B x H Original", 32, 32}, {L"[ Abbrechen ]", 32, 32}, {L"300 x 20 x 5", 256, 20},
    };
    for (const auto& fall : groessen) {
        const SIZE s = zelqor::IconGroesseAusText(fall.text);
        EXPECT_EQ(s.cx, fall.breite) << fall.text;
        EXPECT_EQ(s.cy, fall.hoehe) << fall.text;
    }
    // The number at the start counts, not a later one such as the 256 colours; without a number
    // the depth is 4.
    struct Tiefe {
        const wchar_t* text;
        int tiefe;
    } tiefen[] = {
        {L"1 Bit = Schwarz+Weiss, 2 Farben (0/1)", 1}, {L"8 Bit =  256 Farben", 8}, {L"ComboGF Farbtiefe", 4},
        {L"32 Bit =  4294967296 Farben", 32}, {L"", 4},
    };
    for (const auto& fall : tiefen)
        EXPECT_EQ(zelqor::TiefeAusText(fall.text), fall.tiefe) << fall.text;
    EXPECT_EQ(zelqor::IconTiefenListe()[2], L"8 Bit =  256 Farben");
}

TEST(AusschnittRegeln, PartOfAPictureFillsWhatLiesOutside)
{
    // Each pixel holds y * 10 + x, at most 23, so the filler 99 cannot be mistaken for a pixel of
    // the picture.
    zelqor::Pixelbild bild(4, 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x)
            bild.at(x, y) = uint32_t(y * 10 + x);
    // The part starts at column 2, row 1: its pixel (0, 0) is 1 * 10 + 2 = 12 and its pixel (1, 1)
    // is 2 * 10 + 3 = 23.
    const auto teil = zelqor::Teilbild(bild, 2, 1, 3, 3, 99);
    ASSERT_EQ(teil.breite, 3);
    ASSERT_EQ(teil.hoehe, 3);
    EXPECT_EQ(teil.at(0, 0), 12u);
    EXPECT_EQ(teil.at(1, 1), 23u);
    EXPECT_EQ(teil.at(2, 0), 99u);  // right of the picture
    EXPECT_EQ(teil.at(0, 2), 99u);  // below it
    // A negative start is allowed too: pixel (1, 1) of the part is then the picture's own (0, 0).
    const auto links = zelqor::Teilbild(bild, -1, -1, 2, 2, 99);
    EXPECT_EQ(links.at(0, 0), 99u);
    EXPECT_EQ(links.at(1, 1), 0u);
    EXPECT_TRUE(zelqor::Teilbild(bild, 0, 0, 0, 5).Leer());
}

}  // namespace
