/*
 * Drives a trackbar window from fields that can be set before the window exists: setters store
 * first and send only when there is a window, and NachErstellen sends the stored values to a new
 * one. From then on the window holds the true position, while value_ is the last one set by code
 * or seen by Bildlauf, which compares the two to tell a real change.
 */
#include "common/kit/controls/slider.h"

#include <commctrl.h>

#include <algorithm>

namespace kit {

DWORD Slider::Stil() const
{
    const bool senkrecht = orientation_ == ccOrientationVertical;
    DWORD stil = WS_TABSTOP | TBS_AUTOTICKS | (senkrecht ? TBS_VERT : TBS_HORZ);
    switch (tickStyle_) {
    case sldTopLeft: stil |= senkrecht ? TBS_LEFT : TBS_TOP; break;
    case sldBoth: stil |= TBS_BOTH; break;
    case sldNoTicks: stil |= TBS_NOTICKS; break;
    default: stil |= senkrecht ? TBS_RIGHT : TBS_BOTTOM; break;
    }
    return stil;
}

Control::Fensterart Slider::Art() const { return {TRACKBAR_CLASSW, Stil(), 0}; }

void Slider::NachErstellen()
{
    SendMessageW(hWnd(), TBM_SETLINESIZE, 0, smallChange_);
    SendMessageW(hWnd(), TBM_SETPAGESIZE, 0, largeChange_);
    SendMessageW(hWnd(), TBM_SETTICFREQ, static_cast<WPARAM>(tickFrequency_), 0);
    BereichAnwenden();
}

void Slider::StilAnwenden()
{
    if (!hWnd())
        return;
    // The old bits must go before Stil() is merged in, or a change back would leave them set.
    // TBS_LEFT is the same bit as TBS_TOP; TBS_HORZ, TBS_BOTTOM and TBS_RIGHT are zero.
    const LONG_PTR eigene = TBS_VERT | TBS_TOP | TBS_BOTH | TBS_NOTICKS | TBS_AUTOTICKS;
    LONG_PTR stil = GetWindowLongPtrW(hWnd(), GWL_STYLE) & ~eigene;
    SetWindowLongPtrW(hWnd(), GWL_STYLE, stil | static_cast<LONG_PTR>(Stil()));
    SendMessageW(hWnd(), TBM_SETTICFREQ, static_cast<WPARAM>(tickFrequency_), 0);
    Refresh();
}

void Slider::BereichAnwenden()
{
    // std::clamp needs min_ <= max_, so Min and Max put the bounds in order before they call this.
    value_ = std::clamp(value_, min_, max_);
    if (!hWnd())
        return;
    SendMessageW(hWnd(), TBM_SETRANGEMIN, FALSE, min_);
    SendMessageW(hWnd(), TBM_SETRANGEMAX, TRUE, max_);
    SendMessageW(hWnd(), TBM_SETPOS, TRUE, value_);
}

void Slider::Min(int wert)
{
    // A minimum above the maximum takes it along: Min(20) on 0 to 10 gives 20 to 20, and the value
    // becomes 20.
    min_ = wert;
    max_ = std::max(max_, min_);
    BereichAnwenden();
}

void Slider::Max(int wert)
{
    max_ = wert;
    min_ = std::min(max_, min_);
    BereichAnwenden();
}

int Slider::Value() const
{
    return hWnd() ? static_cast<int>(SendMessageW(hWnd(), TBM_GETPOS, 0, 0)) : value_;
}

void Slider::Value(int wert)
{
    value_ = std::clamp(wert, min_, max_);
    if (hWnd())
        SendMessageW(hWnd(), TBM_SETPOS, TRUE, value_);
}

void Slider::SmallChange(int schritt)
{
    smallChange_ = schritt;
    if (hWnd())
        SendMessageW(hWnd(), TBM_SETLINESIZE, 0, schritt);
}

void Slider::LargeChange(int schritt)
{
    largeChange_ = schritt;
    if (hWnd())
        SendMessageW(hWnd(), TBM_SETPAGESIZE, 0, schritt);
}

void Slider::TickFrequency(int abstand)
{
    tickFrequency_ = abstand;
    if (hWnd())
        SendMessageW(hWnd(), TBM_SETTICFREQ, static_cast<WPARAM>(abstand), 0);
}

void Slider::TickStyle(int art)
{
    tickStyle_ = art;
    StilAnwenden();
}

void Slider::Orientation(int richtung)
{
    orientation_ = richtung;
    StilAnwenden();
}

bool Slider::Bildlauf(WORD code)
{
    if (code == TB_ENDTRACK)
        return true;
    // value_ stays as it was during a drag, so the notice that follows the release still finds a
    // difference and raises Change.
    if (code == TB_THUMBTRACK) {
        if (Scroll)
            Scroll();
        return true;
    }
    const int neu = Value();
    if (neu == value_)
        return true;
    // Stored before Change runs, so that a Value set by the handler is not overwritten afterwards.
    value_ = neu;
    if (Change)
        Change();
    return true;
}

}  // namespace kit
