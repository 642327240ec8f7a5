/*
 * Runs the explorer view: a tree of special entries and drives beside a detail list, and the
 * change between this view and the plain file list. Laufwerke builds the tree, and the keys it
 * gives the nodes are what Treeview1_Klick later decides by. Label11_Click changes the view and
 * carries the selection across. Whether PictureExplo_ is visible tells which of the two lists is
 * in use, and the marking methods go by that as well.
 */
#include "quendrix/form1/form1.h"

#include "common/kit/farbe.h"
#include "common/runtime/fehler.h"
#include "common/util/laufwerke.h"
#include "common/util/pfade.h"
#include "common/util/schleifentakt.h"
#include "common/util/shelloperationen.h"
#include "common/util/texte.h"
#include "common/util/ton.h"
#include "quendrix/detailliste/spalten.h"
#include "quendrix/detailliste/textmarker.h"

namespace quendrix {

// Builds the tree anew and empties the detail list, so a caller that wants rows must load them
// afterwards. Both controls are hidden while they are changed.
void Form1::Laufwerke()
{
    Abgebrochen = false;
    ListView1_.Visible(false);
    ListView1_.ListItems.Clear();
    TreeView1_.Visible(false);
    TreeView1_.Nodes.Clear();
    TreeView1_.Style(kit::tvwTreelinesPlusMinusPictureText);
    TreeView1_.LineStyle(kit::tvwRootLines);

    const std::wstring papierkorb = PapierkorbVoll() ? L"ICONPAPIERKORBVOLL" : L"ICONPAPIERKORB";
    // The root comes first, because the nodes below are added as children of its key.
    TreeView1_.Nodes.Add(L"", kit::tvwNext, L"arbeitsplatz", L"Arbeitsplatz", L"ICONARBEITSPLATZ", L"ICONARBEITSPLATZ");
    const struct {
        const wchar_t* key;
        const wchar_t* text;
        std::wstring bild;
        std::wstring gewaehlt;
    } besondere[] = {
        {L"MYDOCUMENTS", L"Eigene Dateien", L"ICONORDNERSPEZIAL", L"ICONORDNERSPEZIAL"},
        {L"PC-FILTER", L"PC-Filter", L"ICONGRUEN", L"ICONORDNER_"},
        {L"LUPE", L"Schrift", L"ICONLUPEPLUS", L"ICONLUPEMINUS"},
        {L"EXTERN", L"Extern", L"ICONEXTERN", L"ICONEXTERN"},
        {L"PAPIERKORB", L"Papierkorb", papierkorb, papierkorb},
        {L"SUCHE", L"Suche", L"ICONSUCHE", L"ICONSUCHE"},
    };
    for (const auto& knoten : besondere)
        TreeView1_.Nodes.Add(L"arbeitsplatz", kit::tvwChild, knoten.key, knoten.text, knoten.bild, knoten.gewaehlt);

    for (const std::wstring& wurzel : qx::Laufwerkswurzeln()) {
        if (EscAbbruch())
            return;
        // A drive that cannot be described is left out without a message.
        const auto laufwerk = qx::LaufwerkBeschreiben(wurzel);
        if (!laufwerk)
            continue;
        const std::wstring text = qx::Laufwerkstext(wurzel, laufwerk->Beschriftung);
        if (!TreeView1_.Nodes.Add(L"arbeitsplatz", kit::tvwChild, qx::Klein(wurzel), text, laufwerk->Bild, L"ICONORDNER_"))
            Fehlerliste(FehlerText(FehlerAusNummer(35602), L". Laufwerke: " + text + L", " + wurzel));
    }

    if (kit::Node eigene = TreeView1_.Nodes(L"MYDOCUMENTS"))
        TreeView1_.SelectedItem(eigene);
    TreeView1_.HideSelection(true);
    TreeView1_.Indentation(20);
    TreeView1_.Visible(true);
    ListView1_.ColumnHeaders.Clear();
    Listspalten(false);
    ListView1_.ColumnHeaders(1).Text(L"< Auswählen");
}

// Sorts a key by its kind: the filter entry is dealt with here, the own files become a path, other
// words without a colon go to DetaillisteLaden, and paths with one go through the input field.
void Form1::Treeview1_Klick(const std::wstring& TOrdner)
{
    std::wstring key = TOrdner.empty() ? L"ARBEITSPLATZ" : TOrdner;
    VorschauAusblenden();
    if (kit::Node knoten = TreeView1_.Nodes(key)) {
        const std::wstring text = knoten.Text();
        if (text.find(L"Diskette") != std::wstring::npos || text.find(L"Wechselplatte") != std::wstring::npos)
            knoten.Text(qx::ErsetzenAlle(text, L"Diskette", qx::Datentraegername(key.substr(0, 2))));
    }
    // The upper-case copy is for comparing; key itself keeps its spelling for the calls below.
    const std::wstring wort = qx::Gross(key);
    if (wort == L"PC-FILTER") {
        ListView1_.ListItems.Clear();
        // The caret goes to the end, so typing adds to the filter already there.
        Text1_.SelStart(static_cast<int>(Text1_.Text().size()));
        Text1_.SetFocus();
        GespeichertText(L"Filter eingeben + Abschlußtaste drücken für Ordner oder |--PC-Filter");
        if (ListView1_.ColumnHeaders.Count() >= 4 && ListView1_.ColumnHeaders(4).Width() > 0)
            Listspalten(false);
        Label1_.Caption(L"\r\n" + (TreeView1_.SelectedItem() ? TreeView1_.SelectedItem().Key() : key));
        SuchmaschinenlisteDurchsuchen(Suchmaschinenliste, Text1_.Text(), Text1b_.Text());
        return;
    }
    if (wort == L"MYDOCUMENTS")
        key = EigeneDateienOrdner();
    if (key.find(L':') == std::wstring::npos) {
        DetaillisteLaden(key);
        return;
    }
    Eingabefeld_.Text(key);
    Aktualisieren(Eingabefeld_.Text());
}

void Form1::ExplorerEreignisse()
{
    ListView1_.Modell(&Detailzeilen);
    ListView1_.SmallIcons(&ImageList2);
    TreeView1_.ImageList(&ImageList2);
    // The key is copied out of the node, so the command does not depend on the node still being
    // there.
    TreeView1_.NodeClick = [this](kit::Node knoten) {
        Befehl(L"Treeview1_Klick", [this, key = knoten.Key()] { Treeview1_Klick(key); });
    };
    // Turns down editing of the node texts by the user.
    TreeView1_.BeforeLabelEdit = [](int& cancel) { cancel = 1; };
    TreeView1_.MouseDown = [this](int button, int, int, int) { TreeView1_MouseDown(button); };
    Label11.Click = [this] { Befehl(L"Label11_Click", [this] { Label11_Click(); }); };
    Label11b.Click = [this] { Befehl(L"Label11_Click", [this] { Label11_Click(); }); };
}

// Switches between two sizes, with the tree's size deciding for both controls: 12 goes to 10, and
// 10 or less goes to 12. The selected picture shows what the next click does, plus after shrinking
// and minus after enlarging.
void Form1::Lupe()
{
    const bool gross = TreeView1_.Font().Size > 10;
    TreeView1_.FontSize(gross ? 10 : 12);
    ListView1_.FontSize(gross ? 10 : 12);
    if (kit::Node lupe = TreeView1_.Nodes(L"LUPE"))
        lupe.SelectedImage(gross ? L"ICONLUPEPLUS" : L"ICONLUPEMINUS");
}

void Form1::SortierpfeilSetzen()
{
    // Without columns there is no header to carry the arrow.
    if (ListView1_.ColumnHeaders.Count() >= 1)
        ListView1_.ColumnHeaders(1).Icon(ListView1_.SortOrder() == kit::lvwAscending ? L"ICONPFEILUNTEN" : L"ICONPFEILOBEN");
}

// Refreshes the file list first, so that a file added since the last reading can be found; the
// search itself is in MarkierenOhneEinlesen.
void Form1::Markieren(const std::wstring& OrdnerDatei)
{
    MousePointer(kit::vbHourglass);
    if (!OrdnerDatei.empty() && !PictureExplo_.Visible())
        File1_.Refresh();
    MarkierenOhneEinlesen(OrdnerDatei);
}

// Searches the list of the visible view: by file name alone in the file list, by the full path in
// the detail list. Waiting input ends the search with nothing marked. An empty argument or no
// match leaves the selection as it is.
void Form1::MarkierenOhneEinlesen(const std::wstring& OrdnerDatei)
{
    MousePointer(kit::vbHourglass);
    // Testing for pending input is a trip to the window system: at most every few ms.
    Schleifentakt eingabe(kEingabeAbstandMs);
    if (!OrdnerDatei.empty() && !PictureExplo_.Visible()) {
        const std::wstring name = DateinameTeil(OrdnerDatei);
        for (int i = 0; i < File1_.ListCount(); ++i) {
            if (eingabe.Faellig() && qx::EingabeWartet()) {
                Fehler();
                return;
            }
            if (qx::GleichOhneGross(File1_.List(i), name)) {
                File1_.ListIndex(i);
                // A low list puts the match at the top, a taller one keeps up to three rows above
                // it: match 10 starts the view at 7, match 2 at 0.
                const int oben = File1_.Height() < 500 ? i : std::max(0, i - 3);
                File1_.TopIndex(oben);
                break;
            }
        }
    } else if (!OrdnerDatei.empty()) {
        kit::ListItem gefunden = ListView1_.FindItem(OrdnerDatei, kit::lvwSubItem);
        // Runs just when FindItem found nothing, and compares row by row without regard to case.
        // These rows count from 1, those of the file list from 0.
        for (int i = 1; !gefunden && i <= ListView1_.ListItems.Count(); ++i) {
            if (eingabe.Faellig() && qx::EingabeWartet()) {
                Fehler();
                return;
            }
            const kit::ListItem zeile = ListView1_.ListItems(i);
            if (qx::GleichOhneGross(zeile.SubItems(qx::kSpalteOrdner), OrdnerDatei))
                gefunden = zeile;
        }
        if (gefunden) {
            ListView1_.SelectedItem(gefunden);
            ListView1_.SetFocus();
            gefunden.EnsureVisible();
        }
    }
    MousePointer(kit::vbDefault);
    TonSpielen(L"standard");
}

void Form1::Label11_Click()
{
    Frame1.Visible(false);
    Ausblenden();
    if (PictureExplo_.Visible()) {
        TonSpielen(L"ausblenden");
        File1_.Path(OrdnerVonPfad(Eingabefeld_.Text()));
        // Taken before the view changes, as it is carried over to the file list below.
        const kit::ListItem gewaehlt = ListView1_.SelectedItem();
        Umschalten(1);
        if (gewaehlt) {
            // The number column counts from 1, so "5" selects index 4. Text that is not a number
            // gives 0 and so -1, which the range test turns away.
            const int index = _wtoi(gewaehlt.SubItems(qx::kSpalteNummer).c_str()) - 1;
            if (index >= 0 && index < File1_.ListCount())
                File1_.ListIndex(index);
            if (!qx::GleichOhneGross(gewaehlt.Text(), File1_.FileName()) && PCFilterAktiv())
                Eingabefeld_.Text(Suchmaschinenliste);
        }
        Aktualisieren(Eingabefeld_.Text());
        return;
    }
    TonSpielen(L"einblenden");
    Umschalten(2);
    Textmarker = qx::TextmarkerLesen();
    const std::wstring adresse = Eingabefeld_.Text();
    // The address is used if it exists as a folder or a file; otherwise the folder is derived from
    // the file list's path.
    const std::wstring ziel = OrdnerVorhanden(adresse) || DateiVorhanden(adresse) ? adresse : OrdnerVonPfad(File1_.Path());
    // Has to come before DetaillisteLaden, because it clears the detail list.
    Laufwerke();
    DetaillisteLaden(ziel);
    const kit::ListItem gewaehlt = ListView1_.SelectedItem();
    // Marks anew just when the loaded list has selected a named row other than the file list's
    // current file.
    if (gewaehlt && !gewaehlt.Text().empty() && !qx::GleichOhneGross(gewaehlt.Text(), File1_.FileName()))
        Markieren(Eingabefeld_.Text());
}

}  // namespace quendrix
