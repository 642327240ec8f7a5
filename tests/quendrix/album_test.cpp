/*
 * Tests the saving of picture albums as HTML pages through the main window's menu commands. The
 * fixture fills a folder with 31 picture names and loads it into the form. Each test then queues
 * the answers to the dialogs it expects, triggers a command and checks the pages, the form's texts
 * or the stored setting. Answers have to be queued before the click, because the dialogs are asked
 * while the click runs. Pages compared with stored golden files first go through a step that
 * replaces whatever varies between runs.
 */
#include "tests/quendrix/golden.h"
#include "tests/quendrix/hauptfenster_fixture.h"
#include "tests/support/recording_starter.h"

#include "common/util/seitentext.h"
#include "common/util/texte.h"

#include <regex>
#include <string>

namespace {

class Album : public HauptfensterTest {
protected:
    void SetUp() override
    {
        Starten();
        // The space and the "&" make the folder's spelling in links and in HTML text matter.
        ordner = basis.Ordner(L"Fotos & Co") + L"\\";
        // One more than the 30 pictures of a page, so the second page holds a single picture. The
        // files contain just "x", so no test can depend on a picture being decoded.
        for (int i = 1; i <= 31; ++i) {
            wchar_t name[16];
            swprintf(name, 16, L"Foto%02d.JPG", i);
            TextdateiSchreiben(ordner + name, L"x", true);
        }
        form1->Aktualisieren(ordner);
    }

    // The page with what changes from run to run made fixed: the random colour, the date
    // line, the product name of the test and the folders.
    std::string Seite(const std::wstring& pfad) const
    {
        std::string text = Testordner::Inhalt(pfad);
        // Accepts five or six hex digits with no leading zero: both #1A2B3 and #1A2B3C become
        // #FARBE.
        text = std::regex_replace(text, std::regex("color=#[1-9A-F][0-9A-F]{4,5}>"), "color=#FARBE>");
        text = std::regex_replace(text, std::regex("[A-Z][a-z] \\d\\d\\.\\d\\d\\.\\d{4} Uhrzeit \\d\\d:\\d\\d</font>"),
                                  "DATUM</font>");
        // The pairs are applied in order, each to the result of the one before. The folder is
        // listed as link target, in lower case, as written and as HTML text, with separate
        // placeholders for the lower-case and the written form. The page is bytes, so each round
        // converts it to wide text and back.
        for (const auto& [von, nach] : {std::pair{qx::LinkZiel(qx::Klein(ordner)), std::string("ordner\\")},
                                        std::pair{qx::Klein(ordner), std::string("ordner\\")},
                                        std::pair{ordner, std::string("Ordner\\")},
                                        std::pair{qx::HtmlText(ordner), std::string("Ordner\\")},
                                        std::pair{qx::Klein(ProgrammTempOrdner(L"")), std::string("temp\\")},
                                        std::pair{Programm().Produktname, std::string("Quendrix")}})
            text = qx::Ansi(qx::ErsetzenAlle(qx::AusAnsi(text), von, qx::AusAnsi(nach)));
        return text;
    }

    std::wstring ordner;
};

}  // namespace

// 31 pictures at 30 a page: two pages in the temp folder, every link a file address, the
// first page opened at once.
TEST_F(Album, CacheAlbumMitEinunddreissigBildern)
{
    RecordingStarter starter;
    const std::wstring temp = ProgrammTempOrdner(L"");
    form1->mnuSpeichernalsAlbum_Click();
    // The status bar text is compared exactly further down, so the path is expected in lower case.
    const std::wstring erste = qx::Klein(temp + L"album-quendrix001.html");
    EXPECT_EQ(Seite(erste), Testordner::Inhalt(qxtest::GoldenPfad(L"album_cache001.html")));
    EXPECT_EQ(Seite(temp + L"album-quendrix002.html"), Testordner::Inhalt(qxtest::GoldenPfad(L"album_cache002.html")));
    EXPECT_FALSE(DateiVorhanden(temp + L"album-quendrix003.html"));
    ASSERT_FALSE(starter.Aufrufe().empty());
    const auto& start = starter.Aufrufe().front();
    // The three parts are joined because the page's path may stand in whichever of them the start
    // used.
    EXPECT_NE(qx::Klein(start.Datei + start.Befehlszeile + start.Parameter).find(erste), std::wstring::npos);
    EXPECT_TRUE(Gespielt(L"SPEICHERN"));
    EXPECT_EQ(form1->Gespeichert().Caption(), L"...gespeichert");
    EXPECT_EQ(form1->StatusBar1().Panels(1).Text(), erste + L" ...gespeichert");
    // These pages lie in the temp folder and not beside the pictures, so they are removed here and
    // cannot be mistaken for a later run's output.
    DeleteFileW(erste.c_str());
    DeleteFileW((temp + L"album-quendrix002.html").c_str());
}

// Saved beside the pictures: bare links, the list goes to the first page with the page
// filter in front; a second album of that name takes the base with "_" appended.
TEST_F(Album, GespeichertesAlbumImOrdner)
{
    RecordingStarter starter;
    // With 20 a page the 31 pictures split into 20 and 11.
    SaveSetting(L"Optionen", L"AlbumbilderproSeite", L"20");
    dialoge.Erwarte(DateiFrage{true, L"Album speichern", L"Webdatei (*.htm;*.html)|*.htm;*.html|Alle Dateien (*.*)|*.*|",
                               std::nullopt, L"Album-Quendrix.html"},
                    DateiAuswahl{ordner + L"Album-Quendrix.html", 1});
    form1->mnuSpeichernalsAlbumUnter_Click();
    const std::string erste = Seite(ordner + L"album-quendrix001.html");
    // The link and source use the lower-case name, while the alternative text keeps the file's own
    // spelling.
    EXPECT_NE(erste.find("<a  target=_self href=\"foto01.jpg\"><img src=\"foto01.jpg\" alt=\"Foto01.JPG\" border=1 vspace=5 "
                         "hspace=5 width=120 height=90></a>"),
              std::string::npos);
    EXPECT_NE(erste.find("- <a _self href=\"album-quendrix002.html\" title=Albumseite><b> 2 </b></a>"), std::string::npos);
    EXPECT_EQ(erste.find("file:///"), std::string::npos);
    EXPECT_EQ(erste.find("<h2>"), std::string::npos);  // no heading block
    EXPECT_TRUE(DateiVorhanden(ordner + L"album-quendrix002.html"));
    EXPECT_EQ(form1->Text1().Text(), L"*");
    EXPECT_EQ(form1->Text1b().Text(), L"*.html;*.*");
    EXPECT_TRUE(qx::GleichOhneGross(form1->Eingabefeld().Text(), ordner + L"album-quendrix001.html"));
    // Only the file name is shown here, whereas the album in the temp folder reports its full
    // path.
    EXPECT_EQ(form1->StatusBar1().Panels(1).Text(), L"album-quendrix001.html ...gespeichert");

    // The same name is chosen again while the first album's pages still exist. That leads to the
    // offer of Album-Quendrix_.html, and accepting it puts the page number after the underscore:
    // album-quendrix_001.html.
    dialoge.Erwarte(DateiFrage{true}, DateiAuswahl{ordner + L"Album-Quendrix.html", 1});
    dialoge.Erwarte(MsgBoxFrage{L"Hinweis!\r\nAlbumdateien sind schon vorhanden.\r\n\r\nAlbum-Quendrix_.html\r\n"
                                L"Dieser Name ist noch frei. Übernehmen?\r\n\r\n"
                                L"Tipp: Albumdateien können gelöscht und neu erstellt werden.",
                                false, vbOKCancel | vbInformation},
                    vbOK);
    form1->mnuSpeichernalsAlbumUnter_Click();
    EXPECT_TRUE(DateiVorhanden(ordner + L"album-quendrix_001.html"));
}

TEST_F(Album, LeereListeSchreibtNichts)
{
    form1->Text1().Text(L"gibtsnicht*");
    form1->Filtern();
    // The list may still be full right after filtering, and a click at that moment would find
    // pictures to save.
    ASSERT_TRUE(WartenBis([&] { return form1->File1().ListCount() == 0; }, "the empty list"));
    const MsgBoxFrage leer{L"Es sind keine Dateien in der Liste. Filter oder Ordner ändern.", false, vbQuestion};
    dialoge.Erwarte(leer, vbOK);
    form1->mnuSpeichernalsAlbum_Click();
    // Saving under a chosen name has to give the same notice, and no file dialog is queued for it.
    dialoge.Erwarte(leer, vbOK);
    form1->mnuSpeichernalsAlbumUnter_Click();
}

TEST_F(Album, BilderProSeiteEingeben)
{
    const EingabeFrage frage{L"Zahl eingeben:\r\nAnzahl Bilder pro Albumseite.\r\nEmpfohlen werden 30 Bilder.\r\n"
                             L"Die vorhandenen Computerleistungen beachten.",
                             false, L"Album: Anzahl Bilder pro Seite eingeben"};
    // Zero, a negative number, a word and digits followed by letters are all refused. Each click
    // asks once, reports the error and does not ask again.
    for (const wchar_t* falsch : {L"0", L"-3", L"zwölf", L"12abc"}) {
        dialoge.Erwarte(frage, std::wstring(falsch));
        dialoge.Erwarte(MsgBoxFrage{L"Eingabe-Fehler.", false, vbExclamation}, vbOK);
        form1->mnuAlbumBilderproSeite_Click();
    }
    // The fallback "leer" comes back only if no value is stored, so none of the wrong entries was
    // saved.
    EXPECT_EQ(GetSetting(L"Optionen", L"AlbumbilderproSeite", L"leer"), L"leer");
    // Checked before the cancelled prompt below, so the sound must come from the wrong entries.
    EXPECT_TRUE(Gespielt(L"ABGEBROCHEN"));
    // No answer stands for cancelling, and no error message is queued for it.
    dialoge.Erwarte(frage, std::nullopt);
    form1->mnuAlbumBilderproSeite_Click();
    dialoge.Erwarte(frage, std::wstring(L"12"));
    form1->mnuAlbumBilderproSeite_Click();
    EXPECT_EQ(GetSetting(L"Optionen", L"AlbumbilderproSeite", L""), L"12");
    // The last prompt appeared before 12 was stored, so it still suggests 30 after the refused and
    // cancelled entries.
    EXPECT_EQ(dialoge.Gefragt().back().Standard, L"30");
}
