#pragma once

#include "common/kit/controls/image.h"
#include "common/kit/controls/label.h"
#include "common/kit/controls/picturebox.h"
#include "common/kit/controls/timer.h"
#include "common/kit/form.h"
#include "shared_windows/diaschau/ueberblendung.h"
#include "shared_windows/webansicht/webansicht.h"

#include <functional>
#include <memory>
#include <string>

// The fade overlay of the slide-show window: laid over its picture area, it shows the next
// slide and fades it in and out by the window's alpha, with a coloured panel over it that
// covers, shrinks or grows meanwhile; Timer2 is the show clock of the fading effects.
class Form2_DiaFensterTrans : public kit::Form {
public:
    Form2_DiaFensterTrans();

    void Form_Load() override;
    void Form_Resize() override { Form_ResizeTrans(); }
    void Form_KeyUp(int& keyCode, int shift) override;

    // Moves PlusMinus rows on (wrapping at both ends), prepares that slide and starts the fade.
    void Bildladen(int PlusMinus);
    void Form_ResizeTrans();
    void Timer1_Timer();
    void UeberblendenStoppen();
    // Loads the overlay when needed and shows it over the slide-show window, which keeps
    // the keyboard.
    void Einblenden();

    // The clock Timer2 counts seconds by, the random numbers 0..n-1 and the pending-input
    // test (a test sets its own).
    std::function<SYSTEMTIME()> Uhr;
    std::function<int(int n)> Zufall;
    std::function<bool()> EingabeWartet;
    // Each alpha the fade gives the window, in order (for a test's log).
    std::function<void(int alpha)> AlphaGesetzt;

    int Zeile = 0;           // the album row being faded in
    int Wischmodus = 0;      // 0..4
    std::wstring Pfad;       // the slide's file
    int Sekunden = 0;        // the show clock's counter
    qx::Ueberblendung Blende;

    kit::Image Image1;
    kit::PictureBox WebFlaeche;  // the surface WebBrowser2 draws on
    std::unique_ptr<qx::Webansicht> WebBrowser2;
    kit::PictureBox PictureWischer;
    kit::Image ImageWischer;
    kit::Label Label1;
    kit::Timer Timer1, Timer2;

protected:
    DWORD Stil() const override { return WS_POPUP | WS_CLIPCHILDREN; }
    DWORD ExStil() const override { return WS_EX_TOOLWINDOW; }

private:
    void Timer2_Timer();
    bool Bildmodus() const;

    int versatz_ = 0;  // twips
    int leiste_ = 0;   // the slide window's bar height, 0 while it is hidden
    SIZE wischer_{};   // the panel in pixels
};
