/*
 * Drives the main window's explorer view, a folder tree beside a detail list, against real files
 * in a test folder. The fixture starts the window, creates the files, enters the folder as the
 * address and clicks the label that switches the view on, so each test begins with the folder
 * loaded. From there the tests load other addresses, filter, read details or switch back, then
 * check rows, tree nodes, captions and colours. Rows are found by name and nodes by lower-cased
 * path. Sounds and program starts are checked through records instead of by their effect.
 */
#include "common/kit/farbe.h"
#include "common/runtime/einstellungen.h"
#include "common/util/texte.h"
#include "quendrix/detailliste/spalten.h"
#include "tests/quendrix/hauptfenster_fixture.h"
#include "tests/quendrix/zeilennamen.h"
#include "tests/support/recording_starter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Cuts each character down to one byte, which is right for ASCII alone. That is enough for the
// file names it puts into trace messages.
std::string Schmal(const std::wstring& text) { return std::string(text.begin(), text.end()); }

// The main window switched to its explorer view on a folder of a few files.
class Explorer : public HauptfensterTest {
protected:
    // The order matters: files and subfolders must exist and the address must be entered before
    // the click, because the click loads the folder. The start is checked with EXPECT because the
    // ASSERT macros can't be used in a constructor.
    Explorer()
    {
        Starten();
        EXPECT_TRUE(StartAbgeschlossen());
        ordner = basis.Ordner(L"Bilder") + L"\\";
        for (const wchar_t* name : {L"test.png", L"Foto 2010.jpg", L"notiz.txt", L"README"})
            basis.Datei(std::wstring(L"Bilder\\") + name);
        basis.Ordner(L"Bilder\\Urlaub");
        basis.Ordner(L"Bilder\\Arbeit");
        form1->Eingabefeld().Text(ordner);
        form1->Label11_Click();
    }

    kit::ListView& Liste() { return form1->ListView1(); }

    // Row names in the order shown.
    std::vector<std::wstring> Namen() { return qxtest::Zeilennamen(Liste()); }
    kit::ListItem Zeile(const std::wstring& name) { return qxtest::ZeileNamens(Liste(), name); }

    // Tree keys are lower-case, so a path has to pass through here before a lookup. Folder paths
    // keep their trailing backslash, as in ordner + L"Urlaub\\".
    std::wstring Schluessel(const std::wstring& pfad) { return qx::Klein(pfad); }

    // The folder nodes under a node, by text.
    std::vector<std::wstring> Unterknoten(const std::wstring& key)
    {
        std::vector<std::wstring> texte;
        // An unknown key gives an empty node, and testing it before Child() turns that into an
        // empty list. The walk follows siblings and doesn't go down to deeper levels.
        const kit::Node knoten = form1->TreeView1().Nodes(key);
        for (kit::Node kind = knoten ? knoten.Child() : kit::Node(); kind; kind = kind.Next())
            texte.push_back(kind.Text());
        return texte;
    }

    // Members are built before the constructor body runs, so the recorder already exists when
    // Starten() is called.
    RecordingStarter starter;
    // Full path of the Bilder folder with its trailing backslash, so a file name can be appended
    // directly.
    std::wstring ordner;
};

TEST_F(Explorer, DetailsLabelZeigtBaumUndListeDesOrdners)
{
    ASSERT_TRUE(form1->PictureExplo().Visible());
    EXPECT_FALSE(form1->File1().Visible());
    EXPECT_TRUE(Gespielt(L"einblenden"));
    // Case is ignored in the order: by character code README would come before notiz.txt.
    EXPECT_EQ(Namen(), (std::vector<std::wstring>{L"Foto 2010.jpg", L"notiz.txt", L"README", L"test.png"}));
    ASSERT_EQ(Liste().ColumnHeaders.Count(), 10);
    EXPECT_EQ(Liste().ColumnHeaders(1).Text(), L"Datei - Filter *.*");
    EXPECT_NEAR(Liste().ColumnHeaders(10).Width(), 20000, 15);  // held in pixels
    // Zero width hides the column until Listeeinlesen() has read the details.
    EXPECT_EQ(Liste().ColumnHeaders(2).Width(), 0);

    const kit::ListItem foto = Zeile(L"Foto 2010.jpg");
    ASSERT_TRUE(foto);
    // Before the details are read the extension has no dot; afterwards it has one, as the .dll row
    // in the details test shows.
    EXPECT_EQ(foto.SubItems(qx::kSpalteEndung), L"jpg");
    EXPECT_EQ(foto.SubItems(qx::kSpalteArt), L"ICONBILD");
    // Despite the column's name, the value is the full path including the file name.
    EXPECT_EQ(foto.SubItems(qx::kSpalteOrdner), ordner + L"Foto 2010.jpg");
    EXPECT_EQ(foto.SubItems(qx::kSpalteGroesse), L"");  // details come on demand
    // The name has 13 characters, so 14 take in the @ that separates it from what follows.
    EXPECT_EQ(foto.Tag().substr(0, 14), L"Foto 2010.jpg@");
    EXPECT_EQ(Zeile(L"README").SmallIcon(), L"ICONGELB");
    // Running numbers follow the enumeration: every row has its own.
    std::vector<std::wstring> nummern;
    for (const auto& name : Namen())
        nummern.push_back(Zeile(name).SubItems(qx::kSpalteNummer));
    // The rows are shown by name, not by number, so the numbers are sorted before the comparison.
    // The leading zeros make the text order match the numeric one.
    std::sort(nummern.begin(), nummern.end());
    EXPECT_EQ(nummern, (std::vector<std::wstring>{L"0000000000000001", L"0000000000000002", L"0000000000000003",
                                                  L"0000000000000004"}));

    // Every level on the way is a node; the folder's own subfolders sit under it, sorted.
    const kit::Node gewaehlt = form1->TreeView1().SelectedItem();
    ASSERT_TRUE(gewaehlt);
    EXPECT_EQ(gewaehlt.Key(), Schluessel(ordner));
    EXPECT_TRUE(gewaehlt.Bold());
    // Urlaub was created before Arbeit, so this order comes from sorting and not from creation.
    EXPECT_EQ(Unterknoten(Schluessel(ordner)), (std::vector<std::wstring>{L"Arbeit", L"Urlaub"}));
    EXPECT_TRUE(form1->TreeView1().Nodes.Exists(Schluessel(basis.Pfad())));
    // The first three characters are the drive root, such as C:\.
    EXPECT_TRUE(form1->TreeView1().Nodes.Exists(Schluessel(ordner.substr(0, 3))));
}

TEST_F(Explorer, ZweitesLadenVerdoppeltKeineKnotenUndEineDateiadresseLiestIhrenOrdner)
{
    // Only the test's own folders: those of tests running beside it come and go in the temp folder.
    const std::vector<std::wstring> knoten = Unterknoten(Schluessel(basis.Pfad()));
    // The address names a file in the folder that is already loaded, so this one call covers both
    // the reload and the step from a file to its folder.
    form1->DetaillisteLaden(ordner + L"notiz.txt");
    EXPECT_EQ(Unterknoten(Schluessel(basis.Pfad())), knoten);
    EXPECT_EQ(Unterknoten(Schluessel(ordner)), (std::vector<std::wstring>{L"Arbeit", L"Urlaub"}));
    // Four rows again: the list is refilled, not appended to.
    EXPECT_EQ(Liste().ListItems.Count(), 4);
}

TEST_F(Explorer, FilterRangiertTrefferNachObenUndBlasseZeilenNachUnten)
{
    form1->Text1().Text(L"foto");
    form1->Text1b().Text(L"*.jpg");
    form1->Filtern();

    // Foto 2010.jpg led the list before the filter too, so this order alone proves little; the
    // ranks below show the effect.
    EXPECT_EQ(Namen(), (std::vector<std::wstring>{L"Foto 2010.jpg", L"notiz.txt", L"README", L"test.png"}));
    const kit::ListItem foto = Zeile(L"Foto 2010.jpg");
    // Ranks sort as text: a match begins with 0 and a pale row with 1, which puts every match
    // above the rest.
    EXPECT_EQ(foto.SubItems(qx::kSpalteRang), L"000000000001");
    EXPECT_EQ(foto.SmallIcon(), L"ICONBILD");
    EXPECT_EQ(foto.ForeColor(), form1->Text1().ForeColor());
    const kit::ListItem png = Zeile(L"test.png");
    EXPECT_EQ(png.SubItems(qx::kSpalteRang), L"100000000000");
    EXPECT_EQ(png.ForeColor(), qx::kBlasseZeile);
    EXPECT_EQ(png.SmallIcon(), L"");
    EXPECT_EQ(form1->Gespeichert().Caption(), L"1 von 4 Dateien");
    EXPECT_EQ(Liste().ColumnHeaders(1).Text(), L"Datei - Filter *.jpg*");
    EXPECT_EQ(form1->Text1().BackColor(), RGB(255, 255, 255));
    EXPECT_TRUE(Liste().ListItems(1).Selected());

    // Two matches keep their reading order at the top; the filter that finds nothing paints the boxes red.
    form1->Text1().Text(L"*");
    // The semicolon separates two patterns, which the caption then counts as 2 Filter.
    form1->Text1b().Text(L"*.jpg;*.png");
    form1->Filtern();
    // test.png moves from last place to second, while the two rows that don't match keep their
    // order below it.
    EXPECT_EQ(Namen(), (std::vector<std::wstring>{L"Foto 2010.jpg", L"test.png", L"notiz.txt", L"README"}));
    EXPECT_EQ(form1->Gespeichert().Caption(), L"2 Filter = 2 von 4 Dateien");
    ASSERT_TRUE(Liste().SelectedItem());
    EXPECT_EQ(Liste().SelectedItem().Text(), L"test.png");  // the last match
    EXPECT_FALSE(Liste().ListItems(1).Selected());
    form1->Text1b().Text(L"*.gif");
    form1->Filtern();
    EXPECT_EQ(form1->Gespeichert().Caption(), L"0 von 4 Dateien");
    // A COLORREF holds blue, green and red from high to low byte, so this is full red with C0 for
    // the other two, a light red.
    EXPECT_EQ(form1->Text1().BackColor(), static_cast<COLORREF>(0x00C0C0FF));
}

TEST_F(Explorer, TippenFiltertErstMitDerEingabetaste)
{
    form1->Text1().Text(L"foto");
    // Setting the text stands in for typing: it marks the timer as stopped and shows the hint, but
    // starts no filtering.
    EXPECT_EQ(form1->TimerFilter.Tag, L"Stopp");
    EXPECT_FALSE(form1->TimerFilter.Enabled());
    EXPECT_EQ(form1->Gespeichert().Caption(), L"Filter eingeben + Abschlußtaste drücken für Ordner oder |--PC-Filter");
    int taste = VK_RETURN;
    form1->Text1().KeyUp(taste, 0);
    // The check ends at the running timer; the filtering itself is not awaited here.
    EXPECT_TRUE(form1->TimerFilter.Enabled());
}

TEST_F(Explorer, DetailsAufAbrufMitGrauenSystemdateien)
{
    basis.Datei(L"Bilder\\treiber.dll", std::string(3000, 'x'));
    basis.Datei(L"Bilder\\alt.VXD");
    const std::wstring weg = basis.Datei(L"Bilder\\weg.txt");
    // The file must still exist while the list is loaded and be gone before the details are read.
    // That leaves a row whose file can't be found.
    form1->DetaillisteLaden(ordner);
    DeleteFileW(weg.c_str());
    form1->Listeeinlesen();

    EXPECT_GT(Liste().ColumnHeaders(2).Width(), 0);
    EXPECT_EQ(Liste().ColumnHeaders(10).Icon(), L"ICONPFEILLINKS");
    // Back in reading order after the details are read.
    EXPECT_EQ(Liste().SortKey(), qx::kSpalteNummer);
    // The upper-case VXD shows that the case of the extension doesn't matter.
    for (const wchar_t* name : {L"treiber.dll", L"alt.VXD"}) {
        SCOPED_TRACE(Schmal(name));
        const kit::ListItem zeile = Zeile(name);
        EXPECT_EQ(zeile.SmallIcon(), L"ICONROT");
        EXPECT_EQ(zeile.ForeColor(), kit::vbGrayText);
    }
    const kit::ListItem dll = Zeile(L"treiber.dll");
    // 3000 / 1024 is about 2.93, so cutting off the fraction would give 2 KB. The exact size
    // stands in the bytes column.
    EXPECT_EQ(dll.SubItems(qx::kSpalteGroesse), L"3 KB");
    EXPECT_EQ(dll.SubItems(qx::kSpalteBytes), L"3000");
    EXPECT_EQ(dll.SubItems(qx::kSpalteEndung), L".dll");
    // Once the details are read, the part of the tag after the @ is the time of the last change.
    EXPECT_EQ(dll.Tag(), L"treiber.dll@" + dll.SubItems(qx::kSpalteGeaendert));
    // The time differs from run to run, so the length is compared: date, time and two-letter
    // weekday make 19 characters.
    EXPECT_EQ(dll.SubItems(qx::kSpalteGeaendert).size(), std::wstring(L"2026-12-17 06:00 Do").size());

    const kit::ListItem fehlt = Zeile(L"weg.txt");
    // A file that has vanished keeps its row, with question marks in place of details.
    EXPECT_EQ(fehlt.SubItems(qx::kSpalteGroesse), L"?");
    EXPECT_EQ(fehlt.SubItems(qx::kSpalteGeaendert), L"?");
    EXPECT_EQ(fehlt.SmallIcon(), L"ICONFRAGE");
}

TEST_F(Explorer, GemerkteEintraegeSindGruenUndFett)
{
    // Has to be saved before the view is switched on again, since the view opened by the fixture
    // has already read its marks.
    SaveSetting(L"Recent_Dateien", L"Recent01", ordner + L"notiz.txt");
    form1->Label11_Click();  // back to the simple list
    form1->Eingabefeld().Text(ordner);
    form1->Label11_Click();  // the marking is read when the view is switched on

    const kit::ListItem notiz = Zeile(L"notiz.txt");
    // The ranking draws the matching rows in the name filter's colour, which the design sets.
    EXPECT_EQ(notiz.ForeColor(), form1->Text1().ForeColor());
    EXPECT_TRUE(notiz.Bold());
    EXPECT_FALSE(Zeile(L"test.png").Bold());
    // The marked file lies below this folder, so the node on the way to it is green (C0 in the
    // middle byte). Urlaub holds no marked entry and keeps another colour.
    EXPECT_EQ(form1->TreeView1().Nodes(Schluessel(basis.Pfad())).ForeColor(), static_cast<COLORREF>(0x00C000));
    EXPECT_NE(form1->TreeView1().Nodes(Schluessel(ordner + L"Urlaub\\")).ForeColor(), static_cast<COLORREF>(0x00C000));
}

TEST_F(Explorer, BesondereAdressen)
{
    form1->DetaillisteLaden(L"Papierkorb");
    EXPECT_EQ(Namen(), (std::vector<std::wstring>{L"Papierkorb"}));
    EXPECT_EQ(Liste().ColumnHeaders(1).Text(), L"PAPIERKORB *.*");
    EXPECT_EQ(form1->Label1().Caption(), L"\r\nPAPIERKORB");

    form1->DetaillisteLaden(L"arbeitsPlatz");
    const std::vector<std::wstring> oben = Unterknoten(L"arbeitsplatz");
    // Six fixed entries and at least one drive. The assertion also guards begin() + 6 below, which
    // would run past the end of a shorter list.
    ASSERT_GE(oben.size(), 7u);
    EXPECT_EQ(std::vector<std::wstring>(oben.begin(), oben.begin() + 6),
              (std::vector<std::wstring>{L"Eigene Dateien", L"PC-Filter", L"Schrift", L"Extern", L"Papierkorb", L"Suche"}));
    // For a folder on C: this is the text "(C:)  [". What follows the bracket depends on the
    // machine, so the search compares the beginning alone.
    const std::wstring laufwerk = L"(" + qx::Gross(ordner.substr(0, 2)) + L")  [";
    EXPECT_NE(std::find_if(oben.begin(), oben.end(), [&](const std::wstring& t) { return t.rfind(laufwerk, 0) == 0; }),
              oben.end());
    EXPECT_FALSE(form1->TreeView1().Nodes.Exists(Schluessel(ordner)));  // folder nodes went with the rebuild
    EXPECT_EQ(Liste().ColumnHeaders(1).Text(), L"< Auswählen");
    EXPECT_EQ(Liste().ListItems.Count(), 0);

    // The font switches between 10 and 12 points, tree and list alike.
    form1->DetaillisteLaden(L"LUPE");
    // Either size may be set at the start, so the test takes the one it finds and expects the next
    // call to switch to the other.
    const double erste = form1->TreeView1().Font().Size;
    EXPECT_TRUE(erste == 10 || erste == 12) << erste;
    form1->DetaillisteLaden(L"LUPE");
    EXPECT_EQ(form1->TreeView1().Font().Size, erste == 12 ? 10 : 12);
    EXPECT_EQ(Liste().Font().Size, form1->TreeView1().Font().Size);

    form1->DetaillisteLaden(L"EXTERN");
    // back() on an empty list is undefined, so at least one recorded start is required first.
    ASSERT_FALSE(starter.Aufrufe().empty());
    EXPECT_EQ(starter.Aufrufe().back().Befehlszeile.rfind(L"explorer /e,/select,", 0), 0u);
    form1->DetaillisteLaden(L"SUCHE");
    // find is the shell verb that opens the Windows search for a folder.
    EXPECT_EQ(starter.Aufrufe().back().Verb, L"find");
    EXPECT_TRUE(Gespielt(L"suchen"));
}

TEST_F(Explorer, EigeneDateienLiestDenDokumentenordner)
{
    const std::wstring dokumente = EigeneDateienOrdner();
    // With an empty path the key below would be a lone backslash, and the failure would point at
    // the tree instead of the folder lookup.
    ASSERT_FALSE(dokumente.empty());
    form1->DetaillisteLaden(L"MyDocuments");
    ASSERT_TRUE(form1->TreeView1().SelectedItem());
    EXPECT_EQ(form1->TreeView1().SelectedItem().Key(), Schluessel(dokumente + L"\\"));
    EXPECT_TRUE(Gespielt(L"blubb"));

    // A click on the tree's node goes there too.
    form1->DetaillisteLaden(ordner);
    form1->Treeview1_Klick(L"MYDOCUMENTS");
    EXPECT_EQ(form1->TreeView1().SelectedItem().Key(), Schluessel(dokumente + L"\\"));
}

TEST_F(Explorer, PapierkorbOrdnerBekommtDenTipp)
{
    // An ordinary folder named Recycled inside the test's own tree is enough for the tip, so the
    // machine's real recycle bin isn't needed.
    const std::wstring papierkorb = basis.Ordner(L"Bilder\\Recycled") + L"\\";
    basis.Datei(L"Bilder\\Recycled\\alt.txt");
    form1->DetaillisteLaden(papierkorb);
    EXPECT_EQ(Liste().ColumnHeaders(1).Text(), L"Tipp: Klick Papierkorb!  Datei - Filter *.*");
    EXPECT_TRUE(form1->ImageExplo.Visible());
}

TEST_F(Explorer, ZurueckZurEinfachenListe)
{
    Liste().SelectedItem(Zeile(L"README"));
    // The fixture has already clicked once to open the view, so this click closes it.
    form1->Label11_Click();
    EXPECT_FALSE(form1->PictureExplo().Visible());
    EXPECT_TRUE(form1->File1().Visible());
    EXPECT_TRUE(Gespielt(L"ausblenden"));
    // The simple list keeps its path without the trailing backslash, so one is added for the
    // comparison.
    EXPECT_EQ(form1->File1().Path() + L"\\", ordner);
}

}  // namespace
