/*
 * Keeps range and position as doubles and passes them, rounded to whole numbers, to the Windows
 * progress bar. The setters pull the value into the range and then send everything again. Before
 * the window exists they only store, and NachErstellen sends the state later.
 */
#include "common/kit/controls/progressbar.h"

#include <commctrl.h>

#include <algorithm>
#include <cmath>

namespace kit {

Control::Fensterart ProgressBar::Art() const
{
    return {PROGRESS_CLASSW, static_cast<DWORD>(scrolling_ == ccScrollingSmooth ? PBS_SMOOTH : 0), 0};
}

void ProgressBar::NachErstellen()
{
    // New child windows go below their siblings; the bar is laid over others (the
    // status bar) and belongs in front.
    ZOrder(0);
    Anwenden();
}

void ProgressBar::Anwenden()
{
    if (!hWnd())
        return;
    // The range goes first because the control limits a position to its current range: 150 sent
    // while it still ends at 100 would stop at 100.
    SendMessageW(hWnd(), PBM_SETRANGE32, static_cast<WPARAM>(std::lround(min_)), static_cast<LPARAM>(std::lround(max_)));
    SendMessageW(hWnd(), PBM_SETPOS, static_cast<WPARAM>(std::lround(value_)), 0);
}

void ProgressBar::Min(double wert)
{
    if (wert >= max_)
        return;
    min_ = wert;
    value_ = std::max(value_, min_);
    Anwenden();
}

void ProgressBar::Max(double wert)
{
    if (wert <= min_)
        return;
    max_ = wert;
    value_ = std::min(value_, max_);
    Anwenden();
}

void ProgressBar::Value(double wert)
{
    // NaN fails every comparison, so clamp would let it through.
    if (std::isnan(wert))
        return;
    value_ = std::clamp(wert, min_, max_);
    Anwenden();
}

void ProgressBar::Scrolling(int art)
{
    scrolling_ = art;
    if (!hWnd())
        return;
    LONG_PTR stil = GetWindowLongPtrW(hWnd(), GWL_STYLE);
    stil = art == ccScrollingSmooth ? (stil | PBS_SMOOTH) : (stil & ~static_cast<LONG_PTR>(PBS_SMOOTH));
    SetWindowLongPtrW(hWnd(), GWL_STYLE, stil);
    Refresh();
}

}  // namespace kit
