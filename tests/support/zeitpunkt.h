#pragma once

#include <windows.h>

// A date and time as the platform's calls give it. The weekday is a fixed Saturday, wrong for
// most dates: code that needs the weekday takes it from the date.
inline SYSTEMTIME Zeit(WORD jahr, WORD monat, WORD tag, WORD stunde = 0, WORD minute = 0, WORD sekunde = 0)
{
    return {jahr, monat, 6, tag, stunde, minute, sekunde, 0};
}
