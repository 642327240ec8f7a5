#pragma once

#include "common/kit/controls/combobox.h"
#include "common/kit/controls/controlarray.h"
#include "common/kit/controls/filelistbox.h"
#include "common/kit/controls/frame.h"
#include "common/kit/controls/image.h"
#include "common/kit/controls/label.h"
#include "common/kit/controls/picturebox.h"
#include "common/kit/controls/slider.h"
#include "common/kit/controls/statusbar.h"
#include "common/kit/controls/timer.h"
#include "common/kit/form.h"

#include <functional>
#include <string>

namespace zelqor {

// The snapshot program's picture viewer: one picture of the gallery or of a folder at a
// time in Image1, stepping through the pictures of that folder with the slide bar, a timed
// slide show, the format bar with its size formats, copying and saving. Its files:
// form2 (controls, opening, layout, keys, mouse), form2_dia (the list, stepping and the
// show), form2_format (size formats, copy and save).
class Form2 : public kit::Form {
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
    void DiaZeigen();
    // Reads the folder of Image1's Tag with the filter; the index of the shown file.
    int DiaListeLesen();
    // CommandDia 0 to 4: first, previous, middle, next, last.
    void DiaSchritt(int index);
    // CommandDia 5: starts or stops the slide show.
    void DiaschauUmschalten();
    void BildKopieren();
    void BildSpeichernUnter();
    void FormatleisteAusblenden();
    // Applies the size box's text (its Change).
    void FormatAnwenden();
    // The size box's GotFocus: fills an empty list and applies the window format.
    void GroessenlisteFuellen();

    // Run by Del after OK: the main window deletes the gallery's marked pictures.
    std::function<void()> GalerieLoeschen;

    // ---- State ----
    bool Ziehen = false;
    int ZiehX = 0, ZiehY = 0;
    std::wstring DiaIndex;  // empty: unset
    int DiaSekunden = 0;

    // ---- Controls ----
    kit::PictureBox Picture1;
    kit::Image Image1;
    kit::FileListBox File1;
    kit::Frame FrameDia;
    kit::ControlArray<kit::ComboBox> ComboDia;
    kit::ControlArray<kit::PictureBox> CommandDia;
    kit::Slider Slider1;
    kit::Timer TimerDia;
    kit::Frame Frame1;
    kit::Label Label1, Label2;
    kit::ComboBox Combo1;
    kit::StatusBar StatusBar1;

protected:
    SIZE StartGroesse() const override { return SIZE{7065, 5400}; }

private:
    void Gestalten();
    void Ereignisse();
    void FilterGeaendert();
    void TimerDia_Timer();
    void StatusBar1_PanelClick(int panel);
    void Image1_MouseUp(int button);
    void Image1_DblClick();
    void Label1_Click();
    void Label2_Click();
    // Stops a running show; the "Dia" button stays green.
    void DiaschauAnhalten();
    // The picture area cleared with a text on it.
    void HinweisZeigen(const std::wstring& text);
    // Picture1 at w x h pixels at the top left, Image1 filling it.
    void BildflaecheSetzen(int breite, int hoehe);
};

}  // namespace zelqor
