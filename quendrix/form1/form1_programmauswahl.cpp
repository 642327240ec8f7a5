/*
 * Offers the exe programs of the computer for selection, in the list panel or in the detail list.
 * The menu handler asks which way to go: SuchmaschineProgramme fills the panel from the text file
 * Programmliste, after a new search if wanted, while ProgrammauswahlImExplorer filters into the
 * detail list and writes the paths found to that same file. ProgrammeMarkieren then highlights
 * panel rows whose program already has a slot in the programs menu. Both ways use the form's two
 * filter boxes to carry their patterns.
 */
#include "quendrix/form1/form1.h"

#include "common/dialogs/dialoge.h"
#include "common/runtime/fehler.h"
#include "common/runtime/format.h"
#include "common/runtime/programm.h"
#include "common/util/bilddatei.h"
#include "common/util/pfade.h"
#include "common/util/programmstarter.h"
#include "common/util/textdateien.h"
#include "common/util/texte.h"
#include "common/util/versionsinfo.h"
#include "quendrix/detailliste/spalten.h"
#include "quendrix/programme/programmauswahl.h"
#include "quendrix/programme/programmliste.h"

#include <shlobj.h>

// The steps of the program selection list (programmauswahlteil.h).
namespace quendrix {

namespace {

constexpr COLORREF kRot = RGB(255, 0, 0);
constexpr COLORREF kBlau = RGB(0, 0, 255);

// Lets the window's messages run for that long; pending input ends the wait early.
void WartenMitNachrichten(unsigned millisekunden)
{
    // The end is fixed once, so messages arriving in between cannot lengthen the wait. With 500 ms
    // asked for and a message after 120, the next round waits at most 380.
    const ULONGLONG ende = GetTickCount64() + millisekunden;
    for (ULONGLONG jetzt = GetTickCount64(); jetzt < ende && !qx::EingabeWartet(); jetzt = GetTickCount64()) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(ende - jetzt), QS_ALLINPUT);
        // Checked before DoEvents, so the key or click that woke the wait is still in the queue
        // for the caller.
        if (qx::EingabeWartet())
            break;
        kit::DoEvents();
    }
}

}  // namespace

Programmauswahlteil::Programmauswahlteil(Form1& form1)
    : Programmliste(ProgrammOrdner() + L"Suchmaschine Programme.txt"), form1_(form1)
{
}

// Index 2 only switches the program defaults. Index 0 searches the computer anew and index 1 reads
// the last list, a difference that counts only for the answer Ja. Cancel is the default and leaves
// the panel as it is.
void Programmauswahlteil::mnuProgrammauswahl_Click(int Index)
{
    Form1& f = form1_;
    if (Index == 2) {
        f.ProgrammVorgabenSchalten();
        return;
    }
    const int antwort = Dialog().MsgBox(L"Eine Datei markieren und im Menü unter Programme merken!\r\n\r\n"
                                        L"Ja = PC-Filter in Rolladenliste\r\n\r\nNein = Mit PC-Filter unter " +
                                            f.Label11.Caption() + L" (schneller)",
                                        vbYesNoCancel | vbQuestion | vbDefaultButton3,
                                        Programm().Produktname + L" - Liste mit Programmen");
    if (antwort != vbYes && antwort != vbNo)
        return;
    f.ListView2_.Visible(false);
    if (antwort == vbYes)
        SuchmaschineProgramme(Index == 0);
    else
        ProgrammauswahlImExplorer();
}

void Programmauswahlteil::ProgrammauswahlImExplorer()
{
    Form1& f = form1_;
    const std::wstring programme = SpezialordnerPfad(CSIDL_PROGRAM_FILES, false, false).value_or(L"");
    f.Umschalten(2);
    f.DetaillisteLaden(L"ARBEITSPLATZ");
    if (f.ListView1_.Visible())
        f.ListView1_.Visible(false);
    f.DetaillisteLaden(programme);
    // The folder becomes a prefix pattern: "C:\Program Files" turns into "C:\Program Files*". If
    // the system names no folder, just "*" remains.
    f.Text1_.Text(programme + L"*");
    f.Text1b_.Text(L"*.exe");
    f.SuchmaschinenlisteDurchsuchen(f.Suchmaschinenliste, f.Text1_.Text(), f.Text1b_.Text());
    std::vector<std::wstring> pfade;
    for (int i = 1; i <= f.ListView1_.ListItems.Count(); ++i)
        pfade.push_back(f.ListView1_.ListItems(i).SubItems(qx::kSpalteOrdner));
    // An empty result counts as a failed write and puts an entry into the error list.
    if (TextdateiSchreiben(Programmliste, Programmlistentext(pfade, Jetzt()), true).empty())
        f.Fehlerliste(FehlerText(FehlerAusWin32(GetLastError()), L" Programm-Auswahl. " + Programmliste));
}

// With suchen the list file is built first; otherwise the existing one is read straight away.
// Exceptions end in the error list.
void Programmauswahlteil::SuchmaschineProgramme(bool suchen)
{
    Form1& f = form1_;
    const auto arbeit = f.Arbeit();
    try {
        f.MousePointer(kit::vbHourglass);
        f.ListView2_.Height(f.Rolladenhöhe);
        f.ListenfeldVorbereiten(4, f.Eingabefeld_.BackColor());
        f.ListView2_.Checkboxes(true);

        // The user's filter is kept here because the two boxes are overwritten for the search.
        const std::wstring filter = f.Text1_.Text(), endung = f.Text1b_.Text();
        f.Text1_.Text(L"*");
        f.Text1b_.Text(L"*.exe");
        f.Panelzeile(L"Programm-Auswahl. Programme werden gesucht. Bitte warten... Abbrechen mit [Esc]   Filter: " +
                     f.Text1_.Text() + f.Text1b_.Text())
            .Bold(true);
        f.ListView2_.Refresh();

        if (suchen) {
            std::wstring namensfilter = L".exe";
            f.SuchmaschinenlisteErstellen(Programmliste, namensfilter);
            f.ListView2_.ListItems.Clear();
            f.Panelzeile(L"Einlesen....");
            f.ListView2_.Refresh();
            WartenMitNachrichten(Einlesepause);
        }
        f.Listeöffnen(Programmliste, false);
        f.ProgressBar1_.Visible(true);
        // Marking comes before the two heading rows are inserted, so they are not classified as
        // programs.
        ProgrammeMarkieren();

        // The first row gives way to the heading, and a second heading follows it, so the entries
        // proper start at row 3.
        f.ListView2_.ListItems.Remove(1);
        kit::ListItem kopf = f.ListView2_.ListItems.Add(
            1, L"", L"Ein exe-Programm auswählen + unter Menü>Programme ''M''erken. Filter: " + f.Text1_.Text() + f.Text1b_.Text());
        kopf.Bold(true);
        // This column holds the path in program rows. The heading has a word without a backslash
        // there, which ProgrammKurzinfo does not take for a path when it comes to the properties.
        kopf.SubItems(1, L"programmauswahl");
        f.ListView2_.ListItems.Add(2, L"", L"Symbole = Grobeinteilung, siehe rechte Maustaste = Datei-Infos").Bold(true);
        // Restored only now, because the heading text above still reads the search filter from the
        // boxes.
        f.Text1_.Text(filter);
        f.Text1b_.Text(endung);
        f.ListView2_.SelectedItem(f.ListView2_.ListItems(1));
        f.Hinweiszeile(L"Tipp: Den Computer gelegentlich neu durchsuchen lassen.", kRot);
        f.Hinweiszeile(L"Tipp: Alternative Auswahl in PC-Filter", f.ListView2_.ForeColor(), L"ICONGELB");

        // Only a new search is written back; showing the last list leaves its file alone.
        if (suchen)
            f.ListeSpeichern2(Programmliste);
    } catch (const std::exception& ausnahme) {
        f.Fehlerliste(FehlerText(FehlerAusAusnahme(ausnahme), L" Programm-Auswahl."));
    }
    // Placed after the catch block so that pointer and progress bar are reset after an error too.
    f.MousePointer(kit::vbDefault);
    f.ProgressBar1_.Visible(false);
}

void Programmauswahlteil::ProgrammKurzinfo()
{
    Form1& f = form1_;
    std::wstring pfad = f.ListView2_.SelectedItem().SubItems(1);
    f.Eingabefeld_.Text(pfad);
    if (HICON symbol = qx::DateiSymbol(pfad, true)) {
        f.AdressbildZeigen(symbol);
        // The icon handle belongs to this method, so AdressbildZeigen must be finished with it
        // when it returns.
        DestroyIcon(symbol);
    }
    const std::wstring info = DateiVersionsInfo(pfad, false);
    // Without version information no question is asked. The properties open only after OK and only
    // for a text with a backslash.
    if (!info.empty() &&
        Dialog().MsgBox(info + L"\r\n\r\nMehr Datei-Infos?", vbOKCancel | vbInformation | vbDefaultButton2, L"Kurzinfo") == vbOK &&
        pfad.find(L'\\') != std::wstring::npos)
        EigenschaftenZeigen(pfad);
}

void Programmauswahlteil::ProgrammeMarkieren()
{
    Form1& f = form1_;
    // The Tags of the filled slots are joined with "@", for example "C:\a.exe@C:\b.exe@". Empty or
    // unloaded slots add nothing.
    std::wstring merkplaetze;
    for (int platz = 1; platz <= qx::kLetzterProgrammplatz; ++platz)
        if (f.mnuBearbeitenMit.Loaded(platz) && !f.mnuBearbeitenMit(platz).Tag.empty())
            merkplaetze += f.mnuBearbeitenMit(platz).Tag + L"@";
    f.PanelzeilenDurchgehen(300, [&](kit::ListItem& zeile) {
        const Programmzeile art = ProgrammzeileBestimmen(zeile.Text(), merkplaetze);
        zeile.SmallIcon(art.Symbol);
        // Each row gets its icon, but only programs already in a slot become bold, blue and
        // checked.
        if (art.Gemerkt) {
            zeile.Bold(true);
            zeile.ForeColor(kBlau);
            zeile.Checked(true);
        }
    });
}

}  // namespace quendrix
