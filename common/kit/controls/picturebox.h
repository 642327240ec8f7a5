#pragma once

#include "common/kit/controls/behaelter.h"
#include "common/kit/controls/bild.h"
#include "common/kit/controls/umrandung.h"

#include <functional>

namespace kit {

// VB's PictureBox: a container that shows its BackColor and its Picture (top left, in its
// own size) under its windowless controls. Without AutoRedraw drawings on hDC last until
// the next paint, which raises Paint to draw them again; with AutoRedraw hDC is a lasting
// image that the box shows (Refresh after drawing), and Cls clears it to the background.
class PictureBox : public Behaelter, public Umrandung {
public:
    ~PictureBox() override;

    const Bild& Picture() const { return picture_; }
    void Picture(const Bild& bild);
    // Fits the box to its picture.
    bool AutoSize() const { return autoSize_; }
    void AutoSize(bool an);
    bool AutoRedraw() const { return autoRedraw_; }
    void AutoRedraw(bool an);
    void Cls();
    // The device context to draw on (client pixels); nullptr before creation without AutoRedraw.
    HDC hDC();
    // Inner size in twips.
    int ScaleWidth() const;
    int ScaleHeight() const;

    std::function<void()> Paint;

    void Uebernehmen(const PictureBox& vorlage);

protected:
    Fensterart Art() const override;
    void HintergrundMalen(HDC dc, const RECT& client) override;
    void Gemalt() override;
    void DarstellungGeaendert() override;
    HWND RahmenFenster() const override { return hWnd(); }

private:
    SIZE Innengroesse() const;
    void Grundieren(HDC dc, const RECT& bereich) const;
    // The lasting image at least as large as the inner area; new parts get the background.
    void SpeicherBereitstellen();
    void SpeicherFreigeben();
    void GroesseAnpassen();

    Bild picture_;
    bool autoSize_ = false;
    bool autoRedraw_ = false;
    HDC speicherDc_ = nullptr;
    HBITMAP speicherBild_ = nullptr;
    HGDIOBJ speicherAlt_ = nullptr;
    SIZE speicherGroesse_{0, 0};
};

}  // namespace kit
