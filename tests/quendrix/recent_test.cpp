/*
 * Checks the remembered lists from the plain functions up to the stored settings. A new entry is
 * first written to "Recent00"; RecentSpeichern then reads as many keys as its second argument
 * says, compacts them and writes the result from "Recent01" on. RecentMenueLesen turns the stored
 * keys into numbered captions. The plain functions get their values directly, and existence comes
 * from a callback, so those cases need neither disk nor settings.
 */
#include "quendrix/listen/atmenge.h"
#include "quendrix/listen/recent.h"

#include "common/runtime/einstellungen.h"
#include "tests/support/eigene_einstellungen.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

// The set is one text in which each added member is followed by "@", and a candidate belongs to it
// when it stands directly before an "@", whatever its case. "Bilder" therefore matches the end of
// "C:\Daten\Bilder@", while "C:\Daten" is followed by a backslash and does not.
TEST(AtMenge, MitgliedschaftOhneGrossUndAlsEndung)
{
    qx::AtMenge menge;
    EXPECT_FALSE(menge.Enthaelt(L""));  // no "@" yet
    menge.Hinzufuegen(L"C:\\Daten\\Bilder");
    EXPECT_EQ(menge.Text(), L"C:\\Daten\\Bilder@");
    struct Fall {
        const wchar_t* kandidat;
        bool mitglied;
    } const faelle[] = {
        {L"C:\\Daten\\Bilder", true},
        {L"c:\\DATEN\\bilder", true},
        {L"Bilder", true},      // the end of a member counts
        {L"", true},            // the empty candidate is in every set with an "@"
        {L"C:\\Daten", false},
        {L"Bilder2", false},
        {L"C:\\Daten\\Bilder\\", false},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.kandidat);
        EXPECT_EQ(menge.Enthaelt(fall.kandidat), fall.mitglied);
    }
}

TEST(AtMenge, UmlauteOhneGrossUndVorbelegung)
{
    // The text given at the start is taken as it is. Its only "@" comes first, so the empty
    // candidate matches but "Vorbelegung", followed by a space, does not. A new member is joined
    // on without a separator.
    qx::AtMenge menge(L"@² ' Vorbelegung ");
    EXPECT_TRUE(menge.Enthaelt(L""));
    EXPECT_FALSE(menge.Enthaelt(L"Vorbelegung"));
    menge.Hinzufuegen(L"Ärger");
    EXPECT_TRUE(menge.Enthaelt(L"äRGER"));
    EXPECT_EQ(menge.Text(), L"@² ' Vorbelegung Ärger@");
}

// The number is padded to two digits, so 7 gives "Recent07".
TEST(Recent, Schluessel)
{
    EXPECT_EQ(qx::RecentSchluessel(0), L"Recent00");
    EXPECT_EQ(qx::RecentSchluessel(7), L"Recent07");
    EXPECT_EQ(qx::RecentSchluessel(21), L"Recent21");
}

// The first of several equal values stays, in its own spelling, so the new entry in front wins
// over its older copy. Input and result are shifted by one key: in the third case "c:\daten" drops
// out of "Recent02", and "C:\b", read from "Recent03", lands in "Recent03" again as the third
// result. Equality follows the rule of AtMenge, so "b" counts as a repeat after "C:\x\ab".
TEST(Recent, Verdichten)
{
    using V = std::vector<std::wstring>;
    struct Fall {
        const char* name;
        V werte;  // from "Recent00" on
        V liste;  // from "Recent01" on
    } const faelle[] = {
        {"neu in leerer Liste", {L"C:\\a"}, {L"C:\\a"}},
        {"neu oben, Rest rueckt", {L"C:\\n", L"C:\\a", L"C:\\b"}, {L"C:\\n", L"C:\\a", L"C:\\b"}},
        {"Wiederholung anderer Schreibung: neue Schreibung gewinnt", {L"C:\\DATEN", L"C:\\a", L"c:\\daten", L"C:\\b"},
         {L"C:\\DATEN", L"C:\\a", L"C:\\b"}},
        {"Luecken geschlossen", {L"", L"C:\\a", L"", L"C:\\b"}, {L"C:\\a", L"C:\\b"}},
        {"Endung eines Fruehereren gilt als Wiederholung", {L"C:\\x\\ab", L"b"}, {L"C:\\x\\ab"}},
        {"alles leer", {L"", L""}, {}},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        EXPECT_EQ(qx::RecentVerdichten(fall.werte), fall.liste);
    }
}

// Reduces the entries to their captions, so a whole menu is compared at once, order and numbers
// included.
std::vector<std::wstring> Beschriftungen(const std::vector<qx::RecentMenueEintrag>& eintraege)
{
    std::vector<std::wstring> texte;
    for (const auto& eintrag : eintraege)
        texte.push_back(eintrag.Beschriftung);
    return texte;
}

// Makes every entry count as present, which keeps the caption tests independent of the disk.
const auto kAlleDa = [](const std::wstring&) { return true; };

// The first "Bilder" keeps its bare name; only the later one gets its drive and its parent folder
// in capitals. Wert still holds the full path.
TEST(RecentMenue, GleicheNamenBekommenLaufwerkUndOberordner)
{
    const auto eintraege = qx::RecentMenueEintraege({L"D:\\Alt\\Bilder", L"C:\\Neu\\Bilder"}, false, kAlleDa);
    EXPECT_EQ(Beschriftungen(eintraege), (std::vector<std::wstring>{L"1. Bilder", L"2. Bilder  (C:) [NEU]"}));
    EXPECT_EQ(eintraege[1].Wert, L"C:\\Neu\\Bilder");
}

TEST(RecentMenue, Anzeigen)
{
    // The two names sit on either side of the limit: 50 characters stay whole. With 51 the "-" in
    // the middle gives way to "...", leaving 25 + 3 + 25 = 53 characters.
    const std::wstring name50(50, L'n');
    const std::wstring name51 = L"abcdefghijklmnopqrstuvwxy" + std::wstring(L"-") + L"ABCDEFGHIJKLMNOPQRSTUVWXY";
    // A drive root has no name of its own, so its caption consists of the drive alone. Empty and
    // repeated values take no number: "C:\b\y" is the fourth value but gets 2. Where the parent
    // folder bears the same name as the entry, the brackets stay empty.
    struct Fall {
        const char* name;
        std::vector<std::wstring> werte;
        std::vector<std::wstring> beschriftungen;
    } const faelle[] = {
        {"Laufwerkswurzel", {L"C:\\"}, {L"1.   (C:) [C:]"}},
        {"Wert ohne Schraegstrich", {L"*.txt"}, {L"1. *.txt"}},
        {"Datei", {L"C:\\Texte\\Brief.doc"}, {L"1. Brief.doc"}},
        {"Wiederholung uebersprungen, Nummern ohne Luecke", {L"C:\\a\\x", L"", L"c:\\A\\X", L"C:\\b\\y"},
         {L"1. x", L"2. y"}},
        {"Name kommt im Oberordner vor", {L"C:\\Bilder\\Bilder", L"D:\\Bilder\\Bilder\\Bilder"},
         {L"1. Bilder", L"2. Bilder  (D:) []"}},
        {"50 Zeichen bleiben", {L"C:\\" + name50}, {L"1. " + name50}},
        {"51 Zeichen: 25 + ... + 25", {L"C:\\" + name51},
         {L"1. abcdefghijklmnopqrstuvwxy...ABCDEFGHIJKLMNOPQRSTUVWXY"}},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        EXPECT_EQ(Beschriftungen(qx::RecentMenueEintraege(fall.werte, false, kAlleDa)), fall.beschriftungen);
    }
}

TEST(RecentMenue, OrdnerlisteZeigtDenGekuerztenPfadRechts)
{
    // The path is cut to its first 20 and last 20 characters with "..." between. The short paths
    // stay whole, and one that already ends in a backslash gets no second one before "..".
    const std::wstring lang = L"C:\\Eigene Dateien\\Projekte\\2024\\Kunden\\Mueller";  // 46 characters
    const auto eintraege = qx::RecentMenueEintraege({L"C:\\Daten", L"C:\\Daten\\Fotos\\", lang}, true, kAlleDa);
    EXPECT_EQ(Beschriftungen(eintraege), (std::vector<std::wstring>{
                                             L"1. Daten\t (C:\\Daten\\..)",
                                             L"2.   (C:) [FOTOS]\t (C:\\Daten\\Fotos\\..)",
                                             L"3. Mueller\t (C:\\Eigene Dateien\\Pr...\\2024\\Kunden\\Mueller\\..)",
                                         }));
}

// A missing entry keeps its place and number and is only marked, so the size is still two.
TEST(RecentMenue, FehlendeEintraegeSindGrau)
{
    const std::set<std::wstring> da = {L"C:\\da"};
    const auto eintraege = qx::RecentMenueEintraege(
        {L"C:\\da", L"C:\\weg"}, false, [&](const std::wstring& wert) { return da.count(wert) > 0; });
    ASSERT_EQ(eintraege.size(), 2u);
    EXPECT_TRUE(eintraege[0].Vorhanden);
    EXPECT_FALSE(eintraege[1].Vorhanden);
}

// Only 1 to 3 name a list. Another index gives an empty section name or an empty menu instead of
// an error.
TEST(Recent, AbschnitteUndUngueltigerIndex)
{
    EXPECT_EQ(qx::RecentAbschnitt(1), L"Recent_Ordner");
    EXPECT_EQ(qx::RecentAbschnitt(2), L"Recent_Dateien");
    EXPECT_EQ(qx::RecentAbschnitt(3), L"Recent_Liste");
    EXPECT_EQ(qx::RecentAbschnitt(4), L"");
    EXPECT_TRUE(qx::RecentMenueLesen(0).empty());
}

// Each case works in its own settings tree, removed at the end.
class RecentSpeicher : public testing::Test {
protected:
    EigeneEinstellungen einstellungen_;

    // The position in werte is the key number, so the first value goes to the insert slot
    // "Recent00". An empty string is written too, which is not the same as a missing key.
    static void Schreiben(const std::wstring& abschnitt, const std::vector<std::wstring>& werte)
    {
        for (size_t nr = 0; nr < werte.size(); ++nr)
            SaveSetting(abschnitt, qx::RecentSchluessel(static_cast<int>(nr)), werte[nr]);
    }
    // The default "<fehlt>" tells a key that does not exist from one that holds an empty text.
    // Asking for one key more than expected shows that nothing was written beyond the list.
    static std::vector<std::wstring> Lesen(const std::wstring& abschnitt, int anzahl)
    {
        std::vector<std::wstring> werte;
        for (int nr = 0; nr < anzahl; ++nr)
            werte.push_back(GetSetting(abschnitt, qx::RecentSchluessel(nr), L"<fehlt>"));
        return werte;
    }
};

TEST_F(RecentSpeicher, NeuerEintragInLeereListe)
{
    SaveSetting(L"Recent_Ordner", L"Recent00", L"C:\\Daten");
    // The entry is copied to "Recent01", and "Recent00" keeps its value.
    qx::RecentSpeichern(1, 1);  // the menu holds only item 0
    EXPECT_EQ(Lesen(L"Recent_Ordner", 3), (std::vector<std::wstring>{L"C:\\Daten", L"C:\\Daten", L"<fehlt>"}));
    const auto menue = qx::RecentMenueLesen(1);
    ASSERT_EQ(menue.size(), 1u);
    EXPECT_EQ(menue[0].Beschriftung, L"1. Daten\t (C:\\Daten\\..)");
}

TEST_F(RecentSpeicher, VerdichtetNurDieGelesenenSchluesselUndLoeschtKeinen)
{
    // A menu of three entries (four items): Recent00 to Recent03 are read.
    Schreiben(L"Recent_Dateien", {L"C:\\b.txt", L"C:\\a.txt", L"C:\\B.TXT", L"", L"C:\\alt.txt", L"C:\\z.txt"});
    // The four values read shrink to b.txt and a.txt, which go to "Recent01" and "Recent02".
    // "Recent04" and "Recent05" lie outside the count and keep their old entries.
    qx::RecentSpeichern(2, 4);
    EXPECT_EQ(Lesen(L"Recent_Dateien", 7), (std::vector<std::wstring>{L"C:\\b.txt", L"C:\\b.txt", L"C:\\a.txt", L"",
                                                                       L"C:\\alt.txt", L"C:\\z.txt", L"<fehlt>"}));
}

TEST_F(RecentSpeicher, VolleListeSchreibtBisZumSchluessel21)
{
    std::vector<std::wstring> werte = {L"C:\\neu"};
    for (int nr = 1; nr <= 20; ++nr)
        werte.push_back(L"C:\\o" + std::to_wstring(nr));
    Schreiben(L"Recent_Ordner", werte);
    // 21 different values are read from "Recent00" to "Recent20" and written one key higher, so
    // the last, "C:\o20", reaches "Recent21". The menu still shows only 20 entries.
    qx::RecentSpeichern(1, 21);
    const auto gelesen = Lesen(L"Recent_Ordner", 23);
    EXPECT_EQ(gelesen[1], L"C:\\neu");
    EXPECT_EQ(gelesen[2], L"C:\\o1");
    EXPECT_EQ(gelesen[21], L"C:\\o20");
    EXPECT_EQ(gelesen[22], L"<fehlt>");
    EXPECT_EQ(qx::RecentMenueLesen(1).size(), 20u);
}

TEST_F(RecentSpeicher, AnderesIndexAendertNichts)
{
    SaveSetting(L"Recent_Liste", L"Recent00", L"C:\\x");
    // Index 5 belongs to no list, so the waiting "Recent00" is not carried over to "Recent01".
    qx::RecentSpeichern(5, 3);
    EXPECT_EQ(GetSetting(L"Recent_Liste", L"Recent01", L"<fehlt>"), L"<fehlt>");
}

TEST_F(RecentSpeicher, RecentAnzahlBegrenztDieOeffnenListe)
{
    std::vector<std::wstring> werte = {L""};
    for (int nr = 1; nr <= 8; ++nr)
        werte.push_back(L"C:\\d" + std::to_wstring(nr) + L".txt");
    werte[6] = L"c:\\D2.TXT";  // a repeat beyond the new limit
    Schreiben(L"Recent_Liste", werte);
    EXPECT_EQ(qx::RecentMenueLesen(3).size(), 7u);  // default 12 keys, one repeat

    SaveSetting(L"Optionen", L"RecentAnzahl", L"4");
    EXPECT_EQ(qx::RecentGrenze(3), 4);
    EXPECT_EQ(Beschriftungen(qx::RecentMenueLesen(3)),
              (std::vector<std::wstring>{L"1. d1.txt", L"2. d2.txt", L"3. d3.txt", L"4. d4.txt"}));

    // A compaction with the smaller menu leaves the hidden keys alone.
    SaveSetting(L"Recent_Liste", L"Recent00", L"C:\\d3.txt");
    // Five items are the four visible entries plus item 0. The values read are d3, d1, d2, d3, d4;
    // without the repeat, d3, d1, d2, d4 fill "Recent01" to "Recent04" exactly, and nothing from
    // "Recent05" on moves.
    qx::RecentSpeichern(3, 5);
    EXPECT_EQ(Lesen(L"Recent_Liste", 9),
              (std::vector<std::wstring>{L"C:\\d3.txt", L"C:\\d3.txt", L"C:\\d1.txt", L"C:\\d2.txt", L"C:\\d4.txt",
                                         L"C:\\d5.txt", L"c:\\D2.TXT", L"C:\\d7.txt", L"C:\\d8.txt"}));

    // Raising the limit brings the hidden keys back. The repeat of d2.txt in "Recent06" is skipped
    // when reading, so d7.txt becomes number 6.
    SaveSetting(L"Optionen", L"RecentAnzahl", L"12");
    EXPECT_EQ(Beschriftungen(qx::RecentMenueLesen(3)),
              (std::vector<std::wstring>{L"1. d3.txt", L"2. d1.txt", L"3. d2.txt", L"4. d4.txt", L"5. d5.txt",
                                         L"6. d7.txt", L"7. d8.txt"}));
}

}  // namespace
