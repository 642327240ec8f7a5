/*
 * Runs the list dialog inside a started main window. Settings written by a test become numbered
 * rows, the tests select rows and call the click handlers directly, and then compare row texts,
 * icons and the stored keys. Changes stay in the window until Command1_Click(2) writes them.
 * Settings must therefore be saved before the dialog opens, and a row must be selected before a
 * handler that acts on it.
 */
#include "tests/quendrix/einstellungsbaum.h"
#include "tests/quendrix/hauptfenster_fixture.h"

#include "common/kit/fenster.h"
#include "shared_windows/listendialog/dialogoeffnenliste.h"

#include <string>
#include <vector>

namespace {

using namespace std::string_literals;
using Paare = std::vector<std::pair<std::wstring, std::wstring>>;

class Listendialog : public HauptfensterTest {
protected:
    // Start and opening are one step here, so a test that has to act between the two, such as
    // AbbrechenAendertNichts, does both itself.
    DialogOeffnenListe& Oeffnen(const std::wstring& abschnitt)
    {
        Starten();
        // EXPECT, because a fatal ASSERT needs a function that returns void.
        EXPECT_TRUE(StartAbgeschlossen());
        EXPECT_TRUE(form1->OeffnenListeStarten(abschnitt, L"", L""));
        return kit::Fenster<DialogOeffnenListe>();
    }

    static std::vector<std::wstring> Texte(DialogOeffnenListe& d)
    {
        std::vector<std::wstring> texte;
        // ListItems counts from 1, so the loop includes Count(); an empty list gives an empty
        // vector.
        for (int i = 1; i <= d.ListView1.ListItems.Count(); ++i)
            texte.push_back(d.ListView1.ListItems(i).Text());
        return texte;
    }
};

TEST_F(Listendialog, ErsteZeileEntfernenUndUebernehmen)
{
    const std::wstring a = basis.Ordner(L"A"), b = basis.Ordner(L"B"), c = basis.Ordner(L"C");
    SaveSetting(L"Recent_Ordner", L"Recent00", a);
    // Recent00 and Recent01 share a value, yet four keys give three rows: Recent00 gets none.
    SaveSetting(L"Recent_Ordner", L"Recent01", a);
    SaveSetting(L"Recent_Ordner", L"Recent02", b);
    SaveSetting(L"Recent_Ordner", L"Recent03", c);
    DialogOeffnenListe& d = Oeffnen(L"Recent_Ordner");
    EXPECT_TRUE(d.Visible());
    EXPECT_EQ(d.Caption(), L"Öffnen-Liste... - " + Programm().Produktname);
    EXPECT_EQ(d.Label1.Caption(), L"Liste löschen?\r\n(Die Ordner und Dateien bleiben unberührt)");
    ASSERT_EQ(Texte(d), (std::vector<std::wstring>{L"1. A", L"2. B", L"3. C"}));
    EXPECT_EQ(d.ListView1.ListItems(1).SmallIcon(), L"ICONLEDGRUEN");

    d.ListView1.SelectedItem(d.ListView1.ListItems(1));
    // The handler works on the selected row. It blanks the text but keeps the row, so B and C stay
    // at 2 and 3.
    d.ListView1_MouseUp();
    EXPECT_EQ(Texte(d), (std::vector<std::wstring>{L"", L"2. B", L"3. C"}));
    EXPECT_EQ(d.ListView1.ListItems(1).SmallIcon(), L"GELOESCHT");
    // This colour on Command1(2) signals unsaved changes; with nothing pending it matches
    // Command1(3).
    EXPECT_EQ(d.Command1(2).BackColor(), 0xC0FFFFu);
    EXPECT_EQ(GetSetting(L"Recent_Ordner", L"Recent01"), a);  // nothing written yet

    d.Command1_Click(2);
    // Recent01 and Recent00 deleted, then the list compacted: no key is deleted by that, so
    // the last key keeps its value.
    EXPECT_EQ(GetAllSettings(L"Recent_Ordner"), (Paare{{L"Recent01", b}, {L"Recent02", c}, {L"Recent03", c}}));
    EXPECT_EQ(form1->mnuRecentOrdner.UBound(), 2);
    EXPECT_EQ(d.Command1(2).BackColor(), d.Command1(3).BackColor());
    EXPECT_TRUE(d.Visible());  // the dialog stays open
}

TEST_F(Listendialog, AbbrechenAendertNichts)
{
    SaveSetting(L"Recent_Dateien", L"Recent01", basis.Datei(L"x.txt"));
    SaveSetting(L"Recent_Dateien", L"Recent02", basis / L"fehlt.txt");
    Starten();
    ASSERT_TRUE(StartAbgeschlossen());
    form1->Recent_speichern(2);  // already compacted when the dialog opens
    // Taken after the start and the compacting, so that their own writes do not count as a
    // difference below.
    const auto vorher = Einstellungsbaum();
    EXPECT_TRUE(form1->OeffnenListeStarten(L"Recent_Dateien", L"", L""));
    DialogOeffnenListe& d = kit::Fenster<DialogOeffnenListe>();
    // The second file was never created, and this section is checked for existence.
    EXPECT_EQ(d.ListView1.ListItems(2).SmallIcon(), L"FRAGEROT");
    // Marks both rows as deleted; index 3 then closes the window without storing that.
    d.Command1_Click(0);
    EXPECT_EQ(Texte(d), (std::vector<std::wstring>{L"", L""}));
    d.Command1_Click(3);
    EXPECT_FALSE(d.Loaded());
    EXPECT_EQ(Einstellungsbaum(), vorher);
}

TEST_F(Listendialog, VerschiebenUndWiederherstellen)
{
    SaveSetting(L"Recent_OrdnerDateienSuche", L"Recent01", L"eins");
    SaveSetting(L"Recent_OrdnerDateienSuche", L"Recent02", L"zwei");
    SaveSetting(L"Recent_OrdnerDateienSuche", L"Recent03", L"EINS");
    DialogOeffnenListe& d = Oeffnen(L"Recent_OrdnerDateienSuche");
    EXPECT_EQ(d.ListView1.ListItems(3).SmallIcon(), L"FRAGE");  // a repeat in other case
    // Switches to reorder mode: deleting by click goes off, the move buttons appear, and
    // multi-select ends because one row is moved at a time.
    d.Check1.Value(kit::vbChecked);
    EXPECT_TRUE(d.LöschschalterAus);
    EXPECT_TRUE(d.Command2(0).Visible());
    EXPECT_FALSE(d.ListView1.MultiSelect());

    d.ListView1.SelectedItem(d.ListView1.ListItems(1));
    d.Command2_Click(0);  // the first row up: nothing
    EXPECT_EQ(d.Command1(2).BackColor(), d.Command1(3).BackColor());
    // Moves the row down. Texts keep their old numbers, which shows the new order as 2, 1, 3, and
    // the selection travels with the row.
    d.Command2_Click(2);
    EXPECT_EQ(Texte(d), (std::vector<std::wstring>{L"2. zwei", L"1. eins", L"3. EINS"}));
    EXPECT_EQ(d.ListView1.SelectedItem().Text(), L"1. eins");
    EXPECT_EQ(d.Command1(2).BackColor(), 0xC0FFFFu);
    d.ListView1_MouseUp();  // in reorder mode a click marks nothing
    EXPECT_EQ(d.ListView1.SelectedItem().Text(), L"1. eins");

    // Brings back the order as loaded and clears the pending colour.
    d.Command1_Click(1);
    EXPECT_EQ(Texte(d), (std::vector<std::wstring>{L"1. eins", L"2. zwei", L"3. EINS"}));
    EXPECT_EQ(d.Command1(2).BackColor(), d.Command1(3).BackColor());

    d.ListView1.SelectedItem(d.ListView1.ListItems(1));
    d.Command2_Click(2);
    d.Command1_Click(2);
    // The keys stay in sequence and the values change places; the repeat EINS is kept.
    EXPECT_EQ(GetAllSettings(L"Recent_OrdnerDateienSuche"),
              (Paare{{L"Recent01", L"zwei"}, {L"Recent02", L"eins"}, {L"Recent03", L"EINS"}}));
}

TEST_F(Listendialog, NullzeichenUndNurEinfuegeplatz)
{
    // The s suffix keeps the null character; without it the string would end after "a".
    const std::wstring nul = L"a\0b"s;
    SaveSetting(L"Recent_ListeAlbum", L"Recent01", nul);
    SaveSetting(L"Recent_FilterAlbum", L"Recent00", L"*.jpg");
    DialogOeffnenListe& d = Oeffnen(L"Recent_ListeAlbum");
    ASSERT_EQ(Texte(d), (std::vector<std::wstring>{L"1. a, b"}));
    // The row shows ", " for the null character, so storing must bring back the real one.
    d.Command1_Click(2);
    EXPECT_EQ(GetSetting(L"Recent_ListeAlbum", L"Recent01"), nul);

    // Opening it on another section refills the same window.
    EXPECT_TRUE(form1->OeffnenListeStarten(L"Recent_FilterAlbum", L"", L"+Mehr"));
    // The section holds nothing but the insert slot Recent00, which gives no row.
    EXPECT_TRUE(Texte(d).empty());
    EXPECT_EQ(d.Label1.Caption(), L"Liste löschen?\r\n(Die Ordner und Dateien bleiben unberührt)\r\nMehr");
    EXPECT_FALSE(form1->OeffnenListeStarten(L"", L"", L""));
}

TEST_F(Listendialog, ZehntausendSchluessel)
{
    // Names run from Recent10001 to Recent20000, equally long, so text order equals number order.
    // Values repeat after 5000 keys: i = 1 and i = 5001 both give "Wert 1", which makes row 5001
    // the first repeat.
    for (int i = 1; i <= 10000; ++i)
        SaveSetting(L"Recent_Gross", L"Recent" + std::to_wstring(10000 + i), L"Wert " + std::to_wstring(i % 5000));
    DialogOeffnenListe& d = Oeffnen(L"Recent_Gross");
    ASSERT_EQ(d.ListView1.ListItems.Count(), 10000);
    EXPECT_EQ(d.ListView1.ListItems(1).Text(), L"1. Wert 1");
    EXPECT_EQ(d.ListView1.ListItems(5000).SmallIcon(), L"ICONLEDGRUEN");
    EXPECT_EQ(d.ListView1.ListItems(5001).SmallIcon(), L"FRAGE");
    EXPECT_EQ(d.ListView1.ListItems(10000).Text(), L"10000. Wert 0");
}

}  // namespace
