#pragma once

#include "common/kit/controls/image.h"
#include "common/kit/controls/label.h"
#include "common/kit/form.h"

namespace quendrix {

// The splash window shown while the main window starts: the design's background (or its
// colour), today's date, the product and company names and "...wird geladen...". A key
// or a click closes it; a click on the picture offers to stop the start.
class frmSplash : public kit::Form {
public:
    void Form_Load() override;
    void Form_Resize() override;
    void Form_KeyPress(int& keyAscii) override;
    void Form_MouseUp(int button, int shift, int x, int y) override;
    void Image1_Click();

    kit::Image Image1;
    kit::Label Datum, DatumB, Produkt, Hersteller, Label1;

protected:
    DWORD Stil() const override { return WS_POPUP | WS_DLGFRAME; }
    DWORD ExStil() const override { return WS_EX_TOOLWINDOW | WS_EX_TOPMOST; }
    SIZE StartGroesse() const override { return SIZE{6885, 3960}; }

private:
    void Gestalten();
    // The background of "Hintergrund": a colour number, or the design's key whose
    // "...HINTERGRUND" bitmap it shows; false when neither could be shown.
    bool HintergrundZeigen();
};

}  // namespace quendrix
