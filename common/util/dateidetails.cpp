/*
 * Reads a file's size, change time and type name, asking the shell once per extension and sharing
 * the answer.
 */
#include "common/util/dateidetails.h"

#include "common/util/pfade.h"
#include "common/util/texte.h"

#include <shellapi.h>

namespace qx {

std::shared_ptr<const std::wstring> Typnamen::Von(const std::wstring& pfad)
{
    // A new extension gets a null entry that is filled through this reference. A failed query is
    // kept as an empty name and not repeated.
    auto& name = namen_[Klein(EndungTeil(pfad))];
    if (!name) {
        SHFILEINFOW info{};
        name = std::make_shared<const std::wstring>(
            SHGetFileInfoW(pfad.c_str(), 0, &info, sizeof info, SHGFI_TYPENAME) ? info.szTypeName : L"");
    }
    return name;
}

Dateidetails DetailsLesen(const std::wstring& pfad, Typnamen& typen)
{
    Dateidetails details;
    WIN32_FILE_ATTRIBUTE_DATA daten{};
    details.Vorhanden = GetFileAttributesExW(pfad.c_str(), GetFileExInfoStandard, &daten) &&
                        !(daten.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY);
    // Typname stays null here, so test Vorhanden before using it.
    if (!details.Vorhanden)
        return details;
    details.Bytes = (static_cast<unsigned long long>(daten.nFileSizeHigh) << 32) | daten.nFileSizeLow;
    details.Geaendert = daten.ftLastWriteTime;
    details.Typname = typen.Von(pfad);
    return details;
}

}  // namespace qx
