#pragma once

#include <windows.h>

#include <string>

// Memory and internet state of the machine.

// With Statusleiste: "1" when less than 3 MB of physical memory are free (rounded to
// whole MB), else "0"; the first low reading of an episode leaves one error-list entry
// and marks it in the Tag of status panel 4, a normal reading clears the mark.
// Without: three lines of memory load, total and free memory, each line ending in CRLF.
std::wstring ArbeitsspeicherPruefen(bool Statusleiste);

// The platform's connected state: non-zero when connected.
long InternetVerbunden();

namespace qx {

// The status-mode answer for a number of free bytes, with the error-list entry and the
// mark of status panel 4.
std::wstring SpeicherImStatus(ULONGLONG freiBytes);

// The info-mode text of a memory status.
std::wstring SpeicherInfotext(const MEMORYSTATUSEX& status);

}  // namespace qx
