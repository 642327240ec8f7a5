#pragma once

#include <string>

namespace qx {

// A file as one argument of a command line: double quotes removed, wrapped in double
// quotes, trailing backslashes doubled so that the closing quote stays a quote.
std::wstring DateiArgument(const std::wstring& datei);

// The command line of program and file. The program part loses its trailing blanks and
// is wrapped in double quotes when it holds a blank (unless it already starts with one);
// a non-empty file follows as DateiArgument, after one blank when there is a program.
std::wstring Befehlszeile(const std::wstring& programm, const std::wstring& datei);

}  // namespace qx
