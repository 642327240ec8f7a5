#pragma once

#include <string>
#include <string_view>
#include <vector>

// UTF-8 text of our own files (the test mode's script and log, the controls' places).
namespace qx {

std::string Utf8(std::wstring_view text);
// A byte that is not UTF-8 becomes U+FFFD.
std::wstring AusUtf8(std::string_view bytes);

// The lines of a UTF-8 file without their CR LF, empty lines left out; none for a file
// that cannot be read.
std::vector<std::wstring> Utf8Zeilen(const std::wstring& pfad);

}  // namespace qx
