#pragma once

#include <windows.h>

// Long loops over many items test for pending input and step the progress bar. Under Wine
// each of these costs a round trip to the window system (some 40 microseconds for the input
// test, milliseconds for a drawn step), so a loop over 100,000 files would spend most of
// its time on them. A Schleifentakt lets such a step through at most once per interval
// (and always the first time): Esc is still seen within the interval.
// Intervals of the main window's long loops: input tests and progress steps.
inline constexpr ULONGLONG kEingabeAbstandMs = 20;
inline constexpr ULONGLONG kSchrittAbstandMs = 50;

class Schleifentakt {
public:
    explicit Schleifentakt(ULONGLONG abstandMs) : abstand_(abstandMs) {}

    bool Faellig()
    {
        const ULONGLONG jetzt = GetTickCount64();
        if (jetzt < naechste_)
            return false;
        naechste_ = jetzt + abstand_;
        return true;
    }

private:
    ULONGLONG abstand_;
    ULONGLONG naechste_ = 0;
};
