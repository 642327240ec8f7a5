#pragma once

#include "common/kit/control.h"

namespace kit {

// A control that holds other controls (Frame, PictureBox): its own window class, painted
// double-buffered together with its windowless controls, which also get its mouse.
// Create it before the controls inside it.
class Behaelter : public Control, public Container {
public:
    HWND ContainerHwnd() const override { return hWnd(); }
    Form& ContainerForm() override;

protected:
    // Registers the window class once; returns its name.
    static const wchar_t* Klasse(const wchar_t* name, UINT stil);

    LRESULT Nachricht(UINT msg, WPARAM wParam, LPARAM lParam) override;
    // Paints what lies under the windowless controls into dc (client pixels).
    virtual void HintergrundMalen(HDC dc, const RECT& client) = 0;
    // After the window was painted.
    virtual void Gemalt() {}

private:
    void Malen();

    bool gedrueckt_ = false;  // the left button went down on the container itself
};

}  // namespace kit
