/*
 * Checks the logic behind the list dialog without a window: the row text for a stored value, the
 * sections whose values are checked for existence, the rows built from key and value pairs, and
 * the writing back of an edited list. The existence check is passed in as a function, so building
 * rows needs no real files. Null characters travel through the rows as the text _vbNullChar_ and
 * become real again on writing.
 */
#include "shared_windows/listendialog/listeneintraege.h"

#include "common/runtime/einstellungen.h"
#include "tests/support/eigene_einstellungen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace std::string_literals;

TEST(Listeneintraege, Anzeige)
{
    struct Fall {
        const wchar_t* schluessel;
        std::wstring wert;
        const wchar_t* anzeige;
    } const faelle[] = {
        {L"Recent03", L"{\\rtf1 Text}", L"Recent03"},
        {L"Recent01", L"C:\\Daten\\Brief.doc", L"Brief.doc"},
        {L"Recent01", L"C:\\Daten\\Bilder\\", L"Bilder"},
        {L"Recent01", L"C:\\", L"C:"},
        {L"Recent01", L"https://www.beispiel.de/seite.html", L"beispiel.de"},
        {L"Recent01", L"http://www.beispiel.de/a\tTitel der Seite", L"beispiel.de = Titel der Seite"},
        {L"Recent01", L"http://ohne.punkt.de/x\t", L"ohne.punkt.de"},
        {L"Recent01", L"*.txt;*.doc", L"*.txt;*.doc"},
        {L"Recent01", L"a_vbNullChar_b_vbNullChar_", L"a, b, "},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.wert);
        EXPECT_EQ(ListenAnzeige(fall.schluessel, fall.wert), fall.anzeige);
    }
}

TEST(Listeneintraege, Vorhandenpruefung)
{
    // Section names match in any case, and as a whole: Recent_ListeAlbum is checked for existence
    // but, unlike Recent_Liste, is no main list, so it gives 0.
    struct Fall {
        const wchar_t* abschnitt;
        bool pruefen;
        int hauptliste;
    } const faelle[] = {
        {L"Recent_Ordner", true, 1},      {L"recent_dateien", true, 2},   {L"Recent_Liste", true, 3},
        {L"Recent_ListeAlbum", true, 0},  {L"Recent_OrdnerDateienSuche", false, 0},
        {L"Recent_Filter", false, 0},     {L"Recent_Programme", false, 0}, {L"Recent_OrdnerAB1", true, 0},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.abschnitt);
        EXPECT_EQ(MitVorhandenpruefung(fall.abschnitt), fall.pruefen);
        EXPECT_EQ(HauptlisteVon(fall.abschnitt), fall.hauptliste);
    }
}

TEST(Listeneintraege, ZeilenNachSchluesselMitZeichen)
{
    // The pairs are unsorted and the rows follow the keys. Recent00 and the empty Recent04 give no
    // row, so six pairs become four rows numbered without a gap: Recent05 is row 4.
    const std::vector<std::pair<std::wstring, std::wstring>> paare = {
        {L"Recent03", L"C:\\Fehlt\\"},
        {L"Recent00", L"C:\\Da\\"},
        {L"Recent01", L"C:\\Da\\"},
        {L"Recent04", L""},
        {L"Recent02", L"c:\\DA\\"},
        {L"Recent05", L"x\0y"s},
    };
    // Accepts both spellings, so row 2 gets its icon for being a repeat and not for being absent.
    const auto vorhanden = [](const std::wstring& wert) { return wert == L"C:\\Da\\" || wert == L"c:\\DA\\"; };
    const auto zeilen = Listeneintraege(L"Recent_Ordner", paare, vorhanden);
    // Fatal, because the loop below indexes the four expected rows by the same i.
    ASSERT_EQ(zeilen.size(), 4u);
    struct Erwartet {
        const wchar_t* text;
        const wchar_t* schluessel;
        const wchar_t* symbol;
    } const erwartet[] = {
        {L"1. Da", L"Recent01", L"ICONLEDGRUEN"},
        {L"2. DA", L"Recent02", L"FRAGE"},  // the same value in other case
        {L"3. Fehlt", L"Recent03", L"FRAGEROT"},
        {L"4. x, y", L"Recent05", L"FRAGEROT"},
    };
    for (size_t i = 0; i < zeilen.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(zeilen[i].Text, erwartet[i].text);
        EXPECT_EQ(zeilen[i].Schluessel, erwartet[i].schluessel);
        EXPECT_EQ(zeilen[i].Symbol, erwartet[i].symbol);
    }
    EXPECT_EQ(zeilen[3].Wert, L"x_vbNullChar_y");
    // A section without the existence check: nothing is red.
    EXPECT_EQ(Listeneintraege(L"Recent_OrdnerDateienSuche", paare, vorhanden)[2].Symbol, L"ICONLEDGRUEN");
}

TEST(Listeneintraege, UebernehmenSchreibtNurUnterschiede)
{
    EigeneEinstellungen einstellungen;
    const std::wstring nul = L"a\0b"s;
    SaveSetting(L"Recent_Ordner", L"Recent00", L"C:\\A\\");
    SaveSetting(L"Recent_Ordner", L"Recent01", L"C:\\A\\");
    SaveSetting(L"Recent_Ordner", L"Recent02", L"C:\\B\\");
    SaveSetting(L"Recent_Ordner", L"Recent03", nul);
    SaveSetting(L"Recent_Ordner", L"Recent04", L"C:\\D\\");
    ASSERT_EQ(GetSetting(L"Recent_Ordner", L"Recent03"), nul);
    // The flag marks a row for deletion; the other rows pair a value with the key it shall have
    // now.
    const std::vector<Uebernahmezeile> zeilen = {
        {true, L"C:\\A\\", L"Recent01", L"Recent_Ordner"},
        {false, L"C:\\D\\", L"Recent02", L"Recent_Ordner"},  // moved up
        {false, L"a_vbNullChar_b", L"Recent03", L"Recent_Ordner"},
        {false, L"C:\\B\\", L"Recent04", L"Recent_Ordner"},
    };
    EXPECT_TRUE(ListeWeichtAb(zeilen));
    const auto folgen = ListeUebernehmen(zeilen);
    using F = Uebernahmefolge;
    // Recent03 counts as unchanged because its marker is turned back into a null character before
    // the comparison.
    EXPECT_EQ(folgen, (std::vector<F>{F::Geloescht, F::Geschrieben, F::Unveraendert, F::Geschrieben}));
    // Recent00 held the same value as the deleted Recent01 and is gone with it.
    EXPECT_EQ(GetAllSettings(L"Recent_Ordner"),
              (std::vector<std::pair<std::wstring, std::wstring>>{
                  {L"Recent02", L"C:\\D\\"}, {L"Recent03", nul}, {L"Recent04", L"C:\\B\\"}}));
    // Without the deleted row, the remaining three match what was just stored.
    EXPECT_FALSE(ListeWeichtAb({zeilen.begin() + 1, zeilen.end()}));
}

}  // namespace
