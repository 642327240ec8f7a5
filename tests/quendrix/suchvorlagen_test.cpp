#include "shared_windows/suche/suchvorlagen.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using Gemerkt = std::vector<std::pair<std::wstring, std::wstring>>;

std::vector<std::wstring> Texte(const std::vector<kit::Zeile>& zeilen)
{
    std::vector<std::wstring> texte;
    for (const kit::Zeile& zeile : zeilen)
        texte.push_back(zeile.Text);
    return texte;
}

const std::vector<std::wstring> kFest = {
    L"[Abbrechen]", L"*.rtf        (Textdokument)", L"*.doc     (Textdokument)", L"*.j*pg    (Bildformat)",
    L"*.png     (Bildformat)", L"*.pdf", L"*.zip      (_Entpacken_)", L"D:\\Daten (alt)\\Dokumente   (Privat)"};

// The fixed rows, then the remembered searches in the store's order without Recent00, empty
// values and values equal to a fixed row, then the list and the closing row.
TEST(Suchvorlagen, ZeilenMitGemerktenSuchen)
{
    const Gemerkt gemerkt = {{L"Recent00", L"neueste"},
                             {L"Recent01", L"*.pdf"},
                             {L"Recent02", L"*.rtf"},
                             {L"Recent03", L""},
                             {L"Recent04", L"urlaub (2019)"},
                             {L"Recent05", L"D:\\Daten (alt)\\Dokumente   (Privat)"},
                             {L"recent06", L"*.j*pg"}};
    const std::vector<kit::Zeile> zeilen = qx::Suchvorlagenzeilen(L"D:\\Daten (alt)\\Dokumente", gemerkt, L"*.rtf");
    std::vector<std::wstring> erwartet = kFest;
    for (const wchar_t* text : {L"*.rtf", L"urlaub (2019)", L"*.j*pg", L"Öffnen-Liste...", L"[Abbrechen]"})
        erwartet.push_back(text);
    ASSERT_EQ(Texte(zeilen), erwartet);
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        const bool gemerkteZeile = i >= 8 && i <= 10;
        EXPECT_EQ(zeilen[i].ForeColor, gemerkteZeile ? RGB(0, 0, 128) : kit::vbWindowText) << i;
        // Bold: the row equal to the search text and the closing row.
        EXPECT_EQ(zeilen[i].Bold, i == 8 || i == zeilen.size() - 1) << i;
    }
}

TEST(Suchvorlagen, OhneGemerkteSuchenUndSuchtextGleichEinerFestenZeile)
{
    const std::vector<kit::Zeile> zeilen = qx::Suchvorlagenzeilen(L"D:\\Daten (alt)\\Dokumente", {}, L"*.pdf");
    std::vector<std::wstring> erwartet = kFest;
    erwartet.push_back(L"Öffnen-Liste...");
    erwartet.push_back(L"[Abbrechen]");
    ASSERT_EQ(Texte(zeilen), erwartet);
    EXPECT_TRUE(zeilen[5].Bold);
    EXPECT_FALSE(zeilen[0].Bold);
    // A search text "[Abbrechen]" makes both such rows bold.
    const std::vector<kit::Zeile> abbrechen = qx::Suchvorlagenzeilen(L"C:\\Dok", {}, L"[Abbrechen]");
    EXPECT_TRUE(abbrechen.front().Bold);
    EXPECT_TRUE(abbrechen.back().Bold);
}

TEST(Suchvorlagen, WahlEinerZeile)
{
    using qx::Vorlagenwahl;
    const struct {
        int zeile;
        std::wstring text;
        bool links;
        Vorlagenwahl wahl;
        std::wstring uebernommen;
    } faelle[] = {
        {1, L"[Abbrechen]", true, Vorlagenwahl::Schliessen, L""},
        {12, L"[Abbrechen]", true, Vorlagenwahl::Schliessen, L""},
        {2, L"*.rtf        (Textdokument)", true, Vorlagenwahl::Uebernehmen, L"*.rtf"},
        {4, L"*.j*pg    (Bildformat)", true, Vorlagenwahl::Uebernehmen, L"*.j*pg"},
        {6, L"*.pdf", true, Vorlagenwahl::Uebernehmen, L"*.pdf"},
        {7, L"*.zip      (_Entpacken_)", true, Vorlagenwahl::Uebernehmen, L"*.zip"},
        // The documents row keeps a "(" of its path.
        {8, L"D:\\Daten (alt)\\Dokumente   (Privat)", true, Vorlagenwahl::Uebernehmen, L"D:\\Daten (alt)\\Dokumente"},
        {8, L"C:\\Users\\x\\Documents   (Privat)", true, Vorlagenwahl::Uebernehmen, L"C:\\Users\\x\\Documents"},
        // A remembered search is cut before its first "(", also one that looks like the documents row.
        {9, L"urlaub (2019) bilder", true, Vorlagenwahl::Uebernehmen, L"urlaub"},
        {9, L"D:\\Daten (alt)\\Dokumente   (Privat)", true, Vorlagenwahl::Uebernehmen, L"D:\\Daten"},
        {9, L"   (nur Klammer)", true, Vorlagenwahl::Uebernehmen, L""},
        {9, L"Öffnen-Liste...", true, Vorlagenwahl::ListeOeffnen, L""},
        // Any other button opens the list dialog, whatever the row.
        {2, L"*.rtf        (Textdokument)", false, Vorlagenwahl::ListeOeffnenUndSchliessen, L""},
        {1, L"[Abbrechen]", false, Vorlagenwahl::ListeOeffnenUndSchliessen, L""},
    };
    for (const auto& f : faelle) {
        const qx::Vorlagenergebnis ergebnis = qx::SuchvorlageWaehlen(f.zeile, f.text, f.links);
        EXPECT_EQ(ergebnis.Wahl, f.wahl) << f.zeile << " " << std::string(f.text.begin(), f.text.end());
        EXPECT_EQ(ergebnis.Text, f.uebernommen) << f.zeile;
    }
}

}  // namespace
