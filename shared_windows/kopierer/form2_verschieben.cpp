// Moving and copying the marked files of a pane into the other pane's folder: the count and
// the question, the dated names of existing files on request, the batch, the journal, the
// marks in both lists and the report of what the disk does not show.
#include "shared_windows/kopierer/form2_ordnerdateien.h"

#include "common/dialogs/dialoge.h"
#include "common/runtime/format.h"
#include "common/runtime/val.h"
#include "common/util/dateizugriff.h"
#include "common/util/pfade.h"
#include "common/util/texte.h"
#include "common/util/ton.h"
#include "shared_windows/kopierer/vorgaenge.h"

namespace {

// Icon and foreground flag shared by the questions below, which add their own buttons and default
// button.
constexpr int kFrageVorn = vbQuestion | vbMsgBoxSetForeground;

// Turns a path list into a set, so that the marking loops can look up each row instead of
// searching the list.
qx::Pfadmenge Menge(const std::vector<std::wstring>& pfade)
{
    qx::Pfadmenge menge;
    for (const std::wstring& pfad : pfade)
        menge.Hinzufuegen(pfad);
    return menge;
}

}  // namespace

// Runs one move or copy from question to report and hands sources, targets, dated names and errors
// back through lage. True means it ran to the end. False may mean that nothing happened, but also
// that the user stopped during the marking; by then the files are processed, the journal is
// written and lage.Quellen and lage.Ziele are set.
bool Form2_OrdnerDateien::VerschiebenKopieren(Vorgangslage& lage)
{
    const std::wstring &q = lage.Quellordner, &z = lage.Zielordner;
    const int L = lage.Links1_Rechts2;
    if (!OrdnerVorhanden(z)) {
        Dialog().MsgBox(z + L"\r\n\r\nFehler. Ordner nicht betriebsbereit?", vbOKOnly | vbInformation, lage.Titel);
        return false;
    }
    Kopiererseite &quelle = Seite(L), &ziel = Seite(3 - L);
    const qx::Pfadmenge S = AlleDateiNamen(L);
    qx::Pfadmenge Z = AlleDateiNamen(3 - L);

    std::vector<qx::Markierte> markiert;
    kit::ListView& liste = quelle.ListView1;
    for (int i = 1; i <= liste.ListItems.Count(); ++i) {
        // A stop here comes before the first change on the disk.
        if (lage.Abbrechen(i))
            return false;
        const kit::ListItem zeile = liste.ListItems(i);
        // Rows with empty text are skipped, because a finished move blanks the text of its source
        // rows further down and leaves the rows in the list. A file whose state cannot be read
        // enters with the size of a default Dateistand.
        if (zeile.Selected() && !zeile.Text().empty())
            markiert.push_back({zeile.Text(), qx::DateistandLesen(q + zeile.Text()).value_or(qx::Dateistand{}).Bytes});
    }
    const qx::Vorzaehlung zahl = qx::VorgangZaehlen(markiert, z, Z);
    if (zahl.Anzahl == 0) {
        Dialog().MsgBox(L"0 Datei(en)\r\n\r\nLeer oder keine Auswahl gefunden. Zuerst Dateien markieren.\r\n",
                        vbOKCancel | vbDefaultButton2 | kFrageVorn, lage.Titel);
        return false;
    }
    // Source and target being one folder changes the whole procedure: the plain target path of a
    // file would then be the file itself.
    const bool einOrdner = qx::GleichOhneGross(q, z);
    const std::wstring kopf = std::to_wstring(zahl.Anzahl) + L" Datei(en)     " + qx::Vorgangsgroesse(zahl.Summe) +
                              L"\r\n" + std::to_wstring(zahl.Klaenge) + L" Dateinamen im Ziel schon vorhanden\r\n" +
                              (einOrdner ? L"\r\nVorgang im selben Ordner!" : L"") + L"\r\n\r\n";
    bool datiert = false;
    // With name clashes the user picks the procedure: Ja keeps the existing files and gives the
    // copy another name, Nein moves the existing files out of the way under a dated name. The
    // third button is the default, so Enter starts nothing.
    if (zahl.Klaenge > 0) {
        const int antwort = Dialog().MsgBox(
            kopf + L"Dieser Dateiname ist im Ziel schon vorhanden:\r\n" + qx::Kurzliste(zahl.Klangnamen, L"\r\n") +
                L"\r\n\r\n\r\n" + lage.Frage + L"\r\n\r\nJa = Die Kopie umbenennen mit ''Kopie (x)''    (empfohlen)\r\n\r\n"
                L"Nein = Die vorh. Datei umbenennen ''" + FormatDatum(Jetzt(), L"yyyy-mm-dd ddd.hh.nn.ss") +
                L"'' (Ersetze)\r\n",
            vbYesNoCancel | vbDefaultButton3 | kFrageVorn, lage.Titel);
        if (antwort != vbYes && antwort != vbNo)
            return false;
        datiert = antwort == vbNo;
    } else {
        if (Dialog().MsgBox(kopf + L"Zielname:\r\n" + qx::Kurzliste(zahl.Namen, L"\r\n") + L"\r\n\r\n\r\n" +
                                lage.Frage + L"\r\n",
                            vbOKCancel | vbDefaultButton2 | kFrageVorn, lage.Titel) != vbOK)
            return false;
        // In one folder the dated route is taken even if the count found no clash, since source
        // and target path would coincide.
        datiert = einOrdner;
    }

    // Done after the last question, so a cancelled operation leaves the undo list as it was.
    UndoListeLeeren();
    // Read now because the target pane's filter is replaced after the batch; the journal needs the
    // filters that were set when the operation began.
    const std::wstring muster1 = quelle.File1.Pattern(), muster1b = ziel.File1.Pattern();
    // Adds one journal row per batch and skips empty plans. Rows of one operation share
    // lage.BlockNr.
    const auto journal = [&](const qx::Stapelplan& plan, int funktion, bool ersetzen) {
        if (!plan.Leer())
            ListViewUndo.push_back(qx::JournalzeileAus(plan, lage.BlockNr, funktion, muster1, muster1b, L, ersetzen));
    };
    // Runs a plan and collects its error text in lage.Fehler, so the report at the end covers the
    // batches together.
    const auto stapel = [&](const qx::Stapelplan& plan, int modus) {
        qx::Stapelergebnis ergebnis = File_Verschieb0_Kopier1_Lösch2_Neuname3(plan.Quellliste(), plan.Zielliste(), modus, L);
        lage.Fehler += ergebnis.Fehler;
        return ergebnis;
    };

    qx::Stapelplan haupt;              // the pairs whose targets the marks and the report check
    std::vector<std::size_t> erledigt;  // of them, those carried out
    qx::Stapelplan umbenannt;           // existing files given a dated name
    bool abgebrochen = false;
    if (datiert) {
        const qx::Stapelplan datum =
            qx::DatumsPlan(markiert, z, Z, [] { return FormatDatum(Jetzt(), L"yyyy-mm-dd ddd.hh.nn.ss"); });
        const qx::Stapelergebnis weg = stapel(datum, qx::kVerschieben);
        // What was really renamed goes on from here; a file whose renaming failed is in neither
        // the journal nor the copy back.
        umbenannt = datum.Teil(weg.Erledigt);
        journal(umbenannt, qx::kVerschieben, true);
        lage.Umbenannte = umbenannt.Zielliste();
        abgebrochen = weg.Abgebrochen;
        // Example for one folder: a.txt first gets its dated name, then that file is copied back
        // to a.txt. The older state stays under the dated name, and a.txt is the new copy.
        if (einOrdner) {
            // Each dated file is copied back under its former name; there is no third batch.
            for (std::size_t i = 0; i < umbenannt.Quellen.size(); ++i)
                haupt.Anfuegen(umbenannt.Ziele[i], umbenannt.Quellen[i], umbenannt.Bytes[i]);
            if (!abgebrochen) {
                const qx::Stapelergebnis zurueck = stapel(haupt, qx::kKopieren);
                erledigt = zurueck.Erledigt;
                journal(haupt.Teil(erledigt), qx::kKopieren, false);
                abgebrochen = zurueck.Abgebrochen;
            }
        } else {
            // The renaming has freed names in the target. With the old set the main plan would
            // still take them for occupied.
            Z = AlleDateiNamen(3 - L);
        }
    }
    // Skipped when the copy back has already done the work, and after an abort, because the
    // existing files may then still hold their names.
    if (!(datiert && einOrdner) && !abgebrochen) {
        haupt = qx::HauptPlan(markiert, q, z, S, Z);
        const qx::Stapelergebnis ergebnis = stapel(haupt, lage.Vorgang);
        TonSpielen(3);
        erledigt = ergebnis.Erledigt;
        journal(haupt.Teil(erledigt), lage.Vorgang, false);
    }
    // From here on haupt is what was planned and getan what was carried out; the difference
    // between them turns red in the lists.
    const qx::Stapelplan getan = haupt.Teil(erledigt);
    lage.Quellen = getan.Quellliste();
    lage.Ziele = getan.Zielliste();

    // The target pane read anew under the filter of pane 1's list.
    ziel.Eingabefeld1(1).Text(File1.Pattern());
    ziel.OrdnerAllesImVorgang(z);
    ziel.SortierartWaehlen(static_cast<int>(Val(ziel.Option1(0).Tag)));

    // Marks in the source list: the files carried out; one left undone, or a move's source
    // still there, is red.
    const qx::Pfadmenge geplant = Menge(haupt.Quellen), erledigteQuellen = Menge(getan.Quellen);
    // The source list is not read anew, so its rows still show the state before the batch and are
    // brought up to date one by one.
    int letzte = 0;
    for (int i = 1; i <= liste.ListItems.Count(); ++i) {
        if (lage.Abbrechen(i))
            return false;
        kit::ListItem zeile = liste.ListItems(i);
        zeile.Selected(false);
        if (zeile.Text().empty() || !geplant.Enthaelt(q + zeile.Text()))
            continue;
        zeile.Selected(true);
        letzte = i;
        if (!erledigteQuellen.Enthaelt(q + zeile.Text())) {
            zeile.SmallIcon(L"FRAGEROT");
            continue;
        }
        zeile.SmallIcon(L"ICONKOPIERER");
        zeile.Bold(true);
        // A move counts as finished only when the source is gone from the disk. If it still exists
        // the row turns red; otherwise its text is emptied, while the row itself stays so that the
        // row numbers hold.
        if (lage.Vorgang == qx::kVerschieben && !einOrdner) {
            if (qx::DateistandLesen(q + zeile.Text()))
                zeile.SmallIcon(L"FRAGEROT");
            else
                zeile.Text(L"");
        }
    }
    // Shows one row beyond the last mark, held to the list's end: with 10 rows, 4 gives 5 and 10
    // stays 10.
    if (letzte > 0)
        liste.ListItems(std::min(letzte + 1, liste.ListItems.Count())).EnsureVisible();

    // Marks in the target list, and the count from the disk: the targets with the source's size.
    const qx::Zielpruefung pruefung = qx::ZielePruefen(haupt, erledigt);
    const qx::Pfadmenge neu = Menge(getan.Ziele), datiertMenge = Menge(umbenannt.Ziele),
                        bestaetigt = Menge(pruefung.Bestaetigt);
    kit::ListView& zielliste = ziel.ListView1;
    int letzteNeu = 0;
    for (int i = 1; i <= zielliste.ListItems.Count(); ++i) {
        if (lage.Abbrechen(i))
            return false;
        kit::ListItem zeile = zielliste.ListItems(i);
        zeile.Selected(false);
        const std::wstring pfad = z + zeile.Text();
        // Dated files get icon and bold type but no mark, unless the path is also among the new
        // targets.
        if (datiertMenge.Enthaelt(pfad)) {
            zeile.SmallIcon(L"ICONKOPIERER");
            zeile.Bold(true);
        }
        if (!neu.Enthaelt(pfad))
            continue;
        zeile.Selected(true);
        zeile.SmallIcon(bestaetigt.Enthaelt(pfad) ? L"ICONKOPIERER" : L"FRAGEROT");
        zeile.Bold(true);
        letzteNeu = i;
    }
    const int v = static_cast<int>(pruefung.Bestaetigt.size());
    // Compares the targets confirmed on the disk with the number counted before the question, so
    // skipped and aborted files count as open too. Four confirmed out of five marked are reported
    // as "4 von 5".
    if (v != zahl.Anzahl) {
        std::wstring offen = pruefung.Offen + lage.Fehler;
        Meldung(std::to_wstring(v) + L" von " + std::to_wstring(zahl.Anzahl) +
                    L"\r\n\r\nFehlermeldung:\r\n\r\n" + qx::Kurzliste(offen, std::wstring(1, L'\0')) + L"\r\n",
                lage.Titel);
        // Filled in after the message, which already contains pruefung.Offen; set earlier, the
        // same text would appear there twice. The caller thus gets a reason even when the batches
        // gave none.
        if (lage.Fehler.empty())
            lage.Fehler = pruefung.Offen;
    }
    quelle.AnzahlDateien();
    ziel.AnzahlDateien();
    zielliste.SetFocus();
    if (letzteNeu > 0)
        zielliste.ListItems(letzteNeu).EnsureVisible();
    return true;
}
