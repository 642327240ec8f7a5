#pragma once

#include <windows.h>

#include <string>

namespace zelqor {

// The snapshot window's error list: newest entry first, each one the time stamp
// "yyyy-mm-dd ddd hh:nn:ss", two blanks, the entry and CRLF. A list longer than 10000
// characters is first cut to its first 10000 followed by "...".
std::wstring FehlerlisteMitEintrag(const std::wstring& liste, const std::wstring& eintrag, const SYSTEMTIME& jetzt);

}  // namespace zelqor
