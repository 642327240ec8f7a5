#pragma once

#include <string>

// The whole screen as the bitmap "<name>.bmp" in the build folder's "bedienung" folder, for a
// person to look at. Returns its path, or "" when it could not be written.
std::wstring Bildschirmfoto(const std::wstring& name);
