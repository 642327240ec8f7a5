// The bare program the start-up benchmark compares Quendrix with: one top-level window
// holding one list view, shown, and a message loop until the window is closed.
#include <windows.h>
#include <commctrl.h>

namespace {

LRESULT CALLBACK Fensterprozedur(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_SIZE:
        // The list view is the window's one child, so it is looked up here instead of being kept
        // in a global. The lookup gives null until the list exists, and a size message before then
        // moves nothing.
        if (HWND liste = GetWindow(hwnd, GW_CHILD))
            MoveWindow(liste, 0, 0, LOWORD(lParam), HIWORD(lParam), TRUE);
        return 0;
    case WM_CLOSE:
        DestroyWindow(hwnd);
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcW(hwnd, msg, wParam, lParam);
    }
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instanz, HINSTANCE, PWSTR, int zeigen)
{
    // The list view class must be registered before the window of class WC_LISTVIEWW is created
    // below.
    INITCOMMONCONTROLSEX icc{sizeof(icc), ICC_LISTVIEW_CLASSES};
    InitCommonControlsEx(&icc);
    WNDCLASSEXW klasse{sizeof(klasse)};
    klasse.lpfnWndProc = Fensterprozedur;
    klasse.hInstance = instanz;
    klasse.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    // A class brush may be given as a system colour index plus one, so that index 0 is not taken
    // for a null brush.
    klasse.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    klasse.lpszClassName = L"StartLeer";
    RegisterClassExW(&klasse);
    HWND fenster = CreateWindowExW(0, L"StartLeer", L"Start leer", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT,
                                   800, 800, nullptr, nullptr, instanz, nullptr);
    // 800 by 800 is the outer size with frame and caption; the list gets the smaller client area.
    RECT innen;
    GetClientRect(fenster, &innen);
    CreateWindowExW(WS_EX_CLIENTEDGE, WC_LISTVIEWW, L"", WS_CHILD | WS_VISIBLE | LVS_REPORT, 0, 0, innen.right,
                    innen.bottom, fenster, nullptr, instanz, nullptr);
    ShowWindow(fenster, zeigen);
    UpdateWindow(fenster);
    MSG nachricht;
    // GetMessageW gives 0 for the WM_QUIT posted on WM_DESTROY and -1 on an error; "> 0" ends the
    // loop on both.
    while (GetMessageW(&nachricht, nullptr, 0, 0) > 0) {
        TranslateMessage(&nachricht);
        DispatchMessageW(&nachricht);
    }
    return 0;
}
