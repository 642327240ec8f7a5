#pragma once

#include <windows.h>

#include <functional>

namespace kit {

// Answers WM_PAINT of the window through a memory bitmap of its client size, so the
// screen gets the finished picture at once: malen draws into the memory DC, given the
// client rectangle and the part to paint (client coordinates). Only that part is copied.
void GepuffertMalen(HWND fenster, const std::function<void(HDC dc, const RECT& client, const RECT& bereich)>& malen);

}  // namespace kit
