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
#include "common/kit/schrift.h"

#include <array>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>

// What Quendrix's picture viewer and Zelqor's share: the picture area, the slide bar with
// its timed show, the format bar and the status bar; stepping through the folder's list,
// the show's clock and the size formats. Each viewer shows an entry its own way.
class Diabetrachter : public kit::Form {
public:
    // Reads the folder of Image1's Tag with the filter; the index of the shown file.
    virtual int DiaListeLesen() = 0;
    // Shows the entry DiaIndex (unset: the viewer's first).
    virtual void DiaZeigen() = 0;
    // CommandDia 0 to 4: first, previous, middle, next, last.
    void DiaSchritt(int index);
    // CommandDia 5: starts or stops the show.
    void DiaschauUmschalten();
    // Applies the size box's text (its Change).
    void FormatAnwenden();

    // ---- State ----
    bool Ziehen = false;
    int ZiehX = 0, ZiehY = 0;
    std::wstring DiaIndex;  // empty: unset
    int DiaSekunden = 0;
    // The clock the show counts seconds by (a test sets its own).
    std::function<SYSTEMTIME()> Uhr;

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
    Diabetrachter();

    // The slide bar in FrameDia, `breite` twips wide: the interval box, the filter box with
    // its patterns, the eight buttons with their tips and the slider below them.
    void DialeisteErstellen(int breite, std::initializer_list<const wchar_t*> filter,
                            const std::array<const wchar_t*, 8>& tipps, bool knopfRahmen);
    // The format bar in Frame1 at `oben`, `breite` twips wide: the size box in `schrift`,
    // the size label over it and the hide label (its face set before) at its right end.
    void FormatleisteErstellen(int oben, int breite, const kit::Schrift& schrift);

    // Each clock second of a running show: the next entry once the chosen interval has
    // passed (after the last the first).
    void TimerDia_Timer();
    // The shown picture's own size in pixels; 0 x 0 when unknown.
    virtual SIZE Bildgroesse() = 0;
    // Picture1 at w x h pixels at the top left, the picture filling it.
    virtual void BildflaecheSetzen(int breite, int hoehe);
    // DiaIndex as a number; none when it is unset or not a number.
    static std::optional<int> Index(const std::wstring& text);

    static constexpr COLORREF kGruen = RGB(0, 255, 0);
};
