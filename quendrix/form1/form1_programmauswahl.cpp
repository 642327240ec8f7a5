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

// The program selection list: every program file of the computer in the list panel, the
// remembered ones marked, or the programs of the program-files folder in the detail list.
namespace quendrix {

namespace {

constexpr COLORREF kRot = RGB(255, 0, 0);
constexpr COLORREF kBlau = RGB(0, 0, 255);

// Lets the window's messages run for that long; pending input ends the wait early.
void WartenMitNachrichten(unsigned millisekunden)
{
    const ULONGLONG ende = GetTickCount64() + millisekunden;
    for (ULONGLONG jetzt = GetTickCount64(); jetzt < ende && !qx::EingabeWartet(); jetzt = GetTickCount64()) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(ende - jetzt), QS_ALLINPUT);
        if (qx::EingabeWartet())
            break;
        kit::DoEvents();
    }
}

}  // namespace

std::wstring Form1::Programmauswahldatei() { return ProgrammOrdner() + L"Suchmaschine Programme.txt"; }

void Form1::mnuProgrammauswahl_Click(int Index)
{
    if (Index == 2) {
        ProgrammVorgabenSchalten();
        return;
    }
    const int antwort = Dialog().MsgBox(L"Eine Datei markieren und im Menü unter Programme merken!\r\n\r\n"
                                        L"Ja = PC-Filter in Rolladenliste\r\n\r\nNein = Mit PC-Filter unter " +
                                            Label11.Caption() + L" (schneller)",
                                        vbYesNoCancel | vbQuestion | vbDefaultButton3,
                                        Programm().Produktname + L" - Liste mit Programmen");
    if (antwort != vbYes && antwort != vbNo)
        return;
    ListView2_.Visible(false);
    if (antwort == vbYes)
        SuchmaschineProgramme(Index == 0);
    else
        ProgrammauswahlImExplorer();
}

void Form1::ProgrammauswahlImExplorer()
{
    const std::wstring programme = SpezialordnerPfad(CSIDL_PROGRAM_FILES, false, false).value_or(L"");
    Umschalten(2);
    DetaillisteLaden(L"ARBEITSPLATZ");
    if (ListView1_.Visible())
        ListView1_.Visible(false);
    DetaillisteLaden(programme);
    Text1_.Text(programme + L"*");
    Text1b_.Text(L"*.exe");
    SuchmaschinenlisteDurchsuchen(Suchmaschinenliste, Text1_.Text(), Text1b_.Text());
    std::vector<std::wstring> pfade;
    for (int i = 1; i <= ListView1_.ListItems.Count(); ++i)
        pfade.push_back(ListView1_.ListItems(i).SubItems(qx::kSpalteOrdner));
    if (TextdateiSchreiben(Programmliste, Programmlistentext(pfade, Jetzt()), true).empty())
        Fehlerliste(FehlerText(FehlerAusWin32(GetLastError()), L" Programm-Auswahl. " + Programmliste));
}

void Form1::SuchmaschineProgramme(bool suchen)
{
    const auto arbeit = Arbeit();
    try {
        MousePointer(kit::vbHourglass);
        ListView2_.Height(Rolladenhöhe);
        ListenfeldVorbereiten(4, Eingabefeld_.BackColor());
        ListView2_.Checkboxes(true);

        const std::wstring filter = Text1_.Text(), endung = Text1b_.Text();
        Text1_.Text(L"*");
        Text1b_.Text(L"*.exe");
        Panelzeile(L"Programm-Auswahl. Programme werden gesucht. Bitte warten... Abbrechen mit [Esc]   Filter: " +
                   Text1_.Text() + Text1b_.Text())
            .Bold(true);
        ListView2_.Refresh();

        if (suchen) {
            std::wstring namensfilter = L".exe";
            SuchmaschinenlisteErstellen(Programmliste, namensfilter);
            ListView2_.ListItems.Clear();
            Panelzeile(L"Einlesen....");
            ListView2_.Refresh();
            WartenMitNachrichten(Einlesepause);
        }
        Listeöffnen(Programmliste, false);
        ProgressBar1_.Visible(true);
        ProgrammeMarkieren();

        ListView2_.ListItems.Remove(1);
        kit::ListItem kopf = ListView2_.ListItems.Add(
            1, L"", L"Ein exe-Programm auswählen + unter Menü>Programme ''M''erken. Filter: " + Text1_.Text() + Text1b_.Text());
        kopf.Bold(true);
        kopf.SubItems(1, L"programmauswahl");
        ListView2_.ListItems.Add(2, L"", L"Symbole = Grobeinteilung, siehe rechte Maustaste = Datei-Infos").Bold(true);
        Text1_.Text(filter);
        Text1b_.Text(endung);
        ListView2_.SelectedItem(ListView2_.ListItems(1));
        Hinweiszeile(L"Tipp: Den Computer gelegentlich neu durchsuchen lassen.", kRot);
        Hinweiszeile(L"Tipp: Alternative Auswahl in PC-Filter", ListView2_.ForeColor(), L"ICONGELB");

        if (suchen)
            ListeSpeichern2(Programmliste);
    } catch (const std::exception& ausnahme) {
        Fehlerliste(FehlerText(FehlerAusAusnahme(ausnahme), L" Programm-Auswahl."));
    }
    MousePointer(kit::vbDefault);
    ProgressBar1_.Visible(false);
}

void Form1::ProgrammKurzinfo()
{
    std::wstring pfad = ListView2_.SelectedItem().SubItems(1);
    Eingabefeld_.Text(pfad);
    if (HICON symbol = qx::DateiSymbol(pfad, true)) {
        AdressbildZeigen(symbol);
        DestroyIcon(symbol);
    }
    const std::wstring info = DateiVersionsInfo(pfad, false);
    if (!info.empty() &&
        Dialog().MsgBox(info + L"\r\n\r\nMehr Datei-Infos?", vbOKCancel | vbInformation | vbDefaultButton2, L"Kurzinfo") == vbOK &&
        pfad.find(L'\\') != std::wstring::npos)
        EigenschaftenZeigen(pfad);
}

bool Form1::ProgrammeMarkieren()
{
    std::wstring merkplaetze;
    for (int platz = 1; platz <= qx::kLetzterProgrammplatz; ++platz)
        if (mnuBearbeitenMit.Loaded(platz) && !mnuBearbeitenMit(platz).Tag.empty())
            merkplaetze += mnuBearbeitenMit(platz).Tag + L"@";
    return PanelzeilenDurchgehen(300, [&](kit::ListItem& zeile) {
        const Programmzeile art = ProgrammzeileBestimmen(zeile.Text(), merkplaetze);
        zeile.SmallIcon(art.Symbol);
        if (art.Gemerkt) {
            zeile.Bold(true);
            zeile.ForeColor(kBlau);
            zeile.Checked(true);
        }
    });
}

}  // namespace quendrix
