/*
 * Paints the background colour and picture either straight to the window or into an off-screen
 * bitmap that is then copied to it. With autoRedraw_ on, painting or hDC makes the bitmap when
 * first needed, and it grows with the inner area. Cls paints the background over all earlier
 * drawings, and changes of picture or appearance end in it.
 */
#include "common/kit/controls/picturebox.h"

#include "common/kit/controls/mauszeiger.h"
#include "common/kit/twips.h"

#include <algorithm>

namespace kit {

PictureBox::~PictureBox() { SpeicherFreigeben(); }

Control::Fensterart PictureBox::Art() const
{
    return {Klasse(L"KitPicture", CS_DBLCLKS | CS_OWNDC), WS_CLIPCHILDREN | RahmenStil(),
            WS_EX_CONTROLPARENT | RahmenExStil()};
}

SIZE PictureBox::Innengroesse() const
{
    if (hWnd()) {
        RECT client{};
        GetClientRect(hWnd(), &client);
        return SIZE{client.right, client.bottom};
    }
    const RECT r = PixelRechteck();
    return SIZE{r.right - r.left, r.bottom - r.top};
}

int PictureBox::ScaleWidth() const { return PixelZuTwipsX(Innengroesse().cx); }

int PictureBox::ScaleHeight() const { return PixelZuTwipsY(Innengroesse().cy); }

void PictureBox::Grundieren(HDC dc, const RECT& bereich) const
{
    SetDCBrushColor(dc, FarbeAufgeloest(BackColor()));
    FillRect(dc, &bereich, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
    BildZeichnen(dc, picture_, 0, 0);
}

void PictureBox::HintergrundMalen(HDC dc, const RECT& client)
{
    if (!autoRedraw_) {
        Grundieren(dc, client);
        return;
    }
    SpeicherBereitstellen();
    BitBlt(dc, 0, 0, client.right, client.bottom, speicherDc_, 0, 0, SRCCOPY);
}

void PictureBox::Gemalt()
{
    if (!autoRedraw_ && Paint)
        Paint();
}

void PictureBox::SpeicherBereitstellen()
{
    const SIZE innen = Innengroesse();
    // At least one pixel each way, because Windows answers a zero side with a monochrome bitmap.
    const SIZE noetig{std::max<LONG>(innen.cx, 1), std::max<LONG>(innen.cy, 1)};
    if (speicherDc_ && noetig.cx <= speicherGroesse_.cx && noetig.cy <= speicherGroesse_.cy)
        return;
    // Each side grows on its own and never shrinks, so drawings cut off by a smaller box return
    // when it is enlarged. Holding 200 x 100 and needing 150 x 120 gives 200 x 120.
    const SIZE neu{std::max(noetig.cx, speicherGroesse_.cx), std::max(noetig.cy, speicherGroesse_.cy)};
    HDC bildschirm = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(bildschirm);
    HBITMAP bild = CreateCompatibleBitmap(bildschirm, neu.cx, neu.cy);
    ReleaseDC(nullptr, bildschirm);
    HGDIOBJ alt = SelectObject(dc, bild);
    const RECT alles{0, 0, neu.cx, neu.cy};
    // Background first, old image on top: only the added strips then show fresh background and the
    // drawings survive.
    Grundieren(dc, alles);
    if (speicherDc_)
        BitBlt(dc, 0, 0, speicherGroesse_.cx, speicherGroesse_.cy, speicherDc_, 0, 0, SRCCOPY);
    SpeicherFreigeben();
    speicherDc_ = dc;
    speicherBild_ = bild;
    speicherAlt_ = alt;
    speicherGroesse_ = neu;
}

void PictureBox::SpeicherFreigeben()
{
    if (!speicherDc_)
        return;
    // A bitmap cannot be deleted while a DC has it selected, so the DC gets its first one back.
    SelectObject(speicherDc_, speicherAlt_);
    DeleteObject(speicherBild_);
    DeleteDC(speicherDc_);
    speicherDc_ = nullptr;
    speicherBild_ = nullptr;
    speicherGroesse_ = SIZE{0, 0};
}

void PictureBox::Cls()
{
    if (speicherDc_) {
        const RECT alles{0, 0, speicherGroesse_.cx, speicherGroesse_.cy};
        Grundieren(speicherDc_, alles);
    }
    Neuzeichnen();
}

// With autoRedraw_ the handle is good only until the bitmap grows or AutoRedraw is switched off,
// so fetch it anew for each drawing.
HDC PictureBox::hDC()
{
    if (autoRedraw_) {
        SpeicherBereitstellen();
        return speicherDc_;
    }
    return hWnd() ? GetDC(hWnd()) : nullptr;  // the class's own DC: no release needed
}

void PictureBox::AutoRedraw(bool an)
{
    autoRedraw_ = an;
    if (!an)
        SpeicherFreigeben();
    Neuzeichnen();
}

void PictureBox::Picture(const Bild& bild)
{
    picture_ = bild;
    GroesseAnpassen();
    // A plain repaint would not do with autoRedraw_, since the bitmap still holds the old picture.
    // Drawings made on it are lost here.
    Cls();
}

void PictureBox::AutoSize(bool an)
{
    autoSize_ = an;
    GroesseAnpassen();
}

void PictureBox::GroesseAnpassen()
{
    if (!autoSize_ || !picture_)
        return;
    const SIZE groesse = picture_.Groesse();
    RECT aussen{0, 0, groesse.cx, groesse.cy};
    // The picture has to fill the client area, so the frame is added around it: with one pixel on
    // each side, 100 x 50 becomes 102 x 52.
    AdjustWindowRectEx(&aussen, RahmenStil(), FALSE, RahmenExStil());
    Move(Left(), Top(), PixelZuTwipsX(aussen.right - aussen.left), PixelZuTwipsY(aussen.bottom - aussen.top));
}

void PictureBox::DarstellungGeaendert()
{
    Cls();
}

void PictureBox::Uebernehmen(const PictureBox& vorlage)
{
    // Assigned directly, so these three trigger none of the resizing or clearing that their
    // setters do.
    picture_ = vorlage.picture_;
    autoSize_ = vorlage.autoSize_;
    autoRedraw_ = vorlage.autoRedraw_;
    MousePointer(vorlage.MousePointer());
    MouseIcon = vorlage.MouseIcon;
    Appearance(vorlage.Appearance());
    BorderStyle(vorlage.BorderStyle());
}

}  // namespace kit
