#include "common/kit/controls/image.h"

#include "common/kit/twips.h"

namespace kit {

void Image::Picture(const Bild& bild)
{
    picture_ = bild;
    GroesseAnpassen();
    Neuzeichnen();
}

void Image::Stretch(bool an)
{
    stretch_ = an;
    GroesseAnpassen();
    Neuzeichnen();
}

void Image::BorderStyle(int stil)
{
    borderStyle_ = stil;
    GroesseAnpassen();
    Neuzeichnen();
}

void Image::GroesseAnpassen()
{
    if (stretch_ || !picture_)
        return;
    const SIZE groesse = picture_.Groesse();
    const int rand = borderStyle_ ? 2 : 0;
    Move(Left(), Top(), PixelZuTwipsX(groesse.cx + rand), PixelZuTwipsY(groesse.cy + rand));
}

void Image::Ausgeschnitten(bool an)
{
    ausgeschnitten_ = an;
    Neuzeichnen();
}

void Image::LeichtZeichnen(HDC dc)
{
    RECT r = PixelRechteck();
    if (borderStyle_) {
        FrameRect(dc, &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
        InflateRect(&r, -1, -1);
    }
    if (stretch_)
        BildZeichnen(dc, picture_, r.left, r.top, r.right - r.left, r.bottom - r.top, ausgeschnitten_);
    else
        BildZeichnen(dc, picture_, r.left, r.top, 0, 0, ausgeschnitten_);
}

void Image::Uebernehmen(const Image& vorlage)
{
    picture_ = vorlage.picture_;
    stretch_ = vorlage.stretch_;
    borderStyle_ = vorlage.borderStyle_;
    ausgeschnitten_ = vorlage.ausgeschnitten_;
}

}  // namespace kit
