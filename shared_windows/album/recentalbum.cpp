/*
 * Saves the value first, because RecentAbschnittVerdichten gets only the section name and works
 * from the stored entries.
 */
#include "shared_windows/album/recentalbum.h"

#include "common/runtime/einstellungen.h"
#include "common/util/recentabschnitt.h"

namespace qx {

void RecentAlbumEintragen(const std::wstring& abschnitt, const std::wstring& wert)
{
    SaveSetting(abschnitt, L"Recent00", wert);
    RecentAbschnittVerdichten(abschnitt);
}

}  // namespace qx
