#pragma once

#include "shared_windows/bildbetrachter/diabetrachter.h"
#include "shared_windows/webansicht/webansicht.h"

#include <memory>
#include <string>

// Quendrix's picture viewer: steps through the entries of one folder, each shown as the
// page "~diashow.html" in the web view, with the slide bar, a timed show, the status bar
// and keys. The main window hands it a path in the Tag of Image1. Its files: form2
// (controls, layout, keys, mouse, status bar), form2_dia (the list, the entry's page and
// the re-display after a resize), form2_bild (the picture's size and the copy); stepping,
// the show and the size formats come with Diabetrachter.
class Form2 : public Diabetrachter {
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

    int DiaListeLesen() override;
    void DiaZeigen() override;
    // Writes "~diashow.html" for the path and shows it in the web view.
    void DiashowSeiteZeigen(const std::wstring& pfad);
    void BildKopieren();
    void FormatleisteAusblenden();

    // ---- State ----
    int GroesseSekunden = 0;

    // ---- Controls ----
    kit::PictureBox PictureWeb;  // the surface of WebBrowser2
    std::unique_ptr<qx::Webansicht> WebBrowser2;
    kit::FileListBox File2;
    kit::Timer Timer1;

protected:
    SIZE StartGroesse() const override { return SIZE{8850, 6915}; }
    SIZE Bildgroesse() override;
    // The web view follows the picture area.
    void BildflaecheSetzen(int breite, int hoehe) override;

private:
    void Gestalten();
    void Ereignisse();
    void FilterGeaendert();
    void Timer1_Timer();
    void StatusBar1_PanelClick(int panel);
    void Image1_MouseUp(int button);
    void Image1_DblClick();
    void Label1_Click();
    void PanelZaehlen();
    // The notice picture "Leer.bmp" for an empty list; its path.
    std::wstring LeerbildSchreiben();

    // The key last pressed down in this window: a key released here that went down
    // elsewhere (the Enter that chose "Diashow..." in the main window's menu) does nothing.
    int gedrueckt_ = 0;
    // The shown file's picture at its own size into Image1 (for the size formats).
    void BildLaden();
};
