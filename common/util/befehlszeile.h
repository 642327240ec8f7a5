#pragma once

#include <string>

namespace qx {

// The command line of program and file. The program part loses its trailing blanks and
// is wrapped in double quotes when it holds a blank (unless it already starts with one);
// the file, with every double quote removed, follows as one quoted argument
// (ArgumentQuoten), after one blank when there is a program. An empty file adds nothing.
std::wstring Befehlszeile(const std::wstring& programm, const std::wstring& datei);

}  // namespace qx
