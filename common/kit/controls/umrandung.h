#pragma once

#include <windows.h>

namespace kit {

// VB's Appearance and BorderStyle of controls with a frame.
enum : int { vbFlat = 0, vb3D = 1 };
enum : int { vbBSNone = 0, vbFixedSingle = 1 };

// The frame of a windowed control: sunken 3D edge, a thin line (flat), or none. Edit and
// list controls keep a border they were created with as their own: give it to them after
// creation (RahmenAnwenden in NachErstellen), so they can change it later.
class Umrandung {
public:
    virtual ~Umrandung() = default;

    int Appearance() const { return appearance_; }
    void Appearance(int wert);
    int BorderStyle() const { return borderStyle_; }
    void BorderStyle(int wert);

protected:
    DWORD RahmenStil() const { return borderStyle_ != vbBSNone && appearance_ == vbFlat ? WS_BORDER : 0; }
    DWORD RahmenExStil() const { return borderStyle_ != vbBSNone && appearance_ != vbFlat ? WS_EX_CLIENTEDGE : 0; }
    virtual HWND RahmenFenster() const = 0;
    void RahmenAnwenden();

private:

    int appearance_ = vb3D;
    int borderStyle_ = vbFixedSingle;
};

}  // namespace kit
