#pragma once

#include "common/kit/controls/bild.h"

#include <string>

namespace kit {

// VB's LoadPicture: a picture file (BMP, JPEG, PNG, GIF, TIFF, ICO) read through the
// platform's codecs into a 32-bit bitmap; no picture when the file cannot be read.
Bild LoadPicture(const std::wstring& pfad);

}  // namespace kit
