/*
 * Moves the program's settings between their store in the PC and a text file, and clears them. The
 * menu entries that read or save go through EinstellungenDatei, whose mode chooses between reading
 * (1), saving after questions (2) and securing in a file before clearing (3). Reading and
 * collecting share the pacing and input test from Rueckmeldung. The order matters when clearing:
 * the file has to be in place before the store is emptied, and a setting meant to survive must be
 * written afterwards.
 */
#include "quendrix/form1/form1.h"

#include "common/dialogs/dialoge.h"
#include "common/runtime/einstellungen.h"
#include "common/runtime/fehler.h"
#include "common/runtime/format.h"
#include "common/runtime/programm.h"
#include "common/util/dateioperationen.h"
#include "common/util/fortschritt.h"
#include "common/util/pfade.h"
#include "common/util/programmstarter.h"
#include "common/util/schleifentakt.h"
#include "common/util/textdateien.h"
#include "common/util/texte.h"
#include "common/util/ton.h"
#include "quendrix/einstellungsdatei/einstellungsdatei.h"

namespace quendrix {

namespace {

// Stored under Optionen as "1" or "0"; a missing value reads as 0, so the settings are kept by
// default.
constexpr const wchar_t* kLoeschenBeimBeenden = L"EinstellungenimPCbeimBeendenLoeschen";

std::wstring Produkt() { return Programm().Produktname; }

// The progress bar and the input test of the file's long loops, paced like the folder walk.
Einstellungsrueckmeldung Rueckmeldung(std::function<bool()> weiter)
{
    // The pacers are shared pointers because they outlive this call and std::function may be
    // copied: the copies then go on counting with the same state.
    auto eingabe = std::make_shared<Schleifentakt>(kEingabeAbstandMs);
    auto schritt = std::make_shared<Schleifentakt>(kSchrittAbstandMs);
    // The pacer is asked first, so the window system is asked for input just when a test is due.
    // The function passed in decides whether an interrupted loop goes on.
    return {[eingabe] { return eingabe->Faellig() && qx::EingabeWartet(); }, std::move(weiter),
            [schritt] {
                if (schritt->Faellig())
                    FortschrittZeigen(100, 10, true);
            }};
}

}  // namespace

void Form1::EinstellungenMenusGestalten()
{
    mnuEinstellungen.Caption(L"E&instellungen");
    const wchar_t* captions[] = {L"Einstellungen aus Datei einlesen...",
                                 L"Einstellungen als Datei speichern...",
                                 L"Einstellungen löschen beim Beenden...    Ein/Aus",
                                 L"Datei extern öffnen...",
                                 L"Update Merkdaten",
                                 L"Datei Einstellungen bearbeiten..."};
    // The position of a caption is the index that mnuUpdateMerkdaten_Click switches on, and index
    // 2 also carries the check mark. A new order has to be made in those places too.
    for (int i = 0; i < 6; ++i) {
        mnuUpdateMerkdaten.Load(i);
        mnuUpdateMerkdaten(i).Caption(captions[i]);
    }
    mnuEinstellungen.Hinzufuegen(mnuUpdateMerkdaten);
    mnuEinstellungenlöschen.Caption(L"Löschen aller Einstellungen...   (Neuzustand)");
    mnuEinstellungen.Hinzufuegen(mnuEinstellungenlöschen);
    mnuUpdateMerkdaten.Click = [this](int index) {
        Befehl(L"mnuUpdateMerkdaten", [this, index] { mnuUpdateMerkdaten_Click(index); });
    };
    mnuEinstellungenlöschen.Click = [this] { Befehl(L"mnuEinstellungenlöschen", [this] { mnuEinstellungenlöschen_Click(); }); };
    // The check mark of the switch follows the setting whenever the menu opens.
    mnuEinstellungen.Click = [this] {
        mnuUpdateMerkdaten(2).Checked(GetSettingZahl(L"Optionen", kLoeschenBeimBeenden, 0) != 0);
    };
}

// Folder and name are joined without a separator, so ProgrammOrdner has to end with a backslash.
std::wstring Form1::Einstellungsdatei()
{
    return ProgrammOrdner() + Programm().ExeName + L"_Einstellungen.txt";
}

// An empty Pfad is replaced by the standard file, and the caller gets back the path used, also one
// picked in the dialog. True means that no error came up, not that something was read or written:
// a cancelled question gives true as well.
bool Form1::EinstellungenDatei(std::wstring& Pfad, int Modus)
{
    if (Pfad.empty())
        Pfad = Einstellungsdatei();
    const auto arbeit = Arbeit();
    std::optional<Fehlerwert> fehler;
    if (Modus == 1)
        EinstellungenEinlesen(Pfad);
    else if (Modus == 2 || Modus == 3)
        fehler = EinstellungenSpeichern(Pfad, Modus);
    // Takes the progress bar away for both directions, whether the work was finished, cancelled or
    // failed.
    FortschrittZeigen(100, 0, false);
    if (fehler)
        Fehlerliste(FehlerText(*fehler, L", Einstellungen, Speichern/Laden"));
    return !fehler;
}

// Asks for the file, reads it into the store and then brings the open window up to date from
// there.
void Form1::EinstellungenEinlesen(std::wstring& Pfad)
{
    std::wstring text;
    if (DateiVorhanden(Pfad))
        text = Pfad + L"\r\n\r\nDie Datei mit Programm-Einstellungen wurde gefunden. \r\n"
                      L"(Hinweis: Ohne Einstellungen = Programm-Standard (Neuzustand oder Istzustand))\r\n\r\n";
    else
        text = L"Die Datei mit Programm-Einstellungen wurde nicht gefunden. \r\n"
               L"(Hinweis: Ohne Einstellungen = Standard (Programm im Neuzustand)\r\n"
               L"Tipp: Die Datei mit Programm-Einstellungen suchen oder neu speichern und im Programm-Ordner "
               L"ablegen.\r\n\r\n";
    text += L"Ja = Standard-Datei einlesen\r\n\r\nNein = Datei auswählen...";
    // The third button, Cancel, is the default, so a stray Enter changes nothing.
    const int antwort = Dialog().MsgBox(text, vbYesNoCancel | vbQuestion | vbDefaultButton3);
    if (antwort == vbCancel)
        return;
    if (antwort == vbNo) {
        const auto gewaehlt =
            DateiOeffnenDialog(Pfad, L"Einstellungen [Nur-Text]", L"*" + Produkt() + L"*Einstellung*.txt");
        // A cancelled dialog or a file that does not exist ends the call before anything is read,
        // and Pfad keeps its value.
        if (!gewaehlt || !DateiVorhanden(*gewaehlt))
            return;
        Pfad = *gewaehlt;
    }
    // Asked when input interrupts the reading. No is the one answer that stops; Cancel goes on,
    // like Yes.
    auto fragen = [] {
        TonSpielen(L"abgebrochen");
        const int weiter = Dialog().MsgBox(L"Der Ladevorgang wurde durch eine Eingabe abgebrochen.\r\n\r\n"
                                           L"Weiter einlesen?",
                                           vbYesNoCancel | vbQuestion | vbDefaultButton3);
        kit::DoEvents();  // the input that stopped the loop is taken, as a shown box takes it
        return weiter != vbNo;
    };
    Einstellungsschreiber schreiber;
    const long anzahl = EinstellungsdateiLesen(
        Pfad,
        [&schreiber](const std::wstring& a, const std::wstring& s, const std::wstring& w) {
            schreiber.Speichern(a, s, w);
        },
        Rueckmeldung(fragen));

    // The store now holds the values read, so the view, the three recent lists, the menu, the
    // window position and the design are taken from it again.
    Umschalten(3);
    for (int liste = 1; liste <= 3; ++liste)
        Recent_einlesen(liste);
    // A missing value counts as 1, so the menu is loaded unless the file turned it off.
    if (GetSettingZahl(L"Optionen", L"Symbolleiste", 1) == 1)
        Menuladen();
    Fensterposition();
    DesignAnwenden(GespeichertesDesign());
    Eingabefeld_Change();
    TonSpielen(L"einblenden");
    Dialog().MsgBox(L"Hinweis:\r\n\r\n" + std::to_wstring(anzahl) +
                        L" Programm-Einstellungen wurden aus der Datei eingelesen. Alle Einstellungen werden "
                        L"wirksam beim nächsten Programmstart.",
                    vbInformation);
}

// Gives back an error, or nothing both when the work is done and when the user stopped it. The
// settings are collected into one text first, so an interruption there leaves file and store
// untouched.
std::optional<Fehlerwert> Form1::EinstellungenSpeichern(const std::wstring& Pfad, int Modus)
{
    auto fragen = [] {
        return Dialog().MsgBox(L"Unterbrochen durch eine Eingabe!\r\n\r\nWeiter? (Empfohlen)",
                               vbYesNoCancel | vbQuestion | vbDefaultButton3) != vbNo;
    };
    const auto zeilen = EinstellungenSammeln(GetAllSettings, Rueckmeldung(fragen));
    // No result means there is nothing complete to write, so neither a file is made nor the store
    // cleared.
    if (!zeilen)
        return std::nullopt;
    const std::wstring text = EinstellungsKopfzeile(Produkt(), Jetzt()) + L"\r\n" + zeilen->Text;
    std::optional<Fehlerwert> fehler;
    if (Modus == 3) {
        // A missing file that cannot be written keeps the settings where they are.
        if (!DateiVorhanden(Pfad)) {
            // EinstellungsdateiSchreiben gives 0 for success and a Win32 error code otherwise, so
            // the block runs on failure.
            if (const DWORD code = EinstellungsdateiSchreiben(Pfad, text)) {
                fehler = FehlerAusWin32(code);
                Dialog().MsgBox(Pfad + L"\r\n\r\n" + std::to_wstring(fehler->Nummer) + L" = " + fehler->Beschreibung +
                                    L"\r\n\r\nDie Einstellungen konnten nicht als Datei gesichert werden. Sie "
                                    L"bleiben im PC erhalten.",
                                vbExclamation);
                return fehler;
            }
        }
        // Reached with a file in place, either found or just written. One that was found is kept
        // as it is and not written anew.
        DeleteAllSettings();
        return fehler;
    }
    if (Dialog().MsgBox(Pfad + L"\r\n\r\n" + std::to_wstring(zeilen->Anzahl) +
                            L" Programm-Einstellungen als Datei speichern?",
                        vbOKCancel | vbQuestion | vbDefaultButton2) != vbOK)
        return std::nullopt;
    // Holds a name just while the old file is stored under it. The rollback below depends on that,
    // and the message boxes show it.
    std::wstring sicherung;
    if (DateiVorhanden(Pfad)) {
        const std::wstring name = Sicherungsname(Pfad, Jetzt());
        // Refused when a file of that name exists: the first backup of that second stays.
        if (MoveFileW(Pfad.c_str(), name.c_str()))
            sicherung = name;
        else
            fehler = FehlerAusWin32(GetLastError());
    }
    if (const DWORD code = EinstellungsdateiSchreiben(Pfad, text)) {
        // Replaces an error from the renaming, since the failed write is the one to report.
        fehler = FehlerAusWin32(code);
        // The old file goes back to its name.
        if (!sicherung.empty() && MoveFileW(sicherung.c_str(), Pfad.c_str()))
            sicherung.clear();
        // After a rollback the first line of the box is empty, because there is no backup left to
        // name.
        Dialog().MsgBox(sicherung + L"\r\n\r\nNicht gespeichert in\r\n" + Pfad + L"\r\n\r\n" +
                            std::to_wstring(fehler->Nummer) + L" = " + fehler->Beschreibung,
                        vbExclamation | vbMsgBoxSetForeground);
        return fehler;
    }
    if (Dialog().MsgBox(sicherung + L"\r\n\r\nGespeichert in\r\n" + Pfad +
                            L"\r\n\r\nVorgang beendet. Die Datei öffnen und sehen?",
                        vbOKCancel | vbQuestion | vbDefaultButton2 | vbMsgBoxSetForeground) == vbOK)
        ProgrammStarten(L"notepad", Pfad);
    // May still carry an error from renaming the old file, although the new text was written.
    return fehler;
}

void Form1::mnuUpdateMerkdaten_Click(int Index)
{
    // Stays empty for entries 0 and 1, so both work with the standard file.
    std::wstring pfad;
    switch (Index) {
    case 0: EinstellungenDatei(pfad, 1); break;
    case 1: EinstellungenDatei(pfad, 2); break;
    case 2: EinstellungenLoeschenSchalter(); break;
    // Opens the chosen file in the editor and does not read it into the store.
    case 3:
        if (const auto datei = DateiOeffnenDialog(ProgrammOrdner() + Produkt() + L"_Einstellungen.txt", L"Nur-Text",
                                                  L"*.txt"))
            ProgrammStarten(L"notepad", *datei);
        break;
    case 4: MerkdatenUpdate(Merklistenziele(), false); break;
    case 5: EinstellungsdateiBearbeiten(); break;
    default: break;
    }
}

// Shows the current choice with an [x] and offers both. Yes stores "0", No secures and clears the
// settings and stores "1", and Cancel leaves things as they are.
void Form1::EinstellungenLoeschenSchalter()
{
    const bool an = GetSettingZahl(L"Optionen", kLoeschenBeimBeenden, 0) != 0;
    const std::wstring gross = qx::Gross(Produkt());
    const std::wstring exe = Programm().ExeName;
    const std::wstring text =
        std::wstring(an ? L"Einstellungen beim Beenden: LÖSCHEN" : L"Einstellungen beim Beenden: NICHT LÖSCHEN") +
        L"\r\n\r\nDas Programm " + gross +
        L" sichert, wie andere Programme auch, die eigenen Einstellungen automatisch im Computer (Änderungen wie "
        L"Design, Fensterposition, letzte Dateien usw.).\r\n"
        L"Auf einem anderen oder neuen Computer fehlen die eigenen Einstellungen. Das Programm startet ohne eigene "
        L"Einstellungen mit Standartwerten (Neuzustand). Eine Datei mit Einstellungen kann im Programm-Ordner "
        L"abgelegt und eingelesen werden (siehe unter Datei > Einstellungen).\r\n"
        L"Die Einstellungen werden automatisch gespeichert, falls eine Datei mit Einstellungen im Programm-Ordner "
        L"noch nicht vorhanden ist.\r\n" +
        exe + L".exe  (Programm-Datei)\r\n" + exe + L"_Einstellungen.txt  (Text-Datei)\r\n\r\n" +
        L"Tipp: Die Einstellungen als Datei speichern und zusammen mit dem Programm im selben Ordner mitliefern "
        L"bzw. kopieren.\r\n\r\n\r\n" +
        L"Ja = die Einstellungen im PC behalten (Standard) " + (an ? L"" : L" [x]") + L"\r\n\r\n" +
        L"Nein = die Einstellungen löschen beim Beenden von " + gross + L" (Zurücksetzen auf Neuzustand)" +
        (an ? L" [x]" : L"") + L"\r\n";
    const std::wstring titel = Produkt() + L" - Einstellungen";
    switch (Dialog().MsgBox(text, vbYesNoCancel | vbQuestion | vbDefaultButton3, titel)) {
    case vbYes: SaveSetting(L"Optionen", kLoeschenBeimBeenden, L"0"); break;
    case vbNo: {
        std::wstring pfad;
        if (!EinstellungenDatei(pfad, 3))
            break;  // the settings stay, and the switch stays off
        // The store is empty at this point, so the window goes back to design 0 and is laid out
        // again at once.
        DesignAnwenden(0);
        Form_Resize();
        // Written after the clearing: DeleteAllSettings in mode 3 would take an earlier value with
        // it, and the switch would read as off again.
        SaveSetting(L"Optionen", kLoeschenBeimBeenden, L"1");
        Dialog().MsgBox(L"Hinweis: Beim nächsten Programm-Start erscheint das Programm mit Standard-Einstellungen "
                        L"(Neuzustand)\r\n\r\nTipp: Einstellungen aus Datei einlesen",
                        vbOKOnly, titel);
        break;
    }
    default: break;
    }
}

void Form1::EinstellungsdateiBearbeiten()
{
    // The path is fixed to the standard file. A missing file is mentioned in the question, but the
    // editor can be opened all the same.
    const std::wstring pfad = Einstellungsdatei();
    const std::wstring text = pfad + (DateiVorhanden(pfad) ? L"" : L"\r\nDatei nicht gefunden.") +
                              L"\r\n\r\nDatei öffnen, bearbeiten. Wichtig: Als Nur-Text (*.txt) speichern. "
                              L"Reihenfolge beachten. Danach Datei neu einlesen.\r\n\r\nWeiter?";
    if (Dialog().MsgBox(text, vbOKCancel | vbQuestion | vbDefaultButton2) == vbOK)
        ProgrammStarten(L"notepad", pfad);
}

// Two questions, both with Cancel as the default, stand before the deletion, because no file is
// written here first.
void Form1::mnuEinstellungenlöschen_Click()
{
    if (Dialog().MsgBox(L"Alle Einstellungen löschen? (Neuzustand)\r\n\r\n"
                        L"Tipp: Einzelne Bereiche unter ''Öffnen-Liste...'' löschen.",
                        vbOKCancel | vbQuestion | vbDefaultButton2) != vbOK)
        return;
    if (Dialog().MsgBox(L"Achtung: Alle bisher gemachten Einstellungen, Öffnen-Listen für Ordner und Dateien, "
                        L"Programm-Listen, Filter-Listen usw. werden unwiderbringlich gelöscht.\r\n"
                        L"Tipp: Vorher als Datei speichern. Wiederherstellen durch einlesen aus der "
                        L"Sicherungskopie-Datei.",
                        vbOKCancel | vbQuestion | vbDefaultButton2) != vbOK)
        return;
    DeleteAllSettings();
    const std::wstring ordner = ProgrammTempOrdner(Produkt());
    // The folder is deleted just when it differs, apart from case, from SystemordnerPfad(2). If
    // ProgrammTempOrdner answers with that folder itself, it is left alone.
    if (!qx::GleichOhneGross(ordner, SystemordnerPfad(2)))
        OrdnerLoeschen(ordner, false, true);
    TonSpielen(L"loeschen");
    mnuListenändern_Click(6);
    mnuListenändern_Click(7);
}

// Does the same as menu entry 0, with its questions, for callers that need neither the path nor
// the result.
void Form1::EinstellungenDateiLesen()
{
    std::wstring pfad;
    EinstellungenDatei(pfad, 1);
}

}  // namespace quendrix
