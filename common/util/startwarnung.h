#pragma once

#include <functional>
#include <string>

// The start warning: empty when the file is harmless, else up to three blocks (a path in
// the Windows folder, a program file with its version text, a system file), each ended
// by CRLF.
std::wstring StartWarnung(const std::wstring& pfad);

namespace qx {

// The path as the system opens it: without trailing dots and blanks ("a.exe." opens
// "a.exe").
std::wstring Systemname(const std::wstring& pfad);

// The warning for a given Windows folder (no trailing "\"); versionstext gives the full
// version text of a program file and is asked only for an ".exe". The extension is
// taken from the Systemname, so trailing dots or blanks do not hide it.
std::wstring StartWarnungText(const std::wstring& pfad, const std::wstring& windowsOrdner,
                              const std::function<std::wstring(const std::wstring&)>& versionstext);

}  // namespace qx
