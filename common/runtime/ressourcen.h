#pragma once

#include <windows.h>

#include <string>
#include <string_view>

// The bytes of a resource of the running program; empty when there is none.
// Names and types are found regardless of case.
std::string_view RessourceDaten(const std::wstring& name, const std::wstring& typ);

bool RessourceVorhanden(const std::wstring& name, const std::wstring& typ);

// A bitmap resource as a DIB section (the caller owns it), or nullptr.
HBITMAP BildLaden(const std::wstring& name);
