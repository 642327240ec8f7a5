#pragma once

#include <string>

namespace qx {

// One argument for a command line, in double quotes, so that a program splitting its
// command line by the platform's rules (CommandLineToArgvW, the C runtime) gets it back
// unchanged: double quotes inside are escaped, and backslashes before a double quote
// or at the end are doubled (a folder path "C:\A\" stays one argument).
std::wstring ArgumentQuoten(const std::wstring& argument);

// A command line split as the script host's shell splits it before opening: the first
// word, without its double quotes when it has them, and the rest without leading blanks.
struct Befehlsteile {
    std::wstring Programm;
    std::wstring Parameter;
    bool operator==(const Befehlsteile&) const = default;
};
Befehlsteile BefehlszeileTeilen(const std::wstring& befehlszeile);

}  // namespace qx
