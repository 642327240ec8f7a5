#pragma once

#include <string>

// What the running program knows of itself, read once from its own version resource
// and module path.
struct ProgrammInfo {
    std::wstring Produktname;  // "ProductName" of the German version block
    std::wstring Firmenname;   // "CompanyName"
    std::wstring Version;      // "FileVersion", e.g. "1.0.0"
    std::wstring ExeName;      // file name of the executable without ".exe"
    std::wstring Pfad;         // folder of the executable, without a trailing "\"
};

const ProgrammInfo& Programm();

// Tests give each case its own product name, so that settings trees and temp folders
// of parallel test processes stay apart.
void ProgrammProduktnameSetzen(const std::wstring& produktname);
