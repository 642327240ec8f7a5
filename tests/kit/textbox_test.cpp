/*
 * Drives a text box through its properties and through window messages, and checks that text,
 * selection and Change events agree with the real edit window. The parameterised fixture runs its
 * tests on both a single-line and a multi-line box inside a shown form. The last test builds its
 * own form and box, because it sets the properties before the window exists.
 */
#include "common/kit/controls/textbox.h"
#include "common/kit/form.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Sent, not posted, so the box has handled each character when the call returns; no message loop
// or focus is needed.
void Tippen(HWND hwnd, const std::wstring& text)
{
    for (wchar_t z : text)
        SendMessageW(hwnd, WM_CHAR, z, 1);
}

// Single-line and multi-line boxes: the edit control notifies them differently.
class TextBoxTest : public testing::TestWithParam<bool> {
protected:
    void SetUp() override
    {
        form.Show();
        // Must come before Erstellen: Windows fixes ES_MULTILINE when an edit control is created.
        box.MultiLine = GetParam();
        box.Erstellen(form, 100, 100, 3000, GetParam() ? 1500 : 300);
        box.Change = [this] { aenderungen.push_back(box.Text()); };
    }

    kit::Form form;
    kit::TextBox box;
    std::vector<std::wstring> aenderungen;
};

TEST_P(TextBoxTest, ChangeOnceForEveryChangeByCodeOrUser)
{
    box.Text(L"*.htm");
    box.Text(L"*.htm");  // the same text: no change
    // Position 5 is the end of "*.htm", so the insertion appends.
    box.SelStart(5);
    box.SelText(L";*.pdf");
    box.SelText(L"");  // nothing selected, nothing inserted
    Tippen(box.hWnd(), L"x");
    EXPECT_EQ(aenderungen, (std::vector<std::wstring>{L"*.htm", L"*.htm;*.pdf", L"*.htm;*.pdfx"}));
}

TEST_P(TextBoxTest, SelectionInCharacters)
{
    box.Text(L"Hallo Welt");
    box.SelStart(6);
    box.SelLength(4);
    EXPECT_EQ(box.SelText(), L"Welt");
    box.SelText(L"Zelqor");
    EXPECT_EQ(box.Text(), L"Hallo Zelqor");
    // The insertion starts at 6 and is 6 characters long, so the caret ends at 6 + 6 = 12.
    EXPECT_EQ(box.SelStart(), 12);
    EXPECT_EQ(box.SelLength(), 0);
    box.SelStart(99);  // beyond the end: the caret goes to the end
    EXPECT_EQ(box.SelStart(), 12);
}

TEST_P(TextBoxTest, LockedRefusesTypingButNotCodeAndKeepsItsColours)
{
    box.Text(L"fest");
    box.Locked(true);
    box.BackColor(RGB(255, 192, 192));
    Tippen(box.hWnd(), L"xy");
    EXPECT_EQ(box.Text(), L"fest");
    box.Text(L"neu");
    EXPECT_EQ(box.Text(), L"neu");
    // A read-only edit asks for the static colours: the box answers with its own.
    HDC dc = GetDC(box.hWnd());
    const LRESULT pinsel = SendMessageW(form.hWnd(), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                                        reinterpret_cast<LPARAM>(box.hWnd()));
    EXPECT_NE(pinsel, 0);
    // This is the decisive check, since default handling returns a brush as well.
    EXPECT_EQ(GetBkColor(dc), RGB(255, 192, 192));
    ReleaseDC(box.hWnd(), dc);
    box.Locked(false);
    box.SelStart(3);
    Tippen(box.hWnd(), L"!");
    EXPECT_EQ(box.Text(), L"neu!");
}

TEST_P(TextBoxTest, MaxLengthLimitsTyping)
{
    box.MaxLength(3);
    Tippen(box.hWnd(), L"abcdef");
    EXPECT_EQ(box.Text(), L"abc");
    // 0 lifts the limit. The caret still stands behind "abc", so the typed text is appended.
    box.MaxLength(0);
    Tippen(box.hWnd(), L"def");
    EXPECT_EQ(box.Text(), L"abcdef");
}

INSTANTIATE_TEST_SUITE_P(Zeilen, TextBoxTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "MultiLine" : "SingleLine"; });

TEST(TextBox, PropertiesSetBeforeCreationReachTheWindow)
{
    kit::Form form;
    kit::TextBox box;
    form.Load();
    box.MultiLine = true;
    box.ScrollBars = kit::vbVertical;
    box.Text(L"Zeile 1\r\nZeile 2");
    box.Alignment(kit::vbRightJustify);
    box.Locked(true);
    box.Appearance(kit::vbFlat);
    int aenderungen = 0;
    box.Change = [&] { ++aenderungen; };
    box.Erstellen(form, 0, 0, 2000, 1000);
    const LONG_PTR stil = GetWindowLongPtrW(box.hWnd(), GWL_STYLE);
    EXPECT_TRUE(stil & ES_MULTILINE);
    EXPECT_TRUE(stil & WS_VSCROLL);
    EXPECT_TRUE(stil & ES_RIGHT);
    EXPECT_TRUE(stil & ES_READONLY);
    EXPECT_TRUE(stil & WS_BORDER);
    EXPECT_FALSE(GetWindowLongPtrW(box.hWnd(), GWL_EXSTYLE) & WS_EX_CLIENTEDGE);
    EXPECT_EQ(box.Text(), L"Zeile 1\r\nZeile 2");
    EXPECT_EQ(aenderungen, 0);  // creating is no change
    // With the window open, the frame style is exchanged: the sunken edge comes and the plain
    // border goes.
    box.Appearance(kit::vb3D);
    EXPECT_TRUE(GetWindowLongPtrW(box.hWnd(), GWL_EXSTYLE) & WS_EX_CLIENTEDGE);
    EXPECT_FALSE(GetWindowLongPtrW(box.hWnd(), GWL_STYLE) & WS_BORDER);
}

}  // namespace
