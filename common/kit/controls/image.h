#pragma once

#include "common/kit/control.h"
#include "common/kit/controls/bild.h"

#include <memory>
#include <type_traits>

namespace kit {

// VB's Image: a windowless picture. Without Stretch the control takes the picture's size;
// with Stretch the picture fills the control. BorderStyle 1 draws a thin frame.
class Image : public Control {
public:
    const Bild& Picture() const { return picture_; }
    void Picture(const Bild& bild);
    bool Stretch() const { return stretch_; }
    void Stretch(bool an);
    int BorderStyle() const { return borderStyle_; }
    void BorderStyle(int stil);
    // The picture cut to its shape: pixels of the key colour at (0, 0) are neither drawn
    // nor hit by the mouse.
    bool Ausgeschnitten() const { return ausgeschnitten_; }
    void Ausgeschnitten(bool an);

    void Uebernehmen(const Image& vorlage);

protected:
    Fensterart Art() const override { return {}; }
    void NachErstellen() override { GroesseAnpassen(); }
    void LeichtZeichnen(HDC dc) override;
    bool LeichtTreffer(POINT punkt) const override;

private:
    void GroesseAnpassen();
    void FormBilden();

    Bild picture_;
    bool stretch_ = false;
    int borderStyle_ = 0;
    bool ausgeschnitten_ = false;
    std::shared_ptr<std::remove_pointer_t<HRGN>> form_;  // the cut picture's shape
};

}  // namespace kit
