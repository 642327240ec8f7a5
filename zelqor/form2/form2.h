#pragma once

#include "shared_windows/bildbetrachter/diabetrachter.h"

#include <functional>
#include <string>

namespace zelqor {

// The snapshot program's picture viewer: one picture of the gallery or of a folder at a
// time in Image1, stepping through the pictures of that folder with the slide bar, a timed
// slide show, the format bar with its size formats, copying and saving. Its files:
// form2 (controls, opening, layout, keys, mouse), form2_dia (the list and the shown
// entry), form2_format (the size list, copy and save); stepping, the show and the size
// formats come with Diabetrachter.
class Form2 : public Diabetrachter {
public:
    Form2();

    void Form_Load() override;
    void Form_Activate() override;
    void Form_Resize() override;
    void Form_KeyUp(int& keyCode, int shift) override;
    void Form_Unload(int& cancel) override;
    void Form_DblClick() override;
    void Form_MouseUp(int button, int shift, int x, int y) override;

    // Shows the entry DiaIndex of the list (unset: the picture of Image1's Tag).
    void DiaZeigen() override;
    int DiaListeLesen() override;
    void BildKopieren();
    void BildSpeichernUnter();
    void FormatleisteAusblenden();
    // The size box's GotFocus: fills an empty list and applies the window format.
    void GroessenlisteFuellen();

    // Run by Del after OK: the main window deletes the gallery's marked pictures.
    std::function<void()> GalerieLoeschen;

protected:
    SIZE StartGroesse() const override { return SIZE{7065, 5400}; }
    SIZE Bildgroesse() override;

private:
    void Gestalten();
    void Ereignisse();
    void FilterGeaendert();
    void StatusBar1_PanelClick(int panel);
    void Image1_MouseUp(int button);
    void Image1_DblClick();
    void Label1_Click();
    void Label2_Click();
    // Stops a running show; the "Dia" button stays green.
    void DiaschauAnhalten();
    // The picture area cleared with a text on it.
    void HinweisZeigen(const std::wstring& text);
};

}  // namespace zelqor
