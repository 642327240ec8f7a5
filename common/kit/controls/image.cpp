#include "common/kit/controls/image.h"

#include "common/kit/twips.h"

namespace kit {

void Image::Picture(const Bild& bild)
{
    picture_ = bild;
    FormBilden();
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
    FormBilden();
    Neuzeichnen();
}

void Image::FormBilden()
{
    form_.reset();
    if (ausgeschnitten_)
        if (HRGN form = RegionAusBild(picture_))
            form_.reset(form, [](HRGN r) { DeleteObject(r); });
}

bool Image::LeichtTreffer(POINT punkt) const
{
    if (!form_)
        return Control::LeichtTreffer(punkt);
    if (!Control::LeichtTreffer(punkt))
        return false;
    RECT r = PixelRechteck();
    if (borderStyle_)
        InflateRect(&r, -1, -1);
    int x = punkt.x - r.left, y = punkt.y - r.top;
    if (stretch_ && r.right > r.left && r.bottom > r.top) {
        const SIZE groesse = picture_.Groesse();
        x = MulDiv(x, groesse.cx, r.right - r.left);
        y = MulDiv(y, groesse.cy, r.bottom - r.top);
    }
    return PtInRegion(form_.get(), x, y) != FALSE;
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
    form_ = vorlage.form_;
}

}  // namespace kit
