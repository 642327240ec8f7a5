#pragma once

#include <string>

// The preview page: a small HTML page that shows one file scaled to the whole web view
// as a picture inside a link to the file. Link and picture source are plain local paths.

namespace qx {

inline constexpr wchar_t kVorschauseiteDetails[] = L"~VorschaufensterDetails.html";

// The page for the file: 19 lines, each ended by CRLF but the last (the writer ends it).
// The link is the path with its escapes decoded, in lower case; the picture source is the
// path as given.
std::wstring VorschauseiteText(const std::wstring& pfad);

}  // namespace qx
