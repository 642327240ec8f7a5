/*
 * Finds the latest changed file by turning each write time into one comparable number and keeping
 * the greatest. Paths that are empty, unreadable or name a folder are passed over.
 */
#include "quendrix/detailliste/neueste.h"

#include <windows.h>

namespace qx {

std::optional<unsigned long long> Aenderungsschluessel(const std::wstring& pfad)
{
    WIN32_FILE_ATTRIBUTE_DATA daten{};
    if (pfad.empty() || !GetFileAttributesExW(pfad.c_str(), GetFileExInfoStandard, &daten)
        || (daten.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
        return std::nullopt;
    FILETIME lokal{};
    SYSTEMTIME st{};
    if (!FileTimeToLocalFileTime(&daten.ftLastWriteTime, &lokal) || !FileTimeToSystemTime(&lokal, &st))
        return std::nullopt;
    unsigned long long schluessel = st.wYear;
    // Each part is below 100 and takes two digits, so 2024-03-05 14:07:09 becomes 20240305140709
    // and a later time is a greater number.
    for (const WORD teil : {st.wMonth, st.wDay, st.wHour, st.wMinute, st.wSecond})
        schluessel = schluessel * 100 + teil;
    return schluessel;
}

NeuesteSuche NeuesteDatei(const std::vector<std::wstring>& pfade, const std::function<bool()>& anhalten)
{
    NeuesteSuche ergebnis;
    unsigned long long groesster = 0;
    for (const std::wstring& pfad : pfade) {
        if (anhalten && anhalten()) {
            // The best file found so far stays in Pfad.
            ergebnis.Angehalten = true;
            return ergebnis;
        }
        const auto schluessel = Aenderungsschluessel(pfad);
        // The empty path lets the first file in whatever its key.
        if (schluessel && (ergebnis.Pfad.empty() || *schluessel > groesster)) {
            groesster = *schluessel;
            ergebnis.Pfad = pfad;
        }
    }
    return ergebnis;
}

}  // namespace qx
