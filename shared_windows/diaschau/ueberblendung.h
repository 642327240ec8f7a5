#pragma once

#include <windows.h>

#include <functional>
#include <string>

namespace qx {

// The fade of the slide-show overlay, one step a timer tick: the alpha rises by 5 until it
// passes 254, where it stays at 254, the new slide is handed to the window below and the
// alpha falls by 5 until it drops below 0, where the fade ends.
class Ueberblendung {
public:
    enum class Schritt { Zeigen, Uebergabe, Ende };

    // Forward fades start at 0; stepping back or showing the current slide starts at 254,
    // so the new slide shows at once and only fades out.
    void Starten(int plusMinus)
    {
        alpha_ = plusMinus > 0 ? 0 : 254;
        steigend_ = true;
    }
    Schritt Weiter()
    {
        alpha_ += steigend_ ? 5 : -5;
        if (alpha_ > 254) {
            alpha_ = 254;
            steigend_ = false;
            return Schritt::Uebergabe;
        }
        return alpha_ < 0 ? Schritt::Ende : Schritt::Zeigen;
    }
    int Alpha() const { return alpha_; }
    bool Steigend() const { return steigend_; }

private:
    int alpha_ = 0;
    bool steigend_ = true;
};

// The overlay's coloured panel: 0 full size, 1 width shrinks, 2 height shrinks, 3 width
// grows, 4 height grows, by a hundredth of the inner size a step, between 1 and the inner size.
SIZE WischerSchritt(int modus, SIZE panel, SIZE innen);

// The effect list's row number text: three blanks, two digits, a point.
std::wstring EffektNummer(int effekt);

// The helper program of the slide-show window's info button: the setting when it names an
// existing file, else the first existing one of the fixed chain (program files:
// "Quendrix\zelqor.exe", "zelqor\zelqor.exe"; the system folder: "snippingTool.exe",
// "write.exe", "notepad.exe", "mspaint.exe"), else the chain's last entry. Folders end in "\".
std::wstring Hilfsprogramm(const std::wstring& einstellung, const std::wstring& programme,
                           const std::wstring& system, const std::function<bool(const std::wstring&)>& vorhanden);

// The slider's row for its left edge: row 1 left of the bar, the last row at its right end,
// else the left edge over the step rounded to the nearest row.
int SchieberZeile(double links, double leisteBreite, double schieberBreite, int zeilen);

}  // namespace qx
