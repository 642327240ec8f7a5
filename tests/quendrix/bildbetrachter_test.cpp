/*
 * Checks the picture viewer: the page it writes for a picture, its steps through a folder, the
 * timed show and copying to the clipboard. The fixture creates five files whose names sort in a
 * known order, so an index stands for a known file. It opens the one shared viewer window and
 * unloads it after the test. What is shown is read back from the page file on disk, not from the
 * browser's display. The show runs on a clock that the test moves by one second at a time, waiting
 * until the timer has acted on it before moving on.
 */
#include "common/kit/fenster.h"
#include "common/kit/twips.h"
#include "common/runtime/format.h"
#include "common/runtime/programm.h"
#include "common/util/bilddatei.h"
#include "common/util/bildschirmfoto.h"
#include "common/util/pfade.h"
#include "common/util/textdateien.h"
#include "shared_windows/bildbetrachter/diashowseite.h"
#include "shared_windows/bildbetrachter/form2.h"
#include "tests/common/util_testhilfen.h"
#include "tests/quendrix/golden.h"
#include "tests/quendrix/testbilder.h"
#include "tests/support/eigene_einstellungen.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/testhost.h"
#include "tests/support/warten.h"

#include <gtest/gtest.h>

namespace {

TEST(DiashowSeite, GleichtDerVorlageByteFuerByte)
{
    Testordner ordner;
    const std::wstring seite = ordner / L"seite.html";
    ASSERT_FALSE(TextdateiSchreiben(seite, qx::DiashowSeiteText(L"C:\\Fixture\\Foto Ä.JPG"), true).empty());
    // The umlaut in the picture's path makes the comparison cover the encoding as well as the
    // text.
    EXPECT_EQ(Testordner::Inhalt(seite), Testordner::Inhalt(qxtest::GoldenPfad(L"diashow_foto.html")));
}

// The viewer on a folder of three pictures, a damaged one and a text file, opened as the
// main window opens it; its timers count seconds by a clock the test moves.
class Bildbetrachter : public testing::Test {
protected:
    Bildbetrachter()
    {
        // The names sort as a to e, giving the indexes 0 to 4 used below. The sizes differ, so a
        // copied picture can be told by its width, and the damaged one is an empty file.
        testbilder::Bmp(ordner / L"a.bmp", 40, 30, 0x3366CC);
        testbilder::Bmp(ordner / L"b.bmp", 50, 30, 0x3366CC);
        testbilder::Jpeg(ordner / L"c.jpg", 64, 48);
        ordner.Datei(L"d kaputt.jpg", "");
        ordner.Datei(L"e.txt", "Text");
        // A zeroed SYSTEMTIME has month 0 and day 0, which is no valid date. The time of day stays
        // zero, so the show starts at 00:00:00.
        uhr.wYear = 2026;
        uhr.wMonth = 1;
        uhr.wDay = 1;
    }
    // The window is shared and its clock function points into this fixture. The destructor's body
    // runs before the members are destroyed, so the window is unloaded while clock, folder and
    // dialogs still exist.
    ~Bildbetrachter() override { kit::Fenster<Form2>().Unload(); }

    // As "Diashow..." opens it.
    Form2& Oeffnen(const std::wstring& pfad)
    {
        auto& form = kit::Fenster<Form2>();
        // The clock is replaced before Load, so that the window does not start out on another
        // time.
        form.Uhr = [this] { return uhr; };
        form.Load();
        // The path to open is handed over in the picture's tag and has to be there before the
        // window is shown.
        form.Image1.Tag = pfad;
        form.Show();
        form.Caption(Programm().Produktname + L" - Diashow");
        form.StatusBar1.Panels(1).Text(pfad.empty() ? L"Leer" : pfad);
        // The filters are filled in after Show, so the test waits for them: 8 entries and the 6
        // appended ones make 14.
        EXPECT_TRUE(WartenBis([&] { return form.ComboDia(1).ListCount() >= 14; }, "the activation's filters"));
        return form;
    }

    // The file the shown page's picture names.
    static std::wstring Gezeigt(Form2& form)
    {
        return qx::SeitenBild(qx::AusAnsi(Testordner::Inhalt(form.WebBrowser2->LocationURL())));
    }

    // One clock second on; waits until the show's timer has acted on it.
    void Sekunde(Form2& form)
    {
        // Seconds carry over into minutes, but minutes do not carry into hours, so a test may move
        // the clock by less than an hour.
        if (++uhr.wSecond == 60) {
            uhr.wSecond = 0;
            ++uhr.wMinute;
        }
        // The timer leaves the time it last handled in its tag. Waiting for the new time means
        // that no second is skipped, however slowly the timer runs.
        const std::wstring text = FormatDatum(uhr, L"hh:mm:ss");
        EXPECT_TRUE(WartenBis([&] { return form.TimerDia.Tag == text; }, "the show's tick"));
    }

    EigeneEinstellungen einstellungen;
    TestHost host;
    ScriptedDialogs dialoge;
    Testordner ordner;
    SYSTEMTIME uhr{};
};

TEST_F(Bildbetrachter, OeffnetAufDemErstenEintragDesOrdnersMitSeinenFiltern)
{
    host.Text1().Text(L"*b*");
    host.Text1b().Text(L".bmp");
    auto& form = Oeffnen(ordner / L"c.jpg");
    std::vector<std::wstring> angehaengt;
    // The entries 0 to 7 are passed over. The appended ones begin with the opened file's
    // extension, followed by the two filter fields of the host joined together.
    for (int i = 8; i < form.ComboDia(1).ListCount(); ++i)
        angehaengt.push_back(form.ComboDia(1).List(i));
    EXPECT_EQ(angehaengt, (std::vector<std::wstring>{L"*.jpg", L"*b*.bmp", L"*.rtf;*.txt;*.doc;Textdateien", L"*.pdf",
                                                     L"*.jp*g;*.png;Bilddateien", L"*.*;Alle Dateien"}));
    EXPECT_EQ(form.ComboDia(1).Text(), L"*.*;Alle Dateien");
    EXPECT_EQ(form.ComboDia(0).Text(), L"1");
    EXPECT_EQ(form.File1.ListCount(), 5);
    EXPECT_EQ(form.Image1.Tag, ordner / L"a.bmp") << "the folder's first entry, not the opened file";
    EXPECT_EQ(Gezeigt(form), ordner / L"a.bmp");
    EXPECT_EQ(form.WebBrowser2->LocationURL(), ProgrammTempOrdner(Programm().Produktname) + L"\\~diashow.html");
    EXPECT_EQ(form.StatusBar1.Panels(2).Text(), L"5 von 5");
    EXPECT_FALSE(form.Frame1.Visible()) << "Quendrix never shows the format bar";
}

TEST_F(Bildbetrachter, SchritteLaufenUmUndEinLeererOrdnerZeigtLeerBmp)
{
    auto& form = Oeffnen(ordner / L"");
    ASSERT_EQ(form.File1.ListCount(), 5);
    form.CommandDia(1).Click();  // before the first comes the last
    EXPECT_EQ(form.Image1.Tag, ordner / L"e.txt");
    EXPECT_EQ(form.DiaIndex, L"4");
    form.CommandDia(3).Click();  // after the last the first
    EXPECT_EQ(form.Image1.Tag, ordner / L"a.bmp");
    // With five entries the middle is index 2, which is c.jpg.
    form.CommandDia(2).Click();
    EXPECT_EQ(form.Image1.Tag, ordner / L"c.jpg");
    form.CommandDia(4).Click();
    EXPECT_EQ(form.DiaIndex, L"4");
    // The tool tip counts from 0, so the last of five entries reads 4 of 4.
    EXPECT_EQ(form.Slider1.ToolTipText(), L"4 / 4");

    // No file in the folder matches this filter, so the list becomes empty and a picture with a
    // notice takes the entry's place.
    form.ComboDia(1).Text(L"*.gif");
    form.CommandDia(0).Click();
    const std::wstring leer = ProgrammTempOrdner(Programm().Produktname) + L"\\Leer.bmp";
    EXPECT_EQ(Gezeigt(form), leer);
    EXPECT_TRUE(qx::BilddateiDekodieren(leer)) << "the notice is a picture";
    EXPECT_EQ(form.StatusBar1.Panels(2).Text(), L"0 von 5");
}

TEST_F(Bildbetrachter, DieSchauZeigtJedenEintragAbstandPlusEineSekunde)
{
    auto& form = Oeffnen(ordner / L"a.bmp");
    form.ComboDia(0).Text(L"4");
    form.CommandDia(5).Click();
    EXPECT_EQ(form.CommandDia(5).BackColor(), RGB(0, 255, 0));
    // The text is taken before the clock moves; the first tick has to be handled before the
    // seconds are counted.
    const std::wstring start = FormatDatum(uhr, L"hh:mm:ss");
    ASSERT_TRUE(WartenBis([&] { return form.TimerDia.Tag == start; }, "the show's first tick"));
    // The time up to the first change is not measured. The loop ends on b.bmp, and from there the
    // full intervals are counted.
    while (form.Image1.Tag == ordner / L"a.bmp")
        Sekunde(form);
    // From one change on, each entry stays 4 + 1 clock seconds.
    for (const wchar_t* name : {L"c.jpg", L"d kaputt.jpg"}) {
        const std::wstring vorher = form.Image1.Tag;
        // With a distance of 4 the entry has to stay for four seconds and change on the fifth.
        for (int s = 0; s < 4; ++s) {
            Sekunde(form);
            EXPECT_EQ(form.Image1.Tag, vorher) << s;
        }
        Sekunde(form);
        EXPECT_EQ(form.Image1.Tag, ordner / name);
    }
    form.CommandDia(5).Click();
    EXPECT_FALSE(form.TimerDia.Enabled());
}

// The copy decodes the shown file; a damaged one gives a message and leaves the clipboard.
class BildbetrachterExklusiv : public Bildbetrachter {};

TEST_F(BildbetrachterExklusiv, KopierenMitJaLegtBitmapUndDibAb)
{
    auto& form = Oeffnen(ordner / L"b.bmp");
    // Opening shows the folder's first entry, so b.bmp is chosen here by its index.
    form.DiaIndex = L"1";
    form.DiaZeigen();
    dialoge.Erwarte(MsgBoxFrage{L"Ja = Das Bild im Originalformat kopieren", true}, vbYes);
    form.BildKopieren();
    ASSERT_TRUE(OpenClipboard(nullptr));
    EXPECT_TRUE(IsClipboardFormatAvailable(CF_BITMAP));
    EXPECT_TRUE(IsClipboardFormatAvailable(CF_DIB));
    if (HANDLE dib = GetClipboardData(CF_DIB)) {
        // The handle belongs to the clipboard: it is locked and unlocked here, but not freed.
        const auto* kopf = static_cast<const BITMAPINFOHEADER*>(GlobalLock(dib));
        EXPECT_EQ(kopf->biWidth, 50);
        // A DIB stored from the top down has a negative height, so only the amount is compared.
        EXPECT_EQ(std::abs(kopf->biHeight), 30);
        GlobalUnlock(dib);
    }
    CloseClipboard();
    EXPECT_EQ(form.Combo1.Text(), L"Originalgröße");
    EXPECT_EQ(kit::TwipsZuPixelX(form.Picture1.Width()), 50) << "the picture area at the picture's own size";

    // The text acts as a marker: if it is still there after the failed copy, the clipboard was not
    // emptied.
    qx::TextInZwischenablage(L"vorher");
    form.DiaIndex = L"3";
    form.DiaZeigen();
    // The damaged file leads to two dialogs in this order: the question is answered with Yes, and
    // the message follows once the file cannot be decoded.
    dialoge.Erwarte(MsgBoxFrage{L"Ja = Das Bild im Originalformat kopieren", true}, vbYes);
    dialoge.Erwarte(MsgBoxFrage{L"kein lesbares Bild", true}, vbOK);
    form.BildKopieren();
    ASSERT_TRUE(OpenClipboard(nullptr));
    EXPECT_TRUE(IsClipboardFormatAvailable(CF_UNICODETEXT));
    EXPECT_FALSE(IsClipboardFormatAvailable(CF_DIB));
    CloseClipboard();
}

}  // namespace
