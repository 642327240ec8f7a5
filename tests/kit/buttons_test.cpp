/*
 * Checks that check boxes and option buttons keep their stored value, their window's state and
 * their Click events in step. Values are changed both from code and by BM_CLICK messages, and the
 * handlers log what arrives, so the order of events is compared as well. The last test draws
 * graphical option buttons into a bitmap and reads single pixels from it.
 */
#include "common/kit/controls/checkbox.h"
#include "common/kit/controls/frame.h"
#include "common/kit/controls/optionbutton.h"
#include "common/kit/form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(CheckBox, ClickTogglesAndCodeSetsAllThreeStates)
{
    kit::Form form;
    kit::CheckBox check;
    form.Show();
    check.Value(kit::vbChecked);  // before the window: no window to show it yet
    check.Erstellen(form, 100, 100, 2000, 300);
    EXPECT_EQ(SendMessageW(check.hWnd(), BM_GETCHECK, 0, 0), BST_CHECKED);
    std::vector<int> klicks;
    // Attached after the first value was set, so that change is not in the log.
    check.Click = [&] { klicks.push_back(check.Value()); };
    SendMessageW(check.hWnd(), BM_CLICK, 0, 0);
    SendMessageW(check.hWnd(), BM_CLICK, 0, 0);
    check.Value(kit::vbGrayed);
    EXPECT_EQ(SendMessageW(check.hWnd(), BM_GETCHECK, 0, 0), BST_INDETERMINATE);
    SendMessageW(check.hWnd(), BM_CLICK, 0, 0);  // grayed goes to checked
    check.Value(kit::vbChecked);                 // unchanged: no Click
    // The box starts checked: the first click gives 0, the second 1, setting grayed from code
    // raises Click with 2, and the click on the grayed box gives 1.
    EXPECT_EQ(klicks, (std::vector<int>{0, 1, 2, 1}));
}

TEST(OptionButton, OnlyOneIsOnPerContainer)
{
    kit::Form form;
    kit::Frame rahmen;
    kit::OptionButton aufForm1, aufForm2, imRahmen1, imRahmen2;
    form.Show();
    rahmen.Erstellen(form, 3000, 100, 3000, 1500);
    aufForm1.Erstellen(form, 100, 100, 2000, 300);
    aufForm2.Erstellen(form, 100, 500, 2000, 300);
    // Created in the frame, so these two form a group of their own, and turning one on leaves the
    // buttons on the form as they are.
    imRahmen1.Erstellen(rahmen, 100, 300, 2000, 300);
    imRahmen2.Erstellen(rahmen, 100, 700, 2000, 300);
    std::vector<std::string> klicks;
    aufForm1.Click = [&] { klicks.push_back("Form1"); };
    aufForm2.Click = [&] { klicks.push_back("Form2"); };
    imRahmen2.Click = [&] { klicks.push_back("Rahmen2"); };

    // Turning a button on from code raises its Click, just as the mouse does.
    aufForm1.Value(true);
    imRahmen2.Value(true);
    SendMessageW(aufForm2.hWnd(), BM_CLICK, 0, 0);
    SendMessageW(aufForm2.hWnd(), BM_CLICK, 0, 0);  // already on: nothing
    EXPECT_FALSE(aufForm1.Value());
    EXPECT_TRUE(aufForm2.Value());
    EXPECT_TRUE(imRahmen2.Value());
    EXPECT_FALSE(imRahmen1.Value());
    // The button that lost its mark must show that in its window too, not just in its value.
    EXPECT_EQ(SendMessageW(aufForm1.hWnd(), BM_GETCHECK, 0, 0), BST_UNCHECKED);
    EXPECT_EQ(SendMessageW(aufForm2.hWnd(), BM_GETCHECK, 0, 0), BST_CHECKED);
    // The first form button logs once, when it goes on; being turned off by its neighbour raises
    // no Click.
    EXPECT_EQ(klicks, (std::vector<std::string>{"Form1", "Rahmen2", "Form2"}));
}

// The graphical style: one button of the container on, the one on drawn pressed (dark upper
// left edge), the others raised, each filled with its back colour.
TEST(OptionButton, GraphicalIsAPushButtonPressedWhileOn)
{
    kit::Form form;
    kit::OptionButton eins, zwei;
    form.Show();
    for (kit::OptionButton* knopf : {&eins, &zwei}) {
        // Style and colour are set before the windows exist, so they have to take effect as the
        // windows are created.
        knopf->Style = kit::vbButtonGraphical;
        knopf->BackColor(RGB(255, 255, 225));
    }
    eins.Erstellen(form, 100, 100, 540, 540);
    zwei.Erstellen(form, 700, 100, 540, 540);
    eins.Value(true);
    SendMessageW(zwei.hWnd(), BM_CLICK, 0, 0);
    EXPECT_FALSE(eins.Value());
    EXPECT_TRUE(zwei.Value());

    // Lets the button paint itself into a memory bitmap, so other windows covering it don't
    // matter. A negative coordinate stands for the middle.
    const auto pixel = [](const kit::OptionButton& knopf, int x, int y) {
        RECT r;
        GetClientRect(knopf.hWnd(), &r);
        HDC bildschirm = GetDC(nullptr);
        HDC dc = CreateCompatibleDC(bildschirm);
        // Made from the screen's context, because a new memory context holds a monochrome bitmap
        // and would yield another one.
        HBITMAP bild = CreateCompatibleBitmap(bildschirm, r.right, r.bottom);
        HGDIOBJ alt = SelectObject(dc, bild);
        SendMessageW(knopf.hWnd(), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT);
        const COLORREF farbe = GetPixel(dc, x < 0 ? r.right / 2 : x, y < 0 ? r.bottom / 2 : y);
        // The bitmap must be out of the context before it can be deleted.
        SelectObject(dc, alt);
        DeleteObject(bild);
        DeleteDC(dc);
        ReleaseDC(nullptr, bildschirm);
        return farbe;
    };
    // The corner pixel tells the two edges apart: shadow colour for the pressed button, light
    // colour for the raised one.
    EXPECT_EQ(pixel(zwei, 0, 0), GetSysColor(COLOR_3DSHADOW));
    EXPECT_EQ(pixel(eins, 0, 0), GetSysColor(COLOR_3DLIGHT));
    EXPECT_EQ(pixel(eins, -1, -1), RGB(255, 255, 225));
}

}  // namespace
