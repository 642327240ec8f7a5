#pragma once

#include "common/kit/control.h"
#include "common/kit/controls/mauszeiger.h"

#include <windows.h>

#include <map>
#include <string>

namespace kit {

// VB's unload modes and window states.
enum : int { vbFormControlMenu = 0, vbFormCode = 1, vbAppWindows = 2, vbAppTaskManager = 3, vbFormOwner = 5 };
enum : int { vbNormal = 0, vbMinimized = 1, vbMaximized = 2 };
enum : int { vbModeless = 0, vbModal = 1 };

// A top-level window. The object is bound to its window at creation; events are
// virtual member functions named as in VB. Loading creates the window hidden and
// runs Form_Load; Unload asks Form_QueryUnload and Form_Unload and destroys the
// window, after which the form can be loaded again.
class Form : public Container {
public:
    Form();
    ~Form() override;
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    void Load();
    bool Loaded() const { return hwnd_ != nullptr; }
    // Shows the form (loading it first); vbModal runs until the form is hidden or unloaded.
    void Show(int modal = vbModeless, Form* owner = nullptr);
    void Hide();
    // false when Form_QueryUnload or Form_Unload cancelled.
    bool Unload(int unloadMode = vbFormCode);

    HWND hWnd() const { return hwnd_; }
    HWND ContainerHwnd() const override { return hwnd_; }
    Form& ContainerForm() override { return *this; }

    bool Visible() const;
    void Visible(bool sichtbar);
    std::wstring Caption() const { return caption_; }
    void Caption(const std::wstring& text);
    HICON Icon() const { return icon_; }
    void Icon(HICON icon);
    COLORREF BackColor() const { return backColor_; }
    void BackColor(COLORREF farbe);
    int MousePointer() const { return mousePointer_; }
    void MousePointer(int zeiger);
    HCURSOR MouseIcon() const { return mouseIcon_; }
    void MouseIcon(HCURSOR zeiger) { mouseIcon_ = zeiger; }
    int WindowState() const;
    void WindowState(int zustand);

    // Outer placement of the window in twips (screen coordinates).
    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
    void Move(int left, int top, int width, int height);
    void Left(int twips) { Move(twips, Top(), Width(), Height()); }
    void Top(int twips) { Move(Left(), twips, Width(), Height()); }
    void Width(int twips) { Move(Left(), Top(), twips, Height()); }
    void Height(int twips) { Move(Left(), Top(), Width(), twips); }
    // Client area in twips.
    int ScaleWidth() const;
    int ScaleHeight() const;

    void SetFocus();
    void Refresh();

    std::wstring Tag;
    bool KeyPreview = false;

    // Tool tips of the form's controls (used by Control::ToolTipText).
    void TippSetzen(Control& control, const std::wstring& text);
    void TippEntfernen(Control& control);
    // A tool tip over a rectangle of one of the form's windows (its client coordinates), one
    // per id of that window; an empty text removes it.
    void TippBereichSetzen(HWND fenster, UINT_PTR id, const RECT& bereich, const std::wstring& text);
    // The form's tool-tip control; null until a tip is set.
    HWND TippFenster() const { return tipps_; }

    // Events.
    virtual void Form_Load() {}
    virtual void Form_Activate() {}
    virtual void Form_Deactivate() {}
    virtual void Form_Resize() {}
    virtual void Form_Paint() {}
    virtual void Form_QueryUnload(int& cancel, int unloadMode) {}
    virtual void Form_Unload(int& cancel) {}
    virtual void Form_KeyDown(int& keyCode, int shift) {}
    virtual void Form_KeyUp(int& keyCode, int shift) {}
    virtual void Form_KeyPress(int& keyAscii) {}
    virtual void Form_MouseDown(int button, int shift, int x, int y) {}
    virtual void Form_MouseUp(int button, int shift, int x, int y) {}
    virtual void Form_MouseMove(int button, int shift, int x, int y) {}
    virtual void Form_Click() {}
    virtual void Form_DblClick() {}

protected:
    // Window styles of the form (VB's BorderStyle and the like).
    virtual DWORD Stil() const { return WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN; }
    virtual DWORD ExStil() const { return WS_EX_CONTROLPARENT; }
    // Size of a form that has not been placed yet, in twips.
    virtual SIZE StartGroesse() const { return SIZE{4800, 3600}; }
    // Messages of the form; the default handles the events above.
    virtual LRESULT Nachricht(UINT msg, WPARAM wParam, LPARAM lParam);
    // Paints the background (colour) of the client area; forms with pictures add them.
    virtual void HintergrundZeichnen(HDC dc, const RECT& bereich);

private:
    static LRESULT CALLBACK Fensterprozedur(HWND, UINT, WPARAM, LPARAM);
    void Zeichnen();
    void Maus(UINT msg, WPARAM wParam, LPARAM lParam);
    bool ZeigerSetzen();
    bool TippsAnlegen();

    HWND hwnd_ = nullptr;
    HWND owner_ = nullptr;
    HWND tipps_ = nullptr;
    std::map<Control*, UINT_PTR> tippIds_;
    std::wstring caption_;
    HICON icon_ = nullptr;
    COLORREF backColor_ = vbButtonFace;
    HBRUSH pinsel_ = nullptr;
    int mousePointer_ = vbDefault;
    HCURSOR mouseIcon_ = nullptr;
    bool aktiviert_ = false;  // Form_Activate ran since the last load
    bool modal_ = false;
    bool unloading_ = false;
};

// Runs the thread's messages until WM_QUIT; returns its exit code.
int Nachrichtenschleife();
// Runs the thread's messages while the program's start form is loaded.
void Nachrichtenschleife(const Form& startform);
// Lets the pending messages of the thread run (VB's DoEvents).
void DoEvents();

}  // namespace kit
