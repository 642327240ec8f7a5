/*
 * Works out the gallery's grid, cell size and preview place by plain arithmetic, without shared
 * state.
 */
#include "zelqor/galerie/raster.h"

#include <cmath>

namespace zelqor {

// lrint follows the current rounding mode; halves go to the even number under the default one.
long RundenGerade(double wert) { return std::lrint(wert); }

Raster RasterFuer(int n)
{
    if (n <= 0)
        return {};
    const int c = static_cast<int>(RundenGerade(std::sqrt(static_cast<double>(n))));
    // One more row is enough, as the rounding keeps n at or below c * c + c: n = 5 gives 2 columns
    // and 3 rows, n = 7 gives 3 and 3.
    return {c, c * c < n ? c + 1 : c};
}

Zelle ZelleFuer(const Raster& raster, int seitenBreite, int seitenHoehe, int untenBelegt)
{
    if (raster.spalten <= 0 || raster.zeilen <= 0)
        return {};
    return {static_cast<int>(RundenGerade(static_cast<double>(seitenBreite) / raster.spalten)),
            static_cast<int>(RundenGerade(static_cast<double>(seitenHoehe - untenBelegt) / raster.zeilen))};
}

Vorschauplatz VorschauFuer(const Daumenplatz& daumen, int seitenBreite, int seitenHoehe, int scaleBreite,
                           int scaleHoehe, int untenBelegt)
{
    auto spanne = [](int seite, int daumenmass) {
        if (daumenmass <= 0)
            return 0;
        const long m = RundenGerade(static_cast<double>(seite) / daumenmass);
        // A page of 1000 with thumbnails of 200 gives m = 5 and a span of two thumbnails, 400.
        return static_cast<int>(RundenGerade((m - 1) / 2.0)) * daumenmass;
    };
    Vorschauplatz platz;
    platz.breite = spanne(seitenBreite, daumen.breite);
    platz.hoehe = spanne(seitenHoehe, daumen.hoehe);
    platz.left = daumen.left > scaleBreite / 2 ? 0 : scaleBreite - platz.breite;
    platz.top = daumen.top > scaleHoehe / 2 ? 0 : scaleHoehe - platz.hoehe - untenBelegt;
    return platz;
}

}  // namespace zelqor
