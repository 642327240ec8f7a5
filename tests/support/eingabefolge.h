#pragma once

#include "common/util/bildschirmfoto.h"

#include <windows.h>

#include <cstdlib>
#include <cstring>

#include <initializer_list>
#include <string>
#include <thread>
#include <vector>

// Input as a person gives it to a window of the test's own process: keys down, held about
// 100 ms, up, one after the other, and clicks at a screen point. They are sent from a thread
// of their own, so that a message loop the first one opens (a menu) takes the others while
// the test waits for what they do. For suites whose name ends in "Exklusiv".
struct Tastendruck {
    WORD taste;
    bool alt = false;
};
class Tasten {
public:
    Tasten(std::initializer_list<Tastendruck> liste)
        : faden_([folge = std::vector<Tastendruck>(liste)] {
              for (const Tastendruck& t : folge) {
                  if (t.alt)
                      Senden(VK_MENU, 0);
                  Senden(t.taste, 0);
                  Sleep(100);
                  Senden(t.taste, KEYEVENTF_KEYUP);
                  if (t.alt)
                      Senden(VK_MENU, KEYEVENTF_KEYUP);
                  Sleep(100);
              }
          })
    {
    }
    ~Tasten() { faden_.join(); }

private:
    static void Senden(WORD vk, DWORD flags)
    {
        INPUT eingabe{};
        eingabe.type = INPUT_KEYBOARD;
        eingabe.ki.wVk = vk;
        eingabe.ki.dwFlags = flags;
        SendInput(1, &eingabe, sizeof eingabe);
    }
    std::thread faden_;
};

// A left click at the screen point: moved there, pressed, held about 100 ms, released.
class Mausklick {
public:
    explicit Mausklick(POINT punkt)
        : faden_([punkt] {
              const int b = GetSystemMetrics(SM_CXSCREEN) - 1, h = GetSystemMetrics(SM_CYSCREEN) - 1;
              INPUT eingabe{};
              eingabe.type = INPUT_MOUSE;
              eingabe.mi.dx = punkt.x * 65535 / b;
              eingabe.mi.dy = punkt.y * 65535 / h;
              eingabe.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
              SendInput(1, &eingabe, sizeof eingabe);
              Sleep(100);
              eingabe.mi.dwFlags = MOUSEEVENTF_LEFTDOWN | MOUSEEVENTF_ABSOLUTE;
              SendInput(1, &eingabe, sizeof eingabe);
              Sleep(100);
              eingabe.mi.dwFlags = MOUSEEVENTF_LEFTUP | MOUSEEVENTF_ABSOLUTE;
              SendInput(1, &eingabe, sizeof eingabe);
          })
    {
    }
    ~Mausklick() { faden_.join(); }

private:
    std::thread faden_;
};

// The whole screen as a bitmap file in the build folder (QX_BUILD_DIR), for a person to
// look at.
inline void BildschirmfotoAblegen(const wchar_t* name)
{
    const char* build = std::getenv("QX_BUILD_DIR");
    if (!build)
        return;
    const int b = GetSystemMetrics(SM_CXSCREEN), h = GetSystemMetrics(SM_CYSCREEN);
    HDC schirm = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(schirm);
    HBITMAP bild = CreateCompatibleBitmap(schirm, b, h);
    HGDIOBJ alt = SelectObject(dc, bild);
    BitBlt(dc, 0, 0, b, h, schirm, 0, 0, SRCCOPY);
    SelectObject(dc, alt);
    DeleteDC(dc);
    ReleaseDC(nullptr, schirm);
    const std::wstring ziel = L"\\\\?\\unix" + std::wstring(build, build + std::strlen(build)) + L"/" + name;
    DeleteFileW(ziel.c_str());
    qx::BitmapSpeichern(bild, ziel);
    DeleteObject(bild);
}
