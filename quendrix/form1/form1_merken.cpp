/*
 * Handles the menu commands that remember a file, a folder or a program, set the length of the
 * opened-entries list and move the folder of the read files. Files and folders are remembered in
 * two steps: the value is written to Recent00 of its section, then Recent_speichern is called with
 * the number of the list. Programs go into the first free slot of mnuÖffnenMitProgramm instead.
 * The move builds on the window's own commands, since it shows a folder, marks its files and then
 * copies or deletes what is marked.
 */
#include "quendrix/form1/form1.h"

#include "common/dialogs/dialoge.h"
#include "common/runtime/einstellungen.h"
#include "common/runtime/fehler.h"
#include "common/runtime/programm.h"
#include "common/runtime/val.h"
#include "common/util/ansicht.h"
#include "common/util/auswahldialoge.h"
#include "common/util/pfade.h"
#include "common/util/texte.h"
#include "common/util/ton.h"

// "Datei merken", "Ordner merken", the length of the opened-entries list and moving the
// folder of the read files.
namespace quendrix {

namespace {

std::wstring Produkt() { return Programm().Produktname; }

// Whether an item 1.. of the menu array has the value as its Tag, ignoring case.
bool Gelistet(const kit::MenuArray& feld, const std::wstring& wert)
{
    // UBound is itself a valid index, and element 0 is left out. Loaded is asked before the Tag is
    // read, because the array may have gaps.
    for (int k = 1; k <= feld.UBound(); ++k)
        if (feld.Loaded(k) && qx::GleichOhneGross(feld(k).Tag, wert))
            return true;
    return false;
}

}  // namespace

void Form1::mnuDateiMerken_Click()
{
    const std::wstring adresse = Eingabefeld_.Text();
    const size_t punkt = adresse.rfind(L'.');
    // Without a dot the whole address counts as the extension. For C:\Tools\edit.EXE this gives
    // EXE, which the comparison in lower case accepts as a program.
    const std::wstring endung = punkt == std::wstring::npos ? adresse : adresse.substr(punkt + 1);
    if (qx::Klein(endung) == L"exe") {
        // A slot is free when it is loaded and its Tag is empty; the lowest such number is taken.
        for (int nr = 1; nr <= mnuÖffnenMitProgramm.UBound(); ++nr) {
            if (mnuÖffnenMitProgramm.Loaded(nr) && mnuÖffnenMitProgramm(nr).Tag.empty()) {
                SpeicherplatzöffnenmitProgramm(nr, adresse);
                return;
            }
        }
        Dialog().MsgBox(L"Kein freier Merk-Platz mehr.\r\nSiehe Datei > Einstellungen > Löschen in ...", vbInformation,
                        L"Programme merken");
        return;
    }
    std::wstring datei = DateiVorhanden(adresse) ? adresse : AktuelleDatei();
    datei = OrdnerTeil(datei) + DateinameTeil(datei);
    TonSpielen(L"standard");
    if (!DateiVorhanden(datei)) {
        Dialog().MsgBox(L"Erst eine Datei markieren.", vbInformation | vbMsgBoxSetForeground);
        return;
    }
    // Asked before saving, because Recent_speichern may bring the file into this very menu and the
    // answer would then no longer tell old from new.
    const bool gemerkt = Gelistet(mnuRecentMerken, datei);
    SaveSetting(L"Recent_Dateien", L"Recent00", datei);
    Recent_speichern(2);
    Dialog().MsgBox(gemerkt ? L"Die Datei war schon gemerkt." : L"Datei gemerkt.", vbInformation);
}

void Form1::mnuOrdnerMerken_Click()
{
    TonSpielen(L"standard");
    const int antwort = Dialog().MsgBox(L"Ja = als nächsten Ziel-Ordner merken\r\n\r\nNein = in die Ordner-Liste Platz 1\r\n",
                                        vbYesNoCancel | vbQuestion | vbDefaultButton3, Produkt() + L" - Merken");
    if (antwort == vbYes) {
        AlsZielOrdnerMerken();
        return;
    }
    // Cancel, which is also the default button, ends here without anything being stored.
    if (antwort != vbNo)
        return;
    const std::wstring ordner = AktuellerOrdner();
    const bool gemerkt = Gelistet(mnuRecentOrdner, ordner);
    SaveSetting(L"Recent_Ordner", L"Recent00", ordner);
    Recent_speichern(1);
    Dialog().MsgBox(gemerkt ? L"Der Ordner war schon gemerkt." : L"Ordner gemerkt.", vbInformation);
}

void Form1::AlsZielOrdnerMerken()
{
    const kit::Node knoten = TreeView1_.SelectedItem();
    // The node is tested before its key is read, as no folder may be selected in the tree; in that
    // case the stored target folder stays as it was.
    if (knoten && OrdnerVorhanden(knoten.Key()))
        SaveSetting(L"Optionen", L"LetzterKopierpfad", knoten.Key());
}

void Form1::mnuAnzahlinÖffnenListe_Click()
{
    const std::wstring antwort = EingabeDialog(std::to_wstring(GetSettingZahl(L"Optionen", L"RecentAnzahl", 12)),
                                               L"Öffnen-Liste...  Rang 3 bis 20",
                                               L"Anzahl in Öffnen-Liste.\r\nReservierung von Zeilen-Nummern ab 3 bis 20 "
                                               L"möglich.\r\n\r\nEine Zahl von 3 bis 20 eingeben:");
    if (antwort.empty())
        return;
    const double n = Val(antwort);
    // The limits are tested on the number as typed, fraction included: 20.5 is refused, while 7.5
    // passes and is stored as the whole number ValGanz makes of it. Text without a leading number
    // yields 0 and is refused too.
    if (n >= 3 && n <= 20) {
        SaveSetting(L"Optionen", L"RecentAnzahl", std::to_wstring(ValGanz(antwort)));
        Recent_einlesen(3);
        TonSpielen(L"standard");
    } else {
        Dialog().MsgBox(L"Eingabe-Fehler.\r\nVorgang wiederholen.", vbExclamation);
        TonSpielen(L"abgebrochen");
    }
}

void Form1::mnuOrdnerGeleseneTitel_Click()
{
    const std::wstring adresse = Eingabefeld_.Text();
    // Address, name and extension are kept because the fields are overwritten below to show the
    // old folder; answering Cancel puts them back.
    const std::wstring name = Text1_.Text(), endung = Text1b_.Text();
    const std::wstring alt = GeleseneTitelOrdner();
    const std::wstring titel = Produkt() + L"  -  Gelesene Dateien";
    Text1_.Text(L"*");
    Text1b_.Text(L"*.lnk");
    Aktualisieren(alt);
    const int antwort = Dialog().MsgBox(alt + L"\r\n\r\n\r\nUmziehen:\r\nJa = Ordner wählen...\r\n\r\n"
                                              L"Nein = Standard-Einstellung (Temp)\r\n",
                                        vbYesNoCancel | vbQuestion | vbDefaultButton3, titel);
    if (antwort != vbYes && antwort != vbNo) {
        Text1_.Text(name);
        Text1b_.Text(endung);
        Aktualisieren(adresse);
        TonSpielen(L"abgebrochen");
        return;
    }
    std::wstring neu;
    if (antwort == vbYes) {
        std::wstring frage = L"Ordner für ''Gelesene Dateien'' wählen:";
        neu = OrdnerWählen(frage, false);
        if (!OrdnerVorhanden(neu)) {
            Dialog().MsgBox(neu + L"\r\n\r\nOrdner nicht vorhanden. Abbruch.", vbInformation);
            if (neu.empty())
                TonSpielen(L"abgebrochen");
            return;
        }
    } else {
        neu = ProgrammTempOrdner(L"");
    }
    neu = qx::MitSchraegstrich(neu);
    OrdnerAnlegen(neu);
    SaveSetting(L"Optionen", L"OrdnerGeleseneTitel", neu);
    if (!OrdnerVorhanden(neu)) {
        Dialog().MsgBox(L"Einstellung nicht möglich. Neuen Ordner wählen.", vbInformation);
        Fehlerliste(FehlerText(FehlerAusWin32(GetLastError()), L"OrdnerGeleseneTitel"));
        return;
    }
    // The second button, Cancel, is the default for both questions, so pressing Enter neither
    // copies nor deletes.
    const int fragen = vbOKCancel | vbQuestion | vbDefaultButton2;
    // Declining the copy also skips the delete question, so the old files stay where they are. The
    // new folder is already stored as the setting by then.
    if (Dialog().MsgBox(L"Gelesene Dateien in den neuen Ordner kopieren?\r\n" + neu, fragen, titel) != vbOK)
        return;
    // The shown shortcuts are the ones that move: all of them are marked for the copy and the delete.
    mnuAllesauswählen_Click();
    Kopieren(neu, true, true, false);
    TonSpielen(L"standard");
    if (Dialog().MsgBox(qx::MitSchraegstrich(alt) + L"\r\nGelesene Dateien im alten Ordner löschen? (in Papierkorb)...\r\n",
                        fragen, titel) == vbOK) {
        // The old folder is read again and its files are marked afresh, so that the delete works
        // on that folder's list and not on what was shown after the copy.
        Aktualisieren(alt);
        mnuAllesauswählen_Click();
        mnuListlöschen_Click();
    }
}

}  // namespace quendrix
