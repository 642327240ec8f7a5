#pragma once

#include <windows.h>

namespace kit {

// Colours are 0x00BBGGRR; a value with the top bit set names a system colour
// (0x80000000 + COLOR_ index), as VB stores them.
constexpr COLORREF SystemFarbe(int index) { return 0x80000000u | static_cast<COLORREF>(index); }

inline COLORREF FarbeAufgeloest(COLORREF farbe)
{
    return (farbe & 0xFF000000u) ? GetSysColor(static_cast<int>(farbe & 0xFFu)) : farbe;
}

constexpr COLORREF vbButtonFace = SystemFarbe(COLOR_BTNFACE);
constexpr COLORREF vbButtonText = SystemFarbe(COLOR_BTNTEXT);
constexpr COLORREF vbWindowBackground = SystemFarbe(COLOR_WINDOW);
constexpr COLORREF vbWindowText = SystemFarbe(COLOR_WINDOWTEXT);
constexpr COLORREF vbHighlight = SystemFarbe(COLOR_HIGHLIGHT);
constexpr COLORREF vbGrayText = SystemFarbe(COLOR_GRAYTEXT);

}  // namespace kit
