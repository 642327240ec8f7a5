/*
 * Checks the text of a selection page, the bytes of a list file and of a file that grows line by
 * line, and the result of opening a file in the browser. The page tests fill a sample page, turn
 * it into text and split that into lines, so an expectation can name a line by its index. The file
 * tests write into a test folder of their own and compare raw bytes, which makes line ends and the
 * ANSI encoding part of the check. The browser test sets up its own settings, scripted dialogs and
 * a recording starter first, then runs its cases one after another against them.
 */
#include "quendrix/seiten/auswahlseite.h"

#include "common/runtime/einstellungen.h"
#include "common/runtime/val.h"
#include "quendrix/programme/imbrowseroeffnen.h"
#include "tests/support/eigene_einstellungen.h"
#include "tests/support/recording_starter.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/common/util_testhilfen.h"
#include "tests/quendrix/golden.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Splits at CR LF only. The rest after the last break is added even when it is empty, so n breaks
// give n + 1 entries: "a\r\nb" gives "a" and "b", "a\r\n" gives "a" and "", and an empty text
// gives one empty line.
std::vector<std::wstring> Zeilen(const std::wstring& text)
{
    std::vector<std::wstring> zeilen;
    size_t anfang = 0;
    for (auto ende = text.find(L"\r\n"); ende != std::wstring::npos; ende = text.find(L"\r\n", anfang)) {
        zeilen.push_back(text.substr(anfang, ende - anfang));
        anfang = ende + 2;
    }
    zeilen.push_back(text.substr(anfang));
    return zeilen;
}

// The sample names contain "&" and the path also "#", because the page has to treat the two
// differently: "&" is escaped wherever it appears, "#" only inside the link.
qx::Auswahlseite Seite()
{
    qx::Auswahlseite seite;
    seite.Hersteller = L"Trelmark";
    seite.Produktname = L"Quendrix";
    seite.Dateiname = L"Bericht & Plan.lnk";
    seite.Pfad = L"C:\\Daten\\Bericht & Plan #2.doc";
    return seite;
}

TEST(Auswahlseite, ZeilenOhneWarnung)
{
    const auto zeilen = Zeilen(qx::AuswahlseiteText(Seite()));
    // The size is asserted, not just expected, because the fixed indexes below would otherwise
    // read past the end of the vector.
    ASSERT_EQ(zeilen.size(), 27u);
    EXPECT_EQ(zeilen[0], L"<!-- TRELMARK -->");
    EXPECT_EQ(zeilen[1], L"<!-- Automatisch nach Auswahl erstellt von Quendrix -->");
    EXPECT_EQ(zeilen[4], L"<title>Bericht &amp; Plan.lnk</title>");
    EXPECT_EQ(zeilen[7], L"<meta http-equiv=Content-Type content=text/html;CHARSET=iso-8859-1>");
    EXPECT_EQ(zeilen[19], L"<font face=Arial size=3 color=silver>");
    EXPECT_EQ(zeilen[20], L"Auswahl: C:\\Daten\\Bericht &amp; Plan #2.doc<br>");
    EXPECT_EQ(zeilen[21], L"<font size=5>&#187;</font>");
    // In the link "#" becomes %23, since a browser would take a bare "#" as the start of a
    // fragment and cut the path there; the title is only shown and keeps it.
    EXPECT_EQ(zeilen[22], L"<a href=\"C:\\Daten\\Bericht &amp; Plan %232.doc\" title=\"C:\\Daten\\Bericht &amp; Plan #2.doc\">"
                          L"<font size=5>&#187;</font> Bericht &amp; Plan.lnk</a>");
    EXPECT_EQ(zeilen[26], L"</html>");
}

TEST(Auswahlseite, WarnungInRot)
{
    auto seite = Seite();
    seite.Warnung = L"Achtung Systemdatei!\r\nEmpfehlung: Abbrechen [x]\r\n";
    const auto zeilen = Zeilen(qx::AuswahlseiteText(seite));
    ASSERT_EQ(zeilen.size(), 27u);
    EXPECT_EQ(zeilen[21], L"<b><font color=red>Achtung Systemdatei!<br>Empfehlung: Abbrechen [x]<br></font></b>");
}

TEST(Auswahlseite, PfadImTempOrdner)
{
    wchar_t temp[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, temp);
    // GetTempPathW returns the folder with its trailing backslash, so the file name is appended
    // directly.
    EXPECT_EQ(qx::AuswahlseitePfad(), std::wstring(temp) + L"Quendrix.html");
}

TEST(Listendatei, ZeilenMitCrLf)
{
    struct Fall {
        const char* name;
        std::vector<std::wstring> eintraege;
        std::string bytes;
    } const faelle[] = {
        {"drei Zeilen", {L"C:\\a.txt", L"C:\\Büro\\b.txt", L"C:\\c"}, "C:\\a.txt\r\nC:\\B\xFCro\\b.txt\r\nC:\\c\r\n"},
        {"leer", {}, ""},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Testordner ordner;
        // The file exists with other content beforehand, so the empty case shows that old content
        // is removed even when there is no line to write.
        const std::wstring pfad = ordner.Datei(L"Quendrix_Suche.txt", "alter Inhalt\r\n");
        EXPECT_EQ(qx::ListendateiSchreiben(pfad, fall.eintraege), qx::Listenergebnis::Geschrieben);
        EXPECT_EQ(Testordner::Inhalt(pfad), fall.bytes);
    }
}

TEST(Listendatei, AbbruchBehaeltDasGeschriebene)
{
    Testordner ordner;
    const std::wstring pfad = ordner.Pfad() + L"liste.txt";
    int fragen = 0;
    // The callback asks for the stop at its third call. Two lines are in the file by then, so the
    // question comes before an entry is written, and a stop keeps the lines already there.
    EXPECT_EQ(qx::ListendateiSchreiben(pfad, {L"C:\\1", L"C:\\2", L"C:\\3"}, {[&] { return ++fragen == 3; }, {}}),
              qx::Listenergebnis::Abgebrochen);
    EXPECT_EQ(Testordner::Inhalt(pfad), "C:\\1\r\nC:\\2\r\n");
}

TEST(Listendatei, FehlerOhneOrdner)
{
    Testordner ordner;
    EXPECT_EQ(qx::ListendateiSchreiben(ordner.Pfad() + L"fehlt\\tief\\liste.txt", {L"C:\\1"}),
              qx::Listenergebnis::Fehler);
}

TEST(ZeileAnhaengen, HaengtAnUndLegtAn)
{
    Testordner ordner;
    const std::wstring pfad = ordner.Pfad() + L"Suchmaschine.txt";
    EXPECT_EQ(ZeileAnhaengen(pfad, L""), L"");
    EXPECT_TRUE(qxtest::Namen(ordner.Pfad()).empty());  // an empty line writes nothing, not even the file
    // The empty line in the middle leaves no blank line behind: three calls, two lines in the
    // file.
    for (const wchar_t* zeile : {L"C:\\Neu\\Ordner", L"", L"C:\\Neu\\ä.txt"})
        EXPECT_EQ(ZeileAnhaengen(pfad, zeile), L"");
    EXPECT_EQ(Testordner::Inhalt(pfad), "C:\\Neu\\Ordner\r\nC:\\Neu\\\xE4.txt\r\n");
}

// A file that cannot be written gives the caller the error-list entry: number, " = ", the
// description, two blanks, the path and the line.
TEST(ZeileAnhaengen, FehlerGehtAnDenAufrufer)
{
    Testordner ordner;
    // A file stands where the path needs a folder, so opening the target fails.
    const std::wstring pfad = ordner.Datei(L"keinOrdner.txt") + L"\\Suchmaschine.txt";
    const std::wstring eintrag = ZeileAnhaengen(pfad, L"C:\\Neu");
    EXPECT_GT(Val(eintrag), 0) << testing::PrintToString(eintrag);
    EXPECT_NE(eintrag.find(L" = "), std::wstring::npos);
    EXPECT_TRUE(eintrag.ends_with(L"  " + pfad + L"C:\\Neu")) << testing::PrintToString(eintrag);
}

// Opening in the browser needs no main window: it tells its caller whether the file was
// remembered (the caller compacts the list) and what failed (the caller lists it).
TEST(ImBrowserOeffnen, SagtDemAufruferWasZuTunIst)
{
    EigeneEinstellungen einstellungen;
    ScriptedDialogs dialoge;
    RecordingStarter starter;
    Testordner ordner;
    const std::wstring datei = ordner.Datei(L"Bild.png");
    const std::wstring fehlt = ordner.Pfad() + L"fehlt.png";
    const std::wstring kontext = L" Datei oder Programm. Öffnen im Browser. ";
    struct Fall {
        const char* name;
        std::wstring datei;
        bool startGelingt;
        bool gemerkt;
        std::wstring eintrag;
    } const faelle[] = {
        {"geoeffnet", datei, true, true, L""},
        {"Browser startet nicht", datei, false, true, L"53 = Datei nicht gefunden" + kontext + datei},
        {"keine Datei", fehlt, true, false, L""},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        // The cases share one settings store; without this, Recent00 from an earlier case could
        // satisfy the check of the next.
        DeleteSetting(L"Recent_Liste");
        if (!fall.startGelingt)
            starter.ErgebnisFolgt(RecordingStarter::Fehlschlag(ERROR_FILE_NOT_FOUND, 2));
        if (!fall.gemerkt)
            dialoge.Erwarte(MsgBoxFrage{L"Erst eine Datei markieren.", false}, vbOK);
        const qx::Browserergebnis ergebnis = qx::ImBrowserOeffnen(fall.datei, L"Recent_Liste");
        EXPECT_EQ(ergebnis.Gemerkt, fall.gemerkt);
        EXPECT_EQ(ergebnis.Fehlereintrag, fall.eintrag);
        // The file is remembered even if the browser does not start; only a missing file leaves
        // the list empty.
        EXPECT_EQ(GetSetting(L"Recent_Liste", L"Recent00"), fall.gemerkt ? fall.datei : L"");
        EXPECT_EQ(dialoge.Offen(), 0u);
    }
}

}  // namespace

