/*
 * Gives controls their life cycle, properties, painting and events, whether they have a window of
 * their own or are drawn by their container. Erstellen picks the kind from Art(): windowed
 * controls are subclassed and get their messages through Unterklasse and Nachricht, windowless
 * ones sit in the container's leichte_ list, which serves painting and hit testing. Both kinds
 * meet again in MausEreignis. Spiegeln sends messages that Windows addresses to a parent back to
 * the control they concern, found by a window property. A null hwnd_ sends the property setters
 * down the windowless path.
 */
#include "common/kit/control.h"

#include "common/kit/form.h"
#include "common/kit/controls/mauszeiger.h"
#include "common/kit/controls/menu.h"
#include "common/kit/twips.h"

#include <commctrl.h>
#include <windowsx.h>

#include <algorithm>

namespace kit {
namespace {

constexpr UINT_PTR kUnterklassenId = 0x4B4954;  // "KIT"
constexpr wchar_t kEigenschaft[] = L"KitControl";  // window property naming the Control

// Gives 101 to 0x0FFE and then starts over at 100, below the command ids that begin at 0x1000. An
// id can therefore repeat; Spiegeln finds controls by window handle, not by id.
int NaechsteId()
{
    static int id = 100;
    if (++id >= 0x0FFF)
        id = 100;
    return id;
}

// For a button message the result is the button that changed; for a move it combines the held
// buttons, so left and right together give vbLeftButton | vbRightButton.
int Maustaste(UINT msg, WPARAM wParam)
{
    switch (msg) {
    case WM_LBUTTONDOWN: case WM_LBUTTONUP: case WM_LBUTTONDBLCLK: return vbLeftButton;
    case WM_RBUTTONDOWN: case WM_RBUTTONUP: case WM_RBUTTONDBLCLK: return vbRightButton;
    case WM_MBUTTONDOWN: case WM_MBUTTONUP: case WM_MBUTTONDBLCLK: return vbMiddleButton;
    default:
        return ((wParam & MK_LBUTTON) ? vbLeftButton : 0) | ((wParam & MK_RBUTTON) ? vbRightButton : 0) |
               ((wParam & MK_MBUTTON) ? vbMiddleButton : 0);
    }
}

bool IstMaus(UINT msg) { return msg >= WM_MOUSEFIRST && msg <= WM_MBUTTONDBLCLK && msg != WM_MOUSEWHEEL; }

}  // namespace

int ShiftZustand()
{
    return ((GetKeyState(VK_SHIFT) & 0x8000) ? vbShiftMask : 0) | ((GetKeyState(VK_CONTROL) & 0x8000) ? vbCtrlMask : 0) |
           ((GetKeyState(VK_MENU) & 0x8000) ? vbAltMask : 0);
}

// ---- Container -----------------------------------------------------------------

Container::~Container()
{
    // Controls may outlive their container; with the pointer cleared, their later Zerstoeren no
    // longer reaches into it.
    for (Control* control : inhalt_)
        control->container_ = nullptr;
}

// The order of leichte_ is the stacking order, last in front, so a new control lands on top; one
// already listed keeps its place.
void Container::LeichtAnmelden(Control& control)
{
    if (std::find(leichte_.begin(), leichte_.end(), &control) == leichte_.end())
        leichte_.push_back(&control);
}

// Also clears the two mouse pointers, so that no later mouse message is sent to a control that has
// left.
void Container::LeichtAbmelden(Control& control)
{
    std::erase(leichte_, &control);
    if (gefangen_ == &control)
        gefangen_ = nullptr;
    if (schwebend_ == &control)
        schwebend_ = nullptr;
}

void Container::LeichtZOrder(Control& control, bool nachVorn)
{
    std::erase(leichte_, &control);
    if (nachVorn)
        leichte_.push_back(&control);
    else
        leichte_.insert(leichte_.begin(), &control);
}

void Container::LeichteZeichnen(HDC dc, const RECT& bereich)
{
    for (Control* control : leichte_) {
        if (!control->Visible())
            continue;
        RECT rechteck = control->PixelRechteck();
        RECT schnitt;
        if (!IntersectRect(&schnitt, &rechteck, &bereich))
            continue;
        // Saved and restored around each control, so its clipping and whatever it selects do not
        // carry over to the next one.
        const int gespeichert = SaveDC(dc);
        IntersectClipRect(dc, rechteck.left, rechteck.top, rechteck.right, rechteck.bottom);
        control->LeichtZeichnen(dc);
        RestoreDC(dc, gespeichert);
    }
}

// Searches from the front, the reverse of the painting order. A disabled control is passed over,
// so the one behind it can be hit.
Control* Container::LeichtBei(POINT punkt) const
{
    for (auto it = leichte_.rbegin(); it != leichte_.rend(); ++it) {
        Control* control = *it;
        if (control->Visible() && control->Enabled() && control->LeichtTreffer(punkt))
            return control;
    }
    return nullptr;
}

// Stands in for the window procedure of the windowless controls. Returns true when one of them
// took the message, false for the container to handle it itself.
bool Container::LeichteMaus(UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (!IstMaus(msg))
        return false;
    const POINT punkt{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    // Between press and release the pressed control gets the messages, even with the pointer
    // outside it.
    Control* ziel = gefangen_ ? gefangen_ : LeichtBei(punkt);
    if (msg == WM_MOUSEMOVE && ziel != schwebend_) {
        schwebend_ = ziel;
        TRACKMOUSEEVENT verfolgen{sizeof(verfolgen), TME_LEAVE, ContainerHwnd(), 0};
        TrackMouseEvent(&verfolgen);
    }
    if (!ziel)
        return false;
    switch (msg) {
    case WM_LBUTTONDOWN: case WM_RBUTTONDOWN: case WM_MBUTTONDOWN:
        gefangen_ = ziel;
        SetCapture(ContainerHwnd());
        break;
    case WM_LBUTTONUP: case WM_RBUTTONUP: case WM_MBUTTONUP:
        gefangen_ = nullptr;
        // Something else may have taken the capture since the press; then it is left alone.
        if (GetCapture() == ContainerHwnd())
            ReleaseCapture();
        break;
    default:
        break;
    }
    ziel->MausEreignis(msg, wParam, punkt);
    // Click follows MouseUp and needs the release to lie on the control; pressing and dragging off
    // cancels it.
    if ((msg == WM_LBUTTONUP) && ziel->Click && ziel->LeichtTreffer(punkt))
        ziel->Click();
    if (msg == WM_LBUTTONDBLCLK && ziel->DblClick)
        ziel->DblClick();
    return true;
}

// ---- Control -------------------------------------------------------------------

Control::~Control()
{
    Zerstoeren();
    if (pinsel_)
        DeleteObject(pinsel_);
}

Form* Control::Formular() const { return container_ ? &container_->ContainerForm() : nullptr; }

// Can be called again: the old window or list entry goes first. Caption, font, visibility and
// enabled state set beforehand sit in the members and take effect here.
void Control::Erstellen(Container& container, int left, int top, int width, int height)
{
    Zerstoeren();
    container_ = &container;
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    container.inhalt_.push_back(this);
    const Fensterart art = Art();
    // No window class means a windowless control, which the container paints and feeds with mouse
    // events.
    if (!art.klasse) {
        container.LeichtAnmelden(*this);
        NachErstellen();
        Neuzeichnen();
        return;
    }
    const RECT r = PixelRechteck();
    DWORD stil = WS_CHILD | WS_CLIPSIBLINGS | art.stil | (visible_ ? WS_VISIBLE : 0) | (enabled_ ? 0 : WS_DISABLED);
    hwnd_ = CreateWindowExW(art.exStil, art.klasse, caption_.c_str(), stil, r.left, r.top, r.right - r.left,
                            r.bottom - r.top, container.ContainerHwnd(),
                            reinterpret_cast<HMENU>(static_cast<INT_PTR>(NaechsteId())), GetModuleHandleW(nullptr),
                            nullptr);
    if (!hwnd_)
        return;
    // A control made later lies in front of the ones made before it.
    SetWindowPos(hwnd_, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    SetPropW(hwnd_, kEigenschaft, this);
    SetWindowSubclass(hwnd_, Unterklasse, kUnterklassenId, reinterpret_cast<DWORD_PTR>(this));
    SendMessageW(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(SchriftHandle(schrift_)), FALSE);
    NachErstellen();
    TippAnwenden();
}

// The order counts: the tip goes while Formular() still has a container, and the subclass goes
// before DestroyWindow, so teardown messages such as WM_KILLFOCUS raise no events. A second call
// finds hwnd_ and container_ null and does nothing.
void Control::Zerstoeren()
{
    if (hwnd_) {
        if (Form* form = Formular())
            form->TippEntfernen(*this);
        RemoveWindowSubclass(hwnd_, Unterklasse, kUnterklassenId);
        RemovePropW(hwnd_, kEigenschaft);
        DestroyWindow(hwnd_);
        hwnd_ = nullptr;
    } else if (container_) {
        Neuzeichnen();
        container_->LeichtAbmelden(*this);
        if (Form* form = Formular())
            form->TippEntfernen(*this);
    }
    if (container_)
        std::erase(container_->inhalt_, this);
    container_ = nullptr;
}

// Position in the container's client pixels. A negative width or height becomes an empty rectangle
// instead of an inverted one.
RECT Control::PixelRechteck() const
{
    const int x = TwipsZuPixelX(left_);
    const int y = TwipsZuPixelY(top_);
    return RECT{x, y, x + std::max(0, TwipsZuPixelX(width_)), y + std::max(0, TwipsZuPixelY(height_))};
}

void Control::Move(int left, int top, int width, int height)
{
    if (left == left_ && top == top_ && width == width_ && height == height_)
        return;
    // Windowless controls mark both places: the old one here so it is cleared, the new one after
    // the change.
    if (container_ && !hwnd_)
        Neuzeichnen();
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    if (hwnd_) {
        const RECT r = PixelRechteck();
        MoveWindow(hwnd_, r.left, r.top, r.right - r.left, r.bottom - r.top, TRUE);
    } else if (container_) {
        Neuzeichnen();
    }
    if (!tipp_.empty())
        TippAnwenden();
}

void Control::Visible(bool sichtbar)
{
    if (visible_ == sichtbar)
        return;
    visible_ = sichtbar;
    SichtbarkeitGeaendert();
    if (hwnd_)
        ShowWindow(hwnd_, sichtbar ? SW_SHOWNA : SW_HIDE);
    else
        Neuzeichnen();
}

void Control::Enabled(bool aktiv)
{
    enabled_ = aktiv;
    if (hwnd_)
        EnableWindow(hwnd_, aktiv);
    else
        Neuzeichnen();
}

// Reads the live text, since the user may have edited it; caption_ holds the last text assigned by
// the program.
std::wstring Control::Caption() const
{
    if (!hwnd_)
        return caption_;
    const int laenge = GetWindowTextLengthW(hwnd_);
    std::wstring text(static_cast<size_t>(laenge) + 1, L'\0');
    text.resize(GetWindowTextW(hwnd_, text.data(), laenge + 1));
    return text;
}

void Control::Caption(const std::wstring& text)
{
    caption_ = text;
    if (hwnd_)
        SetWindowTextW(hwnd_, text.c_str());
    else
        Neuzeichnen();
}

void Control::ForeColor(COLORREF farbe)
{
    foreColor_ = farbe;
    DarstellungGeaendert();
}

void Control::BackColor(COLORREF farbe)
{
    backColor_ = farbe;
    DarstellungGeaendert();
}

void Control::Font(const Schrift& schrift)
{
    schrift_ = schrift;
    if (hwnd_)
        SendMessageW(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(SchriftHandle(schrift_)), TRUE);
    DarstellungGeaendert();
}

void Control::FontBold(bool fett)
{
    Schrift neu = schrift_;
    neu.Bold = fett;
    Font(neu);
}

void Control::FontSize(double punkte)
{
    Schrift neu = schrift_;
    neu.Size = punkte;
    Font(neu);
}

void Control::DarstellungGeaendert() { Neuzeichnen(); }

void Control::ToolTipText(const std::wstring& text)
{
    tipp_ = text;
    TippAnwenden();
}

void Control::TippAnwenden()
{
    if (Form* form = Formular())
        form->TippSetzen(*this, tipp_);
}

// 0 means front, any other value back.
void Control::ZOrder(int position)
{
    if (hwnd_)
        SetWindowPos(hwnd_, position == 0 ? HWND_TOP : HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    else if (container_) {
        container_->LeichtZOrder(*this, position == 0);
        Neuzeichnen();
    }
}

void Control::SetFocus()
{
    if (hwnd_)
        ::SetFocus(hwnd_);
}

void Control::Refresh()
{
    Neuzeichnen();
    if (hwnd_)
        UpdateWindow(hwnd_);
    else if (container_)
        UpdateWindow(container_->ContainerHwnd());
}

void Control::Neuzeichnen()
{
    if (hwnd_) {
        InvalidateRect(hwnd_, nullptr, TRUE);
    } else if (container_ && container_->ContainerHwnd()) {
        const RECT r = PixelRechteck();
        InvalidateRect(container_->ContainerHwnd(), &r, TRUE);
    }
}

bool Control::LeichtTreffer(POINT punkt) const
{
    const RECT r = PixelRechteck();
    return PtInRect(&r, punkt) != FALSE;
}

// Prepares the dc for a control's colours and returns a brush that stays the property of the
// control: Windows still uses it after the return, so the caller must not delete it. It is rebuilt
// only when the resolved background colour differs.
HBRUSH Control::Farbpinsel(HDC dc)
{
    const COLORREF hinten = FarbeAufgeloest(backColor_);
    SetTextColor(dc, FarbeAufgeloest(foreColor_));
    SetBkColor(dc, hinten);
    if (!pinsel_ || pinselFarbe_ != hinten) {
        if (pinsel_)
            DeleteObject(pinsel_);
        pinsel_ = CreateSolidBrush(hinten);
        pinselFarbe_ = hinten;
    }
    return pinsel_;
}

void Control::MausEreignis(UINT msg, WPARAM wParam, POINT punkt)
{
    // Windowless controls get container coordinates: make them their own.
    if (!hwnd_) {
        // With the control at pixel 20, 10 a container point of 25, 30 becomes 5, 20.
        const RECT r = PixelRechteck();
        punkt.x -= r.left;
        punkt.y -= r.top;
    }
    const int x = PixelZuTwipsX(punkt.x);
    const int y = PixelZuTwipsY(punkt.y);
    const int taste = Maustaste(msg, wParam);
    const int shift = ShiftZustand();
    switch (msg) {
    case WM_LBUTTONDOWN: case WM_RBUTTONDOWN: case WM_MBUTTONDOWN:
        if (MouseDown) MouseDown(taste, shift, x, y);
        break;
    case WM_LBUTTONUP: case WM_RBUTTONUP: case WM_MBUTTONUP:
        if (MouseUp) MouseUp(taste, shift, x, y);
        break;
    case WM_MOUSEMOVE:
        if (MouseMove) MouseMove(taste, shift, x, y);
        break;
    default:
        break;
    }
}

LRESULT Control::Standard(UINT msg, WPARAM wParam, LPARAM lParam) { return DefSubclassProc(hwnd_, msg, wParam, lParam); }

// Raises the program's events first, then offers the message to Spiegeln, since a control can be
// the parent of others, and lastly lets the window class handle it. An early return keeps the
// message from the class.
LRESULT Control::Nachricht(UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_LBUTTONDOWN: case WM_RBUTTONDOWN: case WM_MBUTTONDOWN:
    case WM_LBUTTONUP: case WM_RBUTTONUP: case WM_MBUTTONUP:
    case WM_MOUSEMOVE:
        MausEreignis(msg, wParam, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
        break;
    case WM_SETCURSOR:
        // Only for the pointer over this window's own client area; borders, scroll bars and child
        // windows keep their own cursors.
        if (LOWORD(lParam) == HTCLIENT && reinterpret_cast<HWND>(wParam) == hwnd_) {
            if (HCURSOR zeiger = Mauszeiger(mousePointer_, MouseIcon)) {
                SetCursor(zeiger);
                return TRUE;
            }
        }
        break;
    case WM_SETFOCUS:
        if (GotFocus) GotFocus();
        break;
    case WM_KILLFOCUS:
        if (LostFocus) LostFocus();
        break;
    case WM_KEYDOWN: case WM_SYSKEYDOWN: case WM_KEYUP: {
        int code = static_cast<int>(wParam);
        const int shift = ShiftZustand();
        const bool runter = msg != WM_KEYUP;
        // The form sees the key before the control does. A handler swallows it by setting code to
        // 0; a null hwnd_ means the handler destroyed the window, so nothing more may be sent to
        // it.
        if (Form* form = Formular(); form && form->KeyPreview) {
            runter ? form->Form_KeyDown(code, shift) : form->Form_KeyUp(code, shift);
            if (code == 0 || !hwnd_)
                return 0;
        }
        if (auto& ereignis = runter ? KeyDown : KeyUp) {
            ereignis(code, shift);
            if (code == 0 || !hwnd_)
                return 0;
        }
        break;
    }
    case WM_CHAR: {
        int zeichen = static_cast<int>(wParam);
        if (Form* form = Formular(); form && form->KeyPreview) {
            form->Form_KeyPress(zeichen);
            if (zeichen == 0 || !hwnd_)
                return 0;
        }
        if (KeyPress) {
            KeyPress(zeichen);
            if (zeichen == 0 || !hwnd_)
                return 0;
        }
        // A handler may swap the character: if it turns 97 into 65, the control receives A instead
        // of a.
        wParam = static_cast<WPARAM>(zeichen);
        break;
    }
    default:
        break;
    }
    LRESULT ergebnis = 0;
    if (Spiegeln(msg, wParam, lParam, ergebnis))
        return ergebnis;
    return Standard(msg, wParam, lParam);
}

LRESULT CALLBACK Control::Unterklasse(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR daten)
{
    auto* control = reinterpret_cast<Control*>(daten);
    // Reached when the window dies without Zerstoeren, as when its parent is destroyed. Clearing
    // hwnd_ keeps later calls off the dead handle.
    if (msg == WM_NCDESTROY) {
        RemoveWindowSubclass(hwnd, Unterklasse, kUnterklassenId);
        RemovePropW(hwnd, kEigenschaft);
        control->hwnd_ = nullptr;
        return DefSubclassProc(hwnd, msg, wParam, lParam);
    }
    return control->Nachricht(msg, wParam, lParam);
}

// Null for windows that Erstellen did not make, so their messages get default handling.
Control* ControlVon(HWND hwnd)
{
    return hwnd ? static_cast<Control*>(GetPropW(hwnd, kEigenschaft)) : nullptr;
}

// True means handled, with the value to return in ergebnis; on false the caller goes on with its
// default handling.
bool Spiegeln(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& ergebnis)
{
    switch (msg) {
    case WM_COMMAND:
        // Menu and accelerator commands carry no window handle and are left to the caller.
        if (lParam) {
            if (Control* c = ControlVon(reinterpret_cast<HWND>(lParam)); c && c->BefehlVon(LOWORD(wParam), HIWORD(wParam))) {
                ergebnis = 0;
                return true;
            }
        }
        return false;
    case WM_NOTIFY: {
        auto* kopf = reinterpret_cast<NMHDR*>(lParam);
        if (Control* c = ControlVon(kopf->hwndFrom)) {
            ergebnis = 0;
            return c->Benachrichtigung(*kopf, ergebnis);
        }
        return false;
    }
    case WM_CTLCOLORSTATIC: case WM_CTLCOLOREDIT: case WM_CTLCOLORLISTBOX: case WM_CTLCOLORBTN:
        if (Control* c = ControlVon(reinterpret_cast<HWND>(lParam))) {
            ergebnis = reinterpret_cast<LRESULT>(c->Farbpinsel(reinterpret_cast<HDC>(wParam)));
            return ergebnis != 0;
        }
        return false;
    case WM_MEASUREITEM: {
        // The picture of a menu entry (HBMMENU_CALLBACK); item data is the entry.
        auto* masse = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
        if (masse->CtlType != ODT_MENU || !masse->itemData)
            return false;
        const SIZE groesse = reinterpret_cast<const Menu*>(masse->itemData)->Picture().Groesse();
        masse->itemWidth = static_cast<UINT>(groesse.cx);
        masse->itemHeight = static_cast<UINT>(groesse.cy);
        ergebnis = TRUE;
        return true;
    }
    case WM_DRAWITEM: {
        auto* zeichnung = reinterpret_cast<DRAWITEMSTRUCT*>(lParam);
        if (zeichnung->CtlType == ODT_MENU) {
            if (!zeichnung->itemData)
                return false;
            const ListImage& bild = reinterpret_cast<const Menu*>(zeichnung->itemData)->Picture();
            const RECT& r = zeichnung->rcItem;
            // Centres the picture vertically: 16 pixels in an entry of 20 start 2 below its top.
            bild.Draw(zeichnung->hDC, r.left, r.top + (r.bottom - r.top - bild.Groesse().cy) / 2);
            ergebnis = TRUE;
            return true;
        }
        if (Control* c = ControlVon(zeichnung->hwndItem); c && c->Zeichnen(*zeichnung)) {
            ergebnis = TRUE;
            return true;
        }
        return false;
    }
    case WM_HSCROLL: case WM_VSCROLL:
        // Zero means the window's own scroll bar, not a scroll bar control.
        if (lParam) {
            if (Control* c = ControlVon(reinterpret_cast<HWND>(lParam)); c && c->Bildlauf(LOWORD(wParam))) {
                ergebnis = 0;
                return true;
            }
        }
        return false;
    default:
        return false;
    }
}

}  // namespace kit
