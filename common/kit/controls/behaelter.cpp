/*
 * Answers paint and mouse messages for a window that hosts other controls, some of them without a
 * window of their own. Painting goes through one buffer, background first and the windowless
 * controls on top. Mouse messages are offered to the windowless controls first; what they leave
 * can become Click or DblClick of the container itself.
 */
#include "common/kit/controls/behaelter.h"

#include "common/kit/form.h"
#include "common/kit/gepuffert.h"

namespace kit {

Form& Behaelter::ContainerForm()
{
    if (Form* form = Formular())
        return *form;
    // Not created yet: controls inside cannot be created either, but may ask.
    static Form keines;
    return keines;
}

const wchar_t* Behaelter::Klasse(const wchar_t* name, UINT stil)
{
    WNDCLASSEXW wc{sizeof(wc)};
    // Registers only when the lookup fails, so for a name already registered in this module the
    // stil passed here has no effect.
    if (!GetClassInfoExW(GetModuleHandleW(nullptr), name, &wc)) {
        wc = WNDCLASSEXW{sizeof(wc)};
        wc.style = stil;
        wc.lpfnWndProc = DefWindowProcW;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        wc.lpszClassName = name;
        RegisterClassExW(&wc);
    }
    return name;
}

void Behaelter::Malen()
{
    GepuffertMalen(hWnd(), [this](HDC dc, const RECT& client, const RECT& bereich) {
        HintergrundMalen(dc, client);
        LeichteZeichnen(dc, bereich);
    });
    Gemalt();
}

LRESULT Behaelter::Nachricht(UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_ERASEBKGND:
        // Reports the background as erased, because Malen fills it in the buffer; erasing on
        // screen first would flicker.
        return 1;
    case WM_PAINT:
        Malen();
        return 0;
    case WM_PRINTCLIENT: {
        RECT client;
        GetClientRect(hWnd(), &client);
        HintergrundMalen(reinterpret_cast<HDC>(wParam), client);
        LeichteZeichnen(reinterpret_cast<HDC>(wParam), client);
        return 0;
    }
    case WM_LBUTTONDOWN: case WM_RBUTTONDOWN: case WM_MBUTTONDOWN:
    case WM_LBUTTONUP: case WM_RBUTTONUP: case WM_MBUTTONUP:
    case WM_LBUTTONDBLCLK: case WM_MOUSEMOVE:
        if (LeichteMaus(msg, wParam, lParam))
            return 0;
        if (msg == WM_LBUTTONDOWN) {
            gedrueckt_ = true;
            // With the capture the button-up arrives here even when the mouse has left the window,
            // so gedrueckt_ gets cleared.
            SetCapture(hWnd());
        } else if (msg == WM_LBUTTONUP) {
            const bool klick = gedrueckt_;
            gedrueckt_ = false;
            if (GetCapture() == hWnd())
                ReleaseCapture();
            const LRESULT ergebnis = Control::Nachricht(msg, wParam, lParam);
            if (klick && hWnd()) {
                RECT client;
                GetClientRect(hWnd(), &client);
                // Captured coordinates can be negative: 0xFFFB has to read as -5, not 65531.
                const POINT punkt{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
                if (PtInRect(&client, punkt) && Click)
                    Click();
            }
            return ergebnis;
        } else if (msg == WM_LBUTTONDBLCLK && DblClick) {
            // gedrueckt_ stays false here, so the button-up that ends a double click raises no
            // further Click.
            DblClick();
            return 0;
        }
        break;
    default:
        break;
    }
    return Control::Nachricht(msg, wParam, lParam);
}

}  // namespace kit
