#pragma once

#include "common/kit/controls/controlarray.h"
#include "common/kit/controls/frame.h"
#include "common/kit/controls/image.h"
#include "common/kit/controls/label.h"
#include "common/kit/controls/listview.h"
#include "common/kit/controls/picturebox.h"
#include "common/kit/controls/textbox.h"
#include "common/kit/controls/timer.h"
#include "common/kit/form.h"
#include "shared_windows/webansicht/webansicht.h"

#include <functional>
#include <memory>
#include <string>

// The full-screen slide-show window: plays the album editor's file list (its ListView1,
// handed over in AlbumListe; the album folder in the Tag of PictureWeb1) as slide pages
// with one of 34 effects; effects above 28 fade through Form2_DiaFensterTrans. Its files:
// form2_diafenster (controls, layout, load and unload), form2_diafenster_schau (slides,
// stepping, clocks, zoom, effect list, slider), form2_diafenster_tasten (buttons, keys,
// tool tips, helper programs).
class Form2_DiaFenster : public kit::Form {
public:
    Form2_DiaFenster();

    void Form_Load() override;
    void Form_Activate() override;
    void Form_Resize() override;
    void Form_KeyDown(int& keyCode, int shift) override;
    void Form_KeyUp(int& keyCode, int shift) override;
    void Form_Unload(int& cancel) override;

    // The playlist: the selected row is the current slide.
    kit::ListView* AlbumListe = nullptr;
    // The current effect 0..33.
    int Übergangseffekt = 33;

    // Writes the slide page of the file (empty: the album folder + the current row) into
    // the temp folder, for browser 0 (this window's, which goes to it), 1 or 2; its path.
    std::wstring mVorschaufensterWeb(std::wstring OrdnerDatei, int BrowserA1_BrowserB2);
    void DiaDatei_Position();
    // L"" toggles the bar, L"0" hides it, any other value shows it.
    void SchalterAusEinblenden(const std::wstring& Aus0_Ein1);
    void SchalterKlick(int index, int button);
    void DiaschauStoppen();
    void DiaschauBeenden();
    void AktuellesDiaZeigen();
    void UeberblendenLaden(int PlusMinus);
    void DiaBlaettern(const std::wstring& richtung);
    void EffektlisteFuellen();
    void HilfsprogrammStarten(int n);
    void MusikWaehlen();

    // The current row's index (0: none), the row count and a row's text.
    int ZeilenIndex() const;
    int ZeilenAnzahl() const;
    std::wstring ZeilenText(int index) const;
    // Selects the row and makes it visible in the album list.
    void ZeileWaehlen(int index);
    std::wstring AlbumOrdner;

    // The clock the timers count seconds by (a test sets its own).
    std::function<SYSTEMTIME()> Uhr;
    int DiaSekunden = 0;

    // ---- Controls ----
    kit::Image Image1;
    kit::PictureBox PictureWeb1;
    kit::PictureBox WebFlaeche;  // the surface WebBrowser2 draws on, inside PictureWeb1
    std::unique_ptr<qx::Webansicht> WebBrowser2;
    kit::PictureBox PictureMenu;
    kit::Image ImageMenu;
    kit::Label Labelschieber;
    kit::Label FrameLinie;
    kit::Label LabelPosInfo;
    kit::TextBox PictureMenuText;
    kit::ControlArray<kit::PictureBox> CommandWeb1;
    kit::ListView ComboListView1;
    kit::TextBox CommandWebToolTipText;
    kit::Label Label1;
    kit::Timer Timer1, TimerDia1, TimerBewegung;

protected:
    DWORD Stil() const override { return WS_POPUP | WS_CLIPCHILDREN; }
    DWORD ExStil() const override { return WS_EX_CONTROLPARENT | WS_EX_TOOLWINDOW; }

private:
    void Gestalten();
    void Ereignisse();
    void KnopfFarbe(int index, COLORREF farbe);
    void TimerDia1_Timer();
    void TimerBewegung_Timer();
    void Timer1_Timer();
    void ComboListView1_MouseUp();
    void ZoomStarten();
    void Schieber_MouseDown(int x);
    void Schieber_MouseMove(int x);
    void Schieber_MouseUp();
    void TippZeigen(const std::wstring& text, int links, int breite, int unten);
    void TippVerbergen();
    int LeisteHoehe() const;

    bool laden_ = false;
    std::wstring knopf2Caption_;
    int sekundenAnzeige_ = 0;
    // Zoom of effect 29: the directions of left, top, width, height and the start rectangle.
    int zoomRichtung_[4] = {1, 1, 1, 1};
    RECT zoomStart_{};
    int zoomTakt_ = 0;
    // Slider drag: grab position, dragging.
    int greifX_ = 0;
    bool ziehen_ = false;
    double schieberSchritt_ = 0;
    // The key last pressed down in this window: a key released here that went down elsewhere
    // (the D of the Alt+D that opened the window) does nothing.
    int gedrueckt_ = 0;
};
