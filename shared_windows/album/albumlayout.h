#pragma once

#include <string>
#include <vector>

// The places of the album editor's controls for a client size, in twips, each relative
// to its container (the window, the title panel, or the slide-show panels of pages 2 to 4).

namespace qx {

struct Albumplatz {
    std::wstring Name;  // the control as the window names it, "Command1(4)"
    int Links = 0, Oben = 0, Breite = 0, Hoehe = 0;
    // A control whose width or height would be negative keeps its place.
    bool Gueltig() const { return Breite >= 0 && Hoehe >= 0; }
};

struct Albummasse {
    int Breite = 0;           // client width
    int Hoehe = 0;            // client height
    int Statusleiste = 0;     // height of the status bar
    int Zeile = 540;          // h: height of the folder line
    int Textzeile = 345;      // t: height of a slide-show settings box
    int Titelknopf = 0;       // width of the title editor's "?" button
};

std::vector<Albumplatz> AlbumLayout(const Albummasse& m);

}  // namespace qx
