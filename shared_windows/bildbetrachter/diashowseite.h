#pragma once

#include <string>

namespace qx {

inline constexpr wchar_t kDiashowSeite[] = L"~diashow.html";

// The picture viewer's page "~diashow.html" for a file: the preview page with a very short
// transition, black text and no menu line; the file as a picture over the whole page inside
// a link to it (the link decoded and in lower case, the picture source as given). Lines
// joined by CRLF; the writer adds the last one.
std::wstring DiashowSeiteText(const std::wstring& pfad);

}  // namespace qx
