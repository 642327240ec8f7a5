/*
 * Checks the helpers behind the list menus: the icon for a row or entry, the search patterns made
 * from name and extension filters, the rows read from a list file, and the question text for a
 * whole list. Paths, filters and callbacks are passed in, so tables of cases can call the
 * functions directly. List files are written to a Testordner first, and Lesen supplies the reader
 * with callbacks that never cancel and, on request, count its progress calls.
 */
#include "quendrix/listen/listenmenue.h"

#include "tests/common/util_testhilfen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using quendrix::Panelzeile;
using namespace std::string_literals;

TEST(Listenmenue, SymbolDerZeile)
{
    const std::wstring adresse = L"C:\\Daten\\Fotos";
    const std::wstring ordner = L"C:\\Daten\\Fotos";  // the file list's folder
    // The text is judged before the path: an empty one gives no icon even where art is 2.
    // Otherwise art 2 leads to the file icon and art 0 with a path to the question icon. Art 1
    // compares folders: the same, above, below or elsewhere.
    struct Fall {
        const wchar_t* text;
        const wchar_t* pfad;
        int art;
        const wchar_t* symbol;
    } const faelle[] = {
        {L"Mehr im PC-Filter links im Verzeichnisbaum unter ARBEITSPLATZ.", L"", 0, L"ICONGRUEN"},
        {L"", L"C:\\x", 2, L""},
        {L"Bitte warten...", L"", 0, L"ICONGELB"},
        {L"12. Eintrag", L"", 0, L"ICONFRAGE"},  // a numbered row without a path is asked for
        {L"a", L"C:\\Weg\\", 0, L"ICONFRAGE"},
        {L"a", L"C:\\Daten\\Fotos\\bild.jpg", 2, L"ICONDATEI"},
        {L"a", L"C:\\Daten\\Fotos", 1, L"ICONORDNER_"},
        {L"a", L"C:\\Daten", 1, L"ICONUEBERORDNER"},
        {L"a", L"C:\\Daten\\Fotos\\Urlaub", 1, L"ICONUNTERORDNER"},
        {L"a", L"c:\\daten", 1, L"ICONORDNER-"},  // the comparisons hold case
        {L"a", L"D:\\Anderswo", 1, L"ICONORDNER-"},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.pfad);
        EXPECT_EQ(quendrix::ListenmenueSymbol(fall.text, fall.pfad, fall.art, adresse, ordner), fall.symbol);
    }
}

TEST(Listenmenue, SymbolDesEintrags)
{
    const std::wstring ordner = L"C:\\Daten\\Fotos";
    // With a trailing backslash the address is longer than the path and begins with it, so the
    // same folder is taken for a parent. An empty address leaves the comparison with the folder,
    // which finds Alt below it.
    struct Fall {
        const wchar_t* pfad;
        int art;
        const wchar_t* adresse;
        const wchar_t* symbol;
    } const faelle[] = {
        {L"C:\\Links\\Brief.LNK", 2, L"", L"ICONDATEI"},
        {L"C:\\Fehlt.txt", 0, L"", L"ICONFRAGE"},
        {L"C:\\Brief.txt", 2, L"", L"ICONDATEI"},
        {L"C:\\Daten\\Fotos", 1, L"C:\\Daten\\Fotos", L"ICONORDNER_"},
        {L"C:\\Daten\\Fotos", 1, L"C:\\Daten\\Fotos\\", L"ICONUEBERORDNER"},  // the address holds more
        {L"C:\\Daten\\Fotos\\Alt", 1, L"", L"ICONUNTERORDNER"},
        {L"C:\\Anderswo", 1, L"", L"ICONORDNER-"},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.pfad);
        EXPECT_EQ(quendrix::EintragSymbol(fall.pfad, fall.art, fall.adresse, ordner), fall.symbol);
    }
}

TEST(Listenmenue, PCFilterMuster)
{
    using V = std::vector<std::wstring>;
    // Name and extension are simply joined, so "*" and "*.doc" give "**.doc". The leading ";" in
    // the second case adds no pattern, while the empty part between two ";" does. Two empty
    // filters give no pattern at all.
    struct Fall {
        const wchar_t* name;
        const wchar_t* endung;
        V muster;
    } const faelle[] = {
        {L"*", L"*.doc;*.pdf", {L"**.doc", L"**.pdf"}},
        {L"*", L";*.txt", {L"**.txt"}},
        // Every ";" takes the name filter, so an empty part searches the name filter alone.
        {L"*foto", L"*.jpg;;*.png", {L"*foto*.jpg", L"*foto", L"*foto*.png"}},
        {L"", L"", {}},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.endung);
        EXPECT_EQ(quendrix::PCFilterMuster(fall.name, fall.endung), fall.muster);
    }
}

// The first callback asks whether to stop, the second is called as reading proceeds. With schritte
// left null the calls are not counted.
std::vector<Panelzeile> Lesen(const std::wstring& pfad, bool begrenzt, int* schritte = nullptr)
{
    return quendrix::ListendateiZeilen(
        pfad, begrenzt, [] { return false; },
        [&] {
            if (schritte)
                ++*schritte;
        });
}

TEST(Listenmenue, ListendateiMitUndOhneGrenze)
{
    Testordner ordner;
    std::string inhalt;
    for (int i = 1; i <= 1500; ++i)
        inhalt += "C:\\Ordner\\Datei" + std::to_string(i) + ".txt\r\n";
    const std::wstring pfad = ordner.Datei(L"liste.txt", inhalt);

    int schritte = 0;
    const auto begrenzt = Lesen(pfad, true, &schritte);
    // 1000 rows plus the closing notice, which has no number and an empty path. Fatal, since index
    // 1000 is read below.
    ASSERT_EQ(begrenzt.size(), 1001u);
    EXPECT_EQ(begrenzt[0].Text, L"1. C:\\Ordner\\Datei1.txt");
    EXPECT_EQ(begrenzt[0].Pfad, L"C:\\Ordner\\Datei1.txt");
    EXPECT_EQ(begrenzt[999].Text, L"1000. C:\\Ordner\\Datei1000.txt");
    EXPECT_EQ(begrenzt[1000].Text, L"Unüberschaubar viele Zeilen. Abgebrochen");
    EXPECT_EQ(begrenzt[1000].Pfad, L"");
    EXPECT_EQ(schritte, 4);  // before rows 1, 301, 601 and 901

    const auto ganz = Lesen(pfad, false);
    // Without the limit the same file gives its full 1500 rows and no notice.
    ASSERT_EQ(ganz.size(), 1500u);
    EXPECT_EQ(ganz.back().Text, L"1500. C:\\Ordner\\Datei1500.txt");
}

TEST(Listenmenue, SchlechteListendateien)
{
    Testordner ordner;
    const std::string lang(40000, 'y');  // over 32,767 characters
    // Lines without a backslash are dropped here, and if none is left a single unnumbered "Leer"
    // row stands in the list. Null bytes stay in the text, byte 0xFF is read as one character, and
    // a last line without a line break still counts.
    struct Fall {
        const char* name;
        std::string inhalt;
        std::vector<std::wstring> texte;
    } const faelle[] = {
        {"leer", "", {L"Leer"}},
        {"ohne Pfade", "eins\r\nzwei\r\n", {L"Leer"}},
        {"Binärbytes", "\x00\x01\\\xff\r\nC:\\a\x00z\r\n\x81\x8d"s, {L"1. \0\u0001\\ÿ"s, L"2. C:\\a\0z"s}},
        {"lange Zeile", "C:\\" + lang + "\r\nC:\\kurz", {L"1. C:\\" + std::wstring(40000, L'y'), L"2. C:\\kurz"}},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const auto zeilen = Lesen(ordner.Datei(L"l.txt", fall.inhalt), true);
        std::vector<std::wstring> texte;
        for (const auto& z : zeilen)
            texte.push_back(z.Text);
        EXPECT_EQ(texte, fall.texte);
    }
}

TEST(Listenmenue, AbbruchBeendetDasLesen)
{
    Testordner ordner;
    const std::wstring pfad = ordner.Datei(L"l.txt", "C:\\a\r\nC:\\b\r\nC:\\c\r\n");
    int gefragt = 0;
    // The question comes before a row is added: the third answer stops the reading, so two rows
    // are kept and no notice follows.
    const auto zeilen = quendrix::ListendateiZeilen(pfad, true, [&] { return ++gefragt == 3; }, [] {});
    ASSERT_EQ(zeilen.size(), 2u);
    EXPECT_EQ(zeilen[1].Text, L"2. C:\\b");
}

TEST(Listenmenue, TextDerGanzenListe)
{
    EXPECT_EQ(quendrix::OeffnenListeText({L"C:\\A\\", L"C:\\B\\"}, 3), L"1. C:\\A\\\r\n2. C:\\B\\\r\n\r\nLöschen?\r\n");
    EXPECT_EQ(quendrix::OeffnenListeText({}, 3), L"\r\nLeer\r\n");
    // Empty values still get numbered rows, but with nothing to delete the text ends in "Leer"
    // instead of the question.
    EXPECT_EQ(quendrix::OeffnenListeText({L"", L""}, 3), L"1. \r\n2. \r\n\r\nLeer\r\n");
    // Over 700 characters the values are shortened; the filter list (0 levels) is not.
    const std::wstring lang = L"C:\\Eins\\Zwei\\Drei\\Vier\\Fünf\\Sechs\\Sieben\\Acht\\Neun\\Zehn\\Datei.txt";
    // One path has 65 characters, so twenty make 1300 and pass the threshold even without numbers
    // and line breaks.
    const std::vector<std::wstring> viele(20, lang);
    const std::wstring kurz = quendrix::OeffnenListeText(viele, 3);
    EXPECT_LT(kurz.size(), 700u + 20u);
    // Shortening takes folders out of the middle and keeps the file name.
    EXPECT_EQ(kurz.find(L"Sechs"), std::wstring::npos);
    EXPECT_NE(kurz.find(L"Datei.txt"), std::wstring::npos);
    EXPECT_NE(quendrix::OeffnenListeText(viele, 0).find(L"Sechs"), std::wstring::npos);
}

}  // namespace
