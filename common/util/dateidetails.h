#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <unordered_map>

// What the disk says about a file, read for the file lists of both the main window and
// the two-pane copier.

namespace qx {

struct Dateidetails {
    bool Vorhanden = false;
    unsigned long long Bytes = 0;
    FILETIME Geaendert{};
    std::shared_ptr<const std::wstring> Typname;  // shared by the files of one extension
};

// The platform's type names, asked once per extension (case-blind).
class Typnamen {
public:
    std::shared_ptr<const std::wstring> Von(const std::wstring& pfad);

private:
    std::unordered_map<std::wstring, std::shared_ptr<const std::wstring>> namen_;
};

// Size, last change and type of the file; not there (or a folder): Vorhanden false.
Dateidetails DetailsLesen(const std::wstring& pfad, Typnamen& typen);

}  // namespace qx
