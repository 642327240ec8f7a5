#pragma once

#include <windows.h>

#include <string>
#include <vector>

// The program selection list: how its rows look and the list file written from the
// detail list.
namespace quendrix {

// How a row of the program list is shown.
struct Programmzeile {
    std::wstring Symbol;   // the small icon; empty for a row that names no program
    bool Gemerkt = false;  // the program is in a slot: bold, blue, checked
};

// A row whose text holds ".exe" gets the picture of the first word of the table that its
// file name (the text behind the last "\", lower case) holds, else "ICONDATEI"; it is
// remembered when merkplaetze (the slots' Tags, each followed by "@") hold that name,
// both compared in lower case.
Programmzeile ProgrammzeileBestimmen(const std::wstring& text, const std::wstring& merkplaetze);

// The program list written from the detail list's paths: "programmauswahl", each path,
// the date and time as "ddd dd.mm.yyyy hh:mm", joined by CRLF.
std::wstring Programmlistentext(const std::vector<std::wstring>& pfade, const SYSTEMTIME& zeit);

}  // namespace quendrix
