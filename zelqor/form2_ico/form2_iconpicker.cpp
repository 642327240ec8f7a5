/*
 * Captures a piece of the screen through a translucent topmost window and hands it to the icon
 * maker as a picture. Loading stretches a hidden picture box and a hint label over the client
 * area; activation then gives the window its size and lets it follow the pressed mouse. The mouse
 * handlers and F1 lead to FotoAufnehmen, which hides the window, copies the pixels under it and
 * shows it again. Tag changes to "1" with the first photo and keeps later activations from
 * starting over.
 */
#include "zelqor/form2_ico/form2_iconpicker.h"

#include "common/dialogs/dialoge.h"
#include "common/kit/twips.h"
#include "common/runtime/programm.h"
#include "common/util/fenstereffekte.h"
#include "common/util/pfade.h"
#include "zelqor/form2_ico/form2_ico.h"

namespace zelqor {

namespace {

constexpr COLORREF PICKER_GRUEN = RGB(0, 192, 0);

// Copies the screen area into a new bitmap (the caller owns it); nullptr when that fails.
HBITMAP Bildschirmkopie(const RECT& bereich)
{
    const int breite = bereich.right - bereich.left, hoehe = bereich.bottom - bereich.top;
    // BitBlt needs a real area, so an empty or inverted rectangle ends here before a device
    // context is taken.
    if (breite <= 0 || hoehe <= 0)
        return nullptr;
    HWND desktop = GetDesktopWindow();
    HDC bildschirm = GetDC(desktop);
    if (!bildschirm)
        return nullptr;
    HDC ziel = CreateCompatibleDC(bildschirm);
    // Made compatible with the screen, not with ziel: a fresh memory context holds a 1 x 1
    // monochrome bitmap, and a copy modelled on it would lose its colours.
    HBITMAP kopie = CreateCompatibleBitmap(bildschirm, breite, hoehe);
    HGDIOBJ alt = SelectObject(ziel, kopie);
    const bool kopiert = BitBlt(ziel, 0, 0, breite, hoehe, bildschirm, bereich.left, bereich.top, SRCCOPY);
    // The bitmap has to leave the context before it is handed out or deleted, because GDI does not
    // delete a bitmap that is still selected.
    SelectObject(ziel, alt);
    DeleteDC(ziel);
    ReleaseDC(desktop, bildschirm);
    if (!kopiert) {
        DeleteObject(kopie);
        return nullptr;
    }
    return kopie;
}

}  // namespace

// Keeps a reference to the icon maker, which therefore has to outlive the picker.
Form2_ICONpicker::Form2_ICONpicker(Form2_ico& iconMacher) : iconMacher_(iconMacher)
{
    Caption(L"Foto-Icon");
    KeyPreview = true;
    BackColor(PICKER_GRUEN);
}

void Form2_ICONpicker::Form_Load()
{
    Picture1.Visible(false);
    Picture1.BorderStyle(kit::vbBSNone);
    Picture1.ToolTipText(L"Maustaste gedrückt halten und verschieben /  Re. Maustaste Foto [F1]       [Esc]=Abbrechen");
    Picture1.Erstellen(*this, 0, 0, ScaleWidth(), ScaleHeight());
    // A left press starts moving the window, while another button takes the photo at once. A left
    // press at exactly 0,0 does nothing here.
    Picture1.MouseDown = [this](int button, int, int x, int y) {
        if (button != kit::vbLeftButton)
            FotoAufnehmen();
        else if (x > 0 || y > 0)
            RahmenZiehen();
    };
    Picture1.MouseUp = [this](int, int, int, int) { FotoAufnehmen(); };
    Picture1.DblClick = [this] { FotoAufnehmen(); };
    Label1.Alignment = kit::vbCenter;
    Label1.ForeColor(RGB(255, 255, 255));
    Label1.MouseMove = [this](int, int, int, int) { Label1.Visible(false); };
    Label1.Erstellen(*this, 0, 0, ScaleWidth(), ScaleHeight());
    Label1.Caption(std::to_wstring(kit::TwipsZuPixelX(ScaleWidth())) + L" x " +
                   std::to_wstring(kit::TwipsZuPixelY(ScaleHeight())) +
                   L" Pixel\r\n\r\n[Esc] = Abbrechen\r\n\r\nMaustaste gedrückt halten und verschieben");
    // The program folder; the private temp folder where the program runs from no folder of a drive.
    const std::wstring ordner = ProgrammOrdner();
    // The file name is appended without a separator, so the folder text has to end in one.
    IconTempdatei = (ordner.empty() ? ProgrammTempOrdner(Programm().Produktname) : ordner) + L"~icontempdatei.bmp";
}

void Form2_ICONpicker::Form_Activate()
{
    // Once a photo was begun, activation must not resize the window, make it translucent again or
    // start another drag.
    if (Tag == L"1")
        return;
    SetWindowPos(hWnd(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    qx::FensterDurchsichtig(hWnd(), 180);
    RahmenZiehen();
}

void Form2_ICONpicker::RahmenZiehen()
{
    Move(Left(), Top(), kit::PixelZuTwipsX(IconBreite), kit::PixelZuTwipsX(IconHöhe));
    qx::FensterDurchsichtig(hWnd(), 180);
    // The system moves the window with the mouse for as long as the left button is held;
    // without a pressed button there is nothing to follow.
    if (GetAsyncKeyState(VK_LBUTTON) < 0) {
        // The control under the pointer holds the mouse capture after a press. It has to let go,
        // or the system's move loop would not get the mouse. The message then acts like a press on
        // a title bar, which this borderless window lacks.
        ReleaseCapture();
        SendMessageW(hWnd(), WM_NCLBUTTONDOWN, HTCAPTION, 0);
    }
}

// FotoAufnehmen copies the area of Picture1, so the box has to keep covering the whole client
// area.
void Form2_ICONpicker::Form_Resize()
{
    Picture1.Move(0, 0, ScaleWidth(), ScaleHeight());
    Label1.Move(0, 0, ScaleWidth(), ScaleHeight());
}

void Form2_ICONpicker::Form_MouseMove(int, int, int x, int y)
{
    Label1.Visible(false);
    // Centres the window on the pointer: with Left 1000, x 300 and Width 480 the new Left is 1000
    // + 300 - 240 = 1060, which puts the pointer 240 from the left edge.
    Move(Left() + x - Width() / 2, Top() + y - Height() / 2, Width(), Height());
}

void Form2_ICONpicker::Form_MouseUp(int, int, int, int) { FotoAufnehmen(); }

void Form2_ICONpicker::Form_DblClick() { FotoAufnehmen(); }

void Form2_ICONpicker::Form_KeyUp(int& keyCode, int)
{
    if (keyCode == VK_F1)
        FotoAufnehmen();
    else if (keyCode == VK_ESCAPE)
        mBeenden();
}

void Form2_ICONpicker::FotoAufnehmen()
{
    Picture1.BackColor(RGB(0, 0, 0));
    Picture1.Picture({});
    Picture1.Visible(true);
    // Set before the window is hidden, because SW_SHOWNORMAL activates it again and Form_Activate
    // checks this mark.
    Tag = L"1";
    RECT bereich{};
    if (!GetWindowRect(Picture1.hWnd(), &bereich)) {
        Dialog().MsgBox(L"Die Abmessungen des Fensters konnten nicht bestimmt werden.", vbOKOnly, Programm().Produktname);
        return;
    }
    // The screen behind the picker is redrawn before the copy.
    ShowWindow(hWnd(), SW_HIDE);
    kit::DoEvents();
    HBITMAP kopie = Bildschirmkopie(bereich);
    // Shown again before the result is checked, so that a failed copy does not leave the picker
    // hidden.
    ShowWindow(hWnd(), SW_SHOWNORMAL);
    if (!kopie) {
        Dialog().MsgBox(L"Die Bildschirmkopie (Snapshot) konnte nicht erstellt werden.", vbOKOnly, Programm().Produktname);
        return;
    }
    const kit::Bild bild = kit::Bild::Uebernehmen(kopie);
    Picture1.Picture(bild);
    if (DateiVorhanden(IconTempdatei))
        DeleteFileW(IconTempdatei.c_str());
    BitmapSchreiben(bild.Handle(), 24, IconTempdatei);
    // Full opacity shows the photo in its true colours; the next RahmenZiehen goes back to 180.
    qx::FensterDurchsichtig(hWnd(), 255);
    iconMacher_.QuelleSetzen(bild);
}

void Form2_ICONpicker::mBeenden()
{
    iconMacher_.Command6.BackColor(GetSysColor(COLOR_BTNFACE));
    Unload();
}

}  // namespace zelqor
