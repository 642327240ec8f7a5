#pragma once

#include "common/kit/controls/bild.h"
#include "zelqor/ikon/pixelbild.h"

#include <windows.h>
#include <ole2.h>
#include <olectl.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

// The icon maker's picture files on the platform: bitmaps read and written through the
// window-free formats, icons made by the platform from icon-file image bytes.
namespace zelqor {

// An icon handle with its size, destroyed with its last holder.
class IconBild {
public:
    IconBild() = default;
    static IconBild Uebernehmen(HICON icon, int breite, int hoehe);

    HICON Handle() const { return icon_.get(); }
    int Breite() const { return breite_; }
    int Hoehe() const { return hoehe_; }
    explicit operator bool() const { return icon_ != nullptr; }

private:
    std::shared_ptr<std::remove_pointer_t<HICON>> icon_;
    int breite_ = 0;
    int hoehe_ = 0;
};

// A colour value or system colour as an RGB value; none when it does not translate.
std::optional<COLORREF> FarbeUebersetzen(OLE_COLOR farbe);

// The bitmap's pixels at its own size, rows top first; none when the platform cannot read it.
std::optional<ikon::Pixelbild> BitmapPixel(HBITMAP bitmap);
// A 32-bit section holding the pixels (the caller owns it); nullptr on failure.
HBITMAP PixelAlsBitmap(const ikon::Pixelbild& bild);

// True when a directory search finds an ordinary file: not hidden, not a system file,
// not a folder.
bool DateiGefunden(const std::wstring& pfad);

// Writes the icon file of the bitmap (its top-left n x n pixels) at edge n and depth d;
// with the flag every pixel of the transparent colour becomes transparent (a colour that
// does not translate switches that off). The file is replaced whole or left as it was.
// False when the bitmap could not be read or the file not written.
bool IconDateiSchreiben(HBITMAP bild, const std::wstring& pfad, int n, int tiefe, OLE_COLOR transparenteFarbe,
                        bool transparent);

// The single-image icon file as a platform icon, a 32-bit image laid over the background
// colour first; none for a missing file, a name not ending in "ico" (any case), a file the
// reader refuses, an untranslatable background at 32 bit or bytes the platform refuses.
IconBild IconDateiLesen(const std::wstring& pfad, OLE_COLOR hintergrund);

// Writes the bitmap as a bitmap file at depth d (palette and kept colour as the window-free
// writer takes them). Returns the file's length, -1 for another depth, -2 for a bitmap
// without pixels, -3 when its pixels cannot be read, 0 when the file cannot be written.
int32_t BitmapSchreiben(HBITMAP bitmap, int tiefe, const std::wstring& pfad,
                        const std::vector<COLORREF>* palette = nullptr, std::optional<COLORREF> behalten = {});

// The icon drawn at breite x hoehe over a colour, as a picture.
kit::Bild IconAlsBild(const IconBild& icon, int breite, int hoehe, COLORREF hintergrund);

// A picture file as a picture: bitmaps through the window-free reader, icons, cursors and
// other raster formats through the platform's decoders, enhanced metafiles drawn on white.
// No picture when the file cannot be read.
kit::Bild BildDateiLaden(const std::wstring& pfad);

}  // namespace zelqor
