#pragma once

#include <functional>
#include <string>

// What the clipboard holds, in two descriptions.

// 1 text, 2 picture (bitmap or device-independent bitmap), 3 text and picture,
// 4 rich text (alone or with text); 0 for anything else, also for rich text with a
// picture.
int ZwischenablageArt();

// "Text", "Bild", "Text+Bild", "Text[+Bild], RTF-Format" (rich text, "+Bild" when it
// holds a picture or cannot be read), "Bild, RTF-Format", or "Leer" for anything else.
std::wstring ZwischenablageInhalt();

namespace qx {

// ZwischenablageArt from the sum of 1 text, 2 bitmap, 4 device-independent bitmap,
// 8 rich text.
int ZwischenablageArtAusSumme(int summe);

// ZwischenablageInhalt from the sum of 1 text, 2 bitmap, 4 device-independent bitmap
// or enhanced metafile, 8 rich text; rtfMitBild is asked only for the sums 8 and 9.
std::wstring ZwischenablageInhaltAusSumme(int summe, const std::function<bool()>& rtfMitBild);

}  // namespace qx
