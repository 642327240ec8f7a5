#pragma once

#include <windows.h>

namespace qx {

// Translucent windows and windows above all others.

// Alpha below 255 gives the window the layered style with that constant alpha; 255
// switches the layered style off, so that the window is opaque afterwards.
void FensterDurchsichtig(HWND fenster, int alpha);

// The window's constant alpha: 255 while it has no layered style.
int FensterAlpha(HWND fenster);

// Keeps the window above all other windows (ein) or releases it, without moving, sizing
// or activating it.
void ImVordergrund(HWND fenster, bool ein);

}  // namespace qx
