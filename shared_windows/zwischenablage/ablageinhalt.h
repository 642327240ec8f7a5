#pragma once

#include "common/kit/controls/bild.h"

#include <windows.h>

#include <cstddef>
#include <string>

namespace qx {

// What the clipboard window shows of the clipboard.
struct Ablageinhalt {
    kit::Bild Bild;    // no picture when none could be read
    std::wstring Text;  // the plain text
    std::string Rtf;    // the rich text, as its bytes
};

// Reads the clipboard. The picture comes from the bitmap, the device-independent bitmap
// and the enhanced metafile in that order, each one read replacing the one before; a
// format that cannot be read leaves what was read before. Nothing when the clipboard
// cannot be opened.
Ablageinhalt AblageLesen();

// A packed device-independent bitmap (header, colour table or masks, pixels) as a 32-bit
// bitmap the caller owns; nullptr when its header does not fit its bytes or it is larger
// than a picture may be.
HBITMAP DibAlsBitmap(const void* daten, std::size_t groesse);

// The metafile drawn on white into a 32-bit bitmap of its bounds; nullptr when it has
// no area or is larger than a picture may be.
HBITMAP MetafileAlsBitmap(HENHMETAFILE metafile);

// The label under the picture: "Bild", or with a picture "Bild  " & width & " x " &
// height & " Pixel".
std::wstring Bildbeschriftung(SIZE groesse);

}  // namespace qx
