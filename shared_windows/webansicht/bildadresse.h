#pragma once

#include <string>

namespace qx {

// The file a page's picture source names, found as a browser finds it: "file:///" and
// "file://" addresses and paths with a drive or "\\" stand for themselves, any other source
// lies relative to the page's folder ("../" one folder up, "./" the same). "%XX" escapes
// are decoded ("%23" "#", "%25" "%"); in an address or a relative source an unescaped "#"
// or "?" ends the file part. Empty for a web address or an empty source.
std::wstring BildpfadAufloesen(const std::wstring& seite, const std::wstring& quelle);

}  // namespace qx
