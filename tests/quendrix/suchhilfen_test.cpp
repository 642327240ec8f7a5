/*
 * Drives the search window through its own click handlers and checks three ways of helping with
 * the search text: the template list, the folder menu and the tree of searched folders. A shared
 * fixture starts the program, shows the search window and turns list rows and tree nodes into
 * plain strings that the tests compare. Remembered searches go in through settings and searched
 * folders through a list file, so both must be written before the click that reads them. Message
 * boxes are announced to the fixture before the click that raises them. Several clicks are
 * toggles, so a test has to know whether the list or tree is open.
 */
#include "common/kit/controls/filelistbox.h"
#include "common/runtime/einstellungen.h"
#include "common/util/pfade.h"
#include "common/util/texte.h"
#include "shared_windows/listendialog/dialogoeffnenliste.h"
#include "shared_windows/suche/durchsuchteordner.h"
#include "shared_windows/suche/form3_ordnersuche.h"
#include "tests/quendrix/hauptfenster_fixture.h"
#include "tests/support/recording_starter.h"

#include <gtest/gtest.h>

#include <shlobj.h>

#include <chrono>

// The search window's aids to the search text: the template list, the folder menu and the
// tree of searched folders.
namespace {

class Suchhilfen : public HauptfensterTest {
protected:
    Suchhilfen()
    {
        // The members below are initialised before this body, so TMP is already set when the
        // program starts.
        Starten();
        form1->OrdnersucheZeigen();
    }
    ~Suchhilfen() override
    {
        // This also runs after a failed ASSERT, so either window may be open or already unloaded.
        // The list dialog's slot is tested before Fenster is called for it.
        if (kit::Fensterplatz<DialogOeffnenListe>() && kit::Fenster<DialogOeffnenListe>().Loaded())
            kit::Fenster<DialogOeffnenListe>().Unload();
        if (suche.Loaded())
            suche.Unload();
    }

    std::vector<std::wstring> Vorlagen() const
    {
        std::vector<std::wstring> texte;
        for (int i = 1; i <= suche.ComboListView3.ListItems.Count(); ++i)
            texte.push_back(suche.ComboListView3.ListItems(i).Text());
        return texte;
    }

    // A button released on a template row (from 1), after the list was opened afresh.
    void Waehlen(int zeile, int button = kit::vbLeftButton)
    {
        // Command4 toggles: a click while the list is visible would close it. Hiding it first
        // makes the next click open and refill it.
        suche.ComboListView3.Visible(false);
        suche.Command4_Click();
        // MouseUp is given just the button, so the row has to be selected beforehand.
        suche.ComboListView3.SelectedItem(suche.ComboListView3.ListItems(zeile));
        suche.ComboListView3_MouseUp(button);
    }

    bool ListendialogAufSuchen() const
    {
        if (!kit::Fensterplatz<DialogOeffnenListe>())
            return false;
        DialogOeffnenListe& d = kit::Fenster<DialogOeffnenListe>();
        if (!d.Loaded() || !d.Visible())
            return false;
        // A visible dialog is not enough. A row must contain "gemerkte Suche", so the calling test
        // has to save that search first.
        for (int i = 1; i <= d.ListView1.ListItems.Count(); ++i)
            if (d.ListView1.ListItems(i).Text().find(L"gemerkte Suche") != std::wstring::npos)
                return true;
        return false;
    }

    // Returns the tree in display order, parents before children, with two spaces of indent per
    // level: "C:\Daten\" below "C:\" below the root comes out with four. Without the root key the
    // result is empty.
    std::vector<std::wstring> Baum() const
    {
        std::vector<std::wstring> knoten;
        // A lambda cannot name itself, so it is passed to itself as the first argument. Siblings
        // are walked by the loop and only children by recursion, so the call depth follows the
        // levels of the tree, not the number of folders.
        const auto gehen = [&](auto& selbst, kit::Node n, const std::wstring& einzug) -> void {
            for (; n; n = n.Next()) {
                knoten.push_back(einzug + n.Text());
                selbst(selbst, n.Child(), einzug + L"  ");
            }
        };
        if (suche.TreeView1.Nodes.Exists(L"arbeitsplatz"))
            gehen(gehen, suche.TreeView1.Nodes(L"arbeitsplatz"), L"");
        return knoten;
    }

    const Umgebung eigenerTemp{L"TMP", basis.Ordner(L"temp")};
    Form3_Ordnersuche& suche = kit::Fenster<Form3_Ordnersuche>();
};

TEST_F(Suchhilfen, VorlagenZeigenUndVerbergen)
{
    // Of these three, only "urlaub" adds a row: "neueste" in Recent00 is not listed, and "*.pdf"
    // is already a fixed template and must not appear twice.
    SaveSetting(L"Recent_OrdnerDateienSuche", L"Recent00", L"neueste");
    SaveSetting(L"Recent_OrdnerDateienSuche", L"Recent01", L"*.pdf");
    SaveSetting(L"Recent_OrdnerDateienSuche", L"Recent02", L"urlaub");
    suche.Text2.Text(L"urlaub");
    suche.Command4_Click();
    ASSERT_TRUE(suche.ComboListView3.Visible());
    const std::wstring dokumente = SpezialordnerPfad(CSIDL_PERSONAL, false, true).value_or(L"");
    EXPECT_EQ(Vorlagen(), (std::vector<std::wstring>{L"[Abbrechen]", L"*.rtf        (Textdokument)",
                                                    L"*.doc     (Textdokument)", L"*.j*pg    (Bildformat)",
                                                    L"*.png     (Bildformat)", L"*.pdf", L"*.zip      (_Entpacken_)",
                                                    dokumente + L"   (Privat)", L"urlaub", L"Öffnen-Liste...",
                                                    L"[Abbrechen]"}));
    // Row 9 is "urlaub", the same text as in the search box.
    EXPECT_TRUE(suche.ComboListView3.ListItems(9).Bold());
    EXPECT_NEAR(suche.ComboListView3.ColumnHeaders(1).Width(), suche.ComboListView3.Width() - 400, 15);  // a pixel
    // Opened again, the list shows the remembered searches as they are now.
    suche.Command4_Click();
    EXPECT_FALSE(suche.ComboListView3.Visible());
    DeleteSetting(L"Recent_OrdnerDateienSuche", L"Recent02");
    suche.Command4_Click();
    // The eleven rows from before, less "urlaub".
    EXPECT_EQ(Vorlagen().size(), 10u);
}

// Each row as the left button chooses it; the search text and the caret after it.
TEST_F(Suchhilfen, VorlageWaehlen)
{
    // With this one remembered search the list has 11 rows: 1 to 8 are fixed, 9 is the search, 10
    // is "Öffnen-Liste..." and 11 the second "[Abbrechen]". The row numbers below depend on that.
    SaveSetting(L"Recent_OrdnerDateienSuche", L"Recent01", L"feier (2020)");
    const std::wstring dokumente = SpezialordnerPfad(CSIDL_PERSONAL, false, true).value_or(L"");
    const struct {
        int zeile;
        // The bracketed remark and the blanks before it do not reach the search text. That holds
        // for remembered searches too, so "feier (2020)" gives "feier".
        std::wstring text;
    } faelle[] = {{4, L"*.j*pg"}, {6, L"*.pdf"}, {8, dokumente}, {9, L"feier"}};
    for (const auto& f : faelle) {
        suche.Text2.Text(L"vorher");
        Waehlen(f.zeile);
        EXPECT_EQ(suche.Text2.Text(), f.text) << f.zeile;
        EXPECT_EQ(suche.Text2.SelStart(), static_cast<int>(f.text.size())) << f.zeile;
        EXPECT_FALSE(suche.ComboListView3.Visible()) << f.zeile;
    }
    for (const int abbrechen : {1, 11}) {
        suche.Text2.Text(L"bleibt");
        Waehlen(abbrechen);
        EXPECT_EQ(suche.Text2.Text(), L"bleibt");
        EXPECT_FALSE(suche.ComboListView3.Visible());
    }
}

// "Öffnen-Liste..." and any other button open the list dialog on the remembered searches.
TEST_F(Suchhilfen, VorlagenOeffnenDenListendialog)
{
    SaveSetting(L"Recent_OrdnerDateienSuche", L"Recent01", L"gemerkte Suche");
    suche.Text2.Text(L"bleibt");
    Waehlen(10);  // "Öffnen-Liste...", after the one remembered search
    EXPECT_TRUE(ListendialogAufSuchen());
    EXPECT_FALSE(suche.ComboListView3.Visible());
    // Unloaded so that the second check cannot pass on the dialog left by the first.
    kit::Fenster<DialogOeffnenListe>().Unload();

    // Row 2 is a template the left button would take. The unchanged "bleibt" below shows that the
    // right button does not.
    Waehlen(2, kit::vbRightButton);
    EXPECT_TRUE(ListendialogAufSuchen());
    EXPECT_FALSE(suche.ComboListView3.Visible());
    EXPECT_EQ(suche.Text2.Text(), L"bleibt");
}

// Gives an empty string when the call returns anything but S_OK or the folder does not exist on
// disk.
std::wstring Shellordner(int csidl)
{
    wchar_t pfad[MAX_PATH] = {};
    if (SHGetFolderPathW(nullptr, csidl, nullptr, SHGFP_TYPE_CURRENT, pfad) != S_OK)
        return {};
    return GetFileAttributesW(pfad) == INVALID_FILE_ATTRIBUTES ? std::wstring() : pfad;
}

TEST_F(Suchhilfen, OrdnermenueSchreibtDenOrdnerInDenSuchtext)
{
    wchar_t temp[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, temp);
    // The position in the array is the menu index. GetTempPathW ends its result with a backslash,
    // which is cut here because the loop appends one to each entry. For a folder Shellordner
    // cannot supply, the expected text is a lone backslash.
    const std::wstring ordner[6] = {Shellordner(CSIDL_PERSONAL),  Shellordner(CSIDL_COMMON_DOCUMENTS),
                                    Shellordner(CSIDL_FAVORITES), Shellordner(CSIDL_COOKIES),
                                    Shellordner(CSIDL_WINDOWS),   std::wstring(temp, wcslen(temp) - 1)};
    for (int i = 0; i < 6; ++i) {
        suche.Text2.Text(L"vorher");
        suche.mnuOrdnerX_Click(i);
        EXPECT_EQ(qx::Klein(suche.Text2.Text()), qx::Klein(ordner[i] + L"\\")) << i;
        EXPECT_EQ(suche.Text2.SelStart(), static_cast<int>(suche.Text2.Text().size())) << i;
    }
    EXPECT_EQ(suche.mnuOrdnerX(7).Caption(), L"-");
}

// Item 6 asks which spelling of the program folder; Cancel leaves the search text.
TEST_F(Suchhilfen, ProgrammordnerNachFrage)
{
    const std::wstring programme = Shellordner(CSIDL_PROGRAM_FILES);
    ASSERT_FALSE(programme.empty());
    // Keeps the drive, the first three characters, so "C:\Program Files" gives "C:\Programme".
    const std::wstring kurz = programme.substr(0, 3) + L"Programme";
    const std::wstring frage = L"Identische Ordner, unterschiedliche Schreibversion:\r\n\r\nJa = " + programme +
                               L"\r\n\r\nNein = " + kurz + L"\r\n";
    const struct {
        int antwort;
        std::wstring text;
    } faelle[] = {{vbYes, programme + L"\\"}, {vbNo, kurz + L"\\"}, {vbCancel, L"vorher"}};
    for (const auto& f : faelle) {
        suche.Text2.Text(L"vorher");
        // Each round announces its own question, since every click on item 6 asks again. The third
        // button, Cancel, is the default.
        dialoge.Erwarte(MsgBoxFrage{frage, false, vbYesNoCancel | vbQuestion | vbDefaultButton3}, f.antwort);
        suche.mnuOrdnerX_Click(6);
        EXPECT_EQ(suche.Text2.Text(), f.text) << f.antwort;
    }
    EXPECT_EQ(dialoge.Offen(), 0u);
}

// Item 8 takes the main window's folder as it is; item 9 shows it in the file explorer;
// item 10 is the collect copy. None changes the main window's folder.
TEST_F(Suchhilfen, OrdnerDesHauptfenstersUndSammelkopie)
{
    RecordingStarter starter;
    form1->File1().Path(basis.Pfad());
    // Read back from the control, so that later comparisons use its own spelling of the path.
    const std::wstring hauptordner = form1->File1().Path();
    suche.mnuOrdnerX_Click(8);
    EXPECT_EQ(suche.Text2.Text(), hauptordner);
    EXPECT_EQ(form1->File1().Path(), hauptordner);

    suche.Text2.Text(L"bleibt");
    suche.mnuOrdnerX_Click(9);
    ASSERT_EQ(starter.Aufrufe().size(), 1u);
    // Case is ignored and the last character of the path dropped, so a command line that leaves
    // out a closing backslash still matches.
    EXPECT_NE(qx::Klein(starter.Aufrufe()[0].Befehlszeile).find(qx::Klein(hauptordner.substr(0, hauptordner.size() - 1))),
              std::wstring::npos);

    dialoge.Erwarte(MsgBoxFrage{L"Sammelfunktion", true}, vbCancel);
    suche.mnuOrdnerX_Click(10);
    EXPECT_EQ(dialoge.Offen(), 0u);
    EXPECT_EQ(suche.Text2.Text(), L"bleibt");
    EXPECT_EQ(form1->File1().Path(), hauptordner);
}

TEST_F(Suchhilfen, DurchsuchteOrdnerAusDerHauptordnerliste)
{
    // Without the list file the click reports it missing, yet still opens the tree with the root
    // alone.
    DeleteFileW(suche.PfadHauptOrdnerliste.c_str());
    dialoge.Erwarte(MsgBoxFrage{suche.PfadHauptOrdnerliste +
                                    L"\r\n\r\nDatei nicht gefunden. Die Infos stehen nicht zur Verfügung.\r\nTipp: "
                                    L"Indexliste aktualisieren",
                                false, vbInformation},
                    vbOK);
    suche.mnuDurchsuchteOrdner_Click();
    EXPECT_EQ(dialoge.Offen(), 0u);
    EXPECT_EQ(Baum(), (std::vector<std::wstring>{L"Arbeitsplatz"}));
    EXPECT_TRUE(suche.TreeView1.Visible());
    EXPECT_TRUE(suche.Command5.Visible());
    // Closes the tree, so that the next menu click opens it again and reads the new file instead
    // of hiding it.
    suche.Command5_Click();
    EXPECT_FALSE(suche.TreeView1.Visible());
    EXPECT_FALSE(suche.Command5.Visible());

    TextdateiSchreiben(suche.PfadHauptOrdnerliste, L"C:\\\r\nC:\\Daten\\\r\nC:\\Bilder\\\r\n", true);
    suche.mnuDurchsuchteOrdner_Click();
    EXPECT_EQ(Baum(), (std::vector<std::wstring>{L"Arbeitsplatz", L"  C:\\", L"    C:\\Daten\\", L"    C:\\Bilder\\"}));
    // Keys are in lower case while the node's text keeps the spelling of the list.
    const kit::Node daten = suche.TreeView1.Nodes(L"c:\\daten\\");
    ASSERT_TRUE(daten);
    EXPECT_TRUE(daten.Checked());
    EXPECT_EQ(daten.Image(), L"ORDNER");
    EXPECT_EQ(suche.TreeView1.Nodes(L"arbeitsplatz").Image(), L"ICONHAUS");
    suche.mnuDurchsuchteOrdner_Click();
    EXPECT_FALSE(suche.TreeView1.Visible());

    // An empty list holds no line end.
    ASSERT_TRUE(CopyFileW(basis.Datei(L"leer.txt", "").c_str(), suche.PfadHauptOrdnerliste.c_str(), FALSE));
    // The tree was hidden by the click before, so this one opens it and reads the empty file. A
    // single hint node takes the place of the folders.
    suche.mnuDurchsuchteOrdner_Click();
    EXPECT_EQ(Baum(), (std::vector<std::wstring>{L"Arbeitsplatz", L"  Leer. Suchliste aktualisieren."}));
}

// Damaged and huge lists end with a tree: binary bytes, a line of 100,000 characters,
// 100,000 lines.
TEST_F(Suchhilfen, DurchsuchteOrdnerAusBeschaedigtenListen)
{
    // Each of the three lists starts with an intact "C:\" line, which is why the node "c:\" can be
    // demanded of all of them. The counting bytes after it include zero but never a CR directly
    // followed by LF, so they form one unfinished line.
    std::string binaer = "C:\\\r\n";
    for (int i = 0; i < 4000; ++i)
        binaer += static_cast<char>(i % 256);
    std::string lang = "C:\\\r\n" + std::string(100000, 'x') + "\r\n";
    std::string viele = "C:\\\r\n";
    for (int i = 0; i < 100000; ++i)
        viele += "C:\\Ordner" + std::to_string(i) + "\\\r\n";
    for (const std::string* inhalt : {&binaer, &lang, &viele}) {
        // FALSE lets the copy replace the list of the previous round.
        ASSERT_TRUE(CopyFileW(basis.Datei(L"liste.txt", *inhalt).c_str(), suche.PfadHauptOrdnerliste.c_str(), FALSE));
        // The menu click toggles, and the tree is still open from the round before.
        suche.TreeView1.Visible(false);
        suche.mnuDurchsuchteOrdner_Click();
        EXPECT_TRUE(suche.TreeView1.Visible());
        EXPECT_TRUE(suche.TreeView1.Nodes.Exists(L"c:\\"));
    }
    // The tree stops at its bound and says so.
    EXPECT_EQ(suche.TreeView1.Nodes.Count(), static_cast<int>(qx::kMaxOrdnerknoten) + 2);
    // The tree is still that of the last list, the 100,000 folders, so that list has to stay last
    // in the loop. The two nodes above the bound are the root and this "...", which stands beside
    // "C:\" and not beneath it.
    EXPECT_EQ(suche.TreeView1.Nodes(L"arbeitsplatz").Child().LastSibling().Text(), L"...");
}

}  // namespace
