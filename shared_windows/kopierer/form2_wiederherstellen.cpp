// Undo and redo of the last move, copy or rename ("Wiederherstellen 1x"): the questions, the
// batches of the block's rows, the rows moved into the other list, and the marks in the panes.
#include "shared_windows/kopierer/form2_ordnerdateien.h"

#include "common/dialogs/dialoge.h"
#include "common/host/hauptfenster.h"
#include "common/runtime/fehler.h"
#include "common/runtime/programm.h"
#include "common/runtime/val.h"
#include "common/util/dateizugriff.h"
#include "common/util/pfade.h"
#include "common/util/schleifentakt.h"
#include "shared_windows/kopierer/dateistapel.h"
#include "shared_windows/kopierer/vorgaenge.h"

#include <unordered_set>

namespace {

// A journal row needs both sides to be played. The question loop and the playing loop use the same
// test, so no question is asked about a row that is then skipped.
bool Uebergangen(const qx::Journalzeile& zeile) { return zeile.Quelldatei.empty() || zeile.Zieldatei.empty(); }

// The folder of a packed path list, taken from its first entry; an empty list gives an empty
// folder, which the marking below passes over.
std::wstring Ordner(const std::wstring& liste)
{
    const std::vector<std::wstring> pfade = qx::StapelEintraege(liste);
    return pfade.empty() ? std::wstring() : OrdnerVonPfad(pfade.front());
}

}  // namespace

// Buttons 0 and 1 start the file operation with 1 and 2 as second argument, button 2 undoes or
// redoes. Pending messages are handled first, so the focus change takes effect before the work
// begins.
void Form2_OrdnerDateien::CommandK_Click(int Index)
{
    FokusWiederherstellen();
    kit::DoEvents();
    if (Index == 0 || Index == 1)
        MarkierteDateienBearbeiten(1, Index + 1);
    else if (Index == 2)
        Wiederherstellen1x();
}

void Form2_OrdnerDateien::CommandK_MouseMove(int Index)
{
    if (Index != 2)
        return;
    // Mouse moves come in quick succession, so the caption is written only when the text differs;
    // this spares needless repainting.
    const std::wstring text = qx::Undoknopftext(ListViewUndo, ListViewRedo);
    if (!text.empty() && Labelinfo_.Caption() != text)
        Labelinfo_.Caption(text);
}

// Plays the newest block of the undo list, or of the redo list when there is nothing to undo, and
// records the played rows in the other list. After a complete run the played list is empty, so the
// next click goes the opposite way.
void Form2_OrdnerDateien::Wiederherstellen1x()
{
    if (zustand_.Beschaeftigt())
        return;
    const auto arbeit = zustand_.Beginnen();
    LEDSchalten(true);
    Labelinfo_.Caption(L"Wiederherstellen. Bitte warten...  Abbruch mit [Esc]");
    // Painted at once, because the work below may keep the window from repainting for a while.
    Labelinfo_.Refresh();
    const bool rueckgaengig = !ListViewUndo.empty();
    qx::Journal& gespielt = rueckgaengig ? ListViewUndo : ListViewRedo;
    qx::Journal& andere = rueckgaengig ? ListViewRedo : ListViewUndo;
    DWORD letzterFehler = 0;

    // The work sits in a lambda so that each early return inside it still reaches the closing
    // lines, which reset the label, the progress and the LED.
    [&] {
        if (gespielt.empty())
            return;
        // The block runs from anfang up to but not including ende and is walked backwards: 2 and 5
        // give rows 4, 3, 2. An undo must take the copy back before the dated file can regain its
        // name. The rows land in the other list in this reversed order, so walking that list
        // backwards restores the original order for a redo.
        const auto [anfang, ende] = qx::Journalblock(gespielt);
        for (std::size_t k = ende; k-- > anfang;) {
            const qx::Journalzeile& zeile = gespielt[k];
            if (Uebergangen(zeile) || Val(zeile.Ersetzen) == 4)
                continue;
            // The questions for the whole block come before the first file is touched, so one
            // refusal leaves disk and journal unchanged.
            const std::wstring frage = qx::Rueckfrage(zeile, rueckgaengig);
            if (!frage.empty() && Dialog().MsgBox(frage, vbOKCancel | vbQuestion | vbDefaultButton2) != vbOK)
                return;
        }

        Schleifentakt eingabe(kEingabeAbstandMs);
        std::wstring laengen, fehler;
        qx::Pfadmenge gesetzt, geblieben;  // where the files were put, where they stayed
        std::wstring ordner1, ordner2, muster1, muster2;
        int d = 1, c = 0;
        bool erste = true;
        for (std::size_t k = ende; k-- > anfang;) {
            const qx::Journalzeile zeile = gespielt[k];
            if (Uebergangen(zeile))
                continue;
            if ((Abbruchwunsch_ || eingabe.Faellig()) && AbbruchKopierer(L"") == 2)
                return;
            if (k % 300 == 0)
                FortschrittKopierer(100, 10, true, 1);
            d = static_cast<int>(Val(zeile.Richtung)) == 2 ? 2 : 1;
            c = static_cast<int>(Val(zeile.Funktion));
            laengen += zeile.FileLen;
            const qx::Rueckschritt schritt = qx::RueckschrittPlanen(zeile, rueckgaengig);
            // Files the plan wants kept are not deleted; they are reported as changed and later
            // shown in red. Messages are joined with a null character, at which the final report
            // splits them.
            for (const std::wstring& pfad : schritt.Behalten) {
                geblieben.Hinzufuegen(pfad);
                fehler += pfad + L"-" + L", " + L"geändert, nicht gelöscht" + L'\0';
            }
            // A negative mode means the row leaves nothing for the batch to do.
            if (schritt.Modus >= 0) {
                const qx::Stapelergebnis ergebnis = File_Verschieb0_Kopier1_Lösch2_Neuname3(schritt.Von, schritt.Nach,
                                                                                           schritt.Modus, d);
                fehler += ergebnis.Fehler;
                if (ergebnis.LetzterFehler)
                    letzterFehler = ergebnis.LetzterFehler;
                const std::vector<std::wstring> von = qx::StapelEintraege(schritt.Von);
                const std::vector<std::wstring> nach = qx::StapelEintraege(schritt.Nach);
                // The batch reports finished files by their position in the list. Empty entries
                // are therefore skipped inside the loop and not removed beforehand, which would
                // shift the positions.
                std::vector<bool> getan(von.size(), false);
                for (std::size_t i : ergebnis.Erledigt)
                    getan[i] = true;
                for (std::size_t i = 0; i < von.size(); ++i) {
                    if (von[i].empty())
                        continue;
                    if (!getan[i]) {
                        geblieben.Hinzufuegen(von[i]);
                        // A target taken meanwhile is passed over by the batch without a word.
                        if (ergebnis.Fehler.find(von[i] + L"-") == std::wstring::npos)
                            fehler += von[i] + L"-" + (i < nach.size() ? nach[i] : L"") + L", " +
                                      L"Name schon vorhanden" + L'\0';
                    }
                    else if (schritt.Modus != qx::kLoeschen && i < nach.size())
                        gesetzt.Hinzufuegen(nach[i]);
                }
                if (ergebnis.Abgebrochen)
                    return;
            }
            // The opposite list is emptied only once a row has really been played, so a stop
            // before that keeps it. It must happen before the first push_back.
            if (erste) {
                andere.clear();
                erste = false;
            }
            qx::Journalzeile gespielteZeile = zeile;
            gespielteZeile.FileLen = laengen;
            gespielteZeile.Ersetzen = std::to_wstring(static_cast<int>(Val(zeile.Ersetzen)));
            // A redone copy creates its targets anew, so their state is read from the disk again;
            // the state stored for the first copy no longer describes them.
            if (!rueckgaengig && c == qx::kKopieren) {
                gespielteZeile.Zielstand.clear();
                for (const std::wstring& ziel : qx::StapelEintraege(zeile.Zieldatei))
                    gespielteZeile.Zielstand.push_back(qx::DateistandLesen(ziel).value_or(qx::Dateistand{}));
            }
            andere.push_back(std::move(gespielteZeile));
            // Sorts source and target into pane 1 and pane 2 by the row's direction. Later rows
            // overwrite earlier ones, so the last one played decides which folders are shown.
            if (Val(zeile.Ersetzen) != 4) {
                const std::wstring quellordner = Ordner(zeile.Quelldatei), zielordner = Ordner(zeile.Zieldatei);
                ordner1 = d == 1 ? quellordner : zielordner;
                ordner2 = d == 1 ? zielordner : quellordner;
                muster1 = d == 1 ? zeile.Muster1 : zeile.Muster1b;
                muster2 = d == 1 ? zeile.Muster1b : zeile.Muster1;
            }
        }
        gespielt.clear();

        // The sizes are kept as text with a leading blank, as the lookup below shows: a file of
        // 1234 bytes is searched as " 1234".
        std::unordered_set<std::wstring> groessen;
        for (const std::wstring& laenge : qx::StapelEintraege(laengen))
            groessen.insert(laenge);
        const std::wstring bild = rueckgaengig ? L"UNDO" : L"REDO";
        for (int p : {1, 2}) {
            const std::wstring& ordner = p == 1 ? ordner1 : ordner2;
            // For functions above 1 just the pane where the operation began is read again: with d
            // = 1 and c = 3, pane 2 is left alone.
            if (ordner.empty() || (p == 1 && d == 2 && c > 1) || (p == 2 && d == 1 && c > 1))
                continue;
            Kopiererseite& seite = Seite(p);
            seite.Eingabefeld1(1).Text(p == 1 ? muster1 : muster2);
            seite.OrdnerAllesImVorgang(ordner);
            LEDSchalten(true);
            kit::ListView& liste = seite.ListView1;
            int letzte = 0;
            for (int i = 1; i <= liste.ListItems.Count(); ++i) {
                kit::ListItem zeile = liste.ListItems(i);
                const std::wstring pfad = ordner + zeile.Text();
                const bool hier = gesetzt.Enthaelt(pfad), falsch = geblieben.Enthaelt(pfad);
                zeile.Selected(hier || falsch);
                if (!hier && !falsch)
                    continue;
                const auto stand = qx::DateistandLesen(pfad);
                // The undo or redo icon needs three things: the file was put here, it exists on
                // the disk, and its size is among those of the played rows. Otherwise the row
                // turns red.
                const bool passt = hier && stand && groessen.contains(L" " + std::to_wstring(stand->Bytes));
                zeile.SmallIcon(passt ? bild : L"FRAGEROT");
                letzte = i;
            }
            seite.AnzahlDateien();
            if (letzte > 0)
                liste.ListItems(std::min(letzte + 1, liste.ListItems.Count())).EnsureVisible();
        }
        Seite(d).ListView1.SetFocus();
        if (!fehler.empty()) {
            Meldung(L"Fehlermeldung:\r\n\r\n" + qx::Kurzliste(fehler, std::wstring(1, L'\0')) + L"\r\n",
                    Programm().Produktname + L" - Wiederherstellen 1x");
            StatusBar1.Panels(d).Picture(ImageList2_.ListImages(L"LEDROT").ExtractIcon());
        }
    }();

    Labelinfo_.Caption(L"...");
    // The last system error goes to the host's error list, provided that there is a host; the
    // message box above has shown only the collected texts.
    if (letzterFehler && HostVorhanden())
        Host().Fehlerliste(FehlerText(FehlerAusSystem(letzterFehler), L". AB-Kopierer Undo"));
    FortschrittKopierer(100, 100, false, 1);
    LEDSchalten(false);
}
