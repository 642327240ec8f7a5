#pragma once

#include <string>

namespace qx {

// Compacts a remembered list of the album editor or the search window: of the keys
// "Recent00" to "Recent40", read in order until 20 entries are taken, every non-empty key is
// deleted and each value not taken yet (without regard to case) is taken; the taken values
// are written back as "Recent01", "Recent02"... Keys after the last one read stay as they
// were. Nothing for an empty section name.
void RecentAbschnittVerdichten(const std::wstring& abschnitt);

}  // namespace qx
