#pragma once

#include <functional>
#include <string>

// The start warning: empty when the file is harmless, else up to three blocks (a path in
// the Windows folder, a program file, a system file), each ended by CRLF. versionstext
// gives the full version text of a program file (asked only for an ".exe").
std::wstring StartWarnung(const std::wstring& pfad, const std::function<std::wstring(const std::wstring&)>& versionstext);

namespace qx {

// The warning for a given Windows folder (no trailing "\").
std::wstring StartWarnungText(const std::wstring& pfad, const std::wstring& windowsOrdner,
                              const std::function<std::wstring(const std::wstring&)>& versionstext);

}  // namespace qx
