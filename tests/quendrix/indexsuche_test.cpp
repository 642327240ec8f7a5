/*
 * Searches small index lists written by the tests and compares the paths reported. The first tests
 * check the parts that prepare a search: the pattern made from the typed text, the word used to
 * sort out blocks beforehand, the limit for too short texts, and the block length. The others run
 * whole searches through Suchen, which collects the hits in the order they are reported. They aim
 * at what reading in blocks can get wrong: a folder line far ahead of its file, a line cut by a
 * border, and damaged or endless lines. The last test looks through real folders and needs no
 * list.
 */
#include "common/util/textdateien.h"
#include "common/util/texte.h"
#include "shared_windows/suche/indexsuche.h"
#include "tests/common/util_testhilfen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

TEST(Indexsuche, MusterVorfilterUndKurzeTexte)
{
    // Blanks become "*", the text is lower-cased and gets a "*" at each end unless one is there.
    // The prefilter word is the first of the longest stretches without wildcards: "d:*datei*00*.*"
    // gives "datei". A backslash also ends a stretch, since a folder and its file stand on
    // separate lines of the list, and stretches under three characters give no word. Three typed
    // characters are enough with false as second argument but too few with true; two are too few
    // for both.
    const struct {
        const wchar_t* text;
        const wchar_t* muster;
        const char* wort;
        bool kurzQuendrix;
        bool kurzZelqor;
    } faelle[] = {
        {L"ord ner xy", L"*ord*ner*xy*", "ord", false, false},
        {L"d:*datei*00*.*", L"*d:*datei*00*.*", "datei", false, false},
        {L"Bild?.JPG", L"*bild?.jpg*", "bild", false, false},
        {L"[abc]def x", L"*[abc]def*x*", "def", false, false},
        {L"ordner\\datei", L"*ordner\\datei*", "ordner", false, false},
        {L"a\\b", L"*a\\b*", "", false, true},
        {L"ab", L"*ab*", "", true, true},
        {L"abc", L"*abc*", "abc", false, true},
        {L"  ", L"**", "", true, true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << qx::Ansi(f.text));
        const std::wstring muster = qx::SuchmusterAufbereiten(f.text, L"*");
        EXPECT_EQ(muster, f.muster);
        EXPECT_EQ(qx::Vorfilterwort(muster), f.wort);
        EXPECT_EQ(qx::SuchmusterZuKurz(muster, false), f.kurzQuendrix);
        EXPECT_EQ(qx::SuchmusterZuKurz(muster, true), f.kurzZelqor);
    }
}

TEST(Indexsuche, Blocklaenge)
{
    EXPECT_EQ(qx::Blocklaenge(0, false), 0u);
    EXPECT_EQ(qx::Blocklaenge(800, false), 800u);
    // A tenth would be 500, but a block has at least 1000 bytes unless the file is shorter, as
    // with 800. From 100000 bytes the tenth is 10000.
    EXPECT_EQ(qx::Blocklaenge(5000, false), 1000u);
    EXPECT_EQ(qx::Blocklaenge(100000, false), 10000u);
    EXPECT_EQ(qx::Blocklaenge(100000, true), 100000u);
    // The whole file is asked for, but the upper limit holds. The 1 has to be 64 bits wide, as
    // shifting an int by 32 is undefined.
    EXPECT_EQ(qx::Blocklaenge(1ull << 32, true), qx::kGroessterBlock);
}

struct Fund {
    std::vector<std::wstring> Pfade;
    qx::Suchergebnis Ergebnis;
};

// Mode 1 reports folders, 2 files and 3 both. The kind of hit passed to the callback is dropped,
// and the search is never told to stop.
Fund Suchen(const std::wstring& datei, const std::wstring& text, int modus = 3, bool exakt = false)
{
    Fund fund;
    qx::Suchauftrag auftrag;
    auftrag.Pfad = datei;
    auftrag.Muster = qx::SuchmusterAufbereiten(text, L"*");
    auftrag.Suchmodus = modus;
    auftrag.Exakt = exakt;
    auftrag.Treffer = [&](const std::wstring& pfad, qx::Trefferart) { fund.Pfade.push_back(pfad); };
    auftrag.Weiter = [](long long, long long) { return true; };
    fund.Ergebnis = qx::IndexlisteDurchsuchen(auftrag);
    return fund;
}

// A list of more than 1000 bytes, so that it is read in ten blocks: filler folders around the
// entries the cases look for; "bild1.jpg" comes after a filler stretch longer than a block,
// so its folder line lies in a block without the search word.
std::string Liste()
{
    std::string liste = "Suchmaschine: Quendrix  Liste automatisch erstellt am Mo 01.01.2024  10:00 Uhr\r\n";
    liste += "c:\\\r\nwurzel.txt\r\nc:\\a\\b\\\r\ninnen.txt\r\nc:\\ordnerxy\\\r\nDatei\r\nd:\\Ordner\\\r\nDatei001.txt\r\n";
    liste += "c:\\Fotos\\\r\n";
    // These lines take 17 to 19 bytes each, 2170 together, while a block of this list has at most
    // 1000. "c:\Fotos\" thus lies at least one full block before "Bild1.jpg", and the search still
    // has to put the two together.
    for (int i = 0; i < 120; ++i)
        liste += "fuellname_" + std::to_string(i) + ".dat\r\n";
    liste += "Bild1.jpg\r\nbild12.jpg\r\nVerknuepfung.lnk\r\n";
    // Folders without files: each replaces the one before as the current folder, so a file after
    // them belongs to the last folder line only.
    for (int i = 0; i < 40; ++i)
        liste += "c:\\leer" + std::to_string(i) + "\\\r\n";
    liste += "c:\\zuletzt\\\r\nende.txt\r\n";
    // Like the first line, this one is no entry. Searches for "Quendrix" and "Sekunden", words
    // found only in these two lines, have to come back empty.
    liste += "Suchmaschine: Liste automatisch erstellt am Mo 01.01.2024  10:01 Uhr. Ordner 44, Dateien 128  Dauer: 3 "
             "Sekunden\r\n";
    return liste;
}

TEST(Indexsuche, FaelleAufEinerKleinenListe)
{
    Testordner ablage;
    const std::wstring datei = ablage.Datei(L"Suchmachine.txt", Liste());
    // The pattern is matched against folder and file name together, so "fotos\bild1" finds files
    // although no single line contains it. The parts have to come in the order typed: "xy ord"
    // finds nothing. "?" stands for exactly one character, so "bild?.jpg" finds "Bild1.jpg" but
    // not "bild12.jpg". "ordner\datei" passes over "c:\ordnerxy\Datei", where "xy" stands in
    // between. Paths are reported in the list's own spelling.
    const struct {
        const wchar_t* text;
        int modus;
        std::vector<std::wstring> pfade;
    } faelle[] = {
        {L"ord ner xy", 3, {L"c:\\ordnerxy\\", L"c:\\ordnerxy\\Datei"}},
        {L"xy ord", 3, {}},
        {L"d:*datei*00*.*", 2, {L"d:\\Ordner\\Datei001.txt"}},
        {L"d:*datei*00*.*", 3, {L"d:\\Ordner\\Datei001.txt"}},
        {L"d:*datei*00*.*", 1, {}},
        {L"a\\b", 3, {L"c:\\a\\b\\", L"c:\\a\\b\\innen.txt"}},
        {L"a\\b", 1, {L"c:\\a\\b\\"}},
        {L"bild?.jpg", 3, {L"c:\\Fotos\\Bild1.jpg"}},
        {L"fotos\\bild1", 3, {L"c:\\Fotos\\Bild1.jpg", L"c:\\Fotos\\bild12.jpg"}},
        {L"ordner\\datei", 3, {L"d:\\Ordner\\Datei001.txt"}},
        {L"Sekunden", 3, {}},
        {L"Quendrix", 3, {}},
        {L"zuletzt", 3, {L"c:\\zuletzt\\", L"c:\\zuletzt\\ende.txt"}},
        {L".lnk", 2, {L"c:\\Fotos\\Verknuepfung.lnk"}},
        // The nearest of many folder lines without the word is the file's folder.
        {L"ende.txt", 2, {L"c:\\zuletzt\\ende.txt"}},
    };
    for (const auto& f : faelle) {
        // The exact setting may change how the list is read but not what is found, so both runs
        // share one expectation.
        for (const bool exakt : {false, true}) {
            SCOPED_TRACE(testing::Message() << qx::Ansi(f.text) << " mode " << f.modus << " exact " << exakt);
            const Fund fund = Suchen(datei, f.text, f.modus, exakt);
            EXPECT_TRUE(fund.Ergebnis.Gelesen);
            EXPECT_EQ(fund.Pfade, f.pfade);
        }
    }
}

// A line that a block border cuts is read once, whole, with its folder.
TEST(Indexsuche, ZeileAnDerBlockgrenze)
{
    Testordner ablage;
    const std::string liste = Liste();
    // Moves the inserted pair through the filler lines in nine steps of 37 bytes, about two lines
    // each, so it lies differently towards the blocks each time.
    for (std::size_t schnitt = 1100; schnitt < 1400; schnitt += 37) {
        // Inserted at the line start before the cut.
        const std::size_t zeilenanfang = liste.rfind("\r\n", schnitt - 1) + 2;
        const std::string text = liste.substr(0, zeilenanfang) + "c:\\grenze\\\r\ngrenzdatei_mit_langem_namen.txt\r\n" +
               liste.substr(zeilenanfang);
        const std::wstring datei = ablage.Datei(L"grenze" + std::to_wstring(schnitt) + L".txt", text);
        SCOPED_TRACE(schnitt);
        // The expected value is exactly one path: a line read twice would give two, a lost half
        // none, and a missed folder line the wrong folder. The folder "c:\grenze\" does not match
        // the search text itself.
        EXPECT_EQ(Suchen(datei, L"grenzdatei").Pfade, std::vector<std::wstring>{L"c:\\grenze\\grenzdatei_mit_langem_namen.txt"});
    }
}

// Damaged lists give what their whole lines hold and never more than a block of memory.
TEST(Indexsuche, BeschaedigteListen)
{
    Testordner ablage;
    // Holds a zero byte in one name and bytes outside ASCII in the other. The string is built with
    // sizeof - 1, because a construction from the pointer alone would end at that zero byte.
    static constexpr char kBinaer[] = "c:\\x\\\r\nziel\0name.txt\r\n\xff\xfe\x01zielname.txt\r\n";
    const std::string kopf = "Suchmaschine: Quendrix  Liste automatisch erstellt am Mo 01.01.2024  10:00 Uhr\r\n";
    // Only a line closed by "\r\n" counts: the same entry gives no hit without a line end or with
    // "\n" alone. The overlong line is about ten times the block length of its file and is passed
    // over, while the entry after it is still found under the right folder. An empty list counts
    // as read.
    const struct {
        const char* name;
        std::string inhalt;
        std::vector<std::wstring> pfade;
    } faelle[] = {
        {"leer", "", {}},
        {"nurkopf", kopf, {}},
        {"ohnezeilenende", "c:\\x\\\r\nzielname.txt", {}},
        {"ueberlang", kopf + "c:\\x\\\r\n" + std::string(40000, 'z') + "zielname\r\nzielname.txt\r\n",
         {L"c:\\x\\zielname.txt"}},
        {"nurLF", "c:\\x\\\nzielname.txt\nc:\\y\\\n", {}},
        {"binaer", std::string(kBinaer, sizeof kBinaer - 1), {L"c:\\x\\\xff\xfe\x01zielname.txt"}},
        {"mittenabgeschnitten", kopf + "c:\\x\\\r\nzielname.txt\r\nc:\\y\\\r\nzieln", {L"c:\\x\\zielname.txt"}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const std::wstring datei = ablage.Datei(qx::AusAnsi(f.name), f.inhalt);
        const Fund fund = Suchen(datei, L"zielname");
        EXPECT_TRUE(fund.Ergebnis.Gelesen);
        EXPECT_FALSE(fund.Ergebnis.Abgebrochen);
        EXPECT_EQ(fund.Pfade, f.pfade);
    }
    // A missing file is told apart from an empty one by Gelesen, as both give no hits.
    EXPECT_FALSE(Suchen(ablage / L"fehlt.txt", L"zielname").Ergebnis.Gelesen);
}

TEST(Indexsuche, AbbruchBehaeltDieTrefferBisDahin)
{
    Testordner ablage;
    const std::wstring datei = ablage.Datei(L"Suchmachine.txt", Liste());
    qx::Suchauftrag auftrag;
    auftrag.Pfad = datei;
    auftrag.Muster = qx::SuchmusterAufbereiten(L"c:", L"*");
    int fragen = 0;
    std::vector<std::wstring> pfade;
    auftrag.Treffer = [&](const std::wstring& pfad, qx::Trefferart) { pfade.push_back(pfad); };
    // The fifth question is answered No. Which hits come before that depends on how often the
    // search asks, so a change there alters the expected paths.
    auftrag.Weiter = [&](long long, long long) { return ++fragen < 5; };
    const qx::Suchergebnis ergebnis = qx::IndexlisteDurchsuchen(auftrag);
    EXPECT_TRUE(ergebnis.Abgebrochen);
    EXPECT_EQ(pfade, (std::vector<std::wstring>{L"c:\\", L"c:\\wurzel.txt"}));
}

TEST(Indexsuche, HinweisordnerJederPfadEinmal)
{
    Testordner ablage;
    ablage.Datei(L"bild1.jpg");
    ablage.Datei(L"BILD2.JPG");
    ablage.Datei(L"text.txt");
    ablage.Ordner(L"bildordner.jpg");
    std::vector<std::wstring> pfade;
    // The same folder with and without its final backslash must not give its files twice.
    // "bildordner.jpg" fits the pattern too but is a folder, and only files are reported.
    qx::HinweisordnerDurchsuchen({ablage.Pfad(), ablage.Pfad().substr(0, ablage.Pfad().size() - 1)},
                                 qx::SuchmusterAufbereiten(L"bild", L"*"), [] { return true; },
                                 [&](const std::wstring& pfad) { pfade.push_back(pfad); });
    // The platform decides the listing order. Sorting goes by character code, which puts capitals
    // first, hence "BILD2.JPG" before "bild1.jpg".
    std::sort(pfade.begin(), pfade.end());
    EXPECT_EQ(pfade, (std::vector<std::wstring>{ablage / L"BILD2.JPG", ablage / L"bild1.jpg"}));

    // An empty folder text is the working folder, joined with "\".
    wchar_t vorher[MAX_PATH];
    GetCurrentDirectoryW(MAX_PATH, vorher);
    SetCurrentDirectoryW(ablage.Pfad().c_str());
    pfade.clear();
    qx::HinweisordnerDurchsuchen({L""}, qx::SuchmusterAufbereiten(L"text", L"*"), [] { return true; },
                                 [&](const std::wstring& pfad) { pfade.push_back(pfad); });
    // The working folder belongs to the whole process, so it is put back before the ASSERT, which
    // could leave the test; Windows also refuses to delete a folder that is some process's working
    // folder.
    SetCurrentDirectoryW(vorher);
    ASSERT_EQ(pfade.size(), 1u);
    // Compared in lower case, because the working folder may be reported in a different spelling
    // from the one it was set with.
    EXPECT_EQ(qx::Klein(pfade[0]), qx::Klein(ablage / L"text.txt"));
}

}  // namespace
