/*
 * Checks the order, notifications, keys and change counter of the list model without a window.
 * Rows go in through small helpers, an observer records what the model reports as strings, and the
 * tests compare those strings and the row texts with literal lists. Sort settings are made first
 * and Sortieren applies them, while a model set to Sorted places new rows itself. The name-sorting
 * test takes its expected order from the platform's own comparison instead of from literals.
 */
#include "common/kit/controls/listenmodell.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

// Records what a view would hear.
struct Protokoll : kit::ListenBeobachter {
    // In the order of the calls. Tests clear it to look only at what the next steps report.
    std::vector<std::string> meldungen;
    // Index first, then count: "eingefuegt 2+1" is one row now standing at index 2.
    void ZeilenEingefuegt(std::size_t stelle, std::size_t anzahl) override
    {
        meldungen.push_back("eingefuegt " + std::to_string(stelle) + "+" + std::to_string(anzahl));
    }
    void ZeileEntfernt(std::size_t stelle) override { meldungen.push_back("entfernt " + std::to_string(stelle)); }
    // The permutation is dropped, so these tests see that a reordering was reported but not which
    // row went where.
    void ZeilenUmgeordnet(const std::vector<std::size_t>&) override { meldungen.push_back("umgeordnet"); }
    void ZeileGeaendert(std::size_t stelle) override { meldungen.push_back("geaendert " + std::to_string(stelle)); }
    void AllesNeu() override { meldungen.push_back("alles"); }
    void ModellEntfernt() override { meldungen.push_back("weg"); }
};

kit::Zeile Reihe(const std::wstring& text, const std::wstring& spalte1 = L"", const std::wstring& key = L"")
{
    kit::Zeile z;
    z.Text = text;
    z.Key = key;
    // An empty spalte1 leaves SubItems empty, so the row has no column 1 at all. Reading it still
    // gives an empty text.
    if (!spalte1.empty())
        z.SubItems = {spalte1};
    return z;
}

std::vector<std::wstring> Texte(const kit::ListenModell& m)
{
    std::vector<std::wstring> texte;
    for (size_t i = 0; i < m.Anzahl(); ++i)
        texte.push_back(m[i].Text);
    return texte;
}

// One line of the sort table: column, direction and numeric flag go into the model, erwartet is
// the text of column 0 after sorting. The name only labels a failure.
struct Sortierfall {
    const char* name;
    int spalte;
    int reihenfolge;
    bool zahlen;
    std::vector<std::wstring> erwartet;
};

TEST(ListenModell, RowsGoInAtTheirPlaceUnlessTheListIsSorted)
{
    kit::ListenModell m;
    Protokoll p;
    m.Beobachter(&p);
    m.Hinzufuegen(Reihe(L"b"));
    m.Einfuegen(0, Reihe(L"a"));
    m.Einfuegen(99, Reihe(L"d"));  // past the end: appended
    m.Einfuegen(2, Reihe(L"c"));
    EXPECT_EQ(Texte(m), (std::vector<std::wstring>{L"a", L"b", L"c", L"d"}));
    // The index reported is where the row really went: d asked for 99 and is told as 2, because a
    // and b were already there. Then c takes index 2 and pushes d to 3.
    EXPECT_EQ(p.meldungen, (std::vector<std::string>{"eingefuegt 0+1", "eingefuegt 0+1", "eingefuegt 2+1",
                                                     "eingefuegt 2+1"}));
    EXPECT_EQ(m.StelleVon(m[3]), 3u);
    m.Sorted(true);
    m.SortOrder(kit::lvwDescending);
    // The requested index 0 has no effect here: bb lands at index 2, between c and b in descending
    // order.
    m.Einfuegen(0, Reihe(L"bb"));  // a sorted list takes its order
    EXPECT_EQ(Texte(m), (std::vector<std::wstring>{L"d", L"c", L"bb", L"b", L"a"}));
    m.Beobachter(nullptr);
}

TEST(ListenModell, SortsStablyByTextOrNumbersInEitherOrder)
{
    // Text, sub-item 1.
    const std::vector<std::pair<std::wstring, std::wstring>> zeilen = {
        {L"b", L"10"}, {L"A", L"9"}, {L"c", L"100"}, {L"a", L"9"}, {L"Ä", L""}, {L"d", L"x"}, {L"e", L"nan"}};
    // Equal rows keep their insertion order in both directions: A stays before a even when
    // descending. So descending turns the comparison round and does not just reverse an ascending
    // result. As text, column 1 runs "", "10", "100", "9", "9", "nan", "x"; as numbers it runs 9,
    // 9, 10, 100 after the three rows without a number.
    const Sortierfall faelle[] = {
        {"Text aufsteigend, ohne Gross/Klein, gleiche bleiben in Reihe", 0, kit::lvwAscending, false,
         {L"A", L"a", L"Ä", L"b", L"c", L"d", L"e"}},
        {"Text absteigend", 0, kit::lvwDescending, false, {L"e", L"d", L"c", L"b", L"Ä", L"A", L"a"}},
        {"Spalte als Text", 1, kit::lvwAscending, false, {L"Ä", L"b", L"c", L"A", L"a", L"e", L"d"}},
        // "nan" reads as no number, like "x": otherwise no order would hold.
        {"Spalte als Zahl; Texte ohne Zahl zuerst", 1, kit::lvwAscending, true,
         {L"Ä", L"d", L"e", L"A", L"a", L"b", L"c"}},
        {"Spalte als Zahl absteigend", 1, kit::lvwDescending, true, {L"c", L"b", L"A", L"a", L"Ä", L"d", L"e"}},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        // A new model for each case, since ties depend on the order before the sort and an earlier
        // case would have changed it.
        kit::ListenModell m;
        for (const auto& [text, spalte] : zeilen)
            m.Hinzufuegen(Reihe(text, spalte));
        m.SortKey(fall.spalte);
        m.SortOrder(fall.reihenfolge);
        m.SortNumeric(fall.zahlen);
        m.Sortieren();
        EXPECT_EQ(Texte(m), fall.erwartet);
    }
}

TEST(ListenModell, SortsNamesAsThePlatformComparesThem)
{
    // Names of blanks, dots, digits and letters are compared without the platform, and names
    // of printable ASCII sorted by keys put together from each character's weight; others
    // (hyphens, umlauts...) by the platform. Both must give the platform's order, also mixed, and a
    // list already in that order must stay as it is.
    const std::wstring zeichen = L" .09azAZ-_äÄß~'!#(){}[]+,;=@^`";
    // The fixed seed gives the same names in every run, so a failure can be repeated.
    std::mt19937 zufall(7);
    // With einfach set, only the first eight characters of zeichen are drawn: blank, dot, 0, 9, a,
    // z, A and Z. The 8 below must follow if that string is reordered.
    const auto name = [&](bool einfach) {
        std::wstring text = zufall() % 3 == 0 ? L"Datei " : L"";
        // Runs k + 1 times with k from 0 to 5, so one to six characters follow the optional start
        // and no name is empty.
        for (int k = static_cast<int>(zufall() % 6); k >= 0; --k)
            text += zeichen[zufall() % (einfach ? 8 : zeichen.size())];
        return text;
    };
    for (const int reihenfolge : {kit::lvwAscending, kit::lvwDescending}) {
        SCOPED_TRACE(reihenfolge);
        // The reference order. Names the platform calls equal are "not before" in either
        // direction, so stable_sort leaves them as they were, which is what the model must do too.
        const auto vorher = [&](const std::wstring& a, const std::wstring& b) {
            const int vergleich = CompareStringW(LOCALE_USER_DEFAULT, NORM_IGNORECASE, a.c_str(), static_cast<int>(a.size()),
                                                 b.c_str(), static_cast<int>(b.size()));
            return reihenfolge == kit::lvwAscending ? vergleich == CSTR_LESS_THAN : vergleich == CSTR_GREATER_THAN;
        };
        // Pairs: the two rows come out in the platform's order.
        for (int i = 0; i < 4000; ++i) {
            // When i is a multiple of 4 both names are simple, for other even i only the first is,
            // and for odd i both draw from the full set. That covers both ways of comparing and
            // their mixture.
            const std::vector<std::wstring> paar = {name(i % 2 == 0), name(i % 4 == 0)};
            std::vector<std::wstring> erwartet = paar;
            std::stable_sort(erwartet.begin(), erwartet.end(), vorher);
            kit::ListenModell m;
            for (const std::wstring& text : paar)
                m.Hinzufuegen(Reihe(text));
            m.SortOrder(reihenfolge);
            m.Sortieren();
            ASSERT_EQ(Texte(m), erwartet) << "\"" << std::string(paar[0].begin(), paar[0].end()) << "\" / \""
                                         << std::string(paar[1].begin(), paar[1].end()) << "\"";
        }
        // Many rows, also all with the same start; once in order they are not moved again.
        for (const std::wstring anfang : {L"", L"Gemeinsamer Anfang "}) {
            std::vector<std::wstring> namen;
            for (int i = 0; i < 3000; ++i)
                namen.push_back(anfang + name(i % 2 == 0));
            std::vector<std::wstring> erwartet = namen;
            std::stable_sort(erwartet.begin(), erwartet.end(), vorher);
            kit::ListenModell m;
            for (const std::wstring& text : namen)
                m.Hinzufuegen(Reihe(text));
            m.SortOrder(reihenfolge);
            m.Sortieren();
            EXPECT_EQ(Texte(m), erwartet);
            kit::ListenModell geordnet;
            for (const std::wstring& text : erwartet)
                geordnet.Hinzufuegen(Reihe(text));
            geordnet.SortOrder(reihenfolge);
            // Read after the last insert, because inserts raise the counter too. An unchanged
            // value after Sortieren shows that no row was moved.
            const std::uint64_t stand = geordnet.Stand();
            geordnet.Sortieren();
            EXPECT_EQ(geordnet.Stand(), stand);
        }
    }
}

TEST(ListenModell, BulkChangesReachTheViewOnceAndSortedRowsGoToTheirPlace)
{
    kit::ListenModell m;
    Protokoll p;
    m.Beobachter(&p);
    m.Sorted(true);
    {
        // Holds back the single notifications. When it goes out of scope at the end of the block,
        // the observer hears one "alles" instead of a thousand inserts.
        kit::ListenModell::Massenaenderung stapel(m);
        m.Reservieren(1000);
        // Counts down so that the rows do not arrive in sorted order. As text they end up as 1,
        // 10, 100, 1000, 101 and so on.
        for (int i = 1000; i > 0; --i)
            m.Hinzufuegen(Reihe(std::to_wstring(i)));
    }
    EXPECT_EQ(p.meldungen, std::vector<std::string>{"alles"});
    EXPECT_EQ(m.Anzahl(), 1000u);
    EXPECT_EQ(m[0].Text, L"1");
    EXPECT_EQ(m[1].Text, L"10");  // text order

    p.meldungen.clear();
    // "0" sorts before "1", so the row goes to index 0. The pointer is used again after another
    // row is removed, so a row must keep its address through that.
    const kit::Zeile* neu = m.Hinzufuegen(Reihe(L"0"));
    EXPECT_EQ(m.StelleVon(*neu), 0u);
    m.Entfernen(1);
    // Aendern gives the callback a writable row and reports the index it stands at.
    m.Aendern(*neu, [](kit::Zeile& z) { z.Bold = true; });
    EXPECT_EQ(p.meldungen, (std::vector<std::string>{"eingefuegt 0+1", "entfernt 1", "geaendert 0"}));
}

TEST(ListenModell, KeysAreUniqueAndFollowTheirRows)
{
    kit::ListenModell m;
    ASSERT_TRUE(m.Hinzufuegen(Reihe(L"b", L"", L"k2")));
    ASSERT_TRUE(m.Hinzufuegen(Reihe(L"a", L"", L"k1")));
    // A taken key gives a null pointer and leaves the list as it was, which the count of 2
    // confirms.
    EXPECT_EQ(m.Hinzufuegen(Reihe(L"x", L"", L"k1")), nullptr);
    EXPECT_EQ(m.Anzahl(), 2u);
    EXPECT_TRUE(m.Hinzufuegen(Reihe(L"ohne")));
    EXPECT_TRUE(m.Hinzufuegen(Reihe(L"ohne")));  // empty keys may repeat

    m.Sortieren();  // by text: a, b, ohne, ohne
    // The row was added second and is first after the sort, so the key has to lead to the row and
    // not to its old place.
    const kit::Zeile* k1 = m.Suchen(L"k1");
    ASSERT_NE(k1, nullptr);
    EXPECT_EQ(k1->Text, L"a");
    EXPECT_EQ(m.StelleVon(*k1), 0u);
    EXPECT_EQ(m.Suchen(L"K1"), nullptr);  // keys compare with case

    // A key changed to one that is taken stays as it was.
    m.Aendern(*k1, [](kit::Zeile& z) { z.Key = L"k2"; });
    // The callback did write k2 into the row. The model puts k1 back because another row holds k2.
    EXPECT_EQ(k1->Key, L"k1");
    m.Aendern(*k1, [](kit::Zeile& z) { z.Key = L"k3"; });
    // The same row object answers to the new key, and the old key is free again.
    EXPECT_EQ(m.Suchen(L"k3"), k1);
    EXPECT_EQ(m.Suchen(L"k1"), nullptr);

    // Entfernen takes an index, so the key is turned into a row and the row into its current place
    // first. Afterwards k2 can be given out again.
    m.Entfernen(m.StelleVon(*m.Suchen(L"k2")));
    EXPECT_EQ(m.Suchen(L"k2"), nullptr);
    EXPECT_TRUE(m.Hinzufuegen(Reihe(L"wieder", L"", L"k2")));
    m.Leeren();
    EXPECT_EQ(m.Suchen(L"k3"), nullptr);
    EXPECT_EQ(m.Anzahl(), 0u);
}

// A row that keeps a number and makes its two columns from it: "n KB" and the
// digits; a text set on column 1 replaces the made one.
struct Zahlzeile : kit::Zeile {
    long long zahl = 0;
    // Set by the first write to column 1 and never reset, so even an empty text written there
    // replaces the made one.
    bool eigenerText = false;
    std::wstring Spalte(int spalte) const override
    {
        if (spalte == 1 && !eigenerText)
            return std::to_wstring(zahl) + L" KB";
        if (spalte == 2)
            return std::to_wstring(zahl);
        return Zeile::Spalte(spalte);
    }
    void SpalteSetzen(int spalte, const std::wstring& text) override
    {
        // A text written to column 2 would be stored but not read back, since Spalte makes that
        // column from zahl each time.
        eigenerText = eigenerText || spalte == 1;
        Zeile::SpalteSetzen(spalte, text);
    }
};

void ZahlzeileHinzufuegen(kit::ListenModell& m, const std::wstring& text, long long zahl)
{
    // Handed over as a pointer so that the row keeps its own type; stored as a plain Zeile it
    // would lose zahl and the overridden Spalte.
    auto z = std::make_unique<Zahlzeile>();
    z->Text = text;
    z->zahl = zahl;
    m.Hinzufuegen(std::move(z));
}

TEST(ListenModell, RowsThatMakeTheirColumnsSortAndChangeByTheMadeTexts)
{
    kit::ListenModell m;
    Protokoll p;
    m.Beobachter(&p);
    ZahlzeileHinzufuegen(m, L"zehn", 10);
    ZahlzeileHinzufuegen(m, L"neun", 9);
    ZahlzeileHinzufuegen(m, L"hundert", 100);
    EXPECT_EQ(m[1].Spalte(1), L"9 KB");

    m.SortNumeric(true);
    m.SortKey(2);
    m.Sortieren();
    EXPECT_EQ(Texte(m), (std::vector<std::wstring>{L"neun", L"zehn", L"hundert"}));
    m.SortNumeric(false);
    // The blank sorts before the digit 0, which puts "10 KB" before "100 KB", and 9 comes after 1.
    m.SortKey(1);  // as text: "10 KB" < "100 KB" < "9 KB"
    m.Sortieren();
    EXPECT_EQ(Texte(m), (std::vector<std::wstring>{L"zehn", L"hundert", L"neun"}));

    // A change of the made sort value puts the rows out of order; the next sort mends it.
    m.Aendern(m[2], [](kit::Zeile& z) { static_cast<Zahlzeile&>(z).zahl = 1; });
    // The row neun now makes "1 KB", which sorts before "10 KB", so it moves from the end to the
    // front.
    m.Sortieren();
    EXPECT_EQ(Texte(m), (std::vector<std::wstring>{L"neun", L"zehn", L"hundert"}));
    // Names the changed column, here the one sorted by. "zz" sorts after the digits, so the next
    // sort moves the row to the end.
    m.AendernSpalte(m[0], 1, [](kit::Zeile& z) { z.SpalteSetzen(1, L"zz"); });
    EXPECT_EQ(m[0].Spalte(1), L"zz");
    m.Sortieren();
    EXPECT_EQ(Texte(m), (std::vector<std::wstring>{L"zehn", L"hundert", L"neun"}));
}

TEST(ListenModell, RowsAlreadyInOrderAreNotMovedAndTheStateCountsWhatMovesRows)
{
    kit::ListenModell m;
    Protokoll p;
    m.Beobachter(&p);
    const std::uint64_t anfang = m.Stand();
    // In order when case is ignored, and all equal in column 1. Sorting by either column therefore
    // has nothing to move.
    for (const wchar_t* text : {L"a", L"B", L"c"})
        m.Hinzufuegen(Reihe(text, L"x"));
    EXPECT_EQ(m.Stand(), anfang + 3);
    m.Aendern(m[0], [](kit::Zeile& z) { z.Bold = true; });
    EXPECT_EQ(m.Stand(), anfang + 3);  // changes of a row leave it

    // Sorting rows that already follow the new key moves nothing and tells nothing.
    p.meldungen.clear();
    m.SortKey(1);
    m.Sortieren();
    m.SortKey(0);
    m.Sortieren();
    EXPECT_EQ(p.meldungen, std::vector<std::string>{});
    EXPECT_EQ(m.Stand(), anfang + 3);

    m.SortOrder(kit::lvwDescending);
    m.Sortieren();
    EXPECT_EQ(Texte(m), (std::vector<std::wstring>{L"c", L"B", L"a"}));
    // A sort that moves rows counts as one step, however many rows change place. Removing a row
    // and clearing the list add one each below.
    EXPECT_EQ(m.Stand(), anfang + 4);
    m.Entfernen(0);
    m.Leeren();
    EXPECT_EQ(m.Stand(), anfang + 6);

    // A key the caller vouches for is taken on its word: no sort until a row changes.
    m.SortOrder(kit::lvwAscending);
    m.SortKey(1);
    // Both rows have "1" in column 1, so b stays before a while that is the sort key.
    for (const wchar_t* text : {L"b", L"a"})
        m.Hinzufuegen(Reihe(text, L"1"));
    // b, a is not ascending by text. The claim is false on purpose, so an unchanged order shows
    // that Sortieren relied on it.
    m.SortKeyGeordnet(0);
    m.Sortieren();
    EXPECT_EQ(m.SortKey(), 0);
    EXPECT_EQ(Texte(m), (std::vector<std::wstring>{L"b", L"a"}));
    // Changing the sort text ends the reliance on the caller's word, and the next sort compares
    // the rows again.
    m.Aendern(m[0], [](kit::Zeile& z) { z.Text = L"c"; });
    m.Sortieren();
    EXPECT_EQ(Texte(m), (std::vector<std::wstring>{L"a", L"c"}));
}

TEST(ListenModell, ColumnsPastTheEndReadEmptyAndGrowWhenWritten)
{
    kit::Zeile z;
    z.SpalteSetzen(3, L"drei");
    // Column 0 is Text and column n is SubItems[n - 1], so writing column 3 makes three entries,
    // the first two empty.
    EXPECT_EQ(z.SubItems.size(), 3u);
    EXPECT_EQ(z.Spalte(3), L"drei");
    EXPECT_EQ(z.Spalte(1), L"");
    EXPECT_EQ(z.Spalte(9), L"");
    z.SpalteSetzen(0, L"Name");
    EXPECT_EQ(z.Text, L"Name");
}

}  // namespace
