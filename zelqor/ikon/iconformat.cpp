/*
 * Builds the bytes of a one-image icon file from a square picture and reads such a file back. Both
 * directions share one layout: directory, entry, info header, colour table, pixel rows, then a
 * one-bit mask stored bottom row first. IconKodieren settles the mask before it calls DibKodieren,
 * so that transparent pixels can be left out of the colour reduction. IconLesen compares the
 * stated sizes with the bytes present before it touches a pixel, and returns everything from the
 * info header on. IconbildPixel repeats none of those checks and needs an Iconbild that IconLesen
 * has filled.
 */
#include "zelqor/ikon/iconformat.h"

#include "zelqor/ikon/bitmapformat.h"
#include "zelqor/ikon/bytes.h"

namespace zelqor::ikon {

namespace {

constexpr size_t VERZEICHNIS = 6;
constexpr size_t EINTRAG = 16;
constexpr size_t BILDANFANG = VERZEICHNIS + EINTRAG;  // 22
constexpr size_t INFOKOPF = 40;

// The leftmost pixel sits in the highest bit: x = 10 reads byte 1 and shifts it right by 7 - 2 =
// 5. The row is counted as stored, from the bottom, so the caller turns y round first.
bool MaskenBit(std::span<const uint8_t> maske, int64_t zeilenBytes, int x, int gespeicherteZeile)
{
    return (maske[size_t(gespeicherteZeile * zeilenBytes + x / 8)] >> (7 - x % 8)) & 1;
}

}  // namespace

std::vector<uint8_t> IconKodieren(const Pixelbild& bild, int tiefe, std::optional<uint32_t> transparenteFarbe)
{
    const int n = bild.breite;
    // The vector's length is checked too, because at() does no bounds check of its own.
    if (n < 1 || n > 256 || bild.hoehe != n || !GueltigeTiefe(tiefe) || bild.pixel.size() != size_t(n) * size_t(n))
        return {};
    const int64_t maskenZeile = MaskenZeilenBytes(n);
    std::vector<uint8_t> maske(size_t(maskenZeile * n), 0);
    Pixelbild pixel = bild;
    Reduktionsvorgaben vorgaben;
    vorgaben.ausgenommen.assign(pixel.pixel.size(), false);
    // Colour values carry blue in the high byte and pixels carry red, so the colour is swapped
    // once before comparing: 0x000000FF becomes 0x00FF0000. The 0 used without a colour matches
    // nothing, since the loop tests the optional first.
    const uint32_t durchsichtig = RotBlauTauschen(transparenteFarbe.value_or(0) & 0x00FFFFFFu);
    for (int y = 0; y < n; ++y) {
        const int gespeichert = n - 1 - y;  // rows bottom first
        for (int x = 0; x < n; ++x) {
            uint32_t& p = pixel.at(x, y);
            if (transparenteFarbe && (p & 0x00FFFFFFu) == durchsichtig) {
                // Black under a set mask bit leaves the background unchanged when the icon is
                // drawn. The mark in ausgenommen keeps this black from claiming a table colour.
                p = 0;
                vorgaben.ausgenommen[size_t(y) * size_t(n) + size_t(x)] = true;
                maske[size_t(gespeichert * maskenZeile + x / 8)] |= uint8_t(0x80 >> (x % 8));
            } else {
                p = (p & 0x00FFFFFFu) | 0xFF000000u;
            }
        }
    }
    const Dib dib = DibKodieren(pixel, tiefe, vorgaben);
    const uint32_t eintraege = uint32_t(Tabelleneintraege(tiefe));
    // The parts follow one another without gaps, so their sum is the image size: 40 + 0 + 4096 +
    // 128 = 4264 for an edge of 32 at 32 bit. The sum holds only if dib.tabelle has exactly
    // eintraege entries.
    const uint32_t bildBytes = uint32_t(INFOKOPF + 4 * eintraege + dib.zeilen.size() + maske.size());

    std::vector<uint8_t> datei;
    datei.reserve(BILDANFANG + bildBytes);
    bytes::Wort(datei, 0);
    bytes::Wort(datei, 1);
    bytes::Wort(datei, 1);
    // A byte cannot hold 256, so that edge is written as 0 and IconLesen turns it back.
    datei.push_back(uint8_t(n == 256 ? 0 : n));
    datei.push_back(uint8_t(n == 256 ? 0 : n));
    datei.push_back(uint8_t(tiefe <= 4 ? eintraege : 0));
    datei.push_back(0);
    bytes::Wort(datei, 1);
    bytes::Wort(datei, uint32_t(tiefe));
    bytes::Doppelwort(datei, bildBytes);
    bytes::Doppelwort(datei, BILDANFANG);
    bytes::Doppelwort(datei, INFOKOPF);
    bytes::Doppelwort(datei, uint32_t(n));
    // The header's height counts picture rows and mask rows together, hence twice the edge.
    bytes::Doppelwort(datei, uint32_t(2 * n));
    bytes::Wort(datei, 1);
    bytes::Wort(datei, uint32_t(tiefe));
    bytes::Doppelwort(datei, 0);
    bytes::Doppelwort(datei, uint32_t(dib.zeilen.size()));
    bytes::Doppelwort(datei, 0);
    bytes::Doppelwort(datei, 0);
    bytes::Doppelwort(datei, eintraege);
    bytes::Doppelwort(datei, eintraege);
    for (uint32_t eintrag : dib.tabelle)
        bytes::Doppelwort(datei, eintrag);
    datei.insert(datei.end(), dib.zeilen.begin(), dib.zeilen.end());
    datei.insert(datei.end(), maske.begin(), maske.end());
    return datei;
}

std::optional<Iconbild> IconLesen(std::span<const uint8_t> datei, std::optional<uint32_t> hintergrund)
{
    if (datei.size() < BILDANFANG)
        return std::nullopt;
    if (bytes::LeseWort(datei, 0) != 0 || bytes::LeseWort(datei, 2) != 1 || bytes::LeseWort(datei, 4) != 1)
        return std::nullopt;
    const int breite = datei[6] ? datei[6] : 256;
    const int hoehe = datei[7] ? datei[7] : 256;
    const uint32_t farbzahl = datei[8];
    const uint32_t eintragsTiefe = bytes::LeseWort(datei, 12);
    const uint64_t bildBytes = bytes::LeseDoppelwort(datei, 14);
    // The image is read from right after the entry; a file that puts it elsewhere is refused.
    if (bytes::LeseDoppelwort(datei, 18) != BILDANFANG)
        return std::nullopt;
    // The first size check ensures that this subtraction cannot wrap. With at least a whole header
    // present, the reads from bild below stay in range.
    if (bildBytes < INFOKOPF || bildBytes > datei.size() - BILDANFANG)
        return std::nullopt;
    const auto bild = datei.subspan(BILDANFANG, size_t(bildBytes));

    const int tiefe = int(bytes::LeseWort(bild, 14));
    const uint64_t farbenBenutzt = bytes::LeseDoppelwort(bild, 32);
    if (bytes::LeseDoppelwort(bild, 0) != INFOKOPF || bytes::LeseDoppelwort(bild, 4) != uint32_t(breite) ||
        bytes::LeseDoppelwort(bild, 8) != uint32_t(2 * hoehe) || bytes::LeseWort(bild, 12) != 1 ||
        !GueltigeTiefe(tiefe) || (eintragsTiefe != 0 && eintragsTiefe != uint32_t(tiefe)) ||
        bytes::LeseDoppelwort(bild, 16) != 0)
        return std::nullopt;
    // A stored colour count of 0 means the full table of the depth. Above 8 bit eintraege stays 0,
    // so a nonzero count in the directory entry is refused as well.
    uint64_t eintraege = 0;
    if (tiefe <= 8) {
        if (farbenBenutzt > uint64_t(Tabelleneintraege(tiefe)))
            return std::nullopt;
        eintraege = farbenBenutzt ? farbenBenutzt : uint64_t(Tabelleneintraege(tiefe));
    } else if (farbenBenutzt != 0) {
        return std::nullopt;
    }
    if (farbzahl != 0 && farbzahl != eintraege)
        return std::nullopt;
    // Summed in 64 bits so that it cannot wrap. This bound keeps the later pixel and mask accesses
    // inside daten; surplus bytes are accepted and kept.
    const uint64_t noetig = INFOKOPF + 4 * eintraege + uint64_t(hoehe) * uint64_t(ZeilenBytes(breite, tiefe)) +
                            uint64_t(hoehe) * uint64_t(MaskenZeilenBytes(breite));
    if (noetig > bildBytes)
        return std::nullopt;

    Iconbild ergebnis;
    ergebnis.breite = breite;
    ergebnis.hoehe = hoehe;
    ergebnis.tiefe = tiefe;
    ergebnis.daten.assign(bild.begin(), bild.end());
    if (tiefe == 32) {
        if (!hintergrund)
            return std::nullopt;
        // The width byte 0 (an edge of 256) leaves the image as it is.
        const int w = datei[6], h = datei[7];
        const int64_t maskenZeile = MaskenZeilenBytes(w);
        // There is no colour table at 32 bit, so the mask follows the pixels directly. Pixels and
        // mask share the same row order, and j serves both without being turned round.
        const size_t maske = INFOKOPF + 4 * size_t(w) * size_t(h);
        const int grund[3] = {int((*hintergrund >> 16) & 0xFF), int((*hintergrund >> 8) & 0xFF),
                              int(*hintergrund & 0xFF)};  // blue, green, red: the pixel's byte order
        for (int j = 0; j < h; ++j)
            for (int i = 0; i < w; ++i) {
                uint8_t* p = ergebnis.daten.data() + INFOKOPF + 4 * (size_t(j) * size_t(w) + size_t(i));
                uint8_t& maskenByte = ergebnis.daten[maske + size_t(j * maskenZeile + i / 8)];
                const uint8_t bit = uint8_t(0x80 >> (i % 8));
                int a = p[3];
                // A masked pixel takes the pure background colour, after which its bit is no
                // longer needed. Only the three colour bytes are rewritten; the stored alpha
                // stays.
                if (maskenByte & bit) {
                    maskenByte &= uint8_t(~bit);
                    a = 0;
                }
                for (int k = 0; k < 3; ++k) {
                    // c - (c - b)(255 - a)/255 to the nearest whole; with the odd divisor no half occurs.
                    const int zaehler = p[k] * 255 - (p[k] - grund[k]) * (255 - a);
                    p[k] = uint8_t((zaehler + 127) / 255);
                }
            }
    }
    return ergebnis;
}

Pixelbild IconbildPixel(const Iconbild& bild)
{
    DibAufbau aufbau;
    aufbau.breite = bild.breite;
    aufbau.hoehe = bild.hoehe;
    aufbau.tiefe = bild.tiefe;
    aufbau.tabelle = INFOKOPF;
    // A count of 0 must be read as in IconLesen, or the pixel and mask offsets derived from it
    // would shift.
    aufbau.tabelleneintraege = bild.tiefe <= 8 ? (bytes::LeseDoppelwort(bild.daten, 32)
                                                     ? bytes::LeseDoppelwort(bild.daten, 32)
                                                     : uint32_t(Tabelleneintraege(bild.tiefe)))
                                               : 0;
    aufbau.pixel = INFOKOPF + 4 * aufbau.tabelleneintraege;
    Pixelbild pixel = DibPixel(bild.daten, aufbau);
    const int64_t maskenZeile = MaskenZeilenBytes(bild.breite);
    const auto maske = std::span<const uint8_t>(bild.daten).subspan(
        aufbau.pixel + size_t(ZeilenBytes(bild.breite, bild.tiefe)) * size_t(bild.hoehe));
    for (int y = 0; y < bild.hoehe; ++y)
        for (int x = 0; x < bild.breite; ++x) {
            uint32_t& p = pixel.at(x, y);
            if (MaskenBit(maske, maskenZeile, x, bild.hoehe - 1 - y))
                p &= 0x00FFFFFFu;
            else if (bild.tiefe != 32)
                p |= 0xFF000000u;
        }
    return pixel;
}

}  // namespace zelqor::ikon
