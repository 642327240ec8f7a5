/*
 * Checks controls that hold or show other things: frames with controls inside, and picture boxes.
 * The frame tests follow messages and visibility from the container to its contents and destroy
 * the container first. The picture box tests draw or assign a picture and read pixels back from
 * the window.
 */
#include "common/kit/controls/frame.h"
#include "common/kit/controls/label.h"
#include "common/kit/controls/picturebox.h"
#include "common/kit/controls/textbox.h"
#include "common/kit/form.h"
#include "common/kit/twips.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

COLORREF Bildpunkt(HWND hwnd, int x, int y)
{
    // Carries out a pending paint first; otherwise the pixel could still show the old content.
    UpdateWindow(hwnd);
    HDC dc = GetDC(hwnd);
    const COLORREF farbe = GetPixel(dc, x, y);
    ReleaseDC(hwnd, dc);
    return farbe;
}

// The position is in the window's client area. Sent messages are handled before the call returns,
// so the handlers have run by then.
void Klick(HWND hwnd, POINT p)
{
    SendMessageW(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(p.x, p.y));
    SendMessageW(hwnd, WM_LBUTTONUP, 0, MAKELPARAM(p.x, p.y));
}

TEST(Frame, HoldsWindowedAndWindowlessControls)
{
    kit::Form form;
    kit::Frame Frame1;
    kit::TextBox Text4;
    kit::Label Label10;
    form.Show();
    Frame1.Caption(L"Umbenennen");
    Frame1.Erstellen(form, 300, 300, 5000, 2000);
    Text4.Erstellen(Frame1, 100, 300, 2000, 300);
    Label10.Erstellen(Frame1, 2500, 300, 1500, 300);
    Label10.Caption(L"Neu");
    std::vector<std::string> ereignisse;
    Text4.Change = [&] { ereignisse.push_back("Text4_Change"); };
    Label10.Click = [&] { ereignisse.push_back("Label10_Click"); };
    Frame1.Click = [&] { ereignisse.push_back("Frame1_Click"); };

    EXPECT_EQ(GetParent(Text4.hWnd()), Frame1.hWnd());
    SendMessageW(Text4.hWnd(), WM_CHAR, L'a', 1);  // its notification goes through the frame
    // The label has no window of its own, so its rectangle lies in the frame's client area and its
    // clicks are sent to the frame.
    const RECT r = Label10.PixelRechteck();
    Klick(Frame1.hWnd(), POINT{r.left + 2, r.top + 2});
    // 20 pixels below the label there is no control, so the frame itself takes the click.
    Klick(Frame1.hWnd(), POINT{r.left + 2, r.bottom + 20});
    EXPECT_EQ(ereignisse, (std::vector<std::string>{"Text4_Change", "Label10_Click", "Frame1_Click"}));

    // Hiding the frame hides what is in it.
    Frame1.Visible(false);
    // Windows counts a child as invisible when its parent is hidden, while the control's own
    // Visible setting stays true.
    EXPECT_FALSE(IsWindowVisible(Text4.hWnd()));
    EXPECT_TRUE(Text4.Visible());
}

TEST(Frame, DestroyedBeforeItsControlsLeavesThemUnharmed)
{
    kit::Form form;
    form.Show();
    kit::Label drin;
    kit::TextBox auchDrin;
    // Held by pointer so that it can go before its controls, against the usual order.
    auto rahmen = std::make_unique<kit::Frame>();
    rahmen->Erstellen(form, 0, 0, 3000, 2000);
    drin.Erstellen(*rahmen, 100, 100, 1000, 300);
    auchDrin.Erstellen(*rahmen, 100, 500, 1000, 300);
    // Destroying the frame's window destroys the child windows too, so the controls must give up
    // their handles.
    rahmen.reset();
    EXPECT_FALSE(drin.Erstellt());
    EXPECT_FALSE(auchDrin.Erstellt());
    EXPECT_EQ(auchDrin.hWnd(), nullptr);
    // Without a window the caption must still be kept and read back.
    drin.Caption(L"noch da");
    EXPECT_EQ(drin.Caption(), L"noch da");
}

TEST(PictureBox, AutoRedrawKeepsDrawingsUntilCls)
{
    kit::Form form;
    kit::PictureBox bild;
    form.Show();
    bild.BackColor(RGB(255, 255, 255));
    bild.BorderStyle(kit::vbBSNone);
    bild.AutoRedraw(true);
    bild.Erstellen(form, 0, 0, 3000, 3000);
    // The width is rounded to whole pixels and back. At 96 dpi a pixel has 15 twips, so 3000 gives
    // 200 pixels and again 3000.
    EXPECT_EQ(bild.ScaleWidth(), kit::PixelZuTwipsX(kit::TwipsZuPixelX(3000)));

    RECT feld{10, 10, 30, 30};
    HBRUSH rot = CreateSolidBrush(RGB(255, 0, 0));
    // Draws straight into the box's context; with AutoRedraw this drawing has to outlast later
    // paints.
    FillRect(bild.hDC(), &feld, rot);
    DeleteObject(rot);
    bild.Refresh();
    EXPECT_EQ(Bildpunkt(bild.hWnd(), 20, 20), RGB(255, 0, 0));
    InvalidateRect(bild.hWnd(), nullptr, TRUE);  // painting again keeps it
    EXPECT_EQ(Bildpunkt(bild.hWnd(), 20, 20), RGB(255, 0, 0));
    bild.Cls();
    EXPECT_EQ(Bildpunkt(bild.hWnd(), 20, 20), RGB(255, 255, 255));
}

TEST(PictureBox, PictureAutoSizeAndPaint)
{
    kit::Form form;
    kit::PictureBox bild;
    form.Show();
    bild.Erstellen(form, 0, 0, 3000, 3000);
    int gemalt = 0;
    bild.Paint = [&] { ++gemalt; };

    HDC bildschirm = GetDC(nullptr);
    HBITMAP bitmap = CreateCompatibleBitmap(bildschirm, 40, 20);
    HDC speicher = CreateCompatibleDC(bildschirm);
    HGDIOBJ alt = SelectObject(speicher, bitmap);
    RECT alles{0, 0, 40, 20};
    HBRUSH gruen = CreateSolidBrush(RGB(0, 128, 0));
    FillRect(speicher, &alles, gruen);
    DeleteObject(gruen);
    // The bitmap must leave this context before the box gets it, since a bitmap can be selected
    // into just one context at a time.
    SelectObject(speicher, alt);
    DeleteDC(speicher);
    ReleaseDC(nullptr, bildschirm);

    bild.AutoSize(true);
    // The test doesn't delete the bitmap from here on; the picture object takes it over.
    bild.Picture(kit::Bild::Uebernehmen(bitmap));
    RECT client{};
    GetClientRect(bild.hWnd(), &client);
    // The box was created much larger, so a client area of 40 by 20 shows that it shrank to the
    // picture.
    EXPECT_EQ(client.right, 40);
    EXPECT_EQ(client.bottom, 20);
    EXPECT_EQ(Bildpunkt(bild.hWnd(), 5, 5), RGB(0, 128, 0));
    EXPECT_GT(gemalt, 0);
}

}  // namespace
