#include "quendrix/filter/filtermenue.h"

#include <gtest/gtest.h>

namespace {

// Each example filter's caption, cut before its description and split, gives the two
// filter boxes of the table.
TEST(Filtermenue, BeispieleTeilenSichInNamenUndEndung)
{
    const std::pair<const wchar_t*, const wchar_t*> erwartet[] = {
        {L"*", L"*.*"},
        {L"*", L"*.lnk"},
        {L"*", L"*.pdf"},
        {L"*", L"*.doc;*.rtf;*.txt"},
        {L"*", L"*.doc"},
        {L"*Kopie*", L"*.*"},
        {L"*", L"*.zip;*.exe"},
        {L"*", L"*.xl*"},
        {L"*", L"*.jp*;*.tif*;*.bmp;*.ico;*.png;*.wmf"},
        {L"*", L"*.*htm*;*.html"},
    };
    for (std::size_t i = 0; i < qx::kFilterbeispiele.size(); ++i) {
        const auto [name, endung] = qx::FilterTeilen(qx::OhneBeschreibung(qx::kFilterbeispiele[i]));
        EXPECT_EQ(name, erwartet[i].first) << i + 1;
        EXPECT_EQ(endung, erwartet[i].second) << i + 1;
    }
}

TEST(Filtermenue, GemerkterFilterOhnePunktGehtGanzInDenNamen)
{
    const struct {
        const wchar_t* filter;
        const wchar_t* name;
        const wchar_t* endung;
    } faelle[] = {
        {L"*foto*.jpg", L"*foto*", L"*.jpg"},
        {L"*LEER*.*", L"*LEER*", L"*.*"},
        {L"readme", L"readme", L"*"},
        {L"", L"", L"*"},
        {L"a.b.c", L"a", L"*.b.c"},
    };
    for (const auto& fall : faelle) {
        const auto [name, endung] = qx::FilterTeilen(fall.filter);
        EXPECT_EQ(name, fall.name) << fall.filter;
        EXPECT_EQ(endung, fall.endung) << fall.filter;
    }
    EXPECT_EQ(qx::Filterslot(3), L"Recent03");
    EXPECT_EQ(qx::Filterslot(20), L"Recent20");
}

// The filters of this run: the newest first, a repeat moves to the top, "leer" goes,
// at most 21 stay.
TEST(Filtermenue, LaufzeitfilterNeuesteZuerstOhneWiederholung)
{
    std::vector<std::wstring> liste{L"leer"};
    liste = qx::FilterVorne(liste, qx::Laufzeitfilter(L"*", L"*.*"));
    EXPECT_EQ(liste, (std::vector<std::wstring>{L"*   *.*"}));
    liste = qx::FilterVorne(liste, L"*Kopie*   *.*");
    liste = qx::FilterVorne(liste, L"*Kopie*   *.*");
    EXPECT_EQ(liste, (std::vector<std::wstring>{L"*Kopie*   *.*", L"*   *.*"}));
    for (int i = 0; i < 25; ++i)
        liste = qx::FilterVorne(liste, L"f" + std::to_wstring(i));
    ASSERT_EQ(liste.size(), 21u);
    EXPECT_EQ(liste.front(), L"f24");
    EXPECT_EQ(liste.back(), L"f4");
    // "LEER" in any case is the empty first entry; elsewhere it is a filter.
    EXPECT_EQ(qx::FilterVorne({L"LeEr", L"x"}, L"y"), (std::vector<std::wstring>{L"y", L"x"}));
}

}  // namespace
