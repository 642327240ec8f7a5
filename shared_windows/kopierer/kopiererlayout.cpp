/*
 * Turns the background's size, the design and an optional divider position into rectangles for
 * both panes, the middle column and the bottom line. LayoutBerechnen settles margins, the unit U
 * and the pane widths first, then Zeilen stacks each pane's rows, and the middle column is read
 * off the finished left pane. Two small rules for the divider and the progress bar follow; nothing
 * is kept between calls.
 */
#include "shared_windows/kopierer/kopiererlayout.h"

#include <cmath>

namespace qx {

namespace {

// Rows hang on the bottom edge of the one above, so changing one height moves the rows below it.
void Zeilen(Seitenlayout& s, double x, double p, double my, double u, double leiste, bool zweite)
{
    s.X = x;
    s.Breite = p;
    s.Pfad = {x, my, p, u};
    s.Leiste = {x, s.Pfad.Unten(), p, leiste};
    s.Baum = {x, s.Leiste.Unten(), p - u, 2 * u};
    s.Neu = {x + p - u, s.Leiste.Unten(), u, u};
    s.Strecken = {x + p - u, s.Neu.Unten(), u, u};
    s.Hinweis = {x, s.Baum.Unten(), zweite ? p - u : p, u};
    s.Liste = {x, s.Hinweis.Unten(), p, 8 * u};
    const double knopf = p / 10;
    for (int i = 0; i < 10; ++i)
        s.Knoepfe[i] = {x + i * knopf, s.Liste.Unten(), knopf, u};
    s.Anzahl = {x, s.Liste.Unten() + u, p, u};
    const double filterTop = s.Anzahl.Unten();
    s.Filter = {x, filterTop, p - 3 * p / 10, u};
    s.Filterknopf = {s.Filter.Rechts(), filterTop, 2 * p / 10, u};
    s.Filteraus = {s.Filterknopf.Rechts(), filterTop, p / 10, u};
    s.Vorschau = {x, s.Liste.Top, p, filterTop - s.Liste.Top};
    s.Vorschauleiste = {x, filterTop, p, u};
    s.Filterliste = {x, s.Leiste.Top, p, filterTop - s.Leiste.Top};
    s.Vor = {x + p, s.Leiste.Top, u, s.Leiste.Height};
}

}  // namespace

double Randanteil(int designEinAus, int design, bool quendrix)
{
    if (designEinAus > 0 && design == 1)
        return 0.012;
    if (designEinAus > 0 && design == 6 && quendrix)
        return 0.06;
    return 0.02;
}

Kopiererlayout LayoutBerechnen(const Layouteingabe& e)
{
    Kopiererlayout k;
    const double w = e.Breite, h = e.Hoehe;
    const double anteil = Randanteil(e.DesignEinAus, e.Design, e.Quendrix);
    k.Mx = w * anteil;
    k.My = h * anteil;
    // Of the 17 units, 15 go to pane rows; the other two leave space for the address bar and the
    // bottom line.
    k.U = (h - 2 * k.My) / 17;
    k.Split = e.Linie ? *e.Linie : w / 2;
    // Half a unit comes off so that the middle column is centred on Split: w 20000, Mx 400 and U
    // 600 give L 8900, Mitte 9700, centre 10000.
    k.L = k.Split - 2 * k.Mx - k.U / 2;
    // The negated test catches NaN as well as negative widths.
    if (!(k.L >= 0) || !std::isfinite(k.L))
        k.L = 1;
    k.Mitte = k.Mx + k.L + k.Mx;
    if (k.L < e.Schieberbreite) {
        k.X0 = e.Schieberbreite / 2;
        k.R = w - 2 * k.Mx - k.U;
    } else {
        k.X0 = k.Mitte + k.U + k.Mx;
        k.R = w - k.L - 4 * k.Mx - k.U;
    }
    const double u = k.U;
    Zeilen(k.Seite[0], k.Mx, k.L, k.My, u, e.Leistenhoehe, false);
    Zeilen(k.Seite[1], k.X0, k.R, k.My, u, e.Leistenhoehe, true);
    k.Seite[0].Zurueck = {0, k.Seite[0].Leiste.Top, k.Mx, k.Seite[0].Leiste.Height};
    k.Seite[1].Zurueck = {k.X0 - u, k.Seite[1].Leiste.Top, u, k.Seite[1].Leiste.Height};
    for (Seitenlayout& s : k.Seite)
        s.Adressliste = {s.X, s.Leiste.Unten(), s.Breite, h - s.Leiste.Unten()};

    const Seitenlayout& links = k.Seite[0];
    for (int i = 0; i < 3; ++i)
        k.Plaetze[i] = {k.Mitte, links.Leiste.Top + i * u, u, u};
    k.Vorgabe[0] = {k.Mitte, links.Liste.Top, u, u};
    k.Vorgabe[1] = {k.Mitte, links.Liste.Top + u, u, u};
    const double kopierhoehe = (links.Liste.Height - 200) / 2;
    k.Kopieren[0] = {k.Mitte, links.Liste.Top, u, kopierhoehe};
    k.Kopieren[1] = {k.Mitte, links.Liste.Top + kopierhoehe, u, kopierhoehe};
    k.Kopieren[2] = {k.Mitte, links.Knoepfe[0].Top, u, u};
    k.Gleich = {k.Mitte, links.Filter.Top, u, 0};

    // With a 6 % margin U is smaller than My and the second form applies: h 10000 gives My 600, U
    // about 518, b 800.
    const double b = u - k.My > 0 ? u - k.My : k.My + k.My / 3;
    k.Abbrechen = {w - e.Abbrechenbreite - k.Mx, h - b, e.Abbrechenbreite, u};
    k.Info = {k.Mx, h - b, k.Abbrechen.Left - 2 * k.Mx, u};
    if (!e.Linie)
        k.Schieber = Rechteck{k.Mx + k.L, 0, 2 * k.Mx + u, h};
    k.Panel1 = k.Mitte + u / 2;
    return k;
}

Schieberlage SchieberlageVon(double left, double breite, double hintergrund)
{
    // Tested first, so it wins where both zones overlap on a narrow background.
    if (left < 2 * breite)
        return Schieberlage::NurRechts;
    if (left > hintergrund - 2 * breite)
        return Schieberlage::NurLinks;
    return Schieberlage::Beide;
}

double Fortschrittswert(double wert, double schritt, double maximum)
{
    // The cut comes before the other tests: 40000 becomes about 13333 only by a third of itself,
    // but here gives the fixed value of about 10923.
    if (schritt > 32768)
        schritt = 32768.0 / 3;
    const double neu = schritt <= 10 ? std::round(wert + 10) : schritt;
    return neu >= maximum ? 10 : neu;
}

}  // namespace qx
