/*
 * Checks the copier's marking and history rules as plain functions, without a window or files on
 * disk. Tables of inputs cover the count text and the comparison of file times between the two
 * panes. The history tests go from raw settings values to the menu texts, and from a filled record
 * through its written form back to the fields.
 */
#include "shared_windows/kopierer/markierung.h"
#include "shared_windows/kopierer/vorgaenge.h"

#include <gtest/gtest.h>

namespace {

TEST(KopiererMarkierung, ZaehltextMitDemSpaeterenHinweis)
{
    struct Fall {
        long long markiert, gelistet, alle;
        unsigned long long bytes;
        const wchar_t* text;
    };
    // The total shown is the third number, not the listed one: 2 marked, 12 listed, 30 in all
    // gives "2 von 30". With nothing marked, the hint depends on what is missing: files listed
    // asks for a choice, none listed for another filter, none at all for another folder. 12345678
    // bytes are expected as 12,4 MB, where a single rounding to one decimal gives 12,3.
    const Fall faelle[] = {
        {0, 30, 30, 0, L"Markiert: 0 von 30 Datei(en) = Datei(en) auswählen 0,0 MB"},
        {2, 12, 30, 1500000, L"Markiert: 2 von 30 Datei(en) = 1,5 MB"},
        {0, 0, 30, 0, L"Markiert: 0 von 30 Datei(en) = Filter ändern 0,0 MB"},
        {0, 0, 0, 0, L"Markiert: 0 von 0 Datei(en) = Ordner ändern 0,0 MB"},
        {1, 1, 1, 12345678, L"Markiert: 1 von 1 Datei(en) = 12,4 MB"},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(qx::MarkiertText(f.markiert, f.gelistet, f.alle, f.bytes), f.text);
}

TEST(KopiererMarkierung, ZeitvergleichNachNamenOhneGrossschreibung)
{
    // The second number is the same throughout, so the first decides. A name found in neither list
    // counts as older.
    const qx::Dateizeiten links = {{L"a.txt", {100, 1}}, {L"b.txt", {100, 1}}, {L"c.txt", {300, 1}}};
    const qx::Dateizeiten rechts = {{L"a.txt", {200, 1}}, {L"b.txt", {100, 1}}, {L"c.txt", {100, 1}}};
    using V = qx::Zeitvergleich;
    struct Fall {
        const wchar_t* name;
        V ergebnis;
    };
    for (const Fall& f : {Fall{L"A.TXT", V::Aelter}, Fall{L"b.txt", V::Gleich}, Fall{L"c.txt", V::Neuer},
                          Fall{L"fehlt.txt", V::Aelter}})
        EXPECT_EQ(qx::DateizeitVergleichen(links, rechts, f.name), f.ergebnis) << f.name;
    EXPECT_STREQ(qx::Vergleichsbild(V::Aelter), L"ALT");
    EXPECT_STREQ(qx::Vergleichsbild(V::Gleich), L"GLEICH");
    EXPECT_STREQ(qx::Vergleichsbild(V::Neuer), L"NEU");
}

TEST(KopiererMarkierung, VerlaufssaetzeUndIhreMenuetexte)
{
    // Five values give two records: "Recent00" and the empty one are left out, and "Recent03"
    // repeats "Recent01" in other case. "Recent04" shows that "@" separates fields as "|" does.
    const std::vector<std::pair<std::wstring, std::wstring>> werte = {
        {L"Recent00", L"neu|C:\\A\\|||C:\\B\\"}, {L"Recent01", L"eins|C:\\A\\|||C:\\B\\"},
        {L"Recent02", L""},                      {L"Recent03", L"EINS|c:\\a\\|||c:\\b\\"},
        {L"Recent04", L"zwei@C:\\X\\@@@D:\\Y\\"}};
    const std::vector<std::wstring> saetze = qx::Verlaufssaetze(werte);
    ASSERT_EQ(saetze.size(), 2u);
    EXPECT_EQ(qx::Verlaufsmenuetext(1, saetze[0]), L"1. Markierungen: eins   A <> B\tC:\\A\\ - C:\\B\\");
    EXPECT_EQ(qx::Verlaufsmenuetext(2, saetze[1]), L"2. Markierungen: zwei   X <> Y\tC:\\X\\ - D:\\Y\\");
}

// A record written by a file operation reads back field by field, NULs of its lists kept.
TEST(KopiererMarkierung, VerlaufssatzGelesenWieGeschrieben)
{
    qx::Verlaufsdaten d;
    d.Zeit = L"2026-12-18 07:00:00 Fr";
    d.Vorgang = 3;
    d.Ordner1 = L"C:\\A\\";
    // The lengths are given because a plain literal would end at its first NUL. 24 = two paths of
    // 10 characters, a NUL after each, one more, and the literal's own terminator.
    d.Quellen = std::wstring(L"C:\\A\\a.txt\0C:\\A\\b.txt\0\0", 24);
    d.Filter1 = L"*.txt";
    d.Ordner1b = L"C:\\B\\";
    d.Ziele = std::wstring(L"C:\\B\\x.txt\0\0", 12);
    d.Links1_Rechts2 = 2;
    d.Umbenannte = std::wstring(L"C:\\B\\x 2026.txt\0", 16);
    const qx::Verlaufsdaten e = qx::VerlaufsdatenLesen(qx::Verlaufseintrag(d));
    // The time does not come back unchanged: the name of operation 3 is appended to it.
    EXPECT_EQ(e.Zeit, d.Zeit + L" Datei(en) umbenennen");
    EXPECT_EQ(e.Vorgang, 3);
    EXPECT_EQ(e.Ordner1, d.Ordner1);
    EXPECT_EQ(e.Quellen, d.Quellen);
    EXPECT_EQ(e.Filter1, d.Filter1);
    EXPECT_EQ(e.Ordner1b, d.Ordner1b);
    EXPECT_EQ(e.Ziele, d.Ziele);
    EXPECT_EQ(e.Links1_Rechts2, 2);
    EXPECT_EQ(e.Umbenannte, d.Umbenannte);
    // The NUL-separated list becomes a set that ignores case but compares whole paths, so a longer
    // name with the same beginning is not found.
    const qx::Pfadmenge menge = qx::PfadlistenMenge(e.Quellen);
    EXPECT_TRUE(menge.Enthaelt(L"c:\\a\\B.TXT"));
    EXPECT_FALSE(menge.Enthaelt(L"C:\\A\\a.txt.bak"));

    const qx::Verlaufsdaten kurz = qx::VerlaufsdatenLesen(L"nur Zeit");
    EXPECT_EQ(kurz.Zeit, L"nur Zeit");
    EXPECT_TRUE(kurz.Umbenannte.empty());
}

}  // namespace
