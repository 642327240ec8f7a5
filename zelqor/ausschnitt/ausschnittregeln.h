#pragma once

#include <windows.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

// Window-free rules of the cut-out page and the icon panel: the crop rectangle with its
// corner handles, the zoom ratios, the colour bar and the panel's size and depth texts.
namespace zelqor {

// A rectangle as left, top, width and height (twips on the cut-out page).
struct Rechteck {
    int left = 0, top = 0, width = 0, height = 0;
    bool operator==(const Rechteck&) const = default;
};

// The four handles of edge s around a box, touching its corners from outside:
// 0 top left, 1 top right, 2 bottom right, 3 bottom left.
std::array<Rechteck, 4> Eckpunktlagen(const Rechteck& box, int s);

// The box between the handles' inner edges after handle `index` was moved by dx, dy: the
// sides that belong to that handle follow it, the opposite sides stay.
Rechteck EckpunktVerschoben(const Rechteck& box, int s, int index, int dx, int dy);

// Whether the point lies within 200 twips of the rectangle's bottom right corner in both
// directions (a drag there resizes the rectangle instead of starting a new one).
bool NaheUntenRechts(const Rechteck& band, int x, int y);

// The square of an icon cut in icon mode: its bottom right corner at the point.
Rechteck IconQuadrat(int x, int y, int breite, int hoehe);

// Factor of a zoom caption "a : b" (blanks ignored): a / b; none without ":" or for b = 0.
std::optional<double> Zoomfaktor(const std::wstring& caption);

// The ratio text of the current reduction: "1 : 1" without a zoom since the last copy;
// else "1 : n" when the copy is wider than the reduced picture, n = copy / reduced rounded
// (halves to even), at least 1; else "n : 1" the other way round.
std::wstring Zoomverhaeltnis(bool gezoomt, int kopieBreite, int reduziertBreite);

// The number (from 1) of the first caption equal to the text; 0 when none is.
int ZoomEintrag(const std::vector<std::wstring>& captions, const std::wstring& text);

// One channel of a colour value: a value above 16777215 read as unsigned (a system colour)
// first becomes the system colour of its low 24 bits; mask 255 gives red, 65280 green,
// 16711680 blue, any other 0.
int Farbkanal(long farbe, long maske);

// What the colour bar shows for a colour: red, green, blue and the decimal value as text,
// "#RRGGBB", and the decimal box's text colour (white below ten million, else black).
struct Farbleiste {
    std::wstring rot, gruen, blau, html, wert;
    COLORREF schrift = 0;
    bool operator==(const Farbleiste&) const = default;
};
Farbleiste FarbleisteFuer(long farbe);

// Width and height of the icon panel's size text: the numbers before the first "x" and
// between the first and a second "x" (any case), at most 256; 32 x 32 without an "x" or
// without numbers around it.
SIZE IconGroesseAusText(const std::wstring& text);

// The depth named by the panel's depth text: its leading number, 4 without one.
int TiefeAusText(const std::wstring& text);

// The panel's size and depth lists.
const std::vector<std::wstring>& IconGroessenListe();
const std::vector<std::wstring>& IconTiefenListe();

}  // namespace zelqor

namespace zelqor {

// The 18 tool buttons of the cut-out page: Tag, face and tool tip.
struct Ausschnittwerkzeug {
    const wchar_t* tag;
    const wchar_t* caption;
    const wchar_t* tipp;
};
const std::array<Ausschnittwerkzeug, 18>& Ausschnittwerkzeuge();

}  // namespace zelqor
