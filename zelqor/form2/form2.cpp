/*
 * Builds the viewer window and routes keys, mouse and buttons to stepping, the slide show and the
 * size formats. Form_Load creates the controls, connects their handlers and then lays them out;
 * Form_Activate fills the status bar and the filter from Image1.Tag, which carries the path of the
 * shown picture. The inner size of Picture1 is the window format, which Label1 shows in pixels. A
 * non-empty Frame1.Tag pins the format bar, and FormatleisteAusblenden respects it.
 */
#include "zelqor/form2/form2.h"

#include "common/dialogs/dialoge.h"
#include "common/kit/controls/mauszeiger.h"
#include "common/kit/twips.h"
#include "common/runtime/einstellungen.h"
#include "common/runtime/programm.h"
#include "common/runtime/ressourcen.h"
#include "common/util/pfade.h"
#include "shared_windows/bildbetrachter/diaregeln.h"
#include "zelqor/bild/bildablage.h"

#include <algorithm>

namespace zelqor {
namespace {

struct Knopf {
    const wchar_t* tipp;
};
// The position is the button's index: the same number picks the face in KnopfMalen and the action
// in CommandDia.Click, so the three have to be changed together. Gestalten reads eight entries.
constexpr Knopf kKnoepfe[] = {
    {L"Bild am Anfang"}, {L"Bild vorher"}, {L"Listen-Mitte"}, {L"Bild nachher"}, {L"Bild am Ende"},
    {L"Diashow, Bilder automatisch nacheinander zeigen"}, {L"Speichern unter..."}, {L"< Dia-Leiste ausblenden"},
};

// The faces of the slide bar's buttons, drawn as our own pictures: bars and triangles for
// the steps, "Dia", the save picture, and the hide arrow.
void KnopfMalen(kit::PictureBox& knopf, int index)
{
    knopf.AutoRedraw(true);
    knopf.Cls();
    HDC dc = knopf.hDC();
    if (!dc)
        return;
    const int b = kit::TwipsZuPixelX(knopf.ScaleWidth()), h = kit::TwipsZuPixelY(knopf.ScaleHeight());
    // A third of the shorter side, but at least 4 pixels: a button of 60 x 24 gives 8, with the
    // centre at 30, 12.
    const int e = std::max(4, std::min(b, h) / 3);  // half the glyph's edge
    const int mx = b / 2, my = h / 2;
    HGDIOBJ altPinsel = SelectObject(dc, GetStockObject(BLACK_BRUSH));
    HGDIOBJ altStift = SelectObject(dc, GetStockObject(BLACK_PEN));
    // The tip lies on the middle line and the back edge stands upright at `rueck`, so the triangle
    // points left when `spitze` is smaller than `rueck` and right when it is larger.
    auto dreieck = [&](int spitze, int rueck, bool rechts) {
        const POINT p[3] = {{rechts ? spitze : spitze, my}, {rueck, my - e}, {rueck, my + e}};
        Polygon(dc, p, 3);
    };
    auto balken = [&](int x) { Rectangle(dc, x, my - e, x + std::max(2, e / 3), my + e + 1); };
    switch (index) {
    // With e = 8 and mx = 30 the bar starts at 22 and the triangle runs from its back at 38 to its
    // tip at 26.
    case 0:
        balken(mx - e);
        dreieck(mx - e / 2, mx + e, false);
        break;
    case 1: dreieck(mx - e / 2, mx + e / 2, false); break;
    case 2: {
        const POINT raute[4] = {{mx, my - e}, {mx + e, my}, {mx, my + e}, {mx - e, my}};
        Polygon(dc, raute, 4);
        break;
    }
    case 3: dreieck(mx + e / 2, mx - e / 2, true); break;
    case 4:
        dreieck(mx + e / 2, mx - e, true);
        balken(mx + e / 2);
        break;
    case 5:
    case 7: {
        SetBkMode(dc, TRANSPARENT);
        LOGFONTW schrift{};
        schrift.lfHeight = -std::max(8, h * 5 / 9);
        schrift.lfWeight = FW_BOLD;
        wcscpy_s(schrift.lfFaceName, L"MS Sans Serif");
        HFONT font = CreateFontIndirectW(&schrift);
        HGDIOBJ altFont = SelectObject(dc, font);
        RECT r{0, 0, b, h};
        DrawTextW(dc, index == 5 ? L"Dia" : L"<", -1, &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        // A font must not be deleted while it is selected, so the old one goes back first.
        SelectObject(dc, altFont);
        DeleteObject(font);
        break;
    }
    case 6:
        if (HBITMAP bild = BildLaden(L"MENUICONSPEICHERN")) {
            kit::BildZeichnen(dc, kit::Bild::Leihen(bild), mx - 8, my - 8, 16, 16, true);
            DeleteObject(bild);
        }
        break;
    default: break;
    }
    SelectObject(dc, altPinsel);
    SelectObject(dc, altStift);
    knopf.Refresh();
}

}  // namespace

Form2::Form2()
{
    KeyPreview = true;
    TimerDia.Interval(60);
    TimerDia.Enabled(false);
    File1.Pattern(L"*.bmp");
}

void Form2::Gestalten()
{
    Caption(L"Dia");
    StatusBar1.Align(kit::vbAlignBottom);
    StatusBar1.Erstellen(*this, 0, 5000, 7000, 330);
    // StatusBar1_PanelClick tells the panels apart by their position from 1, so this order is
    // fixed. The first stays without text until a picture path is known.
    const struct {
        const wchar_t* key;
        const wchar_t* text;
        const wchar_t* tipp;
    } panels[] = {{L"", L"", L"Datei-Namen kopieren... = Rechte Maustaste"},
                  {L"Dia", L"Dia", L"Dia-Leiste"},
                  {L"Formate", L"Formate", L"Bild-Formate BxH"}};
    for (const auto& p : panels) {
        kit::Panel& panel = StatusBar1.Panels.Add(0, p.key, p.text);
        panel.ToolTipText(p.tipp);
        panel.AutoSize(kit::sbrContents);
    }

    Picture1.BorderStyle(kit::vbBSNone);
    Picture1.BackColor(GetSysColor(COLOR_HIGHLIGHT));
    Picture1.ForeColor(GetSysColor(COLOR_GRAYTEXT));
    kit::Schrift fett = Picture1.Font();
    fett.Name = L"MS Sans Serif";
    fett.Size = 18;
    fett.Bold = true;
    Picture1.Font(fett);
    Picture1.Erstellen(*this, 0, 0, 7000, 4000);
    Image1.Stretch(true);
    Image1.MousePointer(kit::vbSizeAll);
    Image1.ToolTipText(L"Kopieren... = Rechte Maustaste");
    Image1.Erstellen(Picture1, 0, 0, 7000, 4000);
    File1.Visible(false);
    File1.Erstellen(*this, 0, 0, 1000, 1000);

    FrameDia.BorderStyle(0);
    FrameDia.Visible(false);
    FrameDia.Erstellen(*this, 0, 4000, 7000, 700);
    std::array<const wchar_t*, 8> tipps{};
    for (int i = 0; i < 8; ++i)
        tipps[i] = kKnoepfe[i].tipp;
    DialeisteErstellen(7000, {L"*.bmp;*.jpg;*.wmf;*.ico;*.cur", L"*.bmp", L"*.jpg", L"*.wmf", L"*.ico", L"*.cur", L"*.*"},
                       tipps, false);

    Label2.Caption(L"<");
    Label2.FontBold(true);
    kit::Schrift gross = Combo1.Font();
    gross.Name = L"MS Sans Serif";
    gross.Size = 13.5;
    FormatleisteErstellen(4000, 7000, gross);
}

void Form2::Ereignisse()
{
    // Buttons 0 to 4 pass their index on as the kind of step; the arrow keys use the same codes, 1
    // for back and 3 for forward.
    CommandDia.Click = [this](int i) {
        if (i <= 4)
            DiaSchritt(i);
        else if (i == 5)
            DiaschauUmschalten();
        else if (i == 6)
            BildSpeichernUnter();
        else
            FrameDia.Visible(false);
    };
    ComboDia(1).Change = [this] { FilterGeaendert(); };
    ComboDia(1).Click = [this] { FilterGeaendert(); };
    // Loads on release, so one drag costs one picture. DiaIndex is a text, and empty means that no
    // list entry is chosen.
    Slider1.MouseUp = [this](int, int, int, int) {
        DiaIndex = std::to_wstring(Slider1.Value());
        DiaZeigen();
    };
    TimerDia.Timer = [this] { TimerDia_Timer(); };
    Combo1.GotFocus = [this] { GroessenlisteFuellen(); };
    Combo1.Click = [this] { FormatAnwenden(); };
    Combo1.Change = [this] { FormatAnwenden(); };
    Combo1.KeyUp = [this](int& taste, int) {
        FormatAnwenden();
        if (taste == VK_RETURN)
            return;
        SaveSetting(L"Optionen", L"Fenster2Bildformat", Combo1.Text());
        Combo1.AddItem(Combo1.Text());
    };
    Label1.Click = [this] { Label1_Click(); };
    Label2.Click = [this] { Label2_Click(); };
    StatusBar1.PanelClick = [this](kit::Panel& panel) { StatusBar1_PanelClick(panel.Index()); };
    // The sizes are kept in twips; at 96 dpi 15 of them make a pixel, so 9600 reads as 640.
    // BildKopieren quotes this caption.
    StatusBar1.MouseMove = [this](int, int, int, int) {
        Label1.Caption(std::to_wstring(kit::TwipsZuPixelX(Picture1.ScaleWidth())) + L" x " +
                       std::to_wstring(kit::TwipsZuPixelY(Picture1.ScaleHeight())) + L" Pixel");
    };
    Picture1.DblClick = [this] { Form_DblClick(); };
    Picture1.MouseMove = [this](int, int, int, int) { Combo1.Visible(false); };
    Picture1.MouseUp = [this](int b, int, int, int) {
        if (b == kit::vbRightButton)
            BildKopieren();
    };
    Image1.MouseDown = [this](int b, int, int x, int y) {
        if (b != kit::vbLeftButton)
            return;
        Ziehen = true;
        ZiehX = x;
        ZiehY = y;
    };
    // The grip point is subtracted so that the image stays under the pointer: taken at 40 with
    // Left at 100, a pointer at 55 moves Left to 115.
    Image1.MouseMove = [this](int, int, int x, int y) {
        if (Ziehen)
            Image1.Move(Image1.Left() + x - ZiehX, Image1.Top() + y - ZiehY);
    };
    Image1.MouseUp = [this](int b, int, int, int) { Image1_MouseUp(b); };
    Image1.DblClick = [this] { Image1_DblClick(); };
}

// The handlers are connected after the setup, so filling the controls in Gestalten doesn't run
// them. Form_Resize comes last because it gives Picture1 the full area only while Frame1 is
// hidden.
void Form2::Form_Load()
{
    Gestalten();
    Ereignisse();
    Picture1.AutoRedraw(true);
    FormatleisteAusblenden();
    Form_Resize();
}

// Needs Image1.Tag filled beforehand: the status panel and the filter built by DiaMuster both come
// from it, the latter together with the current year.
void Form2::Form_Activate()
{
    Image1.Visible(true);
    StatusBar1.Panels(1).Text(Image1.Tag);
    SYSTEMTIME jetzt;
    GetLocalTime(&jetzt);
    const std::wstring muster = qx::DiaMuster(Image1.Tag, jetzt.wYear);
    ComboDia(1).Text(muster);
    ComboDia(1).AddItem(muster);
    ComboDia(0).Text(L"1");
    GroessenlisteFuellen();
}

void Form2::Form_Unload(int&) { TimerDia.Enabled(false); }

// ---- Layout ----

void Form2::Form_Resize()
{
    if (!Picture1.Erstellt() || WindowState() == kit::vbMinimized)
        return;
    const int W = ScaleWidth();
    const int H = ScaleHeight();
    const int status = StatusBar1.Visible() ? StatusBar1.Height() : 0;
    // While the format bar is shown Picture1 keeps its size, so resizing the window doesn't undo a
    // chosen format.
    if (!Frame1.Visible())
        Picture1.Move(0, 0, W, std::max(0, H - status));
    Image1.Move(0, 0, Picture1.ScaleWidth(), Picture1.ScaleHeight());

    const int leiste = std::max(0, Width() - 70);
    Frame1.Move(0, std::max(0, H - status - Combo1.Height()), leiste, Combo1.Height());
    Combo1.Move(0, 0, std::max(0, leiste - Label2.Width()), Combo1.Height());
    Label2.Move(Combo1.Width(), 0, Label2.Width(), Combo1.Height());
    Label1.Move(0, 0, leiste, Combo1.Height());

    const int h = ComboDia(0).Height();
    FrameDia.Move(0, std::max(0, H - status - h - Slider1.Height()), leiste, h + Slider1.Height());
    // The width beside the first box is split into tenths, two for the filter box and one for each
    // of the eight buttons. With leiste 7000 and a first box of 860, b is 600.
    const int b = std::max(1, (leiste - ComboDia(0).Width() - 140) / 10);
    ComboDia(0).Move(0, 0, ComboDia(0).Width(), h);
    ComboDia(1).Move(ComboDia(0).Width(), 0, 2 * b, h);
    int links = ComboDia(1).Left() + ComboDia(1).Width();
    for (int i = 0; i < 8; ++i) {
        CommandDia(i).Move(links, 0, b, h);
        KnopfMalen(CommandDia(i), i);
        links += b;
    }
    Slider1.Move(0, h, leiste, Slider1.Height());
    FrameDia.ZOrder(0);
    if (Label1.Visible())
        Label1.Caption(std::to_wstring(kit::TwipsZuPixelX(Picture1.ScaleWidth())) + L" x " +
                       std::to_wstring(kit::TwipsZuPixelY(Picture1.ScaleHeight())) + L" Pixel");
}

// ---- Keys and mouse ----

void Form2::Form_KeyUp(int& keyCode, int)
{
    switch (keyCode) {
    // Cancel is the default button, so a stray Return deletes nothing. The callback is tested
    // because calling an empty std::function throws.
    case VK_DELETE:
        if (Dialog().MsgBox(L"Das Bild in der Galerie löschen.\r\n\r\nWeiter...?",
                            vbOKCancel | vbQuestion | vbDefaultButton2 | vbMsgBoxSetForeground) == vbOK &&
            GalerieLoeschen)
            GalerieLoeschen();
        break;
    case VK_ESCAPE:
        // Asked before DiaschauAnhalten turns the timer off; afterwards it would no longer tell
        // whether a show was running, and the slide bar would stay hidden.
        if (TimerDia.Enabled())
            FrameDia.Visible(true);
        DiaschauAnhalten();
        Frame1.Visible(true);
        break;
    case VK_LEFT: DiaSchritt(1); break;
    case VK_RIGHT:
    case VK_SPACE:
    case VK_RETURN: DiaSchritt(3); break;
    default: break;
    }
}

// The text contains "Original", which DiaZeigen looks for, so the pictures that follow also get
// their own size. Combo1 is hidden first because FormatleisteAusblenden leaves the bar alone while
// it is visible.
void Form2::Form_DblClick()
{
    Combo1.Text(L"B x H im Original-Format");
    FormatAnwenden();
    Combo1.Visible(false);
    FormatleisteAusblenden();
}

void Form2::Form_MouseUp(int button, int, int, int)
{
    if (button == kit::vbRightButton)
        BildKopieren();
}

void Form2::Image1_MouseUp(int button)
{
    if (button == kit::vbLeftButton) {
        Ziehen = false;
        if (TimerDia.Enabled())
            DiaschauUmschalten();
        return;
    }
    Frame1.Visible(true);
    if (button == kit::vbRightButton)
        BildKopieren();
    Ziehen = false;
}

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

// Form_Resize lays Label1 across the whole bar, so the size box and Label2 have to be raised above
// it.
void Form2::Label1_Click()
{
    Frame1.Visible(true);
    Combo1.Visible(true);
    Combo1.ZOrder(0);
    Label2.Visible(true);
    Label2.ZOrder(0);
}

void Form2::Label2_Click()
{
    Combo1.Visible(false);
    Label2.Visible(false);
    Frame1.Tag.clear();
    Frame1.Visible(false);
}

// The bar goes away only when nothing holds it: a mark in Frame1.Tag shows it again, and an open
// size box leaves everything as it is.
void Form2::FormatleisteAusblenden()
{
    if (!Frame1.Tag.empty()) {
        Frame1.Visible(true);
        return;
    }
    if (Combo1.Visible())
        return;
    Frame1.Visible(false);
    Combo1.Visible(false);
    Label2.Visible(false);
}

void Form2::StatusBar1_PanelClick(int panel)
{
    // Runs before the choice of panel: a bar showing just Label1 is hidden here, so the third
    // panel then takes it as closed and opens it with the size box.
    FormatleisteAusblenden();
    if (panel == 1) {
        if (Dialog().MsgBox(L"Datei-Name\r\n" + Image1.Tag + L"\r\n\r\nDen Datei-Namen des Bildes kopieren?\r\n",
                            vbOKCancel | vbQuestion | vbDefaultButton2) == vbOK)
            TextInZwischenablage(Image1.Tag);
    } else if (panel == 2) {
        Frame1.Visible(false);
        FrameDia.Visible(!FrameDia.Visible());
    } else if (panel == 3) {
        FrameDia.Visible(false);
        if (!Frame1.Visible()) {
            Label1_Click();
            Frame1.Visible(true);
            GroessenlisteFuellen();
        } else {
            Label2_Click();
            Frame1.Visible(false);
        }
    }
}

// DiaZeigen calls this when a picture failed to load, with Image1 already emptied, so that the
// text on the area beneath can be seen.
void Form2::HinweisZeigen(const std::wstring& text)
{
    Picture1.AutoRedraw(true);
    Picture1.Cls();
    if (HDC dc = Picture1.hDC()) {
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, Picture1.ForeColor());
        HGDIOBJ alt = SelectObject(dc, kit::SchriftHandle(Picture1.Font()));
        TextOutW(dc, 0, 0, text.c_str(), int(text.size()));
        SelectObject(dc, alt);
    }
    Picture1.Refresh();
}

}  // namespace zelqor
