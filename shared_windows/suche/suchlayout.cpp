/*
 * Works out the search window's geometry as pure arithmetic on the measurements passed in. The
 * upper controls are stacked from the top, each starting where the one before ends, while the
 * input line and the label rows hang from the bottom, and the result list takes the height
 * between. Rectangles are therefore derived in order, and moving an assignment up can make it read
 * one that is still unset. Column widths and sort column are chosen by view number.
 */
#include "shared_windows/suche/suchlayout.h"

#include <algorithm>
#include <cmath>

namespace qx {

Suchlayout SuchlayoutBerechnen(const Suchmasse& m)
{
    Suchlayout l;
    const int h = m.h;
    l.Image1 = {0, 0, m.W, m.H - m.S};
    const int mx = static_cast<int>(std::lround(m.Rand * l.Image1.Width));
    const int my = static_cast<int>(std::lround(m.Rand * l.Image1.Height));
    const int cw = m.W - 2 * mx;

    l.Label2 = {mx, my, cw, h};
    l.Label2b = {mx + 12, my + 12, cw, h};
    l.Label3 = {mx, l.Label2.Unten(), cw / 3, m.Label3Hoehe};
    l.LabelIndexliste = {l.Label3.Rechts(), l.Label3.Top, 2 * cw / 3, m.Label3Hoehe};
    // Reaches 70 units up into the label above and leaves a square of side h at the right for
    // Command4.
    l.Text2 = {mx, l.Label3.Unten() - 70, cw - h, h};
    l.Command4 = {l.Text2.Rechts(), l.Text2.Top, h, h};
    l.Label5 = {mx, l.Text2.Unten(), cw, m.Label5Hoehe};
    l.LabelSuche = {mx, l.Label5.Unten(), cw, m.LabelSucheHoehe};

    // Common centre line of this row: the lamp is centred by its own height, the 200-unit boxes by
    // starting 100 above it.
    const int mitte = l.LabelSuche.Top + l.LabelSuche.Height / 2;
    l.PictureLED = {mx, mitte - m.LEDHoehe / 2, m.LEDBreite, m.LEDHoehe};
    l.Check1 = {l.PictureLED.Rechts() + 100, mitte - 100, 200, 200};
    l.Label6[0] = {l.Check1.Rechts(), l.Check1.Top, m.Label6Breite[0], m.Label6Hoehe};
    l.Check2 = {l.Label6[0].Rechts(), l.Check1.Top, 200, 200};
    l.Label6[1] = {l.Check2.Rechts(), l.Check1.Top, m.Label6Breite[1], m.Label6Hoehe};

    l.LabelG = {mx, l.LabelSuche.Unten(), m.LabelGBreite, m.Label4Hoehe};
    // Takes what the two fixed widths beside it leave, so the three together fill cw.
    l.Label4 = {l.LabelG.Rechts(), l.LabelG.Top, cw - m.Label1Breite - m.LabelGBreite, m.Label4Hoehe};
    l.Label1 = {l.Label4.Rechts(), l.Label4.Top, m.Label1Breite, m.Label4Hoehe};

    // Anchored to the bottom, leaving room below for the two label rows.
    l.Text1 = {mx, static_cast<int>(std::lround(m.H - m.S - my - 2.8 * h)), cw, static_cast<int>(std::lround(1.3 * h))};
    const int knopfTop = l.Text1.Top - m.Command3Hoehe;
    l.ListView2 = {mx, l.Label4.Unten(), cw, knopfTop - l.Label4.Unten()};
    for (int i = 0; i < 8; ++i)
        l.Command3[i] = {mx + i * (cw / 8), knopfTop, cw / 8, m.Command3Hoehe};

    const int reihe10 = l.Text1.Unten();
    for (int i = 4; i <= 6; ++i)
        l.Label7[i] = {mx + (i - 4) * (cw / 4), reihe10, cw / 4, h / 2};
    // The last label of a row takes the rest of the division: cw = 1003 gives three of 250 and one
    // of 253.
    l.Label7[7] = {mx + 3 * (cw / 4), reihe10, cw - 3 * (cw / 4), h / 2};
    const int reihe11 = reihe10 + h / 2 + h / 3;
    for (int i = 1; i <= 2; ++i)
        l.Label7[i] = {mx + (i - 1) * (cw / 3), reihe11, cw / 3, 2 * h / 3};
    l.Label7[3] = {mx + 2 * (cw / 3), reihe11, cw - 2 * (cw / 3), 2 * h / 3};

    // From here on the rectangles cover areas already given out above, as alternatives to those
    // controls.
    l.Text1b = {mx, my, cw, l.Text2.Unten() - my};
    l.ComboListView3 = {l.Text2.Left, l.Text2.Unten(), l.Text2.Width, m.H - m.S - l.Text2.Unten()};
    l.TreeView1 = {l.ListView2.Left, l.LabelSuche.Unten(), l.ListView2.Width, l.Label7[1].Top - l.LabelSuche.Unten()};
    l.Command5 = {l.TreeView1.Left, l.TreeView1.Unten(), l.TreeView1.Width, h};
    // Covers the list and the button row less the menu bar, which then ends exactly at the top of
    // Text1.
    l.PictureWeb1 = {l.ListView2.Left, l.ListView2.Top, l.ListView2.Width,
                     l.ListView2.Height + m.Command3Hoehe - m.WebMenuHoehe};
    l.PictureWebMenu1 = {l.PictureWeb1.Left, l.PictureWeb1.Unten(), l.PictureWeb1.Width, m.WebMenuHoehe};
    const int bar = l.PictureWebMenu1.Width;
    // Positions count from the bar's own corner. A bar of 1200 gives one button of 700 and five of
    // 100.
    l.CommandWeb1[0] = {0, 0, 7 * bar / 12, m.WebMenuHoehe};
    for (int i = 1; i < 6; ++i)
        l.CommandWeb1[i] = {7 * bar / 12 + (i - 1) * (bar / 12), 0, bar / 12, m.WebMenuHoehe};
    return l;
}

std::array<int, 11> Spaltenbreiten(int ansicht, int LW)
{
    std::array<int, 11> b{};  // b[k] is column k + 1
    switch (ansicht) {
    case 2: {
        b[0] = 800;
        // LW = 10000 leaves 5300 for column 2. If nothing is left it gets half of LW, and the
        // columns together exceed the width.
        const int rest = LW - 800 - 3000 - 500 - 400;
        b[1] = rest > 0 ? rest : LW / 2;
        b[2] = 3000;
        b[10] = 500;
        break;
    }
    case 3: {
        b = {800, 0, 0, 500, 500, 0, 1000, 2500, 2000, 0, 500};
        // Column 4's width is not taken off.
        const int R = LW - b[0] - b[4] - b[6] - b[7] - b[8] - b[10] - 1000;
        // LW = 12000 gives R = 3700, split into 1233 and 2467. Below 500 column 3 disappears and
        // column 8 shrinks from 2500 to 500.
        if (R < 500) {
            b[1] = 500;
            b[2] = 0;
            b[7] = 500;
        } else {
            b[1] = static_cast<int>(std::lround(R / 3.0));
            b[2] = static_cast<int>(std::lround(2.0 * R / 3.0));
        }
        break;
    }
    case 4:
        b[0] = 800;
        b[1] = LW - LW / 4;
        b[10] = 20000;
        break;
    case 5:
        b[0] = 800;
        b[2] = 30000;
        b[10] = 800;
        break;
    case 6:
        b[0] = 800;
        b[1] = LW - 4100;
        b[7] = 2500;
        b[10] = 800;
        break;
    case 7:
        b[0] = 800;
        b[1] = LW - 3600;
        b[6] = 2000;
        b[10] = 800;
        break;
    default:
        b[0] = LW - 100;
        break;
    }
    // Narrow windows make some differences negative: in view 6, LW = 3000 gives -1100, which
    // becomes 0.
    for (int& breite : b)
        breite = std::max(breite, 0);
    return b;
}

int Sortierspalte(int ansicht)
{
    // For views 4, 5 and 6 the number is also the index of a column that Spaltenbreiten gives a
    // width there, so both switches need changing together. Views not listed give -1.
    switch (ansicht) {
    case 4:
        return 1;
    case 5:
        return 2;
    case 6:
        return 7;
    case 7:
        return 5;
    default:
        return -1;
    }
}

}  // namespace qx
