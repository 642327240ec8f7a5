/*
 * Takes snapshots of the screen through the snapshot window and checks what comes out: the files
 * in the cache, the gallery place, the clipboard and the labels. The fixture writes a window place
 * into the settings and then opens form1 there. Cases that copy the screen call Oeffnen again with
 * a number of their own, read the copy area and put a coloured window into that rectangle; the
 * others set the copy or the clipboard directly and stay at place 0. Message boxes are answered by
 * entries queued in dialoge before the call that raises them.
 */
#include "common/kit/twips.h"
#include "common/runtime/einstellungen.h"
#include "common/util/pfade.h"
#include "tests/zelqor/farbfenster.h"
#include "tests/zelqor/schnappschuss_fixture.h"
#include "zelqor/bild/bildablage.h"
#include "zelqor/bild/pixelbild.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <vector>

namespace {

// The snapshot window over a window of a known colour; these cases copy the screen and use
// the clipboard, so they run one at a time. Other test programs still run side by side
// on one display: each case that copies the screen puts the window at a place of its own,
// away from the top left corner where the other tests open theirs, and the coloured
// window lies in the topmost band just under it.
class FotoExklusiv : public SchnappschussTest {
protected:
    void SetUp() override { Oeffnen(0); }

    // Three places fill a row, 340 pixels apart, and the rows lie 260 pixels apart: place 1 lands
    // at (900, 460), place 2 at (1240, 460) and place 3 at (560, 720). A new case that copies the
    // screen needs a number no other case uses.
    void Oeffnen(int platz)
    {
        // SetUp calls this with no window open yet; a later call from a test closes that window,
        // so the new one starts at its own place.
        if (form1)
            form1->Unload();
        // Stored before Starten, because the window takes its place from these settings when it
        // opens.
        SaveSetting(L"Optionen", L"FensterPositionEinschalten", L"1");
        SaveSetting(L"Optionen", L"FensterPosLinks", std::to_wstring(kit::PixelZuTwipsX(560 + 340 * (platz % 3))));
        SaveSetting(L"Optionen", L"FensterPosOben", std::to_wstring(kit::PixelZuTwipsY(460 + 260 * (platz / 3))));
        SaveSetting(L"Optionen", L"FensterPosRechts", L"4500");
        SaveSetting(L"Optionen", L"FensterPosUnten", L"3600");
        Starten();
        form1->Umschalten(1, -1);
        kit::DoEvents();
    }

    // The screen rectangle of the copy area.
    RECT Kopierbereich() const
    {
        RECT r{};
        GetWindowRect(form1->Picture1.hWnd(), &r);
        return r;
    }

    // The cache's files, sorted by name.
    std::vector<std::wstring> Dateien() const
    {
        std::vector<std::wstring> namen;
        for (const auto& eintrag : std::filesystem::directory_iterator(Cache()))
            namen.push_back(eintrag.path().filename().wstring());
        std::sort(namen.begin(), namen.end());
        return namen;
    }

    // Integer halves: a 400 by 300 picture is read at (200, 150). The middle keeps clear of edges
    // that scaling could blur; the picture must not be empty.
    static uint32_t Mitte(const zelqor::Pixelbild& bild) { return bild.at(bild.breite / 2, bild.hoehe / 2); }
};

TEST_F(FotoExklusiv, ASnapshotStoresThePictureAndItsMiniTwin)
{
    Oeffnen(1);
    const RECT bereich = Kopierbereich();
    // Must outlive the click below, since the copy shows what lies under the copy area at that
    // moment.
    Farbfenster unten(bereich, RGB(200, 40, 120));
    form1->Command2_Click();

    // The picture of the copy area, and "Mini" with the same name at a seventh of the size.
    const auto namen = Dateien();
    ASSERT_EQ(namen.size(), 2u);
    // Digits sort before letters, so the name that begins with the year comes first and the one
    // that begins with "Mini" second.
    const std::wstring& bild = namen[0];
    const std::wstring& mini = namen[1];
    EXPECT_EQ(mini, L"Mini" + bild);
    const std::wregex form(LR"(\d{4}\.\d{2}\.\d{2} (Mo|Di|Mi|Do|Fr|Sa|So) \d{2}\.\d{2}\.\d{2}[^\\]+\.tmp\.bmp)");
    EXPECT_TRUE(std::regex_match(bild, form));
    const auto gross = zelqor::BildLesen(Cache() + bild);
    const auto klein = zelqor::BildLesen(Cache() + mini);
    ASSERT_TRUE(gross && klein);
    EXPECT_EQ(gross->breite, bereich.right - bereich.left);
    EXPECT_EQ(gross->hoehe, bereich.bottom - bereich.top);
    EXPECT_EQ(Mitte(*gross), zelqor::AlsPixel(RGB(200, 40, 120)));
    // The seventh is taken in twips and only then turned into pixels; a seventh of the pixel width
    // could round differently.
    EXPECT_EQ(klein->breite, kit::TwipsZuPixelX(form1->Picture1.Width() / 7));
    EXPECT_EQ(klein->hoehe, kit::TwipsZuPixelY(form1->Picture1.Height() / 7));
    EXPECT_EQ(Mitte(*klein), zelqor::AlsPixel(RGB(200, 40, 120)));

    // The gallery's first place shows it; the copy area's tip names its file.
    EXPECT_EQ(form1->Bildpos, 1);
    EXPECT_EQ(form1->Galerie(1).Tag, Cache() + bild);
    EXPECT_EQ(form1->Galerie(1).ToolTipText, L"1. " + bild);
    EXPECT_EQ(form1->Picture1.Tag, Cache() + bild);
    EXPECT_EQ(form1->Caption(), L"1 Kopie");
    EXPECT_EQ(form1->StatusBar1().Panels(L"LED").Text(), L"1");
    EXPECT_TRUE(form1->Visible());
    EXPECT_EQ(form1->WindowState(), kit::vbNormal);
}

TEST_F(FotoExklusiv, ASnapshotWhileTheSeriesIsPausedStoresTheNewCopy)
{
    Oeffnen(2);
    const RECT bereich = Kopierbereich();
    {
        // The block ends the red window before the blue one opens in the same rectangle.
        Farbfenster unten(bereich, RGB(255, 0, 0));
        form1->Command2_Click();
    }
    form1->RekorderUmschalten();  // the series paused
    ASSERT_EQ(form1->RekorderPause, 0);
    Farbfenster unten(bereich, RGB(0, 0, 255));
    form1->Command2_Click();
    EXPECT_EQ(Mitte(form1->Kopie), zelqor::AlsPixel(RGB(0, 0, 255)));
    // The file is checked as well as the copy in memory: had the pause led to the first copy being
    // stored again, place 2 would be red.
    const auto gespeichert = zelqor::BildLesen(form1->Galerie(2).Tag);
    ASSERT_TRUE(gespeichert);
    EXPECT_EQ(Mitte(*gespeichert), zelqor::AlsPixel(RGB(0, 0, 255)));
    EXPECT_TRUE(Gespielt(L"EINBLENDEN"));
}

TEST_F(FotoExklusiv, CancellingTheSeriesPutsTheCopyOnTheClipboard)
{
    Oeffnen(3);
    const RECT bereich = Kopierbereich();
    Farbfenster unten(bereich, RGB(0, 160, 0));
    form1->Command2_Click();
    form1->RekorderUmschalten();
    SendMessageW(form1->hWnd(), WM_KEYUP, VK_ESCAPE, 0);
    EXPECT_EQ(form1->Label1().Caption(), L"Abgebrochen");
    EXPECT_EQ(form1->RekorderPause, -1);
    EXPECT_TRUE(Gespielt(L"ABGEBROCHEN"));
    EXPECT_EQ(zelqor::ZwischenablageBildart(), 3);
    const auto ablage = zelqor::BildAusZwischenablage();
    ASSERT_TRUE(ablage);
    EXPECT_EQ(Mitte(*ablage), zelqor::AlsPixel(RGB(0, 160, 0)));
}

TEST_F(FotoExklusiv, ReducedCopiesGoToTheClipboardAndTheCopyStays)
{
    zelqor::Pixelbild bild(400, 300, 0x336699);
    form1->KopieSetzen(bild);
    struct Fall {
        int index;
        int breite, hoehe;
    };
    // Both sizes come from the full copy: a half of 400 by 300, then a quarter. If Kopieren
    // replaced the copy with its result, the second round would start from 200 by 150 and give 50
    // by 37.
    for (const Fall& fall : {Fall{1, 200, 150}, Fall{2, 100, 75}}) {
        form1->Kopieren(fall.index);
        const auto ablage = zelqor::BildAusZwischenablage();
        ASSERT_TRUE(ablage);
        EXPECT_EQ(ablage->breite, fall.breite);
        EXPECT_EQ(ablage->hoehe, fall.hoehe);
        EXPECT_EQ(Mitte(*ablage), 0x336699u);
    }
    EXPECT_EQ(form1->Kopie.breite, 400);
}

TEST_F(FotoExklusiv, CopyInAChosenSizeWritesThatBitmap)
{
    form1->KopieSetzen(zelqor::Pixelbild(100, 50, 0xFF8000));
    form1->mnuKopierenKleinerX(8).Ausloesen();  // "800 x 600"
    const std::wstring datei = form1->Picture1.Tag;
    EXPECT_EQ(OrdnerTeil(datei), SystemordnerPfad(2));
    const auto bild = zelqor::BildLesen(datei);
    ASSERT_TRUE(bild);
    EXPECT_EQ(bild->breite, 800);
    EXPECT_EQ(bild->hoehe, 600);
    EXPECT_EQ(form1->Kopie.breite, 800);
    EXPECT_EQ(form1->Label1().Caption(), L"800 x 600");
    const auto ablage = zelqor::BildAusZwischenablage();
    ASSERT_TRUE(ablage);
    EXPECT_EQ(ablage->breite, 800);
    // The file was written to a system folder and not to the test's cache, so the test removes it
    // itself.
    DeleteFileW(datei.c_str());
}

TEST_F(FotoExklusiv, PasteStoresTheClipboardPicture)
{
    zelqor::BildInZwischenablage(zelqor::Pixelbild(60, 40, 0x123456));
    form1->mnuEinfügen.Ausloesen();
    EXPECT_EQ(form1->Label1().Caption(), L"Eingefügt");
    EXPECT_EQ(form1->Bildpos, 1);
    const auto gespeichert = zelqor::BildLesen(form1->Galerie(1).Tag);
    ASSERT_TRUE(gespeichert);
    EXPECT_EQ(gespeichert->breite, 60);
    EXPECT_EQ(Mitte(*gespeichert), 0x123456u);
    EXPECT_TRUE(Gespielt(L"STANDARD"));
}

TEST_F(FotoExklusiv, FileInfoWithoutAFileSaysSo)
{
    form1->Umschalten(2, -1);
    dialoge.Erwarte(MsgBoxFrage{.Text = L"Keine Datei-Information vorhanden.", .Buttons = vbInformation}, vbOK);
    form1->DateinameInfo();
}

TEST_F(FotoExklusiv, FileInfoAfterAZoomNamesAFileThatExistedWhenAsked)
{
    form1->KopieSetzen(zelqor::Pixelbild(40, 30, 0x00FF00));
    form1->mnuZoomX(0).Tag = L"4";
    std::wstring gefragt;
    // Teiltext lets a part of the text match; the colour depth is looked up afterwards in the
    // recorded question.
    dialoge.Erwarte(MsgBoxFrage{.Text = L"Breite in Pixel: 40\r\nHöhe in Pixel: 30", .Teiltext = true}, vbOK);
    form1->DateinameInfo();
    ASSERT_EQ(dialoge.Gefragt().size(), 1u);
    EXPECT_NE(dialoge.Gefragt()[0].Text.find(L"Farbtiefe in Bit: 24"), std::wstring::npos);
}

}  // namespace
