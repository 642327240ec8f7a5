#pragma once

namespace zelqor {

// VB's CInt: to the nearest whole number, halves to the even one.
long RundenGerade(double wert);

// The gallery grid for n thumbnail places: c columns = the rounded square root of n,
// rows = c, one more when c x c < n.
struct Raster {
    int spalten = 0;
    int zeilen = 0;
    bool operator==(const Raster&) const = default;
};
Raster RasterFuer(int n);

// Size of one cell (twips): the page's width by the columns, and its height less the
// path box, the button row and a label by the rows; both rounded.
struct Zelle {
    int breite = 0;
    int hoehe = 0;
    bool operator==(const Zelle&) const = default;
};
Zelle ZelleFuer(const Raster& raster, int seitenBreite, int seitenHoehe, int untenBelegt);

// The hover preview: thumbnails wide and high it spans, and its corner away from the
// thumbnail under the pointer. All lengths in twips.
struct Vorschauplatz {
    int left = 0;
    int top = 0;
    int breite = 0;
    int hoehe = 0;
    bool operator==(const Vorschauplatz&) const = default;
};
struct Daumenplatz {
    int left, top, breite, hoehe;
};
Vorschauplatz VorschauFuer(const Daumenplatz& daumen, int seitenBreite, int seitenHoehe, int scaleBreite,
                           int scaleHoehe, int untenBelegt);

}  // namespace zelqor
