/*
 * Checks the browsing history and the jump list. ListV holds the way so far with the current
 * address last, ListZ the addresses gone back from. Rueckwaerts moves the current address to ListZ
 * and returns the one before it; Vorwaerts takes the latest one off ListZ. The caller then visits
 * the returned address and calls ZweiteKopieEntfernen, without which going back would leave it
 * listed twice.
 */
#include "quendrix/listen/verlauf.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using Liste = std::vector<std::wstring>;

TEST(Verlauf, RueckwaertsRueckwaertsVorwaertsFuehrtZurDrittenAdresse)
{
    qx::Verlauf verlauf;
    for (const wchar_t* adresse : {L"C:\\a", L"C:\\b", L"C:\\c", L"C:\\d"})
        verlauf.Besuchen(adresse);
    // Going to an address appends it once more; the window then drops that copy.
    auto gehen = [&](const std::wstring& adresse) {
        verlauf.Besuchen(adresse);
        verlauf.ZweiteKopieEntfernen(adresse);
        return adresse;
    };
    // Going back twice puts d, then c on ListZ, and going forward takes c off again. ListV shrinks
    // to a, b and grows to a, b, c, with d still ahead.
    EXPECT_EQ(gehen(verlauf.Rueckwaerts()), L"C:\\c");
    EXPECT_EQ(gehen(verlauf.Rueckwaerts()), L"C:\\b");
    EXPECT_EQ(gehen(verlauf.Vorwaerts()), L"C:\\c");
    EXPECT_EQ(verlauf.ListV, (Liste{L"C:\\a", L"C:\\b", L"C:\\c"}));
    EXPECT_EQ(verlauf.ListZ, (Liste{L"C:\\d"}));
}

TEST(Verlauf, ZurueckMitNurDerAktuellenAdresseLeertDieListe)
{
    qx::Verlauf verlauf;
    verlauf.Besuchen(L"C:\\a");
    // With nothing before a, the empty result says that there is no target, yet a has moved to
    // ListZ all the same.
    EXPECT_EQ(verlauf.Rueckwaerts(), L"");
    EXPECT_TRUE(verlauf.ListV.empty());
    EXPECT_EQ(verlauf.ListZ, (Liste{L"C:\\a"}));
}

TEST(Verlauf, EineAdresseDieDerBesuchNichtAnhaengteBleibtInDerListe)
{
    // A folder that vanished is not appended by the visit: the history keeps what it had.
    qx::Verlauf verlauf;
    verlauf.ListV = {L"C:\\a", L"C:\\weg"};
    verlauf.ZweiteKopieEntfernen(L"C:\\a");
    EXPECT_EQ(verlauf.ListV, (Liste{L"C:\\a", L"C:\\weg"}));
}

TEST(Verlauf, BereinigenBehaeltDasErsteVorkommen)
{
    const struct {
        Liste vorher;
        Liste nachher;
    } faelle[] = {
        {{L"C:\\a", L"C:\\a", L"C:\\b"}, {L"C:\\a", L"C:\\b"}},
        {{L"C:\\A", L"c:\\a"}, {L"C:\\A"}},
        {{L"", L"C:\\a", L""}, {L"C:\\a"}},
        // An earlier item that holds it followed by "." hides a later one.
        {{L"C:\\Test.alt", L"C:\\Test"}, {L"C:\\Test.alt"}},
        {{L"C:\\b", L"C:\\a", L"C:\\b"}, {L"C:\\b", L"C:\\a"}},
    };
    // Both lists get the same input and are cleaned separately: an entry in one does not remove it
    // from the other. The first spelling wins, as C:\A does over c:\a.
    for (const auto& fall : faelle) {
        qx::Verlauf verlauf;
        verlauf.ListV = fall.vorher;
        verlauf.ListZ = fall.vorher;
        verlauf.Bereinigen();
        EXPECT_EQ(verlauf.ListV, fall.nachher);
        EXPECT_EQ(verlauf.ListZ, fall.nachher);
    }
}

TEST(Verlauf, SaeenLegtDenNeuestenEintragAnsEnde)
{
    qx::Verlauf verlauf;
    // The input runs from newest to oldest and is turned round, since the current address belongs
    // at the end of ListV.
    verlauf.Saeen({L"C:\\neu", L"C:\\mittel", L"C:\\alt"});
    EXPECT_EQ(verlauf.ListV, (Liste{L"C:\\alt", L"C:\\mittel", L"C:\\neu"}));
    EXPECT_TRUE(verlauf.Gesaet);
}

TEST(Verlauf, SprunglisteZeigtVorhandeneEintraegeVomLetztenAn)
{
    const std::set<std::wstring> vorhanden = {L"C:\\a", L"C:\\b", L"C:\\c", L"C:\\"};
    // Missing folders take no number: weg is skipped and a still gets 3. Text shows the last
    // folder name, or the whole address for a root, while Tag keeps the full address. Unused
    // places up to 12 stay empty.
    const auto eintraege = qx::Sprungliste({L"C:\\", L"C:\\a", L"C:\\weg", L"C:\\b", L"C:\\c"}, 12,
                                           [&](const std::wstring& adresse) { return vorhanden.count(adresse) > 0; });
    ASSERT_EQ(eintraege.size(), 12u);
    EXPECT_EQ(eintraege[0].Text, L"1. c");
    EXPECT_EQ(eintraege[0].Tag, L"C:\\c");
    EXPECT_EQ(eintraege[1].Text, L"2. b");
    EXPECT_EQ(eintraege[2].Text, L"3. a");
    EXPECT_EQ(eintraege[3].Text, L"4. C:\\");
    for (std::size_t k = 4; k < eintraege.size(); ++k)
        EXPECT_TRUE(eintraege[k].Text.empty());
}

TEST(Verlauf, SprunglisteNimmtHoechstensZwoelf)
{
    std::vector<std::wstring> quelle;
    for (int i = 1; i <= 20; ++i)
        quelle.push_back(L"C:\\ordner" + std::to_wstring(i));
    const auto eintraege = qx::Sprungliste(quelle, 12, [](const std::wstring&) { return true; });
    ASSERT_EQ(eintraege.size(), 12u);
    // Index k shows entry 20 - k, so index 11 shows ordner9 and the eight oldest entries drop out.
    EXPECT_EQ(eintraege[0].Text, L"1. ordner20");
    EXPECT_EQ(eintraege[11].Text, L"12. ordner9");
}

TEST(Verlauf, LangeNamenWerdenInDerMitteGekuerzt)
{
    // Of these 60 characters the first 30 and the last 20 stay around three dots, 53 in all. A
    // name of 50 is left whole.
    const std::wstring lang = std::wstring(30, L'a') + std::wstring(10, L'm') + std::wstring(20, L'z');
    EXPECT_EQ(qx::Sprunganzeige(L"C:\\x\\" + lang), std::wstring(30, L'a') + L"..." + std::wstring(20, L'z'));
    EXPECT_EQ(qx::Sprunganzeige(L"C:\\x\\" + std::wstring(50, L'b')), std::wstring(50, L'b'));
    EXPECT_EQ(qx::Sprunganzeige(L"C:\\"), L"C:\\");
}

}  // namespace
