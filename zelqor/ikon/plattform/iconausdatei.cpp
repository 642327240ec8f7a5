/*
 * Extracts the large icon, the small one or both from a file, optionally after the user has picked
 * file and index.
 */
#include "zelqor/ikon/plattform/iconausdatei.h"

#include "common/dialogs/dialoge.h"

#include <shellapi.h>

namespace zelqor {

std::optional<DateiIcons> IconAusDatei(std::wstring& pfad, int& index, IconGroesse groesse, bool mitAuswahl)
{
    if (mitAuswahl) {
        const auto auswahl = Dialog().IconWaehlen(pfad, index);
        if (!auswahl)
            return std::nullopt;
        // Written back before the file is checked, so the caller sees the choice even when no icon
        // comes of it.
        pfad = auswahl->Pfad;
        index = auswahl->Index;
    }
    // Wine hands out a stand-in icon for a file that is not there.
    const DWORD attribute = GetFileAttributesW(pfad.c_str());
    if (attribute == INVALID_FILE_ATTRIBUTES || (attribute & FILE_ATTRIBUTE_DIRECTORY))
        return std::nullopt;
    HICON gross = nullptr, klein = nullptr;
    const bool mitGross = groesse != IconGroesse::Klein;
    const bool mitKlein = groesse != IconGroesse::Gross;
    // A null pointer tells the call to leave that size out.
    ExtractIconExW(pfad.c_str(), index, mitGross ? &gross : nullptr, mitKlein ? &klein : nullptr, 1);
    DateiIcons icons;
    if (gross)
        icons.gross = IconBild::Uebernehmen(gross, GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON));
    if (klein)
        icons.klein = IconBild::Uebernehmen(klein, GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON));
    // Each requested size must be there. If only one of two arrived, its IconBild destroys the
    // handle on return.
    if ((mitGross && !icons.gross) || (mitKlein && !icons.klein))
        return std::nullopt;
    return icons;
}

}  // namespace zelqor
