/*
 * Drives the icon panel through the form's own event handlers and checks the picture that results.
 * SetUp starts the form, loads a picture whose colours encode their position and places the crop
 * box Picture3; the tests then fire control events and read the result back from Picture6. The
 * form and the scripted dialogs come from SchnappschussTest. An answer has to be queued with
 * Erwarte before the event that opens its dialog, in the order in which the dialogs appear.
 */
#include "common/kit/twips.h"
#include "common/runtime/einstellungen.h"
#include "tests/common/util_testhilfen.h"
#include "tests/zelqor/schnappschuss_fixture.h"
#include "zelqor/bild/pixelbild.h"
#include "zelqor/ikon/plattform/ikondateien.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using zelqor::Pixelbild;

// The icon panel of the cut-out page, over a picture of many colours.
class Ikonleiste : public SchnappschussTest {
protected:
    void SetUp() override
    {
        Starten();
        form1->Umschalten(3, -1);
        Pixelbild bild(200, 200);
        // Red is x, green is y and blue their product modulo 256, so no two pixels share a colour
        // and a picked colour tells where it came from.
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 200; ++x)
                bild.at(x, y) = zelqor::ikon::Pixel(x, y, (x * y) % 256);
        form1->Picture4.Picture(kit::Bild::Uebernehmen(zelqor::AlsBitmap(bild)));
        // The crop box starts at pixel (10, 20); the transparent colour test adds this offset to
        // its click position.
        form1->Picture3.Move(kit::PixelZuTwipsX(10), kit::PixelZuTwipsY(20));
    }

    Pixelbild Panelbild() const { return zelqor::AusBitmap(form1->Picture6.Picture().Handle()); }

    // The mask drops the top byte, so pixels that differ only there count as one colour.
    static size_t Farben(const Pixelbild& bild)
    {
        std::set<uint32_t> farben;
        for (uint32_t p : bild.pixel)
            farben.insert(p & 0xFFFFFF);
        return farben.size();
    }
};

TEST_F(Ikonleiste, TheIconToolsAlternativeShowsThePanelBuiltFromTheCropBox)
{
    form1->Command3.MouseUp(9, kit::vbRightButton, 0, 0, 0);
    EXPECT_TRUE(form1->Picture7.Visible());
    // 32 x 32 at 4 bit: the crop box one pixel larger on each side, the band the icon.
    EXPECT_EQ(form1->Picture3.Width(), kit::PixelZuTwipsX(34));
    EXPECT_EQ(form1->Shape1.Width(), kit::PixelZuTwipsX(32));
    EXPECT_EQ(form1->X2, form1->Picture3.Width());
    const Pixelbild bild = Panelbild();
    ASSERT_EQ(bild.breite, 34);
    ASSERT_EQ(bild.hoehe, 34);
    EXPECT_LE(Farben(bild), 16u);
    EXPECT_EQ(bild.at(0, 0) & 0xFFFFFF, 0xFFFFFFu) << "the transparent colour at (0, 0)";
    EXPECT_FALSE(form1->PictureSW(0).Visible());
    EXPECT_TRUE(form1->Image3.Picture());
    EXPECT_NE(form1->Picture8.MouseIcon, nullptr);
    form1->Command4.Click();
    EXPECT_FALSE(form1->Picture7.Visible());
}

TEST_F(Ikonleiste, SizeAndDepthBoxesRebuildThePicture)
{
    // breite and hoehe are the icon size plus one pixel on each side, for example 160 + 2 by 120 +
    // 2. At 24 bits the colour limit is simply the pixel count, and of these rows only the 1-bit
    // one shows the colour pots.
    struct Fall {
        const wchar_t* groesse;
        const wchar_t* tiefe;
        int breite, hoehe;
        size_t hoechstensFarben;
        bool toepfe;
    } faelle[] = {
        {L"16 x 16 Pixel", L"8 Bit =  256 Farben", 18, 18, 256, false},
        {L"160 x 120", L"24 Bit =  16777216 Farben", 162, 122, 162 * 122, false},
        {L"48 x 48", L"1 Bit = Schwarz+Weiss, 2 Farben (0/1)", 50, 50, 2, true},
    };
    for (const auto& fall : faelle) {
        // No call to Iconerstellen follows, because changing the boxes rebuilds the picture. It is
        // read after both are set, so that it has the new depth and the new size.
        form1->ComboGF(1).Caption(fall.tiefe);
        form1->ComboGF(0).Caption(fall.groesse);
        const Pixelbild bild = Panelbild();
        EXPECT_EQ(bild.breite, fall.breite) << fall.groesse;
        EXPECT_EQ(bild.hoehe, fall.hoehe) << fall.groesse;
        EXPECT_LE(Farben(bild), fall.hoechstensFarben) << fall.tiefe;
        EXPECT_EQ(form1->PictureSW(0).Visible(), fall.toepfe) << fall.tiefe;
    }
    // At 1 bit the two pots' colours are the picture's two colours.
    dialoge.Erwarte(FarbFrage{}, RGB(255, 0, 0));
    form1->PictureSW(0).Click();
    dialoge.Erwarte(FarbFrage{}, RGB(255, 255, 0));
    form1->PictureSW(1).Click();
    form1->Iconerstellen(-1);
    std::set<uint32_t> farben;
    for (uint32_t p : Panelbild().pixel)
        farben.insert(p & 0xFFFFFF);
    // Byte orders differ: RGB(255, 0, 0) is 0x0000FF as a COLORREF but 0xFF0000 as a pixel.
    EXPECT_EQ(farben, (std::set<uint32_t>{0xFF0000, 0xFFFF00}));
    // The reset box makes them black and white and brings them back.
    form1->PictureSW(2).Click();
    EXPECT_EQ(form1->PictureSW(0).BackColor(), RGB(0, 0, 0));
    form1->PictureSW(2).Click();
    EXPECT_EQ(form1->PictureSW(0).BackColor(), RGB(255, 0, 0));
}

TEST_F(Ikonleiste, TheTransparentColourComesFromThePictureAndGoesBackToWhite)
{
    // Full depth is needed here, since a reduced palette need not contain the picked colour
    // exactly.
    form1->ComboGF(1).Caption(L"24 Bit =  16777216 Farben");
    // Point (5, 6) of the panel is (15, 26) of the picture; 15 * 26 = 390 and 390 modulo 256 =
    // 134, so the pick is RGB(15, 26, 134).
    form1->Picture6.MouseUp(kit::vbLeftButton, 0, kit::PixelZuTwipsX(5), kit::PixelZuTwipsY(6));
    const COLORREF gewaehlt = RGB(10 + 5, 20 + 6, ((10 + 5) * (20 + 6)) % 256);
    EXPECT_EQ(form1->Label2.BackColor(), gewaehlt);
    EXPECT_EQ(Panelbild().at(0, 0) & 0xFFFFFF, zelqor::AlsPixel(gewaehlt));
    form1->Label2.Click();
    EXPECT_EQ(form1->Label2.BackColor(), RGB(255, 255, 255));
    // The last pick survives the reset, and a second click switches back to it.
    form1->Label2.Click();
    EXPECT_EQ(form1->Label2.BackColor(), gewaehlt);
}

TEST_F(Ikonleiste, SavingWritesARealIconUnderIcoAndABitmapUnderBmp)
{
    form1->Iconerstellen(-1);
    Testordner ordner;
    // The chosen name has no extension: filter 1 makes it symbol.ico, and filter 2 further down
    // makes it symbol.bmp.
    dialoge.Erwarte(DateiFrage{true, L"Bild speichern unter..."}, DateiAuswahl{ordner / L"symbol", 1});
    form1->Command5.MouseUp(kit::vbLeftButton, 0, 0, 0);
    const std::string icon = Testordner::Inhalt(ordner / L"symbol.ico");
    // 22 bytes are the 6-byte icon header and one 16-byte directory entry, which the byte checks
    // below read.
    ASSERT_GE(icon.size(), 22u);
    // The length is passed because the expected bytes contain zeros, at which a plain literal
    // would end.
    EXPECT_EQ(icon.substr(0, 4), std::string("\0\0\1\0", 4));
    EXPECT_EQ(uint8_t(icon[6]), 34);  // edge 34 (the crop box), 4 bit
    EXPECT_EQ(uint8_t(icon[12]), 4);
    EXPECT_TRUE(zelqor::IconDateiLesen(ordner / L"symbol.ico", RGB(255, 255, 255)));
    EXPECT_EQ(GetSetting(L"Optionen", L"IconOrdner"), ordner / L"symbol.ico");

    dialoge.Erwarte(DateiFrage{true}, DateiAuswahl{ordner / L"symbol", 2});
    form1->Command5.MouseUp(kit::vbLeftButton, 0, 0, 0);
    const auto bitmap = zelqor::BildLesen(ordner / L"symbol.bmp");
    ASSERT_TRUE(bitmap);
    EXPECT_EQ(bitmap->breite, 34);

    // An existing file is replaced only after OK.
    dialoge.Erwarte(DateiFrage{true}, DateiAuswahl{ordner / L"symbol.bmp", 2});
    dialoge.Erwarte(MsgBoxFrage{L"Die Datei existiert schon.", true}, vbCancel);
    form1->Command5.MouseUp(kit::vbLeftButton, 0, 0, 0);
    dialoge.Erwarte(MsgBoxFrage{L"Hinweis: Icon (*.ico) ist ein Bitmapformat", true}, vbOK);
    form1->Command5.MouseUp(kit::vbRightButton, 0, 0, 0);
    // The right button asks for no file name but shows information on the last file, so the newest
    // recorded question is that message box.
    EXPECT_TRUE(dialoge.Gefragt().back().Titel.ends_with(L" - Letzte Datei-Info"));
    EXPECT_NE(dialoge.Gefragt().back().Text.find(ordner / L"symbol.bmp"), std::wstring::npos);
}

TEST_F(Ikonleiste, AnIconTakenOutOfAProgramFileBecomesTheCutOutPicture)
{
    wchar_t windows[MAX_PATH];
    GetWindowsDirectoryW(windows, MAX_PATH);
    const std::wstring programm = std::wstring(windows) + L"\\notepad.exe";
    // Two answers are queued for one click: the file dialog first, then the icon chooser for the
    // selected program.
    dialoge.Erwarte(DateiFrage{false, L"Bild aus Datei öffnen..."}, DateiAuswahl{programm, 1});
    dialoge.Erwarte(IconFrage{programm, 0}, IconAuswahl{programm, 0});
    form1->Command7.Click();
    EXPECT_EQ(zelqor::AusBitmap(form1->Picture4.Picture().Handle()).breite, 32);
    EXPECT_EQ(form1->Picture3.Left(), 0);
    EXPECT_TRUE(form1->Picture3.Visible());
    EXPECT_EQ(Panelbild().breite, 34);
    EXPECT_EQ(GetSetting(L"Optionen", L"IconOrdner"), programm);

    // Cancel in the chooser keeps the picture and still remembers the file.
    dialoge.Erwarte(DateiFrage{false}, DateiAuswahl{programm, 1});
    dialoge.Erwarte(IconFrage{}, std::nullopt);
    form1->Command7.Click();
    EXPECT_EQ(zelqor::AusBitmap(form1->Picture4.Picture().Handle()).breite, 32);
}

}  // namespace
