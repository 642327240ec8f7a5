// The copier's comparisons of the two panes by modification time and its history menu
// "&Verlauf", which restores the marks of an earlier file operation.
#include "shared_windows/kopierer/form2_ordnerdateien.h"

#include "common/host/hauptfenster.h"
#include "common/runtime/einstellungen.h"
#include "common/util/pfade.h"
#include "common/util/schleifentakt.h"
#include "common/util/texte.h"
#include "shared_windows/kopierer/markierung.h"
#include "shared_windows/kopierer/vorgaenge.h"

namespace {

// Rows between two progress reports in Walkschritt; a larger value makes the progress coarser, a
// smaller one repaints more often.
constexpr int kSchrittzeilen = 300;

// Scrolls the row two below place r (from 1) into view when there is one.
void Vorrollen(kit::ListView& liste, int r)
{
    // A place of 0 stands for "no row found" and scrolls nothing. With 10 rows, r = 5 brings row 7
    // into view, so the found row appears with some of its followers below it.
    if (r > 0 && r + 2 < liste.ListItems.Count())
        liste.ListItems(r + 2).EnsureVisible();
}

}  // namespace

// One step of a walk over a list: reports progress at multiples of kSchrittzeilen and then asks
// whether to go on. A false result means the caller must leave its loop and treat what it has
// gathered so far as incomplete.
bool Form2_OrdnerDateien::Walkschritt(int zeile, int seite, Schleifentakt& takt)
{
    // A walk counting from 0 reports at its first row, one counting from 1 first at row 300.
    if (zeile % kSchrittzeilen == 0)
        FortschrittKopierer(100, 10, true, seite);
    return Kopiererseite::WeiterBeiEingabe(takt);
}

// Compares the marked files of one pane with the files of the same name in the other. The first
// walk judges the marked source rows and notes the older and equal ones; the second carries these
// verdicts over to the other list. In the end the newer file of each pair is the marked one.
// Links1_Rechts2 must be 1 or 2, since 3 minus it picks the other pane.
void Form2_OrdnerDateien::MarkierteVergleichen(int Links1_Rechts2)
{
    if (zustand_.Beschaeftigt())
        return;
    // Bound to a name so that the object lives until the function returns, on whichever path.
    const auto arbeit = zustand_.Beginnen();
    Kopiererseite& quelle = Seite(Links1_Rechts2);
    Kopiererseite& andere = Seite(3 - Links1_Rechts2);
    const int p = quelle.Nummer, q = andere.Nummer;
    FortschrittKopierer(100, 10, true, p);
    // Both lists need the same filter before their names are collected: a file hidden by a
    // different filter would be missing from B and would pass for newer.
    if (quelle.Eingabefeld1(1).Text() != andere.Eingabefeld1(1).Text()) {
        andere.Eingabefeld1(1).Text(quelle.Eingabefeld1(1).Text());
        andere.OrdnerAllesImVorgang(L"");
    }
    // Folder and name are joined without a separator here and below, so a lookup matches only when
    // the same folder string stands in front as when the set was filled.
    const std::wstring S = quelle.Seitenordner, O = andere.Seitenordner;
    Schleifentakt takt(kEingabeAbstandMs);
    bool weiter = true;

    // The marked names of the source and every name of the other pane; the times of both
    // folders from one listing each.
    const std::vector<int> markiert = quelle.MarkierteStellen();
    // A holds source paths, the other three hold paths of the other pane. aelter and gleich are
    // filled in the first walk and read in the second.
    qx::Pfadmenge A, B, aelter, gleich;
    for (int r : markiert)
        A.Hinzufuegen(S + quelle.ListView1.ListItems(r).Text());
    for (int r = 1; r <= andere.ListView1.ListItems.Count(); ++r)
        B.Hinzufuegen(O + andere.ListView1.ListItems(r).Text());
    const qx::Dateizeiten zeitenS = qx::DateizeitenLesen(S), zeitenO = qx::DateizeitenLesen(O);

    // The list stays hidden while its rows change; the line that shows it again is reached after a
    // stopped walk too.
    quelle.ListView1.Visible(false);
    int ersteNeu = 0;
    for (size_t i = 0; i < markiert.size() && weiter; ++i) {
        if (!(weiter = Walkschritt(static_cast<int>(i), p, takt)))
            break;
        kit::ListItem zeile = quelle.ListView1.ListItems(markiert[i]);
        const std::wstring name = zeile.Text();
        // A name the other pane lacks keeps this value, so a file existing only in the source
        // counts as newer and stays marked.
        qx::Zeitvergleich v = qx::Zeitvergleich::Neuer;
        if (B.Enthaelt(O + name))
            v = qx::DateizeitVergleichen(zeitenS, zeitenO, name);
        zeile.SmallIcon(qx::Vergleichsbild(v));
        // The verdict is the source's view. If the source's file is from 10:00 and the other from
        // 12:00, it is Aelter: the mark goes here, and the second walk gives the other row the
        // icon NEU and a mark.
        if (v == qx::Zeitvergleich::Aelter)
            aelter.Hinzufuegen(O + name);
        else if (v == qx::Zeitvergleich::Gleich)
            gleich.Hinzufuegen(O + name);
        if (v != qx::Zeitvergleich::Neuer)
            zeile.Selected(false);
        else if (ersteNeu == 0)
            ersteNeu = markiert[i];
    }
    quelle.ListView1.Visible(true);
    quelle.ListView1.SetFocus();

    int ersteNeuAndere = 0;
    // After a stopped first walk the two sets are incomplete, and the second would label unjudged
    // files ALT. The other pane is therefore left untouched.
    if (weiter) {
        andere.AuswahlAufheben();
        andere.ListView1.Visible(false);
        for (int r = 1; r <= andere.ListView1.ListItems.Count(); ++r) {
            if (!(weiter = Walkschritt(r, q, takt)))
                break;
            kit::ListItem zeile = andere.ListView1.ListItems(r);
            const std::wstring name = zeile.Text();
            // Uses the names marked at the start, not the marks now in the source list, because
            // the first walk has already taken the mark from older and equal files.
            if (!A.Enthaelt(S + name))
                continue;
            if (aelter.Enthaelt(O + name)) {
                zeile.SmallIcon(L"NEU");
                zeile.Selected(true);
                if (ersteNeuAndere == 0)
                    ersteNeuAndere = r;
            } else {
                zeile.SmallIcon(gleich.Enthaelt(O + name) ? L"GLEICH" : L"ALT");
            }
        }
        andere.ListView1.Visible(true);
    }
    if (weiter) {
        quelle.AnzahlAuswahl();
        andere.AnzahlAuswahl();
        // The source scrolls to its first newer file, or failing that to the first row that was
        // marked; with nothing marked the place is 0 and the list stays put.
        Vorrollen(quelle.ListView1, ersteNeu ? ersteNeu : markiert.empty() ? 0 : markiert.front());
        Vorrollen(andere.ListView1, ersteNeuAndere);
    }
    FortschrittKopierer(100, 100, false, p);
}

// Compares the two lists as a whole, without regard to earlier marks. Each pane is walked once and
// judged from its own side, so a pair with different times ends with its newer file marked.
void Form2_OrdnerDateien::FilterDateienVergleichen()
{
    if (zustand_.Beschaeftigt())
        return;
    const auto arbeit = zustand_.Beginnen();
    Kopiererseite* seiten[2] = {&seite1_, &seite2_};
    qx::Pfadmenge mengen[2];
    qx::Dateizeiten zeiten[2];
    // Names and times of both panes are gathered before the first walk, because the walk over pane
    // s looks up the data of pane 1 - s.
    for (int s = 0; s < 2; ++s) {
        Kopiererseite& seite = *seiten[s];
        for (int r = 1; r <= seite.ListView1.ListItems.Count(); ++r)
            mengen[s].Hinzufuegen(seite.Seitenordner + seite.ListView1.ListItems(r).Text());
        zeiten[s] = qx::DateizeitenLesen(seite.Seitenordner);
    }
    Schleifentakt takt(kEingabeAbstandMs);
    long long neu[2] = {0, 0};
    bool weiter = true;
    for (int s = 0; s < 2 && weiter; ++s) {
        Kopiererseite& seite = *seiten[s];
        const std::wstring partnerordner = seiten[1 - s]->Seitenordner;
        seite.ListView1.Visible(false);
        for (int r = 1; r <= seite.ListView1.ListItems.Count(); ++r) {
            if (!(weiter = Walkschritt(r, seite.Nummer, takt)))
                break;
            kit::ListItem zeile = seite.ListView1.ListItems(r);
            const std::wstring name = zeile.Text();
            // A file without a partner loses its mark and keeps its icon, unlike in
            // MarkierteVergleichen, where it counts as newer.
            if (!mengen[1 - s].Enthaelt(partnerordner + name)) {
                zeile.Selected(false);
                continue;
            }
            const qx::Zeitvergleich v = qx::DateizeitVergleichen(zeiten[s], zeiten[1 - s], name);
            zeile.SmallIcon(qx::Vergleichsbild(v));
            zeile.Selected(v == qx::Zeitvergleich::Neuer);
            neu[s] += v == qx::Zeitvergleich::Neuer;
        }
        seite.ListView1.Visible(true);
        seite.ListView1.SetFocus();
    }
    // Counts are refreshed after two complete walks only. With 3 newer files in the first pane and
    // 5 in the second, the second gets the focus; a tie goes to the first.
    if (weiter) {
        seite1_.AnzahlAuswahl();
        seite2_.AnzahlAuswahl();
        (neu[0] >= neu[1] ? seite1_ : seite2_).ListView1.SetFocus();
    }
    FortschrittKopierer(100, 100, false, 1);
}

// Builds the menu once with anzahl placeholder entries. Their texts and records come later from
// MarkierungenMenuLesen, which runs on each click on the menu itself, so an entry is filled before
// it can be chosen.
void Form2_OrdnerDateien::VerlaufsmenueAnlegen(int anzahl)
{
    mnuVerlauf.Caption(L"&Verlauf");
    // Entry 0 stays hidden, so the visible entries count from 1 and entry i belongs to record i -
    // 1.
    mnuMarkierungABX.Load(0);
    mnuMarkierungABX(0).Caption(L"Markierungen:");
    mnuMarkierungABX(0).Visible(false);
    for (int i = 1; i <= anzahl; ++i) {
        mnuMarkierungABX.Load(i);
        mnuMarkierungABX(i).Caption(L"Markierungen: -");
    }
    mnuVerlauf.Hinzufuegen(mnuMarkierungABX);
    mnuÖffenListeMarkierung.Caption(L"Öffnen-Liste...");
    mnuÖffenListeMarkierung.Click = [] { Host().OeffnenListeStarten(L"Recent_MarkierungAB", L"", L""); };
    mnuVerlauf.Hinzufuegen(mnuÖffenListeMarkierung);
    mnuVerlauf.Click = [this] { MarkierungenMenuLesen(); };
    mnuMarkierungABX.Click = [this](int i) { mnuMarkierungABX_Click(i); };
}

// Puts the stored records into the entries: the caption is for the user, the Tag keeps the whole
// record for mnuMarkierungABX_Click to parse.
void Form2_OrdnerDateien::MarkierungenMenuLesen()
{
    const std::vector<std::wstring> saetze = qx::Verlaufssaetze(GetAllSettings(L"Recent_MarkierungAB"));
    for (int i = 1; i <= mnuMarkierungABX.UBound(); ++i) {
        kit::Menu& eintrag = mnuMarkierungABX(i);
        eintrag.Enabled(true);
        // With 3 records, entries 4 and up fall back to the placeholder and an empty Tag;
        // otherwise they would keep a record from an earlier reading. Records beyond the last
        // entry are not shown.
        const bool da = static_cast<size_t>(i) <= saetze.size();
        eintrag.Caption(da ? qx::Verlaufsmenuetext(i, saetze[i - 1]) : L"Markierungen: -");
        eintrag.Tag = da ? saetze[i - 1] : L"";
    }
}

// Brings back the folders, filters and marks of a stored operation. An entry with an empty Tag
// loads no folder and merely clears the marks in both lists.
void Form2_OrdnerDateien::mnuMarkierungABX_Click(int Index)
{
    if (zustand_.Beschaeftigt())
        return;
    const auto arbeit = zustand_.Beginnen();
    LEDSchalten(true);
    const qx::Verlaufsdaten e = qx::VerlaufsdatenLesen(mnuMarkierungABX(Index).Tag);
    const bool leer = mnuMarkierungABX(Index).Tag.empty();
    // Stored as source and target, needed as pane 1 and pane 2: for an operation that started in
    // pane 2 the lists change places, so that index s fits the pane in the loops below.
    std::wstring listen[2] = {e.Quellen, e.Ziele};
    if (e.Links1_Rechts2 != 1)
        std::swap(listen[0], listen[1]);
    const std::wstring ordner[2] = {e.Ordner1, e.Ordner1b};
    const std::wstring filter[2] = {e.Filter1.empty() ? L"*.*" : e.Filter1, e.Filter1b.empty() ? L"*.*" : e.Filter1b};
    Kopiererseite* seiten[2] = {&seite1_, &seite2_};
    for (int s = 0; s < 2 && !leer; ++s)
        if (OrdnerVorhanden(ordner[s])) {
            seiten[s]->Eingabefeld1(1).Text(filter[s]);
            seiten[s]->OrdnerAllesImVorgang(ordner[s]);
        }
    LEDSchalten(true);

    const qx::Pfadmenge a = qx::PfadlistenMenge(listen[0]), b = qx::PfadlistenMenge(listen[1]);
    const qx::Pfadmenge datiert = qx::PfadlistenMenge(e.Umbenannte);
    // When the operation code is above 1 or both folders are the same, a file from either list may
    // show up in either pane, so each pane is tested against both lists.
    const bool beide = e.Vorgang > 1 || qx::Klein(e.Ordner1) == qx::Klein(e.Ordner1b);
    Schleifentakt takt(kEingabeAbstandMs);
    bool weiter = true;
    for (int s = 0; s < 2 && weiter; ++s) {
        Kopiererseite& seite = *seiten[s];
        const std::wstring& basis = ordner[s];
        int letzte = 0;
        for (int r = 1; r <= seite.ListView1.ListItems.Count(); ++r) {
            if (!(weiter = Walkschritt(r, seite.Nummer, takt)))
                break;
            kit::ListItem zeile = seite.ListView1.ListItems(r);
            const std::wstring pfad = basis + zeile.Text();
            const bool drin = leer ? false
                              : beide ? a.Enthaelt(pfad) || b.Enthaelt(pfad)
                                      : (s == 0 ? a : b).Enthaelt(pfad);
            zeile.Selected(drin);
            if (drin) {
                zeile.SmallIcon(L"GEMERKT");
                letzte = r;
            }
            // Files that got a dated name are made bold with the icon but are not marked by this,
            // so they stay out of the selection.
            if (beide && !leer && datiert.Enthaelt(pfad)) {
                zeile.SmallIcon(L"GEMERKT");
                zeile.Bold(true);
            }
        }
        if (!weiter)
            break;
        seite.AnzahlAuswahl();
        if (letzte > 0)
            seite.ListView1.ListItems(letzte).EnsureVisible();
    }
    if (weiter && !leer) {
        // After a move (0) the files lie in the target pane, so that one gets the focus: source 1
        // gives pane 2. For other operations the source pane gets it.
        const int fokus = e.Vorgang == 0 ? (e.Links1_Rechts2 == 1 ? 2 : 1) : (e.Links1_Rechts2 == 2 ? 2 : 1);
        Seite(fokus).ListView1.SetFocus();
    }
    FortschrittKopierer(100, 100, false, 1);
    LEDSchalten(false);
}
