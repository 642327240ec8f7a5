/*
 * Shows many pictures in one control, without a window for each, and reports mouse events with the
 * number of the place that was hit. Places count from 1, and 0 stands for none. Their positions
 * are in twips in the same coordinates as the control's own Left and Top, so mouse and drawing
 * code convert between the two. Stored pictures are scaled down to a pixel limit that depends on
 * the number of places and the screen size; callers that know the number in advance announce it
 * with ErwarteteAnzahl before loading.
 */
#include "zelqor/galerie/galeriefeld.h"

#include "common/kit/twips.h"

#include <algorithm>

namespace zelqor {
namespace {

// Some 96 MB for all pictures together; a single place never needs more than a cell of
// the gallery filling the whole screen.
constexpr size_t kPixelBudget = 24u * 1024 * 1024;
constexpr size_t kPlatzHoechstens = 320 * 240;
constexpr size_t kPlatzMindestens = 16 * 12;

}  // namespace

// The handlers capture this, so the object has to stay at its address while they are in use. Mouse
// positions arrive relative to the control, and adding Left and Top gives the coordinates of the
// places.
Galeriefeld::Galeriefeld()
{
    auto platzUnter = [this](int x, int y) { return PlatzBei(Left() + x, Top() + y); };
    MouseMove = [this, platzUnter](int b, int s, int x, int y) {
        if (const int i = platzUnter(x, y); i && PlatzMouseMove)
            PlatzMouseMove(i, b, s, Left() + x, Top() + y);
    };
    // DblClick carries no position, so the place is remembered from the press before it.
    MouseDown = [this, platzUnter](int, int, int x, int y) { letzterPlatz_ = platzUnter(x, y); };
    MouseUp = [this, platzUnter](int b, int s, int x, int y) {
        if (const int i = platzUnter(x, y); i && PlatzMouseUp)
            PlatzMouseUp(i, b, s, Left() + x, Top() + y);
    };
    DblClick = [this] {
        if (letzterPlatz_ && Vorhanden(letzterPlatz_) && PlatzDblClick)
            PlatzDblClick(letzterPlatz_);
    };
}

size_t Galeriefeld::Pixelgrenze(size_t n, size_t bildschirm)
{
    const size_t screen =
        bildschirm ? bildschirm : static_cast<size_t>(GetSystemMetrics(SM_CXSCREEN)) * GetSystemMetrics(SM_CYSCREEN);
    // On a screen of 1920 x 1080, 10 places would get 207360 pixels each and are held to 320 * 240
    // = 76800; 1000 places get 2073. The floor of 192 keeps tiny shares usable, and n = 0 avoids
    // the division.
    const size_t groesste = std::min(kPlatzHoechstens, std::max<size_t>(kPlatzMindestens, n ? screen / n : screen));
    // The inner min keeps the lower bound from exceeding the upper one, which std::clamp requires.
    return std::clamp(n ? kPixelBudget / n : kPixelBudget, std::min(kPlatzMindestens, groesste), groesste);
}

size_t Galeriefeld::Bildschirm()
{
    if (bildschirm_ == 0)
        bildschirm_ = static_cast<size_t>(GetSystemMetrics(SM_CXSCREEN)) * GetSystemMetrics(SM_CYSCREEN);
    return bildschirm_;
}

void Galeriefeld::ErwarteteAnzahl(size_t n)
{
    // Forgets the measured screen size, so a changed resolution counts from the next filling on.
    bildschirm_ = 0;
    grenze_ = Pixelgrenze(n, Bildschirm());
    plaetze_.reserve(n);
}

void Galeriefeld::Load(int index)
{
    if (index >= Count())
        plaetze_.resize(static_cast<size_t>(index));
    Begrenzen();
}

// Keeps the first index places, including the one numbered index, and gives spare memory back even
// if none was dropped.
void Galeriefeld::UnloadAb(int index)
{
    if (index >= 0 && index + 1 < Count())
        plaetze_.resize(static_cast<size_t>(index));
    plaetze_.shrink_to_fit();
}

void Galeriefeld::Begrenzen()
{
    const size_t grenze = Pixelgrenze(plaetze_.size(), Bildschirm());
    // Shrinking every picture is costly: only when the budget fell to half.
    if (grenze_ != 0 && grenze * 2 > grenze_)
        return;
    grenze_ = grenze;
    for (Platz& platz : plaetze_)
        platz.Bild = Begrenzt(std::move(platz.Bild), grenze);
}

size_t Galeriefeld::Platzgrenze()
{
    if (grenze_ == 0)
        grenze_ = Pixelgrenze(plaetze_.size(), Bildschirm());
    // New pictures obey the current limit at once, even while Begrenzen still puts off shrinking
    // the old ones.
    return std::min(grenze_, Pixelgrenze(plaetze_.size(), Bildschirm()));
}

void Galeriefeld::BildSetzen(int index, Pixelbild bild)
{
    Platz& platz = (*this)(index);
    platz.Bild = Begrenzt(std::move(bild), Platzgrenze());
    if (platz.Visible)
        Neuzeichnen();
}

bool Galeriefeld::BildLaden(int index, const std::wstring& pfad)
{
    return BildGelesen(index, pfad, BildLesenBegrenzt(pfad, Platzgrenze()));
}

// The path is stored even if reading failed; the place then gets an empty picture and the result
// is false.
bool Galeriefeld::BildGelesen(int index, std::wstring pfad, std::optional<Pixelbild> bild)
{
    (*this)(index).Miniatur = std::move(pfad);
    BildSetzen(index, bild ? std::move(*bild) : Pixelbild{});
    return bild.has_value();
}

// Asks for no repaint, unlike BildSetzen, so several places can be arranged before the caller
// redraws once.
void Galeriefeld::Setzen(int index, int left, int top, int width, int height, bool sichtbar)
{
    Platz& platz = (*this)(index);
    platz.Left = left;
    platz.Top = top;
    platz.Width = width;
    platz.Height = height;
    platz.Visible = sichtbar;
}

void Galeriefeld::Zeigen(int index, bool sichtbar) { (*this)(index).Visible = sichtbar; }

int Galeriefeld::PlatzBei(int x, int y) const
{
    // Runs backwards because LeichtZeichnen paints in ascending order: where places overlap, the
    // later one lies on top and gets the hit.
    for (size_t i = plaetze_.size(); i-- > 0;) {
        const Platz& p = plaetze_[i];
        if (p.Visible && x >= p.Left && x < p.Left + p.Width && y >= p.Top && y < p.Top + p.Height)
            return static_cast<int>(i) + 1;
    }
    return 0;
}

bool Galeriefeld::LeichtTreffer(POINT punkt) const
{
    const RECT r = PixelRechteck();
    return PlatzBei(Left() + kit::PixelZuTwipsX(punkt.x - r.left), Top() + kit::PixelZuTwipsY(punkt.y - r.top)) != 0;
}

void Galeriefeld::LeichtZeichnen(HDC dc)
{
    RECT sichtbar{};
    GetClipBox(dc, &sichtbar);
    const RECT feld = PixelRechteck();
    SetStretchBltMode(dc, COLORONCOLOR);
    HBRUSH rahmen = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    for (const Platz& p : plaetze_) {
        if (!p.Visible || p.Width <= 0 || p.Height <= 0)
            continue;
        // Twips relative to the control become pixels, then move to where the control lies in the
        // target.
        RECT r{feld.left + kit::TwipsZuPixelX(p.Left - Left()), feld.top + kit::TwipsZuPixelY(p.Top - Top()), 0, 0};
        r.right = r.left + kit::TwipsZuPixelX(p.Width);
        r.bottom = r.top + kit::TwipsZuPixelY(p.Height);
        RECT schnitt;
        if (!IntersectRect(&schnitt, &r, &sichtbar))
            continue;
        FrameRect(dc, &r, rahmen);
        // The picture goes inside the one pixel frame; a place of two pixels or less has no room
        // left for it.
        InflateRect(&r, -1, -1);
        if (p.Bild.Leer() || r.right <= r.left || r.bottom <= r.top)
            continue;
        BITMAPINFO info{};
        // The negative height tells GDI that the first row in memory is the top one. Rows of 32
        // bit pixels need no padding, so the buffer can be passed as it is.
        info.bmiHeader = {sizeof(BITMAPINFOHEADER), p.Bild.breite, -p.Bild.hoehe, 1, 32, BI_RGB};
        StretchDIBits(dc, r.left, r.top, r.right - r.left, r.bottom - r.top, 0, 0, p.Bild.breite, p.Bild.hoehe,
                      p.Bild.pixel.data(), &info, DIB_RGB_COLORS, SRCCOPY);
    }
}

}  // namespace zelqor
