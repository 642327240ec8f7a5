/*
 * Turns pictures into bitmap files and back. On the way out, BitmapKodieren checks depth and size,
 * DibKodieren maps the colours and packs the rows, and the headers, table and rows are then
 * joined. On the way in, BitmapAufbau checks the header fields against the file's length, and
 * DibPixel relies on that layout for its row accesses. No state is kept between calls.
 */
#include "zelqor/ikon/bitmapformat.h"

#include "zelqor/ikon/bytes.h"

#include <limits>

namespace zelqor::ikon {

namespace {

constexpr size_t DATEIKOPF = 14;
constexpr size_t INFOKOPF = 40;

// Packs one row of indices with the leftmost pixel in the highest bits: at 4 bit, indices 3 and 10
// become 0x3A. Bits are only ORed in below 8 bit, so the target row must be zeroed beforehand.
void PixelZeilePacken(const Indexbild& indizes, int breite, int tiefe, int y, uint8_t* ziel)
{
    const uint8_t* zeile = indizes.index.data() + size_t(y) * size_t(breite);
    for (int x = 0; x < breite; ++x) {
        const uint8_t i = zeile[x];
        switch (tiefe) {
        case 1: ziel[x / 8] |= uint8_t((i & 1) << (7 - x % 8)); break;
        case 4: ziel[x / 2] |= uint8_t((i & 15) << (x % 2 == 0 ? 4 : 0)); break;
        default: ziel[x] = i; break;
        }
    }
}

void FarbZeilePacken(const Pixelbild& bild, int tiefe, int y, const Reduktionsvorgaben& vorgaben, uint8_t* ziel)
{
    for (int x = 0; x < bild.breite; ++x) {
        const size_t i = size_t(y) * size_t(bild.breite) + size_t(x);
        // The exclusion list may be shorter than the picture or empty; pixels past its end count
        // as not excluded.
        const bool aus = i < vorgaben.ausgenommen.size() && vorgaben.ausgenommen[i];
        const uint32_t p = aus ? 0 : bild.pixel[i];
        switch (tiefe) {
        case 16: {
            // Five bits per colour, red highest: red 255, green 128, blue 8 give 31, 16, 1 and the
            // word 0x7E01, stored as 01 7E.
            const uint32_t wort = uint32_t(RotVon(p) >> 3) << 10 | uint32_t(GruenVon(p) >> 3) << 5 | uint32_t(BlauVon(p) >> 3);
            ziel[2 * x] = uint8_t(wort);
            ziel[2 * x + 1] = uint8_t(wort >> 8);
            break;
        }
        case 24:
            ziel[3 * x] = uint8_t(BlauVon(p));
            ziel[3 * x + 1] = uint8_t(GruenVon(p));
            ziel[3 * x + 2] = uint8_t(RotVon(p));
            break;
        default:
            // Lowest byte first, which gives blue, green, red, alpha.
            for (int k = 0; k < 4; ++k)
                ziel[4 * x + k] = uint8_t(p >> (8 * k));
            break;
        }
    }
}

// Reads the same bits as a signed number: 0xFFFFFFFF becomes -1. Header heights need this, since a
// negative one means rows top first.
int32_t Vorzeichen(uint32_t wert) { return int32_t(wert); }

}  // namespace

bool GueltigeTiefe(int tiefe)
{
    return tiefe == 1 || tiefe == 4 || tiefe == 8 || tiefe == 16 || tiefe == 24 || tiefe == 32;
}

int Tabelleneintraege(int tiefe) { return tiefe <= 8 ? 1 << tiefe : 0; }

// Rounds the bits up to whole 32-bit units: 3 pixels at 24 bit are 72 bits, so 3 units or 12
// bytes; 33 pixels at 1 bit take 8 bytes.
int64_t ZeilenBytes(int64_t breite, int tiefe) { return (breite * tiefe + 31) / 32 * 4; }

int64_t MaskenZeilenBytes(int64_t breite) { return ZeilenBytes(breite, 1); }

uint32_t FarbeAlsRGBQuad(uint32_t farbe) { return RotBlauTauschen(farbe & 0x00FFFFFFu); }

Dib DibKodieren(const Pixelbild& bild, int tiefe, const Reduktionsvorgaben& vorgaben)
{
    Dib dib;
    const size_t zeilenBytes = size_t(ZeilenBytes(bild.breite, tiefe));
    // The zeros serve as row padding and as the cleared target that PixelZeilePacken needs.
    dib.zeilen.assign(zeilenBytes * size_t(bild.hoehe), 0);
    Indexbild indizes;
    // Above 8 bit neither branch runs, so indizes and with it the table stay empty.
    if (tiefe == 1)
        indizes = AufTabelleAbbilden(bild, {0x000000u, 0xFFFFFFu}, vorgaben);
    else if (tiefe <= 8)
        indizes = FarbenReduzieren(bild, Tabelleneintraege(tiefe), vorgaben);
    dib.tabelle = indizes.tabelle;
    for (int y = 0; y < bild.hoehe; ++y) {
        // Row 0 of the picture goes to the last stored row: of 3 rows, y = 0 lands in slot 2.
        uint8_t* ziel = dib.zeilen.data() + size_t(bild.hoehe - 1 - y) * zeilenBytes;
        if (tiefe <= 8)
            PixelZeilePacken(indizes, bild.breite, tiefe, y, ziel);
        else
            FarbZeilePacken(bild, tiefe, y, vorgaben, ziel);
    }
    return dib;
}

Pixelbild DibPixel(std::span<const uint8_t> daten, const DibAufbau& aufbau)
{
    Pixelbild bild(aufbau.breite, aufbau.hoehe);
    const size_t zeilenBytes = size_t(ZeilenBytes(aufbau.breite, aufbau.tiefe));
    auto eintrag = [&](uint32_t i) {
        // A file may declare fewer entries than its depth can address, such as 10 at 4 bit; index
        // 12 must then not read beyond the table.
        return i < aufbau.tabelleneintraege ? bytes::LeseDoppelwort(daten, aufbau.tabelle + 4 * size_t(i)) & 0x00FFFFFFu
                                            : 0u;
    };
    for (int y = 0; y < aufbau.hoehe; ++y) {
        const int gespeichert = aufbau.vonOben ? y : aufbau.hoehe - 1 - y;
        const uint8_t* zeile = daten.data() + aufbau.pixel + size_t(gespeichert) * zeilenBytes;
        for (int x = 0; x < aufbau.breite; ++x) {
            uint32_t p = 0;
            switch (aufbau.tiefe) {
            case 1: p = eintrag((zeile[x / 8] >> (7 - x % 8)) & 1); break;
            case 4: p = eintrag((zeile[x / 2] >> (x % 2 == 0 ? 4 : 0)) & 15); break;
            case 8: p = eintrag(zeile[x]); break;
            case 16: {
                const uint32_t wort = uint32_t(zeile[2 * x]) | uint32_t(zeile[2 * x + 1]) << 8;
                // Repeating the top bits fills the whole range: 31 becomes 255, 16 becomes 132 and
                // 0 stays 0.
                auto fuenf = [](uint32_t v) { return int((v << 3) | (v >> 2)); };
                p = Pixel(fuenf((wort >> 10) & 31), fuenf((wort >> 5) & 31), fuenf(wort & 31));
                break;
            }
            case 24: p = Pixel(zeile[3 * x + 2], zeile[3 * x + 1], zeile[3 * x]); break;
            default:
                // Each byte is widened before its shift, as a byte promoted to int could reach the
                // sign bit when shifted by 24.
                p = uint32_t(zeile[4 * x]) | uint32_t(zeile[4 * x + 1]) << 8 | uint32_t(zeile[4 * x + 2]) << 16 |
                    uint32_t(zeile[4 * x + 3]) << 24;
                break;
            }
            bild.at(x, y) = p;
        }
    }
    return bild;
}

int64_t BitmapKodieren(const Pixelbild& bild, int tiefe, std::vector<uint8_t>& datei,
                       const std::vector<uint32_t>* palette, std::optional<uint32_t> behalten)
{
    // Cleared before the checks, so that both error returns leave it empty.
    datei.clear();
    if (!GueltigeTiefe(tiefe))
        return -1;
    if (bild.breite <= 0 || bild.hoehe <= 0)
        return -2;
    Reduktionsvorgaben vorgaben;
    // The colour value has red in its lowest byte, the pixels have blue there: 0x000000FF becomes
    // 0x00FF0000.
    if (behalten)
        vorgaben.behalten = RotBlauTauschen(*behalten & 0x00FFFFFFu);
    Dib dib = DibKodieren(bild, tiefe, vorgaben);
    const int eintraege = Tabelleneintraege(tiefe);
    if (eintraege == 0)
        dib.tabelle = {0};  // the four zero bytes before the pixels
    else if (palette && palette->size() == size_t(eintraege))
        for (int k = 0; k < eintraege; ++k)
            dib.tabelle[size_t(k)] = FarbeAlsRGBQuad((*palette)[size_t(k)]);

    // 58 above 8 bit because of the one zero entry, 62 at 1 bit and 1078 at 8 bit.
    const uint32_t versatz = uint32_t(DATEIKOPF + INFOKOPF + 4 * dib.tabelle.size());
    const uint32_t laenge = versatz + uint32_t(dib.zeilen.size());
    datei.reserve(laenge);
    datei.push_back('B');
    datei.push_back('M');
    bytes::Doppelwort(datei, laenge);
    bytes::Doppelwort(datei, 0);
    bytes::Doppelwort(datei, versatz);
    // The info header starts here with its own size. The positive height marks the rows as stored
    // bottom first.
    bytes::Doppelwort(datei, INFOKOPF);
    bytes::Doppelwort(datei, uint32_t(bild.breite));
    bytes::Doppelwort(datei, uint32_t(bild.hoehe));
    bytes::Wort(datei, 1);
    bytes::Wort(datei, uint32_t(tiefe));
    bytes::Doppelwort(datei, 0);
    bytes::Doppelwort(datei, uint32_t(dib.zeilen.size()));
    bytes::Doppelwort(datei, 0);
    bytes::Doppelwort(datei, 0);
    // Zero above 8 bit although four bytes follow the header; readers get past them by the pixel
    // offset.
    bytes::Doppelwort(datei, uint32_t(eintraege));
    bytes::Doppelwort(datei, uint32_t(eintraege));
    for (uint32_t eintrag : dib.tabelle)
        bytes::Doppelwort(datei, eintrag);
    datei.insert(datei.end(), dib.zeilen.begin(), dib.zeilen.end());
    return int64_t(datei.size());
}

std::optional<DibAufbau> BitmapAufbau(std::span<const uint8_t> datei)
{
    const size_t laenge = datei.size();
    // 18 bytes cover the fields read before the header size is known, the last of them at 14 to
    // 17.
    if (laenge < DATEIKOPF + 4 || datei[0] != 'B' || datei[1] != 'M')
        return std::nullopt;
    const uint32_t dateigroesse = bytes::LeseDoppelwort(datei, 2);
    const uint64_t versatz = bytes::LeseDoppelwort(datei, 10);
    const uint64_t kopf = bytes::LeseDoppelwort(datei, 14);
    // Only a stated length beyond the data is refused; extra bytes after it are accepted.
    if (dateigroesse > laenge)
        return std::nullopt;
    if (kopf != 40 && kopf != 52 && kopf != 56 && kopf != 108 && kopf != 124)
        return std::nullopt;
    // With a header of at least 40 bytes inside the data, the fields up to offset 49 can be read
    // below.
    if (DATEIKOPF + kopf > laenge)
        return std::nullopt;
    const int32_t breite = Vorzeichen(bytes::LeseDoppelwort(datei, 18));
    const int32_t hoehe = Vorzeichen(bytes::LeseDoppelwort(datei, 22));
    const uint32_t ebenen = bytes::LeseWort(datei, 26);
    const int tiefe = int(bytes::LeseWort(datei, 28));
    const uint32_t kompression = bytes::LeseDoppelwort(datei, 30);
    const uint64_t farbenBenutzt = bytes::LeseDoppelwort(datei, 46);
    if (ebenen != 1 || !GueltigeTiefe(tiefe) || kompression != 0)
        return std::nullopt;
    // The smallest int32_t has no positive counterpart that aufbau.hoehe could hold.
    if (breite <= 0 || hoehe == 0 || hoehe == std::numeric_limits<int32_t>::min())
        return std::nullopt;
    const int64_t zeilen = hoehe < 0 ? -int64_t(hoehe) : hoehe;
    // The 64-bit product cannot overflow, and the limit holds before DibPixel allocates the
    // picture.
    if (int64_t(breite) * zeilen > qx::kMaxBildpixel)
        return std::nullopt;

    DibAufbau aufbau;
    aufbau.breite = breite;
    aufbau.hoehe = int(zeilen);
    aufbau.tiefe = tiefe;
    aufbau.vonOben = hoehe < 0;
    aufbau.tabelle = DATEIKOPF + size_t(kopf);
    if (tiefe <= 8) {
        if (farbenBenutzt > uint64_t(Tabelleneintraege(tiefe)))
            return std::nullopt;
        // A count of zero stands for the full table, 16 entries at 4 bit.
        aufbau.tabelleneintraege = farbenBenutzt ? size_t(farbenBenutzt) : size_t(Tabelleneintraege(tiefe));
    }
    // Above 8 bit an optional table may lie before the pixels; it must fit there too.
    const uint64_t tabellenEnde = aufbau.tabelle + 4 * (tiefe <= 8 ? aufbau.tabelleneintraege : farbenBenutzt);
    const uint64_t pixelBytes = uint64_t(ZeilenBytes(breite, tiefe)) * uint64_t(zeilen);
    // versatz is compared with laenge first, because the unsigned subtraction would wrap
    // otherwise. An 8-bit picture of 10 x 10 with a 40-byte header and full table needs its pixels
    // at 1078 or later and 120 bytes from there.
    if (tabellenEnde > versatz || versatz > laenge || pixelBytes > laenge - versatz)
        return std::nullopt;
    aufbau.pixel = size_t(versatz);
    return aufbau;
}

std::optional<Pixelbild> BitmapLesen(std::span<const uint8_t> datei)
{
    const auto aufbau = BitmapAufbau(datei);
    if (!aufbau)
        return std::nullopt;
    // The layout was checked against this same buffer, which is the condition DibPixel sets.
    return DibPixel(datei, *aufbau);
}

}  // namespace zelqor::ikon
