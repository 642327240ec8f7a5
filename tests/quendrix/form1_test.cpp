/*
 * Takes the main window through start, layout, messages and closing, and checks what it shows and
 * what it leaves in the settings and on disk. Settings that steer the start are saved before
 * Starten() or Laden(), because the window reads them while it comes up. Tests that look at a
 * state before the start-up has ended use Laden() and wait for the rest themselves. Answers to
 * message boxes are queued with dialoge.Erwarte() before the call that raises them. Layout checks
 * wait for Timer3 to go off, since a resize is laid out twice.
 */
#include "quendrix/form1/form1.h"

#include "common/host/hauptfenster.h"
#include "common/kit/twips.h"
#include "common/runtime/einstellungen.h"
#include "common/runtime/programm.h"
#include "common/runtime/ressourcen.h"
#include "common/util/pfade.h"
#include "common/util/textdateien.h"
#include "tests/quendrix/hauptfenster_fixture.h"
#include "tests/support/unixlink.h"
#include "tests/support/warten.h"

#include <gtest/gtest.h>

#include <commctrl.h>
#include <shlobj.h>

#include <cmath>
#include <memory>

namespace {

// Starts the main window on a settings tree of the test's own and lets its timers run.
class Form1Test : public HauptfensterTest {
protected:
    // The second layout pass has run.
    testing::AssertionResult ZweiterDurchgangFertig()
    {
        // A layout switches Timer3 on and the second pass switches it off, so the call makes sense
        // only after something has started a layout; with no layout pending it returns at once.
        return WartenBis([&] { return !form1->Timer3.Enabled(); }, "the second layout pass");
    }
};

TEST_F(Form1Test, FirstStartOnAnEmptyStore)
{
    // With nothing stored the window takes its built-in place, filters and simple file list. Place
    // and size are compared within one pixel's worth of twips, because a window can stand only on
    // whole pixels.
    Laden();
    EXPECT_TRUE(form1->Visible());
    EXPECT_EQ(form1->WindowState(), kit::vbNormal);
    EXPECT_NEAR(form1->Left(), 0, kit::TwipsProPixelX());
    EXPECT_NEAR(form1->Top(), 0, kit::TwipsProPixelY());
    EXPECT_NEAR(form1->Width(), 12000, kit::TwipsProPixelX());
    EXPECT_NEAR(form1->Height(), 12000, kit::TwipsProPixelY());
    EXPECT_EQ(form1->Text1().Text(), L"*");
    EXPECT_EQ(form1->Text1b().Text(), L"*.*");
    EXPECT_EQ(GetSetting(L"Optionen", L"PfadProgramm"), Programm().Pfad + L"\\" + Programm().ExeName + L".exe");
    EXPECT_TRUE(form1->File1().Visible());
    EXPECT_FALSE(form1->PictureExplo().Visible());

    // The start sound comes once the splash has gone, at the fourth tick of the start timer.
    EXPECT_FALSE(Gespielt(L"STANDARD"));
    // The check that no sound has played must come before this wait, which lets the start timer
    // run on.
    EXPECT_TRUE(WartenBis([&] { return Gespielt(L"STANDARD"); }, "the start sound"));
}

TEST_F(Form1Test, ExplorerViewComesBackWithTheLastFolder)
{
    // The stored folder ends in a backslash and holds exactly one file, so a count of 1 shows that
    // the list was read from this folder. DetailsAnAus "1" asks for the explorer view, which still
    // stays hidden until the start-up has ended.
    const std::wstring ordner = basis.Ordner(L"Zuletzt") + L"\\";
    basis.Datei(L"Zuletzt\\bild.jpg");
    SaveSetting(L"Optionen", L"DetailsAnAus", L"1");
    SaveSetting(L"Recent_Liste", L"Recent01", ordner);
    Laden();
    EXPECT_FALSE(form1->PictureExplo().Visible());
    ASSERT_TRUE(StartAbgeschlossen());
    ASSERT_TRUE(form1->PictureExplo().Visible());
    EXPECT_FALSE(form1->File1().Visible());
    ASSERT_EQ(form1->ListView1().ListItems.Count(), 1);
    EXPECT_EQ(form1->ListView1().ListItems(1).Text(), L"bild.jpg");
    EXPECT_TRUE(form1->TreeView1().Nodes.Exists(L"arbeitsplatz"));
}

TEST_F(Form1Test, NoStartSoundWhenSoundsAreOff)
{
    // The recorder must be empty altogether, so a sound other than the start sound would fail the
    // test too. The switch's value also ends up in the Tag of PictureTon.
    SaveSetting(L"Optionen", L"Schaltertöne", L"0");
    Starten();
    EXPECT_TRUE(klang.Aufrufe().empty());
    EXPECT_EQ(form1->PictureTon().Tag, L"0");
}

TEST_F(Form1Test, StoredFiltersAndMaximisedPlace)
{
    // With the stored place switched on, a left value of -1 brings the window up maximised instead
    // of at that position.
    SaveSetting(L"Optionen", L"FensterPositionEinschalten", L"1");
    SaveSetting(L"Optionen", L"FensterPosLinks", L"-1");
    SaveSetting(L"Optionen", L"FensterPosRechts", L"3000");
    SaveSetting(L"Optionen", L"Text1", L"foto");
    SaveSetting(L"Optionen", L"Text1b", L"*.jpg;*.png");
    Starten();
    EXPECT_EQ(form1->WindowState(), kit::vbMaximized);
    EXPECT_EQ(form1->Text1().Text(), L"foto");
    EXPECT_EQ(form1->Text1b().Text(), L"*.jpg;*.png");
}

TEST_F(Form1Test, ResizingBelowTheMinimumSnapsBack)
{
    // Width and height have separate minimums: 5000 by 5000 twips comes back as 8000 by 9000.
    Starten();
    form1->Move(0, 0, 5000, 5000);
    EXPECT_NEAR(form1->Width(), 8000, kit::TwipsProPixelX());
    EXPECT_NEAR(form1->Height(), 9000, kit::TwipsProPixelY());
}

TEST_F(Form1Test, TheWoodenFrameDesignTriplesTheMargins)
{
    // The margin is a percentage of the width of Picture1, 2 for design 1 and 6 for design 6. At a
    // width of 10000 twips that is 200 against 600. The window is unloaded at the end of each
    // round so that the next start reads the new design.
    for (const wchar_t* design : {L"1", L"6"}) {
        SaveSetting(L"Optionen", L"Design", design);
        Starten();
        form1->Form_Resize();
        ASSERT_TRUE(ZweiterDurchgangFertig());  // the second pass uses the new size
        const int faktor = design[0] == L'6' ? 6 : 2;
        const int c = static_cast<int>(std::lround(form1->Picture1.Width() / 100.0 * faktor));
        EXPECT_EQ(form1->Ordner1.Left(), c) << "Design " << static_cast<char>(design[0]);
        EXPECT_EQ(form1->File1().Left(), c);
        form1->Unload();
    }
}

TEST_F(Form1Test, EveryLayoutRunsASecondTime120MillisecondsLater)
{
    Starten();
    // The checks up to the wait see the state between the two passes: Timer3 is armed and its Tag
    // "Z" marks the second pass as pending. Waiting any earlier would let the timer fire and clear
    // both.
    form1->Move(0, 0, 10000, 10000);
    EXPECT_TRUE(form1->Timer3.Enabled());
    EXPECT_EQ(form1->Timer3.Interval(), 120);
    EXPECT_EQ(form1->Timer3.Tag, L"Z");
    ASSERT_TRUE(ZweiterDurchgangFertig());
    EXPECT_EQ(form1->Timer3.Tag, L"");
    // After the second pass the margins follow the new size.
    EXPECT_EQ(form1->Ordner1.Left(), static_cast<int>(std::lround(form1->Picture1.Width() / 100.0 * 2)));
}

TEST_F(Form1Test, CancelAtTheDeleteSettingsQuestionKeepsTheProgramOpen)
{
    // Cancel stops the closing, yet the settings have already been written by then: the changed
    // filter "neu*" is in the store although the window stays open. The expected flags make the
    // third button, Cancel, the default.
    SaveSetting(L"Optionen", L"EinstellungenimPCbeimBeendenLoeschen", L"1");
    Starten();
    form1->Text1().Text(L"neu*");
    dialoge.Erwarte(MsgBoxFrage{.Text = L"Alle Einstellungen löschen beim Beenden: EINGESCHALTET",
                                .Teiltext = true,
                                .Buttons = vbYesNoCancel | vbQuestion | vbDefaultButton3,
                                .Titel = Programm().Produktname + L" - Einstellungen löschen"},
                    vbCancel);
    EXPECT_FALSE(form1->Unload(kit::vbFormControlMenu));
    EXPECT_TRUE(form1->Loaded());
    EXPECT_EQ(GetSetting(L"Optionen", L"Text1"), L"neu*");
    EXPECT_EQ(GetSetting(L"Optionen", L"DetailsAnAus"), L"0");
}

TEST_F(Form1Test, YesAtTheDeleteSettingsQuestionRemovesThePrivateTempFolder)
{
    SaveSetting(L"Optionen", L"EinstellungenimPCbeimBeendenLoeschen", L"1");
    Starten();
    // The folder must exist before the exit, or its absence afterwards would prove nothing. The
    // switch itself still reads "1" after the deletion.
    const std::wstring temp = ProgrammTempOrdner(Programm().Produktname);
    ASSERT_TRUE(OrdnerVorhanden(temp));
    dialoge.Erwarte(MsgBoxFrage{.Text = L"Ja = ohne Sicherungs-Datei", .Teiltext = true}, vbYes);
    EXPECT_TRUE(form1->Unload());
    EXPECT_FALSE(OrdnerVorhanden(temp));
    EXPECT_EQ(GetSetting(L"Optionen", L"EinstellungenimPCbeimBeendenLoeschen"), L"1");
}

// Both roads that delete the private temp folder ("Löschen aller Einstellungen..." and Yes
// at the exit question) remove a link inside it at most, never the folder it points to.
TEST_F(Form1Test, DeletingThePrivateTempFolderNeverFollowsALink)
{
    // The link sits in the private temp folder and points to a folder outside it with one file.
    // After each deletion the content of that file is compared, which shows that the deletion did
    // not reach through the link.
    SaveSetting(L"Optionen", L"EinstellungenimPCbeimBeendenLoeschen", L"1");
    Starten();
    const std::wstring temp = ProgrammTempOrdner(Programm().Produktname);
    const std::wstring draussen = basis.Ordner(L"draussen");
    basis.Datei(L"draussen\\wert.txt", "behalten");
    // The temp path already ends in a backslash, so the link's name is appended directly.
    const std::wstring link = temp + L"zu-draussen";
    ASSERT_TRUE(qxtest::UnixLinkAnlegen(draussen, link));

    // The answers are queued in the order the command asks: confirmations first, then the folder
    // question and its error, then the two list dialogs, which are left with Cancel.
    dialoge.Erwarte(MsgBoxFrage{.Text = L"Alle Einstellungen löschen? (Neuzustand)", .Teiltext = true}, vbOK);
    dialoge.Erwarte(MsgBoxFrage{.Text = L"Achtung: Alle bisher gemachten Einstellungen", .Teiltext = true}, vbOK);
    dialoge.Erwarte(MsgBoxFrage{.Text = L"Soll dieser Ordner gelöscht werden?", .Teiltext = true}, vbOK);
    // Wine cannot remove the link alone: the folder stays, and the user is told.
    dialoge.Erwarte(MsgBoxFrage{.Text = L"\r\nFehler. Abgebrochen", .Teiltext = true}, vbOK);
    dialoge.Erwarte(MsgBoxFrage{.Text = L"Gelesene Dateien. Eintrag markieren und löschen.", .Teiltext = true}, vbCancel);
    dialoge.Erwarte(MsgBoxFrage{.Text = L"Temporäre Dateien. Eintrag markieren und löschen.", .Teiltext = true}, vbCancel);
    form1->mnuEinstellungenlöschen_Click();
    EXPECT_EQ(Testordner::Inhalt(draussen + L"\\wert.txt"), "behalten");

    // Set again because the command above deletes settings; the exit question must not depend on
    // whether this key survived.
    SaveSetting(L"Optionen", L"EinstellungenimPCbeimBeendenLoeschen", L"1");
    dialoge.Erwarte(MsgBoxFrage{.Text = L"Ja = ohne Sicherungs-Datei", .Teiltext = true}, vbYes);
    EXPECT_TRUE(form1->Unload());
    EXPECT_EQ(Testordner::Inhalt(draussen + L"\\wert.txt"), "behalten");
    // The program may leave the link in place, so the test takes away what it created.
    qxtest::UnixLinkEntfernen(link);
}

TEST_F(Form1Test, TheSlideWindowKeysHoldForOneRunOnly)
{
    Starten();
    // The keys are saved after the start, as values set during a run would be, and must be gone
    // after closing. The default "fehlt" tells a missing key from one that is stored empty.
    SaveSetting(L"Optionen", L"DiaFensterDauerSekunden", L"5");
    SaveSetting(L"Optionen", L"DiaFensterÜbergangseffekt", L"2");
    EXPECT_TRUE(form1->Unload());
    EXPECT_EQ(GetSetting(L"Optionen", L"DiaFensterDauerSekunden", L"fehlt"), L"fehlt");
    EXPECT_EQ(GetSetting(L"Optionen", L"DiaFensterÜbergangseffekt", L"fehlt"), L"fehlt");
}

TEST_F(Form1Test, StatusBarShowsTheProgramsPointerOverItsClickablePanels)
{
    Starten();
    kit::StatusBar& leiste = form1->StatusBar1();
    // Moves the mouse over the bar at x and returns the pointer it then shows. Going through the
    // panels from left to right also covers the change back to the default pointer after the
    // custom one of panel 1.
    const auto ueber = [&](int x) {
        leiste.MouseMove(0, 0, x, 0);
        return leiste.MousePointer();
    };
    EXPECT_EQ(ueber(leiste.Panels(1).Left() + 30), kit::vbCustom);
    EXPECT_EQ(ueber(leiste.Panels(2).Left() + 30), kit::vbDefault);
    EXPECT_EQ(ueber(leiste.Panels(3).Left() + 30), kit::vbDefault);
    EXPECT_EQ(ueber(leiste.Panels(4).Left() + 30), kit::vbCustom);
}

TEST_F(Form1Test, ClosingWithoutAStartMenuEntryOffersToCreateIt)
{
    // Cancel declines the entry but not the closing: Unload() still succeeds and no entry is
    // written.
    Starten(false);
    dialoge.Erwarte(MsgBoxFrage{.Text = L"Der Eintrag in der Software-Liste fehlt.", .Teiltext = true}, vbCancel);
    EXPECT_TRUE(form1->Unload());
    EXPECT_FALSE(DateiVorhanden(Startmenueeintrag()));
}

TEST_F(Form1Test, ErrorListShowsInTheTextPanelAndHidesAgain)
{
    Starten();
    // The error light comes on in the fourth panel, beside the clock.
    const HWND leiste = form1->StatusBar1().hWnd();
    // SB_GETICON counts parts from 0, so 3 is the fourth panel and 2 the third, and it returns 0
    // for a part without an icon.
    EXPECT_EQ(SendMessageW(leiste, SB_GETICON, 3, 0), 0);
    form1->Fehlerliste(L"7 = Nicht genügend Speicher Test");
    EXPECT_NE(SendMessageW(leiste, SB_GETICON, 3, 0), 0);
    EXPECT_EQ(SendMessageW(leiste, SB_GETICON, 2, 0), 0);
    // An entry is stored with " _" behind it; the text panel shows it without that ending, on its
    // own line below the heading.
    EXPECT_EQ(form1->FehlermeldungEN, L"7 = Nicht genügend Speicher Test _");
    form1->FehlermeldungenZeigen();
    EXPECT_TRUE(form1->RichTextBox1.Visible());
    EXPECT_EQ(form1->RichTextBox1.Text(), L"Fehlermeldungen:\r\n\r\n7 = Nicht genügend Speicher Test\r\n");
    form1->FehlermeldungenZeigen();
    EXPECT_FALSE(form1->RichTextBox1.Visible());
}

TEST_F(Form1Test, AbbruchSetsTheCancelFlagFromTheAnswer)
{
    Starten();
    // The flag starts as true, so the first answer shows that Cancel clears it and does not merely
    // leave it alone. OK then sets it again.
    form1->Abgebrochen = true;
    dialoge.Erwarte(MsgBoxFrage{.Text = L"Abbrechen?\r\n", .Buttons = vbOKCancel | vbQuestion | vbDefaultButton2}, vbCancel);
    form1->Abbruch();
    EXPECT_FALSE(form1->Abgebrochen);
    dialoge.Erwarte(MsgBoxFrage{.Text = L"Abbrechen?\r\n"}, vbOK);
    form1->Abbruch();
    EXPECT_TRUE(form1->Abgebrochen);
}

}  // namespace
