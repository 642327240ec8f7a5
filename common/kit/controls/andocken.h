#pragma once

#include "common/kit/control.h"

namespace kit {

enum : int { vbAlignNone = 0, vbAlignTop = 1, vbAlignBottom = 2 };

// VB's Align for bars: keeps a control at the top or bottom edge of its container
// across the full width at its own height. Aligned controls of one container stack
// in the order they were created; hidden ones take no room. The container's WM_SIZE
// lays them out before the form's Form_Resize runs.
class Andocken {
public:
    Andocken(Control& control, int align);
    ~Andocken();
    Andocken(const Andocken&) = delete;
    Andocken& operator=(const Andocken&) = delete;

    int Align() const { return align_; }
    void Align(int art);
    // The control's window was created: it joins the stack of its container.
    void Erstellt();
    // Lays out the aligned controls of the control's container again (after the
    // control was shown, hidden or changed its height).
    void Anordnen();

private:
    static void Auslegen(HWND behaelter);
    static LRESULT CALLBACK Haken(HWND, UINT, WPARAM, LPARAM, UINT_PTR, DWORD_PTR);

    Control& control_;
    int align_;
};

}  // namespace kit
