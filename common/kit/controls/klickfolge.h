#pragma once

#include <windows.h>
#include <windowsx.h>

namespace kit {

// Tree and list views may run a loop of their own on a button press that takes the
// release out of the queue and reports a click instead; the control's MouseUp then
// never sees the release. This notes a press and whether its click came while the
// control still handled the press, which means the release was taken.
class Klickfolge {
public:
    void Gedrueckt(UINT msg, LPARAM lParam)
    {
        taste_ = msg;
        punkt_ = POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        innerhalb_ = true;
        verschluckt_ = false;
    }
    // A click notification (NM_CLICK, NM_RCLICK) arrived.
    void Geklickt()
    {
        if (innerhalb_)
            verschluckt_ = true;
    }
    // The control is done with the press; the release message it took, if any (else 0).
    UINT Beendet()
    {
        innerhalb_ = false;
        if (!verschluckt_)
            return 0;
        verschluckt_ = false;
        return taste_ == WM_RBUTTONDOWN ? WM_RBUTTONUP : taste_ == WM_MBUTTONDOWN ? WM_MBUTTONUP : WM_LBUTTONUP;
    }
    // Where the last press was, in client pixels.
    POINT Punkt() const { return punkt_; }

private:
    UINT taste_ = 0;
    POINT punkt_{};
    bool innerhalb_ = false;
    bool verschluckt_ = false;
};

}  // namespace kit
