#include "common/kit/controls/image.h"
#include "common/kit/controls/label.h"
#include "common/kit/controls/line.h"
#include "common/kit/controls/shape.h"
#include "common/kit/form.h"
#include "common/kit/twips.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

COLORREF Bildpunkt(HWND hwnd, int x, int y)
{
    UpdateWindow(hwnd);
    HDC dc = GetDC(hwnd);
    const COLORREF farbe = GetPixel(dc, x, y);
    ReleaseDC(hwnd, dc);
    return farbe;
}

kit::Bild Flaeche(int breite, int hoehe, COLORREF farbe)
{
    HDC bildschirm = GetDC(nullptr);
    HBITMAP bitmap = CreateCompatibleBitmap(bildschirm, breite, hoehe);
    HDC speicher = CreateCompatibleDC(bildschirm);
    HGDIOBJ alt = SelectObject(speicher, bitmap);
    RECT alles{0, 0, breite, hoehe};
    HBRUSH pinsel = CreateSolidBrush(farbe);
    FillRect(speicher, &alles, pinsel);
    DeleteObject(pinsel);
    SelectObject(speicher, alt);
    DeleteDC(speicher);
    ReleaseDC(nullptr, bildschirm);
    return kit::Bild::Uebernehmen(bitmap);
}

class GrafikTest : public testing::Test {
protected:
    void SetUp() override
    {
        form.BackColor(RGB(255, 255, 255));
        form.Show();
    }
    kit::Form form;
};

TEST_F(GrafikTest, ImageTakesThePictureSizeUnlessStretched)
{
    kit::Image Image1, Image2;
    const kit::Bild rot = Flaeche(16, 8, RGB(255, 0, 0));
    Image1.Picture(rot);
    Image1.Erstellen(form, 0, 0, 3000, 3000);
    EXPECT_EQ(Image1.Width(), kit::PixelZuTwipsX(16));
    EXPECT_EQ(Image1.Height(), kit::PixelZuTwipsY(8));

    Image2.Stretch(true);
    Image2.Picture(rot);  // shared by both images
    Image2.Erstellen(form, 1500, 0, 1500, 1500);
    EXPECT_EQ(Image2.Width(), 1500);
    const RECT r = Image2.PixelRechteck();
    EXPECT_EQ(Bildpunkt(form.hWnd(), r.right - 2, r.bottom - 2), RGB(255, 0, 0));
    EXPECT_EQ(Bildpunkt(form.hWnd(), r.right + 2, r.bottom - 2), RGB(255, 255, 255));
}

TEST_F(GrafikTest, ShapesFillTheirFigure)
{
    struct Fall {
        int art;
        bool eckeGefuellt;
    };
    const Fall faelle[] = {{kit::vbShapeRectangle, true}, {kit::vbShapeCircle, false}, {kit::vbShapeOval, false}};
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.art);
        kit::Shape Shape1;
        Shape1.Shape(fall.art);
        Shape1.FillStyle(kit::vbFSSolid);
        Shape1.FillColor(RGB(0, 0, 255));
        Shape1.BorderColor(RGB(0, 0, 255));
        Shape1.Erstellen(form, 150, 150, 1500, 1500);
        const RECT r = Shape1.PixelRechteck();
        EXPECT_EQ(Bildpunkt(form.hWnd(), (r.left + r.right) / 2, (r.top + r.bottom) / 2), RGB(0, 0, 255));
        EXPECT_EQ(Bildpunkt(form.hWnd(), r.left + 2, r.top + 2),
                  fall.eckeGefuellt ? RGB(0, 0, 255) : RGB(255, 255, 255));
        EXPECT_EQ(Bildpunkt(form.hWnd(), r.right + 1, r.bottom + 1), RGB(255, 255, 255));
    }
}

TEST_F(GrafikTest, ShapesAndLinesLetTheMouseThrough)
{
    kit::Label Label1;
    kit::Shape Shape1;
    kit::Line Line1;
    Label1.Erstellen(form, 0, 0, 3000, 3000);
    Shape1.Erstellen(form, 0, 0, 3000, 3000);  // in front of the label
    Line1.Erstellen(form, 0, 0, 3000, 3000);
    int klicks = 0;
    Label1.Click = [&] { ++klicks; };
    const LPARAM punkt = MAKELPARAM(kit::TwipsZuPixelX(1500), kit::TwipsZuPixelY(1500));
    SendMessageW(form.hWnd(), WM_LBUTTONDOWN, MK_LBUTTON, punkt);
    SendMessageW(form.hWnd(), WM_LBUTTONUP, 0, punkt);
    EXPECT_EQ(klicks, 1);
}

TEST_F(GrafikTest, LineRunsBetweenItsEndsInAnyDirection)
{
    kit::Line Line1;
    Line1.BorderColor(RGB(255, 0, 0));
    Line1.BorderWidth(3);
    Line1.Erstellen(form, 3000, 300, -2700, 0);  // from right to left
    EXPECT_EQ(Line1.X1(), 3000);
    EXPECT_EQ(Line1.X2(), 300);
    EXPECT_LT(Line1.Left(), 300);
    EXPECT_GT(Line1.Left() + Line1.Width(), 3000);
    const int y = kit::TwipsZuPixelY(300);
    EXPECT_EQ(Bildpunkt(form.hWnd(), kit::TwipsZuPixelX(1500), y), RGB(255, 0, 0));
    EXPECT_EQ(Bildpunkt(form.hWnd(), kit::TwipsZuPixelX(1500), y + 1), RGB(255, 0, 0));

    Line1.Y2(2000);  // now slanted: the old place is painted over
    EXPECT_EQ(Bildpunkt(form.hWnd(), kit::TwipsZuPixelX(400), y), RGB(255, 255, 255));
    Line1.Visible(false);
    EXPECT_EQ(Bildpunkt(form.hWnd(), kit::TwipsZuPixelX(2999), y), RGB(255, 255, 255));
}

}  // namespace
