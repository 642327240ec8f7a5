// The aids that fill the search text without searching: the template list, the folder menu
// and the tree of searched folders.

#include "shared_windows/suche/form3_ordnersuche.h"

#include "common/dialogs/dialoge.h"
#include "common/host/hauptfenster.h"
#include "common/kit/controls/filelistbox.h"
#include "common/runtime/einstellungen.h"
#include "common/util/dateiverwaltung.h"
#include "common/util/pfade.h"
#include "common/util/programmstarter.h"
#include "common/util/textdateien.h"
#include "shared_windows/suche/durchsuchteordner.h"
#include "shared_windows/suche/suchvorlagen.h"

#include <shlobj.h>

#include <vector>

namespace {

// Offers ready-made search texts and puts the chosen one into Text2, leaving the start of the
// search to the user. The template list is filled from the documents folder, the saved searches
// and the current text, and qx::SuchvorlageWaehlen decides what a click on it means. The folder
// menu writes a path directly. The tree shows the folders listed in PfadHauptOrdnerliste and is
// rebuilt each time it opens. The section named here is the one in which SucheStarten saves its
// texts.
constexpr wchar_t kGemerkteSuchen[] = L"Recent_OrdnerDateienSuche";

// Shell folders are read as they are: not created, verified.
std::wstring Shellordner(int csidl) { return SpezialordnerPfad(csidl, false, true).value_or(L""); }

}  // namespace

void Form3_Ordnersuche::Command4_Click()
{
    // The button works as a switch: a second press closes the list without choosing anything.
    if (ComboListView3.Visible()) {
        ComboListView3.Visible(false);
        return;
    }
    SuchvorlagenZeigen();
}

void Form3_Ordnersuche::SuchvorlagenZeigen()
{
    // The list is built anew at each showing, so the column has to be cleared first or it would be
    // there twice. This also brings in searches saved since the last time.
    ComboListView3.ColumnHeaders.Clear();
    ComboListView3.ColumnHeaders.Add(L"", L"Ordner", ComboListView3.Width() - 400);
    kit::ListenModell& zeilen = ComboListView3.Modell();
    zeilen.Leeren();
    for (kit::Zeile& zeile : qx::Suchvorlagenzeilen(Shellordner(CSIDL_PERSONAL), GetAllSettings(kGemerkteSuchen), Text2.Text()))
        zeilen.Hinzufuegen(std::move(zeile));
    ComboListView3.Visible(true);
    ComboListView3.ZOrder(0);
}

void Form3_Ordnersuche::ComboListView3_MouseUp(int button)
{
    const bool links = button == kit::vbLeftButton;
    const kit::ListItem zeile = ComboListView3.SelectedItem();
    // A left click needs a row. Other buttons work without one and pass row 0 with an empty text.
    if (links && !zeile)
        return;
    const qx::Vorlagenergebnis wahl = qx::SuchvorlageWaehlen(zeile ? zeile.Index() : 0, zeile ? zeile.Text() : L"", links);
    switch (wahl.Wahl) {
    case qx::Vorlagenwahl::ListeOeffnen:
        SucheImVordergrund(false);
        // Here the template list closes only if the start reports success; the next case closes it
        // either way.
        if (Host().OeffnenListeStarten(kGemerkteSuchen, L"", L""))
            ComboListView3.Visible(false);
        break;
    case qx::Vorlagenwahl::ListeOeffnenUndSchliessen:
        SucheImVordergrund(false);
        Host().OeffnenListeStarten(kGemerkteSuchen, L"", L"");
        ComboListView3.Visible(false);
        break;
    case qx::Vorlagenwahl::Schliessen:
        ComboListView3.Visible(false);
        break;
    case qx::Vorlagenwahl::Uebernehmen:
        Text2.Text(wahl.Text);
        // The caret goes behind the text so that the user can go on typing there.
        Text2.SelStart(static_cast<int>(wahl.Text.size()));
        Text2.SetFocus();
        ComboListView3.Visible(false);
        break;
    }
}

void Form3_Ordnersuche::mnuOrdnerX_Click(int Index)
{
    std::wstring ordner;
    // The numbers are the positions in mnuOrdnerX. Cases that end in break share the lines after
    // the switch, which add the backslash and set the caret; the others finish here. Entry 7 is
    // the separator and falls to the default.
    switch (Index) {
    case 0: ordner = Shellordner(CSIDL_PERSONAL); break;
    case 1: ordner = Shellordner(CSIDL_COMMON_DOCUMENTS); break;
    case 2: ordner = Shellordner(CSIDL_FAVORITES); break;
    case 3: ordner = Shellordner(CSIDL_COOKIES); break;
    case 4: ordner = Shellordner(CSIDL_WINDOWS); break;
    case 5: ordner = SpezialordnerNr(3); break;
    case 6: {
        const std::wstring programme = Shellordner(CSIDL_PROGRAM_FILES);
        // The second spelling is built from the drive of the first, for lists that hold the folder
        // under its German name.
        const std::wstring kurz = LaufwerkVonPfad(programme) + L"Programme";
        SucheImVordergrund(false);
        const int antwort = Dialog().MsgBox(L"Identische Ordner, unterschiedliche Schreibversion:\r\n\r\nJa = " +
                                                programme + L"\r\n\r\nNein = " + kurz + L"\r\n",
                                            vbYesNoCancel | vbQuestion | vbDefaultButton3);
        // Cancel returns before the shared lines, so the search text stays as it was.
        if (antwort == vbYes)
            ordner = programme;
        else if (antwort == vbNo)
            ordner = kurz;
        else
            return;
        break;
    }
    case 8:
        Text2.Text(Host().File1().Path());
        return;
    case 9:
        SucheImVordergrund(false);
        ImExplorerZeigen(Host().File1().Path(), true);
        return;
    case 10:
        zustand_.Befehl(L"Sammelkopie", [this] { SammelKopieren(); });
        return;
    default:
        return;
    }
    // Folder lines in the index list end in a backslash, as the example in the info box shows, so
    // the search text gets one too.
    Text2.Text(ordner + L"\\");
    Text2.SelStart(static_cast<int>(Text2.Text().size()));
    Text2.SetFocus();
}

void Form3_Ordnersuche::DurchsuchteOrdnerLesen()
{
    TreeView1.Nodes.Clear();
    TreeView1.Style(kit::tvwTreelinesPlusMinusPictureText);
    TreeView1.LineStyle(kit::tvwRootLines);
    TreeView1.Indentation(20);
    TreeView1.Checkboxes(true);
    TreeView1.ImageList(&ImageList2);
    TreeView1.ZOrder(0);
    // The root comes before all else, as the folders below look up their parent by its key.
    TreeView1.Nodes.Add(L"", kit::tvwNext, qx::kArbeitsplatz, L"Arbeitsplatz", L"ICONHAUS").Expanded(true);
    // Without the list the tree is still shown, with the root alone, after a message.
    if (!DateiVorhanden(PfadHauptOrdnerliste)) {
        SucheImVordergrund(false);
        Dialog().MsgBox(qx::HauptOrdnerlisteFehlt(PfadHauptOrdnerliste), vbInformation);
        TreeView1.Visible(true);
        return;
    }
    const std::wstring text = TextdateiLesen(PfadHauptOrdnerliste, 0).value_or(L"");
    // Hidden and opened after filling: a shown tree measures and rescrolls for every node
    // added below an open one.
    MousePointer(kit::vbHourglass);
    TreeView1.Visible(false);
    kit::BaumModell& baum = TreeView1.Modell();
    std::vector<int> offen;
    // The parent is looked up among the nodes already added, so a folder has to come after its
    // parent in this sequence.
    for (const qx::Ordnerknoten& k : qx::DurchsuchteOrdnerKnoten(text)) {
        // Only nodes with a key start out checked, and only these are opened later.
        kit::Knoten daten{.Key = k.Key, .Text = k.Text, .Image = L"ORDNER", .Checked = !k.Key.empty()};
        const int id = baum.Hinzufuegen(baum.Suchen(k.Eltern), kit::tvwChild, std::move(daten));
        // A node that could not be added has no usable number and must not reach the loop that
        // opens them.
        if (id != kit::kKeinKnoten && !k.Key.empty())
            offen.push_back(id);
    }

    for (const int id : offen)
        baum.Aufklappen(id, true);
    MousePointer(kit::vbDefault);
    TreeView1.Visible(true);
}

void Form3_Ordnersuche::mnuDurchsuchteOrdner_Click()
{
    zustand_.Befehl(L"Durchsuchte_Ordner", [this] {
        // A switch: an open tree is closed together with its button, a closed one is read afresh
        // and shown.
        if (TreeView1.Visible()) {
            TreeView1.Visible(false);
            Command5.Visible(false);
            return;
        }
        DurchsuchteOrdnerLesen();
        TreeView1.ZOrder(0);
        TreeView1.Visible(true);
        Command5.Visible(true);
        // Comes after the tree's own ZOrder, otherwise the tree would lie over the button.
        Command5.ZOrder(0);
    });
}

// While the tree is open the switch takes its closing branch, so the button closes it.
void Form3_Ordnersuche::Command5_Click() { mnuDurchsuchteOrdner_Click(); }
