#pragma once

#include <optional>

// The copier window's layout pass as numbers: from the background's size, the design keys
// and the divider, the places of both panes, the middle column and the bottom line, in
// twips. The window only moves its controls to them.

namespace qx {

struct Rechteck {
    double Left = 0, Top = 0, Width = 0, Height = 0;
    double Rechts() const { return Left + Width; }
    double Unten() const { return Top + Height; }
    bool operator==(const Rechteck&) const = default;
};

struct Layouteingabe {
    double Breite = 0, Hoehe = 0;  // the background
    int DesignEinAus = 0;          // "DesignABKopiererEinAus"
    int Design = 0;                // the main window's "Design"
    bool Quendrix = true;          // the running program is Quendrix
    std::optional<double> Linie;   // left of the divider line in the pass that ends a drag
    double Schieberbreite = 0;     // the divider's width now
    double Leistenhoehe = 0;       // the address bar's height (its arrow picture's)
    double Abbrechenbreite = 0;    // "Abbrechen"'s own width
};

// One pane, top to bottom, and what lies over it.
struct Seitenlayout {
    double X = 0, Breite = 0;
    Rechteck Pfad, Leiste, Baum, Neu, Strecken, Hinweis, Liste, Anzahl;
    Rechteck Knoepfe[10];  // six sort buttons, then the four command buttons
    Rechteck Filter, Filterknopf, Filteraus;
    Rechteck Zurueck, Vor;
    Rechteck Vorschau, Vorschauleiste, Adressliste, Filterliste;
};

struct Kopiererlayout {
    double Mx = 0, My = 0, U = 0, Split = 0, L = 0, Mitte = 0, X0 = 0, R = 0;
    Seitenlayout Seite[2];
    Rechteck Plaetze[3], Vorgabe[2], Kopieren[3], Gleich, Info, Abbrechen;
    std::optional<Rechteck> Schieber;  // at rest only: the gap between the panes
    double Panel1 = 0;                 // status panel 1's width
};

// Margins of the copier and the search window: 2 % of the background; 1.2 % with the main
// window's look (designEinAus) and its design 1; 6 % with its look and design 6 in Quendrix.
double Randanteil(int designEinAus, int design, bool quendrix);
Kopiererlayout LayoutBerechnen(const Layouteingabe& e);

// Where a released divider (left l, width w) puts the window: the left pane hidden, the
// right pane hidden, or both shown. The zones are strictly below 2·w and above W − 2·w.
enum class Schieberlage { NurRechts, NurLinks, Beide };
Schieberlage SchieberlageVon(double left, double breite, double hintergrund);

// The progress bar's next value from its value now, the step and its maximum: a step up to 10
// moves it on by 10, a larger one sets it (above 32768 a third of that); reaching the maximum
// starts it again at 10.
double Fortschrittswert(double wert, double schritt, double maximum);

}  // namespace qx
