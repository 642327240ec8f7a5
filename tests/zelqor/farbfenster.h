#pragma once

#include "tests/support/warten.h"

#include <windows.h>

#include <atomic>
#include <thread>

// A plain window of one colour on a thread of its own, which paints it whenever it is
// uncovered: what lies on the screen under the snapshot window in a test. It is topmost,
// so that only the snapshot window, brought to the top afterwards, covers it.
class Farbfenster {
public:
    Farbfenster(const RECT& bildschirm, COLORREF farbe)
    {
        faden_ = std::thread([this, bildschirm, farbe] {
            const wchar_t* klasse = L"ZelqorTestFarbfenster";
            WNDCLASSW art{};
            art.lpfnWndProc = DefWindowProcW;
            art.hInstance = GetModuleHandleW(nullptr);
            art.lpszClassName = klasse;
            RegisterClassW(&art);
            HWND fenster = CreateWindowExW(WS_EX_NOACTIVATE | WS_EX_TOPMOST, klasse, L"Farbe", WS_POPUP, bildschirm.left, bildschirm.top,
                                           bildschirm.right - bildschirm.left, bildschirm.bottom - bildschirm.top,
                                           nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
            SetClassLongPtrW(fenster, GCLP_HBRBACKGROUND, reinterpret_cast<LONG_PTR>(CreateSolidBrush(farbe)));
            SetWindowPos(fenster, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
            UpdateWindow(fenster);
            faden_id_ = GetCurrentThreadId();
            fenster_ = fenster;
            MSG msg;
            while (GetMessageW(&msg, nullptr, 0, 0) > 0)
                DispatchMessageW(&msg);
            DestroyWindow(fenster);
        });
        EXPECT_TRUE(WartenBis([&] { return fenster_ != nullptr; }, "the colour window"));
    }
    ~Farbfenster()
    {
        PostThreadMessageW(faden_id_, WM_QUIT, 0, 0);
        faden_.join();
    }
    Farbfenster(const Farbfenster&) = delete;
    Farbfenster& operator=(const Farbfenster&) = delete;

private:
    std::thread faden_;
    std::atomic<HWND> fenster_{nullptr};
    DWORD faden_id_ = 0;
};
