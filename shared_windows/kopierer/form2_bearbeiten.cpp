// The file operations on the marked files of a pane: the checks every operation makes before
// it counts, deleting into the recycle bin with its marks, and the history record.
#include "shared_windows/kopierer/form2_ordnerdateien.h"

#include "common/dialogs/dialoge.h"
#include "common/runtime/einstellungen.h"
#include "common/runtime/format.h"
#include "common/runtime/programm.h"
#include "common/util/dateizugriff.h"
#include "common/util/pfade.h"
#include "common/util/schleifentakt.h"
#include "common/util/shelloperationen.h"
#include "common/util/texte.h"
#include "common/util/ton.h"
#include "shared_windows/kopierer/merklisten.h"
#include "shared_windows/kopierer/vorgaenge.h"

namespace {

// The constant and the methods below carry out one operation on the rows of a pane.
// MarkierteDateienBearbeiten claims the busy state, fills a Vorgangslage, checks folders and rows,
// and then passes control to LoeschenInPapierkorb or VerschiebenKopieren. The Vorgangslage travels
// through these steps and brings back the source and target lists, the renamed files and the error
// text. The bool coming back decides whether a history record is stored, while the clean-up of
// info line, progress bar and light runs either way. With vbDefaultButton2, Enter on these
// questions means Cancel.
constexpr int kFragen = vbOKCancel | vbQuestion | vbDefaultButton2 | vbMsgBoxSetForeground;

// Asks the disk anew at each call, unlike a Pfadmenge, which stays as it was when the folder was
// read.
bool Vorhanden(const std::wstring& pfad) { return qx::DateistandLesen(pfad).has_value(); }

}  // namespace

// A snapshot of the pane's folder, looked up by full path (folder and name), so that the row loops
// need no disk access per row.
qx::Pfadmenge Form2_OrdnerDateien::AlleDateiNamen(int Links1_Rechts2)
{
    qx::Pfadmenge namen;
    namen.OrdnerEinlesen(qx::MitSchraegstrich(Seite(Links1_Rechts2).File1.Path()));
    return namen;
}

// The text stays in the Tag after the box is closed; Labelinfo_Click shows it again from there.
void Form2_OrdnerDateien::Meldung(const std::wstring& text, const std::wstring& titel)
{
    Dialog().MsgBox(text, vbOKOnly | vbInformation, titel);
    Labelinfo_.Tag = text;
}

// Vorgang 0 moves, 1 copies, 2 deletes; Links1_Rechts2 names the source pane. Nothing is returned:
// the outcome shows in the rows, the info line, the status panel and the history.
void Form2_OrdnerDateien::MarkierteDateienBearbeiten(int Vorgang, int Links1_Rechts2)
{
    // One job at a time: an operation asked for while a job yields is not carried out.
    if (zustand_.Beschaeftigt() || Vorgang < 0 || Vorgang > 2)
        return;
    const auto arbeit = zustand_.Beginnen();
    LEDSchalten(true);
    Vorgangslage lage;
    lage.Vorgang = Vorgang;
    lage.Links1_Rechts2 = Links1_Rechts2;
    lage.BlockNr = TempDateiname();
    // The folders the panes last read, not what the address fields say now.
    lage.Quellordner = qx::MitSchraegstrich(Seite(Links1_Rechts2).File1.Path());
    // 3 minus the pane number gives the other pane (3 - 1 = 2, 3 - 2 = 1). A deletion uses its
    // source as target, so the system folder test below covers that folder.
    lage.Zielordner = Vorgang <= 1 ? qx::MitSchraegstrich(Seite(3 - Links1_Rechts2).File1.Path()) : lage.Quellordner;
    lage.Frage = qx::Vorgangsfrage(Vorgang);
    lage.Titel = Programm().Produktname + L" - " + lage.Frage;
    // Read before the work begins, so the record holds the filter texts the operation started
    // with, even if the fields change while it yields.
    const std::wstring filter1 = Eingabefeld1(1).Text(), filter1b = Eingabefeld1b(1).Text();
    Labelinfo_.Caption(lage.Frage.substr(0, lage.Frage.size() - 1) + L". Bitte warten...  Abbruch mit [Esc]");
    Labelinfo_.Refresh();
    // Every entry of the loops may stop the operation (Esc, or input answered Cancel); the
    // input test at most once per interval, the progress bar every 300 entries.
    Schleifentakt eingabe(kEingabeAbstandMs);
    lage.Abbrechen = [&](int i) {
        // Rows count from 1, so the bar moves at 300, 600 and so on; a loop over 250 rows does not
        // move it.
        if (i % 300 == 0)
            FortschrittKopierer(100, 10, true, Links1_Rechts2);
        // A pending Abbruchwunsch_ goes straight to AbbruchKopierer without asking the interval;
        // only the answer 2 stops the loop.
        return (Abbruchwunsch_ || eingabe.Faellig()) && AbbruchKopierer(L"") == 2;
    };

    // Run on the spot as a lambda, so each failed check can leave with false and the clean-up
    // after it is still reached.
    const bool verlauf = [&] {
        if (Folder_SystembOrdnerTrueFalse(lage.Zielordner))
            return false;
        if (!OrdnerVorhanden(lage.Quellordner)) {
            Dialog().MsgBox(lage.Quellordner + L"\r\n\r\nFehler. Ordner nicht betriebsbereit?", vbOKOnly | vbInformation,
                            lage.Titel);
            return false;
        }
        // Entries whose files are gone since the reading.
        const qx::Pfadmenge vorhanden = AlleDateiNamen(Links1_Rechts2);
        kit::ListView& liste = Seite(Links1_Rechts2).ListView1;
        int fehlen = 0;
        for (int i = 1; i <= liste.ListItems.Count(); ++i) {
            if (lage.Abbrechen(i))
                return false;
            kit::ListItem zeile = liste.ListItems(i);
            // A row with empty text stands for a file deleted earlier (LoeschenInPapierkorb clears
            // it) and does not count as missing.
            if (!zeile.Text().empty() && !vorhanden.Enthaelt(lage.Quellordner + zeile.Text())) {
                zeile.SmallIcon(L"FRAGEROT");
                zeile.ForeColor(kit::vbGrayText);
                ++fehlen;
            }
        }
        // The count covers unmarked rows too. After OK the missing files stay in the list; a
        // deletion leaves them out through its own snapshot.
        if (fehlen > 0 &&
            Dialog().MsgBox(std::to_wstring(fehlen) + L" Datei(en) nicht gefunden\r\n(Umbenannt, verschoben, gelöscht...?)"
                                                      L"\r\n\r\nTipp: Ordner neu einlesen und den Vorgang wiederholen.\r\n\r\nWeiter?",
                            kFragen, Programm().Produktname + L" - Prüfvorgang") != vbOK)
            return false;
        return Vorgang == 2 ? LoeschenInPapierkorb(lage) : VerschiebenKopieren(lage);
    }();

    if (verlauf) {
        qx::Verlaufsdaten daten;
        daten.Zeit = FormatDatum(Jetzt(), L"yyyy-mm-dd hh:nn:ss ddd");
        daten.Vorgang = Vorgang;
        // Ordner1 and Ordner1b are the two panes in fixed order, whatever the direction;
        // Links1_Rechts2 in the record tells which one was the source.
        daten.Ordner1 = Seitenordner1;
        daten.Quellen = lage.Quellen;
        daten.Filter1 = filter1;
        daten.Ordner1b = Seitenordner1b;
        daten.Ziele = lage.Ziele;
        daten.Filter1b = filter1b;
        daten.Links1_Rechts2 = Links1_Rechts2;
        daten.Umbenannte = lage.Umbenannte;
        SaveSetting(L"Recent_MarkierungAB", L"Recent00", qx::Verlaufseintrag(daten));
        qx::MerklisteVerdichten(L"Recent_MarkierungAB");
        // Read last, after the new record is stored and the list gone over, so the menu shows the
        // current state.
        MarkierungenMenuLesen();
    }
    Labelinfo_.Caption(lage.Fehler.empty() ? L"..." : L"Fehlermeldung");
    ProgressBar1.Visible(false);
    if (StatusBar1.Panels.Count() >= Links1_Rechts2 && Links1_Rechts2 >= 1)
        StatusBar1.Panels(Links1_Rechts2)
            .Picture(lage.Fehler.empty() ? static_cast<HICON>(nullptr)
                                         : ImageList2_.ListImages(L"LEDROT").ExtractIcon());
    LEDSchalten(false);
}

// Works in two passes: the first collects the marked files and asks, the second marks the rows
// after the deletion. lage.Quellen is filled only when both are done.
bool Form2_OrdnerDateien::LoeschenInPapierkorb(Vorgangslage& lage)
{
    const std::wstring& ordner = lage.Quellordner;
    const qx::Pfadmenge vorhanden = AlleDateiNamen(lage.Links1_Rechts2);
    kit::ListView& liste = Seite(lage.Links1_Rechts2).ListView1;
    const int zeilen = liste.ListItems.Count();
    int anzahl = 0;
    unsigned long long summe = 0;
    std::wstring quellen;
    for (int i = 1; i <= zeilen; ++i) {
        if (lage.Abbrechen(i))
            return false;
        const kit::ListItem zeile = liste.ListItems(i);
        if (!zeile.Selected() || zeile.Text().empty())
            continue;
        ++anzahl;
        if (vorhanden.Enthaelt(ordner + zeile.Text())) {
            // Each path ends in a NUL, and the call below adds one more, which gives the double
            // NUL that closes a shell file list: "a.txt", NUL, "b.txt", NUL, NUL.
            quellen += ordner + zeile.Text() + L'\0';
            // A file that vanishes between snapshot and reading adds 0 bytes instead of failing.
            summe += qx::DateistandLesen(ordner + zeile.Text()).value_or(qx::Dateistand{}).Bytes;
        }
    }
    if (quellen.empty()) {
        Dialog().MsgBox(std::to_wstring(anzahl) +
                            L" Datei(en)\r\n\r\nLeer oder keine Auswahl gefunden. Zuerst Dateien markieren.\r\n",
                        kFragen, lage.Titel);
        return false;
    }
    const std::wstring namen = qx::ErsetzenAlle(quellen, ordner, L"");
    // The NUL separator is built as a string of length 1, because the literal L"\0" would convert
    // to an empty string.
    if (Dialog().MsgBox(std::to_wstring(anzahl) + L" Datei(en)     " + qx::Vorgangsgroesse(summe) +
                            L"\r\n\r\nQuellname:\r\n" + qx::Kurzliste(namen, std::wstring(1, L'\0')) +
                            L"\r\n\r\n\r\n" + lage.Frage,
                        kFragen, lage.Titel) != vbOK)
        return false;

    int modus = 2;
    const int ergebnis = InPapierkorbLoeschen(quellen + L'\0', modus);
    const std::vector<std::wstring> pfade = qx::Pfadliste(quellen);
    bool geloescht = false;
    for (const std::wstring& pfad : pfade)
        geloescht = geloescht || !Vorhanden(pfad);
    TonSpielen(ergebnis == 0 ? 7 : 1);
    // No path has gone from the disk, so the rows keep their marks and pictures, and false keeps
    // the history unchanged.
    if (!geloescht) {
        liste.SetFocus();
        return false;
    }
    // The marks come from the disk: a file still there failed, whatever the bin said.
    qx::Pfadmenge gemeint;
    for (const std::wstring& pfad : pfade)
        gemeint.Hinzufuegen(pfad);
    int letzte = 0;
    for (int i = 1; i <= zeilen; ++i) {
        // Stopping here ends only the marking; the files are already in the bin, and no history
        // record follows.
        if (lage.Abbrechen(i))
            return false;
        kit::ListItem zeile = liste.ListItems(i);
        zeile.Selected(false);
        if (zeile.Text().empty() || !gemeint.Enthaelt(ordner + zeile.Text()))
            continue;
        zeile.Selected(true);
        if (Vorhanden(ordner + zeile.Text())) {
            zeile.SmallIcon(L"FRAGEROT");
            lage.Fehler += zeile.Text() + L"\r\n";
        } else {
            zeile.SmallIcon(L"LOESCHEN");
            zeile.Bold(true);
            // The row stays, so the row numbers of the running loop remain valid. The text is
            // cleared last, since the path tested above is built from it.
            zeile.Text(L"");
            letzte = i;
        }
    }
    if (!lage.Fehler.empty())
        Meldung(L"Fehlermeldung:\r\n\r\n" + qx::Kurzliste(lage.Fehler, L"\r\n") + L"\r\n", lage.Titel);
    liste.SetFocus();
    // Shows the row after the last deleted one, capped at the end: with 40 rows, 12 leads to 13
    // and 40 stays 40.
    if (letzte > 0)
        liste.ListItems(std::min(letzte + 1, zeilen)).EnsureVisible();
    lage.Quellen = quellen + L'\0';
    return ergebnis == 0;
}
