#pragma once

#include <windows.h>
#include <docobj.h>

#include <string>
#include <vector>

// A small browser control of our own for the tests of the web view's host: it takes the site,
// places a window of its own on the surface, fires BeforeNavigate2 through the advised sink,
// asks the site's document host for the right-click menu, and records what it is asked.

// What the controls of one test were asked; outlives the controls.
struct Browserprotokoll {
    std::vector<std::wstring> Navigationen;  // addresses gone to (the cancelled ones not)
    int Stopps = 0;
    std::vector<OLECMDID> Befehle;            // ExecWB
    std::vector<RECT> Lagen;                  // SetObjectRects
    std::vector<WPARAM> Tasten;               // key-down messages offered to TranslateAccelerator
    int EigeneMenues = 0;                     // right clicks the site left to the control
    int Lebende = 0;                          // fake controls not yet released
    int MitSeite = 0;                         // fake controls that still hold a site
    HWND Fenster = nullptr;                   // the window of the control placed last
};

// A new fake control recording into protokoll, with one reference for the caller.
IUnknown* BrowserattrappeErzeugen(Browserprotokoll& protokoll);
