/*
 * Exercises the tab-separated settings file in both directions: building its header, backup name
 * and lines, collecting stored settings into text, writing that text and reading it back. The code
 * under test gets its surroundings as callbacks, so one recorder supplies the answers about
 * pending input and counts tests, questions and steps. Most reading tests go through a helper that
 * gathers the applied settings in order and hands out the line count. The counts show how often a
 * long run looks for input and where a No ends it. Files are real ones in a temporary test folder.
 */
#include "quendrix/einstellungsdatei/einstellungsdatei.h"

#include "tests/common/util_testhilfen.h"
#include "tests/quendrix/einstellungsdatei_faelle.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using quendrix::Einstellungsrueckmeldung;

// A loop's surroundings that record what the loop asked.
struct Aufzeichnung {
    long schritte = 0;
    long gefragt = 0;
    std::function<bool(long)> wartet = [](long) { return false; };  // by the number of the test
    // The answer given to the question: true lets the loop go on, false ends it.
    bool weiter = true;
    long tests = 0;

    // The three callbacks capture this, so the recorder must stay alive and in place while they
    // are in use. The tests keep it as a local that outlasts the call.
    Einstellungsrueckmeldung Rueckmeldung()
    {
        // Counting happens before the call, so wartet sees the first test as number 1, not 0.
        return {[this] { return wartet(++tests); },
                [this] {
                    ++gefragt;
                    return weiter;
                },
                [this] { ++schritte; }};
    }
};

// Runs the reader on a file and returns the settings in the order they were applied. The line
// count comes back through zeilen and also covers lines that set nothing, so it can exceed the
// size of the result.
std::vector<Einstellungstripel> Lesen(const std::wstring& pfad, Aufzeichnung& aufzeichnung, long& zeilen)
{
    std::vector<Einstellungstripel> angewandt;
    zeilen = quendrix::EinstellungsdateiLesen(
        pfad, [&](const std::wstring& a, const std::wstring& s, const std::wstring& w) { angewandt.emplace_back(a, s, w); },
        aufzeichnung.Rueckmeldung());
    return angewandt;
}

TEST(Einstellungsdatei, KopfzeileUndSicherungsname)
{
    // SYSTEMTIME puts the day of the week third and the day of the month fourth; here both are 1.
    // A new date needs both fields changed together, or the weekday text no longer fits.
    const SYSTEMTIME zeit{2027, 2, 1, 1, 9, 5, 7, 0};  // Monday, 1 Feb 2027, 09:05:07
    const std::wstring kopf = quendrix::EinstellungsKopfzeile(L"Quendrix", zeit);
    EXPECT_EQ(kopf, L"[+++ Quendrix, Liste gespeichert:  Mo 01.02.2027 09:05. Trennzeichen = TABulator. "
                    L"Einlesbare Einstellungen, Vorsicht bei Veränderungen. +++]");
    // The reader takes nothing from a line without a TAB, so a header free of TABs passes through
    // it without becoming a setting.
    EXPECT_EQ(kopf.find(L'\t'), std::wstring::npos);
    // The time uses dots because Windows file names can't hold a colon. The old name stays whole,
    // extension included, and .txt is added again at the end.
    EXPECT_EQ(quendrix::Sicherungsname(L"C:\\P\\Quendrix_Einstellungen.txt", zeit),
              L"C:\\P\\Quendrix_Einstellungen.txt Sicherungskopie 2027-02-01 Mo 09.05.07.txt");
    // The value is followed by a TAB too, so a line carries three TABs before its CR LF.
    EXPECT_EQ(quendrix::Einstellungszeile(L"Optionen", L"Design", L"5"), L"Optionen\tDesign\t5\t\r\n");
}

TEST(Einstellungsdatei, SammelnInAbschnittsfolge)
{
    // The map sorts its keys, so Optionen comes first here but second in the expected text: the
    // order must come from the section list. Recent_FarbenNamen is stored as well, yet has no line
    // in the result.
    const std::map<std::wstring, std::vector<std::pair<std::wstring, std::wstring>>> speicher = {
        {L"Symbolleiste", {{L"Toolbar1", L"a"}}},
        {L"Recent_FarbenNamen", {{L"Recent_FarbenNamen", L"255"}}},
        {L"Optionen", {{L"Design", L"5"}, {L"RecentAnzahl", L"12"}}},
        {L"Recent_Ordner", {{L"Recent01", L"C:\\A\\"}}},
        {L"Recent_OrdnerDateienSuche", {{L"Recent00", L"x"}}},
    };
    std::vector<std::wstring> gelesen;
    Aufzeichnung aufzeichnung;
    const auto zeilen = quendrix::EinstellungenSammeln(
        [&](const std::wstring& abschnitt) {
            gelesen.push_back(abschnitt);
            const auto it = speicher.find(abschnitt);
            return it == speicher.end() ? std::vector<std::pair<std::wstring, std::wstring>>{} : it->second;
        },
        aufzeichnung.Rueckmeldung());
    ASSERT_TRUE(zeilen);
    EXPECT_EQ(zeilen->Text, L"Recent_Ordner\tRecent01\tC:\\A\\\t\r\n"
                            L"Optionen\tDesign\t5\t\r\n"
                            L"Optionen\tRecentAnzahl\t12\t\r\n"
                            L"Recent_OrdnerDateienSuche\tRecent00\tx\t\r\n"
                            L"Symbolleiste\tToolbar1\ta\t\r\n");
    EXPECT_EQ(zeilen->Anzahl, 5);
    // Sections with nothing stored are asked for too, each once and in list order.
    EXPECT_EQ(gelesen, quendrix::Einstellungsabschnitte());
    ASSERT_EQ(gelesen.size(), 17u);
    EXPECT_EQ(aufzeichnung.schritte, 5);  // sections 3, 6, 9, 12 and 15
}

TEST(Einstellungsdatei, SammelnFragtAlle300ZeilenBeiEingabe)
{
    std::vector<std::pair<std::wstring, std::wstring>> viele;
    for (int i = 0; i < 700; ++i)
        viele.emplace_back(L"K" + std::to_wstring(i), L"v");
    // Only Optionen has entries, so the 700 lines come from a single section and the tests for
    // input have to fall inside it.
    const auto lesen = [&](const std::wstring& abschnitt) {
        return abschnitt == L"Optionen" ? viele : std::vector<std::pair<std::wstring, std::wstring>>{};
    };
    struct Fall {
        const char* name;
        bool weiter;
        bool ergebnis;
        long tests;
    } const faelle[] = {
        {"Nein bricht alles ab", false, false, 1},
        {"Ja geht weiter", true, true, 3},  // before lines 1, 301 and 601
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Aufzeichnung aufzeichnung;
        // Input is pending at every test, so each test leads to the question.
        aufzeichnung.wartet = [](long) { return true; };
        aufzeichnung.weiter = fall.weiter;
        const auto zeilen = quendrix::EinstellungenSammeln(lesen, aufzeichnung.Rueckmeldung());
        // A No yields no result at all, not the lines gathered so far.
        EXPECT_EQ(zeilen.has_value(), fall.ergebnis);
        EXPECT_EQ(aufzeichnung.tests, fall.tests);
        if (zeilen) {
            EXPECT_EQ(zeilen->Anzahl, 700);
        }
    }
}

TEST(Einstellungsdatei, SchlechteDateien)
{
    Testordner ordner;
    for (const auto& fall : Einstellungsdateifaelle()) {
        SCOPED_TRACE(fall.name);
        Aufzeichnung aufzeichnung;
        long zeilen = -1;
        // This call fills both zeilen and the recorder, so it has to stand in a statement before
        // the two checks that read them.
        EXPECT_EQ(Lesen(ordner.Datei(L"e.txt", fall.inhalt), aufzeichnung, zeilen), fall.einstellungen);
        EXPECT_EQ(zeilen, fall.zeilen);
        // A file of three lines makes four tests, an empty one makes one.
        EXPECT_EQ(aufzeichnung.tests, fall.zeilen + 1);  // before every line and before the end
    }
    Aufzeichnung aufzeichnung;
    long zeilen = -1;
    // A missing file reads like an empty one: no settings and a count of 0.
    EXPECT_TRUE(Lesen(ordner / L"fehlt.txt", aufzeichnung, zeilen).empty());
    EXPECT_EQ(zeilen, 0);
}

// Written and read back, every value comes back: the file stays ANSI while every value fits
// and is UTF-8 with its byte order mark when one does not.
TEST(Einstellungsdatei, WerteUeberlebenDenWegDurchDieDatei)
{
    // The byte fc stands for ü in Windows-1252, so the first case expects such an ANSI code page.
    // A hex escape swallows every hex digit after it; these end properly because l and R are not
    // hex digits.
    const struct {
        const char* name;
        std::vector<Einstellungstripel> einstellungen;
        std::string anfang;
    } faelle[] = {
        {"ANSI", {{L"Optionen", L"Ordner", L"C:\\Müll\\"}}, "Optionen\tOrdner\tC:\\M\xfcll\\\t\r\n"},
        {"außerhalb von ANSI",
         {{L"Recent_Ordner", L"Recent01", L"C:\\Фото 日本\\"}, {L"Optionen", L"Ordner", L"C:\\Müll\\"}},
         "\xef\xbb\xbfRecent_Ordner\tRecent01\tC:\\\xd0\xa4"},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Testordner ordner;
        std::wstring text;
        for (const auto& [a, s, w] : fall.einstellungen)
            text += quendrix::Einstellungszeile(a, s, w);
        const std::wstring pfad = ordner / L"e.txt";
        // The checks below read this file, so a result other than 0 ends the whole test, later
        // cases included.
        ASSERT_EQ(quendrix::EinstellungsdateiSchreiben(pfad, text), 0u);
        // For the ANSI case the prefix is the complete file. The other stops after the first
        // Cyrillic letter, enough to show the byte order mark and the encoding.
        EXPECT_TRUE(Testordner::Inhalt(pfad).starts_with(fall.anfang));
        Aufzeichnung aufzeichnung;
        long zeilen = -1;
        EXPECT_EQ(Lesen(pfad, aufzeichnung, zeilen), fall.einstellungen);
    }
}

TEST(Einstellungsdatei, EingabeVorEinerZeileFragtUndNeinHoertAuf)
{
    Testordner ordner;
    const std::wstring pfad = ordner.Datei(L"e.txt", "Optionen\tA\t1\t\r\nOptionen\tB\t2\t\r\nOptionen\tC\t3\t\r\n");
    struct Fall {
        const char* name;
        bool weiter;
        long zeilen;
        size_t einstellungen;
    } const faelle[] = {{"Nein", false, 1, 1}, {"Ja", true, 3, 3}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Aufzeichnung aufzeichnung;
        aufzeichnung.wartet = [](long test) { return test == 2; };  // input pending before line 2
        aufzeichnung.weiter = fall.weiter;
        long zeilen = 0;
        EXPECT_EQ(Lesen(pfad, aufzeichnung, zeilen).size(), fall.einstellungen);
        EXPECT_EQ(zeilen, fall.zeilen);
        // Input shows up at test 2 alone, so there is one question whichever answer is given.
        EXPECT_EQ(aufzeichnung.gefragt, 1);
    }
}

// 50 MB of lines a user's editor may have made: settings with an empty field, lines without
// TAB, and every 1000th line a setting of its own. Read in one pass with a step every 300 lines.
TEST(Einstellungsdatei, FuenfzigMegabyte)
{
    Testordner ordner;
    const std::wstring pfad = ordner / L"gross.txt";
    std::string inhalt;
    // The loop stops at the first line that passes 50 MB, so 52 MB hold the text without a
    // reallocation.
    inhalt.reserve(52u << 20);
    long zeilen = 0, gesetzt = 0;
    while (inhalt.size() < (50u << 20)) {
        ++zeilen;
        if (zeilen % 1000 == 0) {
            ++gesetzt;
            inhalt += "Optionen\tSchluessel" + std::to_string(gesetzt) + "\tWert\t\r\n";
        } else if (zeilen % 2 == 0) {
            // These have a section and a name but an empty value, and the expected count shows
            // that they are not applied.
            inhalt += "Recent_Liste\tRecent" + std::to_string(zeilen) + "\t\t\r\n";
        } else {
            inhalt += "Eine Zeile ohne Trennzeichen, wie sie ein Editor hinterlassen kann, Nummer " +
                      std::to_string(zeilen) + "\r\n";
        }
    }
    ordner.Datei(L"gross.txt", inhalt);
    // clear() keeps the memory; shrink_to_fit() asks for its release before the file is read.
    inhalt.clear();
    inhalt.shrink_to_fit();
    Aufzeichnung aufzeichnung;
    long gelesen = 0;
    const auto angewandt = Lesen(pfad, aufzeichnung, gelesen);
    EXPECT_EQ(gelesen, zeilen);
    ASSERT_EQ(angewandt.size(), static_cast<size_t>(gesetzt));
    EXPECT_EQ(angewandt.back(), Einstellungstripel(L"Optionen", L"Schluessel" + std::to_wstring(gesetzt), L"Wert"));
    // Whole blocks count: 1000 lines would give 3 steps, as the last 100 fill no block.
    EXPECT_EQ(aufzeichnung.schritte, zeilen / 300);
}

}  // namespace
