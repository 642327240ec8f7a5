#pragma once

#include <windows.h>

// The looks 'A' to 'J' of the designs: how a design restyles the filter and heading
// boxes, the separator line, the count label, the status bar and the 3D look of the
// address line, file list and name filter. Colours that depend on the window's state
// name where they come from; the window resolves them when it applies the look.

namespace quendrix {

enum class Farbquelle {
    Fest,              // the colour given
    Weiss,
    Fensterfarbe,      // the window's background colour before the design's end
    DateilisteHinten,  // File1's background (after Text1LiestLabel1)
    DateilisteVorn,    // File1's text colour
    Check1Hinten,
    Text1Vorn,         // the name filter's text colour as this look sets it
    LinieVorher,       // the separator's colour before this look
    Desktop,           // the desktop system colour
};

struct Farbwahl {
    Farbquelle Quelle = Farbquelle::Fest;
    COLORREF Farbe = 0;
};

struct Aussehen {
    // File1's background is first set to the folder caption's text colour.
    bool DateilisteAusLabel1 = false;
    Farbwahl Text1Hinten, Text1Vorn;
    bool Text1Rand = true;
    Farbwahl Text2Hinten, Text2Vorn;
    bool Text2Dreid = false;
    bool Text2Rand = false;
    Farbwahl Zaehlfarbe;  // of the count label
    Farbwahl Linie;
    int Bevels[3] = {0, 0, 0};  // status panels 1 to 3
    bool EingabefeldDreid = false, DateilisteDreid = false, Text1Dreid = false;
    bool Picture3Rand = true;
    bool LeistenDreid = false;  // both toolbars
};

// The look of a design's letter; any other letter gives 'A'.
const Aussehen& Aussehentabelle(wchar_t buchstabe);

}  // namespace quendrix
