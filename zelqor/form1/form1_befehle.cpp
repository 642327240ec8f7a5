/*
 * Connects the controls, menus and keys of the form with its commands. Ereignisse wires the main
 * window and calls the wiring methods for the crop page, the icon panel and the menus. Keys, bar
 * buttons, page labels and gallery buttons are first looked up in tables that yield a Befehl, and
 * Ausfuehren carries it out, while many menu items call their method directly. MenuBearbeiten
 * brings the check marks up to date before the pop-up opens, and the hover methods share the label
 * colours and the window title.
 */
#include "zelqor/form1/form1.h"

#include "common/kit/fenster.h"
#include "common/runtime/einstellungen.h"
#include "common/runtime/programm.h"
#include "common/util/fenstereffekte.h"
#include "common/util/pfade.h"
#include "common/util/verknuepfungen.h"
#include "zelqor/dienste/dienste.h"
#include "zelqor/form2_ico/form2_ico.h"
#include "zelqor/rahmen/ton.h"

#include <shlobj.h>

namespace zelqor {
namespace {

// The same colour as RGB(128, 255, 128): red and blue are equal, so the byte order makes no
// difference.
constexpr COLORREF kLabelHover = 8454016;  // &H80FF80

// Whether the program's shortcut lies in the shell folder.
bool VerknuepfungDa(int csidl)
{
    // The search goes by the product name plus ".lnk", so a shortcut the user has renamed counts
    // as absent.
    return DateiVorhanden(SpezialordnerPfad(csidl, false, false).value_or(L"") + L"\\" + Programm().Produktname +
                          L".lnk");
}

}  // namespace

void Form1::Ereignisse()
{
    // The handlers capture this and call into the form, so they must not fire after it is gone.
    Timer1.Timer = [this] { Timer1_Timer(); };
    Picture1.MouseDown = [this](int b, int s, int x, int y) { Picture1_MouseDown(b, s, x, y); };
    Picture1.MouseUp = [this](int b, int, int, int) {
        if (b == kit::vbRightButton)
            MenuZeigen();
    };
    Picture1.DblClick = [this] {
        // The flag is set before Abbruch runs, in the same order as in the Abbrechen command.
        Abgebrochen = true;
        Abbruch();
    };
    Picture1.MouseMove = [this](int, int, int, int) {
        // While the progress bar is visible, mouse moves leave the window title alone.
        if (ProgressBar1_.Visible())
            return;
        HoverCaption(WindowState() != kit::vbNormal
                         ? L"Klick = Kopie. Fenster maximiert. Erst verkleinern, dann verschieben."
                         : Picture1.ToolTipText());
        BeschriftungenZuruecksetzen(L"Picture1");
    };
    Picture2.MouseUp = [this](int b, int, int, int) {
        if (b == kit::vbRightButton)
            kit::PopupMenu(*this, mnuBearbeiten);
    };
    Label1_.Click = [this] {
        Label1_.Visible(false);
        Label1b.Visible(false);
        Shape2.Visible(false);
        Picture1.Picture({});
        // 180 lets the window show through; the Abbrechen command passes 255 to make it opaque
        // again.
        qx::FensterDurchsichtig(hWnd(), 180);
    };
    Label1_.MouseMove = [this](int, int, int, int) {
        if (!ProgressBar1_.Visible())
            HoverCaption(Label1_.ToolTipText());
    };
    Text2.MouseMove = [this](int, int, int, int) { BeschriftungenZuruecksetzen(L"Text2"); };
    Label4.MouseMove = [this](int index, int, int, int, int) { Label4_MouseMove(index); };
    Label4.MouseUp = [this](int index, int b, int, int, int) { Label4_MouseUp(index, b); };
    Toolbar1.ButtonClick = [this](kit::Button& knopf) { Menuleiste_ObenUnten(knopf.Key()); };
    Toolbar1.MouseMove = [this](int, int, int x, int) { Leiste_MouseMove(true, x); };
    StatusBar1_.PanelClick = [this](kit::Panel& panel) { Menuleiste_ObenUnten(panel.Key()); };
    StatusBar1_.MouseMove = [this](int, int, int x, int) { Leiste_MouseMove(false, x); };
    GallerieMenu.MouseUp = [this](int index, int b, int, int, int) { GallerieMenu_MouseUp(index, b); };
    GallerieMenu.MouseMove = [this](int index, int, int, int, int) {
        // Tag keeps the plain text and the tooltip is put together anew on each move, so the state
        // suffix does not pile up and follows the setting.
        if (index == 9)
            GallerieMenu(9).ToolTipText(GallerieMenu(9).Tag +
                                        (GetSettingZahl(L"Optionen", L"FensterPositionEinschalten", 0) != 0
                                             ? L" (Einstellung: EINGESCHALTET)"
                                             : L" (Einstellung: AUSGESCHALTET)"));
    };
    Picture5.MouseUp = [this](int, int, int, int) { LeisteZiehen = false; };
    Galerie.PlatzMouseMove = [this](int k, int, int, int, int) { Galerie_MouseMove(k); };
    Galerie.PlatzMouseUp = [this](int k, int b, int, int, int) { Galerie_MouseUp(k, b); };
    Galerie.PlatzDblClick = [this](int k) { GalerieBildZeigen(k, -1); };
    Vorschau.MouseMove = [this](int, int, int, int) { Vorschau.Visible(false); };
    Timer2.Timer = [this] { Timer2_Timer(); };
    TimerSekundentakt.Timer = [this] { TimerSekundentakt_Timer(); };
    TimerFoto.Timer = [this] { TimerFoto_Timer(); };
    Command2.Click = [this] { Command2_Click(); };
    AusschnittEreignisse();
    IkonleisteEreignisse();
    BefehlsEreignisse();
}

void Form1::BefehlsEreignisse()
{
    mnuBearbeiten.Click = [this] { mnuBilderlöschen.Checked(Markiermodus != 0); };
    mnuUmschalten.Click = [this] { NaechsteSeite(); };
    mnuMenüobenuntenX.Click = [this](int index) { MenuleisteSetzen(index); };
    mnuFensterPosition.Click = [this] { FensterpositionSpeichern(); };
    mnuFensterPositiongespeicherte.Click = [this] { FensterpositionGehezu(); };
    mnuFensterPositionEinschalten.Click = [this] { FensterpositionEinschalten(); };
    mnuSchaltertöne.Click = [] {
        // A setting not yet stored counts as 1, so the first click writes 0 and switches the
        // sounds off.
        SaveSetting(L"Optionen", L"Schaltertöne", GetSettingZahl(L"Optionen", L"Schaltertöne", 1) == 1 ? L"0" : L"1");
    };
    mnuAbbrechen.Click = [this] { SetFocus(); };
    mnuKopieren.Click = [this](int index) { Kopieren(index); };
    mnuKopierenKleinerX.Click = [this](int index) { KopierenInGroesse(index); };
    mniKopieInfo.Click = [this] { DateinameInfo(); };
    mnuKopieimSekundentakt.Click = [this] { SekundentaktStarten(); };
    mnuKopieverzögert.Click = [this] { KopieVerzoegert(); };
    mnuEinfügen.Click = [this] { Einfuegen(); };
    mnuBildimRahmen.Click = [this](int index) {
        // Entry 2 just starts TimerFoto, whose handler does the rest; the other entries act at
        // once.
        if (index == 2)
            TimerFoto.Enabled(true);
        else
            BildImRahmen(index);
    };
    mnuZwischenablage.Click = [this] { ZwischenablageZeigen(); };
    mnuBildergalerie.Click = [this] { BilderGalerie(); };
    mnuZoomX.Click = [this](int index) { Zoom(index); };
    mnuKopieAusschnitt.Click = [this] { AusschneidenMenu(); };
    mnuZoomAusschnitt.Click = [this] { ZoomAusschnitt(); };
    mnuBildergalerielöschen.Click = [this] { GalerieLeeren(); };
    mnuLetzeBildereinlesen.Click = [this] { LetzteBilderEinlesen(50, L""); };
    mnuCache.Click = [this](int index) { CacheMenu(index); };
    mnuSpeichernalsAlbum.Click = [this] { AlbumSpeichern(); };
    mnuPapierkorb.Click = [this] { PapierkorbOeffnen(); };
    mnuÖffnenMit.Click = [this] { OeffnenMitAuswahl(); };
    mnuDiaOrdner2.Click = [this] { DiaOrdner(); };
    mnuHintergrundbild.Click = [this](int index) { Hintergrundbild(index); };
    mnuBilderlöschen.Click = [this] { BildXLöschen(L"Fragen"); };
    mnuBilderVerschieben.Click = [this] { BildXKopieren(Markiermodus ? L"" : L"Fragen"); };
    mnuInfo.Click = [this] { ProgrammInfoZeigen(); };
    // Goes through the bar's key lookup, so menu and bar end the program by the same route.
    mnuBeenden.Click = [this] { Menuleiste_ObenUnten(L"Beenden"); };
    mnuCacheVerschieben.Click = [this] { CacheVerschieben(); };
    DesktopEreignisse();
}

// ---- Keys ----

LRESULT Form1::Nachricht(UINT msg, WPARAM wParam, LPARAM lParam)
{
    // Alt and F10 come as system keys; they are keys of the window like any other.
    if (msg == WM_SYSKEYUP) {
        // Form_KeyUp takes the key code by reference, hence the local variable. Returning 0 keeps
        // the key from the default handling.
        int code = static_cast<int>(wParam);
        Form_KeyUp(code, kit::ShiftZustand());
        return 0;
    }
    // Windows uses the low four bits of wParam itself, so they are masked off. An lParam of 0
    // means Alt or F10 alone, which would otherwise activate the menu and take the next key; Alt
    // with a letter is passed on.
    if (msg == WM_SYSCOMMAND && (wParam & 0xFFF0) == SC_KEYMENU && lParam == 0)
        return 0;
    return kit::Form::Nachricht(msg, wParam, lParam);
}

void Form1::Form_KeyUp(int& keyCode, int shift)
{
    const Tastenwirkung wirkung = TastenBefehl(keyCode, shift, Seiteaktuell);
    // Marking mode has to end before the command runs, since commands such as BilderKopieren
    // behave differently while it is on.
    if (wirkung.MarkiermodusAus)
        Markiermodus = 0;
    Ausfuehren(wirkung.befehl);
}

// ---- The one dispatch ----

void Form1::Ausfuehren(Befehl befehl)
{
    // All table-driven input ends here, so a change to a case affects key, bar and label alike.
    // Values without a case do nothing.
    switch (befehl) {
    case Befehl::MenuZeigen: MenuZeigen(); break;
    case Befehl::NaechsteSeite: NaechsteSeite(); break;
    case Befehl::SeiteKopie:
        Tag.clear();
        Umschalten(1, -1);
        break;
    case Befehl::SeiteGalerie:
        Tag.clear();
        Umschalten(2, -1);
        break;
    case Befehl::SeiteAusschnitt: Umschalten(3, -1); break;
    case Befehl::Abbrechen:
        // Stops whatever may be in progress: the photo timer, both kinds of dragging, marking mode
        // and transparency. Abgebrochen is set first so that it already holds while Abbruch runs.
        Abgebrochen = true;
        Abbruch();
        TimerFoto.Enabled(false);
        BildZiehen = false;
        if (Seiteaktuell == 4)
            Umschalten(1, -1);
        // Seiteaktuell is read again here, after page 4 may have been left for page 1.
        if (Seiteaktuell == 3) {
            // Brings back the tool column, which tool 0 hides; this is a way to get it again.
            Picture5.Visible(true);
            Rechteckpunkte(0);
            Picture3.Visible(false);
        }
        Shape1.Visible(false);
        AusschnittZiehen = false;
        Markiermodus = 0;
        if (Fenstertransparent) {
            Fenstertransparent = 0;
            qx::FensterDurchsichtig(hWnd(), 255);
        }
        break;
    case Befehl::KopieLeeren: KopieLeeren(); break;
    case Befehl::Galerie: BilderGalerie(); break;
    case Befehl::Fensterkopie: Fensterkopie(); break;
    case Befehl::Snapshot: Command2_Click(); break;
    case Befehl::FotoKnopf: FotoKnopf(); break;
    case Befehl::RekorderUmschalten: RekorderUmschalten(); break;
    case Befehl::Kopieren: Kopieren(0); break;
    case Befehl::KopierenViertel: Kopieren(1); break;
    case Befehl::KopierenAchtel: Kopieren(2); break;
    case Befehl::DateinameInfo: DateinameInfo(); break;
    case Befehl::Sekundentakt: SekundentaktStarten(); break;
    case Befehl::Zwischenablage: ZwischenablageZeigen(); break;
    case Befehl::LetzteBilderFragen: LetzteBilderFragen(); break;
    case Befehl::Einfuegen: Einfuegen(); break;
    case Befehl::ABKopierer: ABKopiererZeigen(); break;
    case Befehl::BilderLoeschen: BildXLöschen(L"Fragen"); break;
    case Befehl::BilderKopieren: BildXKopieren(Markiermodus ? L"" : L"Fragen"); break;
    case Befehl::GalerieMarkierenLoeschen: GalerieMarkierenLoeschen(); break;
    case Befehl::GalerieOrdnerOeffnen: GalerieOrdnerOeffnen(); break;
    case Befehl::Hintergrundbild: Hintergrundbild(0); break;
    case Befehl::BildInfo: BildInfoZeigen(); break;
    case Befehl::AlbumDia:
        HauptfensterImVordergrund(false);
        GalerieAlbumfensterZeigen();
        break;
    case Befehl::KopierenMenu:
        // Opens the menu in line with gallery button 5 and 2000 twips plus the button's height
        // above the lower edge: a height of 9000 and a button of 400 give 6600.
        kit::PopupMenu(*this, mnuGrößenkopierenX, 0, GallerieMenu(5).Left(),
                       ScaleHeight() - 2000 - GallerieMenu(5).Height());
        break;
    case Befehl::Transparenz: FensterTransparentUmschalten(); break;
    case Befehl::IconFenster: IconFensterOeffnen(); break;
    case Befehl::Ausschneiden: AusschneidenMenu(); break;
    case Befehl::ZoomMinus: ZoomSchritt(-1); break;
    case Befehl::ZoomPlus: ZoomSchritt(1); break;
    case Befehl::Standardprogramm: BildOeffnenMit(L"", L""); break;
    case Befehl::FotoAktivesFenster: FotoAktivesFenster(); break;
    case Befehl::Beenden: Unload(kit::vbFormCode); break;
    default: break;
    }
}

void Form1::IconFensterOeffnen()
{
    HauptfensterImVordergrund(false);
    kit::Form& fenster = kit::Fenster<Form2_ico>();
    fenster.Show();
    fenster.Visible(true);
}

// ---- Toolbar, status bar and the pop-up ----

void Form1::Menuleiste_ObenUnten(const std::wstring& Schalter)
{
    MenuBearbeiten();
    if (const auto befehl = LeistenBefehl(Schalter)) {
        // The menu gets a fixed place at the left edge and the top of Picture1, so it drops out
        // below the bar. MenuZeigen passes no position, which is why this command does not go
        // through Ausfuehren. A key without a command ends here after the refresh.
        if (*befehl == Befehl::MenuZeigen) {
            MenuBearbeiten();
            kit::PopupMenu(*this, mnuBearbeiten, 0, 0, Picture1.Top());
            return;
        }
        Ausfuehren(*befehl);
    }
}

void Form1::MenuBearbeiten()
{
    // The marks are worked out from settings, shortcut files and fields each time instead of being
    // tracked, so this has to run before a menu is shown for them to be right.
    mnuFensterPositionEinschalten.Checked(GetSettingZahl(L"Optionen", L"FensterPositionEinschalten", 0) != 0);
    mnuStartmenü.Checked(VerknuepfungDa(CSIDL_PROGRAMS));
    mnuDesktop.Checked(VerknuepfungDa(CSIDL_DESKTOPDIRECTORY));
    mnuAutostart.Checked(VerknuepfungDa(CSIDL_STARTUP));
    // The item's own Tag serves as the flag: any text in it means the copying by the second is
    // switched on.
    mnuKopieimSekundentakt.Checked(!mnuKopieimSekundentakt.Tag.empty());
    mnuSchaltertöne.Checked(GetSettingZahl(L"Optionen", L"Schaltertöne", 1) == 1);
    mnuBildimRahmen(0).Enabled(Seiteaktuell == 1 || Seiteaktuell == 3);
    mnuBildimRahmen(1).Enabled(Seiteaktuell == 3);
    // File1_ serves as a counter here: pattern and folder make it list the small preview files,
    // and their number goes into the caption.
    File1_.Pattern(L"Mini*.*");
    File1_.Path(OrdnerBilderTemp);
    mnuCacheMenu.Caption(L">>Cache= " + std::to_wstring(File1_.ListCount()) + L" Bilder in " + OrdnerBilderTemp);
    for (int i = 0; i < 3; ++i)
        mnuMenüobenuntenX(i).Checked(false);
    const long modus = GetSettingZahl(L"Optionen", L"MenuleisteObenUnten", 0);
    // The mode comes from a stored setting, so a number without a menu item is skipped and leaves
    // all three unticked.
    if (mnuMenüobenuntenX.Loaded(static_cast<int>(modus)))
        mnuMenüobenuntenX(static_cast<int>(modus)).Checked(true);
    for (int i = 1; i <= 5; ++i)
        mnuZoomX(i).Checked(false);
    // An empty Tag reads as 0 and lies outside 1 to 5, so no step is ticked until one has been
    // chosen or worked out.
    const int zoom = _wtoi(mnuZoomX(0).Tag.c_str());
    if (zoom >= 1 && zoom <= 5)
        mnuZoomX(zoom).Checked(true);
}

void Form1::MenuZeigen()
{
    MenuBearbeiten();
    kit::PopupMenu(*this, mnuBearbeiten);
}

void Form1::MenuleisteSetzen(int modus)
{
    // The mode is stored before Form_Resize is called, which lays the window out again; with the
    // order reversed the layout would still see the old value.
    SaveSetting(L"Optionen", L"MenuleisteObenUnten", std::to_wstring(modus));
    Form_Resize();
}

// ---- Page labels and hover captions ----

void Form1::HoverCaption(const std::wstring& text)
{
    const std::wstring neu = Programm().Produktname + L" - " + text;
    // Mouse moves come in quick succession, so the title is set just when the text differs, which
    // avoids needless repainting.
    if (Caption() != neu)
        Caption(neu);
}

void Form1::BeschriftungenZuruecksetzen(const std::wstring& name)
{
    // Remembers the place under the mouse and does the work once per change of place. An empty
    // name skips the check and forces a reset.
    if (!name.empty() && name == letzteBeschriftung_)
        return;
    letzteBeschriftung_ = name;
    for (kit::Label& label : Label4) {
        // The first pass saves each label's own colour as a decimal number in Tag, and later
        // passes restore it from there. It must come before any hover colour is set, and Tag may
        // hold nothing but a number, or std::stoul throws.
        if (label.Tag.empty())
            label.Tag = std::to_wstring(label.ForeColor());
        label.ForeColor(static_cast<COLORREF>(std::stoul(label.Tag)));
        label.BackStyle = kit::vbTransparent;
        label.BorderStyle = 0;
        label.Refresh();
    }
    Shape3.BorderColor(Markiermodus ? RGB(255, 0, 0) : RGB(0, 0, 255));
}

void Form1::Label4_MouseMove(int index)
{
    kit::Label& label = Label4(index);
    HoverCaption(label.ToolTipText());
    // A red label is left as it is: it gets neither the hover look nor a reset of the others.
    if (label.ForeColor() == RGB(255, 0, 0))
        return;
    // The index is part of the name, so going from label 3 to label 4 counts as a change. The
    // reset has to come before the colours below, or it would wipe them out again.
    BeschriftungenZuruecksetzen(L"Label4" + std::to_wstring(index));
    label.ForeColor(RGB(0, 0, 64));
    label.BackStyle = kit::vbOpaque;
    label.BackColor(kLabelHover);
    label.Refresh();
}

void Form1::Label4_MouseUp(int index, int button)
{
    if (button != kit::vbLeftButton) {
        MenuZeigen();
        return;
    }
    for (const auto& beschriftung : Seitenbeschriftungen()) {
        if (beschriftung.index != index)
            continue;
        if (beschriftung.linksklick == Befehl::SeiteAusschnittOderLoeschen) {
            // One label has two meanings, told apart by its current caption: "%" opens the crop
            // page, any other text starts deleting pictures.
            if (Label4(index).Caption() == L"%") {
                Tag.clear();
                Umschalten(3, -1);
            } else {
                Ausfuehren(Befehl::BilderLoeschen);
            }
            return;
        }
        Ausfuehren(beschriftung.linksklick);
    }
}

void Form1::Leiste_MouseMove(bool werkzeugleiste, int x)
{
    if (werkzeugleiste && ProgressBar1_.Visible())
        return;
    std::wstring tipp;
    if (werkzeugleiste) {
        for (int i = 1; i <= Toolbar1.Buttons.Count(); ++i)
            if (Toolbar1.Buttons(i).Left() < x)
                tipp = Toolbar1.Buttons(i).ToolTipText;
    } else {
        for (int i = 1; i <= StatusBar1_.Panels.Count(); ++i)
            if (StatusBar1_.Panels(i).Left() < x)
                tipp = StatusBar1_.Panels(i).ToolTipText();
    }
    HoverCaption(tipp);
    Vorschau.Visible(false);
}

void Form1::GallerieMenu_MouseUp(int index, int button)
{
    const auto knoepfe = Galerieknoepfe();
    if (index < 0 || index >= static_cast<int>(knoepfe.size()))
        return;
    // This button does two things: the left mouse button goes to the saved window position, any
    // other one saves the present position.
    if (knoepfe[index].befehl == Befehl::Fensterposition) {
        if (button == kit::vbLeftButton)
            FensterpositionGehezu();
        else
            FensterpositionSpeichern();
        return;
    }
    Ausfuehren(knoepfe[index].befehl);
}

// ---- Moving the window ----

void Form1::Picture1_MouseDown(int button, int, int x, int y)
{
    if (button != kit::vbLeftButton || (x == 0 && y == 0))
        return;
    // The mouse press has given the picture the capture, which must be released first. Windows
    // then takes the message for a press on the title bar and moves the window itself; the call
    // returns when the drag is over.
    ReleaseCapture();
    SendMessageW(hWnd(), WM_NCLBUTTONDOWN, HTCAPTION, 0);
}

}  // namespace zelqor
