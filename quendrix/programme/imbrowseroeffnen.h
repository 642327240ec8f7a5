#pragma once

#include <string>

namespace qx {

// What opening a file in the browser did, for the main window to follow up.
struct Browserergebnis {
    bool Gemerkt = false;        // the file became "Recent00" of the list section
    std::wstring Fehlereintrag;  // an entry for the error list; empty when nothing failed
};

// Writes the selection page of datei (a shortcut taken to its target) into the temp
// folder and opens it in the default browser; the file becomes "Recent00" of the list
// section abschnitt and gets its read shortcut. A file that does not exist is refused
// with a box and nothing else happens.
Browserergebnis ImBrowserOeffnen(const std::wstring& datei, const std::wstring& abschnitt);

}  // namespace qx
