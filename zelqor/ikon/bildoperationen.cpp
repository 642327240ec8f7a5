/*
 * Builds new pictures from a source that stays unchanged. Colours are compared by their lower 24
 * bits, and the results carry zero in the top byte.
 */
#include "zelqor/ikon/bildoperationen.h"

namespace zelqor::ikon {

Pixelbild Gestreckt(const Pixelbild& bild, int breite, int hoehe, uint32_t grund)
{
    if (breite <= 0 || hoehe <= 0)
        return {};
    Pixelbild ziel(breite, hoehe, grund & 0x00FFFFFFu);
    if (bild.breite <= 0 || bild.hoehe <= 0)
        return ziel;
    for (int y = 0; y < hoehe; ++y) {
        // Rounding down keeps sy below bild.hoehe: 2 rows stretched to 3 take source rows 0, 0 and
        // 1. The 64-bit product cannot overflow.
        const int sy = int(int64_t(y) * bild.hoehe / hoehe);
        for (int x = 0; x < breite; ++x)
            ziel.at(x, y) = bild.at(int(int64_t(x) * bild.breite / breite), sy) & 0x00FFFFFFu;
    }
    return ziel;
}

Masken MaskenErstellen(const Pixelbild& vorlage, uint32_t transparent)
{
    Masken masken{Pixelbild(vorlage.breite, vorlage.hoehe), Pixelbild(vorlage.breite, vorlage.hoehe)};
    // Both masks have the template's size, so i means the same pixel in all three pictures.
    for (size_t i = 0; i < vorlage.pixel.size(); ++i) {
        const bool durchsichtig = (vorlage.pixel[i] & 0x00FFFFFFu) == (transparent & 0x00FFFFFFu);
        masken.weiss.pixel[i] = durchsichtig ? 0x00FFFFFFu : 0;
        masken.schwarz.pixel[i] = durchsichtig ? 0 : 0x00FFFFFFu;
    }
    return masken;
}

Pixelbild FarbeErsetzen(const Pixelbild& bild, uint32_t alt, uint32_t neu)
{
    Pixelbild ergebnis = bild;
    for (auto& p : ergebnis.pixel)
        p = (p & 0x00FFFFFFu) == (alt & 0x00FFFFFFu) ? (neu & 0x00FFFFFFu) : (p & 0x00FFFFFFu);
    return ergebnis;
}

}  // namespace zelqor::ikon
