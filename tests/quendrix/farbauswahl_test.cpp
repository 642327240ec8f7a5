/*
 * Tests how FarbeAuswaehlen lets the user pick a colour, through the colour-name window or the
 * system's colour dialog. The window and its caller exchange the colour through one setting,
 * Recent_FarbenNamen, which carries the old value in and the new one out. A timer plays the user
 * while the call under test waits, so a Farbnamenfenster has to exist before that call.
 */
#include "common/kit/fenster.h"
#include "common/runtime/einstellungen.h"
#include "shared_windows/farbnamen/farbauswahl.h"
#include "shared_windows/farbnamen/form2_farbennamen.h"
#include "tests/support/eigene_einstellungen.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/testhost.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// The user of the colour-name window: once it shows, it reads the handed-over colour and
// answers with OK on `antwort` (the window writes it back) or with Cancel (no value).
class Farbnamenfenster {
public:
    // A timer callback gets no object pointer, so answer and observations are static. Two
    // instances must therefore not overlap, and each one clears what the last has seen.
    explicit Farbnamenfenster(std::optional<COLORREF> antwort)
    {
        antwort_ = antwort;
        gesehen_.reset();
        titel_.clear();
        timer_ = SetTimer(nullptr, 0, 20, &Farbnamenfenster::Takt);
    }
    ~Farbnamenfenster()
    {
        KillTimer(nullptr, timer_);
        kit::Fenster<Form2_FarbenNamen>().Unload();
    }
    static std::optional<std::wstring> Gesehen() { return gesehen_; }
    static std::wstring Titel() { return titel_; }

private:
    static void CALLBACK Takt(HWND, UINT, UINT_PTR, DWORD)
    {
        auto& fenster = kit::Fenster<Form2_FarbenNamen>();
        // Ticks that come before the window shows, or after it has been hidden, do nothing.
        if (!fenster.Loaded() || !fenster.Visible())
            return;
        // Must be read before the answer is saved, because both use the same setting.
        gesehen_ = GetSetting(L"Recent_FarbenNamen", L"Recent_FarbenNamen", L"");
        titel_ = fenster.Caption();
        if (antwort_)
            SaveSetting(L"Recent_FarbenNamen", L"Recent_FarbenNamen", std::to_wstring(*antwort_));
        fenster.Hide();
    }

    UINT_PTR timer_ = 0;
    static inline std::optional<COLORREF> antwort_;
    static inline std::optional<std::wstring> gesehen_;
    static inline std::wstring titel_;
};

class FarbeAuswaehlenTest : public testing::Test {
protected:
    EigeneEinstellungen einstellungen;
    ScriptedDialogs dialoge;
    TestHost host;
};

}  // namespace

TEST_F(FarbeAuswaehlenTest, FarbnamenfensterGibtDieNeueFarbeZurueck)
{
    Farbnamenfenster nutzer(RGB(0, 0, 128));
    EXPECT_EQ(FarbeAuswaehlen(RGB(240, 248, 255), false), RGB(0, 0, 128));
    // RGB(240, 248, 255) as a number: 240 + 248 * 256 + 255 * 65536 = 16775408.
    EXPECT_EQ(Farbnamenfenster::Gesehen(), L"16775408");
    EXPECT_EQ(Farbnamenfenster::Titel(), L"Farbnamen - " + Programm().Produktname);
}

TEST_F(FarbeAuswaehlenTest, AbbrechenOderUnveraendertGibtKeinenWert)
{
    {
        Farbnamenfenster abbrechen(std::nullopt);
        EXPECT_EQ(FarbeAuswaehlen(255, false), std::nullopt);
        // Cancelling leaves the handed-over value in place. An unchanged setting thus means no
        // choice, and OK on the same colour below gives no value either.
        EXPECT_EQ(GetSetting(L"Recent_FarbenNamen", L"Recent_FarbenNamen", L""), L"255");
    }
    Farbnamenfenster gleich(255);
    EXPECT_EQ(FarbeAuswaehlen(255, false), std::nullopt);
}

TEST_F(FarbeAuswaehlenTest, DieFrageWaehltZwischenNamenUndFarbskala)
{
    const MsgBoxFrage frage{L"Ja = Farbnamen\r\n\r\nNein = Farbskala\r\n", false,
                            vbYesNoCancel | vbQuestion | vbDefaultButton3 | vbMsgBoxSetForeground,
                            Programm().Produktname + L" - Farbauswahl"};
    dialoge.Erwarte(frage, vbCancel);
    EXPECT_EQ(FarbeAuswaehlen(255, true), std::nullopt);

    dialoge.Erwarte(frage, vbNo);
    dialoge.Erwarte(FarbFrage{255u, L"Andere Farbe wählen..."}, RGB(1, 2, 3));
    EXPECT_EQ(FarbeAuswaehlen(255, true), RGB(1, 2, 3));
    // A colour from the dialog is also stored here: 1 + 2 * 256 + 3 * 65536 = 197121.
    EXPECT_EQ(GetSetting(L"Optionen", L"FFARBE", L""), std::to_wstring(RGB(1, 2, 3)));

    dialoge.Erwarte(frage, vbYes);
    Farbnamenfenster nutzer(RGB(4, 5, 6));
    EXPECT_EQ(FarbeAuswaehlen(255, true), RGB(4, 5, 6));
}
