/*
 * Drives the picture viewer through its buttons, keys and controls on bitmap files in a test
 * folder, and checks the shown picture, index, captions and settings. SetUp fills the folder,
 * Oeffnen brings the form up on one path, and Breite reads the shown picture's width, by which the
 * tests tell the files apart. An answer to a dialog is queued in dialoge before the click or key
 * that opens it. The last test reaches the viewer through the main form's gallery instead of
 * through Oeffnen.
 */
#include "common/kit/fenster.h"
#include "common/kit/twips.h"
#include "common/runtime/einstellungen.h"
#include "tests/zelqor/schnappschuss_fixture.h"
#include "zelqor/bild/pixelbild.h"
#include "zelqor/form2/form2.h"

#include <gtest/gtest.h>

namespace {

using zelqor::Pixelbild;

// The viewer on a folder of gallery-named pictures of two months and one damaged file.
class Betrachter : public SchnappschussTest {
protected:
    void SetUp() override
    {
        // The widths must stay different from each other: 40, 50 and 60 are how the tests
        // recognise a, b and c, while the height is 30 throughout.
        for (const auto& [name, breite] : {std::pair{L"2024.05.01 Wed 10.00.00 a.bmp", 40},
                                           std::pair{L"2024.05.02 Thu 10.00.00 b.bmp", 50},
                                           std::pair{L"2024.06.01 Sat 10.00.00 c.bmp", 60}})
            ASSERT_TRUE(zelqor::BmpSpeichern(ordner / name, Pixelbild(breite, 30, 0x3366CC)));
        // Plain text under a .bmp name: the month's pattern lists it, but it yields no picture. It
        // sorts last in May and so gets index 2.
        ordner.Datei(L"2024.05.03 Fri 10.00.00 kaputt.bmp", "kein Bild");
    }

    // Opened as the gallery opens it: shown, then given the path.
    zelqor::Form2& Oeffnen(const std::wstring& pfad)
    {
        auto& form = kit::Fenster<zelqor::Form2>();
        form.Show();
        form.Image1.Tag = pfad;
        form.Visible(true);
        // Called directly, after Tag is set, so that the form has taken up the path before the
        // caller goes on.
        form.Form_Activate();
        return form;
    }

    // Needs a loaded picture, so tests that land on the damaged file check Picture() itself
    // instead.
    static int Breite(const zelqor::Form2& form) { return form.Image1.Picture().Groesse().cx; }

    Testordner ordner;
};

TEST_F(Betrachter, StepsThroughThePicturesOfTheMonthOfTheShownPicture)
{
    auto& form = Oeffnen(ordner / L"2024.05.02 Thu 10.00.00 b.bmp");
    EXPECT_EQ(form.ComboDia(1).Text(), L"2024.05*.bmp");
    ASSERT_EQ(form.File1.ListCount(), 3);  // May only, the damaged file among them
    // No index is chosen yet, so the caption has only the last index, 2 for three files. After a
    // step it shows both, as in 1 / 2 below.
    EXPECT_EQ(form.Caption(), L"Dia  2");

    // Unset index: the shown picture's place (1), then the next.
    form.CommandDia(3).Click();
    EXPECT_EQ(form.Image1.Tag, ordner / L"2024.05.03 Fri 10.00.00 kaputt.bmp");
    EXPECT_FALSE(form.Image1.Picture()) << "no picture: its name and the pattern are printed instead";
    EXPECT_EQ(form.StatusBar1.Panels(1).Text(), form.Image1.Tag);
    form.CommandDia(3).Click();  // after the last comes the first
    EXPECT_EQ(Breite(form), 40);
    EXPECT_EQ(form.DiaIndex, L"0");
    int links = VK_LEFT;
    form.Form_KeyUp(links, 0);  // before the first comes the last
    EXPECT_EQ(form.DiaIndex, L"2");
    // Each step starts at the index left by the one before: the left key went from 0 to 2, and
    // this goes from 2 to 1, the file of width 50.
    form.CommandDia(2).Click();
    EXPECT_EQ(Breite(form), 50);
    EXPECT_EQ(form.Caption(), L"Dia  1 / 2");
    form.CommandDia(0).Click();
    EXPECT_EQ(Breite(form), 40);
}

TEST_F(Betrachter, SizeFormatsResizeThePictureArea)
{
    auto& form = Oeffnen(ordner / L"2024.05.02 Thu 10.00.00 b.bmp");
    // The index is text and counts from 0, so 1 is the second May file, 50 x 30 pixels.
    form.DiaIndex = L"1";
    form.DiaZeigen();
    ASSERT_EQ(Breite(form), 50);
    // The cases run in order on one form. 2 : 2 doubles both sides of 50 x 30 to 100 x 60, the
    // rejected 0 x 600 leaves the 32 x 32 of the case before it, and the original format returns
    // to 50 x 30.
    struct Fall {
        const wchar_t* text;
        int breite, hoehe;
    } faelle[] = {
        {L"2 : 2 [Vergrößerung]", 100, 60},
        {L"32 x 32   [1:1]", 32, 32},
        {L"0 x 600", 32, 32},  // changes nothing
        {L"B x H im Original-Format", 50, 30},
    };
    for (const auto& fall : faelle) {
        form.Combo1.Text(fall.text);
        // The form measures in twips, so the expected pixels are converted before they are
        // compared.
        EXPECT_EQ(form.Picture1.Width(), kit::PixelZuTwipsX(fall.breite)) << fall.breite;
        EXPECT_EQ(form.Picture1.Height(), kit::PixelZuTwipsY(fall.hoehe)) << fall.hoehe;
        EXPECT_EQ(form.Image1.Width(), form.Picture1.ScaleWidth());
    }
    // A typed format is remembered, except with Enter.
    form.Combo1.Text(L"64 x 48");
    int taste = 'X';
    form.Combo1.KeyUp(taste, 0);
    EXPECT_EQ(GetSetting(L"Optionen", L"Fenster2Bildformat"), L"64 x 48");
    EXPECT_EQ(form.Combo1.List(form.Combo1.ListCount() - 1), L"64 x 48");
}

TEST_F(Betrachter, EscStopsTheShowAndDiaFirstOnlyRestoresItsColour)
{
    auto& form = Oeffnen(ordner / L"2024.05.01 Wed 10.00.00 a.bmp");
    form.CommandDia(5).Click();
    EXPECT_TRUE(form.TimerDia.Enabled());
    int esc = VK_ESCAPE;
    form.Form_KeyUp(esc, 0);
    EXPECT_FALSE(form.TimerDia.Enabled());
    EXPECT_TRUE(form.Frame1.Visible());
    // While the button is green, a click only takes the colour away. It needs one more click to
    // start the timer again.
    EXPECT_EQ(form.CommandDia(5).BackColor(), RGB(0, 255, 0));
    form.CommandDia(5).Click();
    EXPECT_FALSE(form.TimerDia.Enabled());
    EXPECT_NE(form.CommandDia(5).BackColor(), RGB(0, 255, 0));
    form.CommandDia(5).Click();
    EXPECT_TRUE(form.TimerDia.Enabled());

    // With the interval 0 the show advances on the ticks.
    form.ComboDia(0).Text(L"0");
    // A copy, because the show overwrites Tag; the wait ends as soon as the two differ.
    const std::wstring start = form.Image1.Tag;
    EXPECT_TRUE(WartenBis([&] { return form.Image1.Tag != start; }, "the show's next picture"));
}

TEST_F(Betrachter, DelAsksAndLeavesTheDeletingToTheGallery)
{
    auto& form = Oeffnen(ordner / L"2024.05.01 Wed 10.00.00 a.bmp");
    int geloescht = 0;
    // The form calls this hook once the question is answered with OK. The count stays 0 after
    // Cancel and becomes 1 after OK.
    form.GalerieLoeschen = [&] { ++geloescht; };
    int del = VK_DELETE;
    dialoge.Erwarte(MsgBoxFrage{L"Das Bild in der Galerie löschen.\r\n\r\nWeiter...?"}, vbCancel);
    form.Form_KeyUp(del, 0);
    EXPECT_EQ(geloescht, 0);
    dialoge.Erwarte(MsgBoxFrage{L"Das Bild in der Galerie löschen.\r\n\r\nWeiter...?"}, vbOK);
    form.Form_KeyUp(del, 0);
    EXPECT_EQ(geloescht, 1);
}

TEST_F(Betrachter, SavingWritesABitmapAndRemembersIt)
{
    auto& form = Oeffnen(ordner / L"2024.05.01 Wed 10.00.00 a.bmp");
    form.DiaIndex = L"0";
    form.DiaZeigen();
    const std::wstring ziel = ordner / L"kopie.bmp";
    dialoge.Erwarte(DateiFrage{true, L"Bild speichern unter..."}, DateiAuswahl{ziel, 1});
    form.CommandDia(6).Click();
    // Read back from the disk: the width 40 shows that picture a was written.
    const auto bild = zelqor::BildLesen(ziel);
    ASSERT_TRUE(bild);
    EXPECT_EQ(bild->breite, 40);
    // The setting keeps the full path with the file name, not just the folder.
    EXPECT_EQ(GetSetting(L"Optionen", L"ZelqorOrdner"), ziel);
    dialoge.Erwarte(DateiFrage{true}, std::nullopt);
    form.CommandDia(6).Click();
}

TEST_F(Betrachter, TheGalleryOpensItOnAThumbnail)
{
    Starten();
    // No picture in the test folder is 70 wide, so this width in the viewer can only come from the
    // copy.
    form1->KopieSetzen(Pixelbild(70, 35, 0x00FF00));
    form1->Bildergalerie(0);
    form1->Galerie.PlatzDblClick(1);
    auto& form = kit::Fenster<zelqor::Form2>();
    ASSERT_TRUE(form.Visible());
    EXPECT_EQ(form.Image1.Tag, form1->Galerie(1).Tag);
    EXPECT_EQ(Breite(form), 70);
    EXPECT_EQ(form.StatusBar1.Panels(1).Text(), form1->Galerie(1).Tag);
    EXPECT_NE(form.Caption().find(L" - 1. "), std::wstring::npos);
}

}  // namespace
