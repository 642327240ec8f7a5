#pragma once

#include <string>

// Files by a name pattern inside one folder, and a file by its name on every drive.
// Names and patterns are compared in lower case with Like ("*.*" only takes names with
// a dot); entries come in the platform's order.

// The full path of the first file of muster's folder whose name matches its name part;
// an existing folder stands for itself and "*.*". Empty without "\" or match.
std::wstring ErsteDateiZumMuster(const std::wstring& muster);

// The full paths of the matching files, each followed by trenner, at most max of them
// (a max of 0 or less still gives the first). Empty without "\".
std::wstring DateienZumMuster(const std::wstring& muster, const std::wstring& trenner, long max);

// The matching sub-folders of muster's folder part, each as the folder part, the name,
// "\" and CRLF. A muster without "\" stands for its drive root.
std::wstring UnterordnerSuchen(const std::wstring& muster);

// Looks for a file name below the start folder and then below each drive's root, with
// a question at every hit whether to go on; pending input ends the drive loop. The last
// path found, or empty.
std::wstring DateiAufLaufwerkenSuchen(const std::wstring& dateiname, const std::wstring& startordner);

namespace qx {

// The system's search of a folder tree for a file name: the first path found, or empty.
std::wstring BaumDurchsuchen(const std::wstring& wurzel, const std::wstring& name);

}  // namespace qx
