#include "zelqor/ikon/farbreduktion.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstddef>
#include <limits>

namespace zelqor::ikon {

namespace {

constexpr uint32_t RGB_MASKE = 0x00FFFFFFu;

struct Farbanzahl {
    uint32_t farbe;  // 0x00RRGGBB
    uint32_t anzahl;
};

int Kanal(uint32_t farbe, int k) { return int((farbe >> (16 - 8 * k)) & 0xFF); }

// A box of median cut: a range of the colour list with its squared error.
struct Kiste {
    size_t anfang = 0;
    size_t ende = 0;
    double fehler = 0;  // sum over pixels of the squared distance to the box's mean
};

double KistenFehler(const std::vector<Farbanzahl>& farben, size_t anfang, size_t ende)
{
    double summe[3] = {0, 0, 0}, quadrate[3] = {0, 0, 0}, anzahl = 0;
    for (size_t i = anfang; i < ende; ++i) {
        const double n = farben[i].anzahl;
        anzahl += n;
        for (int k = 0; k < 3; ++k) {
            const double c = Kanal(farben[i].farbe, k);
            summe[k] += n * c;
            quadrate[k] += n * c * c;
        }
    }
    if (anzahl == 0)
        return 0;
    double fehler = 0;
    for (int k = 0; k < 3; ++k)
        fehler += quadrate[k] - summe[k] * summe[k] / anzahl;
    return fehler;
}

// Splits the box along the channel whose spread is largest, at the channel value that
// leaves the least squared error on that channel, and reorders the box so that the
// colours up to that value come first. Returns the split index (anfang < i < ende).
size_t Teilen(std::vector<Farbanzahl>& farben, const Kiste& kiste)
{
    double summe[3] = {0, 0, 0}, quadrate[3] = {0, 0, 0}, anzahl = 0;
    double stufenAnzahl[3][256] = {}, stufenSumme[3][256] = {};
    for (size_t i = kiste.anfang; i < kiste.ende; ++i) {
        const double n = farben[i].anzahl;
        anzahl += n;
        for (int k = 0; k < 3; ++k) {
            const int c = Kanal(farben[i].farbe, k);
            summe[k] += n * c;
            quadrate[k] += n * c * c;
            stufenAnzahl[k][c] += n;
            stufenSumme[k][c] += n * c;
        }
    }
    int achse = 0;
    double groesste = -1;
    for (int k = 0; k < 3; ++k) {
        const double streuung = quadrate[k] - summe[k] * summe[k] / anzahl;
        if (streuung > groesste) {
            groesste = streuung;
            achse = k;
        }
    }
    // Between-group spread n1*n2*(m1-m2)^2/n is largest where the error left is least.
    double n1 = 0, s1 = 0, bestes = -1;
    int schwelle = 0;
    for (int c = 0; c < 255; ++c) {
        if (stufenAnzahl[achse][c] == 0)
            continue;
        n1 += stufenAnzahl[achse][c];
        s1 += stufenSumme[achse][c];
        const double n2 = anzahl - n1;
        if (n2 == 0)
            break;
        const double d = s1 / n1 - (summe[achse] - s1) / n2;
        const double wert = n1 * n2 * d * d;
        if (wert > bestes) {
            bestes = wert;
            schwelle = c;
        }
    }
    const auto mitte = std::partition(farben.begin() + std::ptrdiff_t(kiste.anfang), farben.begin() + std::ptrdiff_t(kiste.ende),
                                      [achse, schwelle](const Farbanzahl& f) { return Kanal(f.farbe, achse) <= schwelle; });
    return size_t(mitte - farben.begin());
}

uint32_t Mittelwert(const std::vector<Farbanzahl>& farben, const Kiste& kiste)
{
    uint64_t summe[3] = {0, 0, 0}, anzahl = 0;
    for (size_t i = kiste.anfang; i < kiste.ende; ++i) {
        anzahl += farben[i].anzahl;
        for (int k = 0; k < 3; ++k)
            summe[k] += uint64_t(farben[i].anzahl) * uint64_t(Kanal(farben[i].farbe, k));
    }
    uint32_t ergebnis = 0;
    for (int k = 0; k < 3; ++k)
        ergebnis |= uint32_t((summe[k] + anzahl / 2) / anzahl) << (16 - 8 * k);
    return ergebnis;
}

std::vector<uint32_t> MedianCut(std::vector<Farbanzahl> farben, size_t plaetze)
{
    std::vector<Kiste> kisten{{0, farben.size(), KistenFehler(farben, 0, farben.size())}};
    while (kisten.size() < plaetze) {
        size_t wahl = 0;
        for (size_t i = 1; i < kisten.size(); ++i)
            if (kisten[i].fehler > kisten[wahl].fehler)
                wahl = i;
        Kiste& kiste = kisten[wahl];
        if (kiste.fehler <= 0 || kiste.ende - kiste.anfang < 2)
            break;
        const size_t teilung = Teilen(farben, kiste);
        if (teilung <= kiste.anfang || teilung >= kiste.ende) {
            kiste.fehler = 0;  // nothing left to split along
            continue;
        }
        Kiste rechts{teilung, kiste.ende, KistenFehler(farben, teilung, kiste.ende)};
        kiste.ende = teilung;
        kiste.fehler = KistenFehler(farben, kiste.anfang, teilung);
        kisten.push_back(rechts);
    }
    std::vector<uint32_t> tabelle;
    for (const auto& kiste : kisten)
        tabelle.push_back(Mittelwert(farben, kiste));
    return tabelle;
}

// Nearest table entry by squared distance, ties to the lower index. The colour cube is
// cut into cells of 16 levels a side; each cell keeps, once asked, the entries that can be
// nearest to some point in it (those not farther at their nearest than the best entry is at
// its farthest), so a search looks at a handful of entries and finds the same as a search
// of the whole table.
class NaechsteFarbe {
public:
    explicit NaechsteFarbe(std::vector<uint32_t> tabelle) : tabelle_(std::move(tabelle)), zellen_(ZELLEN * ZELLEN * ZELLEN) {}

    int Suchen(int rot, int gruen, int blau) const
    {
        if (tabelle_.empty())
            return -1;
        auto& kandidaten = zellen_[size_t((rot >> 4) * ZELLEN * ZELLEN + (gruen >> 4) * ZELLEN + (blau >> 4))];
        if (kandidaten.empty())
            kandidaten = Kandidaten(rot >> 4, gruen >> 4, blau >> 4);
        int beste = -1, besterAbstand = std::numeric_limits<int>::max();
        for (uint16_t i : kandidaten) {
            const uint32_t e = tabelle_[i];
            const int dr = RotVon(e) - rot, dg = GruenVon(e) - gruen, db = BlauVon(e) - blau;
            const int abstand = dr * dr + dg * dg + db * db;
            if (abstand < besterAbstand) {  // candidates ascend by index: the first of equals stays
                besterAbstand = abstand;
                beste = i;
            }
        }
        return beste;
    }

private:
    static constexpr int ZELLEN = 16;

    std::vector<uint16_t> Kandidaten(int zr, int zg, int zb) const
    {
        const int unten[3] = {zr * 16, zg * 16, zb * 16};
        std::vector<int> naechster(tabelle_.size()), fernster(tabelle_.size());
        int grenze = std::numeric_limits<int>::max();
        for (size_t i = 0; i < tabelle_.size(); ++i) {
            const int c[3] = {RotVon(tabelle_[i]), GruenVon(tabelle_[i]), BlauVon(tabelle_[i])};
            int nah = 0, fern = 0;
            for (int k = 0; k < 3; ++k) {
                const int lo = unten[k], hi = unten[k] + 15;
                const int dnah = c[k] < lo ? lo - c[k] : (c[k] > hi ? c[k] - hi : 0);
                const int dfern = std::max(std::abs(c[k] - lo), std::abs(c[k] - hi));
                nah += dnah * dnah;
                fern += dfern * dfern;
            }
            naechster[i] = nah;
            fernster[i] = fern;
            grenze = std::min(grenze, fern);
        }
        std::vector<uint16_t> kandidaten;
        for (size_t i = 0; i < tabelle_.size(); ++i)
            if (naechster[i] <= grenze)
                kandidaten.push_back(uint16_t(i));
        return kandidaten;
    }

    std::vector<uint32_t> tabelle_;
    mutable std::vector<std::vector<uint16_t>> zellen_;
};

bool Ausgenommen(const Reduktionsvorgaben& vorgaben, size_t i)
{
    return i < vorgaben.ausgenommen.size() && vorgaben.ausgenommen[i];
}

int Begrenzt(int wert) { return wert < 0 ? 0 : (wert > 255 ? 255 : wert); }

// Sixteenths rounded to the nearest whole, halves away from zero.
int Sechzehntel(int wert) { return wert >= 0 ? (wert + 8) / 16 : -((-wert + 8) / 16); }

// Maps the pixels onto the table with error diffusion. Ordinary pixels choose among the
// first `waehlbar` entries; pixels of the kept colour take entry `behaltenIndex` (when
// not -1); excluded pixels take the entry nearest black.
Indexbild Abbilden(const Pixelbild& bild, const std::vector<uint32_t>& tabelle, size_t waehlbar, int behaltenIndex,
                   const Reduktionsvorgaben& vorgaben)
{
    Indexbild ergebnis;
    ergebnis.tabelle = tabelle;
    ergebnis.index.assign(bild.pixel.size(), 0);
    if (tabelle.empty() || bild.pixel.empty())
        return ergebnis;
    const NaechsteFarbe naechste(std::vector<uint32_t>(tabelle.begin(), tabelle.begin() + std::ptrdiff_t(waehlbar)));
    const uint8_t schwarz = uint8_t(NaechsteFarbe(tabelle).Suchen(0, 0, 0));
    const uint32_t behalten = vorgaben.behalten.value_or(0) & RGB_MASKE;

    // Diffused error of this row and the next, in 16ths, with a spare column each side.
    const size_t breite = size_t(bild.breite);
    std::vector<std::array<int, 3>> zeile(breite + 2), naechsteZeile(breite + 2);
    for (int y = 0; y < bild.hoehe; ++y) {
        const bool vorwaerts = (y % 2) == 0;
        std::fill(naechsteZeile.begin(), naechsteZeile.end(), std::array<int, 3>{0, 0, 0});
        for (size_t s = 0; s < breite; ++s) {
            const size_t x = vorwaerts ? s : breite - 1 - s;
            const size_t i = size_t(y) * breite + x;
            const uint32_t farbe = bild.pixel[i] & RGB_MASKE;
            if (Ausgenommen(vorgaben, i)) {
                ergebnis.index[i] = schwarz;
                continue;
            }
            if (behaltenIndex >= 0 && farbe == behalten) {
                ergebnis.index[i] = uint8_t(behaltenIndex);
                continue;
            }
            const auto& fehler = zeile[x + 1];
            const int r = Begrenzt(RotVon(farbe) + Sechzehntel(fehler[0]));
            const int g = Begrenzt(GruenVon(farbe) + Sechzehntel(fehler[1]));
            const int b = Begrenzt(BlauVon(farbe) + Sechzehntel(fehler[2]));
            const int wahl = naechste.Suchen(r, g, b);
            ergebnis.index[i] = uint8_t(wahl);
            const uint32_t gewaehlt = tabelle[size_t(wahl)];
            const int rest[3] = {r - RotVon(gewaehlt), g - GruenVon(gewaehlt), b - BlauVon(gewaehlt)};
            const size_t vor = vorwaerts ? x + 2 : x;      // the next pixel in this row
            const size_t zurueck = vorwaerts ? x : x + 2;  // the pixel behind, in the next row
            for (int k = 0; k < 3; ++k) {
                zeile[vor][k] += rest[k] * 7;
                naechsteZeile[zurueck][k] += rest[k] * 3;
                naechsteZeile[x + 1][k] += rest[k] * 5;
                naechsteZeile[vor][k] += rest[k];
            }
        }
        std::swap(zeile, naechsteZeile);
    }
    return ergebnis;
}

}  // namespace

Indexbild AufTabelleAbbilden(const Pixelbild& bild, const std::vector<uint32_t>& tabelle,
                             const Reduktionsvorgaben& vorgaben)
{
    int behaltenIndex = -1;
    for (size_t i = 0; vorgaben.behalten && i < tabelle.size() && behaltenIndex < 0; ++i)
        if ((tabelle[i] & RGB_MASKE) == (*vorgaben.behalten & RGB_MASKE))
            behaltenIndex = int(i);
    return Abbilden(bild, tabelle, tabelle.size(), behaltenIndex, vorgaben);
}

Indexbild FarbenReduzieren(const Pixelbild& bild, int eintraege, const Reduktionsvorgaben& vorgaben)
{
    eintraege = std::clamp(eintraege, 2, 256);
    const bool mitBehalten = vorgaben.behalten.has_value();
    const uint32_t behalten = vorgaben.behalten.value_or(0) & RGB_MASKE;
    std::vector<uint32_t> werte;
    werte.reserve(bild.pixel.size());
    bool behaltenDa = false, ausgenommenDa = false;
    for (size_t i = 0; i < bild.pixel.size(); ++i) {
        if (Ausgenommen(vorgaben, i)) {
            ausgenommenDa = true;
            continue;
        }
        const uint32_t farbe = bild.pixel[i] & RGB_MASKE;
        if (mitBehalten && farbe == behalten)
            behaltenDa = true;
        else
            werte.push_back(farbe);
    }
    std::sort(werte.begin(), werte.end());
    std::vector<Farbanzahl> farben;
    for (uint32_t wert : werte) {
        if (!farben.empty() && farben.back().farbe == wert)
            ++farben.back().anzahl;
        else
            farben.push_back({wert, 1});
    }

    // Excluded pixels need an exact black: the platform draws a masked pixel by inverting the
    // screen with its colour, so only black leaves the screen unchanged.
    const size_t frei = size_t(eintraege) - (behaltenDa ? 1 : 0);
    const bool schwarzDa = !farben.empty() && farben.front().farbe == 0;
    const bool schwarzNoetig = ausgenommenDa && !(behaltenDa && behalten == 0) && frei >= 2;
    std::vector<uint32_t> tabelle;
    if (farben.size() + (schwarzNoetig && !schwarzDa ? 1 : 0) <= frei) {
        for (const auto& f : farben)
            tabelle.push_back(f.farbe);
    } else {
        tabelle = MedianCut(std::move(farben), frei - (schwarzNoetig ? 1 : 0));
        // No ordinary pixel may come out in the kept colour.
        for (auto& eintrag : tabelle)
            if (behaltenDa && eintrag == behalten)
                eintrag ^= 1;
    }
    if (schwarzNoetig && std::find(tabelle.begin(), tabelle.end(), 0u) == tabelle.end())
        tabelle.push_back(0);
    const size_t waehlbar = tabelle.size();
    int behaltenIndex = -1;
    if (behaltenDa) {
        behaltenIndex = int(tabelle.size());
        tabelle.push_back(behalten);
    }
    tabelle.resize(size_t(eintraege), 0);
    return Abbilden(bild, tabelle, waehlbar, behaltenIndex, vorgaben);
}

}  // namespace zelqor::ikon
