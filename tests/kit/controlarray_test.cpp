/*
 * Checks arrays of controls whose elements are reached by index and share their event handlers.
 * One test loads a copy of element 0 and compares its properties; the other binds handlers for the
 * array and sends clicks and characters to single elements. Element 0 is there from the start,
 * further ones have to be added.
 */
#include "common/kit/controls/controlarray.h"
#include "common/kit/controls/label.h"
#include "common/kit/controls/textbox.h"
#include "common/kit/form.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

TEST(ControlArray, LoadCopiesTheFirstElementHidden)
{
    kit::Form form;
    kit::ControlArray<kit::Label> Label12;
    form.Show();
    Label12(0).Erstellen(form, 100, 200, 300, 400);
    Label12(0).Caption(L"6");
    Label12(0).Font(kit::Schrift{L"Marlett", 10, true});
    Label12(0).ForeColor(RGB(1, 2, 3));
    Label12(0).Alignment = kit::vbCenter;
    Label12(0).Tag = L"Pfeil";
    Label12(0).ToolTipText(L"Filter-Liste");

    // Leaves a gap: 1 and 2 don't exist, so the count becomes 2 while the upper bound is 3.
    kit::Label& neu = Label12.Load(3);
    EXPECT_EQ(neu.Index, 3);
    EXPECT_TRUE(neu.Erstellt());
    EXPECT_EQ(neu.Behaelter(), Label12(0).Behaelter());
    // The copy starts hidden although its model is visible; the caller has to show it.
    EXPECT_FALSE(neu.Visible());
    EXPECT_EQ(neu.Caption(), L"6");
    EXPECT_EQ(neu.Font(), Label12(0).Font());
    EXPECT_EQ(neu.ForeColor(), RGB(1, 2, 3));
    EXPECT_EQ(neu.Alignment, kit::vbCenter);
    EXPECT_EQ(neu.Tag, L"Pfeil");
    EXPECT_EQ(neu.ToolTipText(), L"Filter-Liste");
    EXPECT_EQ((std::vector<int>{neu.Left(), neu.Top(), neu.Width(), neu.Height()}),
              (std::vector<int>{100, 200, 300, 400}));
    EXPECT_EQ(Label12.Count(), 2);
    EXPECT_EQ(Label12.UBound(), 3);
    EXPECT_EQ(&Label12.Load(3), &neu);  // loaded already: stays

    Label12.Unload(3);
    EXPECT_EQ(Label12.UBound(), 0);
    // Asking for an element that was unloaded throws instead of creating it anew.
    EXPECT_THROW(Label12(3), std::out_of_range);
}

TEST(ControlArray, EventsCarryTheIndex)
{
    kit::Form form;
    kit::ControlArray<kit::Label> Label12;
    kit::ControlArray<kit::TextBox> Text1;
    form.Show();
    Label12(0).Erstellen(form, 0, 0, 1000, 300);
    // Unlike Load, this element is given its place by its own call to Erstellen.
    Label12.Anlegen(1).Erstellen(form, 2000, 0, 1000, 300);
    Text1(0).Erstellen(form, 0, 1000, 2000, 300);
    std::vector<std::string> ereignisse;
    Label12.Click = [&](int index) { ereignisse.push_back("Label12_Click " + std::to_string(index)); };
    // Binds an event named by its member pointer; the handler gets the element's index ahead of
    // the event's own arguments.
    Text1.Ereignis(&kit::TextBox::Change,
                   [&](int index) { ereignisse.push_back("Text1_Change " + std::to_string(index)); });
    Text1.Ereignis(&kit::Control::KeyPress, [&](int index, int& zeichen) {
        // The character comes by reference, so setting it to 0 keeps it from the text box.
        if (zeichen == '*')
            zeichen = 0;  // swallowed
        ereignisse.push_back("Text1_KeyPress " + std::to_string(index));
    });
    kit::TextBox& zweites = Text1.Load(2);  // bound as it is loaded
    zweites.Visible(true);

    // Clicks in reverse, so the logged index must come from the label that was hit and not from
    // the order.
    for (int index : {1, 0}) {
        const RECT r = Label12(index).PixelRechteck();
        // The labels have no windows, so the form gets the mouse messages at their positions.
        SendMessageW(form.hWnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(r.left + 2, r.top + 2));
        SendMessageW(form.hWnd(), WM_LBUTTONUP, 0, MAKELPARAM(r.left + 2, r.top + 2));
    }
    SendMessageW(zweites.hWnd(), WM_CHAR, L'*', 1);
    SendMessageW(zweites.hWnd(), WM_CHAR, L'a', 1);
    EXPECT_EQ(zweites.Text(), L"a");
    // Both characters raise KeyPress, but the swallowed one changes no text, so a single Change
    // follows.
    EXPECT_EQ(ereignisse, (std::vector<std::string>{"Label12_Click 1", "Label12_Click 0", "Text1_KeyPress 2",
                                                    "Text1_KeyPress 2", "Text1_Change 2"}));

    std::vector<int> reihenfolge;
    // Loaded after element 2, yet the loop must visit the elements by index: 0, 1, 2.
    Text1.Load(1);
    for (kit::TextBox& element : Text1)
        reihenfolge.push_back(element.Index);
    EXPECT_EQ(reihenfolge, (std::vector<int>{0, 1, 2}));
}

}  // namespace
