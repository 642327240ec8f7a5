/*
 * Checks the text helpers: cutting out parts of separated lists, shortening, counting, replacing,
 * name checks and the wording of time spans. Most tests are tables of input and expected result,
 * where a missing value means that there is no such part and an empty text that the part is empty
 * or was not found. Some helpers also change the string passed to them, so those tests look at the
 * variable after the call. Two tests put real input into the thread's queue to see long work break
 * off.
 */
#include "common/util/texte.h"
#include "tests/common/util_testhilfen.h"

#include <gtest/gtest.h>

#include <optional>

using testing::PrintToString;

namespace {

using Teil = std::optional<std::wstring>;

}  // namespace

TEST(TextTeile, TextVor)
{
    // A missing separator and one at the very start give the same empty text, so the result alone
    // does not tell them apart.
    EXPECT_EQ(TextVor(L"abc", L";"), L"");
    EXPECT_EQ(TextVor(L";abc", L";"), L"");
    EXPECT_EQ(TextVor(L"ab;c;d", L";"), L"ab");
    EXPECT_EQ(TextVor(L"ab\r\ncd", L"\r\n"), L"ab");
}

TEST(TextTeile, TextTeilZaehltVonHintenUndHaengtTrennerAn)
{
    struct Fall {
        std::wstring text, trenner;
        int nr;
        Teil teil;
    };
    // A negative number is added to the count of separators. The folder path has three: -1 becomes
    // 2, "Bilder"; 3 is the empty part after the last one; 4 and -4 (that is, -1) lie outside.
    // With "x.jpg" at the end the count is still three, so -1 is again "Bilder", not the file.
    const Fall faelle[] = {
        {L"C:\\Daten\\Bilder\\", L"\\", -1, L"Bilder"},
        {L"C:\\Daten\\Bilder\\", L"\\", 0, L"C:"},
        {L"C:\\Daten\\Bilder\\", L"\\", 3, L""},
        {L"C:\\Daten\\Bilder\\", L"\\", 4, std::nullopt},
        {L"C:\\Daten\\Bilder\\", L"\\", -4, std::nullopt},
        {L"C:\\Daten\\Bilder\\x.jpg", L"\\", -1, L"Bilder"},
        {L"a;b;c", L";", 1, L"b"},
        {L"abc", L";", 0, std::nullopt},
        // For a longer separator the count is its characters, not its occurrences.
        {L"a<>b", L"<>", 2, std::nullopt},
        {L"a<>b", L"<>", -1, L"b"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(PrintToString(f.text) + " " + std::to_string(f.nr));
        EXPECT_EQ(TextTeil(f.text, f.trenner, f.nr), f.teil);
    }

    Testordner t;
    std::wstring ordner = t.Ordner(L"Urlaub");
    EXPECT_EQ(TextTeil(ordner, L"\\", -1), Teil(L"Urlaub"));
    // The call leaves the path with a closing backslash in the caller's variable. Without it, -1
    // would name the folder above "Urlaub".
    EXPECT_EQ(ordner, t / L"Urlaub\\");
}

TEST(TextTeile, TextTeilEinfach)
{
    EXPECT_EQ(TextTeilEinfach(L"a;b;c", L";", 2), Teil(L"c"));
    EXPECT_EQ(TextTeilEinfach(L"a;b;c", L";", 3), std::nullopt);
    // Unlike TextTeil, this one does not count from the end: a negative number has no value.
    EXPECT_EQ(TextTeilEinfach(L"a;b;c", L";", -1), std::nullopt);
    EXPECT_EQ(TextTeilEinfach(L"a;;c", L";", 1), Teil(L""));
    EXPECT_EQ(TextTeilEinfach(L"abc", L";", 0), std::nullopt);
}

TEST(TextTeile, TeilMitInhalt)
{
    struct Fall {
        std::wstring text;
        int n;
        std::wstring suche;
        Teil teil;
    };
    // From 1 on, n picks the n-th part that holds the searched text: 1 is "a1", 2 is "a2". Too
    // high a number gives an empty text; no value is left for a text without the separator.
    const Fall faelle[] = {
        {L"x;;a1;b;a2", 2, L"a", L"a2"},
        {L"x;;a1;b;a2", 1, L"a", L"a1"},
        {L"x;;a1;b;a2", 0, L"a", L"x"},
        {L"a1;x", 0, L"a", L""},
        {L"x;;a1;b;a2", 3, L"a", L""},
        {L"abc", 0, L"a", std::nullopt},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(PrintToString(f.text) + " " + std::to_string(f.n));
        EXPECT_EQ(TeilMitInhalt(f.text, L";", f.n, f.suche), f.teil);
    }
}

TEST(ListeKuerzen, BeispielMitNummernUndLuecke)
{
    std::wstring trenner = L";";
    // Of the parts 0 to 4, those below 2 are shown, then the gap, then those from 4 - 1 = 3 on. An
    // end value of 1 thus shows two parts. The numbers are places in the full list, so "d" is
    // still 4.
    EXPECT_EQ(ListeKuerzen(L"a;b;c;d;e", trenner, L"\r\n", 10, 2, L"...", 1, true, true),
              L"1. a\r\n2. b\r\n...\r\n4. d\r\n5. e");
    // The caller's separator is replaced by the new one, so that the variable fits the returned
    // text.
    EXPECT_EQ(trenner, L"\r\n");
}

TEST(ListeKuerzen, Faelle)
{
    struct Fall {
        std::wstring text;
        int maxLaenge, anfang;
        std::wstring luecke;
        int ende;
        bool nummerieren, trennerVerwenden;
        std::wstring ergebnis;
    };
    // A text without the separator comes back as it is, neither numbered nor cut to 3 characters.
    // In the second row the length applies to the single part: "langer Name" keeps 5 characters
    // and gets "...", while "kurz" fits.
    const Fall faelle[] = {
        {L"ohne Trenner", 3, 1, L"-", 1, true, true, L"ohne Trenner"},
        {L"langer Name;kurz", 5, 5, L"", 0, false, true, L"lange...|kurz"},
        // An empty part is skipped together with the gap that would follow it.
        {L"a;;c;d", 10, 1, L"--", 0, true, true, L"1. a|4. d"},
        {L"a;b;c", 10, 0, L"..", 0, false, false, L"..c"},
        // The gap stands after the part at index anfang when that part is shown too.
        {L"a;b;c;d", 10, 1, L"..", 3, false, true, L"a|b|..|c|d"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(PrintToString(f.text));
        EXPECT_EQ(ListeKuerzen(f.text, std::wstring(L";"), L"|", f.maxLaenge, f.anfang, f.luecke, f.ende,
                               f.nummerieren, f.trennerVerwenden),
                  f.ergebnis);
    }
    std::wstring trenner = L";";
    EXPECT_EQ(ListeKuerzen(L"abc", trenner, L"|", 10, 1, L"", 1, false, true), L"abc");
    // Nothing was split, so the separator stays as it was.
    EXPECT_EQ(trenner, L";");
}

TEST(ListeKuerzenExklusiv, WartendeEingabeBeendetDieArbeit)
{
    std::wstring lang;
    for (int i = 0; i < 25000; ++i)
        lang += L"x;";
    {
        // The input waits only within this block; the same list must be worked through to the end
        // afterwards.
        WartendeEingabe taste;
        ASSERT_TRUE(qx::EingabeWartet());
        EXPECT_EQ(ListeKuerzen(lang, std::wstring(L";"), L"|", 10, 5, L"..", 5, false, true), L"");
    }
    ASSERT_FALSE(qx::EingabeWartet());
    // The closing ";" leaves an empty part at index 25000. The end value 2 covers 24998 to 25000,
    // and as the empty one is skipped, two "x" follow the gap.
    EXPECT_EQ(ListeKuerzen(lang, std::wstring(L";"), L"|", 10, 2, L"..", 2, false, true), L"x|x|..|x|x");
}

// A key released that was pressed before the work began (Ctrl+S's S) does not stop it;
// a press does, also one that comes while the release still waits.
TEST(EingabeWartetExklusiv, NurEinDruckBeendetDieArbeit)
{
    WartendeEingabe taste(WartendeEingabe::NurLoslassen);
    EXPECT_FALSE(qx::EingabeWartet());
    EXPECT_FALSE(qx::EingabeWartet());
    taste.Senden(WartendeEingabe::DrueckenUndLoslassen);
    // The queue is searched again within 50 ms; no message may run meanwhile.
    const ULONGLONG ende = GetTickCount64() + 30000;
    bool gesehen = false;
    while (!gesehen && GetTickCount64() < ende)
        gesehen = qx::EingabeWartet();
    EXPECT_TRUE(gesehen);
}

TEST(Namen, NamenPruefen)
{
    const std::wstring zeichen =
        L"\\ / : * ? < > |\"\" Diese Zeichen sind im Namen für Ordner&Dateien nicht möglich.";
    struct Fall {
        std::wstring name;
        bool nurName;
        std::wstring meldung;
    };
    // 230 characters are the longest name allowed, and the limit does not apply to paths. Colon
    // and backslash are refused in a name but belong to a path; a slash, a quote or a bar is
    // refused in both.
    const Fall faelle[] = {
        {std::wstring(230, L'x'), true, L""},
        {std::wstring(231, L'x'), true, L"Zuviele Zeichen. Zeichenfolge verkürzen."},
        {std::wstring(231, L'x'), false, L""},
        {L"a:b", true, zeichen},
        {L"a:b", false, L""},
        {L"C:\\a\\b.txt", false, L""},
        {L"a\\b", true, zeichen},
        {L"a\"b", false, zeichen},
        {L"a|b", false, zeichen},
        {L"a/b", false, zeichen},
        {L"Bericht ä.txt", true, L""},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(PrintToString(f.name) + (f.nurName ? " Name" : " Pfad"));
        EXPECT_EQ(NamenPruefen(f.name, f.nurName), f.meldung);
    }
}

TEST(Namen, UrlTextDekodieren)
{
    // The text is decoded in place as well as returned. Not all escapes are resolved: "%2F" and
    // the lower-case "%e4" stay as they are.
    std::wstring text = L"file:///C:/Eigene%20Dateien/%C4rger%23%E4%FC%F6%DF%DC%D6%2F%e4";
    EXPECT_EQ(UrlTextDekodieren(text), L"file:///C:/Eigene Dateien/Ärger#äüößÜÖ%2F%e4");
    EXPECT_EQ(text, L"file:///C:/Eigene Dateien/Ärger#äüößÜÖ%2F%e4");
    EXPECT_EQ(UrlTextDekodieren(std::wstring()), L"");
}

TEST(Kuerzen, PfadKuerzen)
{
    struct Fall {
        std::wstring pfad;
        int ebenen;
        std::wstring ergebnis;
    };
    // The number says how many parts remain beside the dots: 3 keeps "C:", "Eigene Dateien" and
    // "bild.jpg". A path with no more backslashes than that number is left whole, as in the second
    // row. A closing backslash stays with the last folder.
    const Fall faelle[] = {
        {L"C:\\Eigene Dateien\\Bilder\\Urlaub\\2010\\bild.jpg", 3, L"C:\\Eigene Dateien\\...\\bild.jpg"},
        {L"C:\\a\\b\\c.txt", 3, L"C:\\a\\b\\c.txt"},
        {L"C:\\a\\b\\c\\d\\", 2, L"C:\\...\\d\\"},
        {L"C:\\a\\b\\c.txt", 1, L"...\\c.txt"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(PrintToString(f.pfad) + " " + std::to_string(f.ebenen));
        EXPECT_EQ(PfadKuerzen(f.pfad, f.ebenen), f.ergebnis);
    }
}

TEST(Kuerzen, TextMitteKuerzen)
{
    EXPECT_EQ(TextMitteKuerzen(L"abcdef", 3), L"abcdef");
    // Up to twice the given length stays whole. At 7 characters three remain on either side, and
    // the result, 9 characters, is longer than the original.
    EXPECT_EQ(TextMitteKuerzen(L"abcdefg", 3), L"abc...efg");
    EXPECT_EQ(TextMitteKuerzen(L"", 0), L"");
}

TEST(Zaehlen, AnzahlVorkommen)
{
    EXPECT_EQ(AnzahlVorkommen(L"a;b;;c", L";"), 3);
    EXPECT_EQ(AnzahlVorkommen(L"<br><br>x<br>", L"<br>"), 3);
    // Matches do not overlap: the search goes on behind the last one, so "aaaa" holds "aa" twice,
    // not three times.
    EXPECT_EQ(AnzahlVorkommen(L"aaaa", L"aa"), 2);
    EXPECT_EQ(AnzahlVorkommen(L"abc", L""), 0);
    EXPECT_EQ(AnzahlVorkommen(L"ABC abc", L"abc"), 1);
    EXPECT_EQ(AnzahlVorkommenOhneGross(L"ABC abc Äbc", L"abc"), 2);
    EXPECT_EQ(AnzahlVorkommenOhneGross(L"ÄÖ äö", L"äö"), 2);
    EXPECT_EQ(AnzahlVorkommenOhneGross(L"abc", L""), 0);
}

TEST(Zaehlen, ErsetzenOhneGross)
{
    EXPECT_EQ(ErsetzenOhneGross(L"Haus HAUS haus hAuS", L"haus", L"Hof"), L"Hof Hof Hof Hof");
    // A replacement holding another spelling of the searched text is not replaced again.
    EXPECT_EQ(ErsetzenOhneGross(L"aA", L"a", L"xA"), L"xAxA");
    // Ignoring case does not equate "ß" with "SS", so the second word stays.
    EXPECT_EQ(ErsetzenOhneGross(L"Straße STRASSE", L"ß", L"ss"), L"Strasse STRASSE");
    EXPECT_EQ(ErsetzenOhneGross(L"abc", L"", L"x"), L"abc");
    EXPECT_EQ(ErsetzenOhneGross(L"", L"a", L"x"), L"");
}

TEST(Zaehlen, ZufallszahlBleibtImBereich)
{
    bool gesehen[6] = {};
    for (int i = 0; i < 2000; ++i) {
        const long long zahl = Zufallszahl(-2, 3);
        ASSERT_GE(zahl, -2);
        ASSERT_LE(zahl, 3);
        // The range -2 to 3 is shifted by 2 to the indexes 0 to 5. The two assertions before it
        // end the test on a number outside, which would write beyond the array.
        gesehen[zahl + 2] = true;
    }
    for (bool g : gesehen)
        EXPECT_TRUE(g);
    EXPECT_EQ(Zufallszahl(7, 7), 7);
}

TEST(Zaehlen, TextAuffuellen)
{
    EXPECT_EQ(TextAuffuellen(L"ab", L".", 5), L"ab...");
    EXPECT_EQ(TextAuffuellen(L"abcdef", L".", 5), L"abcdef");
    // Three characters are missing, so the two-character filler is repeated and cut off in its
    // middle.
    EXPECT_EQ(TextAuffuellen(L"ab", L"-=", 5), L"ab-=-");
    EXPECT_EQ(TextAuffuellen(L"ab", L"", 5), L"ab");
}

TEST(Zeit, ZeitspanneText)
{
    // The third field of SYSTEMTIME is the weekday, left at 0 here; the day is the 4, so both
    // values lie on 4 March 2024.
    const SYSTEMTIME zehnUhr{2024, 3, 0, 4, 10, 0, 0, 0};
    const SYSTEMTIME spaet{2024, 3, 0, 4, 23, 30, 0, 0};
    struct Fall {
        long long sekunden;
        SYSTEMTIME jetzt;
        std::wstring text;
    };
    // Days are counted by the midnights passed from the given time on. 90061 seconds are 25:01:01:
    // from 10:00 they lead to 11:01 the next day, one midnight, but from 23:30 to 00:31 two days
    // on. A negative span wraps back from midnight, so -3600 reads 23:00:00.
    const Fall faelle[] = {
        {3725, zehnUhr, L"01:02:05"},
        {0, zehnUhr, L"00:00:00"},
        {86400, zehnUhr, L"00:00:00"},  // one day exactly is not above one day
        {-3600, zehnUhr, L"23:00:00"},
        {90061, zehnUhr, L"25:01:01 >1Tag"},
        {90061, spaet, L"25:01:01 >2Tage"},  // boundaries passed, not whole spans
        {2 * 86400 + 59, zehnUhr, L"48:00:59 >2Tage"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.sekunden);
        EXPECT_EQ(qx::ZeitspanneTextAb(f.sekunden, L"hh:nn:ss", f.jetzt), f.text);
    }
    EXPECT_EQ(ZeitspanneText(61, L"hh:nn:ss"), L"00:01:01");
    // Quoted text in the format is taken over literally, and a single n or s gives the number
    // without a leading zero.
    EXPECT_EQ(ZeitspanneText(61, L"n \"Min\" s \"Sek\""), L"1 Min 1 Sek");
}

TEST(Zeit, VergangeneZeit)
{
    // Passing true starts the measurement and returns nothing; the next line reads it, and expects
    // less than a second to have passed.
    EXPECT_EQ(VergangeneZeitText(true), L"");
    EXPECT_EQ(VergangeneZeitText(false), L"Vergangene Zeit: 00:00:00");
    EXPECT_EQ(qx::VergangeneZeitAus(3725), L"Vergangene Zeit: 01:02:05");
    // Unlike ZeitspanneText, full days are split off, so 48 hours appear as 2 days and the clock
    // part starts again at 00.
    EXPECT_EQ(qx::VergangeneZeitAus(2 * 86400 + 59), L"Vergangene Zeit: 2 Tage(e) +  00:00:59");
}

TEST(Hilfen, KleinGrossUndTeilen)
{
    EXPECT_EQ(qx::Klein(L"ÄÖÜ ABC"), L"äöü abc");
    EXPECT_EQ(qx::Gross(L"äöü abc"), L"ÄÖÜ ABC");
    // Empty parts are kept, also at both ends: four separators give five parts.
    EXPECT_EQ(qx::Teilen(L";a;;b;", L";"), (std::vector<std::wstring>{L"", L"a", L"", L"b", L""}));
    // The search runs from the left and does not look at its own output: the first two "a" become
    // "b", the third is left over.
    EXPECT_EQ(qx::ErsetzenAlle(L"aaa", L"aa", L"b"), L"ba");
}
