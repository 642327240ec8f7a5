/*
 * Turns key releases in the main window into commands. Function keys go through Befehl, while Esc
 * acts at once: it sets Abgebrochen, which running jobs read after pumping messages, and then
 * resets the display.
 */
#include "quendrix/form1/form1.h"

#include "common/runtime/einstellungen.h"
#include "common/runtime/programm.h"
#include "common/util/bildschirmfoto.h"
#include "common/util/ton.h"

// The main window's keys: it sees every key first (KeyPreview) and acts on the release.
namespace quendrix {

void Form1::Form_KeyUp(int& keyCode, int shift)
{
    // Returns before the common ending below, so List1_ and the status bar stay as they are. Other
    // modifiers held along with Ctrl are accepted too.
    if (keyCode == '1' && (shift & kit::vbCtrlMask)) {
        std::wstring ziel = L"infile";
        BildschirmfotoSpeichern(true, ziel);
        return;
    }
    switch (keyCode) {
    case VK_ESCAPE:
        // Not a waiting command: it has to reach the job that runs.
        Abbrechen_Esc();
        break;
    case VK_F3: Befehl(L"Dateigröße", [this] { Dateigröße(L""); }); break;
    case VK_F5:
        Befehl(L"F5", [this] {
            long n = GetSettingZahl(L"Optionen", L"Design", 1) + 1;
            // Cycles through 1 to Count - 1 and leaves out index 0. With a Count of 5, design 4
            // becomes 5, which is too large and wraps to 1.
            if (n < 1 || n > Menues.mnuDesign.Count() - 1)
                n = 1;
            SaveSetting(L"Optionen", L"Design", std::to_wstring(n));
            DesignAnwenden(static_cast<int>(n));
        });
        break;
    case VK_F1: Befehl(L"HilfeAnAus", [this] { HilfeAnAus(); }); break;
    case VK_F11: Befehl(L"mnuKopiereninOrdner", [this] { mnuKopiereninOrdner_Click(-1); }); break;
    default: break;
    }
    List1_.Visible(false);
    if (StatusBar1_.Panels.Count() >= 4)
        StatusBar1_.Panels(4).Picture(static_cast<HICON>(nullptr));
}

// The cancel sequence of Esc.
void Form1::Abbrechen_Esc()
{
    CommandWeb1_Click();
    // Must be read before the progress bar is hidden further down, as its visibility decides
    // whether the row count is shown.
    if (PictureExplo_.Visible() && ProgressBar1_.Visible())
        GespeichertText(std::to_wstring(ListView1_.ListItems.Count()) + L"...abgebrochen");
    else
        GespeichertText(L"...abgebrochen");
    List3(0).Visible(false);
    List3(1).Visible(false);
    Abgebrochen = true;
    // Silences a sound still playing before the cancel sound starts.
    TonStoppen();
    TonSpielen(L"abgebrochen");
    if (Text2.Visible())
        Labeltext2_Click();
    if (Text3.Visible())
        Labeltext3_Click();
    if (DruckauftragLaeuft())
        DruckenAbbrechen();
    if (RichTextBox1.Visible()) {
        mnuHilfeX(1).Tag.clear();
        HilfeAnAus();
    }
    MousePointer(kit::vbDefault);
    ProgressBar1_.Visible(false);
    Listen.Timer2.Enabled(false);
    Eingabefeld_.Tag.clear();
    TimerFilter.Tag.clear();
    Caption(Programm().Produktname);
}

}  // namespace quendrix
