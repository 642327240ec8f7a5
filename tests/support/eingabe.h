#pragma once

#include <windows.h>

// Input as the user gives it, injected into the display (tests that use it belong to a suite
// whose name ends in "Exklusiv"): the button or key goes down, stays ~100 ms, and comes up.

inline void MausKlick(POINT bildschirm, bool rechts = false)
{
    SetCursorPos(bildschirm.x, bildschirm.y);
    INPUT taste{};
    taste.type = INPUT_MOUSE;
    taste.mi.dwFlags = rechts ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_LEFTDOWN;
    SendInput(1, &taste, sizeof(INPUT));
    Sleep(100);
    taste.mi.dwFlags = rechts ? MOUSEEVENTF_RIGHTUP : MOUSEEVENTF_LEFTUP;
    SendInput(1, &taste, sizeof(INPUT));
}

inline void TasteDruecken(WORD vk)
{
    INPUT taste{};
    taste.type = INPUT_KEYBOARD;
    taste.ki.wVk = vk;
    SendInput(1, &taste, sizeof(INPUT));
    Sleep(100);
    taste.ki.dwFlags = KEYEVENTF_KEYUP;
    SendInput(1, &taste, sizeof(INPUT));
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
