/*
 * Holds the search window's texts, result rows, margins and column widths to fixed expected
 * values. The tests hand literal input to functions of qx and compare what comes back; the current
 * time is a parameter too, so the results do not depend on the day of the run. SuchlisteVerdichten
 * differs: it works on a settings section, which carries state from one step to the next and is
 * cleared between its two rounds.
 */
#include "common/runtime/einstellungen.h"
#include "common/util/recentabschnitt.h"
#include "common/util/textdateien.h"
#include "shared_windows/kopierer/kopiererlayout.h"
#include "shared_windows/suche/suchlayout.h"
#include "shared_windows/suche/suchtexte.h"
#include "tests/support/eigene_einstellungen.h"
#include "tests/support/zeitpunkt.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Ages count the calendar or clock boundaries crossed, not full units: Monday 23:00 to Wednesday
// 01:00 is 26 hours but two midnights, so 2 Tage; 10:59 to 12:01 is 62 minutes but passes 11:00
// and 12:00, so 2 St. A span below one minute stays in seconds although the minute changes, as
// 10:00:01 to 10:01:00 shows.
TEST(Suchtexte, AlterDerIndexliste)
{
    const struct {
        std::optional<SYSTEMTIME> datei;
        SYSTEMTIME jetzt;
        const wchar_t* alter;
        // Red marks a missing list or an old one. The cases put the limit somewhere above 2 days
        // and at 33 days or less, without fixing it.
        bool rot;
    } faelle[] = {
        {std::nullopt, Zeit(2024, 1, 3, 1, 0), L"Fehlt noch", true},
        {Zeit(2024, 1, 1, 23, 0), Zeit(2024, 1, 3, 1, 0), L"2 Tage", false},  // Monday 23:00 to Wednesday 01:00
        {Zeit(2024, 1, 3, 10, 59), Zeit(2024, 1, 3, 12, 1), L"2 St.", false},
        {Zeit(2024, 1, 3, 10, 0, 1), Zeit(2024, 1, 3, 10, 1, 0), L"59 Sek.", false},
        {Zeit(2024, 1, 3, 10, 0), Zeit(2024, 1, 3, 11, 0), L"1 St.", false},
        {Zeit(2024, 1, 3, 10, 0, 50), Zeit(2024, 1, 3, 10, 2, 10), L"2 Min.", false},
        {Zeit(2023, 12, 1, 10, 0), Zeit(2024, 1, 3, 10, 0), L"33 Tage", true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(qx::Ansi(f.alter));
        EXPECT_EQ(qx::Indexlistezeitdifferenz(f.datei, f.jetzt), f.alter);
        const qx::Indexhinweis hinweis = qx::IndexlistenHinweis(f.datei, f.jetzt);
        EXPECT_EQ(hinweis.Rot, f.rot);
        EXPECT_TRUE(hinweis.Text.ends_with(L" (-" + std::wstring(f.alter) + L") Aktualisieren?"));
    }
    // Without a file time nothing fills the place after "erstellt", which leaves two blanks in a
    // row.
    EXPECT_EQ(qx::IndexlistenHinweis(std::nullopt, Zeit(2024, 1, 3, 1, 0)).Text,
              L"Indexliste erstellt  (-Fehlt noch) Aktualisieren?");
}

TEST(Suchtexte, ModusUndSuchtext)
{
    EXPECT_EQ(qx::SuchmodusLesen(true, false), 1);
    EXPECT_EQ(qx::SuchmodusLesen(false, true), 2);
    EXPECT_EQ(qx::SuchmodusLesen(true, true), 3);
    // Neither choice counts the same as both, so the mode is 1, 2 or 3 and never 0.
    EXPECT_EQ(qx::SuchmodusLesen(false, false), 3);
    EXPECT_EQ(qx::SuchtextBereinigt(L"c:/a<b>c|d"), L"c:\\a*b*c*d");
}

TEST(Suchtexte, ErgebnisUndTrefferzeilen)
{
    // Mode 1 leaves out the file count and mode 2 the folder count; mode 3 keeps both, even a
    // zero, and the plural stays for a single file.
    EXPECT_EQ(qx::Ergebnistext(1, 1234, 5), L"Gefunden: 1.234 Ordner");
    EXPECT_EQ(qx::Ergebnistext(2, 1234, 5), L"Gefunden: 5 Dateien");
    EXPECT_EQ(qx::Ergebnistext(3, 0, 1), L"Gefunden: 0 Ordner und 1 Dateien");

    const struct {
        const wchar_t* pfad;
        bool ordner;
        const wchar_t* text;
        // Starts at the second-last backslash of the path: c:\a\b\Datei.txt gives \b\Datei.txt,
        // and a path with a single backslash gives an empty text.
        const wchar_t* mehr;
        const wchar_t* bild;
    } faelle[] = {
        {L"c:\\a\\b\\", true, L"c:\\a\\b\\", L"\\b\\", L"ORDNER"},
        {L"c:\\", true, L"c:\\", L"", L"ORDNER"},
        {L"c:\\a\\b\\Datei.txt", false, L"Datei.txt", L"\\b\\Datei.txt", L""},
        {L"c:\\Datei.txt", false, L"Datei.txt", L"", L""},
        {L"c:\\x\\Start.LNK", false, L"Start.LNK", L"\\x\\Start.LNK", L"1KB"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(qx::Ansi(f.pfad));
        const kit::Zeile zeile = qx::Trefferzeile(7, f.pfad, f.ordner);
        EXPECT_EQ(zeile.Text, L"7");
        EXPECT_EQ(zeile.SubItems[0], f.text);
        EXPECT_EQ(zeile.SubItems[1], f.pfad);
        EXPECT_EQ(zeile.SubItems[2], f.ordner ? L"7" : L"");
        EXPECT_EQ(zeile.SubItems[3], f.ordner ? L"" : L"7");
        EXPECT_EQ(zeile.SubItems[8], L"7");
        EXPECT_EQ(zeile.SubItems[9], f.mehr);
        EXPECT_EQ(zeile.Tag, f.pfad);
        EXPECT_EQ(zeile.SmallIcon, f.bild);
    }

    // From 1 January 09:05 to 4 January 08:00 is less than three full days, yet the text says 3:
    // day changes are counted here as well.
    const std::vector<kit::Zeile> leer =
        qx::Fehlzeilen(L"Durchsuchte_Ordner", L"xyz", L"C:\\t\\Suchmachine.txt", Zeit(2024, 1, 1, 9, 5), Zeit(2024, 1, 4, 8, 0));
    ASSERT_EQ(leer.size(), 3u);
    EXPECT_EQ(leer[0].Text, L"Nicht in Durchsuchte_Ordner Siehe Indexliste erstellen (alle Ordner)");
    EXPECT_EQ(leer[1].Text, L"Nicht gefunden mit Filter xyz");
    EXPECT_TRUE(leer[1].Bold);
    EXPECT_EQ(leer[1].ForeColor, RGB(255, 0, 0));
    EXPECT_EQ(leer[2].Text, L"Suchmaschinen-Liste neu einlesen? (Verändert: Mo 01.01.2024 09:05, vor 3 Tag(en))");
    EXPECT_EQ(leer[2].SubItems, (std::vector<std::wstring>{L"C:\\t\\Suchmachine.txt", L"C:\\t\\Suchmachine.txt"}));
}

TEST(Suchtexte, SuchlisteVerdichten)
{
    const EigeneEinstellungen einstellungen;
    const std::wstring abschnitt = L"Recent_OrdnerDateienSuche";
    const auto schluessel = [](int n) { return L"Recent" + std::wstring(n < 10 ? L"0" : L"") + std::to_wstring(n); };
    // 25 distinct entries: 00 to 19 move to 01 to 20, 20 is lost, 21 to 24 stay untouched.
    for (int n = 0; n <= 24; ++n)
        SaveSetting(abschnitt, schluessel(n), L"w" + std::to_wstring(n));
    qx::RecentAbschnittVerdichten(abschnitt);
    EXPECT_EQ(GetSetting(abschnitt, L"Recent00"), L"");
    for (int n = 1; n <= 20; ++n)
        EXPECT_EQ(GetSetting(abschnitt, schluessel(n)), L"w" + std::to_wstring(n - 1));
    for (int n = 21; n <= 24; ++n)
        EXPECT_EQ(GetSetting(abschnitt, schluessel(n)), L"w" + std::to_wstring(n));

    // Values are compared whole and case-blind: "x@y.txt" does not hide "y.txt".
    DeleteSetting(abschnitt);
    const wchar_t* werte[] = {L"bild", L"x@y.txt", L"y.txt", L"BILD", L"z"};
    for (int n = 0; n < 5; ++n)
        SaveSetting(abschnitt, schluessel(n), werte[n]);
    // BILD equals the earlier bild and drops out, the first spelling stays, and z closes the gap,
    // so four values fill Recent01 to Recent04.
    qx::RecentAbschnittVerdichten(abschnitt);
    EXPECT_EQ(GetSetting(abschnitt, L"Recent01"), L"bild");
    EXPECT_EQ(GetSetting(abschnitt, L"Recent02"), L"x@y.txt");
    EXPECT_EQ(GetSetting(abschnitt, L"Recent03"), L"y.txt");
    EXPECT_EQ(GetSetting(abschnitt, L"Recent04"), L"z");
    EXPECT_EQ(GetSetting(abschnitt, L"Recent05"), L"");
}

TEST(Suchlayout, RaenderUndZeilen)
{
    EXPECT_DOUBLE_EQ(qx::Randanteil(0, 6, true), 0.02);
    EXPECT_DOUBLE_EQ(qx::Randanteil(1, 6, true), 0.06);
    EXPECT_DOUBLE_EQ(qx::Randanteil(1, 6, false), 0.02);
    EXPECT_DOUBLE_EQ(qx::Randanteil(1, 1, false), 0.012);

    qx::Suchmasse m;
    m.W = 12000;
    m.H = 8000;
    m.S = 300;
    const qx::Suchlayout l = qx::SuchlayoutBerechnen(m);
    EXPECT_EQ(l.Image1, (qx::Platz{0, 0, 12000, 7700}));
    // The margins are 2 percent of the area above the status bar: 0.02 * 12000 = 240 at the side
    // and 0.02 * (8000 - 300) = 154 at the top. The width left is 12000 - 2 * 240 = 11520.
    EXPECT_EQ(l.Label2, (qx::Platz{240, 154, 11520, 495}));
    EXPECT_EQ(l.Text2.Top, l.Label3.Unten() - 70);
    EXPECT_EQ(l.Command4.Rechts(), 240 + 11520);
    // The list spans the gap between Label4 and the first Command3, so its height is what the
    // other rows leave over.
    EXPECT_EQ(l.ListView2.Top, l.Label4.Unten());
    EXPECT_EQ(l.ListView2.Unten(), l.Command3[0].Top);
    EXPECT_EQ(l.Command3[0].Unten(), l.Text1.Top);
    EXPECT_EQ(l.Label7[4].Top, l.Text1.Unten());
    // The last row ends a margin above the status bar.
    EXPECT_NEAR(l.Label7[3].Unten(), 8000 - 300 - 154, 2);
    EXPECT_EQ(l.Label7[3].Rechts(), 240 + 11520);
    EXPECT_EQ(l.Label7[7].Rechts(), 240 + 11520);

    // A window too small for the list: the list's place is not applied.
    m.H = 3000;
    EXPECT_FALSE(qx::SuchlayoutBerechnen(m).ListView2.Anwendbar());
}

TEST(Suchlayout, Spaltenbreiten)
{
    EXPECT_EQ(qx::Spaltenbreiten(1, 5000), (std::array<int, 11>{4900, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    // The columns add up to 8600 of the 9000. Without the text column they take 800 + 3000 + 500 =
    // 4300, already more than the 4000 of the next case.
    EXPECT_EQ(qx::Spaltenbreiten(2, 9000), (std::array<int, 11>{800, 4300, 3000, 0, 0, 0, 0, 0, 0, 0, 500}));
    // Too narrow for view 2: the text column gets half the list.
    EXPECT_EQ(qx::Spaltenbreiten(2, 4000)[1], 2000);
    // View 1 keeps 100 back from the list's width; 50 - 100 would be negative and ends at 0.
    EXPECT_EQ(qx::Spaltenbreiten(1, 50)[0], 0);
}

}  // namespace
