/*
 * Checks the rules behind the album editor without opening its window: literal input goes into a
 * function, and the text, number or place that comes back is compared with a literal or with a sum
 * worked out from the window size. Where several inputs obey one rule, a table holds them and a
 * loop walks it. The page size and the Recent lists go through stored settings, so those two tests
 * create EigeneEinstellungen before their first read or write. Plaetze turns the layout's result
 * into a map, so the margin test can ask for controls by name.
 */
#include "shared_windows/album/albumlayout.h"
#include "shared_windows/album/albumliste.h"
#include "shared_windows/album/albumseiten_editor.h"
#include "shared_windows/album/recentalbum.h"
#include "tests/support/eigene_einstellungen.h"

#include "common/runtime/einstellungen.h"
#include "common/util/recentabschnitt.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

TEST(AlbumRegeln, Filtermuster)
{
    // Plain words get a star at each end and in place of the space. A filter that already starts
    // with a star gains just the trailing one, "*.*" stays as it is, and an empty filter matches
    // everything.
    const std::pair<const wchar_t*, const wchar_t*> faelle[] = {
        {L"urlaub 2010", L"*urlaub*2010*"},
        {L"*.*", L"*.*"},
        {L"*.jpg;*.png", L"*.jpg;*.png*"},
        {L"*.jpg", L"*.jpg*"},
        {L"", L"*"},
    };
    for (auto [filter, muster] : faelle)
        EXPECT_EQ(qx::AlbumFiltermuster(filter), muster) << filter;
    EXPECT_TRUE(qx::OhneMiniBilder(L"*.bmp;(Bilder ohne Mini*.*)"));
    EXPECT_FALSE(qx::OhneMiniBilder(L"*.bmp"));
    // The word alone is not enough: "xMini2.bmp" counts as a small picture, while a file called
    // just "Mini.bmp" does not.
    EXPECT_TRUE(qx::IstMiniBild(L"xMini2.bmp"));
    EXPECT_FALSE(qx::IstMiniBild(L"Mini.bmp"));
}

// A start entry whose extension the filter misses widens the filter; one it covers does not.
TEST(AlbumRegeln, FilterMitEndung)
{
    // Extensions compare without regard to case, so "*.JPG" covers bild07.jpg and keeps its
    // spelling. An extension that has to be added goes in as lower case: BILD07.JPG adds "*.jpg".
    const std::tuple<const wchar_t*, const wchar_t*, const wchar_t*> faelle[] = {
        {L"*.png", L"C:\\b\\bild07.jpg", L"*.png;*.jpg"},
        {L"*.*", L"C:\\b\\bild07.jpg", L"*.*"},
        {L"*.JPG", L"C:\\b\\bild07.jpg", L"*.JPG"},
        {L"*.png", L"C:\\b\\BILD07.JPG", L"*.png;*.jpg"},
    };
    for (auto [filter, datei, erwartet] : faelle)
        EXPECT_EQ(qx::FilterMitEndung(filter, datei), erwartet) << filter << L" " << datei;
}

TEST(AlbumRegeln, GroessenUndSymbole)
{
    // A KB is 1000 bytes here: 1234567 gives 1234,567, shown rounded as 1.235 with the German
    // thousands point. Small sizes keep one decimal.
    EXPECT_EQ(qx::AlbumGroessentext(500), L"0,5 KB");
    EXPECT_EQ(qx::AlbumGroessentext(0), L"0,0 KB");
    EXPECT_EQ(qx::AlbumGroessentext(1234567), L"1.235 KB");
    // Both limits belong to the middle symbol: 500000 and 1500000 still give PUNKTMITTEL, one byte
    // less or more changes it.
    const std::pair<long long, const wchar_t*> symbole[] = {
        {499999, L"PUNKTKLEIN"}, {500000, L"PUNKTMITTEL"}, {1500000, L"PUNKTMITTEL"}, {1500001, L"PUNKTGROSS"}};
    for (auto [bytes, symbol] : symbole)
        EXPECT_STREQ(qx::AlbumGroessensymbol(bytes), symbol) << bytes;
}

// The columns of a row as drawn and as sorted; the reading number with the folder's digits.
TEST(AlbumRegeln, Zeilenspalten)
{
    qx::Albumzeile zeile;
    zeile.Text = L"Foto.Urlaub.JPG";
    zeile.Groesse = 1500;
    zeile.Nummer = 7;
    zeile.Stellen = 3;
    // The third field, the weekday, is left at 0 because SystemTimeToFileTime ignores it. The "Do"
    // expected below therefore has to come from the date itself; 17 December 2026 is a Thursday.
    SYSTEMTIME zeit{2026, 12, 0, 17, 14, 5, 9, 0};
    SystemTimeToFileTime(&zeit, &zeile.Geaendert);
    EXPECT_EQ(zeile.Spalte(qx::kAlbumspalteDatum), L"2026-12-17 14:05:09 Do");
    // Padded to ten digits, so that sorting the column as text gives the order by size.
    EXPECT_EQ(zeile.Spalte(qx::kAlbumspalteGroesse), L"0000001500");
    EXPECT_EQ(zeile.Spalte(qx::kAlbumspalteKB), L"2 KB");
    EXPECT_EQ(zeile.Spalte(qx::kAlbumspalteEndung), L"JPG");
    EXPECT_EQ(zeile.Spalte(qx::kAlbumspalteEingang), L"007");
    EXPECT_EQ(qx::Stellenzahl(7), 1);
    EXPECT_EQ(qx::Stellenzahl(12), 2);
    EXPECT_EQ(qx::Stellenzahl(150), 3);
}

TEST(AlbumRegeln, Zaehltexte)
{
    // No page size is set, so the default applies. 61 rows make 3 pages, as a started page counts
    // in full, and 61000 bytes are 0,061 MB, shown as 0,1.
    qx::Zaehlung z;
    z.Zeilen = 61;
    z.Gefiltert = 61;
    z.Alle = 64;
    z.Bytes = 61000;
    const qx::Zaehltexte t = qx::AlbumZaehlen(z, L"Tipp");
    EXPECT_EQ(t.Label3, L"Filter: 61 von 64 Dateien, 3 S. 0,1 MB");
    EXPECT_EQ(t.Label4, L"3 Seiten");
    EXPECT_EQ(t.Albumknopf, L"&Album  (3 S.)");
    EXPECT_EQ(t.Labelinfo, L"Neu einlesen? Abbrechen mit [Esc]");
    EXPECT_FALSE(t.InfoRot);
    EXPECT_EQ(t.Label3Tipp, L"Tipp 61.000 Bytes");

    // The hint depends on what is missing: no files at all points to the folder, files that the
    // filter drops point to the filter, and an empty selection asks for files. A cancelled read
    // turns the hint red even with rows in the list. The plural "Seiten" starts at 2, so 0 reads
    // "0 Seite".
    const struct {
        bool auswahl;
        long zeilen, gefiltert, alle;
        bool abbruch;
        const wchar_t *label4, *info;
        bool rot;
    } faelle[] = {
        {false, 31, 31, 31, false, L"2 Seiten", L"Neu einlesen? Abbrechen mit [Esc]", false},
        {false, 30, 30, 31, false, L"1 Seite", L"Neu einlesen? Abbrechen mit [Esc]", false},
        {false, 0, 0, 5, false, L"0 Seite", L" Filter ändern", true},
        {false, 0, 0, 0, false, L"0 Seite", L" Ordner ändern", true},
        {true, 0, 5, 5, false, L"0 Seite", L" Datei(en) auswählen", true},
        {false, 5, 5, 5, true, L"1 Seite", L"Abbruch. Neu einlesen? Abbrechen mit [Esc]", true},
    };
    for (const auto& f : faelle) {
        qx::Zaehlung a;
        a.Auswahl = f.auswahl;
        a.Zeilen = f.zeilen;
        a.Gefiltert = f.gefiltert;
        a.Alle = f.alle;
        a.Abbruchfarbe = f.abbruch;
        const qx::Zaehltexte r = qx::AlbumZaehlen(a, L"");
        EXPECT_EQ(r.Label4, f.label4) << f.zeilen;
        EXPECT_EQ(r.Labelinfo, f.info) << f.zeilen;
        EXPECT_EQ(r.InfoRot, f.rot) << f.zeilen;
    }
}

// Only whole numbers from 1 are pictures per page; a stored value below 1 reads as 1.
TEST(AlbumRegeln, BilderProSeite)
{
    EigeneEinstellungen einstellungen;
    for (const wchar_t* falsch : {L"0", L"abc", L"-3", L"0.5", L"", L"1e3"})
        EXPECT_FALSE(qx::BilderProSeite(falsch)) << falsch;
    EXPECT_EQ(qx::BilderProSeite(L"100"), 100);
    EXPECT_EQ(qx::BilderProSeite(L" 101 "), 101);
    EXPECT_EQ(qx::BilderProSeiteLesen(), 30);
    // Stored directly, past the check that refuses "-3" as input, so the reading side has to cope
    // with it.
    SaveSetting(L"Optionen", L"AlbumbilderproSeite", L"-3");
    EXPECT_EQ(qx::BilderProSeiteLesen(), 1);
}

TEST(AlbumRegeln, Rahmenliste)
{
    const auto zeilen = qx::Rahmenliste();
    // Stops the test on a wrong size, since the lines below index up to entry 26.
    ASSERT_EQ(zeilen.size(), 27u);
    EXPECT_EQ(zeilen[0].first, L"[Abbrechen]");
    EXPECT_EQ(zeilen[26].first, L"[Abbrechen]");
    const wchar_t* erwartet[] = {L"800x600", L"1000x750", L"80x45",   L"150x84",  L"200x112",
                                 L"300x169", L"400x225",  L"500x281", L"800x450", L"1000x562"};
    // Entries 16 to 25, the last ten before the closing "[Abbrechen]". From 80x45 on, the heights
    // are 9/16 of the width as whole numbers: 300 gives 168,75 and so 169, 200 gives 112,5 and so
    // 112.
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(zeilen[16 + i].first, erwartet[i]);
    EXPECT_EQ(zeilen[18].second, L"Seitenverhältnis 16:9");
}

// 25 remembered values end as their first 20 under Recent01 to Recent20; Recent21 to
// Recent24 keep what they held. A value twice in other case is kept once.
TEST(AlbumRegeln, RecentListeVerdichten)
{
    EigeneEinstellungen einstellungen;
    wchar_t key[16];
    for (int i = 0; i <= 24; ++i) {
        swprintf(key, 16, L"Recent%02d", i);
        SaveSetting(L"Test", key, L"Wert" + std::to_wstring(i));
    }
    qx::RecentAbschnittVerdichten(L"Test");
    for (int i = 1; i <= 20; ++i) {
        swprintf(key, 16, L"Recent%02d", i);
        // Values move up one key because Recent00 is emptied: Recent01 gets Wert0 and Recent20
        // gets Wert19. Wert20, which stood in Recent20, is lost.
        EXPECT_EQ(GetSetting(L"Test", key), L"Wert" + std::to_wstring(i - 1)) << i;
    }
    for (int i = 21; i <= 24; ++i) {
        swprintf(key, 16, L"Recent%02d", i);
        EXPECT_EQ(GetSetting(L"Test", key), L"Wert" + std::to_wstring(i)) << i;
    }
    EXPECT_EQ(GetSetting(L"Test", L"Recent00"), L"");

    // Clears the section first; the values left in Recent21 to Recent24 would otherwise be able to
    // fill Recent03, which must end up empty.
    DeleteSetting(L"Test");
    SaveSetting(L"Test", L"Recent00", L"C:\\Bilder");
    SaveSetting(L"Test", L"Recent01", L"c:\\bilder");
    SaveSetting(L"Test", L"Recent02", L"D:\\");
    qx::RecentAbschnittVerdichten(L"Test");
    EXPECT_EQ(GetSetting(L"Test", L"Recent01"), L"C:\\Bilder");
    EXPECT_EQ(GetSetting(L"Test", L"Recent02"), L"D:\\");
    EXPECT_EQ(GetSetting(L"Test", L"Recent03"), L"");
}

// Lays out a window of the given size with a fixed status bar and button height, keyed by control
// name. Reading a name the layout does not return adds a default entry to the map instead of
// failing, so a misspelt name shows up as odd numbers.
std::map<std::wstring, qx::Albumplatz> Plaetze(int breite, int hoehe)
{
    qx::Albummasse m;
    m.Breite = breite;
    m.Hoehe = hoehe;
    m.Statusleiste = 330;
    m.Titelknopf = 540;
    std::map<std::wstring, qx::Albumplatz> plaetze;
    for (const qx::Albumplatz& p : qx::AlbumLayout(m))
        plaetze[p.Name] = p;
    return plaetze;
}

// At any size the list keeps its two 2 % margins and the rows below it share its width; a
// window too narrow for the filter box leaves that box where it was.
TEST(AlbumRegeln, LayoutRaender)
{
    for (auto [breite, hoehe] : {std::pair{11400, 8400}, std::pair{15000, 10000}, std::pair{20000, 14000}}) {
        auto p = Plaetze(breite, hoehe);
        const qx::Albumplatz& liste = p[L"ListView1"];
        // Whole-number arithmetic: at a width of 11400 the margin is 228 and the list's right edge
        // lies at 11172.
        EXPECT_EQ(liste.Links, breite * 2 / 100) << breite;
        EXPECT_EQ(liste.Links + liste.Breite, breite - breite * 2 / 100) << breite;
        const qx::Albumplatz& letzter = p[L"Command1(9)"];
        EXPECT_EQ(letzter.Links + letzter.Breite, liste.Links + liste.Breite) << breite;
        const qx::Albumplatz& sechs = p[L"Label6"];
        EXPECT_EQ(sechs.Links + sechs.Breite + 20, liste.Links + liste.Breite) << breite;
        // The button's lower edge keeps 2 % of the height above the status bar: for 8400 that is
        // 8070 less 161, so 7909. The 540 and 330 must match the values in Plaetze.
        EXPECT_EQ(p[L"Command1(3)"].Oben + 540, hoehe - 330 - (hoehe - 330) * 2 / 100) << breite;
        EXPECT_TRUE(p[L"Text3"].Gueltig());
    }
    auto schmal = Plaetze(6000, 8400);
    EXPECT_FALSE(schmal[L"Text3"].Gueltig());
    EXPECT_TRUE(schmal[L"ListView1"].Gueltig());
}

}  // namespace
