#pragma once

#include <string>

namespace qx {

// Puts the value in as the newest entry ("Recent00") and compacts the list.
void RecentAlbumEintragen(const std::wstring& abschnitt, const std::wstring& wert);

}  // namespace qx
