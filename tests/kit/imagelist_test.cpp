/*
 * Fills kit::ImageList with generated bitmaps and icons and checks lookup, sizes and transparency,
 * both through its own interface and through the native image list behind it. For transparency,
 * the picture is drawn onto a green area and two pixels are sampled: the corner, which belongs to
 * the border, and the middle, which belongs to the inner square. Green in a sample thus means that
 * the picture let the background through. The bitmaps and icons handed to Add stay with the test,
 * which frees them itself.
 */
#include "common/kit/controls/imagelist.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// The mask colour a list starts with: the tests expect it to be transparent without setting
// MaskColor.
constexpr COLORREF kMagenta = RGB(255, 0, 255);
constexpr COLORREF kRot = RGB(255, 0, 0);
// The background for drawing; it occurs in no test picture, so it cannot be mistaken for a painted
// pixel.
constexpr COLORREF kGruen = RGB(0, 255, 0);

// A bitmap of the given size in one colour with a square of another in its middle.
HBITMAP Kachel(int groesse, COLORREF grund, COLORREF mitte)
{
    HDC dc = CreateCompatibleDC(nullptr);
    HDC schirm = GetDC(nullptr);
    // Based on the screen DC, because the fresh memory DC would give a monochrome bitmap.
    HBITMAP bild = CreateCompatibleBitmap(schirm, groesse, groesse);
    ReleaseDC(nullptr, schirm);
    HGDIOBJ alt = SelectObject(dc, bild);
    RECT ganz{0, 0, groesse, groesse};
    // The stock DC_BRUSH takes its colour from the DC, so there is no brush to create or free.
    SetDCBrushColor(dc, grund);
    FillRect(dc, &ganz, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
    // The inner square runs from one quarter to three quarters; for size 16 it covers pixels 4 to
    // 11, as the right and bottom edges are exclusive.
    RECT innen{groesse / 4, groesse / 4, groesse * 3 / 4, groesse * 3 / 4};
    SetDCBrushColor(dc, mitte);
    FillRect(dc, &innen, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
    SelectObject(dc, alt);
    DeleteDC(dc);
    // The caller must delete the bitmap.
    return bild;
}

// Paints with the given function onto green and returns the pixels of a 16 x 16 area.
template <class F>
std::vector<COLORREF> AufGruen(F&& malen)
{
    HDC schirm = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(schirm);
    HBITMAP bild = CreateCompatibleBitmap(schirm, 16, 16);
    ReleaseDC(nullptr, schirm);
    HGDIOBJ alt = SelectObject(dc, bild);
    RECT ganz{0, 0, 16, 16};
    SetDCBrushColor(dc, kGruen);
    FillRect(dc, &ganz, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
    malen(dc);
    // Stored row by row, so pixel (x, y) is at index y * 16 + x.
    std::vector<COLORREF> pixel;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            pixel.push_back(GetPixel(dc, x, y));
    // A bitmap cannot be deleted while it is selected into a DC.
    SelectObject(dc, alt);
    DeleteObject(bild);
    DeleteDC(dc);
    return pixel;
}

COLORREF Ecke(const std::vector<COLORREF>& pixel) { return pixel[0]; }
// Index 136, the pixel (8, 8), which lies in the inner square of a 16-pixel tile.
COLORREF Mitte(const std::vector<COLORREF>& pixel) { return pixel[8 * 16 + 8]; }

TEST(ImageList, FindsPicturesByKeyWithCaseAndRefusesATakenKey)
{
    kit::ImageList liste;
    for (const wchar_t* key : {L"ICONGELB", L"icongelb", L"ICONROT"}) {
        HBITMAP bild = Kachel(16, kMagenta, kRot);
        EXPECT_TRUE(liste.ListImages.Add(key, bild));
        // Can be freed right after Add; the list does not depend on the caller's bitmap.
        DeleteObject(bild);
    }
    HBITMAP doppelt = Kachel(16, kMagenta, kRot);
    EXPECT_FALSE(liste.ListImages.Add(L"ICONROT", doppelt));
    DeleteObject(doppelt);

    EXPECT_EQ(liste.ListImages.Count(), 3);
    // The native list must not have grown either when the taken key was refused.
    EXPECT_EQ(ImageList_GetImageCount(liste.hImageList()), 3);
    EXPECT_EQ(liste.IndexVon(L"ICONGELB"), 0);
    EXPECT_EQ(liste.IndexVon(L"icongelb"), 1);
    // Two ways of counting meet here: Index and ListImages(number) start at 1, IndexVon at 0 as
    // the native list does. The third picture has Index 3 but IndexVon 2.
    EXPECT_EQ(liste.ListImages(L"ICONROT").Index(), 3);
    EXPECT_EQ(liste.ListImages(2).Key(), L"icongelb");
    // A missing key yields an item that tests false, so a lookup can be checked directly.
    EXPECT_FALSE(liste.ListImages(L"IconRot"));
    EXPECT_EQ(liste.IndexVon(L"fehlt"), -1);

    liste.ListImages.Remove(L"ICONGELB");
    // Removing the first picture moves the others down by one, in the keys and in the native list
    // alike.
    EXPECT_EQ(liste.IndexVon(L"icongelb"), 0);
    EXPECT_EQ(liste.IndexVon(L"ICONROT"), 1);
    EXPECT_EQ(ImageList_GetImageCount(liste.hImageList()), 2);
    liste.ListImages.Clear();
    EXPECT_EQ(liste.ListImages.Count(), 0);
    EXPECT_FALSE(liste.ListImages.Exists(L"ICONROT"));
}

TEST(ImageList, PicturesTakeTheListSizeFromTheFirstOrAsSet)
{
    kit::ImageList vonSelbst;
    HBITMAP gross = Kachel(32, kMagenta, kRot);
    vonSelbst.ListImages.Add(L"a", gross);
    EXPECT_EQ(vonSelbst.ImageWidth(), 32);
    EXPECT_EQ(vonSelbst.ImageHeight(), 32);

    kit::ImageList gesetzt;
    gesetzt.ImageWidth(16);
    gesetzt.ImageHeight(16);
    // A plain ImageList_Add works out the number of pictures from the bitmap's width and would
    // make 32 / 16 = 2 of this one.
    gesetzt.ListImages.Add(L"a", gross);
    DeleteObject(gross);
    // A wider picture is fitted, not split into several.
    EXPECT_EQ(ImageList_GetImageCount(gesetzt.hImageList()), 1);
    int breite = 0, hoehe = 0;
    ImageList_GetIconSize(gesetzt.hImageList(), &breite, &hoehe);
    EXPECT_EQ(breite, 16);
    EXPECT_EQ(hoehe, 16);
    gesetzt.ImageWidth(48);  // too late once pictures are in
    EXPECT_EQ(gesetzt.ImageWidth(), 16);
}

TEST(ImageList, MaskColourPixelsAreTransparentWhereverThePictureIsDrawn)
{
    kit::ImageList liste;
    HBITMAP bild = Kachel(16, kMagenta, kRot);
    liste.ListImages.Add(L"ICONROT", bild);
    DeleteObject(bild);

    const auto gezeichnet = AufGruen([&](HDC dc) { ImageList_Draw(liste.hImageList(), 0, dc, 0, 0, ILD_TRANSPARENT); });
    EXPECT_EQ(Ecke(gezeichnet), kGruen);
    EXPECT_EQ(Mitte(gezeichnet), kRot);

    // The icon is a new one which the caller has to destroy.
    HICON icon = liste.ListImages(L"ICONROT").ExtractIcon();
    ASSERT_NE(icon, nullptr);
    const auto alsIcon = AufGruen([&](HDC dc) { DrawIconEx(dc, 0, 0, icon, 16, 16, 0, nullptr, DI_NORMAL); });
    DestroyIcon(icon);
    EXPECT_EQ(Ecke(alsIcon), kGruen);
    EXPECT_EQ(Mitte(alsIcon), kRot);

    const auto durchDraw = AufGruen([&](HDC dc) { liste.ListImages(L"ICONROT").Draw(dc, 0, 0); });
    EXPECT_EQ(Ecke(durchDraw), kGruen);
    EXPECT_EQ(Mitte(durchDraw), kRot);

    // The picture keeps its colours; another mask colour makes other pixels transparent.
    const auto original = AufGruen([&](HDC dc) {
        HDC quelle = CreateCompatibleDC(dc);
        // Selected into a temporary DC and taken out again below, since the list's bitmap must not
        // stay tied to a DC that is deleted.
        HGDIOBJ alt = SelectObject(quelle, liste.ListImages(L"ICONROT").Picture());
        BitBlt(dc, 0, 0, 16, 16, quelle, 0, 0, SRCCOPY);
        SelectObject(quelle, alt);
        DeleteDC(quelle);
    });
    EXPECT_EQ(Ecke(original), kMagenta);

    // Also applies to pictures already in the list: the red middle becomes transparent and the
    // magenta border opaque, the reverse of the results above.
    liste.MaskColor(kRot);
    const auto andereMaske = AufGruen([&](HDC dc) { ImageList_Draw(liste.hImageList(), 0, dc, 0, 0, ILD_TRANSPARENT); });
    EXPECT_EQ(Ecke(andereMaske), kMagenta);
    EXPECT_EQ(Mitte(andereMaske), kGruen);
}

TEST(ImageList, IconsKeepTheirOwnTransparency)
{
    // An icon whose AND mask leaves the border transparent and the middle opaque red.
    HBITMAP farbe = Kachel(16, RGB(0, 0, 0), kRot);
    // In an AND mask white keeps the background and black lets the colour bitmap show. The border
    // of the colour bitmap is black, which leaves the background unchanged there.
    HBITMAP maske = Kachel(16, RGB(255, 255, 255), RGB(0, 0, 0));
    HBITMAP einfarbig = CreateBitmap(16, 16, 1, 1, nullptr);
    HDC quelle = CreateCompatibleDC(nullptr), ziel = CreateCompatibleDC(nullptr);
    HGDIOBJ a1 = SelectObject(quelle, maske), a2 = SelectObject(ziel, einfarbig);
    // Copying colour to monochrome turns pixels of the source DC's background colour, white by
    // default, into 1 and the others into 0. This makes the one-bit mask the icon needs.
    BitBlt(ziel, 0, 0, 16, 16, quelle, 0, 0, SRCCOPY);
    SelectObject(quelle, a1);
    SelectObject(ziel, a2);
    DeleteDC(quelle);
    DeleteDC(ziel);
    ICONINFO info{TRUE, 0, 0, einfarbig, farbe};
    HICON icon = CreateIconIndirect(&info);
    // CreateIconIndirect copies the bitmaps, so all three can go.
    DeleteObject(farbe);
    DeleteObject(maske);
    DeleteObject(einfarbig);
    ASSERT_NE(icon, nullptr);

    kit::ImageList liste;
    ASSERT_TRUE(liste.ListImages.Add(L"DATEI", icon));
    DestroyIcon(icon);
    // The border is black, not magenta, so its transparency must come from the icon's mask and not
    // from the mask colour.
    const auto gezeichnet = AufGruen([&](HDC dc) { ImageList_Draw(liste.hImageList(), 0, dc, 0, 0, ILD_TRANSPARENT); });
    EXPECT_EQ(Ecke(gezeichnet), kGruen);
    EXPECT_EQ(Mitte(gezeichnet), kRot);
}

TEST(ImageList, MissingPicturesAddNothing)
{
    kit::ImageList liste;
    // The cast picks the bitmap overload, which a bare nullptr would leave ambiguous.
    EXPECT_FALSE(liste.ListImages.Add(L"a", static_cast<HBITMAP>(nullptr)));
    EXPECT_FALSE(liste.ListImages.Add(L"b", L"GIBTESNICHT"));
    EXPECT_EQ(liste.ListImages.Count(), 0);
    EXPECT_FALSE(liste.ListImages(1));
    // Even the item of a missing key can be asked for an icon; it answers with null.
    EXPECT_EQ(liste.ListImages(L"a").ExtractIcon(), nullptr);
}

}  // namespace
