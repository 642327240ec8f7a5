#pragma once

#include <array>
#include <string>

// The places of the search window's controls for a client size, and the widths of the
// result columns in a view. Window-free; all sizes in twips.

namespace qx {

struct Platz {
    int Left = 0, Top = 0, Width = 0, Height = 0;
    int Rechts() const { return Left + Width; }
    int Unten() const { return Top + Height; }
    // A place with a negative size is not applied: the control keeps its old one.
    bool Anwendbar() const { return Width >= 0 && Height >= 0; }
    bool operator==(const Platz&) const = default;
};

// What the layout reads besides the client size: the status bar's height and the design
// sizes of the controls that keep them.
struct Suchmasse {
    int W = 0, H = 0, S = 0;
    double Rand = 0.02;
    int h = 495;              // Text2
    int Label3Hoehe = 330;
    int Label5Hoehe = 225;
    int LabelSucheHoehe = 540;
    int LEDBreite = 240, LEDHoehe = 240;
    int Label6Breite[2] = {900, 900};
    int Label6Hoehe = 240;
    int LabelGBreite = 450;
    int Label4Hoehe = 330;
    int Label1Breite = 1500;
    int Command3Hoehe = 270;
    int WebMenuHoehe = 330;
};

struct Suchlayout {
    Platz Image1, Label2, Label2b, Label3, LabelIndexliste, Text2, Command4, Label5, LabelSuche;
    Platz PictureLED, Check1, Label6[2], Check2;
    Platz LabelG, Label4, Label1, ListView2;
    std::array<Platz, 8> Command3;
    Platz Text1;
    std::array<Platz, 8> Label7;  // 1 to 7
    Platz Text1b, ComboListView3, TreeView1, Command5, PictureWeb1, PictureWebMenu1;
    std::array<Platz, 6> CommandWeb1;
};

Suchlayout SuchlayoutBerechnen(const Suchmasse& m);

// The widths of the eleven result columns in a view for a list LW twips wide: 1 messages,
// 2 a search, 3 the details, 4 to 7 sorted by name, folder, date or size; no width below 0.
std::array<int, 11> Spaltenbreiten(int ansicht, int LW);

// The column (0 = column 1) that views 4 to 7 sort by; -1 for views that leave the sort.
int Sortierspalte(int ansicht);

}  // namespace qx
