/*
 * Paints images, shapes and lines on a visible form and reads single pixels back from its window,
 * or clicks on the form to see which windowless control receives the click. Small helpers build
 * the test pictures in memory and hand them over as kit::Bild. The fixture shows a white form, so
 * white in a result means that nothing was painted there. Controls attach to the form through
 * Erstellen, and one created later lies in front of the earlier ones.
 */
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

// Reads a pixel in client coordinates. UpdateWindow makes a pending repaint happen first; without
// it the pixel could still show the state before the last property change.
COLORREF Bildpunkt(HWND hwnd, int x, int y)
{
    UpdateWindow(hwnd);
    HDC dc = GetDC(hwnd);
    const COLORREF farbe = GetPixel(dc, x, y);
    ReleaseDC(hwnd, dc);
    return farbe;
}

// Makes a picture of one colour. The bitmap is created from the screen DC because a fresh memory
// DC would yield a monochrome one. It is not deleted here but passed on to Uebernehmen.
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
    // The bitmap must leave the memory DC before it is used elsewhere, as it can be selected into
    // one DC at a time.
    SelectObject(speicher, alt);
    DeleteDC(speicher);
    ReleaseDC(nullptr, bildschirm);
    return kit::Bild::Uebernehmen(bitmap);
}

// A picture from rows of characters: '.' is magenta, any other character black.
kit::Bild Muster(const std::vector<std::string>& zeilen)
{
    // The first row sets the width, so there must be at least one row and no later row may be
    // shorter.
    const int breite = static_cast<int>(zeilen[0].size()), hoehe = static_cast<int>(zeilen.size());
    HDC bildschirm = GetDC(nullptr);
    HBITMAP bitmap = CreateCompatibleBitmap(bildschirm, breite, hoehe);
    HDC speicher = CreateCompatibleDC(bildschirm);
    HGDIOBJ alt = SelectObject(speicher, bitmap);
    for (int y = 0; y < hoehe; ++y)
        for (int x = 0; x < breite; ++x)
            SetPixel(speicher, x, y, zeilen[y][x] == '.' ? RGB(255, 0, 255) : RGB(0, 0, 0));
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
    // Outlives the controls, which are locals of the test bodies and so are destroyed first.
    kit::Form form;
};

TEST_F(GrafikTest, ImageTakesThePictureSizeUnlessStretched)
{
    kit::Image Image1, Image2;
    const kit::Bild rot = Flaeche(16, 8, RGB(255, 0, 0));
    Image1.Picture(rot);
    // The requested 3000 by 3000 twips give way to the 16 by 8 pixels of the picture, which was
    // set beforehand.
    Image1.Erstellen(form, 0, 0, 3000, 3000);
    EXPECT_EQ(Image1.Width(), kit::PixelZuTwipsX(16));
    EXPECT_EQ(Image1.Height(), kit::PixelZuTwipsY(8));

    Image2.Stretch(true);
    Image2.Picture(rot);  // shared by both images
    Image2.Erstellen(form, 1500, 0, 1500, 1500);
    EXPECT_EQ(Image2.Width(), 1500);
    const RECT r = Image2.PixelRechteck();
    // Two pixels inside the lower right corner: at 96 dpi the control is 100 pixels wide, so a
    // picture of 16 by 8 reaches this point only if stretched.
    EXPECT_EQ(Bildpunkt(form.hWnd(), r.right - 2, r.bottom - 2), RGB(255, 0, 0));
    EXPECT_EQ(Bildpunkt(form.hWnd(), r.right + 2, r.bottom - 2), RGB(255, 255, 255));
}

// The shape holds every pixel of another colour than the one at (0, 0), also runs at the
// right edge and several runs in a row; the key colour is the corner's, whatever it is.
TEST(RegionAusBild, HaeltJedenPunktAusserDerSchluesselfarbe)
{
    // In turn: two runs in one row, a run ending at the right edge, black as the key, and a
    // picture wholly in the key colour. The last must give an empty region, not a null one.
    const std::vector<std::vector<std::string>> faelle = {
        {"..xx..", ".xxxx.", "xx..xx", ".xxxx.", "..xx.."},
        {"...x", "x.xx", "...."},
        {"xx..", "x...", "...."},  // the corner is black: black is the key
        {"....", "...."},
    };
    for (const auto& zeilen : faelle) {
        SCOPED_TRACE(zeilen[0]);
        HRGN form = kit::RegionAusBild(Muster(zeilen));
        ASSERT_NE(form, nullptr);
        const char schluessel = zeilen[0][0];
        for (int y = 0; y < static_cast<int>(zeilen.size()); ++y)
            for (int x = 0; x < static_cast<int>(zeilen[y].size()); ++x)
                EXPECT_EQ(PtInRegion(form, x, y) != FALSE, (zeilen[y][x] == '.') != (schluessel == '.'))
                    << x << "," << y;
        // The region belongs to the caller and has to be freed for each case.
        DeleteObject(form);
    }
    EXPECT_EQ(kit::RegionAusBild(kit::Bild{}), nullptr);
}

// A cut picture takes the clicks on its shape only; the rest reach what lies behind it,
// also when the picture is stretched.
TEST_F(GrafikTest, AusgeschnittenesBildNimmtNurKlicksAufSeinerForm)
{
    // A 2x2 block in the middle of an 8x8 picture.
    std::vector<std::string> zeilen(8, "........");
    zeilen[3] = zeilen[4] = "...xx...";
    const kit::Bild bild = Muster(zeilen);
    for (const bool gestreckt : {false, true}) {
        SCOPED_TRACE(gestreckt);
        kit::Label hinten;
        kit::Image Image1;
        // Created before the image and therefore behind it, to catch what the image lets through.
        hinten.Erstellen(form, 0, 0, 3000, 3000);
        Image1.Stretch(gestreckt);
        Image1.Picture(bild);
        Image1.Ausgeschnitten(true);
        // Stretched to 80 pixels, each picture pixel covers 10 by 10, so the block spans 30 to 49
        // in both directions instead of 3 to 4.
        Image1.Erstellen(form, 0, 0, kit::PixelZuTwipsX(gestreckt ? 80 : 8), kit::PixelZuTwipsY(gestreckt ? 80 : 8));
        int vorne = 0, dahinter = 0;
        Image1.Click = [&] { ++vorne; };
        hinten.Click = [&] { ++dahinter; };
        const int schritt = gestreckt ? 10 : 1;
        // The first point lies in the block, (3, 4) unstretched and (35, 40) stretched; the second
        // is in the cut-away corner. One click each is expected in front and behind.
        for (const POINT punkt : {POINT{3 * schritt + schritt / 2, 4 * schritt}, POINT{0, 0}}) {
            SendMessageW(form.hWnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(punkt.x, punkt.y));
            SendMessageW(form.hWnd(), WM_LBUTTONUP, 0, MAKELPARAM(punkt.x, punkt.y));
        }
        EXPECT_EQ(vorne, 1);
        EXPECT_EQ(dahinter, 1);
    }
}

TEST_F(GrafikTest, ShapesFillTheirFigure)
{
    struct Fall {
        int art;
        bool eckeGefuellt;
    };
    // The rectangle comes first on purpose for what follows: its blue corner must be gone again
    // when the circle is checked at the same place, so destroying a shape has to repaint the form.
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
        // The right and bottom edges are exclusive; this point checks that nothing is painted past
        // them.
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
    // The centre of all three controls, and also a point on the diagonal line, so both figures
    // really cover the label here.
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
    // The last two arguments are signed distances from the start: X2 is 3000 - 2700 = 300.
    Line1.Erstellen(form, 3000, 300, -2700, 0);  // from right to left
    EXPECT_EQ(Line1.X1(), 3000);
    EXPECT_EQ(Line1.X2(), 300);
    // Left and Width describe the enclosing box, which must reach past both ends to hold the
    // thickness of the line.
    EXPECT_LT(Line1.Left(), 300);
    EXPECT_GT(Line1.Left() + Line1.Width(), 3000);
    const int y = kit::TwipsZuPixelY(300);
    EXPECT_EQ(Bildpunkt(form.hWnd(), kit::TwipsZuPixelX(1500), y), RGB(255, 0, 0));
    // With a width of 3 the line also covers the row next to its centre.
    EXPECT_EQ(Bildpunkt(form.hWnd(), kit::TwipsZuPixelX(1500), y + 1), RGB(255, 0, 0));

    Line1.Y2(2000);  // now slanted: the old place is painted over
    // The line now runs from (3000, 300) to (300, 2000), so at x = 400 it is near y = 1937 and the
    // old row must be white again.
    EXPECT_EQ(Bildpunkt(form.hWnd(), kit::TwipsZuPixelX(400), y), RGB(255, 255, 255));
    Line1.Visible(false);
    // Close to the unmoved start point, where the slanted line was still visible until it was
    // hidden.
    EXPECT_EQ(Bildpunkt(form.hWnd(), kit::TwipsZuPixelX(2999), y), RGB(255, 255, 255));
}

}  // namespace
