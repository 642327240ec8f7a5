/*
 * Brings the main window up, drives its timers and status bar, and takes it down again. Form_Load
 * builds the window, applies the saved settings and starts TimerStarten, which closes the splash
 * window a few ticks later. From then on Timer1 keeps the clock and the toolbar buttons in step
 * with the open panels, while Timer3 carries out a put-off folder change or new layout once.
 * Form_Unload writes the settings back and can still be called off until the other windows are
 * unloaded. Some timers keep their small state, a tick count or a mark, in their own Tag.
 */
#include "quendrix/form1/form1.h"

#include "common/kit/fenster.h"
#include "common/runtime/einstellungen.h"
#include "common/runtime/format.h"
#include "common/runtime/programm.h"
#include "common/runtime/ressourcen.h"
#include "common/dialogs/dialoge.h"
#include "common/platform/programmstart.h"
#include "common/util/ansicht.h"
#include "common/util/dateioperationen.h"
#include "common/util/fensterplatz.h"
#include "common/util/pfade.h"
#include "common/util/texte.h"
#include "common/util/ton.h"
#include "common/util/verknuepfungen.h"
#include "quendrix/frmsplash/frmsplash.h"
#include "quendrix/listen/recent.h"
#include "shared_windows/album/form2_diaordner.h"
#include "shared_windows/bildbetrachter/form2.h"
#include "shared_windows/diaschau/form2_diafenster.h"
#include "shared_windows/diaschau/form2_diafenstertrans.h"
#include "shared_windows/kopierer/form2_ordnerdateien.h"
#include "shared_windows/listendialog/dialogoeffnenliste.h"
#include "shared_windows/suche/form3_ordnersuche.h"
#include "shared_windows/zwischenablage/form2_zablage.h"

#include <windows.h>
#include <shlobj.h>

namespace quendrix {

// The controls and their events come first, because everything after them sets values on those
// controls. FensterGeladen is false until settings, toolbars and menus are in place, which lets
// code that runs in between tell that loading is not finished.
void Form1::Form_Load()
{
    Gestalten();
    Ereignisse();

    // 1-3: still loading; list font size; the program's own path for the other programs.
    FensterGeladen = false;
    // Without a saved size the list's own font size is the fallback, so the first run keeps the
    // look it was built with.
    const double schrift = static_cast<double>(GetSettingZahl(L"Optionen", L"Fensterschriftgroesse",
                                                              static_cast<long>(ListView1_.Font().Size)));
    ListView1_.FontSize(schrift);
    TreeView1_.FontSize(schrift);
    SaveSetting(L"Optionen", L"PfadProgramm", Programm().Pfad + L"\\" + Programm().ExeName + L".exe");
    // 4-7: toolbars and menu pictures, design, window place, toolbar settings path.
    Menuladen();
    DesignAnwenden(GespeichertesDesign());
    Fensterposition();
    app_ToolbarPfad = L"Software\\VB and VBA Program Settings\\" + Programm().Produktname;
    // 8-11: splash, progress range, remembered-list menus, programs toolbar.
    kit::Fenster<frmSplash>().MousePointer(kit::vbDefault);
    kit::Fenster<frmSplash>().Show();
    ProgressBar1_.Min(0);
    ProgressBar1_.Max(100);
    MenuRecent();
    SymbolenleisteProgramme();
    // 12-14: to the front; the newest opened entry and the saved filters.
    SetForegroundWindow(hWnd());
    if (const auto eintraege = qx::RecentMenueLesen(3); !eintraege.empty() && !eintraege.front().Wert.empty())
        Eingabefeld_.Text(eintraege.front().Wert);
    Text1_.Text(GetSetting(L"Optionen", L"Text1", L"*"));
    Text1b_.Text(GetSetting(L"Optionen", L"Text1b", L"*.*"));
    // 15-18: loaded, start-up timer, visible, run time starts.
    FensterGeladen = true;
    // Started only after loading, so a slow start does not use up the ticks that keep the splash
    // window open.
    TimerStarten.Enabled(true);
    Show();
    Form_Resize();
    Laufzeitprogramm = Jetzt();
    // Kept beside the clock time because the tick count does not jump when the system clock is
    // changed; Timer1_Timer works out the running time from it.
    startTicks_ = GetTickCount64();
    // 19: the folder picture in panel 1, our pictures' key colour cut away.
    const COLORREF maske = ImageList2.MaskColor();
    // The key colour belongs to the whole image list, so it is changed for this one picture and
    // put back straight afterwards.
    ImageList2.MaskColor(Schluesselfarbe);
    StatusBar1_.Panels(1).Picture(ImageList2.ListImages(L"ORDNER").ExtractIcon());
    ImageList2.MaskColor(maske);
}

void Form1::TimerStarten_Timer()
{
    // The Tag is empty at first and reads as 0, so the first tick counts as 1. Ticks 1 to 3 only
    // count; the fourth does the work below and switches the timer off.
    const int tick = _wtoi(TimerStarten.Tag.c_str()) + 1;
    TimerStarten.Tag = std::to_wstring(tick);
    if (tick <= 3)
        return;
    // Form_Unload stored whether the details view was open. The check for its visibility keeps
    // this click from reaching a view that is already showing.
    if (GetSettingZahl(L"Optionen", L"DetailsAnAus", 0) == 1 && !PictureExplo_.Visible())
        Label11_Click();
    kit::Fenster<frmSplash>().Unload();
    MousePointer(kit::vbDefault);
    if (PictureTon_.Tag.empty())
        TonSpielen(L"standard");
    TimerStarten.Enabled(false);
}

// Everything below the first check runs only when the displayed second has changed, however often
// the timer fires. Fewer than three panels also end the call, as the date and time have their
// places in panels 2 and 3.
void Form1::Timer1_Timer()
{
    const SYSTEMTIME jetzt = Jetzt();
    const std::wstring uhrzeit = FormatDatum(jetzt, L"hh:mm:ss");
    if (StatusBar1_.Panels.Count() < 3 || uhrzeit == StatusBar1_.Panels(3).Text())
        return;
    StatusBar1_.Panels(2).Text(FormatDatum(jetzt, L"Ddd dd.mm.yyyy"));
    StatusBar1_.Panels(3).Text(uhrzeit);
    // This counts changes of the display and falls behind when ticks are missed. The seconds on
    // the next line come from the tick count and do not: 90500 ms give 90.
    ++ZeitvergangeneProgramm;
    LaufzeitSekunden = static_cast<long>((GetTickCount64() - startTicks_) / 1000);
    // Has to come before panelOffen is worked out, so that a list too low to be of use counts as
    // closed.
    if (ListView2_.Height() < 800)
        ListView2_.Visible(false);
    // The lookup can come back empty, so each use tests the pointer before touching the button.
    auto knopf = [this](const wchar_t* key) { return Knopf(Toolbar1, key); };
    if (auto* drucken = knopf(L"Drucken"))
        drucken->Value(RichTextBox1.Visible() ? 1 : 0);
    const bool panelOffen = RichTextBox1.Visible() || ListView2_.Visible();
    if (auto* liste = knopf(L"Liste"))
        liste->Value(panelOffen ? 1 : 0);
    for (const wchar_t* key : {L"Loeschen", L"Merken", L"Album", L"Speichern", L"Kopieren"})
        if (auto* b = knopf(key))
            b->Enabled(!panelOffen);
    // Must follow the loop, which has just disabled "Loeschen": deleting stays possible while the
    // list is shown in the button-face colour.
    if (ListView2_.Visible() && ListView2_.BackColor() == kit::vbButtonFace)
        if (auto* loeschen = knopf(L"Loeschen"))
            loeschen->Enabled(true);
}

// The request lives in the timer's Tag, "Z" for pending and empty for none, until Timer3_Timer has
// dealt with it.
void Form1::NeuAnordnenVormerken(bool an) { Timer3.Tag = an ? L"Z" : L""; }
bool Form1::NeuAnordnenVorgemerkt() const { return Timer3.Tag == L"Z"; }

void Form1::Timer3_Timer()
{
    // The page's address as typed names the same file as its lower-cased name on disk.
    if (!qx::GleichOhneGross(Eingabefeld_.Text(), AktuelleDatei()))
        Aktualisieren(Eingabefeld_.Text());
    if (NeuAnordnenVorgemerkt())
        Form_Resize();
    // The timer works once per start: mark and timer are both reset, so an old request cannot
    // cause another layout at the next start.
    NeuAnordnenVormerken(false);
    Timer3.Enabled(false);
}

// ---- Window place ----

void Form1::Fensterposition() { qx::FensterplatzAnwenden(*this, 12000, 12000); }

void Form1::FensterpositionSpeichern()
{
    qx::FensterplatzSpeichern(*this);
    TonSpielen(L"standard");
}

void Form1::FensterpositionAn()
{
    // The place is applied at once, not just at the next program start.
    qx::FensterplatzEinschalten();
    Fensterposition();
}

void Form1::FensterpositionUmschalten()
{
    qx::FensterplatzUmschalten();
    Fensterposition();
}

// ---- Status bar and sound switch ----

void Form1::SystemsteuerungOeffnen()
{
    if (Dialog().MsgBox(L"Systemsteuerung öffnen? (Zeit, Uhr...)", vbOKCancel | vbQuestion | vbDefaultButton2) == vbOK)
        Starter().BefehlAusfuehren(L"control", SW_SHOWNORMAL);
}

void Form1::StatusBar1_PanelClick(int panel)
{
    switch (panel) {
    case 1: OrdnerBearbeiten(); break;
    case 2: case 3: SystemsteuerungOeffnen(); break;
    case 4: FehlermeldungenZeigen(); break;
    default: break;
    }
}

// The program's own pointer over the clickable panels 1 and 4, the default over the clock.
void Form1::StatusBar1_MouseMove(int x)
{
    const kit::Panel& ordner = StatusBar1_.Panels(1);
    const kit::Panel& uhrzeit = StatusBar1_.Panels(3);
    // Everything outside panels 2 and 3 counts as clickable. If panel 1 ends at 200 and panel 3 at
    // 500, x = 150 and x = 600 get the program's pointer, while 200 to 500 get the default one.
    const bool klickbar = x < ordner.Left() + ordner.Width() || x > uhrzeit.Left() + uhrzeit.Width();
    StatusBar1_.MousePointer(klickbar ? kit::vbCustom : kit::vbDefault);
}

void Form1::SchaltertoeneUmschalten()
{
    // A missing setting counts as switched on, so the first call ever turns the sounds off.
    if (GetSettingZahl(L"Optionen", L"Schaltertöne", 1) == 0) {
        SaveSetting(L"Optionen", L"Schaltertöne", L"1");
        TonSpielen(L"starten");
    } else {
        SaveSetting(L"Optionen", L"Schaltertöne", L"0");
        TonSpielen(L"beenden");
    }
}

// ---- Shut-down ----

void Form1::Form_Unload(int& cancel)
{
    // These values are written before the question below, so they are saved even when the exit is
    // called off.
    SaveSetting(L"Optionen", L"Text1", Text1_.Text());
    SaveSetting(L"Optionen", L"Text1b", Text1b_.Text());
    SaveSetting(L"Optionen", L"FensterteilungDetails", std::to_wstring(TreeView1_.Width()));
    // The fraction is cut off: a size of 8.25 is stored as 8.
    SaveSetting(L"Optionen", L"Fensterschriftgroesse", std::to_wstring(static_cast<long>(ListView1_.Font().Size)));
    if (!DateiVorhanden(SpezialordnerPfad(CSIDL_PROGRAMS, false, false).value_or(L"") + L"\\" + Programm().Produktname + L".lnk"))
        ::StartmenueEintragPruefen(false);
    SaveSetting(L"Optionen", L"DetailsAnAus", PictureExplo_.Visible() ? L"1" : L"0");
    TonSpielen(L"standard");
    Sleep(1000);
    // The question comes up only when the switch is 1. A false answer sets cancel, and the return
    // leaves the other windows open.
    if (GetSettingZahl(L"Optionen", L"EinstellungenimPCbeimBeendenLoeschen", 0) == 1 && !EinstellungenLoeschenFragen()) {
        cancel = 1;
        return;
    }
    AndereFensterEntladen();
    // These two values hold for one run only: they are removed once the exit is certain and the
    // windows are unloaded, so the next start begins without them.
    DeleteSetting(L"Optionen", L"DiaFensterDauerSekunden");
    DeleteSetting(L"Optionen", L"DiaFensterÜbergangseffekt");
}

// The question of the switch that deletes the settings at exit; false keeps the program open.
bool Form1::EinstellungenLoeschenFragen()
{
    const std::wstring einstellungsdatei = Programm().Pfad + L"\\" + Programm().Produktname + L"_Einstellungen.txt";
    const std::wstring text = L"Alle Einstellungen löschen beim Beenden: EINGESCHALTET\r\n\r\n"
                              L"Ja = ohne Sicherungs-Datei\r\n" +
                              std::wstring(9, L' ') + L"(Veränderungen gehen verloren)\r\n\r\n"
                              L"Nein = Funktion wieder AUSSCHALTEN\r\n" +
                              std::wstring(13, L' ') + L"(Alte Einstellungen einlesen und wiederherstellen)\r\n\r\n\r\n"
                              L"Siehe Sicherungsdatei(en) mit Einstellungen:\r\n" +
                              einstellungsdatei + L"\r\n";
    // Cancel is the default button. It ends in the default branch, which returns false and so
    // keeps the program open.
    switch (Dialog().MsgBox(text, vbYesNoCancel | vbQuestion | vbDefaultButton3,
                            Programm().Produktname + L" - Einstellungen löschen")) {
    case vbYes: {
        SaveSetting(L"Optionen", L"EinstellungenimPCbeimBeendenLoeschen", L"1");
        const std::wstring ordner = ProgrammTempOrdner(Programm().Produktname);
        // The comparison, which ignores case, protects the folder SystemordnerPfad(2) names: if
        // the program's temp folder is that very folder, it is not deleted. A folder that does not
        // exist is skipped as well.
        if (!qx::GleichOhneGross(ordner, SystemordnerPfad(2)) && OrdnerVorhanden(ordner))
            OrdnerLoeschen(ordner, true, false);
        return true;
    }
    case vbNo:
        // The file is read before the switch is written, so a 1 saved in the file cannot turn the
        // switch on again.
        EinstellungenDateiLesen();
        SaveSetting(L"Optionen", L"EinstellungenimPCbeimBeendenLoeschen", L"0");
        return true;
    default:
        return false;
    }
}

void Form1::AndereFensterEntladen()
{
    kit::Fenster<frmSplash>().Unload();
    kit::Fenster<Form2>().Unload();
    kit::Fenster<DialogOeffnenListe>().Unload();
    kit::Fenster<Form2_Zablage>().Unload();
    kit::Fenster<Form2_DiaOrdner>().Unload();
    kit::Fenster<Form2_OrdnerDateien>().Unload();
    kit::Fenster<Form2_DiaFenster>().Unload();
    kit::Fenster<Form2_DiaFensterTrans>().Unload();
    kit::Fenster<Form3_Ordnersuche>().Unload();
}

}  // namespace quendrix
