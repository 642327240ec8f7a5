/*
 * Runs the programs menu, whose numbered slots each hold an external program for opening the
 * current file. The settings are the lasting store: Programm_Liste reads the paths from there into
 * the captions and Tags of the menus, and the click handlers start whatever the Tag names.
 * SpeicherplatzöffnenmitProgramm changes a slot by writing the setting and then running
 * Programm_Liste again, so the menus follow the settings. Slot 0 stands apart as the browser and
 * has no stored path.
 */
#include "quendrix/form1/form1.h"

#include "common/dialogs/dialoge.h"
#include "common/platform/programmstart.h"
#include "common/runtime/einstellungen.h"
#include "common/runtime/programm.h"
#include "common/util/ansicht.h"
#include "common/util/auswahldialoge.h"
#include "common/util/pfade.h"
#include "common/util/programmstarter.h"
#include "common/util/texte.h"
#include "common/util/ton.h"
#include "common/util/versionsinfo.h"
#include "quendrix/listen/recent.h"
#include "quendrix/programme/imbrowseroeffnen.h"
#include "quendrix/programme/programmliste.h"

#include <shlobj.h>

namespace quendrix {

namespace {

// The program-files folder with a trailing "\"; just "\" when the system names none.
std::wstring ProgrammeOrdner()
{
    return SpezialordnerPfad(CSIDL_PROGRAM_FILES, false, true).value_or(L"") + L"\\";
}

// The comparison ignores case, so "Setup.EXE" counts as a program too.
bool IstProgrammdatei(const std::wstring& pfad) { return qx::Klein(EndungTeil(pfad)) == L"exe"; }


}  // namespace

// A question before a start: OK goes on, Cancel (the default) ends the command.
bool Form1::StartFrage(const std::wstring& text)
{
    return Dialog().MsgBox(text, vbOKCancel | vbQuestion | vbDefaultButton2 | vbMsgBoxSetForeground,
                           Programm().Produktname)
           == vbOK;
}

// Loads the first entries of the menu arrays, sets their captions and puts the menus together.
// Programm_Liste later replaces the captions of slots 1 and up with those of the stored programs.
void Form1::ProgrammMenusGestalten()
{
    const wchar_t* const programme[] = {L"Öffnen mit Browser", L"1. Bearbeiten mit Word", L"2. Bearbeiten mit Wordpad",
                                        L"3. Bearbeiten mit Programm3"};
    for (int nr = 0; nr < 4; ++nr) {
        mnuBearbeitenMit.Load(nr);
        mnuBearbeitenMit(nr).Caption(programme[nr]);
    }
    // Keys go to the browser and to slots 1 and 2; slot 3 gets none here.
    mnuBearbeitenMit(0).Shortcut(VK_F7);
    mnuBearbeitenMit(1).Shortcut(VK_F2);
    mnuBearbeitenMit(2).Shortcut(VK_F9);
    // Only entry 0 is loaded here, which is why Programm_Liste asks Loaded before it touches a
    // higher number.
    mnuÖffnenMitProgramm.Load(0);
    mnuÖffnenMitProgramm(0).Caption(L"0. Öffnen mit...");
    mnuProgramme2Liste.Load(0);
    mnuProgramme2Liste(0).Caption(L"mnuRecentProgramme");
    const wchar_t* const auswahl[] = {L"Programm-Auswahl...           (1. markieren 2. Programm merken in...)",
                                      L"Programm-Auswahl (letzte Liste)...", L"Programme Vorgaben      Ein/Aus"};
    for (int nr = 0; nr < 3; ++nr) {
        mnuProgrammauswahl.Load(nr);
        mnuProgrammauswahl(nr).Caption(auswahl[nr]);
    }

    mnuProgramme.Caption(L"&Programme");
    mnuProgrammwählen.Caption(L"Prgramm auswählen...           + merken in...");
    mnuÖffnenMit.Caption(L"Programm merken in...    (aus aktueller Adresszeile [*Programm xy*.exe])");
    mnuÖffnenListeProgramme.Caption(L"Öffnen-Liste...                             (Merkplätze)");
    mnuÖffnenMit.Hinzufuegen(mnuÖffnenMitProgramm).Hinzufuegen(mnuÖffnenListeProgramme);
    mnuProgrammTrenner1.Caption(L"-");
    mnuProgramminfos.Caption(L"Programm-Infos");
    mnuProgrammTrenner2.Caption(L"-");
    mnuEinstellungFormatProgramm.Caption(L"Öffnen mit...      weitere Programmauswahl");
    mnuProgrammsuchen.Caption(L"Programm suchen...    (Eingabebeispiel \"*.exe\")");
    // The order of these calls is the order in which the entries are added to the menu.
    mnuProgramme.Hinzufuegen(mnuBearbeitenMit)
        .Hinzufuegen(mnuProgrammwählen)
        .Hinzufuegen(mnuÖffnenMit)
        .Hinzufuegen(mnuProgrammTrenner1)
        .Hinzufuegen(mnuProgramminfos)
        .Hinzufuegen(mnuProgrammTrenner2)
        .Hinzufuegen(mnuEinstellungFormatProgramm)
        .Hinzufuegen(mnuProgrammauswahl)
        .Hinzufuegen(mnuProgrammsuchen);

    mnuProgramme2.Caption(L"Öffnen mit Programm");
    // This second menu has its own array, which Programm_Liste fills as a copy of the first.
    mnuProgramme2.Hinzufuegen(mnuProgramme2Liste);
    mnuÖffnenMit2.Caption(L"Öffnen mit... (andere Programme)");
}

// The commands go through Befehl together with their name. Opening the menu itself does not, since
// that handler only prepares what is shown.
void Form1::ProgrammeEreignisse()
{
    mnuProgramme.Click = [this] { mnuProgramme_Click(); };
    mnuBearbeitenMit.Click = [this](int index) {
        // The index is captured by value, because the inner function must not depend on the
        // parameter of the outer one.
        Befehl(L"mnuBearbeitenMit", [this, index] { mnuBearbeitenMit_Click(index); });
    };
    mnuProgramme2Liste.Click = [this](int index) {
        Befehl(L"mnuProgramme2Liste", [this, index] { mnuProgramme2Liste_Click(index); });
    };
    mnuÖffnenMitProgramm.Click = [this](int index) {
        Befehl(L"mnuÖffnenMitProgramm", [this, index] { mnuÖffnenMitProgramm_Click(index); });
    };
    mnuProgrammwählen.Click = [this] { Befehl(L"mnuProgrammwählen", [this] { mnuProgrammwählen_Click(); }); };
    mnuEinstellungFormatProgramm.Click = [this] {
        Befehl(L"mnuEinstellungFormatProgramm", [this] { mnuEinstellungFormatProgramm_Click(); });
    };
    mnuÖffnenMit2.Click = [this] { Befehl(L"mnuÖffnenMit2", [this] { mnuÖffnenMit2_Click(); }); };
}

// The recent list is saved only if the helper reports the file as remembered, and the error list
// gets an entry only if there is a text for it.
void Form1::ImBrowserOeffnen(const std::wstring& Datei, const std::wstring& Abschnitt)
{
    MousePointer(kit::vbHourglass);
    const qx::Browserergebnis ergebnis = qx::ImBrowserOeffnen(Datei, Abschnitt);
    MousePointer(kit::vbDefault);
    if (ergebnis.Gemerkt)
        Recent_speichern(3);
    if (!ergebnis.Fehlereintrag.empty())
        Fehlerliste(ergebnis.Fehlereintrag);
}

// Brings the three menu arrays into line with the settings. It has to run after each change to a
// stored path, otherwise the clicks go on using the old Tag.
void Form1::Programm_Liste()
{
    const int letzter = mnuBearbeitenMit.UBound();
    std::vector<std::wstring> pfade;
    // Slots count from 1 and the vector from 0, so slot 3 sits at index 2. The results are read
    // the same way below, which needs one result for each path passed in.
    for (int nr = 1; nr <= letzter; ++nr)
        pfade.push_back(GetSetting(qx::kProgrammAbschnitt, qx::RecentSchluessel(nr)));
    const auto plaetze = qx::Programmplaetze(pfade);
    for (int nr = 1; nr <= letzter; ++nr) {
        const qx::Programmplatz& platz = plaetze[nr - 1];
        const bool belegt = !platz.Text.empty();
        kit::Menu& programm = mnuBearbeitenMit(nr);
        programm.Caption(belegt ? qx::ProgrammBeschriftung(nr, platz.Text) : L"");
        programm.Tag = platz.Tag;
        // An empty slot disappears from the menu for opening files, but its entry in the menu for
        // remembering programs is not hidden, so it can still be filled.
        programm.Visible(belegt);
        if (mnuÖffnenMitProgramm.Loaded(nr)) {
            mnuÖffnenMitProgramm(nr).Caption(qx::MerkplatzBeschriftung(nr, platz.Text));
            // An empty slot is free: its Tag says so.
            mnuÖffnenMitProgramm(nr).Tag = platz.Tag;
        }
    }
    // Runs after the loop above because it copies the values set there. Numbers missing from
    // either array are skipped.
    for (int nr = mnuProgramme2Liste.LBound(); nr <= mnuProgramme2Liste.UBound(); ++nr) {
        if (!mnuProgramme2Liste.Loaded(nr) || !mnuBearbeitenMit.Loaded(nr))
            continue;
        const kit::Menu& vorlage = mnuBearbeitenMit(nr);
        kit::Menu& kopie = mnuProgramme2Liste(nr);
        kopie.Tag = vorlage.Tag;
        kopie.Caption(vorlage.Caption());
        kopie.Visible(vorlage.Visible());
    }
}

// Opens the current file with the program of the slot. If there is no usable file, the program
// starts without one, and only after the user agrees.
void Form1::mnuBearbeitenMit_Click(int Index)
{
    const std::wstring aktuell = AktuelleDatei();
    std::wstring datei = aktuell.empty() ? L"" : OrdnerTeil(aktuell) + DateinameTeil(aktuell);
    // Handled first, because Programm_Liste starts at slot 1 and never gives this slot a program.
    // Without a file the browser opens on a bare address.
    if (Index == 0) {
        if (datei.empty())
            Starter().ShellAusfuehren(L"", L"http:\\\\");
        else
            ImBrowserOeffnen(datei, qx::RecentAbschnitt(3));
        TonSpielen(L"blubb");
        return;
    }
    const std::wstring programm = mnuBearbeitenMit(Index).Tag;
    if (datei.empty()) {
        if (StartFrage(L"Keine Datei markiert.\r\n\r\nProgramm ohne Datei starten?\r\n"))
            ProgrammMitDateiStarten(programm, L"");
        return;
    }
    // A program file is not handed over as a document: after OK the slot's program starts on its
    // own.
    if (IstProgrammdatei(datei)) {
        if (StartFrage(L"Eine Datei mit der Endung ''*.exe'' ist selbst ein Programm. Datei doppelklicken.\r\n\r\n"
                       L"Programm ohne Datei starten?\r\n"))
            ProgrammMitDateiStarten(programm, L"");
        return;
    }
    if (!DateiVorhanden(datei)) {
        if (!StartFrage(L"Datei nicht gefunden. Programm ohne Datei starten? (Tipp: Datei markieren)\r\n"))
            return;
        // With the name cleared, the shared start at the end runs the program without an argument.
        datei.clear();
    }
    ProgrammMitDateiStarten(programm, datei);
}

// The numbers match because Programm_Liste copies each slot to the same index.
void Form1::mnuProgramme2Liste_Click(int Index) { mnuBearbeitenMit_Click(Index); }

// Puts a program into slot Nr. An existing Pfad can be taken over directly; otherwise, or after
// Nein, a file dialog picks the program. Each cancelled step leaves the slot unchanged.
void Form1::SpeicherplatzöffnenmitProgramm(int Nr, const std::wstring& Pfad)
{
    std::wstring vorspann;
    for (int nr = mnuBearbeitenMit.LBound(); nr <= mnuBearbeitenMit.UBound(); ++nr)
        if (!Pfad.empty() && mnuBearbeitenMit.Loaded(nr) && qx::Klein(mnuBearbeitenMit(nr).Tag) == qx::Klein(Pfad))
            vorspann = L"Die Programmdatei war schon gemerkt.\r\n\r\n";

    const std::wstring schluessel = qx::RecentSchluessel(Nr);
    // The setting has to be written first, since Programm_Liste reads it back to build the menus.
    // The toolbar follows last.
    auto merken = [&](const std::wstring& programm) {
        SaveSetting(qx::kProgrammAbschnitt, schluessel, programm);
        Programm_Liste();
        SymbolenleisteProgramme();
    };

    if (DateiVorhanden(Pfad)) {
        const int antwort = Dialog().MsgBox(vorspann + Pfad + L"\r\n\r\nJa = Diese Datei in den Programm-Merkplatz "
                                                + std::to_wstring(Nr)
                                                + L"\r\n\r\nNein = Ordner der Programmdatei anzeigen mit Programm-Auswahl?",
                                            vbYesNoCancel | vbQuestion | vbDefaultButton2);
        if (antwort == vbCancel)
            return;
        // Nein matches neither test and goes on to the file dialog, which then starts in the
        // folder of Pfad.
        if (antwort == vbYes) {
            merken(Pfad);
            return;
        }
    }

    DateiDialogOptionen optionen;
    optionen.Titel = L"Merken. Ein Bearbeitungs-Programm auswählen...";
    optionen.Filter = L"Programm (*.exe)|*.exe|Alle Dateien (*.*)|*.*|";
    optionen.FilterIndex = 1;
    if (!Pfad.empty()) {
        optionen.Ordner = OrdnerTeil(Pfad);
        optionen.Dateiname = DateinameTeil(Pfad);
    } else {
        // Without a Pfad the dialog starts where the slot's present program lies, or in the
        // program-files folder if the slot is empty.
        const std::wstring bisher = GetSetting(qx::kProgrammAbschnitt, schluessel);
        optionen.Ordner = bisher.empty() ? ProgrammeOrdner() : OrdnerTeil(bisher);
    }
    const std::optional<DateiAuswahl> auswahl = Dialog().DateiOeffnen(optionen);
    if (!auswahl || auswahl->Pfad.empty())
        return;
    const std::wstring gewaehlt = auswahl->Pfad;

    // Collects the remembered programs in one text, separated by "@". With "C:\A.exe@C:\B.exe@" a
    // choice of "c:\b.exe" is found, because both sides are compared in lower case.
    std::wstring gemerkt = vorspann;
    for (int nr = 1; nr <= mnuBearbeitenMit.UBound() && nr <= qx::kLetzterProgrammplatz; ++nr)
        if (mnuBearbeitenMit.Loaded(nr))
            gemerkt += mnuBearbeitenMit(nr).Tag + L"@";
    // The question comes only for a program that is found there; anything but OK ends without
    // storing, so a double entry needs consent.
    if (qx::Klein(gemerkt).find(qx::Klein(gewaehlt)) != std::wstring::npos
        && Dialog().MsgBox(L"Die Auswahl ist schon eingetragen.\r\nZusätzlich eintragen?",
                           vbOKCancel | vbInformation | vbDefaultButton2)
               != vbOK)
        return;
    // Shows the version information of the chosen file before it is stored. Cancel is the default,
    // so pressing Enter alone stores nothing.
    if (Dialog().MsgBox(L"Kurzinfo:\r\n" + DateiVersionsInfo(gewaehlt, false)
                            + L"\r\n\r\nHinweis: Vorsicht bei ausführbaren Programmen. Ist der Hersteller oder das "
                              L"Programm bekannt?\r\nProgramm-Name merken?",
                        vbOKCancel | vbQuestion | vbDefaultButton2, L"Merken")
        != vbOK)
        return;
    merken(gewaehlt);
}

// Returns an empty text when the dialog is cancelled; the caller tests for that.
std::wstring Form1::mProgrammwählen()
{
    return DateiOeffnenWaehlen(ProgrammeOrdner() + L"eine beliebige Datei markieren",
                               L"Ein Programm (*.exe) auswählen...", L"Programme", L"*.exe")
        .value_or(L"");
}

// Prepares the menu as it opens: with "C:\Tools\Edit.exe" in the address line the entry names
// ''Edit.exe'', otherwise it explains what the address line needs.
void Form1::mnuProgramme_Click()
{
    RichTextBox1.Visible(false);
    const std::wstring adresse = Eingabefeld_.Text();
    mnuÖffnenMit.Caption(IstProgrammdatei(adresse)
                             ? L"Programm ''" + DateinameTeil(adresse) + L"'' merken in..."
                             : L"Programm merken in...   (aus aktueller Adresszeile [Format*.exe]. Tipp: PC-Filter)");
}

void Form1::mnuÖffnenMitProgramm_Click(int Index)
{
    const std::wstring adresse = Eingabefeld_.Text();
    // An address that is not an exe is passed on as empty, so the file dialog starts from the
    // slot's own folder instead.
    SpeicherplatzöffnenmitProgramm(Index, IstProgrammdatei(adresse) ? adresse : L"");
}

void Form1::mnuProgrammwählen_Click()
{
    const std::wstring programm = mProgrammwählen();
    if (!programm.empty())
        Aktualisieren(programm);
    // The menu opens even if nothing was chosen. Its slot entries take the program from the
    // address line, not from the local variable here.
    kit::PopupMenu(*this, mnuÖffnenMit, kit::vbPopupMenuLeftAlign, Ordner1.Left(), Picture1.Top());
}

void Form1::mnuEinstellungFormatProgramm_Click()
{
    const std::wstring datei = AktuelleDatei();
    if (datei.empty())
        Dialog().MsgBox(L"Zuerst eine Datei markieren.", vbInformation);
    else if (qx::Klein(EndungTeil(datei)) == L"lnk")
        ProgrammStarten(L"notepad", datei);
    else
        OeffnenMitDialog(datei);
}

void Form1::mnuÖffnenMit2_Click() { mnuEinstellungFormatProgramm_Click(); }

}  // namespace quendrix
