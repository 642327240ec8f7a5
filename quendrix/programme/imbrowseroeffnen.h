#pragma once

#include <string>

// Writes the selection page of datei (a shortcut taken to its target) into the temp
// folder and opens it in the default browser; the file becomes "Recent00" of the list
// section abschnitt, the opened-files list is compacted, and the file gets its read
// shortcut. A file that does not exist is refused with a box and nothing else happens.
void ImBrowserOeffnen(const std::wstring& datei, const std::wstring& abschnitt);
