#include "quendrix/detailliste/dateiart.h"
#include "quendrix/detailliste/listsuche.h"
#include "quendrix/detailliste/spalten.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::string Schmal(const std::wstring& text) { return std::string(text.begin(), text.end()); }

TEST(Dateiart, NachEndungAusDerArttabelle)
{
    const struct {
        const wchar_t* endung;
        const wchar_t* symbol;
    } faelle[] = {
        {L"jpeg", L"ICONBILD"},     {L"JPG", L"ICONBILD"},     {L"exe", L"ICONPROGRAMM"}, {L"xls", L"ICONTABELLE"},
        {L"dll", L"ICONROT"},       {L"mp3", L"ICONTON"},      {L"html", L"ICONTEXT"},    {L"htm", L"ICONTEXT"},
        {L"xyz", L"ICONGELB"},      {L"", L"ICONGELB"},
        // A plain substring search: a piece of an extension takes the class of the marker before it.
        {L"pe", L"ICONBILD"},       {L"ml", L"ICONTEXT"},      {L"xe", L"ICONPROGRAMM"},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(Schmal(fall.endung));
        EXPECT_EQ(std::wstring(qx::ArtsymbolNachEndung(fall.endung)), fall.symbol);
    }
}

TEST(Dateiart, NachTypnameErsteRegelGewinnt)
{
    const struct {
        const wchar_t* typ;
        bool groesseUnbekannt;
        const wchar_t* symbol;
    } faelle[] = {
        {L"Microsoft Word-Dokument", false, L"ICONTEXT"},
        {L"Textdatei", false, L"ICONTEXT"},
        {L"JPEG Image", false, L"ICONBILD"},
        {L"Windows Media Audio", false, L"ICONTON"},
        {L"BMP-Datei", false, L"ICONBILD"},
        {L"Grafik", false, L"ICONBILD"},
        {L"Wave-Sound", false, L"ICONTON"},
        {L"MPEG-Video", false, L"ICONTON"},
        {L"Excel-Tabelle", false, L"ICONTABELLE"},
        {L"Anwendung", false, L"ICONPROGRAMM"},
        {L"Anwendungserweiterung", false, L"ICONGELB"},  // only the whole word counts
        {L"ZIP-Archiv", false, L"ICONGELB"},
        {L"", true, L"ICONFRAGE"},
        // "txt" within a media type name: the text rule comes first.
        {L"Media text", false, L"ICONTEXT"},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(Schmal(fall.typ));
        EXPECT_EQ(std::wstring(qx::ArtsymbolNachTyp(fall.typ, fall.groesseUnbekannt)), fall.symbol);
    }
}

TEST(Dateiart, Systemendungen)
{
    for (const wchar_t* ja : {L"dll", L"VXD", L"ini", L"vbp", L"Sys"})
        EXPECT_TRUE(qx::IstSystemendung(ja)) << Schmal(ja);
    for (const wchar_t* nein : {L"", L"ll", L"txt", L"dll.ini", L"exe", L"d"})
        EXPECT_FALSE(qx::IstSystemendung(nein)) << Schmal(nein);
}

TEST(Detailspalten, BreitenDerBeidenSaetze)
{
    EXPECT_EQ(qx::Spaltenbreiten(true, 30000), (std::vector<int>{3800, 1000, 2000, 800, 0, 0, 0, 2000, 0, 20000}));
    // The name column of the full set never gets narrower than 2,000.
    EXPECT_EQ(qx::Spaltenbreiten(true, 7000)[0], 2000);
    EXPECT_EQ(qx::Spaltenbreiten(false, 7000), (std::vector<int>{6300, 0, 0, 0, 0, 0, 0, 0, 0, 20000}));
    ASSERT_EQ(qx::Spaltenkoepfe().size(), 10u);
    EXPECT_STREQ(qx::Spaltenkoepfe()[0].Text, L"Einlesen...");
    EXPECT_TRUE(qx::Spaltenkoepfe()[1].Rechtsbuendig);
    EXPECT_STREQ(qx::Spaltenkoepfe()[9].Text, L"Ordner");
}

TEST(Detailspalten, ZellenTexte)
{
    EXPECT_EQ(qx::GroesseKB(0), L"0 KB");
    EXPECT_EQ(qx::GroesseKB(511), L"0 KB");
    EXPECT_EQ(qx::GroesseKB(1536), L"2 KB");
    EXPECT_EQ(qx::GroesseKB(1048576), L"1.024 KB");
    EXPECT_EQ(qx::GroesseKB(5368709120ULL), L"5.242.880 KB");
    EXPECT_EQ(qx::Laufnummer(1), L"0000000000000001");
    EXPECT_EQ(qx::Rang(1), L"000000000001");
    EXPECT_EQ(qx::Rang(qx::RangOhneTreffer), L"100000000000");
    // Matches sort before every row without a match.
    EXPECT_LT(qx::Rang(99999999999LL), qx::Rang(qx::RangOhneTreffer));

    SYSTEMTIME lokal{2024, 2, 4, 29, 13, 5, 0, 0};  // Thursday, 29 February 2024, 13:05
    FILETIME ortszeit{}, utc{};
    ASSERT_TRUE(SystemTimeToFileTime(&lokal, &ortszeit));
    ASSERT_TRUE(LocalFileTimeToFileTime(&ortszeit, &utc));
    EXPECT_EQ(qx::AenderungText(utc), L"2024-02-29 13:05 Do");
}

TEST(Listsuche, MusterAusDateimusterUndNamensfilter)
{
    EXPECT_EQ(qx::Listsuchmuster(L"foto", L";*.jpg*"), (std::vector<std::wstring>{L"foto**.jpg**"}));
    EXPECT_EQ(qx::Listsuchmuster(L"*", L";*.jpg;*.png*"), (std::vector<std::wstring>{L"***.jpg*", L"***.png**"}));
    EXPECT_EQ(qx::Listsuchmuster(L"Urlaub 2010", L";*.*"), (std::vector<std::wstring>{L"urlaub*2010***"}));
}

TEST(Listsuche, WelcheZeilenTreffen)
{
    const struct {
        const wchar_t* name;
        const wchar_t* endungen;
        const wchar_t* tag;
        bool trifft;
    } faelle[] = {
        {L"foto", L";*.jpg*", L"Foto 2010.jpg@", true},
        {L"foto", L";*.jpg*", L"test.png@", false},
        {L"foto", L";*.jpg*", L"urlaub.JPG@", false},
        {L"*", L";*.jpg;*.png*", L"test.png@", true},
        {L"urlaub 2010", L";*.*", L"Urlaub im Juli 2010.jpg@", true},
        {L"urlaub 2010", L";*.*", L"Urlaub 2011.jpg@", false},
        {L"*", L";*.*", L"README@", true},  // "*.*" also takes names without a dot
        {L"*", L";*.*", L"a.txt@2024-01-01 10:00 Mo", true},
        {L"*", L";*.txt*", L"a.txt@2024-01-01 10:00 Mo", true},
        {L"*", L";*.txt*", L"a.doc@2024-01-01 10:00 Mo", false},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(Schmal(std::wstring(fall.name) + L" | " + fall.endungen + L" | " + fall.tag));
        EXPECT_EQ(qx::ListsucheTrifft(fall.tag, qx::Listsuchmuster(fall.name, fall.endungen)), fall.trifft);
    }
}

TEST(Listsuche, PfadstufenVonDerWurzelAbwaerts)
{
    EXPECT_EQ(qx::Pfadstufen(L"C:\\"), (std::vector<std::wstring>{L"C:\\"}));
    EXPECT_EQ(qx::Pfadstufen(L"C:\\a\\b c\\"), (std::vector<std::wstring>{L"C:\\", L"C:\\a\\", L"C:\\a\\b c\\"}));
    EXPECT_TRUE(qx::Pfadstufen(L"").empty());
}

}  // namespace
