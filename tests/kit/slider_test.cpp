/*
 * Tests which events a slider raises and with which value. Its form writes Scroll and Change into
 * one log, so the tests can compare both the order of events and the value visible inside the
 * handler. Input arrives either as key messages to the slider or as scroll messages sent to the
 * form, the route by which a native trackbar notifies its parent.
 */
#include "common/kit/controls/slider.h"
#include "common/kit/form.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class Schieberform : public kit::Form {
public:
    kit::Slider Slider1;
    std::vector<std::string> ereignisse;

    void Form_Load() override
    {
        // The properties are set before the window exists and have to be carried over to it. The
        // handlers follow after Erstellen, so nothing raised during setup gets into the log.
        Slider1.Max(20);
        Slider1.LargeChange(4);
        Slider1.Value(3);
        Slider1.Erstellen(*this, 0, 0, 4000, 600);
        Slider1.Scroll = [this] { ereignisse.push_back("Scroll " + std::to_string(Slider1.Value())); };
        Slider1.Change = [this] { ereignisse.push_back("Change " + std::to_string(Slider1.Value())); };
    }
};

using Ereignisse = std::vector<std::string>;

TEST(Slider, KeysRaiseChangeWithTheNewValue)
{
    Schieberform form;
    form.Show();
    HWND schieber = form.Slider1.hWnd();
    EXPECT_EQ(SendMessageW(schieber, TBM_GETRANGEMAX, 0, 0), 20);
    EXPECT_EQ(form.Slider1.Value(), 3);
    // Right adds 1 (3 to 4), Page Down adds LargeChange (4 to 8) and End jumps to Max, 20.
    SendMessageW(schieber, WM_KEYDOWN, VK_RIGHT, 0);
    SendMessageW(schieber, WM_KEYUP, VK_RIGHT, 0);
    SendMessageW(schieber, WM_KEYDOWN, VK_NEXT, 0);
    SendMessageW(schieber, WM_KEYUP, VK_NEXT, 0);
    SendMessageW(schieber, WM_KEYDOWN, VK_END, 0);
    SendMessageW(schieber, WM_KEYUP, VK_END, 0);
    SendMessageW(schieber, WM_KEYDOWN, VK_END, 0);  // no new value: no Change
    SendMessageW(schieber, WM_KEYUP, VK_END, 0);
    EXPECT_EQ(form.ereignisse, (Ereignisse{"Change 4", "Change 8", "Change 20"}));
    form.Unload();
}

TEST(Slider, DraggingScrollsAndChangesOnceAtTheEnd)
{
    Schieberform form;
    form.Show();
    HWND schieber = form.Slider1.hWnd();
    // Imitates one step of a drag. The thumb is moved first because a scroll message sent by hand
    // does not move it; then the form gets the code and position, with the slider's handle as
    // sender.
    auto lauf = [&](WORD code, int pos) {
        SendMessageW(schieber, TBM_SETPOS, TRUE, pos);
        SendMessageW(form.hWnd(), WM_HSCROLL, MAKEWPARAM(code, pos), reinterpret_cast<LPARAM>(schieber));
    };
    lauf(TB_THUMBTRACK, 5);
    lauf(TB_THUMBTRACK, 9);
    lauf(TB_THUMBPOSITION, 9);
    lauf(TB_ENDTRACK, 9);
    // Tracking raises Scroll and releasing raises Change; the closing TB_ENDTRACK adds no second
    // Change.
    EXPECT_EQ(form.ereignisse, (Ereignisse{"Scroll 5", "Scroll 9", "Change 9"}));
    // Setting the value in code raises nothing and clamps.
    form.ereignisse.clear();
    form.Slider1.Value(99);
    EXPECT_EQ(form.Slider1.Value(), 20);
    EXPECT_TRUE(form.ereignisse.empty());
    form.Unload();
}

TEST(Slider, VerticalSliderTakesItsStyleAndScrollsVertically)
{
    kit::Form form;
    form.Load();
    kit::Slider schieber;
    // Orientation and ticks are chosen before creation and must show up in the new window's style.
    schieber.Orientation(kit::ccOrientationVertical);
    schieber.TickStyle(kit::sldBoth);
    int changes = 0;
    schieber.Change = [&] { ++changes; };
    schieber.Erstellen(form, 0, 0, 600, 3000);
    const LONG_PTR stil = GetWindowLongPtrW(schieber.hWnd(), GWL_STYLE);
    EXPECT_TRUE(stil & TBS_VERT);
    EXPECT_TRUE(stil & TBS_BOTH);
    SendMessageW(schieber.hWnd(), TBM_SETPOS, TRUE, 6);
    // A vertical trackbar reports through WM_VSCROLL instead of WM_HSCROLL.
    SendMessageW(form.hWnd(), WM_VSCROLL, MAKEWPARAM(TB_THUMBPOSITION, 6), reinterpret_cast<LPARAM>(schieber.hWnd()));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(schieber.Value(), 6);
    schieber.Zerstoeren();
    form.Unload();
}

}  // namespace
