/*
 * Checks how older list sections are merged into the five current ones. MerkdatenVorschau turns
 * the stored keys into a flat sequence of rows, with a separator, heading, values and count for
 * each target; MerkdatenUebernehmen then writes such a preview to the settings and deletes old
 * sections. The preview reads the settings when it is called, so a test saves its keys first.
 * Liste cuts one target's rows out of the sequence for comparison.
 */
#include "quendrix/listen/merkdatenupdate.h"

#include "common/runtime/einstellungen.h"
#include "tests/support/eigene_einstellungen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using quendrix::Merkzeile;
using Art = Merkzeile::Zeilenart;

// The order matters: a value listed under an earlier target is not listed again under a later one,
// and the folder list supplies the first rows.
const std::vector<std::wstring> kZiele = {L"Recent_Ordner", L"Recent_Dateien", L"Recent_Liste", L"Recent_Programme",
                                          L"Recent_Filter"};

// The texts of one list's rows, from its heading to the row before the next separator.
std::vector<std::wstring> Liste(const quendrix::Merkdatenvorschau& vorschau, const std::wstring& ueberschrift)
{
    std::vector<std::wstring> texte;
    // True between the wanted heading and the next separator. Heading and separator are left out
    // of the result, the count row is included, and an unknown heading gives an empty result.
    bool drin = false;
    for (const Merkzeile& zeile : vorschau.Zeilen) {
        if (zeile.Art == Art::Ueberschrift)
            drin = zeile.Text == L"Vorschau " + ueberschrift;
        else if (zeile.Art == Art::Trenner)
            drin = false;
        else if (drin)
            texte.push_back(zeile.Text);
    }
    return texte;
}

using V = std::vector<std::wstring>;

class Merkdaten : public testing::Test {
protected:
    // n limits both the key numbers that are read and the rows of a list; the callback never asks
    // to stop.
    quendrix::Merkdatenvorschau Vorschau(int n = 13)
    {
        return quendrix::MerkdatenVorschau(kZiele, n, [] { return false; });
    }
    EigeneEinstellungen einstellungen;
};

TEST_F(Merkdaten, OhneAeltereListen)
{
    SaveSetting(L"Recent_Ordner", L"Recent01", L"C:\\A\\");
    // Recent02 is left out, so this value has to move up a number.
    SaveSetting(L"Recent_Ordner", L"Recent03", L"C:\\B\\");
    const auto vorschau = Vorschau();
    EXPECT_TRUE(vorschau.Vollstaendig);
    // Five lists of three fixed rows and two values make 17. Fatal, because rows are indexed
    // below.
    ASSERT_EQ(vorschau.Zeilen.size(), 5u * 3u + 2u);  // separator, heading, count in each list
    EXPECT_EQ(vorschau.Zeilen[0].Text, std::wstring(83, L'-'));
    EXPECT_EQ(Liste(vorschau, L"Ordner-Liste"),
              (V{L"Daten aus einer älteren Merkliste = 0", L"1. C:\\A\\", L"2. C:\\B\\"}));
    EXPECT_EQ(Liste(vorschau, L"Filter-Liste"), (V{L"Daten aus einer älteren Merkliste = 0"}));
    // Index 4 follows separator, heading, count and the value A.
    const Merkzeile& b = vorschau.Zeilen[4];
    EXPECT_EQ(b.Art, Art::Aktuell);
    EXPECT_EQ(b.Ziel, L"Recent_Ordner");
    EXPECT_EQ(b.Schluessel, L"Recent02");  // renumbered
    EXPECT_EQ(b.Wert, L"C:\\B\\");
}

TEST_F(Merkdaten, AeltereZuerstUndJederWertNurEinmal)
{
    SaveSetting(L"Recent_Ordnerliste", L"Recent01", L"C:\\Alt\\");
    SaveSetting(L"Recent_Ordnerliste", L"Recent02", L"C:\\Beide\\");
    SaveSetting(L"Recent_Liste", L"Recent01", L"c:\\beide\\");  // listed already, in the folder list
    SaveSetting(L"Recent_Liste", L"Recent02", L"C:\\Offen.txt");
    SaveSetting(L"Recent_Ordner", L"Recent01", L"C:\\Neu\\");
    // Already taken over from the older list, so this key adds no row.
    SaveSetting(L"Recent_Ordner", L"Recent02", L"C:\\Alt\\");
    const auto vorschau = Vorschau();
    // Older values come first, then their count, then the current ones. The numbering runs on past
    // the count row, so the first current value is 3.
    EXPECT_EQ(Liste(vorschau, L"Ordner-Liste"), (V{L"1. C:\\Alt\\", L"2. C:\\Beide\\",
                                                   L"Daten aus einer älteren Merkliste = 2", L"3. C:\\Neu\\"}));
    // "Recent_Liste" is older list and target: its current keys add nothing new.
    EXPECT_EQ(Liste(vorschau, L"Öffnen-Liste"),
              (V{L"1. C:\\Offen.txt", L"Daten aus einer älteren Merkliste = 1"}));
}

TEST_F(Merkdaten, MehrAlsNAeltereLassenDieAktuellenWeg)
{
    for (int i = 1; i <= 5; ++i)
        SaveSetting(L"Recent_Dateiliste", L"Recent0" + std::to_wstring(i), L"C:\\d" + std::to_wstring(i) + L".txt");
    // Three of the five older values fill the list at n = 3, so this one finds no room; the count
    // reports the three taken, not the five stored.
    SaveSetting(L"Recent_Dateien", L"Recent01", L"C:\\neu.txt");
    EXPECT_EQ(Liste(Vorschau(3), L"Datei-Liste"),
              (V{L"1. C:\\d1.txt", L"2. C:\\d2.txt", L"3. C:\\d3.txt", L"Daten aus einer älteren Merkliste = 3"}));
}

TEST_F(Merkdaten, UebernahmeSchreibtUndLoeschtDieAlten)
{
    SaveSetting(L"Recent_Ordnerliste", L"Recent01", L"C:\\Alt\\");
    SaveSetting(L"Recent_Dateiliste", L"Recent01", L"C:\\alt.txt");
    SaveSetting(L"Programme", L"Recent01", L"C:\\prog.exe");
    SaveSetting(L"Filter", L"Recent01", L"*.alt");
    SaveSetting(L"Recent_Ordner", L"Recent00", L"C:\\Neu\\");
    SaveSetting(L"Recent_Ordner", L"Recent01", L"C:\\Neu\\");
    SaveSetting(L"Recent_Ordner", L"Recent07", L"C:\\Hoch\\");
    // With n = 5 the keys Recent01 to Recent05 take part, while Recent07 lies outside and is
    // neither read nor changed.
    quendrix::MerkdatenUebernehmen(Vorschau(5));

    EXPECT_EQ(GetSetting(L"Recent_Ordner", L"Recent01"), L"C:\\Alt\\");
    // Pushed from 01 to 02 by the older value, which is written first.
    EXPECT_EQ(GetSetting(L"Recent_Ordner", L"Recent02"), L"C:\\Neu\\");
    EXPECT_EQ(GetSetting(L"Recent_Ordner", L"Recent03"), L"");  // only keys up to n are read
    EXPECT_EQ(GetSetting(L"Recent_Ordner", L"Recent00"), L"C:\\Neu\\");  // the insert slot stays
    EXPECT_EQ(GetSetting(L"Recent_Ordner", L"Recent07"), L"C:\\Hoch\\");  // keys above stay
    EXPECT_EQ(GetSetting(L"Recent_Dateien", L"Recent01"), L"C:\\alt.txt");
    EXPECT_EQ(GetSetting(L"Recent_Programme", L"Recent01"), L"C:\\prog.exe");
    EXPECT_EQ(GetSetting(L"Recent_Filter", L"Recent01"), L"*.alt");
    // Both old sections are removed once their values stand in the new ones.
    EXPECT_TRUE(GetAllSettings(L"Recent_Ordnerliste").empty());
    EXPECT_TRUE(GetAllSettings(L"Recent_Dateiliste").empty());
    // Their names end target names that were written, so by the set rule they stay.
    EXPECT_FALSE(GetAllSettings(L"Programme").empty());
    EXPECT_FALSE(GetAllSettings(L"Filter").empty());
}

TEST_F(Merkdaten, EingabeHaeltDieVorschauAn)
{
    SaveSetting(L"Recent_Ordnerliste", L"Recent01", L"C:\\A\\");
    SaveSetting(L"Recent_Ordnerliste", L"Recent02", L"C:\\B\\");
    int gefragt = 0;
    // The second question is answered with yes, after A was added and before B. The rows found so
    // far are kept, and Vollstaendig tells the caller that the preview is partial.
    const auto vorschau = quendrix::MerkdatenVorschau(kZiele, 13, [&] { return ++gefragt == 2; });
    EXPECT_FALSE(vorschau.Vollstaendig);
    EXPECT_EQ(Liste(vorschau, L"Ordner-Liste"), (V{L"1. C:\\A\\"}));
}

}  // namespace
