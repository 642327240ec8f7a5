/*
 * Checks the icon maker's helper functions by comparing their results with fixed values, often in
 * tables. The tests go from typed edge text, colours and wheel messages to plain numbers and
 * strings, then to the window layout, the pixel operations on tiny pictures and the tab-separated
 * format entry. They share no state, so they can run in any order. Table rows print their input on
 * failure, which identifies the case.
 */
#include "zelqor/form2_ico/ikonmacher.h"
#include "zelqor/ikon/bildoperationen.h"

#include <gtest/gtest.h>

using namespace zelqor;

namespace {

TEST(Randkante, ZahlZwischenEinsUndZweihundertsechsundfuenfzig)
{
    // The box text is rewritten only for numbers above 256; "0", "" and "-5" give edge 1 but stay
    // as typed. The eleven-digit row does not fit an int and must still end at 256, and " 48px"
    // shows that a leading blank and trailing letters are accepted.
    struct Fall {
        const wchar_t* text;
        int kante;
        const wchar_t* box;
    } faelle[] = {
        {L"32", 32, L"32"}, {L"256", 256, L"256"}, {L"257", 256, L"256"}, {L"300", 256, L"256"},
        {L"99999999999", 256, L"256"}, {L"0", 1, L"0"}, {L"", 1, L""}, {L"-5", 1, L"-5"},
        {L" 48px", 48, L" 48px"}, {L"abc", 1, L"abc"},
    };
    for (const auto& fall : faelle) {
        EXPECT_EQ(Randkante(fall.text), fall.kante) << fall.text;
        EXPECT_EQ(RandkantenText(fall.text), fall.box) << fall.text;
    }
}

TEST(FarbAnzeige, HtmlUndReadout)
{
    // A COLORREF keeps red in its low byte, so pure red is 255 as a decimal, while the HTML form
    // puts red first.
    EXPECT_EQ(FarbAnzeige(RGB(255, 0, 0)), L"  RotGrünBlau=RGB(255,0,0)\r\nHTML-Farbe=#FF0000\r\nDezimalfarbe=255");
}

TEST(Mausrad, KerbenUndNeuerWert)
{
    EXPECT_EQ(MausradKerben(MAKEWPARAM(0, 120)), 1);
    EXPECT_EQ(MausradKerben(MAKEWPARAM(0, WORD(-120))), -1);
    EXPECT_EQ(MausradKerben(MAKEWPARAM(0, 240)), 2);
    EXPECT_EQ(MausradKerben(MAKEWPARAM(0, 60)), 0) << "half a notch goes to the even neighbour";
    // 180 / 120 is 1.5, whose even neighbour is 2; plain truncation would give 1.
    EXPECT_EQ(MausradKerben(MAKEWPARAM(0, 180)), 2);
    struct Fall {
        int wert, schritt, kerben, erwartet;
    } faelle[] = {
        {20, 8, 1, 13},   // away from the user: back s - 1
        {20, 8, -1, 27},  // towards the user: forward s - 1
        {20, 8, 0, 28},   // 0 notches: forward s
        {20, 8, 2, 30},   // +2: forward s + 2
        {3, 8, 1, 1},     // clamped to the minimum
        {45, 8, -1, 50},  // and to the maximum
        {50, 8, -1, 50},
    };
    // The limits 1 and 50 apply after the step: 3 - 7 = -4 becomes 1, and 45 + 7 = 52 becomes 50.
    for (const auto& fall : faelle)
        EXPECT_EQ(MausradWert(fall.wert, fall.schritt, fall.kerben, 1, 50), fall.erwartet)
            << fall.wert << " " << fall.kerben;
}

TEST(IkonAnordnen, LuekenUndPlaetze)
{
    // Only the window size is set, so the expected numbers also depend on the defaults of the
    // other members.
    IkonMasse masse;
    masse.breite = 1000;
    masse.hoehe = 700;
    const auto a = IkonAnordnen(masse);
    // mx = 20, my = 14; strip frame right edge 20 + 48 = 68; g = (1000 - (68 + 512 + 120 + 20)) / 3.
    EXPECT_EQ(a.g, 93);
    // Whole-number division: 700 - 434 = 266, and a third of that is 88, which puts the top of
    // Picture1 at 220.
    EXPECT_EQ(a.gv, (700 - (14 + 50 + 256 + 100 + 14)) / 3);
    EXPECT_EQ(a.Picture1.left, 68 + 93);
    EXPECT_EQ(a.Picture1.top, 14 + 100 + 18 + a.gv);
    EXPECT_EQ(a.Picture1.right - a.Picture1.left, 256);
    EXPECT_EQ(a.Vorschau256.left, a.Picture1.right + 93);
    EXPECT_EQ(a.Command6.left, 1000 - 20 - 120);
    EXPECT_EQ(a.Command1[0].top, a.Picture1.bottom + a.gv + 25);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(a.Vorschau[size_t(i)].bottom, a.Label1[size_t(i)].top) << i;

    masse.breite = 300;  // narrower than everything together: no gaps, nothing shrinks
    masse.hoehe = 200;
    const auto eng = IkonAnordnen(masse);
    EXPECT_EQ(eng.g, 0);
    EXPECT_EQ(eng.gv, 0);
    EXPECT_EQ(eng.Picture1.right - eng.Picture1.left, 256);
    EXPECT_GT(eng.Vorschau256.right, 300);
}

TEST(Bildoperationen, GestrecktNimmtDasNaechstePixel)
{
    ikon::Pixelbild bild(2, 2);
    bild.at(0, 0) = 0x112233;
    bild.at(1, 0) = 0x445566;
    bild.at(0, 1) = 0x778899;
    bild.at(1, 1) = 0xFF000000u | 0xAABBCC;
    // Each source pixel fills a 2 x 2 block, so target column 1 still shows source column 0 and
    // target column 2 is the first to show source column 1.
    const auto gross = ikon::Gestreckt(bild, 4, 4);
    EXPECT_EQ(gross.at(0, 0), 0x112233u);
    EXPECT_EQ(gross.at(1, 1), 0x112233u);
    EXPECT_EQ(gross.at(2, 0), 0x445566u);
    EXPECT_EQ(gross.at(3, 3), 0xAABBCCu) << "alpha dropped";
    const auto klein = ikon::Gestreckt(bild, 1, 1);
    EXPECT_EQ(klein.at(0, 0), 0x112233u);
    EXPECT_EQ(ikon::Gestreckt(ikon::Pixelbild(), 3, 2, 0x00FF00).at(2, 1), 0x00FF00u);
}

TEST(Bildoperationen, MaskenUndFarbeErsetzen)
{
    ikon::Pixelbild bild(3, 1);
    // The middle pixel is one step of blue away from the key colour and must count as different,
    // so the match is exact.
    bild.pixel = {0xFF00FF, 0xFF00FE, 0xFF00FF};
    const auto masken = ikon::MaskenErstellen(bild, 0xFF00FF);
    EXPECT_EQ(masken.weiss.pixel, (std::vector<uint32_t>{0xFFFFFF, 0, 0xFFFFFF}));
    EXPECT_EQ(masken.schwarz.pixel, (std::vector<uint32_t>{0, 0xFFFFFF, 0}));
    EXPECT_EQ(ikon::FarbeErsetzen(bild, 0xFF00FF, 0).pixel, (std::vector<uint32_t>{0, 0xFF00FE, 0}));
}

}  // namespace

namespace {

TEST(FormatMerker, LesenUndSchreiben)
{
    // An empty file name is accepted and numbers above the range are pulled down (9 and 9 become 6
    // and 5), but a missing or non-numeric field rejects the whole entry. In rows with gelesen
    // false the last three columns are not compared.
    struct Fall {
        const wchar_t* wert;
        bool gelesen;
        const wchar_t* datei;
        int groesse, tiefe;
    } faelle[] = {
        {L"C:\\a.bmp\t3\t5", true, L"C:\\a.bmp", 3, 5},
        {L"\t0\t1", true, L"", 0, 1},
        {L"C:\\a.bmp\t9\t9", true, L"C:\\a.bmp", 6, 5},
        {L"", false, L"", 2, 2},
        {L"C:\\a.bmp", false, L"", 2, 2},
        {L"C:\\a.bmp\t3", false, L"", 2, 2},
        {L"C:\\a.bmp\tx\t1", false, L"", 2, 2},
    };
    for (const auto& fall : faelle) {
        const auto merker = FormatMerkerLesen(fall.wert);
        ASSERT_EQ(merker.has_value(), fall.gelesen) << fall.wert;
        if (!merker)
            continue;
        EXPECT_EQ(merker->datei, fall.datei);
        EXPECT_EQ(merker->groesse, fall.groesse) << fall.wert;
        EXPECT_EQ(merker->tiefe, fall.tiefe) << fall.wert;
    }
    EXPECT_EQ(FormatMerkerText({L"C:\\b.ico", 1, 4}), L"C:\\b.ico\t1\t4");
}

}  // namespace
