/*
 * Runs top-level windows and the message loops that feed them. Load creates the window,
 * Fensterprozedur ties it to its object through the user data, and Nachricht then turns messages
 * into the Form_ handlers, offering them to reflected and windowless controls first. hwnd_ is the
 * shared state: it is set during WM_NCCREATE, cleared in WM_NCDESTROY, and tested by nearly
 * everything else, so setters before loading only store their value. The plain, start form, modal
 * and DoEvents loops all pass messages through Verarbeiten, which keeps shortcuts and Tab working
 * alike in each.
 */
#include "common/kit/form.h"

#include "common/kit/befehle.h"
#include "common/kit/gepuffert.h"
#include "common/kit/orte.h"
#include "common/kit/twips.h"

#include <commctrl.h>
#include <windowsx.h>

namespace kit {
namespace {

constexpr wchar_t kFormKlasse[] = L"KitForm";

bool Verarbeiten(MSG& msg)
{
    // Shortcuts come first, so a key that is one never reaches the focused control.
    if (TastenkuerzelAusfuehren(msg))
        return true;
    // Only Tab is given to IsDialogMessageW, and only under a root window of our class; Enter,
    // Escape and the arrows would otherwise be taken as dialog keys instead of reaching the
    // control.
    if (msg.message == WM_KEYDOWN && msg.wParam == VK_TAB) {
        HWND wurzel = GetAncestor(msg.hwnd, GA_ROOT);
        wchar_t klasse[32] = {};
        if (wurzel && GetClassNameW(wurzel, klasse, 32) && lstrcmpW(klasse, kFormKlasse) == 0 &&
            IsDialogMessageW(wurzel, &msg))
            return true;
    }
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
    return true;
}

}  // namespace

int Nachrichtenschleife()
{
    MSG msg;
    // GetMessageW gives 0 for WM_QUIT and -1 on failure; both end the loop.
    while (GetMessageW(&msg, nullptr, 0, 0) > 0)
        Verarbeiten(msg);
    return static_cast<int>(msg.wParam);
}

void Nachrichtenschleife(const Form& startform)
{
    MSG msg;
    // The form is asked again before each wait, so the loop can end without a WM_QUIT.
    while (startform.Loaded()) {
        if (GetMessageW(&msg, nullptr, 0, 0) <= 0)
            return;
        Verarbeiten(msg);
    }
}

void DoEvents()
{
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT) {
            // PeekMessageW has removed the quit message, so it is posted again for the loop
            // further out, which would otherwise run on.
            PostQuitMessage(static_cast<int>(msg.wParam));
            return;
        }
        Verarbeiten(msg);
    }
}

Form::Form()
{
    // The static initialiser registers the window class once, with the first form made; later
    // constructors skip it.
    static const ATOM klasse = [] {
        WNDCLASSEXW wc{sizeof(wc)};
        wc.style = CS_DBLCLKS;
        wc.lpfnWndProc = Fensterprozedur;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.lpszClassName = kFormKlasse;
        return RegisterClassExW(&wc);
    }();
    (void)klasse;
}

Form::~Form()
{
    if (hwnd_) {
        // With the user data cleared, Fensterprozedur sends the messages of DestroyWindow to
        // DefWindowProcW, so no handler runs on an object that is already being destroyed.
        SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
        DestroyWindow(hwnd_);
    }
    if (pinsel_)
        DeleteObject(pinsel_);
}

void Form::Load()
{
    if (hwnd_)
        return;
    const SIZE groesse = StartGroesse();
    // The result is not needed: Fensterprozedur stores the handle at WM_NCCREATE, because messages
    // arrive before this call returns. If creation fails after that, WM_NCDESTROY clears it again.
    CreateWindowExW(ExStil(), kFormKlasse, caption_.c_str(), Stil(), CW_USEDEFAULT, CW_USEDEFAULT,
                    TwipsZuPixelX(groesse.cx), TwipsZuPixelY(groesse.cy), owner_, nullptr, GetModuleHandleW(nullptr),
                    this);
    if (!hwnd_)
        return;
    if (icon_) {
        SendMessageW(hwnd_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon_));
        SendMessageW(hwnd_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon_));
    }
    // hwnd_ is set by now, so a handler that calls Load again, directly or through Move or Show,
    // does not run itself a second time.
    Form_Load();
}

void Form::Show(int modal, Form* owner)
{
    if (owner && !hwnd_)
        owner_ = owner->hWnd();
    Load();
    if (!hwnd_)
        return;
    // The owner given at creation covers a new window only; one already loaded is moved to another
    // owner here. For a top-level window GWLP_HWNDPARENT sets the owner, not a parent.
    if (owner && owner->hWnd() && GetWindow(hwnd_, GW_OWNER) != owner->hWnd())
        SetWindowLongPtrW(hwnd_, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(owner->hWnd()));
    if (!IsWindowVisible(hwnd_))
        ShowWindow(hwnd_, SW_SHOW);
    SetForegroundWindow(hwnd_);
    // A second modal Show of a form that is already modal only brings it to the front; it starts
    // no nested loop.
    if (modal != vbModal || modal_)
        return;
    modal_ = true;
    HWND besitzer = GetWindow(hwnd_, GW_OWNER);
    if (besitzer)
        EnableWindow(besitzer, FALSE);
    MSG msg;
    // Both ways of closing end the wait: Hide makes the window invisible but keeps it loaded, so
    // the caller can still read its controls, while unloading sets hwnd_ to null.
    while (hwnd_ && IsWindowVisible(hwnd_)) {
        const BOOL ok = GetMessageW(&msg, nullptr, 0, 0);
        if (ok <= 0) {
            PostQuitMessage(static_cast<int>(msg.wParam));
            break;
        }
        Verarbeiten(msg);
    }
    if (besitzer) {
        // A disabled window cannot be given the activation when the dialog vanishes, so the owner
        // is enabled first and then activated explicitly.
        EnableWindow(besitzer, TRUE);
        SetActiveWindow(besitzer);
    }
    modal_ = false;
}

void Form::Hide()
{
    if (hwnd_)
        ShowWindow(hwnd_, SW_HIDE);
}

bool Form::Unload(int unloadMode)
{
    // Handlers may call Unload themselves; unloading_ makes that inner call return true at once,
    // although the window still exists. If Form_QueryUnload sets cancel to 1, Form_Unload is
    // skipped, the window stays and the outer call returns false.
    if (!hwnd_ || unloading_)
        return true;
    unloading_ = true;
    int cancel = 0;
    Form_QueryUnload(cancel, unloadMode);
    if (cancel == 0)
        Form_Unload(cancel);
    unloading_ = false;
    if (cancel != 0)
        return false;
    // Tested again because a handler may have destroyed the window.
    if (hwnd_) {
        HWND fenster = hwnd_;
        ShowWindow(fenster, SW_HIDE);
        DestroyWindow(fenster);
    }
    return true;
}

bool Form::Visible() const { return hwnd_ && IsWindowVisible(hwnd_); }

void Form::Visible(bool sichtbar)
{
    if (sichtbar)
        Show();
    else
        Hide();
}

void Form::Caption(const std::wstring& text)
{
    caption_ = text;
    if (hwnd_)
        SetWindowTextW(hwnd_, text.c_str());
}

void Form::Icon(HICON icon)
{
    icon_ = icon;
    if (hwnd_) {
        SendMessageW(hwnd_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon));
        SendMessageW(hwnd_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon));
    }
}

void Form::BackColor(COLORREF farbe)
{
    backColor_ = farbe;
    if (hwnd_)
        InvalidateRect(hwnd_, nullptr, TRUE);
}

void Form::MousePointer(int zeiger)
{
    mousePointer_ = zeiger;
    if (!hwnd_)
        return;
    POINT punkt;
    GetCursorPos(&punkt);
    // The root is compared, so the pointer may also be over a child control. Elsewhere nothing is
    // needed: the new value is used when the pointer next enters.
    if (WindowFromPoint(punkt) && GetAncestor(WindowFromPoint(punkt), GA_ROOT) == hwnd_)
        SetCursorPos(punkt.x, punkt.y);  // makes the system ask for the cursor again
}

bool Form::ZeigerSetzen()
{
    HCURSOR zeiger = Mauszeiger(mousePointer_, mouseIcon_);
    if (!zeiger)
        return false;
    SetCursor(zeiger);
    return true;
}

int Form::WindowState() const
{
    if (!hwnd_)
        return vbNormal;
    if (IsIconic(hwnd_))
        return vbMinimized;
    return IsZoomed(hwnd_) ? vbMaximized : vbNormal;
}

void Form::WindowState(int zustand)
{
    Load();
    if (!hwnd_)
        return;
    const bool sichtbar = IsWindowVisible(hwnd_);
    // SW_RESTORE would make a hidden window visible, so its placement is written back with SW_HIDE
    // instead. Maximising and minimising go through ShowWindow even when the window is hidden.
    if (!sichtbar && zustand == vbNormal) {
        WINDOWPLACEMENT platz{sizeof(platz)};
        GetWindowPlacement(hwnd_, &platz);
        platz.showCmd = SW_HIDE;
        platz.flags = 0;
        SetWindowPlacement(hwnd_, &platz);
        return;
    }
    ShowWindow(hwnd_, zustand == vbMaximized ? SW_MAXIMIZE : zustand == vbMinimized ? SW_MINIMIZE : SW_RESTORE);
}

int Form::Left() const
{
    RECT r{};
    if (hwnd_) GetWindowRect(hwnd_, &r);
    return PixelZuTwipsX(r.left);
}

int Form::Top() const
{
    RECT r{};
    if (hwnd_) GetWindowRect(hwnd_, &r);
    return PixelZuTwipsY(r.top);
}

int Form::Width() const
{
    RECT r{};
    if (hwnd_) GetWindowRect(hwnd_, &r);
    return PixelZuTwipsX(r.right - r.left);
}

int Form::Height() const
{
    RECT r{};
    if (hwnd_) GetWindowRect(hwnd_, &r);
    return PixelZuTwipsY(r.bottom - r.top);
}

void Form::Move(int left, int top, int width, int height)
{
    // Move loads the form if necessary, so Form_Load may run before the new position is applied.
    Load();
    if (hwnd_)
        SetWindowPos(hwnd_, nullptr, TwipsZuPixelX(left), TwipsZuPixelY(top), TwipsZuPixelX(width),
                     TwipsZuPixelY(height), SWP_NOZORDER | SWP_NOACTIVATE);
}

int Form::ScaleWidth() const
{
    RECT r{};
    if (hwnd_) GetClientRect(hwnd_, &r);
    return PixelZuTwipsX(r.right);
}

int Form::ScaleHeight() const
{
    RECT r{};
    if (hwnd_) GetClientRect(hwnd_, &r);
    return PixelZuTwipsY(r.bottom);
}

void Form::SetFocus()
{
    if (hwnd_) {
        SetForegroundWindow(hwnd_);
        ::SetFocus(hwnd_);
    }
}

void Form::Refresh()
{
    if (hwnd_) {
        InvalidateRect(hwnd_, nullptr, TRUE);
        UpdateWindow(hwnd_);
    }
}

void Form::TippSetzen(Control& control, const std::wstring& text)
{
    if (!hwnd_)
        return;
    HWND traeger = control.hWnd() ? control.hWnd() : control.Behaelter()->ContainerHwnd();
    // Removing a text needs no tooltip window, so none is created just for that.
    if (text.empty() ? !tipps_ : !TippsAnlegen())
        return;
    TTTOOLINFOW info{sizeof(info)};
    info.hwnd = control.hWnd() ? hwnd_ : traeger;
    // A windowed control is identified by its handle. A windowless one is a numbered rectangle in
    // its container's window, so it must already have a container.
    if (control.hWnd()) {
        info.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
        info.uId = reinterpret_cast<UINT_PTR>(control.hWnd());
    } else {
        // The counter is shared by all forms and each control keeps its number: the first gets 1,
        // the next 2, and a new text for the first finds 1 again.
        static UINT_PTR naechste = 1;
        auto [it, neu] = tippIds_.try_emplace(&control, 0);
        if (neu)
            it->second = naechste++;
        info.uFlags = TTF_SUBCLASS;
        info.uId = it->second;
        info.rect = control.PixelRechteck();
    }
    if (text.empty()) {
        SendMessageW(tipps_, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&info));
        return;
    }
    std::wstring kopie = text;
    // Asked without a buffer: the control would copy the old text, maybe longer, into it.
    info.lpszText = nullptr;
    if (!SendMessageW(tipps_, TTM_GETTOOLINFOW, 0, reinterpret_cast<LPARAM>(&info))) {
        info.lpszText = kopie.data();
        SendMessageW(tipps_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&info));
    } else {
        info.lpszText = kopie.data();
        // The query has overwritten info with the stored tool, including its old rectangle, so the
        // present one is set again.
        if (!control.hWnd())
            info.rect = control.PixelRechteck();
        SendMessageW(tipps_, TTM_SETTOOLINFOW, 0, reinterpret_cast<LPARAM>(&info));
    }
}

bool Form::TippsAnlegen()
{
    if (!tipps_ && hwnd_) {
        // The form's window owns the tooltip window and takes it down with it, which is why
        // WM_NCDESTROY only clears tipps_.
        tipps_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX,
                                 0, 0, 0, 0, hwnd_, nullptr, GetModuleHandleW(nullptr), nullptr);
        SendMessageW(tipps_, TTM_SETMAXTIPWIDTH, 0, 400);
    }
    return tipps_ != nullptr;
}

// The window and id together name the tool. The ids share the tooltip window with the numbers in
// tippIds_, so for the same window they must not coincide.
void Form::TippBereichSetzen(HWND fenster, UINT_PTR id, const RECT& bereich, const std::wstring& text)
{
    if (text.empty() ? !tipps_ : !TippsAnlegen())
        return;
    TTTOOLINFOW info{sizeof(info)};
    info.hwnd = fenster;
    info.uId = id;
    if (text.empty()) {
        SendMessageW(tipps_, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&info));
        return;
    }
    // Asked before the rectangle and text are filled in, since the answer overwrites info.
    const bool da = SendMessageW(tipps_, TTM_GETTOOLINFOW, 0, reinterpret_cast<LPARAM>(&info)) != 0;
    std::wstring kopie = text;
    info.uFlags = TTF_SUBCLASS;
    info.rect = bereich;
    info.lpszText = kopie.data();
    SendMessageW(tipps_, da ? TTM_SETTOOLINFOW : TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&info));
}

// Must run while the control still has its window or container, because the tool is found through
// that handle.
void Form::TippEntfernen(Control& control)
{
    if (tipps_) {
        TTTOOLINFOW info{sizeof(info)};
        if (control.hWnd()) {
            info.hwnd = hwnd_;
            info.uId = reinterpret_cast<UINT_PTR>(control.hWnd());
            SendMessageW(tipps_, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&info));
        } else if (auto it = tippIds_.find(&control); it != tippIds_.end() && control.Behaelter()) {
            info.hwnd = control.Behaelter()->ContainerHwnd();
            info.uId = it->second;
            SendMessageW(tipps_, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&info));
        }
    }
    // Erased even without a tooltip window, so a later control at the same address cannot inherit
    // the number.
    tippIds_.erase(&control);
}

void Form::HintergrundZeichnen(HDC dc, const RECT& bereich)
{
    const COLORREF farbe = FarbeAufgeloest(backColor_);
    SetDCBrushColor(dc, farbe);
    FillRect(dc, &bereich, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
}

void Form::Zeichnen()
{
    GepuffertMalen(hwnd_, [this](HDC dc, const RECT&, const RECT& bereich) {
        HintergrundZeichnen(dc, bereich);
        LeichteZeichnen(dc, bereich);
    });
    Form_Paint();
}

void Form::Maus(UINT msg, WPARAM wParam, LPARAM lParam)
{
    // A message taken by a windowless control raises no event of the form. Otherwise a double
    // click gives MouseDown, MouseUp, Click, DblClick, then MouseUp and Click again, as the second
    // press arrives as WM_LBUTTONDBLCLK.
    if (LeichteMaus(msg, wParam, lParam))
        return;
    const int x = PixelZuTwipsX(GET_X_LPARAM(lParam));
    const int y = PixelZuTwipsY(GET_Y_LPARAM(lParam));
    const int shift = ShiftZustand();
    switch (msg) {
    case WM_LBUTTONDOWN: Form_MouseDown(vbLeftButton, shift, x, y); break;
    case WM_RBUTTONDOWN: Form_MouseDown(vbRightButton, shift, x, y); break;
    case WM_LBUTTONUP: Form_MouseUp(vbLeftButton, shift, x, y); Form_Click(); break;
    case WM_RBUTTONUP: Form_MouseUp(vbRightButton, shift, x, y); break;
    case WM_LBUTTONDBLCLK: Form_DblClick(); break;
    case WM_MOUSEMOVE: {
        const int tasten = ((wParam & MK_LBUTTON) ? vbLeftButton : 0) | ((wParam & MK_RBUTTON) ? vbRightButton : 0);
        Form_MouseMove(tasten, shift, x, y);
        break;
    }
    default: break;
    }
}

LRESULT Form::Nachricht(UINT msg, WPARAM wParam, LPARAM lParam)
{
    LRESULT ergebnis = 0;
    if (Spiegeln(msg, wParam, lParam, ergebnis))
        return ergebnis;
    switch (msg) {
    case WM_COMMAND:
        // A zero lParam means a menu or shortcut command rather than a control's notification.
        if (lParam == 0 && BefehlAusfuehren(LOWORD(wParam)))
            return 0;
        break;
    case WM_CLOSE:
        // Returning 0 keeps DefWindowProcW from destroying the window, so a cancelled unload
        // leaves it open.
        Unload(vbFormControlMenu);
        return 0;
    case WM_ACTIVATE:
        if (LOWORD(wParam) != WA_INACTIVE) {
            HWND vorher = reinterpret_cast<HWND>(lParam);
            const bool ausDemProgramm = vorher && GetWindowThreadProcessId(vorher, nullptr) == GetCurrentThreadId();
            // Form_Activate is raised for the first activation and when coming from another window
            // of this thread, but not on return from another program. Form_Deactivate has no such
            // filter.
            if (!aktiviert_ || ausDemProgramm) {
                aktiviert_ = true;
                Form_Activate();
            }
        } else {
            Form_Deactivate();
        }
        break;
    case WM_SIZE:
        Form_Resize();
        break;
    case WM_ERASEBKGND:
        // Claims the background is erased; Zeichnen fills it itself, which avoids flicker.
        return 1;
    case WM_PAINT:
        Zeichnen();
        return 0;
    case WM_PRINTCLIENT: {
        RECT client;
        GetClientRect(hwnd_, &client);
        HintergrundZeichnen(reinterpret_cast<HDC>(wParam), client);
        LeichteZeichnen(reinterpret_cast<HDC>(wParam), client);
        return 0;
    }
    case WM_SETCURSOR:
        if (LOWORD(lParam) == HTCLIENT && ZeigerSetzen())
            return TRUE;
        break;
    case WM_KEYDOWN: case WM_KEYUP: {
        int code = static_cast<int>(wParam);
        msg == WM_KEYDOWN ? Form_KeyDown(code, ShiftZustand()) : Form_KeyUp(code, ShiftZustand());
        return 0;
    }
    case WM_CHAR: {
        int zeichen = static_cast<int>(wParam);
        Form_KeyPress(zeichen);
        return 0;
    }
    case WM_LBUTTONDOWN: case WM_RBUTTONDOWN: case WM_MBUTTONDOWN:
    case WM_LBUTTONUP: case WM_RBUTTONUP: case WM_MBUTTONUP:
    case WM_LBUTTONDBLCLK: case WM_MOUSEMOVE:
        Maus(msg, wParam, lParam);
        return 0;
    default:
        if (msg == OrteNachricht())
            return OrteMelden(*this) ? 1 : 0;
        break;
    }
    return DefWindowProcW(hwnd_, msg, wParam, lParam);
}

LRESULT CALLBACK Form::Fensterprozedur(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_NCCREATE) {
        auto* form = static_cast<Form*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        form->hwnd_ = hwnd;
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(form));
    }
    auto* form = reinterpret_cast<Form*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    // Messages sent before WM_NCCREATE find no object yet and get the default handling.
    if (!form)
        return DefWindowProcW(hwnd, msg, wParam, lParam);
    if (msg == WM_NCDESTROY) {
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
        // The object outlives its window, so the state tied to the window is reset and Load can
        // create a new one, whose first activation raises Form_Activate again.
        form->hwnd_ = nullptr;
        form->tipps_ = nullptr;
        form->tippIds_.clear();
        form->aktiviert_ = false;
        return DefWindowProcW(hwnd, msg, wParam, lParam);
    }
    return form->Nachricht(msg, wParam, lParam);
}

}  // namespace kit
