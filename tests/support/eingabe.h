#pragma once

#include "common/kit/form.h"

#include <windows.h>

#include <chrono>
#include <string>
#include <initializer_list>
#include <vector>

// Input as the user gives it, injected into the display (tests that use it belong to a suite
// whose name ends in "Exklusiv"): the button or key goes down, is held as a person holds
// it, and comes up. After the input a test waits (WartenBis) for what it checks.

// Holds a key or button down as long as a person does. This thread's messages run
// meanwhile, so that a window of the test's own process keeps taking its input.
inline void Halten(std::chrono::milliseconds dauer = std::chrono::milliseconds(100))
{
    const ULONGLONG ende = GetTickCount64() + static_cast<ULONGLONG>(dauer.count());
    for (ULONGLONG jetzt = GetTickCount64(); jetzt < ende; jetzt = GetTickCount64()) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(ende - jetzt), QS_ALLINPUT);
        kit::DoEvents();
    }
}

inline void Senden(std::initializer_list<INPUT> eingaben)
{
    std::vector<INPUT> liste(eingaben);
    SendInput(static_cast<UINT>(liste.size()), liste.data(), sizeof(INPUT));
}

// A virtual key with its scan code; the keys of the navigation block are extended keys.
inline INPUT Tasteneingabe(WORD taste, bool los)
{
    INPUT eingabe{};
    eingabe.type = INPUT_KEYBOARD;
    eingabe.ki.wVk = taste;
    eingabe.ki.wScan = static_cast<WORD>(MapVirtualKeyW(taste, MAPVK_VK_TO_VSC));
    eingabe.ki.dwFlags = los ? KEYEVENTF_KEYUP : 0;
    if (taste == VK_DELETE || taste == VK_LEFT || taste == VK_RIGHT || taste == VK_UP || taste == VK_DOWN ||
        taste == VK_HOME || taste == VK_END || taste == VK_PRIOR || taste == VK_NEXT || taste == VK_INSERT)
        eingabe.ki.dwFlags |= KEYEVENTF_EXTENDEDKEY;
    return eingabe;
}

// A character typed, whatever the keyboard layout.
inline INPUT Zeicheneingabe(wchar_t zeichen, bool los)
{
    INPUT eingabe{};
    eingabe.type = INPUT_KEYBOARD;
    eingabe.ki.wScan = zeichen;
    eingabe.ki.dwFlags = KEYEVENTF_UNICODE | (los ? KEYEVENTF_KEYUP : 0);
    return eingabe;
}

// A mouse event; with MOUSEEVENTF_ABSOLUTE at a point of the screen.
inline INPUT Mauseingabe(DWORD art, POINT bildschirm = {})
{
    INPUT eingabe{};
    eingabe.type = INPUT_MOUSE;
    eingabe.mi.dwFlags = art;
    if (art & MOUSEEVENTF_ABSOLUTE) {
        eingabe.mi.dx = MulDiv(bildschirm.x, 65535, GetSystemMetrics(SM_CXSCREEN) - 1);
        eingabe.mi.dy = MulDiv(bildschirm.y, 65535, GetSystemMetrics(SM_CYSCREEN) - 1);
    }
    return eingabe;
}

inline void MausKlick(POINT bildschirm, bool rechts = false)
{
    Senden({Mauseingabe(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, bildschirm)});
    Senden({Mauseingabe(rechts ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_LEFTDOWN)});
    Halten();
    Senden({Mauseingabe(rechts ? MOUSEEVENTF_RIGHTUP : MOUSEEVENTF_LEFTUP)});
}

// The modifier keys go down first and up last.
inline void TasteDruecken(WORD taste, std::initializer_list<WORD> mit = {})
{
    for (WORD umschalter : mit)
        Senden({Tasteneingabe(umschalter, false)});
    Senden({Tasteneingabe(taste, false)});
    Halten();
    Senden({Tasteneingabe(taste, true)});
    for (auto it = std::rbegin(mit); it != std::rend(mit); ++it)
        Senden({Tasteneingabe(*it, true)});
}

// Each character down and up as a quick typist gives it.
inline void TextTippen(const std::wstring& text)
{
    for (wchar_t zeichen : text) {
        Senden({Zeicheneingabe(zeichen, false)});
        Halten(std::chrono::milliseconds(20));
        Senden({Zeicheneingabe(zeichen, true)});
    }
}

// The middle of a window's client area, in screen pixels.
inline POINT FensterMitte(HWND fenster)
{
    RECT innen{};
    GetClientRect(fenster, &innen);
    POINT mitte{(innen.left + innen.right) / 2, (innen.top + innen.bottom) / 2};
    ClientToScreen(fenster, &mitte);
    return mitte;
}
