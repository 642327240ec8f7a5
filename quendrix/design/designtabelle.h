#pragma once

#include <windows.h>

#include <array>
#include <string_view>

// The 28 looks of the main window: number (1-based index of the design menu entry),
// menu caption, key (the menu entry's tag), background picture, the prefixes of the
// folder, save and end button pictures, and the look of the restyled controls.
struct Design {
    std::wstring_view Menutext;
    std::wstring_view Schluessel;
    std::wstring_view Hintergrund;  // bitmap resource; empty for colour designs
    COLORREF Farbe;                 // content colour of colour designs; CLR_INVALID otherwise
    std::wstring_view Ordner;
    std::wstring_view Speichern;
    std::wstring_view Ende;
    wchar_t Aussehen;               // 'A' to 'J'
};

inline constexpr int DesignAnzahl = 28;

// Design n (1 to 28); any other number gives design 1.
const Design& Designtabelle(int nummer);
