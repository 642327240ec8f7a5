/*
 * Drives the cut-out page of the real main window by calling its mouse, key and button handlers
 * directly, then checks the pictures, captions and settings that result. The fixture opens page 3
 * and loads a gradient, so a single pixel shows whether the right place was cut. Questions the
 * page will ask are scripted in dialoge before the action that raises them. Measures are given in
 * pixels and turned into twips for the handlers.
 */
#include "common/kit/fenster.h"
#include "common/kit/twips.h"
#include "common/runtime/einstellungen.h"
#include "shared_windows/farbnamen/form2_farbennamen.h"
#include "tests/zelqor/schnappschuss_fixture.h"
#include "zelqor/bild/pixelbild.h"

#include <gtest/gtest.h>

namespace {

using zelqor::Pixelbild;

// The page's mouse handlers and control positions work in twips. Each axis has its own conversion,
// so x and y values must not be mixed up.
int Tx(int pixel) { return kit::PixelZuTwipsX(pixel); }
int Ty(int pixel) { return kit::PixelZuTwipsY(pixel); }

// The cut-out page with a picture whose every pixel tells its place.
class Ausschnitt : public SchnappschussTest {
protected:
    // The page must be open before the picture is set. If the switch fails, the assertion ends the
    // set-up and the test's body does not run.
    void SetUp() override
    {
        Starten();
        form1->Umschalten(3, -1);
        ASSERT_EQ(form1->Seiteaktuell, 3);
        BildSetzen(Verlauf(300, 200));
    }

    // Red holds the column, green the row and blue their sum, so pixel (40, 30) is (40, 30, 70).
    // The values wrap at 256, so columns 0 and 256 look alike; points to check should stay below
    // that.
    static Pixelbild Verlauf(int breite, int hoehe)
    {
        Pixelbild bild(breite, hoehe);
        for (int y = 0; y < hoehe; ++y)
            for (int x = 0; x < breite; ++x)
                bild.at(x, y) = zelqor::ikon::Pixel(x % 256, y % 256, (x + y) % 256);
        return bild;
    }

    void BildSetzen(const Pixelbild& bild)
    {
        form1->Picture4.Picture(kit::Bild::Uebernehmen(zelqor::AlsBitmap(bild)));
    }

    // Reads the size and pixels back from the bitmap itself, so the checks do not depend on the
    // control's size in twips.
    Pixelbild Ausschnittbild() const { return zelqor::AusBitmap(form1->Picture4.Picture().Handle()); }

    // A drag with the left button on the cut-out picture, in pixels.
    void Ziehen(int x1, int y1, int x2, int y2)
    {
        // The handlers need the whole sequence of press, moves and release. The extra move halfway
        // makes the rectangle pass through an intermediate size, as in a real drag.
        form1->Picture4.MouseDown(kit::vbLeftButton, 0, Tx(x1), Ty(y1));
        form1->Picture4.MouseMove(kit::vbLeftButton, 0, Tx((x1 + x2) / 2), Ty((y1 + y2) / 2));
        form1->Picture4.MouseMove(kit::vbLeftButton, 0, Tx(x2), Ty(y2));
        form1->Picture4.MouseUp(kit::vbLeftButton, 0, Tx(x2), Ty(y2));
    }
};

TEST_F(Ausschnitt, ACropBecomesTheCurrentCopy)
{
    EXPECT_EQ(form1->Caption(), L"Ausschneiden");
    EXPECT_EQ(form1->Picture4.Tag, L"");
    // The end point itself is not part of the cut: 140 - 40 = 100 columns and 80 - 30 = 50 rows,
    // so the last pixel, (99, 49), comes from (139, 79).
    Ziehen(40, 30, 140, 80);
    ASSERT_EQ(form1->Kopie.breite, 100);
    ASSERT_EQ(form1->Kopie.hoehe, 50);
    // The mask drops the top byte, which is no part of the colour.
    EXPECT_EQ(form1->Kopie.at(0, 0) & 0xFFFFFF, zelqor::ikon::Pixel(40, 30, 70));
    EXPECT_EQ(form1->Kopie.at(99, 49) & 0xFFFFFF, zelqor::ikon::Pixel(139, 79, (139 + 79) % 256));
    EXPECT_TRUE(form1->Picture3.Visible());
    EXPECT_EQ(form1->Picture3.Left(), Tx(40));
    EXPECT_EQ(form1->Ausschnittanfang, 0);
    EXPECT_EQ(form1->Label1_.Caption(), L"Ausgeschnitten");
    EXPECT_TRUE(Gespielt(L"EINBLENDEN"));
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(form1->Eckpunkt(i).Visible()) << i;
    // Handle 2 belongs to the bottom right corner and touches the box from outside, so its left
    // edge is the box's right edge.
    EXPECT_EQ(form1->Eckpunkt(2).Left(), form1->Picture3.Left() + form1->Picture3.Width());

    // A press near the bottom right corner resizes the rectangle from its old start.
    Ziehen(140, 80, 160, 90);
    // The press at (140, 80) hits the corner of the first box, so the start stays (40, 30): 160 -
    // 40 = 120 and 90 - 30 = 60. A new rectangle would have been only 20 x 10.
    EXPECT_EQ(form1->Kopie.breite, 120);
    EXPECT_EQ(form1->Kopie.hoehe, 60);

    // Esc hides the handles and the crop box.
    int esc = VK_ESCAPE;
    form1->Form_KeyUp(esc, 0);
    EXPECT_FALSE(form1->Eckpunkt(0).Visible());
    EXPECT_FALSE(form1->Picture3.Visible());
}

TEST_F(Ausschnitt, DraggingHandleZeroMovesOnlyTheTopLeftCorner)
{
    Ziehen(100, 100, 200, 150);
    // Noted before the drag, because handle 0 may move left and top but must leave these two edges
    // where they are.
    const int rechts = form1->Picture3.Left() + form1->Picture3.Width();
    const int unten = form1->Picture3.Top() + form1->Picture3.Height();
    form1->Eckpunkt.MouseDown(0, kit::vbLeftButton, 0, Tx(5), Ty(5));
    // The position counts from the handle's own corner, so the move is the difference to the
    // press: 20 pixels left and 10 up, which takes the box from (100, 100) to (80, 90).
    form1->Eckpunkt.MouseMove(0, kit::vbLeftButton, 0, Tx(5 - 20), Ty(5 - 10));
    // The release comes at the gripped point (5, 5) again and must add no movement of its own.
    form1->Eckpunkt.MouseUp(0, kit::vbLeftButton, 0, Tx(5), Ty(5));
    EXPECT_EQ(form1->Picture3.Left(), Tx(80));
    EXPECT_EQ(form1->Picture3.Top(), Ty(90));
    EXPECT_EQ(form1->Picture3.Left() + form1->Picture3.Width(), rechts);
    EXPECT_EQ(form1->Picture3.Top() + form1->Picture3.Height(), unten);
    EXPECT_TRUE(form1->Picture3.Visible());
    const Pixelbild box = zelqor::AusBitmap(form1->Picture3.Picture().Handle());
    // The box now reaches from 80 to 200. Its first pixel has the colour of (80, 90), which shows
    // that the picture was cut anew and not stretched.
    EXPECT_EQ(box.breite, 120);
    EXPECT_EQ(box.at(0, 0) & 0xFFFFFF, zelqor::ikon::Pixel(80, 90, 170));
}

TEST_F(Ausschnitt, ThePipetteShowsTheColourInTheBar)
{
    // One colour throughout, so the result does not depend on the exact pixel hit.
    BildSetzen(Pixelbild(50, 50, zelqor::ikon::Pixel(255, 0, 0)));
    form1->Command3(8).Click();
    EXPECT_EQ(form1->Picture4.Tag, L"Pipette");
    form1->Picture4.MouseDown(kit::vbLeftButton, 0, Tx(10), Ty(10));
    form1->Picture4.MouseUp(kit::vbLeftButton, 0, Tx(10), Ty(10));
    EXPECT_EQ(form1->Text1Farbe(0).Text(), L"255");
    EXPECT_EQ(form1->Text1Farbe(1).Text(), L"0");
    EXPECT_EQ(form1->Text1Farbe(2).Text(), L"0");
    EXPECT_EQ(form1->Text1Farbe(3).Text(), L"#FF0000");
    // Red is the lowest byte, so pure red as a number is 255 as well.
    EXPECT_EQ(form1->Text1Farbe(4).Text(), L"255");
    EXPECT_EQ(form1->Text1Farbe(4).BackColor(), RGB(255, 0, 0));
    EXPECT_EQ(form1->Text1Farbe(4).ForeColor(), RGB(255, 255, 255));
    EXPECT_TRUE(form1->Frame1.Visible());
    EXPECT_TRUE(form1->Kopie.Leer()) << "the pipette cuts nothing";
    form1->Command10.Click();
    EXPECT_FALSE(form1->Frame1.Visible());
}

TEST_F(Ausschnitt, MinusWithoutZoomHalvesAndPlusDoesNothing)
{
    BildSetzen(Verlauf(200, 100));
    int plus = VK_ADD;
    form1->Form_KeyUp(plus, 0);
    EXPECT_EQ(Ausschnittbild().breite, 200);
    // The tag holds the entry's place in the zoom menu, counted from "1 : 5" as 1 to "1 : 1" as 5.
    // Plus at full size finds no larger entry and stays at 5.
    EXPECT_EQ(form1->mnuZoomX(0).Tag, L"5");

    // An empty tag stands for a page that has not been zoomed yet, the state from which minus must
    // start here.
    form1->mnuZoomX(0).Tag.clear();
    int minus = VK_SUBTRACT;
    form1->Form_KeyUp(minus, 0);
    EXPECT_EQ(Ausschnittbild().breite, 100);
    EXPECT_EQ(Ausschnittbild().hoehe, 50);
    EXPECT_EQ(form1->Label1_.Caption(), L"1 : 2");
    EXPECT_EQ(form1->mnuZoomX(0).Tag, L"4");
    // The entry works on the picture shown, now 100 wide, and gives 100 / 5 = 20; taken from the
    // first picture it would be 200 / 5 = 40.
    form1->mnuZoomX(1).Ausloesen();  // "1 : 5" of what the page shows
    EXPECT_EQ(Ausschnittbild().breite, 20);
    EXPECT_EQ(form1->mnuZoomX(0).Tag, L"1");
}

TEST_F(Ausschnitt, OnTheCopyPageTheZoomReducesTheStoredCopy)
{
    // A copy as large as the copy area, as a snapshot is.
    form1->Umschalten(1, -1);
    // The width of Picture1 is in twips, while a picture is measured in pixels.
    const int breite = kit::TwipsZuPixelX(form1->Picture1.Width());
    const int hoehe = kit::TwipsZuPixelY(form1->Picture1.Height());
    form1->KopieSetzen(Verlauf(breite, hoehe));
    // The copy goes to the gallery first, because the later zoom steps read it from there.
    form1->Bildergalerie(0);
    int minus = VK_SUBTRACT;
    form1->Form_KeyUp(minus, 0);
    EXPECT_EQ(form1->Kopie.breite, breite / 2);
    EXPECT_EQ(form1->Kopie.hoehe, hoehe / 2);
    EXPECT_EQ(form1->Label1_.Caption(), L"1 : 2");
    // The next step finds "1 : 2" and reads the stored file again for "1 : 3".
    form1->Form_KeyUp(minus, 0);
    // Each step starts from the stored size. A copy 600 wide goes to 300, then to 200 and with
    // plus back to 300; reducing the 300 again by three would give 100.
    EXPECT_EQ(form1->Kopie.breite, breite / 3);
    EXPECT_EQ(form1->mnuZoomX(0).Tag, L"3");
    int plus = VK_ADD;
    form1->Form_KeyUp(plus, 0);
    EXPECT_EQ(form1->Kopie.breite, breite / 2);
}

TEST_F(Ausschnitt, OpenToolTakesAPictureFileAndRemembersIt)
{
    const std::wstring datei = basis / L"offen.bmp";
    ASSERT_TRUE(zelqor::BmpSpeichern(datei, Pixelbild(44, 22, 0x0000FF)));
    // Set up before the click, because the click asks for the file at once and an unscripted
    // question fails the test.
    dialoge.Erwarte(DateiFrage{false, L"Eine Bilddatei öffnen..."}, DateiAuswahl{datei, 1});
    form1->Command3(14).Click();
    EXPECT_EQ(Ausschnittbild().breite, 44);
    // The picture is also kept as the template, from which the read-again tool can restore it.
    EXPECT_EQ(zelqor::AusBitmap(form1->PictureVorlage.Picture().Handle()).breite, 44);
    EXPECT_EQ(GetSetting(L"Optionen", L"BildDatei"), datei);
    // No choice stands for a cancelled dialog, which must leave the shown picture alone.
    dialoge.Erwarte(DateiFrage{false}, std::nullopt);
    form1->Command3(14).Click();
    EXPECT_EQ(Ausschnittbild().breite, 44);
}

TEST_F(Ausschnitt, IconModeCutsTheSquareEndingAtThePointer)
{
    form1->Command3(9).Click();
    EXPECT_EQ(form1->Picture4.Tag, L"Icon");
    EXPECT_EQ(form1->Shape1.Width(), Tx(32));
    form1->Picture4.MouseMove(0, 0, Tx(100), Ty(90));
    // The square ends at the pointer, so it starts at 100 - 32 = 68 and 90 - 32 = 58; its first
    // pixel therefore has the blue value 68 + 58 = 126.
    EXPECT_EQ(form1->X1, Tx(100) - Tx(32));
    dialoge.Erwarte(MsgBoxFrage{L"In die Zwischenablage und Bildergalerie kopieren?\r\n"}, vbCancel);
    // In this mode the release alone makes the cut, without a press before it. The copy is taken
    // even though the question is answered with Cancel; only the storing is left out.
    form1->Picture4.MouseUp(kit::vbLeftButton, 0, Tx(100), Ty(90));
    ASSERT_EQ(form1->Kopie.breite, 32);
    ASSERT_EQ(form1->Kopie.hoehe, 32);
    EXPECT_EQ(form1->Kopie.at(0, 0) & 0xFFFFFF, zelqor::ikon::Pixel(68, 58, 126));
    EXPECT_EQ(form1->Bildpos, 0) << "Cancel stores nothing";
}

TEST_F(Ausschnitt, ToolsSwitchTheModeAndTheCaption)
{
    struct Fall {
        int knopf;
        const wchar_t* modus;
        const wchar_t* caption;
    } faelle[] = {
        {2, L"Lupe", L"Ausschnitt vergrößern  (Lupe)"},
        {16, L"Bewegen", L"Bild verschieben    (oder diese Menü-Leiste)"},
        {1, L"", L"Ausschneiden"},
    };
    for (const auto& fall : faelle) {
        form1->Command3(fall.knopf).Click();
        EXPECT_EQ(form1->Picture4.Tag, fall.modus);
        EXPECT_EQ(form1->Caption(), fall.caption);
        // Plain cutting is the mode with the empty tag, so the label needs a word of its own
        // there.
        EXPECT_EQ(form1->LabelCursorInfo.Caption(), *fall.modus ? fall.modus : L"Ausschneiden");
        EXPECT_EQ(form1->Command3(fall.knopf).BackColor(), RGB(128, 255, 128));
    }
    // "Bewegen" drags the picture.
    form1->Command3(16).Click();
    const int links = form1->Picture4.Left();
    // These are twips, not pixels. The picture moves by the distance dragged, 450 - 300 = 150, and
    // does not jump to the pointer.
    form1->Picture4.MouseDown(kit::vbLeftButton, 0, 300, 300);
    form1->Picture4.MouseMove(kit::vbLeftButton, 0, 450, 300);
    form1->Picture4.MouseUp(kit::vbLeftButton, 0, 450, 300);
    EXPECT_EQ(form1->Picture4.Left(), links + 150);
    // Tool 0 hides the bar.
    form1->Command3(0).Click();
    EXPECT_FALSE(form1->Picture5.Visible());
}

// The copy tool puts its result on the display's clipboard.
using AusschnittExklusiv = Ausschnitt;

// The second name puts the tests that use the clipboard into a suite of their own, which a test
// filter can select, while the fixture stays the same.
TEST_F(AusschnittExklusiv, CopyToolYesStoresTheCropBox)
{
    Ziehen(10, 10, 60, 40);
    dialoge.Erwarte(MsgBoxFrage{L"In die Zwischenablage und Bildergalerie kopieren?", true}, vbYes);
    form1->Command3(3).Click();
    EXPECT_EQ(form1->Bildpos, 1);
    // The tag of Picture1 names the stored picture. Reading it back proves that the 50 x 30 crop
    // was really saved, not just shown.
    const auto gespeichert = zelqor::BildLesen(form1->Picture1.Tag);
    ASSERT_TRUE(gespeichert);
    EXPECT_EQ(gespeichert->breite, 50);
    EXPECT_EQ(gespeichert->hoehe, 30);
}

// The colour tool opens the colour-name window with white; the colour chosen there goes to
// the clipboard as its number.
TEST_F(AusschnittExklusiv, ColourToolCopiesTheColourChosenByName)
{
    static bool gezeigt;
    // The flag is static because a timer callback cannot capture anything; it is reset here so
    // that a repeated run starts afresh.
    gezeigt = false;
    // The click below returns only after the colour window is done, so the timer has to operate
    // that window while the click is still running.
    const UINT_PTR timer = SetTimer(nullptr, 0, 20, [](HWND, UINT, UINT_PTR, DWORD) {
        auto& fenster = kit::Fenster<Form2_FarbenNamen>();
        // Ticks that come before the window is visible, or after it has been handled, do nothing.
        if (gezeigt || !fenster.Loaded() || !fenster.Visible())
            return;
        // Set before the clicks, so that a tick arriving during them cannot act a second time.
        gezeigt = true;
        EXPECT_EQ(fenster.CommandFN(0).BackColor(), RGB(255, 255, 255));
        fenster.LabelFN_MouseUp(102, kit::vbLeftButton);  // navy
        fenster.CommandFN_Click(1);
    });
    dialoge.Erwarte(MsgBoxFrage{L"Farbe kopieren? (Die Farbe als Zahl in die Zwischenablage)", true}, vbOK);
    form1->Command3(17).Click();
    KillTimer(nullptr, timer);
    EXPECT_TRUE(gezeigt);
    ASSERT_TRUE(OpenClipboard(nullptr));
    const HANDLE daten = GetClipboardData(CF_UNICODETEXT);
    // Navy has only blue, at 128, and blue is the third byte: 128 * 65536 = 8388608. Missing
    // clipboard data is compared as empty text, so the test fails instead of reading through a
    // null pointer.
    EXPECT_STREQ(daten ? static_cast<const wchar_t*>(GlobalLock(daten)) : L"", L"8388608");
    if (daten)
        GlobalUnlock(daten);
    CloseClipboard();
}

TEST_F(Ausschnitt, ReadingAgainFallsBackToTheTemplateAndThenTheFile)
{
    const std::wstring datei = basis / L"bild.bmp";
    ASSERT_TRUE(zelqor::BmpSpeichern(datei, Pixelbild(30, 20, 0x00FF00)));
    SaveSetting(L"Optionen", L"BildDatei", datei);
    // Emptied so that the width checked next can only come from the reading.
    form1->Picture4.Picture({});
    form1->Command3(4).Click();
    EXPECT_EQ(Ausschnittbild().breite, 30) << "without gallery or template: the file of BildDatei";

    // The setting still names the file of width 30, so a width of 12 shows that the template comes
    // before the file.
    form1->PictureVorlage.Picture(kit::Bild::Uebernehmen(zelqor::AlsBitmap(Pixelbild(12, 12))));
    form1->Command3(4).Click();
    EXPECT_EQ(Ausschnittbild().breite, 12);
    EXPECT_FALSE(form1->Shape1.Visible());
}

TEST_F(Ausschnitt, F5LeavesThePageAndComesBack)
{
    int f5 = VK_F5;
    form1->Form_KeyUp(f5, 0);
    EXPECT_EQ(form1->Seiteaktuell, 2);
    form1->Form_KeyUp(f5, 0);
    EXPECT_EQ(form1->Seiteaktuell, 3);
    EXPECT_TRUE(form1->Picture5.Visible());
}

}  // namespace
