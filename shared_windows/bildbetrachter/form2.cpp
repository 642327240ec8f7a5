/*
 * Builds the viewer window, lays it out and turns keys and clicks into steps, size changes or
 * copies. Form_Load creates the controls, connects their events and does the first layout; after
 * that the handlers change a little state and call Form_Resize or DiaZeigen to make it visible.
 * Much of that state sits in the controls: Image1.Tag holds the path, DiaIndex the list position
 * as text, and the visibility of FrameDia decides how much height the picture gets. A resize also
 * starts Timer1, which can have the entry shown again.
 */
#include "shared_windows/bildbetrachter/form2.h"

#include "common/dialogs/dialoge.h"
#include "common/host/hauptfenster.h"
#include "common/kit/twips.h"
#include "common/runtime/format.h"
#include "common/util/pfade.h"
#include "common/util/programmstarter.h"
#include "shared_windows/webansicht/navigationsschutz.h"
#include "common/util/bildschirmfoto.h"
#include "common/util/knopfschrift.h"

#include <algorithm>

namespace {

// Face, font and tooltip of one slide bar button. The position in kKnoepfe is the index that
// CommandDia.Click receives, so reordering the table also means changing the branches there.
struct Knopf {
    const wchar_t* text;
    const wchar_t* schrift;
    const wchar_t* tipp;
};
// The faces: triangles for the steps (with a bar at first and last), a dot for the middle,
// "Dia", "i" and Marlett's cross.
constexpr Knopf kKnoepfe[] = {
    {L"|\u25C4", L"Arial", L"Bild am Anfang"},
    {L"\u25C4", L"Arial", L"Rückwärts"},
    {L"h", L"Marlett", L"Listen-Mitte"},
    {L"\u25BA", L"Arial", L"Vorwärts  [Leertaste]"},
    {L"\u25BA|", L"Arial", L"Bild am Ende"},
    {L"Dia", L"MS Sans Serif", L"Diashow, Bilder automatisch nacheinander zeigen"},
    {L"i", L"MS Sans Serif", L"Infos Datei"},
    {L"r", L"Marlett", L"Dia-Leiste ausblenden    Esc-Taste"},
};

}  // namespace

Form2::Form2()
{
    KeyPreview = true;
    TimerDia.Interval(60);
    TimerDia.Enabled(false);
    // The timer ticks far more often than once a second; Timer1_Timer counts a tick only when the
    // clock text has changed.
    Timer1.Interval(60);
    File1.Pattern(L"*.bmp");
    File1.Hidden(true);
    File1.System(true);
    File2.Pattern(L"*.*");
}

// Parents are created before their children: Picture1 first, then PictureWeb inside it, then the
// web view inside PictureWeb.
void Form2::Gestalten()
{
    Caption(L"Form2");
    StatusBar1.Align(kit::vbAlignBottom);
    StatusBar1.Erstellen(*this, 0, 6000, 8000, 330);
    const struct {
        const wchar_t* key;
        const wchar_t* text;
        const wchar_t* tipp;
    } panels[] = {{L"", L"", L"Datei-Namen kopieren... = Rechte Maustaste"},
                  {L"", L"", L"Anzahl gefilterter Dateien u. Anzahl aller Dateien"},
                  {L"Dialeiste", L"Dialeiste", L"Dia-Leiste  Ein/Aus    Esc-Taste"}};
    // StatusBar1_PanelClick and the Panels(1) and Panels(2) calls go by position, so the order of
    // this table decides which panel shows the path, the counts and the bar switch.
    for (const auto& p : panels) {
        kit::Panel& panel = StatusBar1.Panels.Add(0, p.key, p.text);
        panel.ToolTipText(p.tipp);
        panel.AutoSize(kit::sbrContents);
    }

    Picture1.BorderStyle(kit::vbBSNone);
    Picture1.BackColor(GetSysColor(COLOR_HIGHLIGHT));
    Picture1.ForeColor(GetSysColor(COLOR_GRAYTEXT));
    Picture1.Erstellen(*this, 0, 0, 8000, 5000);
    PictureWeb.BorderStyle(kit::vbBSNone);
    PictureWeb.Visible(false);
    PictureWeb.Erstellen(Picture1, 0, 0, 8000, 5000);
    WebBrowser2 = qx::WebansichtErstellen(PictureWeb);
    qx::NavigationsschutzSetzen(*WebBrowser2);
    Image1.Stretch(true);
    Image1.MousePointer(kit::vbSizeAll);
    Image1.ToolTipText(L"Kopieren... = Rechte Maustaste");
    Image1.Erstellen(Picture1, 0, 0, 8000, 5000);
    File1.Visible(false);
    File1.Erstellen(*this, 0, 0, 1000, 1000);
    File2.Visible(false);
    File2.Erstellen(*this, 0, 0, 1000, 1000);

    FrameDia.BorderStyle(0);
    FrameDia.Erstellen(*this, 0, 5000, 8000, 700);
    // Schrift is changed in a local copy, so it has to be handed back through Font to reach the
    // control.
    kit::Schrift klein = ComboDia(0).Font();
    klein.Name = L"Microsoft Sans Serif";
    klein.Size = 9.75;
    ComboDia(0).Font(klein);
    std::array<const wchar_t*, 8> tipps{};
    for (int i = 0; i < 8; ++i)
        tipps[i] = kKnoepfe[i].tipp;
    DialeisteErstellen(8000,
                       {L"*.bmp;*.jpg;*.wmf;*.ico;*.cur;*.png", L"*.bmp", L"*.jpg", L"*.wmf", L"*.ico", L"*.cur",
                        L"*.png", L"*.*"},
                       tipps, true);

    Frame1.Visible(false);
    Label2.Caption(L"r");
    kit::Schrift marlett = Label2.Font();
    marlett.Name = L"Marlett";
    marlett.Bold = true;
    Label2.Font(marlett);
    kit::Schrift gross = Combo1.Font();
    gross.Name = L"MS Sans Serif";
    gross.Size = 13.5;
    FormatleisteErstellen(4600, 8000, gross);
}

void Form2::Ereignisse()
{
    // Buttons 0 to 4 pass their index straight on as the step, first to last; 5 switches the timed
    // show, 6 shows the file's properties, and the remaining one hides the bar and gives its
    // height back to the picture.
    CommandDia.Click = [this](int i) {
        if (i <= 4) {
            DiaSchritt(i);
        } else if (i == 5) {
            DiaschauUmschalten();
        } else if (i == 6) {
            FormatleisteAusblenden();
            std::wstring pfad = Image1.Tag;
            EigenschaftenZeigen(pfad);
        } else {
            FrameDia.Visible(false);
            Frame1.Visible(false);
            Form_Resize();
        }
    };
    ComboDia(1).Change = [this] { FilterGeaendert(); };
    ComboDia(1).Click = [this] { FilterGeaendert(); };
    // The entry changes when the mouse button is released, not while the slider is being dragged.
    Slider1.MouseUp = [this](int, int, int, int) {
        DiaIndex = std::to_wstring(Slider1.Value());
        DiaZeigen();
    };
    TimerDia.Timer = [this] { TimerDia_Timer(); };
    Timer1.Timer = [this] { Timer1_Timer(); };
    Combo1.Click = [this] { FormatAnwenden(); };
    Combo1.Change = [this] { FormatAnwenden(); };
    Label1.Click = [this] { Label1_Click(); };
    Label2.Click = [this] {
        Label2.Visible(false);
        Frame1.Tag.clear();
    };
    StatusBar1.PanelClick = [this](kit::Panel& panel) { StatusBar1_PanelClick(panel.Index()); };
    // Refreshes the size text when the mouse passes over the status bar; BildKopieren quotes this
    // caption in its question.
    StatusBar1.MouseMove = [this](int, int, int, int) {
        Label1.Caption(L"Pixel: " + std::to_wstring(kit::TwipsZuPixelX(Picture1.ScaleWidth())) + L" x "
                       + std::to_wstring(kit::TwipsZuPixelY(Picture1.ScaleHeight())));
    };
    Picture1.DblClick = [this] { Form_DblClick(); };
    Picture1.MouseUp = [this](int b, int, int, int) {
        if (b == kit::vbRightButton)
            BildKopieren();
    };
    WebBrowser2->Kontextmenue = [this](int, int) { BildKopieren(); };
    // Remembers the grabbed point. MouseMove then shifts the picture by the distance from it:
    // grabbed at x 300 and now at 340, Left goes from 0 to 40, so the point stays under the
    // pointer.
    Image1.MouseDown = [this](int, int, int x, int y) {
        Ziehen = true;
        ZiehX = x;
        ZiehY = y;
    };
    Image1.MouseMove = [this](int, int, int x, int y) {
        if (Ziehen)
            Image1.Move(Image1.Left() + x - ZiehX, Image1.Top() + y - ZiehY);
        else
            FormatleisteAusblenden();
    };
    Image1.MouseUp = [this](int b, int, int, int) { Image1_MouseUp(b); };
    Image1.DblClick = [this] { Image1_DblClick(); };
}

void Form2::Form_Load()
{
    // Gestalten has to run before Ereignisse, which dereferences the WebBrowser2 created there.
    Gestalten();
    Ereignisse();
    Picture1.AutoRedraw(true);
    FormatleisteAusblenden();
    File1.Path(OrdnerVonPfad(Image1.Tag));
    Form_Resize();
}

// Stops both timers so that no further tick starts a step or a new display while the window
// closes.
void Form2::Form_Unload(int&)
{
    TimerDia.Enabled(false);
    Timer1.Enabled(false);
}

// ---- Layout ----

void Form2::Form_Resize()
{
    // Before Gestalten has created the controls there is nothing to move, and a minimized window
    // has no area to share out.
    if (!Picture1.Erstellt() || WindowState() == kit::vbMinimized)
        return;
    const int W = ScaleWidth();
    const int H = ScaleHeight();
    const int status = StatusBar1.Visible() ? StatusBar1.Height() : 0;
    const int h = ComboDia(0).Height();
    // The slide bar takes two rows of height h, one for the buttons and one for the slider.
    // Hidden, it leaves both rows to the picture.
    Picture1.Move(0, 0, W, std::max(0, H - status - (FrameDia.Visible() ? 2 * h : 0)));
    Image1.Move(0, 0, Picture1.ScaleWidth(), Picture1.ScaleHeight());
    PictureWeb.Move(0, 0, Picture1.ScaleWidth(), Picture1.ScaleHeight());

    const int leiste = std::max(0, Width() - 70);
    // The format bar does not shrink the picture area; its frame lies over the lowest strip of it.
    Frame1.Move(0, std::max(0, H - status - Combo1.Height() - (FrameDia.Visible() ? 2 * h : 0)), leiste,
                Combo1.Height());
    Combo1.Move(0, 0, std::max(0, leiste - Label2.Width()), Combo1.Height());
    Label2.Move(Combo1.Width(), 0, Label2.Width(), Combo1.Height());
    Label1.Move(0, 0, leiste, Combo1.Height());

    FrameDia.Move(0, std::max(0, H - status - 2 * h), W, 2 * h);
    // The filter box takes four button widths, so the bar holds 8 + 4 of them.
    const int b = std::max(1, (W - ComboDia(0).Width() - 140) / (8 + 4));
    ComboDia(0).Move(0, 0, ComboDia(0).Width(), h);
    ComboDia(1).Move(ComboDia(0).Width(), 0, 4 * b, h);
    int links = ComboDia(1).Left() + ComboDia(1).Width();
    for (int i = 0; i < 8; ++i) {
        CommandDia(i).Move(links, 0, b, h);
        qx::KnopfBeschriften(CommandDia(i), kKnoepfe[i].text, kKnoepfe[i].schrift);
        links += b;
    }
    Slider1.Move(0, h, std::max(0, Width() - 100), h);
    if (Label1.Visible())
        Label1.Caption(std::to_wstring(kit::TwipsZuPixelX(Picture1.ScaleWidth())) + L" x "
                       + std::to_wstring(kit::TwipsZuPixelY(Picture1.ScaleHeight())));
    if (WebBrowser2)
        WebBrowser2->Anordnen();
    // Each resize starts the count again, so while the border is being dragged the entry is not
    // reloaded at every intermediate size.
    GroesseSekunden = 0;
    Timer1.Enabled(true);
}

// ---- Keys and mouse ----

void Form2::Form_KeyDown(int& keyCode, int) { gedrueckt_ = keyCode; }

// Keys act on release, so one held down with auto-repeat still makes a single step. Escape stops a
// running show and also toggles the slide bar.
void Form2::Form_KeyUp(int& keyCode, int)
{
    if (keyCode != gedrueckt_)
        return;
    gedrueckt_ = 0;
    switch (keyCode) {
    case VK_ESCAPE:
        if (TimerDia.Enabled())
            DiaschauUmschalten();
        FrameDia.Visible(!FrameDia.Visible());
        Form_Resize();
        break;
    case VK_LEFT: DiaSchritt(1); break;
    case VK_RIGHT:
    case VK_SPACE:
    case VK_RETURN: DiaSchritt(3); break;
    case VK_F1:
        if (HostVorhanden())
            Host().ProgrammInfoZeigen();
        break;
    default: break;
    }
}

// The text contains "original", which DiaZeigen looks for in Combo1; while it stays there, the
// size is applied again to each entry shown.
void Form2::Form_DblClick()
{
    Combo1.Text(L"B x H im Original-Format");
    FormatAnwenden();
    FormatleisteAusblenden();
}

void Form2::Form_MouseUp(int button, int, int, int)
{
    if (button == kit::vbRightButton)
        BildKopieren();
    else
        Image1_DblClick();
}

void Form2::Form_MouseMove(int, int, int, int) { FormatleisteAusblenden(); }

// Image1.MouseDown starts a drag with any button, so both paths here must end it. The left button
// also stops a running show.
void Form2::Image1_MouseUp(int button)
{
    if (button == kit::vbLeftButton) {
        Ziehen = false;
        if (TimerDia.Enabled())
            DiaschauUmschalten();
        return;
    }
    if (button == kit::vbRightButton)
        BildKopieren();
    Ziehen = false;
}

// The last call hides Frame1 in both branches; what remains is the mark in Frame1.Tag and, after
// the second branch, Combo1 and Label2 switched on.
void Form2::Image1_DblClick()
{
    if (Frame1.Visible()) {
        Frame1.Tag.clear();
        Frame1.Visible(false);
    } else {
        Frame1.Tag = L"1";
        Label1_Click();
    }
    FormatleisteAusblenden();
}

// Form_Resize puts Label1 and Combo1 at the same place, so the box and Label2 have to be raised to
// the front.
void Form2::Label1_Click()
{
    Combo1.Visible(true);
    Combo1.ZOrder(0);
    Label2.Visible(true);
    Label2.ZOrder(0);
}

// Quendrix never shows the format bar.
void Form2::FormatleisteAusblenden() { Frame1.Visible(false); }

void Form2::StatusBar1_PanelClick(int panel)
{
    FormatleisteAusblenden();
    if (panel == 1) {
        // The second button, Cancel, is preset, so a hasty Enter leaves the clipboard alone.
        if (Dialog().MsgBox(L"Datei-Name\r\n" + Image1.Tag + L"\r\n\r\nDen Datei-Namen des Bildes kopieren?\r\n",
                            vbOKCancel | vbQuestion | vbDefaultButton2)
            == vbOK)
            qx::TextInZwischenablage(Image1.Tag);
    } else if (panel == 2) {
        Dialog().MsgBox(File1.Path() + L"\r\n\r\n" + std::to_wstring(File1.ListCount()) + L" Dateien nach Filter\r\n"
                            + std::to_wstring(File2.ListCount()) + L" Dateien im Ordner",
                        vbInformation);
    } else if (panel == 3) {
        FrameDia.Visible(!FrameDia.Visible());
        // The show is stopped here through its timer and not through DiaschauUmschalten, so button
        // 5 is given button 0's colour directly.
        CommandDia(5).BackColor(CommandDia(0).BackColor());
        TimerDia.Enabled(false);
        FrameDia.ZOrder(0);
        Form_Resize();
    }
}
