/*
 * Checks a combo box wrapper in its list-only and its editable style. A fixture fills it with
 * three entries, creates the window and logs each event with the text at that moment. The tests
 * then change the box from code, by keys and by window messages, and compare the log, the
 * wrapper's state and the window's own state.
 */
#include "common/kit/controls/combobox.h"
#include "common/kit/form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class ComboBoxTest : public testing::Test {
protected:
    // Adds the entries before the window exists, so creating the window has to carry them over.
    // The handlers come last and the log starts empty.
    void Erstellen(int stil)
    {
        form.Show();
        combo.Style = stil;
        for (const wchar_t* text : {L"32 x 32", L"48 x 48", L"B x H Original"})
            combo.AddItem(text);
        combo.Erstellen(form, 100, 100, 3000, 315);
        combo.Click = [this] { ereignisse.push_back(L"Click " + combo.Text()); };
        combo.Change = [this] { ereignisse.push_back(L"Change " + combo.Text()); };
        combo.DropDown = [this] { ereignisse.push_back(L"DropDown"); };
    }

    // Declared before the box, so the form is destroyed after it.
    kit::Form form;
    kit::ComboBox combo;
    std::vector<std::wstring> ereignisse;
};

TEST_F(ComboBoxTest, DropDownListSelectsByIndexTextAndKeys)
{
    Erstellen(kit::vbComboDropdownList);
    EXPECT_EQ(SendMessageW(combo.hWnd(), CB_GETCOUNT, 0, 0), 3);
    combo.ListIndex(1);
    EXPECT_EQ(combo.Text(), L"48 x 48");
    combo.Text(L"b x h original");  // finds the entry regardless of case
    EXPECT_EQ(combo.ListIndex(), 2);
    // Text without a matching entry clears the selection, and this raises Click with an empty
    // text.
    combo.Text(L"gibt es nicht");
    EXPECT_EQ(combo.ListIndex(), -1);
    combo.ListIndex(0);
    SetFocus(combo.hWnd());
    SendMessageW(combo.hWnd(), WM_KEYDOWN, VK_DOWN, 0);
    EXPECT_EQ(combo.ListIndex(), 1);
    // One Click per change of the index: 1, 2, -1, 0 and, by the arrow key, 1.
    EXPECT_EQ(ereignisse, (std::vector<std::wstring>{L"Click 48 x 48", L"Click B x H Original", L"Click ",
                                                     L"Click 32 x 32", L"Click 48 x 48"}));
}

TEST_F(ComboBoxTest, DropDownComboTakesTypedTextAndRaisesChange)
{
    Erstellen(kit::vbComboDropdown);
    combo.Text(L"100 x 70");
    // The same text again must not raise a second Change.
    combo.Text(L"100 x 70");
    EXPECT_EQ(combo.ListIndex(), -1);
    // Typed characters go to the edit window inside the box, so the message is sent there.
    HWND edit = FindWindowExW(combo.hWnd(), nullptr, L"EDIT", nullptr);
    ASSERT_TRUE(edit);
    // Puts the caret behind the eight characters of "100 x 70"; the typed one is then appended.
    SendMessageW(combo.hWnd(), CB_SETEDITSEL, 0, MAKELPARAM(8, 8));
    SendMessageW(edit, WM_CHAR, L'!', 1);
    EXPECT_EQ(ereignisse, (std::vector<std::wstring>{L"Change 100 x 70", L"Change 100 x 70!"}));
}

TEST_F(ComboBoxTest, EntriesFollowAddAndRemove)
{
    Erstellen(kit::vbComboDropdownList);
    combo.ListIndex(2);
    // The selected entry moves from 2 to 1 here and back to 2 by the insertion at 0; the selection
    // follows the entry, not the number.
    combo.RemoveItem(0);
    combo.AddItem(L"16 x 16", 0);
    EXPECT_EQ(combo.ListIndex(), 2);
    EXPECT_EQ(combo.List(0), L"16 x 16");
    EXPECT_EQ(combo.ListCount(), 3);
    combo.Clear();
    EXPECT_EQ(combo.ListCount(), 0);
    EXPECT_EQ(SendMessageW(combo.hWnd(), CB_GETCOUNT, 0, 0), 0);
    EXPECT_EQ(combo.ListIndex(), -1);
}

TEST_F(ComboBoxTest, OpeningTheListRaisesDropDownAndShowsTheEntries)
{
    Erstellen(kit::vbComboDropdownList);
    SendMessageW(combo.hWnd(), CB_SHOWDROPDOWN, TRUE, 0);
    // The structure's size must be filled in before the call, or it fails.
    COMBOBOXINFO info{sizeof(info)};
    ASSERT_TRUE(GetComboBoxInfo(combo.hWnd(), &info));
    RECT liste{};
    GetWindowRect(info.hwndList, &liste);
    // The control is only as high as its edit part: the list must still get room.
    EXPECT_GE(liste.bottom - liste.top, 3 * SendMessageW(combo.hWnd(), CB_GETITEMHEIGHT, 0, 0));
    // Closing the list must add no event to the log.
    SendMessageW(combo.hWnd(), CB_SHOWDROPDOWN, FALSE, 0);
    EXPECT_EQ(ereignisse, (std::vector<std::wstring>{L"DropDown"}));
}

}  // namespace
