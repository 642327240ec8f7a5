/*
 * Drives the main window's text panel through help, notes, preview and printing, and checks the
 * page setting below it directly. The fixture starts the window; the tests queue the answer to a
 * dialog in dialoge before the question comes, then look at the controls, the settings and what
 * the recording printer or starter noted. A print job outlives the click that starts it, so
 * DruckenUndWarten waits for its end. The last three tests use no window: they call the printer
 * service, the footer date and the line breaking on their own.
 */
#include "common/runtime/format.h"
#include "common/util/texte.h"
#include "quendrix/drucken/seitendruck.h"
#include "quendrix/drucken/textseite.h"
#include "tests/quendrix/hauptfenster_fixture.h"
#include "tests/support/recording_drucker.h"
#include "tests/support/recording_starter.h"

#include <filesystem>

namespace {

class Textfeld : public HauptfensterTest {
protected:
    void SetUp() override
    {
        Starten();
        // Drops what was noted during the start, so that Gespielt answers for the test's own
        // actions.
        klang.Vergessen();
    }

    std::vector<std::wstring> Manifestzeilen(const RecordingDrucker& drucker) const
    {
        // A manifest that cannot be read counts as empty text, so the caller's check of the line
        // count fails instead of the read.
        return qx::Teilen(TextdateiLesen(drucker.Manifest(), 0).value_or(L""), L"\r\n");
    }

    // Prints the panel through the print menu's printer entry and waits for the job's end.
    void DruckenUndWarten(RecordingDrucker& drucker)
    {
        dialoge.Erwarte(DruckerFrage{}, L"Testdrucker");
        form1->mnuDrucken2_Click(1);
        // The click returns while the job is still running: the timer and the caption show that
        // until the end.
        EXPECT_TRUE(form1->TimerDrucker.Enabled());
        EXPECT_EQ(form1->Caption(), Programm().Produktname + L"  -  Drucken...");
        // Either ending stops the wait, so the helper also serves the abort test; the caller
        // checks which of the two it was.
        EXPECT_TRUE(WartenBis([&] { return drucker.Beendet() || drucker.AbgebrochenWorden(); }, "the end of the print job"));
        EXPECT_FALSE(form1->TimerDrucker.Enabled());
        EXPECT_EQ(form1->Caption(), Programm().Produktname);
    }

    static std::wstring Zeilen(int von, int bis)
    {
        std::wstring text;
        // The last line gets its line break too, so splitting the text at the breaks yields one
        // empty piece more than there are lines.
        for (int i = von; i <= bis; ++i)
            text += L"Zeile " + std::to_wstring(i) + L"\r\n";
        return text;
    }
};

TEST_F(Textfeld, F1ZeigtDieHilfeGesperrtUndLoeschtIhreTempDatei)
{
    // The temp folder is a fresh, empty one for this test, so a file the help left behind would
    // show up in the is_empty check.
    Testordner temp;
    const Umgebung tmp(L"TMP", temp.Pfad());
    // The error list is shown: F1 replaces it by the help.
    form1->FehlermeldungenZeigen();
    form1->HilfeAnAus();
    EXPECT_TRUE(form1->RichTextBox1.Visible());
    EXPECT_TRUE(form1->RichTextBox1.Locked());
    EXPECT_EQ(form1->mnuHilfeX(1).Tag, L"1");
    EXPECT_NE(form1->RichTextBox1.Text().find(L"Quendrix"), std::wstring::npos);
    EXPECT_TRUE(std::filesystem::is_empty(temp.Pfad()));
    // F1 again closes it; the panel becomes editable.
    form1->HilfeAnAus();
    EXPECT_FALSE(form1->RichTextBox1.Visible());
    EXPECT_EQ(form1->RichTextBox1.Text(), L"");
    EXPECT_EQ(form1->mnuHilfeX(1).Tag, L"");
    EXPECT_FALSE(form1->RichTextBox1.Locked());
}

TEST_F(Textfeld, NotizenWerdenAngelegtUndInWordpadGeoeffnet)
{
    RecordingStarter starter;
    const Arbeitsordner arbeitsordner(basis.Pfad());
    const std::wstring notizen = basis.Ordner(L"Notizen");
    struct Fall {
        std::wstring einstellung;
        std::wstring ordner;
    };
    // A folder that does not exist (any more) gives the program folder.
    for (const Fall& fall : {Fall{notizen, notizen + L"\\"}, Fall{basis / L"weg", basis.Pfad()}}) {
        SCOPED_TRACE(fall.einstellung);
        SaveSetting(L"Optionen", L"NotizenOrdner", fall.einstellung);
        const std::wstring datei = fall.ordner + L"Quendrix_Notizen.rtf";
        form1->mnuNotizen_Click();
        ASSERT_TRUE(DateiVorhanden(datei));
        // rfind with start 0 can match at the very beginning alone, which makes it a test for the
        // prefix.
        EXPECT_EQ(Testordner::Inhalt(datei).rfind("{\\rtf", 0), 0u);
        // back() on an empty list is undefined, so the test has to stop here if nothing was
        // started.
        ASSERT_FALSE(starter.Aufrufe().empty());
        EXPECT_EQ(starter.Aufrufe().back().Befehlszeile, L"Wordpad \"" + datei + L"\"");
        EXPECT_TRUE(Gespielt(L"blubb"));
    }
    // An existing notes file stays as the user left it.
    const std::wstring eigene = basis.Datei(L"Notizen\\Quendrix_Notizen.rtf", "{\\rtf1 meine}");
    // The loop ended with the setting on the missing folder, so it has to point to the notes
    // folder again.
    SaveSetting(L"Optionen", L"NotizenOrdner", notizen);
    form1->mnuNotizen_Click();
    EXPECT_EQ(Testordner::Inhalt(eigene), "{\\rtf1 meine}");
}

TEST_F(Textfeld, NotizenOrdnerWaehlen)
{
    const std::wstring gewaehlt = basis.Ordner(L"gewählt");
    // No leads on to the folder picker, Cancel ends the matter without one, and Yes sets the
    // folder back to EigeneDateienOrdner. Once a folder is set, the question begins with its path.
    dialoge.Erwarte(MsgBoxFrage{L"Einstellung ändern?", true, vbYesNoCancel | vbQuestion | vbDefaultButton3}, vbNo);
    dialoge.Erwarte(OrdnerFrage{L"Ordner für Notizen wählen:"}, gewaehlt);
    form1->mnuNotizenOrdner_Click();
    EXPECT_EQ(GetSetting(L"Optionen", L"NotizenOrdner"), gewaehlt);
    dialoge.Erwarte(MsgBoxFrage{gewaehlt + L"\r\n\r\nEinstellung ändern?", true}, vbCancel);
    form1->mnuNotizenOrdner_Click();
    dialoge.Erwarte(MsgBoxFrage{L"Einstellung ändern?", true}, vbYes);
    form1->mnuNotizenOrdner_Click();
    EXPECT_EQ(GetSetting(L"Optionen", L"NotizenOrdner"), EigeneDateienOrdner());
}

TEST_F(Textfeld, DreiSeitenMitDatumUndSeitenzahlUndFreigegebenemDrucker)
{
    RecordingDrucker drucker(basis.Ordner(L"Druck"));
    // How many lines fill a page: one page of many lines tells.
    form1->RichTextBox1.Text(Zeilen(1, 400));
    DruckenUndWarten(drucker);
    ASSERT_GE(drucker.Seiten().size(), 2u);
    // The page's text ends with a line break, and the empty piece after it is taken off. The check
    // before makes sure there is a second page; otherwise this would count the lines of the text,
    // not those that fit.
    const size_t jeSeite = qx::Teilen(drucker.Seiten()[0].Text, L"\r\n").size() - 1;
    ASSERT_GT(jeSeite, 5u);

    RecordingDrucker drei(basis.Ordner(L"Druck3"));
    // Two and a half pages, so the count stays at three even if a page holds slightly more or
    // less. With 60 lines a page this prints 150 lines, as 60, 60 and 30.
    form1->RichTextBox1.Text(Zeilen(1, static_cast<int>(2 * jeSeite + jeSeite / 2)));
    DruckenUndWarten(drei);
    // Just the date is compared, together with the closing "h" below; the time of day has moved on
    // since the page was printed.
    const std::wstring datum = FormatDatum(Jetzt(), L"Ddd dd.mm.yyyy ");
    const auto zeilen = Manifestzeilen(drei);
    ASSERT_EQ(zeilen.size(), 4u);  // three pages and the end of the last line
    for (int nr = 1; nr <= 3; ++nr) {
        SCOPED_TRACE(nr);
        // A manifest line holds four fields between tabs: page number, date and time, page label,
        // and the page's text with "|" between its lines.
        const auto felder = qx::Teilen(zeilen[static_cast<size_t>(nr - 1)], L"\t");
        ASSERT_EQ(felder.size(), 4u);
        EXPECT_EQ(felder[0], std::to_wstring(nr));
        EXPECT_EQ(felder[1].rfind(datum, 0), 0u);
        EXPECT_EQ(felder[1].back(), L'h');
        EXPECT_EQ(felder[2], L"Seite " + std::to_wstring(nr));
        EXPECT_GT(std::filesystem::file_size(drei.Seitendatei(nr)), 0u);
    }
    EXPECT_EQ(qx::Teilen(zeilen[0], L"\t")[3].rfind(L"Zeile 1|Zeile 2|", 0), 0u);
    EXPECT_NE(zeilen[2].find(L"Zeile " + std::to_wstring(2 * jeSeite + jeSeite / 2)), std::wstring::npos);
    EXPECT_TRUE(drei.Beendet());
    EXPECT_EQ(drei.Erstellt(), std::vector<std::wstring>{L"Testdrucker"});
    EXPECT_EQ(drei.Offen(), 0);
}

TEST_F(Textfeld, AbbruchNachSeiteEinsLaesstEineSeiteUndGibtDenDruckerFrei)
{
    RecordingDrucker drucker(basis.Ordner(L"Druck"));
    form1->RichTextBox1.Text(Zeilen(1, 400));
    // Runs after each page. The 400 lines need more than one page, so an abort after the first
    // still has something to stop. The message is queued here because it can come no earlier than
    // the flag.
    drucker.NachSeite = [&](const Druckseite& seite) {
        if (seite.Nummer != 1)
            return;
        form1->Abgebrochen = true;
        dialoge.Erwarte(MsgBoxFrage{L"Abgebrochen!"}, vbOK);
    };
    DruckenUndWarten(drucker);
    EXPECT_EQ(drucker.Seiten().size(), 1u);
    EXPECT_TRUE(drucker.AbgebrochenWorden());
    EXPECT_FALSE(drucker.Beendet());
    EXPECT_EQ(drucker.Offen(), 0);
}

TEST_F(Textfeld, OhneDruckerUndOhneAuftrag)
{
    RecordingDrucker drucker(basis.Ordner(L"Druck"));
    drucker.Vorhanden = false;
    dialoge.Erwarte(MsgBoxFrage{L"Kein Drucker vorhanden."}, vbOK);
    form1->mnuDrucken2_Click(1);
    EXPECT_FALSE(form1->TimerDrucker.Enabled());
    // With no job running, the cancel entry still answers, with a message and its sound.
    dialoge.Erwarte(MsgBoxFrage{L"Keine Drucksendung (mehr)", false, vbInformation}, vbOK);
    form1->mnuDrucken2_Click(3);
    EXPECT_TRUE(Gespielt(L"abgebrochen"));
    // A cancelled printer dialog starts no job.
    drucker.Vorhanden = true;
    dialoge.Erwarte(DruckerFrage{}, std::nullopt);
    form1->mnuDrucken2_Click(1);
    EXPECT_FALSE(form1->TimerDrucker.Enabled());
    EXPECT_TRUE(drucker.Erstellt().empty());
}

TEST_F(Textfeld, VorschauNumeriertDieDateiliste)
{
    basis.Ordner(L"Liste");
    basis.Datei(L"Liste\\a.txt", "a");
    basis.Datei(L"Liste\\b.txt", "b");
    form1->Aktualisieren(basis / L"Liste\\");
    form1->Umschalten(1);
    // The file list may fill after the switch has returned, and the preview numbers what is in it,
    // so both files have to be there first.
    ASSERT_TRUE(WartenBis([&] { return form1->File1().ListCount() == 2; }, "the two files"));
    form1->Text2.Text(L"Kopf");
    form1->Text3.Text(L"Fuß");
    form1->Drucktext();
    // Heading, list, footnote in that order.
    const std::wstring text = form1->RichTextBox1.Text();
    const size_t kopf = text.find(L"Kopf\r\n");
    const size_t liste = text.find(L"1. a.txt\r\n2. b.txt\r\n");
    const size_t fuss = text.find(L"Fuß");
    // npos is the largest size_t, so a missing footnote would pass the order check below; these
    // checks for presence close that gap.
    EXPECT_EQ(kopf, 0u) << text;
    EXPECT_NE(liste, std::wstring::npos) << text;
    EXPECT_NE(fuss, std::wstring::npos) << text;
    EXPECT_LT(kopf, liste);
    EXPECT_LT(liste, fuss);
    EXPECT_EQ(form1->mnuHilfeX(1).Tag, L"");
    EXPECT_FALSE(form1->RichTextBox1.Locked());
}

}  // namespace

// The platform's own printing layer on a machine without a printer answers at once.
TEST(Druckdienst, OhnePlattformdruckerKeinKontext)
{
    // With a printer installed, an empty name might well yield a context, so the expectation holds
    // just for a machine without one.
    if (Drucker().DruckerVorhanden())
        GTEST_SKIP() << "a printer is installed here";
    EXPECT_EQ(Drucker().DCErstellen(L""), nullptr);
    EXPECT_EQ(Drucker().DCErstellen(L"Gibt es nicht"), nullptr);
}

TEST(Fusszeilendatum, TagDatumUhrzeit)
{
    // The third value is the weekday, not the day: 4 is Thursday, and 17 is the day of the month.
    SYSTEMTIME zeit{2026, 12, 4, 17, 9, 5, 0, 0};
    EXPECT_EQ(quendrix::Fusszeilendatum(zeit), L"Do 17.12.2026 09:05h");
}

TEST(Textseite, BrichtAnLeerzeichenUndEndetAmUnterenRand)
{
    const HDC dc = CreateCompatibleDC(nullptr);
    // A fixed-pitch font makes the measured width of "x" hold for the other letters too, so a
    // width in pixels can stand for a number of characters.
    const HFONT schrift = CreateFontW(-20, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                                      CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FIXED_PITCH | FF_MODERN, L"Courier New");
    const HGDIOBJ vorher = SelectObject(dc, schrift);
    SIZE zeichen{};
    GetTextExtentPoint32W(dc, L"x", 1, &zeichen);
    TEXTMETRICW masse{};
    GetTextMetricsW(dc, &masse);
    const int zeile = masse.tmHeight + masse.tmExternalLeading;
    // Ten characters a line.
    const LONG breite = 10 * zeichen.cx + zeichen.cx / 2;
    // zeilen is the height of the area in lines and weiter the index of the first character not
    // set. That index is the anfang of the next page, as the two "eins" cases with 15 show:
    // "eins", "zwei" and "drei" take five characters each with their break, and the rest runs from
    // 15 to 19.
    struct Fall {
        std::wstring text;
        size_t anfang;
        int zeilen;
        size_t weiter;
    };
    const Fall faelle[] = {
        {L"abc def ghi jkl", 0, 2, 15},                      // "abc def " and "ghi jkl"
        {L"abc def ghi jkl", 0, 1, 8},                       // the second line does not fit
        {L"eins\rzwei\rdrei\rvier", 0, 3, 15},               // one paragraph a line
        {L"eins\rzwei\rdrei\rvier", 15, 3, 19},              // from a place on
        {L"eins\r\rzwei", 0, 2, 6},                          // an empty paragraph takes a line
        {L"abcdefghijklmnopqrstuvwxyz", 0, 2, 20},           // a long word is broken at the width
        {L"", 0, 1, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.anfang << " " << f.zeilen);
        // The height is an exact multiple of the line height, so one more line would not fit.
        const RECT bereich{0, 0, breite, f.zeilen * zeile};
        EXPECT_EQ(quendrix::TextseiteSetzen(dc, f.text, f.anfang, bereich, false), f.weiter);
    }
    // The old font goes back in first, because GDI does not delete a font that is still selected
    // into a context.
    SelectObject(dc, vorher);
    DeleteObject(schrift);
    DeleteDC(dc);
}
