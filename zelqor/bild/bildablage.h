#pragma once

#include "zelqor/bild/pixelbild.h"

#include <optional>
#include <string>

namespace zelqor {

// The clipboard as the snapshot window uses it.

// Empties the clipboard and puts the picture on it as bitmap and as device-independent
// bitmap; false when the clipboard could not be opened.
bool BildInZwischenablage(const Pixelbild& bild);

// The clipboard's picture (device-independent bitmap, else bitmap); no value without one.
std::optional<Pixelbild> BildAusZwischenablage();

// Replaces the clipboard's picture by its copy scaled to its size divided by faktor (above
// 0), else to breite x hoehe pixels; false with no picture or a size below one pixel.
bool ZwischenablageBildSkalieren(int breite, int hoehe, double faktor);

// Empties the clipboard and puts the text on it.
bool TextInZwischenablage(const std::wstring& text);

// The picture kind from the clipboard's formats, each later hit replacing the earlier:
// bitmap 2, device-independent bitmap 3, metafile 4. 2 for the codes 2, 4 and 6 (a bitmap
// or metafile), 3 for 3, 5 and 7 (a device-independent bitmap without metafile), else 0.
int ZwischenablageBildart(bool bitmap, bool dib, bool metafile);
int ZwischenablageBildart();

}  // namespace zelqor
