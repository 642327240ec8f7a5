// Deleting the marked files of a pane into the recycle bin: the checks before, the question,
// the marks after and the history record.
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

constexpr int kFragen = vbOKCancel | vbQuestion | vbDefaultButton2 | vbMsgBoxSetForeground;

unsigned long long Groesse(const std::wstring& pfad)
{
    WIN32_FILE_ATTRIBUTE_DATA daten{};
    if (!GetFileAttributesExW(qx::Langform(pfad).c_str(), GetFileExInfoStandard, &daten))
        return 0;
    return (static_cast<unsigned long long>(daten.nFileSizeHigh) << 32) | daten.nFileSizeLow;
}

bool Vorhanden(const std::wstring& pfad)
{
    return GetFileAttributesW(qx::Langform(pfad).c_str()) != INVALID_FILE_ATTRIBUTES;
}

std::wstring Kurzliste(const std::wstring& liste, const std::wstring& trenner)
{
    return ListeKuerzen(liste, trenner, L"\r\n", 50, 5, L"...", 5, true, true);
}

}  // namespace

void Form2_OrdnerDateien::MarkierteDateienBearbeiten(int Vorgang, int Links1_Rechts2)
{
    // One job at a time: a delete asked for while a job yields is not carried out.
    if (zustand_.Beschaeftigt() || Vorgang != 2)
        return;
    const auto arbeit = zustand_.Beginnen();
    LEDSchalten(true);
    Kopiererseite& quelle = Seite(Links1_Rechts2);
    // The folder the pane last read, not what the address field says now.
    const std::wstring ordner = qx::MitSchraegstrich(quelle.File1.Path());
    const std::wstring frage = qx::Vorgangsfrage(Vorgang);
    const std::wstring titel = Programm().Produktname + L" - " + frage;
    const std::wstring filter1 = Eingabefeld1(1).Text(), filter1b = Eingabefeld1b(1).Text();
    Labelinfo_.Caption(frage.substr(0, frage.size() - 1) + L". Bitte warten...  Abbruch mit [Esc]");
    Labelinfo_.Refresh();
    std::wstring fehler;  // the files the platform kept
    bool verlauf = false;
    std::wstring quellen;
    // Every entry of the loops may stop the operation (Esc, or input answered Cancel); the
    // input test at most once per interval, the progress bar every 300 entries.
    Schleifentakt eingabe(kEingabeAbstandMs);
    const auto abbrechen = [&](int i) {
        if (i % 300 == 0)
            FortschrittKopierer(100, 10, true, Links1_Rechts2);
        return (Abbruchwunsch_ || eingabe.Faellig()) && AbbruchKopierer(L"") == 2;
    };

    [&] {
        if (Folder_SystembOrdnerTrueFalse(ordner))
            return;
        if (!OrdnerVorhanden(ordner)) {
            Dialog().MsgBox(ordner + L"\r\n\r\nFehler. Ordner nicht betriebsbereit?", vbOKOnly | vbInformation, titel);
            return;
        }
        // Entries whose files are gone since the reading.
        qx::Pfadmenge vorhanden;
        vorhanden.OrdnerEinlesen(ordner);
        kit::ListView& liste = quelle.ListView1;
        const int zeilen = liste.ListItems.Count();
        int fehlen = 0;
        for (int i = 1; i <= zeilen; ++i) {
            if (abbrechen(i))
                return;
            kit::ListItem zeile = liste.ListItems(i);
            if (!zeile.Text().empty() && !vorhanden.Enthaelt(ordner + zeile.Text())) {
                zeile.SmallIcon(L"FRAGEROT");
                zeile.ForeColor(kit::vbGrayText);
                ++fehlen;
            }
        }
        if (fehlen > 0 &&
            Dialog().MsgBox(std::to_wstring(fehlen) + L" Datei(en) nicht gefunden\r\n(Umbenannt, verschoben, gelöscht...?)"
                                                      L"\r\n\r\nTipp: Ordner neu einlesen und den Vorgang wiederholen.\r\n\r\nWeiter?",
                            kFragen, Programm().Produktname + L" - Prüfvorgang") != vbOK)
            return;

        int anzahl = 0;
        unsigned long long summe = 0;
        for (int i = 1; i <= zeilen; ++i) {
            if (abbrechen(i))
                return;
            const kit::ListItem zeile = liste.ListItems(i);
            if (!zeile.Selected() || zeile.Text().empty())
                continue;
            ++anzahl;
            if (vorhanden.Enthaelt(ordner + zeile.Text())) {
                quellen += ordner + zeile.Text() + L'\0';
                summe += Groesse(ordner + zeile.Text());
            }
        }
        if (quellen.empty()) {
            Dialog().MsgBox(std::to_wstring(anzahl) +
                                L" Datei(en)\r\n\r\nLeer oder keine Auswahl gefunden. Zuerst Dateien markieren.\r\n",
                            kFragen, titel);
            return;
        }
        const std::wstring namen = qx::ErsetzenAlle(quellen, ordner, L"");
        if (Dialog().MsgBox(std::to_wstring(anzahl) + L" Datei(en)     " + qx::Vorgangsgroesse(summe) +
                                L"\r\n\r\nQuellname:\r\n" + Kurzliste(namen, std::wstring(1, L'\0')) + L"\r\n\r\n\r\n" +
                                frage,
                            kFragen, titel) != vbOK)
            return;

        int modus = 2;
        const int ergebnis = InPapierkorbLoeschen(quellen + L'\0', modus);
        const std::vector<std::wstring> pfade = qx::Pfadliste(quellen);
        bool geloescht = false;
        for (const std::wstring& pfad : pfade)
            geloescht = geloescht || !Vorhanden(pfad);
        TonSpielen(ergebnis == 0 ? 7 : 1);
        if (!geloescht) {
            liste.SetFocus();
            return;
        }
        // The marks come from the disk: a file still there failed, whatever the bin said.
        qx::Pfadmenge gemeint;
        for (const std::wstring& pfad : pfade)
            gemeint.Hinzufuegen(pfad);
        int letzte = 0;
        for (int i = 1; i <= zeilen; ++i) {
            if (abbrechen(i))
                return;
            kit::ListItem zeile = liste.ListItems(i);
            zeile.Selected(false);
            if (zeile.Text().empty() || !gemeint.Enthaelt(ordner + zeile.Text()))
                continue;
            zeile.Selected(true);
            if (Vorhanden(ordner + zeile.Text())) {
                zeile.SmallIcon(L"FRAGEROT");
                fehler += zeile.Text() + L"\r\n";
            } else {
                zeile.SmallIcon(L"LOESCHEN");
                zeile.Bold(true);
                zeile.Text(L"");
                letzte = i;
            }
        }
        if (!fehler.empty()) {
            const std::wstring meldung = L"Fehlermeldung:\r\n\r\n" + Kurzliste(fehler, L"\r\n") + L"\r\n";
            Dialog().MsgBox(meldung, vbOKOnly | vbInformation, titel);
            Labelinfo_.Tag = meldung;
        }
        liste.SetFocus();
        if (letzte > 0)
            liste.ListItems(std::min(letzte + 1, zeilen)).EnsureVisible();
        verlauf = ergebnis == 0;
    }();

    if (verlauf) {
        qx::Verlaufsdaten daten;
        daten.Zeit = FormatDatum(Jetzt(), L"yyyy-mm-dd hh:nn:ss ddd");
        daten.Vorgang = Vorgang;
        daten.Ordner1 = Seitenordner1;
        daten.Quellen = quellen + L'\0';
        daten.Filter1 = filter1;
        daten.Ordner1b = Seitenordner1b;
        daten.Filter1b = filter1b;
        daten.Links1_Rechts2 = Links1_Rechts2;
        SaveSetting(L"Recent_MarkierungAB", L"Recent00", qx::Verlaufseintrag(daten));
        qx::MerklisteVerdichten(L"Recent_MarkierungAB");
    }
    Labelinfo_.Caption(fehler.empty() ? L"..." : L"Fehlermeldung");
    ProgressBar1.Visible(false);
    if (StatusBar1.Panels.Count() >= Links1_Rechts2 && Links1_Rechts2 >= 1)
        StatusBar1.Panels(Links1_Rechts2)
            .Picture(fehler.empty() ? static_cast<HICON>(nullptr) : ImageList2_.ListImages(L"LEDROT").ExtractIcon());
    LEDSchalten(false);
}
