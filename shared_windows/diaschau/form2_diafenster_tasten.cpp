/*
 * Turns buttons and keys into actions of the slide show. Many keys are mapped to a button number
 * and go through SchalterKlick, so mouse and keyboard share one path. There the effect decides who
 * acts: above 28 the overlay window and its Timer2, otherwise this window's browser and TimerDia1.
 * Actions that open something outside the window first send it to the back and minimise it, apart
 * from the helper program and the music choice.
 */
#include "shared_windows/diaschau/form2_diafenster.h"

#include "common/host/hauptfenster.h"
#include "common/kit/fenster.h"
#include "common/runtime/einstellungen.h"
#include "common/runtime/fehler.h"
#include "common/runtime/programm.h"
#include "common/platform/programmstart.h"
#include "common/util/auswahldialoge.h"
#include "common/util/befehlszeile.h"
#include "common/util/bildschirmfoto.h"
#include "common/util/pfade.h"
#include "common/util/programmstarter.h"
#include "shared_windows/diaschau/form2_diafenstertrans.h"
#include "shared_windows/diaschau/ueberblendung.h"

#include <shlobj.h>

namespace {

// Sends the window behind the others and minimises it (before a dialog of the platform).
void Zurueckstellen(kit::Form& form)
{
    SetWindowPos(form.hWnd(), HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    form.WindowState(kit::vbMinimized);
}

// An empty folder stays empty; a lone backslash would point to the root of the current drive.
std::wstring MitSchraegstrich(std::wstring ordner)
{
    if (!ordner.empty() && ordner.back() != L'\\')
        ordner += L'\\';
    return ordner;
}

}  // namespace

void Form2_DiaFenster::SchalterAusEinblenden(const std::wstring& Aus0_Ein1)
{
    auto& trans = kit::Fenster<Form2_DiaFensterTrans>();
    // The clocks are noted before DiaschauStoppen, which turns them off, and the noted states are
    // set again after the new layout. Loaded is asked first so that an unloaded overlay counts as
    // not running.
    const bool trans1 = trans.Loaded() && trans.Timer1.Enabled(), trans2 = trans.Loaded() && trans.Timer2.Enabled();
    const bool dia = TimerDia1.Enabled(), zoom = TimerBewegung.Enabled();
    DiaschauStoppen();
    if (Aus0_Ein1.empty())
        PictureMenu.Visible(!PictureMenu.Visible());
    else
        PictureMenu.Visible(Aus0_Ein1 != L"0");
    Form_Resize();
    trans.Form_ResizeTrans();
    if (trans.Loaded()) {
        trans.Timer1.Enabled(trans1);
        trans.Timer2.Enabled(trans2);
    }
    TimerDia1.Enabled(dia);
    TimerBewegung.Enabled(zoom);
}

// The index is the row in kKnoepfe; the mouse button matters for button 4 alone. Keys and the
// Enter key in the seconds box call this with the left button.
void Form2_DiaFenster::SchalterKlick(int index, int button)
{
    const std::wstring datei = [&] {
        std::wstring text = AlbumOrdner + ZeilenText(ZeilenIndex());
        std::erase(text, L'"');
        return text;
    }();
    PictureMenuText.SetFocus();
    // Any other button closes the effect list, which would otherwise keep TimerDia1_Timer from
    // counting.
    if (index != 6) {
        ComboListView1.Visible(false);
        KnopfFarbe(6, GetSysColor(COLOR_BTNFACE));
    }
    auto& trans = kit::Fenster<Form2_DiaFensterTrans>();
    switch (index) {
    case 0:
        if (Übergangseffekt > 28)
            UeberblendenLaden(-1);
        else
            DiaBlaettern(L"-");
        break;
    case 1:
        DiaschauBeenden();
        break;
    case 2:
        if (Übergangseffekt > 28) {
            // The order counts: the current slide is loaded into a fresh overlay, its seconds
            // start at 0, and its clock is switched on last.
            trans.Unload();
            AktuellesDiaZeigen();
            trans.Sekunden = 0;
            trans.Einblenden();
            trans.Timer2.Enabled(true);
        } else if (!TimerDia1.Enabled()) {
            // For effects 0 to 28 the same button starts and stops. The current slide stays and
            // the clock moves on from it.
            TimerDia1.Enabled(true);
            ZoomStarten();
        } else {
            DiaschauStoppen();
        }
        break;
    case 3:
        TimerDia1.Enabled(false);
        Zurueckstellen(*this);
        OeffnenMitDialog(datei);
        break;
    case 4:
        if (button == kit::vbLeftButton) {
            DiaschauStoppen();
            Zurueckstellen(*this);
            std::wstring pfad = datei;
            EigenschaftenZeigen(pfad);
        } else {
            HilfsprogrammStarten(0);
        }
        break;
    case 5:
        PictureMenuText.SetFocus();
        PictureMenuText.SelStart(int(PictureMenuText.Text().size()));
        break;
    case 6:
        if (ComboListView1.Visible()) {
            ComboListView1.Visible(false);
            KnopfFarbe(6, GetSysColor(COLOR_BTNFACE));
        } else {
            // The show stops before the list opens, and the list is filled again so that the green
            // row matches the current effect.
            DiaschauStoppen();
            EffektlisteFuellen();
            ComboListView1.Visible(true);
            ComboListView1.ZOrder(0);
            KnopfFarbe(6, RGB(0, 255, 0));
        }
        break;
    case 7:
        if (Übergangseffekt > 28)
            UeberblendenLaden(1);
        else
            DiaBlaettern(L"+");
        ZoomStarten();
        break;
    case 8:
        SchalterAusEinblenden(L"");
        // The page was built for the old height and bar state, so the slide is shown again after
        // the switch.
        AktuellesDiaZeigen();
        break;
    case 9:
        MusikWaehlen();
        break;
    default:
        break;
    }
}

void Form2_DiaFenster::Form_KeyDown(int& keyCode, int) { gedrueckt_ = keyCode; }

void Form2_DiaFenster::Form_KeyUp(int& KeyCode, int Shift)
{
    if (KeyCode != gedrueckt_)
        return;
    // The press is used up, so another release without a new press does nothing.
    gedrueckt_ = 0;
    const bool strg = Shift & 2, alt = Shift & 4;
    auto& trans = kit::Fenster<Form2_DiaFensterTrans>();
    // False sends the focus to the seconds box at the end; true leaves it where the action put it.
    bool erledigt = true;
    if (strg && KeyCode == '1') {
        std::wstring pfad = L"infile";
        BildschirmfotoSpeichern(true, pfad);
    } else if (alt && (KeyCode == 'D' || KeyCode == 'S')) {
        TimerDia1.Enabled(!TimerDia1.Enabled());
        erledigt = false;
    } else {
        switch (KeyCode) {
        case VK_ESCAPE:
            // Escape works in stages: it ends a running fading show and brings the bar back,
            // otherwise it shows a hidden bar, and with the bar visible it closes the window.
            if (trans.Loaded() && trans.Timer2.Enabled()) {
                SchalterAusEinblenden(L"1");
                trans.Unload();
            } else if (!PictureMenu.Visible()) {
                SchalterAusEinblenden(L"");
            } else {
                DiaschauBeenden();
                // The window has been unloaded, so the rest of the method is skipped.
                return;
            }
            break;
        case VK_F1:
            if (TimerDia1.Enabled())
                TimerDia1.Enabled(false);
            else
                SchalterKlick(2, kit::vbLeftButton);
            break;
        case VK_F11:
            // Because the clocks are stopped first, SchalterAusEinblenden notes them as off and
            // F11 ends the show. Button 8 goes there directly and lets TimerDia1 run on.
            DiaschauStoppen();
            SchalterAusEinblenden(L"");
            ZoomStarten();
            break;
        case VK_SPACE:
            // Space pauses a running clock and otherwise moves to the next slide. DiaSekunden is
            // kept, so the slide resumes at the second it had reached.
            if (TimerDia1.Enabled()) {
                TimerDia1.Enabled(false);
                erledigt = false;
            } else {
                SchalterKlick(7, kit::vbLeftButton);
            }
            break;
        case VK_RIGHT:
        case VK_UP:
        // Page Up goes forward together with Right and Up; Page Down goes back with Left and Down.
        case VK_PRIOR:
            SchalterKlick(7, kit::vbLeftButton);
            break;
        case VK_LEFT:
        case VK_DOWN:
        case VK_NEXT:
            SchalterKlick(0, kit::vbLeftButton);
            break;
        case VK_HOME:
        case VK_END:
            ZeileWaehlen(KeyCode == VK_HOME ? 1 : ZeilenAnzahl());
            AktuellesDiaZeigen();
            break;
        case VK_PAUSE:
            TimerDia1.Enabled(!TimerDia1.Enabled());
            break;
        default:
            erledigt = false;
            break;
        }
    }
    // An action above may have closed the window, so both conditions are checked before the box
    // gets the focus.
    if (!erledigt && Loaded() && PictureMenuText.Erstellt())
        PictureMenuText.SetFocus();
}

void Form2_DiaFenster::HilfsprogrammStarten(int n)
{
    const std::wstring programme =
        MitSchraegstrich(SpezialordnerPfad(CSIDL_PROGRAM_FILES, false, false).value_or(L""));
    // Without a stored helper program the programs folder itself is the starting value. The choice
    // between the candidates is left to qx::Hilfsprogramm, which receives the file test as a
    // function.
    const std::wstring einstellung = GetSetting(L"Optionen", L"Hilfsprogramm", programme);
    const std::wstring programm =
        qx::Hilfsprogramm(einstellung, programme, MitSchraegstrich(SpezialordnerNr(2)), DateiVorhanden);
    // A program is started for n = 0 alone.
    if (n != 0)
        return;
    const StartErgebnis ergebnis = Starter().BefehlAusfuehren(qx::Befehlszeile(programm, L""));
    // A failed start goes to the main window's error list with the Windows error text and the
    // program path, and the slide show carries on.
    if (!ergebnis.Erfolg)
        Host().Fehlerliste(FehlerText(FehlerAusWin32(ergebnis.Fehler),
                                      L", " + Programm().Produktname + L" - DiaFenster Hilfsprogramm - " + programm));
}

void Form2_DiaFenster::MusikWaehlen()
{
    const std::wstring start = GetSetting(L"Optionen", L"letzteDiaMusik",
                                          OrdnerVonPfad(SpezialordnerNr(CSIDL_PERSONAL)) + L"Eine Musik-Datei wählen");
    const auto datei = DateiOeffnenWaehlen(
        start, L"Eine Musik-Datei wählen...      (*.cda (CD-Audio), *.mp*, *.wma, *.wav u.a.)", L"Alle Dateien ",
        L"*.*");
    // A cancelled dialog gives no value, and a typed name may not exist; in both cases nothing is
    // opened.
    if (datei && DateiVorhanden(*datei))
        OeffnenMitDialog(*datei);
}
