/*
 * Drives the main window through key releases, menu commands, label events and direct calls, then
 * reads back captions, visible pages, positions, translucency and stored settings. Settings that
 * steer the start have to be saved before Starten, because the window is created and shown there;
 * everything sent to form1 comes after it. Effects that arrive later, such as the gallery layout
 * or the timer's ticks, are waited for with WartenBis instead of being read at once.
 */
#include "common/kit/twips.h"
#include "common/runtime/einstellungen.h"
#include "common/runtime/programm.h"
#include "common/util/fenstereffekte.h"
#include "common/util/pfade.h"
#include "tests/zelqor/schnappschuss_fixture.h"

#include <gtest/gtest.h>

#include <regex>

namespace {

using zelqor::Form1;

class Rahmen : public SchnappschussTest {
protected:
    // SendMessageW returns only after the window procedure has handled the key, and DoEvents then
    // works off what that handling left in the queue, so the caller can check results on the next
    // line. No key-down is sent: the tests rely on the window acting on the release.
    void TasteLoslassen(int taste)
    {
        SendMessageW(form1->hWnd(), WM_KEYUP, static_cast<WPARAM>(taste), 0);
        kit::DoEvents();
    }
    // Cuts each wide character down to a char, which keeps plain ASCII only. That is enough here
    // because the result goes into failure messages and is never compared.
    static std::string Schmal(const std::wstring& text) { return std::string(text.begin(), text.end()); }
};

// Cases that read what the window manager keeps (place, topmost band) or that cancel (which
// puts the copy on the clipboard) run one at a time.
using RahmenExklusiv = Rahmen;

TEST_F(RahmenExklusiv, FirstStartOnAnEmptyStore)
{
    // With false no cache folder is stored, so the window has to pick its own one in the temp
    // folder, which is checked further down.
    Starten(false);
    EXPECT_TRUE(form1->Visible());
    EXPECT_EQ(form1->WindowState(), kit::vbNormal);
    // Twips become whole pixels on the screen, so a place can come back up to a pixel off. At 96
    // dpi a pixel is 15 twips and 8000 twips would be 533.3 pixels, hence the tolerance of one
    // pixel's worth of twips.
    EXPECT_NEAR(form1->Left(), 0, kit::TwipsProPixelX());
    EXPECT_NEAR(form1->Top(), 0, kit::TwipsProPixelY());
    EXPECT_NEAR(form1->Width(), 8000, kit::TwipsProPixelX());
    EXPECT_NEAR(form1->Height(), 6000, kit::TwipsProPixelY());
    EXPECT_TRUE(GetWindowLongPtrW(form1->hWnd(), GWL_EXSTYLE) & WS_EX_TOPMOST);
    EXPECT_EQ(form1->Caption(), L"Bilder-Galerie");
    EXPECT_TRUE(form1->Picture2.Visible());
    EXPECT_FALSE(form1->Picture1.Visible());
    EXPECT_EQ(form1->Seiteaktuell, 2);
    EXPECT_TRUE(form1->Toolbar1.Visible());
    EXPECT_FALSE(form1->StatusBar1().Visible());
    EXPECT_EQ(GetSetting(L"Optionen", L"PfadProgramm"), Programm().Pfad + L"\\" + Programm().ExeName + L".exe");
    // The cache is "~ZQ" in the temp folder; the copier and the album take it through Buch.
    EXPECT_EQ(form1->OrdnerBilderTemp, SystemordnerPfad(2) + L"~ZQ\\");
    EXPECT_TRUE(OrdnerVorhanden(form1->OrdnerBilderTemp));
    EXPECT_EQ(form1->Buch, form1->OrdnerBilderTemp);
    EXPECT_EQ(form1->Eingabefeld().Text(), form1->OrdnerBilderTemp);
    // 49 thumbnail places are loaded, empty; the grid lays them out as 7 x 7.
    EXPECT_EQ(form1->Galerie.Count(), 50);
    // The positions compared next mean nothing until the grid is laid out, so the test stops here
    // if the last place does not appear.
    ASSERT_TRUE(WartenBis([&] { return form1->Galerie(49).Visible; }, "the last gallery place"));
    // With seven columns place 8 opens the second row: the same left edge as place 1, but further
    // down.
    EXPECT_EQ(form1->Galerie(8).Left, form1->Galerie(1).Left);
    EXPECT_GT(form1->Galerie(8).Top, form1->Galerie(1).Top);
    EXPECT_TRUE(Gespielt(L"BLUBB"));
}

TEST_F(RahmenExklusiv, StoredPlaces)
{
    // A left value of -1 stands for a maximised window; the other three numbers are stored in both
    // cases but checked only for the normal one.
    struct Fall {
        const char* name;
        const wchar_t* links;
        bool maximiert;
    };
    for (const Fall& fall : {Fall{"maximised", L"-1", true}, Fall{"at its place", L"300", false}}) {
        SCOPED_TRACE(fall.name);
        SaveSetting(L"Optionen", L"FensterPositionEinschalten", L"1");
        SaveSetting(L"Optionen", L"FensterPosLinks", fall.links);
        SaveSetting(L"Optionen", L"FensterPosOben", L"450");
        SaveSetting(L"Optionen", L"FensterPosRechts", L"6000");
        SaveSetting(L"Optionen", L"FensterPosUnten", L"5000");
        Starten();
        EXPECT_EQ(form1->WindowState(), fall.maximiert ? kit::vbMaximized : kit::vbNormal);
        if (!fall.maximiert) {
            EXPECT_NEAR(form1->Left(), 300, kit::TwipsProPixelX());
            // FensterPosRechts holds the width and not the right edge: read as an edge, 6000 with
            // a left of 300 would give a width of 5700.
            EXPECT_NEAR(form1->Width(), 6000, kit::TwipsProPixelX());
            // The position button is green while the stored place is switched on.
            EXPECT_EQ(form1->GallerieMenu(9).BackColor(), RGB(0, 255, 0));
        }
        // Starten replaces form1 on the next pass and the fixture's destructor unloads only the
        // window it finds last, so each pass has to close its own.
        form1->Unload();
    }
}

TEST_F(Rahmen, SavingTheMaximisedPlaceWritesOnlyMinusOne)
{
    Starten();
    form1->WindowState(kit::vbMaximized);
    form1->mnuFensterPosition.Ausloesen();
    EXPECT_EQ(GetSetting(L"Optionen", L"FensterPosLinks"), L"-1");
    // The default L"fehlt" tells a key that was not written from one written with an empty text.
    for (const wchar_t* key : {L"FensterPosOben", L"FensterPosRechts", L"FensterPosUnten", L"FensterPositionEinschalten"})
        EXPECT_EQ(GetSetting(L"Optionen", key, L"fehlt"), L"fehlt") << Schmal(key);
    EXPECT_TRUE(Gespielt(L"STANDARD"));
}

TEST_F(RahmenExklusiv, CtrlCyclesThePagesAndTheCopyPageIsTranslucent)
{
    Starten();
    // The copy page makes the window translucent; it stays so until Esc or "Trans".
    struct Schritt {
        int seite;
        std::wstring caption;
        // Points into the current form1, so the table can only be filled after Starten.
        const kit::Control* box;
        int alpha;
    };
    // The cut-out page selects its crop tool, whose tip becomes the caption.
    const Schritt folge[] = {{3, L"Ausschneiden", &form1->Picture4, 255},
                             {1, Programm().Produktname, &form1->Picture1, 180},
                             {2, L"Bilder-Galerie", &form1->Picture2, 180}};
    // The steps build on each other: the window opens on page 2, and each release of Ctrl moves on
    // from the page before, giving 3, 1, 2. The last row still expects 180 because leaving the
    // copy page does not restore opacity.
    for (const Schritt& schritt : folge) {
        TasteLoslassen(VK_CONTROL);
        EXPECT_EQ(form1->Seiteaktuell, schritt.seite);
        EXPECT_EQ(form1->Caption(), schritt.caption);
        EXPECT_TRUE(schritt.box->Visible());
        EXPECT_EQ(qx::FensterAlpha(form1->hWnd()), schritt.alpha);
    }
    // Shown again through the page switch, the copy page is translucent also after Esc made it opaque.
    TasteLoslassen(VK_CONTROL);
    // The release of Ctrl above went on from page 2 to page 3, so Esc is sent there and
    // Umschalten(1, -1) has to bring the translucency back by itself.
    TasteLoslassen(VK_ESCAPE);
    EXPECT_EQ(qx::FensterAlpha(form1->hWnd()), 255);
    EXPECT_EQ(form1->Fenstertransparent, 0);
    form1->Umschalten(1, -1);
    EXPECT_EQ(qx::FensterAlpha(form1->hWnd()), 180);
    EXPECT_EQ(form1->GallerieMenu(4).BackColor(), RGB(0, 255, 0));
}

TEST_F(RahmenExklusiv, EscLeavesTheHelpPageForTheCopyPage)
{
    Starten();
    // The help page is reached by number, since Ctrl only goes round pages 2, 3 and 1.
    form1->Umschalten(4, -1);
    EXPECT_EQ(form1->Caption(), L"Hilfe -  [Esc]=Abbrechen");
    TasteLoslassen(VK_ESCAPE);
    EXPECT_EQ(form1->Seiteaktuell, 1);
    EXPECT_TRUE(form1->Picture1.Visible());
    EXPECT_FALSE(form1->RichTextBox1.Visible());
}

TEST_F(Rahmen, MenuBarModes)
{
    Starten();
    form1->Umschalten(1, -1);
    struct Fall {
        int modus;
        bool werkzeugleiste;
        bool statusleiste;
    };
    // Mode 0 comes last because its bars match those of a fresh start; in first place it would
    // pass even if the menu item did nothing.
    for (const Fall& fall : {Fall{1, false, true}, Fall{2, false, false}, Fall{0, true, false}}) {
        SCOPED_TRACE(fall.modus);
        form1->mnuMenüobenuntenX(fall.modus).Ausloesen();
        EXPECT_EQ(GetSetting(L"Optionen", L"MenuleisteObenUnten"), std::to_wstring(fall.modus));
        EXPECT_EQ(form1->Toolbar1.Visible(), fall.werkzeugleiste);
        EXPECT_EQ(form1->StatusBar1().Visible(), fall.statusleiste);
        // The page fills what the bars leave of the client area: in mode 1 it starts at 0 and
        // loses the status bar's height, in mode 0 it starts below the toolbar, and in mode 2 it
        // takes the full height.
        const int oben = fall.werkzeugleiste ? form1->Toolbar1.Height() : 0;
        const int unten = fall.statusleiste ? form1->StatusBar1().Height() : 0;
        EXPECT_EQ(form1->Picture1.Top(), oben);
        EXPECT_EQ(form1->Picture1.Height(), form1->ScaleHeight() - oben - unten);
        EXPECT_EQ(form1->Picture1.Width(), form1->ScaleWidth());
        EXPECT_EQ(form1->Picture2.Top(), form1->Picture1.Top());
        // The pop-up marks the mode in force.
        form1->MenuBearbeiten();
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(form1->mnuMenüobenuntenX(i).Checked(), i == fall.modus);
    }
}

TEST_F(Rahmen, PageLabelsSwitchPagesAndOpenThePopup)
{
    Starten();
    int popups = 0;
    // Takes the place of the real display, whose modal loop would hold the test until somebody
    // closed the menu. It counts the calls instead.
    kit::PopupAnzeigeSetzen([&](HMENU, HWND, POINT, UINT) {
        ++popups;
        return 0;
    });
    // Filled beforehand so that the empty Tag after the click proves that the click cleared it.
    form1->Tag = L"1";
    form1->Label4.MouseUp(4, kit::vbLeftButton, 0, 0, 0);  // "Zelqor"
    EXPECT_EQ(form1->Seiteaktuell, 1);
    EXPECT_EQ(form1->Tag, L"");
    form1->Label4.MouseUp(6, kit::vbLeftButton, 0, 0, 0);  // "%"
    EXPECT_EQ(form1->Seiteaktuell, 3);
    form1->Label4.MouseUp(1, kit::vbLeftButton, 0, 0, 0);  // "Galerie"
    EXPECT_EQ(form1->Seiteaktuell, 2);
    // Two ways to the pop-up, a left click on label 3 and a right click on label 5. Neither may
    // change the page.
    form1->Label4.MouseUp(3, kit::vbLeftButton, 0, 0, 0);  // "Menü [Alt]"
    form1->Label4.MouseUp(5, kit::vbRightButton, 0, 0, 0);
    EXPECT_EQ(popups, 2);
    EXPECT_EQ(form1->Seiteaktuell, 2);
    // The counting handler refers to the local popups and must not outlive this test, so one
    // without captures replaces it, and it reports a pop-up nobody expected.
    kit::PopupAnzeigeSetzen([](HMENU, HWND, POINT, UINT) {
        ADD_FAILURE() << "a pop-up menu was shown that the test did not expect";
        return 0;
    });
}

TEST_F(Rahmen, HoverOverAPageLabelShowsItsTipAndMarksIt)
{
    Starten();
    // Starten has parked the real pointer in the screen's corner, so the caption follows these
    // simulated moves alone.
    form1->Label4.MouseMove(5, 0, 0, 0, 0);
    EXPECT_EQ(form1->Caption(), Programm().Produktname + L" - Kopie Fensterhintergrund mit Taste-[F10]");
    EXPECT_EQ(form1->Label4(5).BackStyle, kit::vbOpaque);
    EXPECT_EQ(form1->Label4(5).ForeColor(), RGB(0, 0, 64));
    // Moving to another label has to take the mark off the previous one, so that one label at a
    // time is opaque.
    form1->Label4.MouseMove(4, 0, 0, 0, 0);
    EXPECT_EQ(form1->Label4(5).BackStyle, kit::vbTransparent);
    EXPECT_EQ(form1->Label4(5).ForeColor(), RGB(0, 0, 128));
    EXPECT_EQ(form1->Label4(4).BackStyle, kit::vbOpaque);
}

TEST_F(Rahmen, ErrorListNewestFirstWithItsTimeStamp)
{
    Starten();
    form1->Fehlerliste(L"53 = Datei nicht gefunden  a.bmp");
    form1->Fehlerliste(L"76 = Pfad nicht gefunden  b");
    // regex_match has to cover the whole text, so a third entry or a stray character fails as
    // well. The stamps are checked for their form only, and the entry added second has to stand
    // first.
    const std::wregex eintrag(LR"(\d{4}-\d{2}-\d{2} (Mo|Di|Mi|Do|Fr|Sa|So) \d{2}:\d{2}:\d{2}  76 = Pfad nicht gefunden  b\r\n)"
                              LR"(\d{4}-\d{2}-\d{2} (Mo|Di|Mi|Do|Fr|Sa|So) \d{2}:\d{2}:\d{2}  53 = Datei nicht gefunden  a\.bmp\r\n)");
    EXPECT_TRUE(std::regex_match(form1->FehlermeldungEN, eintrag)) << Schmal(form1->FehlermeldungEN);
}

TEST_F(Rahmen, ExitDeletesTheKeysOfOneRunAndPlaysItsSound)
{
    Starten();
    // Saved after the start, so that it is the exit which removes them and not the start.
    SaveSetting(L"Optionen", L"DiaFensterDauerSekunden", L"5");
    SaveSetting(L"Optionen", L"DiaFensterÜbergangseffekt", L"3");
    form1->Menuleiste_ObenUnten(L"Beenden");
    // The exit unloads the window, but the object lives on in form1 and can still be asked. The
    // fixture's destructor then finds it unloaded and skips its own Unload.
    EXPECT_FALSE(form1->Loaded());
    EXPECT_EQ(GetSetting(L"Optionen", L"DiaFensterDauerSekunden", L"weg"), L"weg");
    EXPECT_EQ(GetSetting(L"Optionen", L"DiaFensterÜbergangseffekt", L"weg"), L"weg");
    EXPECT_TRUE(Gespielt(L"STANDARD"));
}

TEST_F(Rahmen, TheTimerCountsSecondsAndTurnsTheLedRedWhilePaused)
{
    Starten();
    TasteLoslassen(VK_SPACE);
    EXPECT_EQ(form1->RekorderPause, 0);
    EXPECT_EQ(form1->Label1().Caption(), L" [Leertaste] = Start/Pause ");
    // The light does not change within the key handling that the test can rely on, so it is
    // polled; the seconds checked below need the same patience.
    ASSERT_TRUE(WartenBis([&] { return form1->Toolbar1.Buttons(L"LED").Image().key == L"ROT"; }, "the red light"));
    EXPECT_TRUE(form1->mnuKopieimSekundentakt.Checked());
    EXPECT_GE(form1->ZeitvergangeneProgramm, 1);
    // A count of 1 could come from a single tick. Waiting for a value above this one shows that
    // the timer keeps running.
    const long vorher = form1->ZeitvergangeneProgramm;
    ASSERT_TRUE(WartenBis([&] { return form1->ZeitvergangeneProgramm > vorher; }, "the next second"));
}

}  // namespace
