#pragma once

#include <windows.h>

#include <string>

namespace kit {

// A control's font as VB describes it; size in points.
struct Schrift {
    std::wstring Name = L"Tahoma";
    double Size = 8.25;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;

    bool operator==(const Schrift&) const = default;
};

// A shared font handle for the description, kept for the program's run.
HFONT SchriftHandle(const Schrift& schrift);

}  // namespace kit
