#pragma once

#include <windows.h>

#include <string>

namespace qx {

// A small one-colour bitmap, "LeeresFarbbild.bmp" in the program's temp folder (replaced
// each time), for places that show a picture when there is none: the file's path, or an
// empty text when it could not be written.
std::wstring LeeresFarbbild(COLORREF farbe = RGB(255, 255, 255));

}  // namespace qx
