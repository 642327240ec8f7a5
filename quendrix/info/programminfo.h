#pragma once

#include <windows.h>

#include <string>

namespace quendrix {

// What the information box tells of the running program.
struct Programmangaben {
    std::wstring Produktname;
    std::wstring Version;     // "1.0.0": major, minor, revision
    std::wstring Firmenname;
    int Jahr = 0;             // the current year, for the credit line
    std::wstring Programmdatei;
    SYSTEMTIME Geaendert{};   // last change of the program file
    unsigned long long Bytes = 0;
    long long Laufzeit = 0;   // seconds since the start
};

// The text of the information box "Info".
std::wstring ProgrammInfoText(const Programmangaben& p);

// The question of the uninstall help.
std::wstring DeinstallierenFrage(const std::wstring& produktname);

}  // namespace quendrix
