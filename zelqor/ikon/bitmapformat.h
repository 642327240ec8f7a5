#pragma once

#include "common/util/bildgrenze.h"
#include "zelqor/ikon/farbreduktion.h"
#include "zelqor/ikon/pixelbild.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// The device-independent bitmap at the six depths and the bitmap file around it.
namespace zelqor::ikon {

// 1, 4, 8, 16, 24 or 32.
bool GueltigeTiefe(int tiefe);
// Colour-table entries written at a depth: 2, 16, 256; 0 above 8 bit.
int Tabelleneintraege(int tiefe);
// Bytes of one pixel row at a depth, padded to a multiple of four.
int64_t ZeilenBytes(int64_t breite, int tiefe);
// Bytes of one row of a one-bit mask.
int64_t MaskenZeilenBytes(int64_t breite);

// A colour value (0x00BBGGRR) as a colour-table entry: red and blue exchanged, so that its
// little-endian bytes are blue, green, red, 0.
uint32_t FarbeAlsRGBQuad(uint32_t farbe);

// The picture's pixels at a depth, rows bottom first, and the colour table the indices
// refer to (empty above 8 bit). At 1 bit the table is black and white; at 4 and 8 bit the
// colour reduction chooses it; 16 bit keeps the top 5 bits of each colour; 32 bit keeps
// each pixel's alpha. Excluded pixels come out black.
struct Dib {
    std::vector<uint32_t> tabelle;
    std::vector<uint8_t> zeilen;
};
Dib DibKodieren(const Pixelbild& bild, int tiefe, const Reduktionsvorgaben& vorgaben = {});

// Where the parts of a device-independent bitmap lie in a buffer.
struct DibAufbau {
    int breite = 0;
    int hoehe = 0;
    int tiefe = 0;
    bool vonOben = false;         // rows top first (a negative height)
    size_t tabelle = 0;           // offset of the colour table
    size_t tabelleneintraege = 0;  // entries it holds
    size_t pixel = 0;             // offset of the first stored row
};
// The pixels, read from a buffer whose bounds the caller has checked against the layout.
// Indices past the table's end read as black; alpha is kept at 32 bit and 0 elsewhere.
Pixelbild DibPixel(std::span<const uint8_t> daten, const DibAufbau& aufbau);

// The bitmap file of the picture at depth d (the layout of a file with a 40-byte info
// header, rows bottom first; above 8 bit one zero table entry sits before the pixels).
// A palette of exactly as many colour values as the depth has table entries replaces
// the table's entries after the pixels were mapped (at 1 bit: the black and the white
// pixels take the palette's two colours). `behalten` is a colour value that the reduction
// keeps exactly. Returns the file's length with the bytes in `datei`, -1 for a depth not
// among the six, -2 for a picture without pixels; `datei` is then empty.
int64_t BitmapKodieren(const Pixelbild& bild, int tiefe, std::vector<uint8_t>& datei,
                       const std::vector<uint32_t>* palette = nullptr, std::optional<uint32_t> behalten = {});

// The layout of an uncompressed bitmap file at one of the six depths (info header of 40
// bytes or one of its longer versions), rows stored either way. Anything else, and any
// file whose fields do not fit its length, gives none.
std::optional<DibAufbau> BitmapAufbau(std::span<const uint8_t> datei);
// The pixels of such a file; no picture where BitmapAufbau gives no layout.
std::optional<Pixelbild> BitmapLesen(std::span<const uint8_t> datei);

}  // namespace zelqor::ikon
