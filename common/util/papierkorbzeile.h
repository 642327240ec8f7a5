#pragma once

#include <string>

namespace kit {
class ListItem;
}

namespace qx {

// The file of a list row into the recycle bin: a file that is gone is reported ("Datei
// nicht gefunden.") with sound 1, a delete that did not happen gives sound 1 and leaves the
// row; a deleted file leaves its row with the icon "LOESCHEN" and no text, with sound 7.
// True when the file went.
bool ZeileInPapierkorb(kit::ListItem& zeile, const std::wstring& pfad);

}  // namespace qx
