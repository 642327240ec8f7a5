/*
 * Checks the list of recent icons at three levels: the condensing rule fed by a lookup function,
 * the same rule applied to stored settings, and the menu built from key and value pairs. The first
 * level needs no store, so its limits can be tried with generated entries; the second uses a
 * settings tree of its own and depends on the keys being filled before the call.
 */
#include "common/runtime/einstellungen.h"
#include "tests/support/eigene_einstellungen.h"
#include "zelqor/form2_ico/recentlisteicon.h"

#include <gtest/gtest.h>

#include <map>

using namespace zelqor;

namespace {

std::vector<std::wstring> Werte(const RecentIconVerdichtung& v) { return v.eintraege; }

TEST(RecentListeIcon, VerdichtenLiestBisZwanzigEintraegeOderBisSchluesselVierzig)
{
    // Keys as numbers; a missing key reads empty.
    struct Fall {
        const char* was;
        std::map<int, std::wstring> schluessel;
        std::vector<std::wstring> eintraege;
        // Keys that held an entry, including repeats: key 2 is listed although its text was
        // dropped, while the empty keys 3 and 4 are not.
        std::vector<int> gelesen;
    } faelle[] = {
        {"newest first, repeats ignoring case dropped, gaps skipped",
         {{0, L"C:\\b.ico"}, {1, L"C:\\a.ico"}, {2, L"c:\\B.ICO"}, {5, L"C:\\c.ico"}},
         {L"C:\\b.ico", L"C:\\a.ico", L"C:\\c.ico"},
         {0, 1, 2, 5}},
        {"an empty section", {}, {}, {}},
    };
    for (const auto& fall : faelle) {
        const auto v = RecentIconVerdichten([&](int nr) {
            const auto it = fall.schluessel.find(nr);
            return it == fall.schluessel.end() ? std::wstring() : it->second;
        });
        EXPECT_EQ(v.eintraege, fall.eintraege) << fall.was;
        EXPECT_EQ(v.gelesen, fall.gelesen) << fall.was;
    }

    // 30 distinct entries at keys 0 to 29: the first 20 are kept and nothing after key 19 is read.
    const auto voll = RecentIconVerdichten([](int nr) { return nr < 30 ? L"C:\\" + std::to_wstring(nr) : L""; });
    // Stops the test on a wrong size, since back() on an empty list would be undefined.
    ASSERT_EQ(voll.eintraege.size(), 20u);
    EXPECT_EQ(voll.eintraege.back(), L"C:\\19");
    EXPECT_EQ(voll.gelesen.back(), 19);

    // One entry repeated at every key: reading stops after key 40.
    const auto gleich = RecentIconVerdichten([](int) { return std::wstring(L"C:\\x"); });
    EXPECT_EQ(gleich.eintraege.size(), 1u);
    EXPECT_EQ(gleich.gelesen.back(), 40);
}

TEST(RecentListeIcon, VerdichtenSchreibtAbEinsUndLoeschtWasEsLas)
{
    EigeneEinstellungen einstellungen;
    // Keys 0 to 20 get distinct texts, then 21 and 22 repeat the first two. Condensing takes C:\0
    // to C:\19 from keys 0 to 19 and writes them to 1 to 20, which overwrites the C:\20 that stood
    // at key 20.
    for (int nr = 0; nr <= 22; ++nr)
        SaveSetting(RECENT_LISTE_ICON, RecentIconSchluessel(nr), L"C:\\" + std::to_wstring(nr % 21));
    // Lies within the limit of key 40, so only the stop at 20 entries can keep it from being read.
    SaveSetting(RECENT_LISTE_ICON, L"Recent39", L"C:\\spaet");
    RecentListeIconVerdichten(RECENT_LISTE_ICON);
    EXPECT_EQ(GetSetting(RECENT_LISTE_ICON, L"Recent00"), L"") << "the newest slot is free again";
    EXPECT_EQ(GetSetting(RECENT_LISTE_ICON, L"Recent01"), L"C:\\0");
    EXPECT_EQ(GetSetting(RECENT_LISTE_ICON, L"Recent20"), L"C:\\19");
    // The 20th entry was found at key 19: keys 21 on are neither read nor deleted.
    EXPECT_EQ(GetSetting(RECENT_LISTE_ICON, L"Recent21"), L"C:\\0");
    EXPECT_EQ(GetSetting(RECENT_LISTE_ICON, L"Recent22"), L"C:\\1");
    EXPECT_EQ(GetSetting(RECENT_LISTE_ICON, L"Recent39"), L"C:\\spaet");
    RecentListeIconVerdichten(L"");  // no section: nothing happens
}

TEST(RecentListeIcon, MenueEintraege)
{
    const std::vector<std::pair<std::wstring, std::wstring>> werte = {
        {L"Recent00", L"C:\\neu.ico"},
        {L"Recent01", L"C:\\Bilder\\da.bmp"},
        {L"Recent02", L""},
        {L"Recent03", L"c:\\bilder\\DA.BMP"},
        {L"Recent04", L"C:\\" + std::wstring(70, L'x') + L"\\weg.ico"},
    };
    // Of five values two remain: Recent00 is left out, Recent02 is empty and Recent03 repeats
    // Recent01 in other case. The numbers in the menu are counted afresh from 1 and do not follow
    // the keys.
    const auto menue = RecentIconMenue(werte, [](const std::wstring& p) { return p == L"C:\\Bilder\\da.bmp"; });
    ASSERT_EQ(menue.size(), 2u);
    EXPECT_EQ(menue[0].beschriftung, L"1. da.bmp\tC:\\Bilder\\da.bmp");
    EXPECT_TRUE(menue[0].vorhanden);
    EXPECT_EQ(menue[1].pfad, werte[4].second);
    // The path has 81 characters and is shown as its first 30, three dots and its last 30. Only
    // the label is shortened; pfad keeps the full text.
    EXPECT_EQ(menue[1].beschriftung, L"2. weg.ico\tC:\\" + std::wstring(27, L'x') + L"..." + std::wstring(22, L'x') +
                                         L"\\weg.ico");
    EXPECT_FALSE(menue[1].vorhanden);
}

}  // namespace
