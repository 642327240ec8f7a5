#pragma once

#include "common/runtime/fehler.h"

#include <windows.h>

#include <string>
#include <string_view>

// The key colour of the program's pictures (all but the design backgrounds): what is
// outside a picture's shape, and the mask colour of the image lists that hold them.
constexpr COLORREF Schluesselfarbe = RGB(255, 0, 255);

// The bytes of a resource of the running program; empty when there is none.
// Names and types are found regardless of case.
std::string_view RessourceDaten(const std::wstring& name, const std::wstring& typ);

bool RessourceVorhanden(const std::wstring& name, const std::wstring& typ);

// The run-time error of a resource that is not there (326).
Fehlerwert RessourceFehlt(const std::wstring& name);

// A bitmap resource as a DIB section (the caller owns it), or nullptr.
HBITMAP BildLaden(const std::wstring& name);
