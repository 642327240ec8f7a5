#pragma once

#include "common/kit/farbe.h"
#include "common/kit/schrift.h"

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

namespace kit {

class Control;
class Form;

// VB's mouse buttons and shift state.
enum : int { vbLeftButton = 1, vbRightButton = 2, vbMiddleButton = 4 };
enum : int { vbShiftMask = 1, vbCtrlMask = 2, vbAltMask = 4 };

// Where controls live: a form or a container control (frame, picture box).
// It paints its windowless controls (labels, images, shapes, lines) and routes
// the mouse to them.
class Container {
public:
    // Controls still inside let go of the container (their windows go with its window).
    virtual ~Container();
    virtual HWND ContainerHwnd() const = 0;
    virtual Form& ContainerForm() = 0;

    void LeichtAnmelden(Control& control);
    void LeichtAbmelden(Control& control);
    void LeichtZOrder(Control& control, bool nachVorn);
    // Every control created inside, in the order of creation.
    const std::vector<Control*>& Inhalt() const { return inhalt_; }

protected:
    // Paints the windowless controls in z-order into dc (client pixel coordinates).
    void LeichteZeichnen(HDC dc, const RECT& bereich);
    // Routes a mouse message of the container window to the windowless control under
    // the mouse; true when one took it.
    bool LeichteMaus(UINT msg, WPARAM wParam, LPARAM lParam);

private:
    friend class Control;
    Control* LeichtBei(POINT punkt) const;

    std::vector<Control*> inhalt_;   // every control created inside
    std::vector<Control*> leichte_;  // back to front
    Control* gefangen_ = nullptr;    // pressed, receives the mouse until release
    Control* schwebend_ = nullptr;   // under the mouse
};

// Base of all controls: geometry in twips relative to the container, the common
// properties and the events every control can raise. Windowed controls mirror the
// properties to their HWND; windowless ones are drawn by their container.
class Control {
public:
    Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;
    virtual ~Control();

    // Creates the control inside the container at the given place (twips).
    void Erstellen(Container& container, int left, int top, int width, int height);
    bool Erstellt() const { return container_ != nullptr; }
    // Destroys the window (or unregisters a windowless control); properties stay.
    void Zerstoeren();

    HWND hWnd() const { return hwnd_; }
    Container* Behaelter() const { return container_; }
    Form* Formular() const;

    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    void Left(int twips) { Move(twips, top_, width_, height_); }
    void Top(int twips) { Move(left_, twips, width_, height_); }
    void Width(int twips) { Move(left_, top_, twips, height_); }
    void Height(int twips) { Move(left_, top_, width_, twips); }
    void Move(int left, int top, int width, int height);
    void Move(int left, int top) { Move(left, top, width_, height_); }

    bool Visible() const { return visible_; }
    void Visible(bool sichtbar);
    bool Enabled() const { return enabled_; }
    void Enabled(bool aktiv);

    virtual std::wstring Caption() const;
    virtual void Caption(const std::wstring& text);
    std::wstring Text() const { return Caption(); }
    void Text(const std::wstring& text) { Caption(text); }

    COLORREF ForeColor() const { return foreColor_; }
    void ForeColor(COLORREF farbe);
    COLORREF BackColor() const { return backColor_; }
    void BackColor(COLORREF farbe);

    const Schrift& Font() const { return schrift_; }
    void Font(const Schrift& schrift);
    void FontBold(bool fett);
    void FontSize(double punkte);

    const std::wstring& ToolTipText() const { return tipp_; }
    void ToolTipText(const std::wstring& text);

    // The pointer over the control (VB's numbers; vbCustom shows MouseIcon); 0 leaves it
    // to the form.
    int MousePointer() const { return mousePointer_; }
    void MousePointer(int zeiger) { mousePointer_ = zeiger; }
    HCURSOR MouseIcon = nullptr;

    // 0 brings the control to the front of its kind, 1 sends it to the back.
    void ZOrder(int position = 0);
    void SetFocus();
    void Refresh();

    std::wstring Tag;
    int Index = -1;  // place in a control array, -1 outside one

    std::function<void()> Click;
    std::function<void()> DblClick;
    std::function<void()> GotFocus;
    std::function<void()> LostFocus;
    std::function<void(int button, int shift, int x, int y)> MouseDown;  // x, y in twips
    std::function<void(int button, int shift, int x, int y)> MouseUp;
    std::function<void(int button, int shift, int x, int y)> MouseMove;
    std::function<void(int& keyCode, int shift)> KeyDown;
    std::function<void(int& keyCode, int shift)> KeyUp;
    std::function<void(int& keyAscii)> KeyPress;

    // Place of the control in its container's client area, in pixels.
    RECT PixelRechteck() const;

protected:
    struct Fensterart {
        const wchar_t* klasse = nullptr;  // nullptr: a windowless control
        DWORD stil = 0;
        DWORD exStil = 0;
    };
    virtual Fensterart Art() const = 0;

    // Called once the window exists (or the windowless control is registered).
    virtual void NachErstellen() {}
    // The control's own messages (subclass procedure); the default raises the
    // common events and passes on.
    virtual LRESULT Nachricht(UINT msg, WPARAM wParam, LPARAM lParam);
    LRESULT Standard(UINT msg, WPARAM wParam, LPARAM lParam);
    // Notifications the parent reflects back to the control that sent them.
    virtual bool Befehl(WORD code) { return false; }
    // WM_COMMAND with the id of the item that sent it (toolbar buttons); passes the
    // code to Befehl by default.
    virtual bool BefehlVon(WORD id, WORD code) { return Befehl(code); }
    virtual bool Benachrichtigung(NMHDR& kopf, LRESULT& ergebnis) { return false; }
    virtual HBRUSH Farbpinsel(HDC dc);
    virtual bool Bildlauf(WORD code) { return false; }
    virtual bool Zeichnen(DRAWITEMSTRUCT& zeichnung) { return false; }
    // Painting of a windowless control into its container's dc.
    virtual void LeichtZeichnen(HDC dc) {}
    virtual bool LeichtTreffer(POINT punkt) const;
    // The font or colours changed.
    virtual void DarstellungGeaendert();
    // The control was shown or hidden through Visible.
    virtual void SichtbarkeitGeaendert() {}

    void Neuzeichnen();
    bool Fensterlos() const { return Art().klasse == nullptr; }

    // Raises the mouse events from a mouse message whose point is in client pixels.
    void MausEreignis(UINT msg, WPARAM wParam, POINT punkt);

    std::wstring caption_;

private:
    friend class Container;
    friend bool Spiegeln(UINT, WPARAM, LPARAM, LRESULT&);
    static LRESULT CALLBACK Unterklasse(HWND, UINT, WPARAM, LPARAM, UINT_PTR, DWORD_PTR);
    void TippAnwenden();

    HWND hwnd_ = nullptr;
    Container* container_ = nullptr;
    int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    bool visible_ = true;
    bool enabled_ = true;
    int mousePointer_ = 0;
    COLORREF foreColor_ = vbButtonText;
    COLORREF backColor_ = vbButtonFace;
    HBRUSH pinsel_ = nullptr;
    COLORREF pinselFarbe_ = 0;
    Schrift schrift_;
    std::wstring tipp_;
};

// The control behind a window handle, when it is one of ours.
Control* ControlVon(HWND hwnd);

// Hands WM_COMMAND, WM_NOTIFY, WM_CTLCOLOR*, WM_DRAWITEM and scroll messages that a
// container received back to the control that sent them; true when it took them.
bool Spiegeln(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& ergebnis);

// Current shift state as VB passes it to events.
int ShiftZustand();

}  // namespace kit
