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
#include "shared_windows/webansicht/webansicht.h"

#include <functional>
#include <memory>
#include <string>

// Quendrix's picture viewer: steps through the entries of one folder, each shown as the
// page "~diashow.html" in the web view, with the slide bar, a timed show, the status bar
// and keys. The main window hands it a path in the Tag of Image1. Its files: form2
// (controls, layout, keys, mouse, status bar), form2_dia (the list, stepping, the show and
// the re-display after a resize), form2_bild (size formats and the copy).
class Form2 : public kit::Form {
public:
    Form2();

    void Form_Load() override;
    void Form_Activate() override;
    void Form_Resize() override;
    void Form_KeyDown(int& keyCode, int shift) override;
    void Form_KeyUp(int& keyCode, int shift) override;
    void Form_Unload(int& cancel) override;
    void Form_DblClick() override;
    void Form_MouseUp(int button, int shift, int x, int y) override;
    void Form_MouseMove(int button, int shift, int x, int y) override;

    // Reads the folder of Image1's Tag with the filter; the index of the shown file.
    int DiaListeLesen();
    // Shows the entry DiaIndex (unset: the first).
    void DiaZeigen();
    // Writes "~diashow.html" for the path and shows it in the web view.
    void DiashowSeiteZeigen(const std::wstring& pfad);
    // CommandDia 0 to 4: first, previous, middle, next, last.
    void DiaSchritt(int index);
    // CommandDia 5: starts or stops the show.
    void DiaschauUmschalten();
    void BildKopieren();
    void FormatleisteAusblenden();
    // Applies the size box's text (its Change).
    void FormatAnwenden();

    // ---- State ----
    bool Ziehen = false;
    int ZiehX = 0, ZiehY = 0;
    std::wstring DiaIndex;  // empty: unset
    int DiaSekunden = 0;
    int GroesseSekunden = 0;
    // The clock the timers count seconds by (a test sets its own).
    std::function<SYSTEMTIME()> Uhr;

    // ---- Controls ----
    kit::PictureBox Picture1;
    kit::PictureBox PictureWeb;  // the surface of WebBrowser2
    std::unique_ptr<qx::Webansicht> WebBrowser2;
    kit::Image Image1;
    kit::FileListBox File1, File2;
    kit::Frame FrameDia;
    kit::ControlArray<kit::ComboBox> ComboDia;
    kit::ControlArray<kit::PictureBox> CommandDia;
    kit::Slider Slider1;
    kit::Timer TimerDia, Timer1;
    kit::Frame Frame1;
    kit::Label Label1, Label2;
    kit::ComboBox Combo1;
    kit::StatusBar StatusBar1;

protected:
    SIZE StartGroesse() const override { return SIZE{8850, 6915}; }

private:
    void Gestalten();
    void Ereignisse();
    void FilterGeaendert();
    void Timer1_Timer();
    void TimerDia_Timer();
    void StatusBar1_PanelClick(int panel);
    void Image1_MouseUp(int button);
    void Image1_DblClick();
    void Label1_Click();
    void PanelZaehlen();
    // The notice picture "Leer.bmp" for an empty list; its path.
    std::wstring LeerbildSchreiben();
    // Picture1 at w x h pixels at the top left, Image1 filling it.
    void BildflaecheSetzen(int breite, int hoehe);

    // The key last pressed down in this window: a key released here that went down
    // elsewhere (the Enter that chose "Diashow..." in the main window's menu) does nothing.
    int gedrueckt_ = 0;
    // The shown file's picture at its own size into Image1 (for the size formats).
    void BildLaden();
};
