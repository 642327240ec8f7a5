#pragma once

#include <string>

namespace qx {

// Compacts a remembered list of the album editor: of the keys "Recent00" to "Recent40",
// read in order until 20 entries are taken, every non-empty key is deleted and each value
// not taken yet (without regard to case) is taken; the taken values are written back as
// "Recent01", "Recent02"... Keys after the last one read stay as they were.
void Recent_speichernAlbum(const std::wstring& abschnitt);

// Puts the value in as the newest entry ("Recent00") and compacts the list.
void RecentAlbumEintragen(const std::wstring& abschnitt, const std::wstring& wert);

}  // namespace qx
