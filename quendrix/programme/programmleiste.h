#pragma once

#include <functional>
#include <string>
#include <vector>

// The buttons of the programs toolbar: one per remembered program slot 0 to 20, empty
// slots filled from the default table.
namespace qx {

// The folders the default table's paths are built on.
struct Programmordner {
    std::wstring Windows, Programme, System;
    std::wstring Temp;  // with its trailing "\"
};

struct Leistenprogramm {
    int Platz = 0;
    std::wstring Pfad;
    std::wstring Label;
    bool Musterdokument = false;  // an empty sample document of slots 0 to 6
};

inline constexpr wchar_t kBrowserLabel[] = L"Browser Standardprogram";

// The programs in slot order. gespeichert holds the stored paths of slots 0 to 20 (missing
// ones empty); a stored path is taken as it is and labelled by its file name. An empty slot
// takes its default row when vorgabe is on; with it off, slots below 7 take the browser
// row. Rows of slots 7 and above whose file does not exist (vorhanden) are dropped; a path
// placed before (compared in lower case) is not placed again.
std::vector<Leistenprogramm> Programmleiste(const std::vector<std::wstring>& gespeichert, bool vorgabe,
                                            const Programmordner& ordner,
                                            const std::function<bool(const std::wstring&)>& vorhanden);

// The button's tool tip: slot & "." & label & " ...mit Datei öffnen. " & the name of the
// folder that holds the program.
std::wstring Leistentipp(const Leistenprogramm& programm);

}  // namespace qx
