#pragma once

#include "common/kit/controls/picturebox.h"

#include <string>

namespace qx {

// A picture box used as a button: its face is its back colour with the text centred in
// bold black letters of the font (a glyph of Marlett or Arial serves as its picture).
void KnopfBeschriften(kit::PictureBox& knopf, const std::wstring& text, const wchar_t* schrift, double groesse = 10);

}  // namespace qx
