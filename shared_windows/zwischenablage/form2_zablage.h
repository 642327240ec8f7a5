#pragma once

#include "common/kit/controls/controlarray.h"
#include "common/kit/controls/image.h"
#include "common/kit/controls/label.h"
#include "common/kit/controls/picturebox.h"
#include "common/kit/controls/richtextbox.h"
#include "common/kit/controls/textbox.h"
#include "common/kit/form.h"
#include "shared_windows/listendialog/listenknopf.h"

// Shows what the clipboard holds: its picture (which the mouse drags inside its frame),
// plain text and rich text, read on load and again on "Aktualisieren"; Ctrl+1 takes a
// photo of the active window.
class Form2_Zablage : public kit::Form {
public:
    Form2_Zablage();

    void Form_Load() override;
    void Form_KeyUp(int& keyCode, int shift) override;

    void ZwischenablageLesen();
    void Command1_Click(int Index);

    kit::PictureBox Picture1;
    kit::Image Image1;
    kit::ControlArray<kit::Label> Label1;
    kit::TextBox Text1;
    kit::RichTextBox RichTextBox1;
    kit::ControlArray<Listenknopf> Command1;

protected:
    DWORD Stil() const override { return WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_DLGFRAME | WS_CLIPCHILDREN; }
    SIZE StartGroesse() const override { return SIZE{5655, 7020}; }

private:
    void Gestalten();

    // Dragging the picture: on while a mouse button is held on it, and where it was pressed.
    bool ziehen_ = false;
    int ziehenX_ = 0, ziehenY_ = 0;
};
