/*
 * Saves the copier's stored settings to a text file, reads them back from one, or resets them.
 * ABKopiererEinstellungenDatei is the way in: it first collects the lines of the sections and then
 * branches by mode. Saving and resetting pass these lines to Sichern, which renames an existing
 * file before writing the new one; a reset deletes its sections only after that has succeeded or
 * the user has declined the file. The window is reached through the callbacks in
 * ABKopiererEinstellungsfenster, for input test, progress and rereading the lists.
 */
#include "shared_windows/kopierer/kopierereinstellungen.h"

#include "common/dialogs/dialoge.h"
#include "common/kit/form.h"
#include "common/runtime/einstellungen.h"
#include "common/runtime/fehler.h"
#include "common/runtime/format.h"
#include "common/runtime/programm.h"
#include "common/util/auswahldialoge.h"
#include "common/util/dateioperationen.h"
#include "common/util/einstellungsdatei.h"
#include "common/util/groessen.h"
#include "common/util/pfade.h"
#include "common/util/programmstarter.h"
#include "common/util/ton.h"

#include <optional>

namespace {

// Also part of the default file name, so a different product name leads to a different settings
// file.
std::wstring Produkt() { return Programm().Produktname; }

// Takes the time at the call, so the header carries the moment of writing.
std::wstring Kopfzeile() { return qx::EinstellungsKopfzeile(Produkt() + L"-ABKopierer", Jetzt()); }

// The loops' input test and progress, with the question the loop asks when input is pending.
qx::Einstellungsrueckmeldung Rueckmeldung(const ABKopiererEinstellungsfenster& fenster, std::function<bool()> weiter)
{
    // Filled by position: input test, question, progress step. The order must match the fields of
    // Einstellungsrueckmeldung.
    return {fenster.EingabeWartet, std::move(weiter), fenster.Schritt};
}

// The collected lines of the six sections; none when the user stops at the question.
std::optional<qx::Einstellungszeilen> Sammeln(const ABKopiererEinstellungsfenster& fenster)
{
    // Only Nein stops the collecting. Abbrechen is the default button and goes on, so a stray
    // Enter does not lose the run.
    auto weiter = [] {
        return Dialog().MsgBox(L"Unterbrochen durch eine Eingabe!\r\n\r\nWeiter? (Empfohlen)\r\n",
                               vbYesNoCancel | vbQuestion | vbDefaultButton3 | vbMsgBoxSetForeground) != vbNo;
    };
    return qx::EinstellungenSammeln(ABKopiererAbschnitte(), GetAllSettings, Rueckmeldung(fenster, weiter), 1);
}

// Gives the old file its backup name and writes the new one. On failure the old file
// keeps (or gets back) its name and the reason is given; sicherung is the backup's name.
std::optional<std::wstring> Sichern(const std::wstring& pfad, const std::wstring& text, const std::wstring& neuerName,
                                    std::wstring& sicherung)
{
    // Emptied first, because the callers show this name after a failure as well.
    sicherung.clear();
    if (DateiVorhanden(pfad)) {
        // Without a backup name, or when the file did not get exactly that name, nothing is
        // written and the existing file stays in place.
        if (neuerName.empty() || DateiUmbenennen(pfad, neuerName, true) != neuerName)
            return L"Die vorhandene Datei konnte nicht umbenannt werden (Sicherungskopie).";
        sicherung = neuerName;
    }
    // Zero is success; another value is a Win32 code, turned into number and description for the
    // message.
    if (const DWORD code = qx::EinstellungsdateiSchreiben(pfad, text)) {
        const Fehlerwert fehler = FehlerAusWin32(code);
        // Puts the backup back over whatever the failed write left behind. If that works the name
        // is cleared, so a name still set afterwards tells the user where the old file now lies.
        if (!sicherung.empty() && MoveFileExW(sicherung.c_str(), pfad.c_str(), MOVEFILE_REPLACE_EXISTING))
            sicherung.clear();
        return std::to_wstring(fehler.Nummer) + L" = " + fehler.Beschreibung;
    }
    return std::nullopt;
}

// Asks, writes through Sichern and offers to open the result in Notepad. Both questions default to
// Abbrechen, so Enter alone neither writes nor opens.
void Speichern(const std::wstring& pfad, const qx::Einstellungszeilen& zeilen)
{
    if (Dialog().MsgBox(pfad + L"\r\n\r\n" + std::to_wstring(zeilen.Anzahl) +
                            L" Programm-Einstellungen als Datei speichern?\r\n(vorher Sicherungskopie erstellen)\r\n",
                        vbOKCancel | vbQuestion | vbDefaultButton2 | vbMsgBoxSetForeground) != vbOK)
        return;
    std::wstring sicherung;
    // Sichern also sets sicherung, which both messages below begin with; it stays empty when there
    // was no earlier file.
    if (const auto fehler = Sichern(pfad, Kopfzeile() + L"\r\n" + zeilen.Text, qx::Sicherungsname(pfad, Jetzt()), sicherung)) {
        Dialog().MsgBox(sicherung + L"\r\n\r\nNicht gespeichert in\r\n" + pfad + L"\r\n\r\n" + *fehler +
                            L"\r\n\r\nDie vorhandene Datei bleibt erhalten.",
                        vbExclamation | vbMsgBoxSetForeground);
        return;
    }
    if (Dialog().MsgBox(sicherung + L"\r\n\r\nGespeichert in\r\n" + pfad +
                            L"\r\n\r\nVorgang beendet. Die Datei öffnen und sehen?",
                        vbOKCancel | vbQuestion | vbDefaultButton2 | vbMsgBoxSetForeground) == vbOK)
        ProgrammStarten(L"Notepad", pfad);
}

// Reads settings from the standard file or from one the user picks. The path is taken by value
// because that choice replaces it.
void Einlesen(std::wstring pfad, const ABKopiererEinstellungsfenster& fenster)
{
    const std::wstring titel = Produkt() + L" - Programm-Einstellungen öffnen... ";
    const bool vorhanden = DateiVorhanden(pfad);
    std::wstring text = pfad + L"\r\n\r\n";
    text += vorhanden ? L"Die Datei mit Programm-Einstellungen wurde gefunden. \r\n"
                      : L"Die Datei mit Programm-Einstellungen wurde ''nicht'' gefunden. \r\n";
    text += L"Hinweis: Keine Einstellungen = Standard-Einstellungen im Programmteil (Neuzustand)\r\n";
    if (!vorhanden)
        text += L"Tipp: Die Datei mit Programm-Einstellungen suchen oder neu speichern und im Programm-Ordner "
                L"ablegen.\r\n";
    text += L"\r\nJa = Standard-Datei einlesen\r\n\r\nNein = Datei auswählen...\r\n";
    const int antwort = Dialog().MsgBox(text, vbYesNoCancel | vbQuestion | vbDefaultButton3 | vbMsgBoxSetForeground, titel);
    if (antwort == vbCancel)
        return;
    if (antwort == vbNo) {
        const auto gewaehlt = DateiOeffnenWaehlen(pfad, L"Öffnen... Einstellungen [*.txt, Nur-Text]",
                                                  L"Einstellungen Nur-Text*.txt", L"*kopierer*Einstellung*.txt");
        // A closed dialog and a name without a file both end the reading before a setting is
        // changed.
        if (!gewaehlt || !DateiVorhanden(*gewaehlt))
            return;
        pfad = *gewaehlt;
    }
    // As in the collecting, only Nein ends the loop; settings read up to then have already been
    // handed to the writer.
    auto weiter = [] {
        TonSpielen(1);
        const int antwort = Dialog().MsgBox(L"Der Ladevorgang wurde durch eine Eingabe abgebrochen.\r\n\r\n"
                                            L"Weiter einlesen?\r\n",
                                            vbYesNoCancel | vbQuestion | vbDefaultButton3 | vbMsgBoxSetForeground);
        kit::DoEvents();  // the input that stopped the loop is taken, as a shown box takes it
        return antwort != vbNo;
    };
    long anzahl = 0;
    {
        // The inner block ends the writer's life before the window rereads its lists below, so
        // anything it finishes on destruction is done by then.
        Einstellungsschreiber schreiber;
        anzahl = qx::EinstellungsdateiLesen(
            pfad, [&schreiber](const std::wstring& a, const std::wstring& s, const std::wstring& w) { schreiber.Speichern(a, s, w); },
            Rueckmeldung(fenster, weiter), qx::Einstellungslesart{true, true});
    }
    fenster.ListenNeuLesen();
    fenster.HintergrundLesen();
    fenster.HervorhebungZuruecksetzen();
    TonSpielen(4);
    Dialog().MsgBox(L"Hinweis:\r\n\r\n" + std::to_wstring(anzahl) +
                        L" Programm-Einstellungen wurden aus der Datei eingelesen. Alle Einstellungen werden wirksam "
                        L"beim nächsten Programmstart.",
                    vbInformation);
}

// Offers a file copy first and then deletes the sections. Abbrechen leaves everything as it is,
// Nein deletes without a file.
void Zuruecksetzen(const std::wstring& pfad, const qx::Einstellungszeilen& zeilen, const ABKopiererEinstellungsfenster& fenster)
{
    const int antwort = Dialog().MsgBox(L"Einstellungen zurück setzen (Neuzustand)\r\n\r\n"
                                        L"Ja = Einstellungen in eine Datei speichern (empfohlen)\r\n\r\n"
                                        L"Nein = ohne Datei (Sicherungskopie) zurück setzen\r\n",
                                        vbYesNoCancel | vbQuestion | vbDefaultButton3);
    if (antwort == vbCancel)
        return;
    const std::wstring titel = Produkt() + L" - Einstellungen löschen";
    if (antwort == vbYes) {
        std::wstring sicherung;
        // The failure path returns before the deletion, so settings that could not be written to
        // the file are not lost.
        if (const auto fehler = Sichern(pfad, Kopfzeile() + L"\r\n" + zeilen.Text,
                                        FreierKopieName(pfad, L"Sicherungskopie von "), sicherung)) {
            Dialog().MsgBox(pfad + L"\r\n\r\n" + *fehler +
                                L"\r\n\r\nDie Einstellungen konnten nicht als Datei gesichert werden. Sie bleiben "
                                L"erhalten.",
                            vbExclamation, titel);
            return;
        }
    }
    // The bound relies on the order in ABKopiererAbschnitte: a name inserted among the first five
    // would push the fifth out of the reset.
    for (size_t i = 0; i < 5; ++i)
        DeleteSetting(ABKopiererAbschnitte()[i]);
    fenster.ListenNeuLesen();
    // Shows the file's time if it exists, which lets the user see whether a current copy is at
    // hand, also after answering Nein.
    Dialog().MsgBox(L"Fertig\r\n\r\n" + pfad + (DateiVorhanden(pfad) ? L" " + DateiZeitText(pfad) : L" Datei nicht vorhanden"),
                    vbInformation, titel);
}

}  // namespace

// The list is built at the first call and lives until the program ends, so the returned reference
// stays valid. Collecting uses all of its names, the reset goes by position.
const std::vector<std::wstring>& ABKopiererAbschnitte()
{
    // The reset deletes the first five; the remembered filters stay.
    static const std::vector<std::wstring> abschnitte = {
        L"Recent_OrdnerAB1",        L"Recent_OrdnerAB1b",  L"Recent_OrdnerMerkerAB",
        L"Recent_FilterABKopierer", L"Recent_MarkierungAB", L"Recent_FilterMerkerABKopierer"};
    return abschnitte;
}

std::wstring ABKopiererEinstellungsdatei()
{
    // The parts are joined without a separator, so ProgrammOrdner has to supply the closing
    // backslash.
    return ProgrammOrdner() + Produkt() + L"-ABKopierer_Einstellungen.txt";
}

// Mode 1 reads, 2 saves, 3 resets; another value collects the settings and does nothing with them.
// An empty path stands for the standard file.
void ABKopiererEinstellungenDatei(std::wstring Pfad, short Modus, const ABKopiererEinstellungsfenster& fenster)
{
    if (Pfad.empty())
        Pfad = ABKopiererEinstellungsdatei();
    // The collecting runs before every mode, the reading included, and stopping it at its question
    // skips the chosen action.
    if (const auto zeilen = Sammeln(fenster)) {
        if (Modus == 1)
            Einlesen(Pfad, fenster);
        else if (Modus == 2)
            Speichern(Pfad, *zeilen);
        else if (Modus == 3)
            Zuruecksetzen(Pfad, *zeilen, fenster);
    }
    // Reached after a stop, a refusal and a failure as well, so the window does not keep a running
    // progress display.
    fenster.FortschrittAus();
    fenster.HervorhebungZuruecksetzen();
}
