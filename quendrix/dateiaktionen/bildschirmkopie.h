#pragma once

#include <windows.h>

#include <string>

// Names and timing of the main window's screen copies.

namespace qx {

// "~QXBildschirmkopie ", the date as " yyyy-mm-dd Ddd ", the time as "hh.mm.ss" and "h.bmp".
std::wstring BildschirmkopieName(const SYSTEMTIME& zeit);

// A requested copy is taken once this much time has passed, so the window can finish
// minimising first. Measured in elapsed ticks, so midnight and minute changes do not
// shift it.
inline constexpr ULONGLONG kFotoWarteMs = 1500;
inline bool FotoFaellig(ULONGLONG anfang, ULONGLONG jetzt) { return jetzt - anfang >= kFotoWarteMs; }

}  // namespace qx
