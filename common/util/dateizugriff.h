#pragma once

#include <windows.h>

#include <optional>
#include <string>

namespace qx {

// The single-file calls of the copier's file operations, one replaceable layer: tests put in
// a double that lets a chosen call fail (access denied, disk full) on real files. Each call
// returns 0 when done, else the platform's error code; none overwrites or replaces a file.
class Dateizugriff {
public:
    virtual ~Dateizugriff() = default;
    virtual DWORD OrdnerErstellen(const std::wstring& pfad) = 0;
    // A copy to a name that does not exist; a copy that fails midway leaves no part behind.
    virtual DWORD Kopieren(const std::wstring& quelle, const std::wstring& ziel) = 0;
    // Moves or renames to a name that does not exist; across drives a copy, then the source
    // deleted (kept when the copy failed).
    virtual DWORD Verschieben(const std::wstring& quelle, const std::wstring& ziel) = 0;
    // Deletes a file for good, a read-only one too.
    virtual DWORD Loeschen(const std::wstring& pfad) = 0;
};

// Size and last write of a file; no value when it is not there.
struct Dateistand {
    unsigned long long Bytes = 0;
    unsigned long long Geaendert = 0;  // FILETIME as one number
    bool operator==(const Dateistand&) const = default;
};
std::optional<Dateistand> DateistandLesen(const std::wstring& pfad);

// The platform's calls take a path of MAX_PATH characters and more with the "\\?\" prefix.
std::wstring Langform(const std::wstring& pfad);

// The installed layer, or the platform's while none is installed; nullptr puts it back.
Dateizugriff& Dateien();
void DateienSetzen(Dateizugriff* anderes);

}  // namespace qx
