#pragma once

#include "common/kit/control.h"

namespace kit {

enum : int { vbLeftJustify = 0, vbRightJustify = 1, vbCenter = 2 };
enum : int { vbTransparent = 0, vbOpaque = 1 };

// A windowless caption drawn by its container; transparent over pictures by default.
class Label : public Control {
public:
    Label() { BackColor(vbButtonFace); }

    int Alignment = vbLeftJustify;
    int BackStyle = vbTransparent;
    bool WordWrap = true;
    bool AutoSize = false;
    int BorderStyle = 0;  // 1: sunken frame
    // "&" underlines the next character instead of showing itself (texts that are no file
    // names, such as a button-like label).
    bool UseMnemonic = false;
    void Caption(const std::wstring& text) override;
    using Control::Caption;

    // The grey twin with the same name and a trailing "b" copies caption and font on
    // every change (shadow labels).
    void Schatten(Label* zwilling) { schatten_ = zwilling; }

    // The label's own properties for a new element of a control array.
    void Uebernehmen(const Label& vorlage)
    {
        Alignment = vorlage.Alignment;
        BackStyle = vorlage.BackStyle;
        WordWrap = vorlage.WordWrap;
        AutoSize = vorlage.AutoSize;
        BorderStyle = vorlage.BorderStyle;
        UseMnemonic = vorlage.UseMnemonic;
    }

protected:
    Fensterart Art() const override { return {}; }
    void LeichtZeichnen(HDC dc) override;
    void DarstellungGeaendert() override;

private:
    void GroesseAnpassen();
    Label* schatten_ = nullptr;
};

}  // namespace kit
