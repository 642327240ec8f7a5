/*
 * Carries out single file operations behind the Dateizugriff interface, with error codes as
 * results and 0 for success. Callers get the implementation through Dateien(), and DateienSetzen
 * can put another in its place. Paths pass through Langform first, so that long ones work too.
 */
#include "common/util/dateizugriff.h"

#include "common/platform/austauschbar.h"

namespace qx {

namespace {

// A failed call that leaves no error code gives ERROR_GEN_FAILURE, because 0 would read as
// success.
DWORD Ergebnis(BOOL ok) { return ok ? 0 : (GetLastError() ? GetLastError() : ERROR_GEN_FAILURE); }

class Plattformzugriff : public Dateizugriff {
public:
    DWORD OrdnerErstellen(const std::wstring& pfad) override
    {
        return Ergebnis(CreateDirectoryW(Langform(pfad).c_str(), nullptr));
    }

    DWORD Kopieren(const std::wstring& quelle, const std::wstring& ziel) override
    {
        const std::wstring lang = Langform(ziel);
        const bool vorher = GetFileAttributesW(lang.c_str()) != INVALID_FILE_ATTRIBUTES;
        BOOL abbrechen = FALSE;
        if (CopyFileExW(Langform(quelle).c_str(), lang.c_str(), nullptr, nullptr, &abbrechen, COPY_FILE_FAIL_IF_EXISTS))
            return 0;
        // The code is saved before DeleteFileW runs, which could replace it.
        const DWORD fehler = Ergebnis(FALSE);
        // A part the failed copy left behind is removed, never a file that was there before
        // (a source that cannot be opened fails before the existing target is looked at).
        if (!vorher)
            DeleteFileW(lang.c_str());
        return fehler;
    }

    DWORD Verschieben(const std::wstring& quelle, const std::wstring& ziel) override
    {
        // Without MOVEFILE_REPLACE_EXISTING nothing is replaced; MOVEFILE_COPY_ALLOWED copies
        // across drives and deletes the source only after a complete copy.
        return Ergebnis(MoveFileExW(Langform(quelle).c_str(), Langform(ziel).c_str(), MOVEFILE_COPY_ALLOWED));
    }

    DWORD Loeschen(const std::wstring& pfad) override
    {
        const std::wstring lang = Langform(pfad);
        const DWORD attribute = GetFileAttributesW(lang.c_str());
        // DeleteFileW refuses read-only files, so the mark is taken off first. If the deletion
        // fails all the same, the old attributes are put back, and the caller gets the error of
        // the deletion, not of that repair.
        if (attribute != INVALID_FILE_ATTRIBUTES && (attribute & FILE_ATTRIBUTE_READONLY))
            SetFileAttributesW(lang.c_str(), attribute & ~FILE_ATTRIBUTE_READONLY);
        const DWORD fehler = Ergebnis(DeleteFileW(lang.c_str()));
        if (fehler && attribute != INVALID_FILE_ATTRIBUTES && (attribute & FILE_ATTRIBUTE_READONLY))
            SetFileAttributesW(lang.c_str(), attribute);
        return fehler;
    }
};

Dateizugriff& EchterZugriff()
{
    // The object is created at the first call, so it does not depend on the order in which global
    // objects are set up.
    static Plattformzugriff echt;
    return echt;
}

Austauschbar<Dateizugriff> zugriff{EchterZugriff};

}  // namespace

std::wstring Langform(const std::wstring& pfad)
{
    // MAX_PATH is 260 and includes the closing zero, so up to 259 characters pass unchanged.
    // Longer paths must be complete and use backslashes, since Windows takes the text after the
    // prefix literally.
    if (pfad.size() < MAX_PATH || pfad.starts_with(L"\\\\?\\"))
        return pfad;
    // A network path loses its two leading backslashes: "\\server\share\x" becomes
    // "\\?\UNC\server\share\x".
    if (pfad.starts_with(L"\\\\"))
        return L"\\\\?\\UNC\\" + pfad.substr(2);
    return L"\\\\?\\" + pfad;
}

std::optional<Dateistand> DateistandLesen(const std::wstring& pfad)
{
    WIN32_FILE_ATTRIBUTE_DATA daten{};
    if (pfad.empty() || !GetFileAttributesExW(Langform(pfad).c_str(), GetFileExInfoStandard, &daten))
        return std::nullopt;
    // Size and time come as two 32-bit halves. The high half is widened before the shift, as
    // shifting a 32-bit value by 32 is undefined; high 1 and low 0 give 4294967296 bytes.
    return Dateistand{(static_cast<unsigned long long>(daten.nFileSizeHigh) << 32) | daten.nFileSizeLow,
                      (static_cast<unsigned long long>(daten.ftLastWriteTime.dwHighDateTime) << 32) |
                          daten.ftLastWriteTime.dwLowDateTime};
}

Dateizugriff& Dateien() { return zugriff(); }

void DateienSetzen(Dateizugriff* anderes) { zugriff.Setzen(anderes); }

}  // namespace qx
