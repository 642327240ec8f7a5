#pragma once

#include "common/kit/controls/label.h"
#include "common/kit/controls/picturebox.h"
#include "common/kit/form.h"

#include <string>

namespace zelqor {

class Form2_ico;

// The screen picker "Foto-Icon": a borderless, green, translucent window as large as the
// icon edge. Moved over the screen, a click, a double click or F1 copies what lies behind
// it, and the copy becomes the icon maker's source picture.
class Form2_ICONpicker : public kit::Form {
public:
    explicit Form2_ICONpicker(Form2_ico& iconMacher);

    void Form_Load() override;
    void Form_Activate() override;
    void Form_Resize() override;
    void Form_KeyUp(int& keyCode, int shift) override;
    void Form_MouseMove(int button, int shift, int x, int y) override;
    void Form_MouseUp(int button, int shift, int x, int y) override;
    void Form_DblClick() override;

    void FotoAufnehmen();
    void RahmenZiehen();
    // Gives the photo button its colour back and unloads the picker.
    void mBeenden();

    int IconBreite = 32;
    int IconHöhe = 32;
    std::wstring IconTempdatei;

    kit::PictureBox Picture1;
    kit::Label Label1;

protected:
    DWORD Stil() const override { return WS_POPUP | WS_CLIPCHILDREN; }
    DWORD ExStil() const override { return WS_EX_TOOLWINDOW; }
    SIZE StartGroesse() const override { return SIZE{480, 480}; }

private:
    Form2_ico& iconMacher_;
};

}  // namespace zelqor
