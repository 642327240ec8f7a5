// A pane's folder tree: special nodes and drives, the walk to the pane's folder, clicks, the
// stretch button, the pop-up menu and new folders.
#include "shared_windows/kopierer/kopiererseite.h"

#include "common/dialogs/dialoge.h"
#include "common/host/hauptfenster.h"
#include "common/kit/form.h"
#include "common/runtime/fehler.h"
#include "common/runtime/programm.h"
#include "common/util/abbruch.h"
#include "common/util/dateizugriff.h"
#include "common/util/laufwerke.h"
#include "common/util/ordnerlauf.h"
#include "common/util/pfade.h"
#include "common/util/programmstarter.h"
#include "common/util/shelloperationen.h"
#include "common/util/texte.h"
#include "common/util/ton.h"
#include "shared_windows/kopierer/merklisten.h"

namespace {

constexpr COLORREF kGruen = 0x00C000;

// True means carry on. Without waiting input it answers at once; otherwise WeiterNachUnterbrechung
// decides, and only its answer 2 stops the calling loop. The tree loops ask once per drive, per
// level and per added folder.
bool Weiter()
{
    if (!qx::EingabeWartet())
        return true;
    std::wstring leer;
    return WeiterNachUnterbrechung(leer) != 2;
}

// The folder of a special key of the tree ("" for any other key).
std::wstring Spezialordner(const std::wstring& key)
{
    // The comparison is case-sensitive and expects upper case. OrdnerknotenOeffnen therefore
    // upper-cases its key first, while Treeview1_Klick passes the key as it received it.
    if (key == L"MYDOCUMENTS")
        return EigeneDateienOrdner();
    // A lookup that fails gives "", the same answer as an unknown key, so callers have just one
    // case to test.
    if (key == L"MYDOCUMENTSOEFFENTLICH")
        return SpezialordnerPfad(46, true, true).value_or(L"");
    if (key == L"FAVORITES")
        return SpezialordnerPfad(6, true, true).value_or(L"");
    return L"";
}

}  // namespace

// Rebuilds the tree from nothing: root, special nodes, then one node per drive. Folders below the
// drives are not added here; BaumEbeneFuellen adds them level by level.
void Kopiererseite::OrdnerbaumAufbauen()
{
    // Hidden while nodes are cleared and added. OrdnerknotenOeffnen shows the tree again at its
    // end, which also covers a build that was broken off.
    TreeView1.Visible(false);
    TreeView1.Nodes.Clear();
    const std::wstring korb = PapierkorbVoll() ? L"ICONPAPIERKORBVOLL" : L"ICONPAPIERKORB";
    // The root must come first, because the other nodes name its key "arbeitsplatz" as their
    // parent.
    TreeView1.Nodes.Add(L"", kit::tvwFirst, L"arbeitsplatz", L"Arbeitsplatz", L"ICONARBEITSPLATZ", L"ICONARBEITSPLATZ");
    const struct {
        const wchar_t *key, *text, *bild;
    } spezial[] = {
        {L"MYDOCUMENTS", L"Eigene Dateien", L"ICONORDNERSPEZIAL"},
        {L"MYDOCUMENTSOEFFENTLICH", L"Öffentliche Dateien (alle Benutzer)", L"ICONGRUEN"},
        {L"FAVORITES", L"Favoriten Internet", L"ICONORDNERSPEZIAL"},
        {L"EXTERN", L"Extern", L"ICONEXTERN"},
        {L"PAPIERKORB", L"Papierkorb", korb.c_str()},
        {L"SUCHE", L"Suche", L"ICONSUCHE"},
    };
    for (const auto& s : spezial)
        TreeView1.Nodes.Add(L"arbeitsplatz", kit::tvwChild, s.key, s.text, s.bild, s.bild);
    // A drive with a volume that does not answer is listed and reported, one line per drive.
    std::wstring fehlerzeilen;
    for (const std::wstring& wurzel : qx::Laufwerkswurzeln()) {
        // Breaking off here leaves the tree hidden and drops the error lines collected so far.
        if (!Weiter())
            return;
        const auto laufwerk = qx::LaufwerkBeschreiben(wurzel);
        if (!laufwerk)
            continue;
        const std::wstring text = qx::Laufwerkstext(wurzel, laufwerk->Beschriftung);
        // The key is the lower-cased root, the form in which BaumEbeneFuellen and the walk look
        // nodes up.
        TreeView1.Nodes.Add(L"arbeitsplatz", kit::tvwChild, qx::Klein(wurzel), text, laufwerk->Bild, L"ICONORDNER_");
        // Only these three kinds are tested for readiness; other drives are listed without the
        // test.
        const bool mitDatentraeger = laufwerk->Art == qx::Laufwerksart::Festplatte ||
                                     laufwerk->Art == qx::Laufwerksart::CD || laufwerk->Art == qx::Laufwerksart::RAMDisk;
        if (mitDatentraeger && !qx::LaufwerkBereit(wurzel)) {
            const std::wstring zeile = std::to_wstring(Nummer) + L".Ordner, " +
                                       FehlerText(FehlerAusNummer(71), L". Laufwerk: " + text + L", " +
                                                                           qx::MitSchraegstrich(qx::Gross(wurzel))) +
                                       L"\r\n";
            // New lines go in front, so the drive that failed last stands at the top.
            if (fehlerzeilen.find(zeile) == std::wstring::npos)
                fehlerzeilen = zeile + fehlerzeilen;
        }
    }
    if (!fehlerzeilen.empty() && HostVorhanden())
        Host().Fehlerliste(fehlerzeilen);
    // Gives the fresh tree a selection; a following walk in OrdnerknotenOeffnen moves it to the
    // pane's folder.
    if (kit::Node zweiter = TreeView1.Nodes(L"MYDOCUMENTS"))
        zweiter.Selected(true);
    TreeView1.HideSelection(true);
    TreeView1.Indentation(300);
    TreeView1.Visible(true);
}

void Kopiererseite::Knotenfarbe(kit::Node knoten)
{
    const bool gelesen = umgebung_.EingeleseneOrdner().find(knoten.Key()) != std::wstring::npos;
    knoten.ForeColor(gelesen ? kGruen : 0);
    knoten.Bold(gelesen);
}

// Adds the direct subfolders of one level under its node. Without a node for that level nothing
// happens, so levels have to be filled from the drive downwards.
void Kopiererseite::BaumEbeneFuellen(const std::wstring& ebene)
{
    const std::wstring key = qx::Klein(ebene);
    kit::Node eltern = TreeView1.Nodes(key);
    if (!eltern)
        return;
    eltern.Expanded(true);
    eltern.Sorted(true);
    // An Add that yields no node is passed over without ending the level. The result comes from
    // Weiter: false ends the listing.
    const auto hinzufuegen = [&](const std::wstring& name) {
        const std::wstring pfad = ebene + name + L"\\";
        if (kit::Node knoten =
                TreeView1.Nodes.Add(key, kit::tvwChild, qx::Klein(pfad), name, L"ICONORDNER-", L"ICONORDNER_"))
            Knotenfarbe(knoten);
        return Weiter();
    };
    // Einlesen has just listed this folder, so its names are reused instead of going to the disk
    // again. It empties both members once a read completes, and later clicks then list afresh.
    if (key == gelesenerOrdner_) {
        for (const std::wstring& name : unterordner_)
            if (!hinzufuegen(name))
                break;
        return;
    }
    // Files return true so that the listing moves on to the next entry.
    qx::OrdnerAuflisten(ebene, L"*", true, [&](const WIN32_FIND_DATAW& eintrag) {
        return !qx::IstOrdner(eintrag) || hinzufuegen(eintrag.cFileName);
    });
}

// Handles a node key or a path. Some keys act on their own (rebuild, Explorer, search), the
// special folders are first turned into a path, and a path is walked from the drive down. Wert is
// a copy because it is rewritten on the way and ends up in the address field.
void Kopiererseite::OrdnerknotenOeffnen(std::wstring Wert)
{
    if (Wert.find(L'\\') != std::wstring::npos)
        LetzterBaumpfad = Wert;
    // Used by the EXTERN branch: a key without a backslash falls back on the last path opened in
    // the tree, and if that folder is gone, on the address field.
    std::wstring extern_ = Wert.find(L'\\') != std::wstring::npos ? Seitenordner : LetzterBaumpfad;
    if (!OrdnerVorhanden(extern_))
        extern_ = Eingabefeld.Text();
    umgebung_.Statustext(Nummer, L"Einlesen..." + Wert);
    const std::wstring key = qx::Gross(Wert);
    bool suche = false;
    bool wandern = true;
    if (key == L"ARBEITSPLATZ") {
        OrdnerbaumAufbauen();
        wandern = false;
    } else if (key == L"MYDOCUMENTS" || key == L"MYDOCUMENTSOEFFENTLICH" || key == L"FAVORITES") {
        Wert = Spezialordner(key);
        TonSpielen(L"blubb");
    } else if (key == L"EXTERN") {
        ImExplorerZeigen(extern_, true);
        wandern = false;
    } else if (key == L"SUCHE") {
        TonSpielen(L"suchen");
        suche = true;
        wandern = false;
    } else if (key == L"PAPIERKORB") {
        ImExplorerZeigen(L"", true);
        wandern = false;
    }
    if (wandern) {
        Wert = OrdnerVonPfad(Wert);
        if (!Wert.empty()) {
            Wert = qx::MitSchraegstrich(Wert);
            std::wstring vorige;
            // Each backslash closes one level: "C:\Daten\Bilder\" fills C:\, then C:\Daten\, then
            // C:\Daten\Bilder\. Filling a level creates the node that the next one needs as its
            // parent.
            for (std::size_t ende = Wert.find(L'\\'); ende != std::wstring::npos; ende = Wert.find(L'\\', ende + 1)) {
                if (!Weiter())
                    break;
                const std::wstring ebene = Wert.substr(0, ende + 1);
                if (ebene == vorige)
                    break;
                vorige = ebene;
                BaumEbeneFuellen(ebene);
            }
            // Not found when the walk was stopped early or a level is missing on the disk; then
            // the host's error list gets the path.
            if (kit::Node knoten = TreeView1.Nodes(qx::Klein(Wert))) {
                knoten.Selected(true);
                knoten.Bold(true);
                // Scrolled into view under a font 2 points larger, so the node shows whole.
                const kit::Schrift schrift = TreeView1.Font();
                kit::Schrift groesser = schrift;
                groesser.Size += 2;
                TreeView1.Font(groesser);
                knoten.EnsureVisible();
                TreeView1.Font(schrift);
            } else {
                Host().Fehlerliste(L"35 = Knoten nicht gefunden. Laufwerke " + Wert);
            }
        }
    }
    TreeView1.Visible(true);
    umgebung_.FortschrittKopierer(100, 10, false, Nummer);
    Adresse(Wert);
    // Adresse has set this mark to "0"; it is taken off once the text is in place.
    Eingabefeld.Tag.clear();
    // Opened last, when tree, progress and address are already settled.
    if (suche)
        umgebung_.SuchfensterOeffnen();
}

// Sends a click either to the tree alone or to a full read of the folder. An empty key counts as
// the root.
void Kopiererseite::Treeview1_Klick(std::wstring TOrdner)
{
    if (TOrdner.empty())
        TOrdner = L"ARBEITSPLATZ";
    // The volume name is fetched only on a click and replaces the word in the node's text.
    if (kit::Node knoten = TreeView1.Nodes(TOrdner); knoten && knoten.Text().find(L"Diskette") != std::wstring::npos)
        knoten.Text(qx::ErsetzenAlle(knoten.Text(), L"Diskette", qx::Datentraegername(TOrdner)));
    if (const std::wstring ordner = Spezialordner(TOrdner); !ordner.empty())
        TOrdner = ordner;
    // Without a colon it is no drive path but a key such as "ARBEITSPLATZ": the tree handles it
    // and the file list is not read from here.
    if (TOrdner.find(L':') == std::wstring::npos) {
        OrdnerknotenOeffnen(TOrdner);
        return;
    }
    // Remembered for BaumStrecken. While the button is green the tree is stretched, and a click
    // only walks the tree; the file list is read when the tree shrinks again.
    TreeView1.Tag = TOrdner;
    if (CommandOrdner1(2).BackColor() == 0x00FF00)
        OrdnerknotenOeffnen(TOrdner);
    else
        OrdnerAlles(TOrdner);
}

// Toggles by height, not by button colour. With ScaleHeight 8000 and Top 1000 the room is 7000: a
// tree of 3000 is stretched to 7000, and the next call finds 7000 not below 7000 and shrinks it.
void Kopiererseite::BaumStrecken()
{
    kit::Form& fenster = umgebung_.Fenster();
    const int raum = fenster.ScaleHeight() - TreeView1.Top();
    if (TreeView1.Height() < raum) {
        CommandOrdner1(2).BackColor(0x00FF00);
        TreeView1.ZOrder(0);
        TreeView1.Height(raum);
        // Emptied so that shrinking triggers a read only if a folder was clicked while the tree
        // was stretched.
        TreeView1.Tag.clear();
        return;
    }
    CommandOrdner1(2).BackColor(kit::vbButtonFace);
    TreeView1.Height(static_cast<int>(umgebung_.Baumstandardhoehe()));
    if (!TreeView1.Tag.empty())
        OrdnerAlles(TreeView1.Tag);
    else if (kit::Node knoten = TreeView1.Nodes(qx::Klein(Seitenordner)))
        knoten.EnsureVisible();
}

// Both panes reread their recent folders first, so the captions copied below are current.
void Kopiererseite::Baummenue()
{
    RecentOrdnerLesen();
    Andere().RecentOrdnerLesen();
    for (int i = 1; i <= 3; ++i) {
        // Items 1 to 3 belong to this pane, 4 to 6 to the other: i = 2 fills items 2 and 5. An
        // entry that is not loaded shows "2. -" with an empty Tag.
        for (auto [ziel, quelle] : {std::pair{i, &mnuOrdner1X}, std::pair{i + 3, &Andere().mnuOrdner1X}}) {
            const bool da = quelle->Loaded(i);
            mnuOrdnerMenu1X(ziel).Caption(da ? (*quelle)(i).Caption() : std::to_wstring(i) + L". -");
            mnuOrdnerMenu1X(ziel).Tag = da ? (*quelle)(i).Tag : L"";
        }
    }
    mnuOrdnerMenu1X(7).Caption(L"Alles markieren  (gefilterte Dateien im Ordner)");
    mnuOrdnerMenu1X(8).Caption(L"Ordnerpfad extern öffnen...  bearbeiten");
    mnuOrdnerMenu1X(9).Caption(L"1.Ordnerpfad > 2.Ordnerpfad");
    mnuOrdnerMenu1X(10).Caption(L"1.Ordnerpfad < 2.Ordnerpfad");
    mnuOrdnerMenu1X(11).Caption(L"[Abbrechen]");
    kit::DoEvents();
    kit::PopupMenu(umgebung_.Fenster(), mnuOrdnerMenu1);
}

void Kopiererseite::NeuenOrdnerErstellen()
{
    const std::wstring eltern = qx::MitSchraegstrich(OrdnerVonPfad(Eingabefeld.Text()));
    const std::wstring titel = Programm().Produktname + L" - Neuer Ordner";
    const auto name = Dialog().InputBox(
        eltern + L"  +\r\n\r\nNeuen Unterordner erstellen. Ordner-Namen eingeben:", titel, L"Neuer Ordner");
    // Cancel and an empty name both end without a message.
    if (!name || name->empty())
        return;
    if (const std::wstring fehler = NamenPruefen(*name, true); !fehler.empty()) {
        Dialog().MsgBox(fehler, vbInformation, titel);
        return;
    }
    const std::wstring neu = qx::MitSchraegstrich(eltern + *name);
    if (OrdnerVorhanden(neu)) {
        Dialog().MsgBox(neu + L"\r\n\r\nDer Ordnername ist schon vorhanden. Vorgang abbrechen.\r\n", vbExclamation, titel);
        return;
    }
    // Cancel is the default button, so pressing Enter creates nothing.
    if (Dialog().MsgBox(neu + L"\r\n\r\nOrdner erstellen?\r\n", vbOKCancel | vbQuestion | vbDefaultButton2, titel) != vbOK)
        return;
    const DWORD fehler = qx::Dateien().OrdnerErstellen(neu);
    const std::wstring fehlertext = fehler ? FehlerAusSystem(fehler).Beschreibung : L"";
    // Success is judged by whether the folder now exists. The error code only supplies text for
    // the message.
    if (OrdnerVorhanden(neu)) {
        OrdnerAlles(neu);
        TonSpielen(3);
    } else {
        Dialog().MsgBox(neu + L"\r\n\r\n" + fehlertext + L"\r\n\r\nOrdner nicht gefunden.\r\n", vbInformation, titel);
    }
}
