/*
 * Checks that kit::ListBox behaves the same with and without a window, and that its own entries
 * agree with those of the native list box. The parameterised cases run once in each mode, and
 * TearDown compares both sets of texts whenever there is a window. The remaining tests need mouse
 * clicks and so create the window themselves. The helpers read the entries from either side and
 * click on a row.
 */
#include "common/kit/controls/listbox.h"
#include "common/kit/form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Reads through the control's own interface, which works without a window too.
std::vector<std::wstring> Eintraege(const kit::ListBox& liste)
{
    std::vector<std::wstring> texte;
    for (int i = 0; i < liste.ListCount(); ++i)
        texte.push_back(liste.List(i));
    return texte;
}

// Asks the native list box directly, bypassing the control, so the two sides can be compared.
std::vector<std::wstring> Fenstertexte(HWND hwnd)
{
    std::vector<std::wstring> texte;
    const int anzahl = static_cast<int>(SendMessageW(hwnd, LB_GETCOUNT, 0, 0));
    for (int i = 0; i < anzahl; ++i) {
        // LB_GETTEXTLEN leaves out the terminating null, hence one more character. LB_GETTEXT
        // returns the length without it, and resize cuts it off: "ende" needs a buffer of 5 and
        // ends with size 4.
        std::wstring text(static_cast<size_t>(SendMessageW(hwnd, LB_GETTEXTLEN, i, 0)) + 1, L'\0');
        text.resize(static_cast<size_t>(SendMessageW(hwnd, LB_GETTEXT, i, reinterpret_cast<LPARAM>(text.data()))));
        texte.push_back(text);
    }
    return texte;
}

// Presses and releases just inside the row's rectangle, in client coordinates of the list. Both
// messages are needed, as the list box tracks the mouse from press to release.
void Anklicken(HWND liste, int index)
{
    RECT r{};
    SendMessageW(liste, LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&r));
    const LPARAM punkt = MAKELPARAM(r.left + 3, r.top + 2);
    SendMessageW(liste, WM_LBUTTONDOWN, MK_LBUTTON, punkt);
    SendMessageW(liste, WM_LBUTTONUP, 0, punkt);
}

// Every case runs with the list in a window and with the list alone (hidden work lists).
class ListBoxTest : public testing::TestWithParam<bool> {
protected:
    void SetUp() override
    {
        form.Load();
        if (GetParam())
            liste.Erstellen(form, 100, 100, 3000, 2000);
    }
    // Runs while form and list still exist, so each windowed case ends with this comparison
    // whatever it did to the entries.
    void TearDown() override
    {
        if (GetParam()) {
            EXPECT_EQ(Fenstertexte(liste.hWnd()), Eintraege(liste)) << "window and entries differ";
        }
    }

    kit::Form form;
    // Declared after the form and therefore destroyed before it.
    kit::ListBox liste;
};

TEST_P(ListBoxTest, SortedListInsertsEachEntryAfterItsEquals)
{
    liste.Sorted = true;
    // Order ignores case, and equal texts keep the order of adding: "c:\a" goes behind "C:\A",
    // "c:\B" behind "c:\b".
    for (const wchar_t* text : {L"c:\\b", L"C:\\A", L"c:\\c", L"c:\\a", L"c:\\B", L"c:\\a\\x"})
        liste.AddItem(text);
    EXPECT_EQ(Eintraege(liste),
              (std::vector<std::wstring>{L"C:\\A", L"c:\\a", L"c:\\a\\x", L"c:\\b", L"c:\\B", L"c:\\c"}));
    // As a work queue: take the first, add what it yields, the order stays sorted.
    const std::wstring erster = liste.List(0);
    liste.RemoveItem(0);
    liste.AddItem(erster + L"\\neu");
    EXPECT_EQ(liste.List(0), L"c:\\a");
    // "C:\A\neu" sorts behind "c:\a", which is a prefix of it when case is ignored, and before
    // "c:\a\x".
    EXPECT_EQ(liste.List(1), L"C:\\A\\neu");
}

TEST_P(ListBoxTest, AddItemWithIndexInsertsThere)
{
    liste.AddItem(L"*");
    liste.AddItem(L"foto", 0);
    liste.AddItem(L"urlaub", 1);
    // An index past the end appends.
    liste.AddItem(L"ende", 99);
    EXPECT_EQ(Eintraege(liste), (std::vector<std::wstring>{L"foto", L"urlaub", L"*", L"ende"}));
}

TEST_P(ListBoxTest, ListIndexFollowsRemovedAndInsertedEntries)
{
    struct Fall {
        const char* was;
        // A negative value skips the removal.
        int entfernen;
        int einfuegen;  // index for AddItem afterwards, -2 for none
        int erwartet;
    };
    const Fall faelle[] = {
        {"an entry before it", 0, -2, 1},
        {"the selected entry", 2, -2, -1},
        {"an entry after it", 3, -2, 2},
        {"an entry inserted before it", -1, 0, 3},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.was);
        // Also drops the selection left by the previous case, which the next line checks.
        liste.Clear();
        EXPECT_EQ(liste.ListIndex(), -1);
        for (const wchar_t* text : {L"a", L"b", L"c", L"d"})
            liste.AddItem(text);
        // Selects "c". Removing entry 0 moves it to 1, removing it gives -1, removing entry 3
        // leaves it at 2, and inserting at 0 moves it to 3.
        liste.ListIndex(2);
        if (fall.entfernen >= 0)
            liste.RemoveItem(fall.entfernen);
        if (fall.einfuegen >= -1)
            liste.AddItem(L"neu", fall.einfuegen);
        EXPECT_EQ(liste.ListIndex(), fall.erwartet);
    }
}

TEST_P(ListBoxTest, ClickOnEveryNewSelectionByCode)
{
    int klicks = 0;
    liste.Click = [&] { ++klicks; };
    for (const wchar_t* text : {L"a", L"b", L"c"})
        liste.AddItem(text);
    liste.ListIndex(1);
    EXPECT_EQ(liste.Text(), L"b");
    liste.ListIndex(1);
    liste.ListIndex(-1);
    liste.ListIndex(7);  // outside: nothing selected, as before
    // Selecting 1 and going to -1 each count. Repeating 1 and going from -1 to 7 change nothing
    // and raise no Click.
    EXPECT_EQ(klicks, 2);
    EXPECT_EQ(liste.ListIndex(), -1);
}

TEST_P(ListBoxTest, ItemDataStaysWithItsEntry)
{
    liste.Sorted = true;
    liste.AddItem(L"m");
    liste.ItemData(0, 42);
    liste.AddItem(L"a");
    // "m" has moved to 1 because "a" sorts before it. The native list box has no message for
    // changing a text, so the row must be replaced there and its data carried over.
    liste.List(1, L"n");
    EXPECT_EQ(liste.ItemData(1), 42);
    EXPECT_EQ(liste.List(1), L"n");
    if (GetParam()) {
        EXPECT_EQ(SendMessageW(liste.hWnd(), LB_GETITEMDATA, 1, 0), 42);
    }
}

// Replacing a native row would lose its selection, so the control has to restore it.
TEST_P(ListBoxTest, ReplacingTheSelectedEntryKeepsItSelected)
{
    for (const wchar_t* text : {L"a", L"b", L"c"})
        liste.AddItem(text);
    liste.ListIndex(1);
    liste.List(1, L"B");
    EXPECT_EQ(liste.ListIndex(), 1);
    EXPECT_TRUE(liste.Selected(1));
}

// Names the two modes in the test output instead of numbering them.
INSTANTIATE_TEST_SUITE_P(MitUndOhneFenster, ListBoxTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Fenster" : "Modell"; });

TEST(ListBox, UserClicksSelectAndRaiseClickAndDblClick)
{
    kit::Form form;
    kit::ListBox liste;
    form.Show();
    for (const wchar_t* text : {L"eins", L"zwei", L"drei"})
        liste.AddItem(text);  // before the window: the window shows them
    liste.Erstellen(form, 100, 100, 3000, 2000);
    std::vector<std::wstring> ereignisse;
    // Reads ListIndex inside the handler, so the new selection must be in place before Click is
    // raised.
    liste.Click = [&] { ereignisse.push_back(L"Click " + liste.List(liste.ListIndex())); };
    liste.DblClick = [&] { ereignisse.push_back(L"DblClick " + liste.List(liste.ListIndex())); };
    Anklicken(liste.hWnd(), 1);
    RECT r{};
    SendMessageW(liste.hWnd(), LB_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&r));
    // In a double click this message takes the place of the second press. It must raise DblClick
    // without a second Click.
    SendMessageW(liste.hWnd(), WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(r.left + 3, r.top + 2));
    SendMessageW(liste.hWnd(), WM_LBUTTONUP, 0, MAKELPARAM(r.left + 3, r.top + 2));
    EXPECT_EQ(ereignisse, (std::vector<std::wstring>{L"Click zwei", L"DblClick zwei"}));
    EXPECT_EQ(Fenstertexte(liste.hWnd()), (std::vector<std::wstring>{L"eins", L"zwei", L"drei"}));
}

TEST(ListBox, MultiSelectKeepsSeveralSelected)
{
    kit::Form form;
    kit::ListBox liste;
    // Set before Erstellen, because a native list box gets its selection mode from its style at
    // creation.
    liste.MultiSelect = kit::vbMultiSelectSimple;
    form.Show();
    liste.Erstellen(form, 100, 100, 3000, 2000);
    for (const wchar_t* text : {L"a", L"b", L"c", L"d"})
        liste.AddItem(text);
    int klicks = 0;
    liste.Click = [&] { ++klicks; };
    Anklicken(liste.hWnd(), 0);
    Anklicken(liste.hWnd(), 2);
    // Selecting by code raises Click as well, which makes three with the two mouse clicks. Each
    // adds to the selection without clearing the others.
    liste.Selected(3, true);
    std::vector<int> markiert;
    for (int i = 0; i < liste.ListCount(); ++i)
        if (liste.Selected(i))
            markiert.push_back(i);
    EXPECT_EQ(markiert, (std::vector<int>{0, 2, 3}));
    EXPECT_EQ(klicks, 3);
    // With several entries marked, -1 removes the marks and not just the current index.
    liste.ListIndex(-1);
    EXPECT_FALSE(liste.Selected(0));
    EXPECT_EQ(liste.ListIndex(), -1);
}

}  // namespace
