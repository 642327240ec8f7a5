/*
 * Checks the byte layout of encoded icons and bitmaps, their way back into pixels, and the
 * reduction of a picture to a small colour table. Generated pictures go through IconKodieren or
 * BitmapKodieren, and the tests then read header fields, table entries, pixels and mask bits at
 * fixed offsets with the little-endian helpers. Other tests pass the encoded bytes on to IconLesen
 * or BitmapLesen, in several cases after patching single bytes or header fields to build inputs
 * the encoders do not write. The reduction is tested directly through its table and index, and
 * indirectly through low-depth icons. The tests share helpers and constants but no changing state,
 * so their order does not matter.
 */
#include "tests/native/ikon_schlechte_dateien.h"
#include "tests/native/ikon_testbilder.h"
#include "zelqor/ikon/bitmapformat.h"
#include "zelqor/ikon/farbreduktion.h"
#include "zelqor/ikon/iconformat.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <vector>

using namespace zelqor::ikon;

namespace {

// Puts the low byte first, so the bytes 0x34 0x12 give 0x1234. There is no bounds check: the
// caller must know that the vector reaches past the field, which is why tests assert the length
// first where they can.
uint32_t Feld16(const std::vector<uint8_t>& d, size_t stelle) { return d[stelle] | uint32_t(d[stelle + 1]) << 8; }
uint32_t Feld32(const std::vector<uint8_t>& d, size_t stelle) { return Feld16(d, stelle) | Feld16(d, stelle + 2) << 16; }

constexpr uint32_t MAGENTA = 0x00FF00FFu;  // as a colour value and as a pixel alike

// A picture of edge n: the photo with a magenta square in its top-left quarter and three
// pixels that differ from magenta by one in one component each.
Pixelbild MitTransparenterEcke(int n)
{
    Pixelbild bild = ikon_test::FotoTestbild(n);
    for (int y = 0; y < n / 2; ++y)
        for (int x = 0; x < n / 2; ++x)
            bild.at(x, y) = MAGENTA;
    // The near misses lie in the last column, outside the square, and use rows 0 to 2, so n must
    // be at least 3. They expose any comparison with the transparent colour that is not exact.
    bild.at(n - 1, 0) = 0x00FE00FFu;
    bild.at(n - 1, 1) = 0x00FF01FFu;
    bild.at(n - 1, 2) = 0x00FF00FEu;
    return bild;
}

// Computes the mask position from the layout instead of reading it from the header. With n = 20 at
// 1 bit the mask starts at 62 + 8 + 4 * 20 = 150; pixel (19, 0) lies in the last stored row, at
// byte 150 + 76 + 2 = 228, bit 4.
bool MaskenBitGesetzt(const std::vector<uint8_t>& icon, int n, int tiefe, int x, int y)
{
    const size_t maske = 62 + 4 * size_t(Tabelleneintraege(tiefe)) + size_t(ZeilenBytes(n, tiefe)) * size_t(n);
    // Rows are stored bottom up, so picture row y is stored row n - 1 - y. Within a byte the
    // leftmost pixel is the highest bit.
    const size_t zeile = size_t(MaskenZeilenBytes(n)) * size_t(n - 1 - y);
    return (icon[maske + zeile + size_t(x / 8)] >> (7 - x % 8)) & 1;
}

// One edge and depth together with the length expected for the whole file, mask included.
struct IconGroesse {
    int n;
    int tiefe;
    size_t laenge;
};

TEST(IconKodieren, DateilaengeUndKopfJeGroesseUndTiefe)
{
    // Lengths are 62 header bytes, the table, the colour rows and the mask rows, with rows padded
    // to four bytes. For 16 px at 4 bit that is 62 + 64 + 16 * 8 + 16 * 4 = 318. The odd edges
    // test the padding: 33 px at 24 bit need 99 bytes, stored as 100, and 33 mask bits take 8
    // bytes.
    const IconGroesse faelle[] = {
        {16, 4, 318}, {32, 4, 766}, {32, 8, 2238}, {24, 1, 262}, {48, 32, 9662},
        {256, 32, 62 + 256 * 256 * 4 + 256 * 32}, {1, 1, 78}, {33, 24, 62 + 33 * 100 + 33 * 8}, {17, 16, 62 + 17 * 36 + 17 * 4},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(testing::Message() << fall.n << " px, " << fall.tiefe << " Bit");
        const auto icon = IconKodieren(ikon_test::FotoTestbild(fall.n), fall.tiefe, MAGENTA);
        // Must stop the test on failure, since the field reads below index the vector unchecked.
        ASSERT_EQ(icon.size(), fall.laenge);
        EXPECT_EQ(Feld16(icon, 2), 1u);
        EXPECT_EQ(Feld16(icon, 4), 1u);
        // The directory has one byte per edge, so 256 is stored as 0.
        EXPECT_EQ(icon[6], fall.n == 256 ? 0 : fall.n);
        EXPECT_EQ(icon[7], fall.n == 256 ? 0 : fall.n);
        // The colour count is also a single byte: 256 entries at 8 bit do not fit and give 0, the
        // same as the depths without a table.
        EXPECT_EQ(icon[8], fall.tiefe == 1 ? 2 : (fall.tiefe == 4 ? 16 : 0));
        EXPECT_EQ(Feld16(icon, 12), uint32_t(fall.tiefe));
        // The directory entry gives the size of the image data alone, without the 22 bytes of file
        // header and directory that come before it.
        EXPECT_EQ(Feld32(icon, 14), fall.laenge - 22);
        EXPECT_EQ(Feld32(icon, 18), 22u);
        EXPECT_EQ(Feld32(icon, 22), 40u);
        EXPECT_EQ(Feld32(icon, 26), uint32_t(fall.n));
        // An icon's info header counts the colour rows and the mask rows together, hence twice the
        // edge.
        EXPECT_EQ(Feld32(icon, 30), uint32_t(2 * fall.n));
        // The image size field covers the colour rows only; the mask is left out.
        EXPECT_EQ(Feld32(icon, 42), uint32_t(ZeilenBytes(fall.n, fall.tiefe) * fall.n));
        EXPECT_EQ(Feld32(icon, 54), uint32_t(Tabelleneintraege(fall.tiefe)));
    }
}

TEST(IconKodieren, FalscheKanteOderTiefeGibtNichts)
{
    // Valid edges run from 1 to 256, so 0 and 257 are the nearest values outside. The other two
    // cases are a picture that is not square and a depth of 2 bits.
    EXPECT_TRUE(IconKodieren(Pixelbild(0, 0), 8, {}).empty());
    EXPECT_TRUE(IconKodieren(Pixelbild(257, 257), 8, {}).empty());
    EXPECT_TRUE(IconKodieren(Pixelbild(16, 15), 8, {}).empty());
    EXPECT_TRUE(IconKodieren(Pixelbild(16, 16), 2, {}).empty());
}

TEST(IconKodieren, MaskenbitsGenauFuerDieTransparenteFarbe)
{
    const int n = 20;
    const Pixelbild bild = MitTransparenterEcke(n);
    // At low depths the near-magenta pixels may share a table entry with other colours, so the
    // mask has to come from the original pixels and not from the reduced ones.
    for (int tiefe : {1, 4, 8, 16, 24, 32}) {
        SCOPED_TRACE(testing::Message() << tiefe << " Bit");
        const auto icon = IconKodieren(bild, tiefe, MAGENTA);
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x)
                ASSERT_EQ(MaskenBitGesetzt(icon, n, tiefe, x, y), bild.at(x, y) == MAGENTA) << x << "," << y;
        // The mask's padding bits beyond the edge stay clear (top row: pixels 20 to 31).
        EXPECT_EQ(icon[icon.size() - 2] & 0x0F, 0);
        // A row of 20 pixels takes four mask bytes. The top row is stored last, so the file's
        // final byte covers pixels 24 to 31, and the low half of the third covers 20 to 23.
        EXPECT_EQ(icon.back(), 0);
    }
}

TEST(IconKodieren, ZweiunddreissigBitTransparentNullSonstDeckend)
{
    const int n = 8;
    const Pixelbild bild = MitTransparenterEcke(n);
    const auto icon = IconKodieren(bild, 32, MAGENTA);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            // There is no table at 32 bit and rows need no padding, so pixels follow the header
            // directly. Pixel (0, 0) with n = 8 is at 62 + 4 * 56 = 286.
            const size_t p = 62 + 4 * (size_t(n - 1 - y) * n + size_t(x));
            // The stored order blue, green, red, alpha reads as 0xAARRGGBB, which is the picture's
            // own pixel order with alpha on top.
            const uint32_t wert = Feld32(icon, p);
            if (bild.at(x, y) == MAGENTA)
                EXPECT_EQ(wert, 0u);
            else
                EXPECT_EQ(wert, bild.at(x, y) | 0xFF000000u);
        }
}

TEST(IconKodieren, OhneTransparenteFarbeAllesDeckend)
{
    // The picture still contains magenta, so this shows that the colour has no special meaning
    // unless it is passed in.
    const auto icon = IconKodieren(MitTransparenterEcke(8), 32, std::nullopt);
    for (size_t p = 62; p < 62 + 8 * 8 * 4; p += 4)
        EXPECT_EQ(icon[p + 3], 255) << p;
    // The last 8 rows of 4 bytes are the mask, which must stay zero throughout.
    for (size_t p = 62 + 8 * 8 * 4; p < icon.size(); ++p)
        EXPECT_EQ(icon[p], 0) << p;
}

// The platform draws a masked pixel by inverting the screen with the pixel's colour: only an
// exact black keeps the transparent area clear, also when the table is chosen by median cut.
TEST(IconKodieren, TransparentePixelSindGenauSchwarz)
{
    const int n = 32;
    for (int tiefe : {4, 8}) {
        const auto icon = IconKodieren(MitTransparenterEcke(n), tiefe, MAGENTA);
        const size_t eintraege = size_t(Tabelleneintraege(tiefe));
        // Pixel (0, 0) is transparent: the first pixel of the last stored row.
        const size_t zeile = 62 + 4 * eintraege + size_t(ZeilenBytes(n, tiefe)) * (n - 1);
        // At 4 bit two pixels share a byte and the left one is in the high half.
        const uint32_t index = tiefe == 4 ? icon[zeile] >> 4 : icon[zeile];
        EXPECT_EQ(Feld32(icon, 62 + 4 * index), 0u) << tiefe << " Bit";
    }
}

// Pictures that a depth holds exactly come back unchanged.
TEST(IconLesen, RundwegJeTiefe)
{
    const int n = 24;
    Pixelbild zweifarbig(n, n, 0x00FFFFFF), sechzehn(n, n), foto = MitTransparenterEcke(n);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            if ((x * y) % 3 == 0)
                zweifarbig.at(x, y) = 0;
            // Yields exactly 16 colours, since red and green both follow (x + y) % 16. A 4-bit
            // table can therefore hold them without loss.
            sechzehn.at(x, y) = Pixel(16 * ((x + y) % 16), 255 - 16 * ((x + y) % 16), 0x80);
        }
    struct Fall {
        int tiefe;
        const Pixelbild* bild;
        // Largest difference allowed per colour component. At 16 bit a component keeps five bits,
        // and losing the lower three changes it by at most 7.
        int toleranz;
    } faelle[] = {{1, &zweifarbig, 0}, {4, &sechzehn, 0}, {8, &sechzehn, 0}, {16, &foto, 7}, {24, &foto, 0}, {32, &foto, 0}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(testing::Message() << fall.tiefe << " Bit");
        const auto gelesen = IconLesen(IconKodieren(*fall.bild, fall.tiefe, MAGENTA), 0x00FFFFFF);
        ASSERT_TRUE(gelesen);
        EXPECT_EQ(gelesen->breite, n);
        EXPECT_EQ(gelesen->hoehe, n);
        EXPECT_EQ(gelesen->tiefe, fall.tiefe);
        // Turns the read icon data back into a picture with alpha in the top byte, so both sides
        // can be compared by x and y.
        const Pixelbild pixel = IconbildPixel(*gelesen);
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                const uint32_t vorher = fall.bild->at(x, y), nachher = pixel.at(x, y);
                if (vorher == MAGENTA) {
                    // Transparent: alpha 0 below 32 bit; at 32 bit the white background with alpha 0.
                    ASSERT_EQ(nachher >> 24, 0u) << x << "," << y;
                    if (fall.tiefe == 32) {
                        ASSERT_EQ(nachher, 0x00FFFFFFu) << x << "," << y;
                    }
                    // The colour under a transparent pixel is not expected to survive, so the
                    // comparison below is skipped.
                    continue;
                }
                ASSERT_EQ(nachher >> 24, 255u) << x << "," << y;
                for (int k = 0; k < 3; ++k)
                    ASSERT_LE(std::abs(int((vorher >> 8 * k) & 0xFF) - int((nachher >> 8 * k) & 0xFF)), fall.toleranz)
                        << x << "," << y;
            }
    }
}

TEST(IconLesen, HalbdurchsichtigesPixelUeberDemHintergrund)
{
    // The file has 62 header bytes, 16 pixel bytes and then the mask from byte 78. Bottom row
    // first, the pixels at 62 and 66 are the left and right one of the lower row.
    auto icon = IconKodieren(Pixelbild(2, 2, Pixel(200, 0, 0)), 32, std::nullopt);
    // Bottom-left pixel (stored first): red 200, green 10, blue 0, alpha 128.
    icon[62] = 0;
    icon[63] = 10;
    icon[64] = 200;
    icon[65] = 128;
    // Bottom-right: alpha 200 but its mask bit set, which counts as alpha 0 and is cleared.
    icon[66 + 3] = 200;
    // The first mask row belongs to the bottom picture row, and 0x40 is the bit for x = 1.
    icon[62 + 16] |= 0x40;
    struct Fall {
        // A colour value with red in the low byte, unlike the stored pixels: 0x0000FF is red,
        // which is why the third case raises red to 227 and leaves blue at 0.
        uint32_t hintergrund;
        uint8_t blau, gruen, rot;
    } faelle[] = {
        {0x000000, 0, 5, 100},        // 200 - 200*127/255 = 100.4; 10 - 10*127/255 = 5.02
        {0xFFFFFF, 127, 132, 227},    // 0 + 255*127/255; 10 + 245*127/255 = 132.0; 200 + 55*127/255 = 227.4
        {0x0000FF, 0, 5, 227},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(testing::Message() << std::hex << fall.hintergrund);
        const auto gelesen = IconLesen(icon, fall.hintergrund);
        ASSERT_TRUE(gelesen);
        // The data starts at the info header, 22 bytes into the file, so file offset 62 is offset
        // 40 here.
        const auto& d = gelesen->daten;
        EXPECT_EQ(d[40], fall.blau);
        EXPECT_EQ(d[41], fall.gruen);
        EXPECT_EQ(d[42], fall.rot);
        EXPECT_EQ(d[43], 128) << "alpha stays";
        // The masked pixel became the background and its mask bit is gone.
        EXPECT_EQ(d[44], fall.hintergrund >> 16 & 0xFF);
        EXPECT_EQ(d[45], fall.hintergrund >> 8 & 0xFF);
        EXPECT_EQ(d[46], fall.hintergrund & 0xFF);
        EXPECT_EQ(d[40 + 16] & 0x40, 0);
    }
}

TEST(IconLesen, KanteZweihundertsechsundfuenfzigBleibtUngemischt)
{
    auto icon = IconKodieren(MitTransparenterEcke(256), 32, MAGENTA);
    ASSERT_EQ(icon[6], 0);
    ASSERT_EQ(Feld32(icon, 30), 512u);
    icon[62 + 3] = 128;  // a half-transparent pixel stays as stored
    const auto gelesen = IconLesen(icon, 0x00FFFFFF);
    ASSERT_TRUE(gelesen);
    EXPECT_EQ(gelesen->breite, 256);
    EXPECT_EQ(gelesen->hoehe, 256);
    // Compares everything after the directory, so header, pixels and mask must all come back as
    // stored, with no blending and no mask bits cleared.
    EXPECT_TRUE(std::equal(gelesen->daten.begin(), gelesen->daten.end(), icon.begin() + 22));
}

TEST(IconLesen, ZweiunddreissigBitBrauchtEinenHintergrund)
{
    const auto icon = IconKodieren(ikon_test::FotoTestbild(16), 32, {});
    // The 32-bit path blends with a background and gives no picture without one. The 8-bit icon in
    // the next check needs none.
    EXPECT_FALSE(IconLesen(icon, std::nullopt));
    EXPECT_TRUE(IconLesen(IconKodieren(ikon_test::FotoTestbild(16), 8, {}), std::nullopt));
}

TEST(IconLesen, SchlechteDateienGebenKeinBild)
{
    for (const auto& fall : ikon_test::SchlechteIcons())
        EXPECT_FALSE(IconLesen(fall.daten, 0x00FFFFFF)) << fall.name;
}

TEST(IconLesen, AngehaengteBytesStoerenNicht)
{
    auto icon = IconKodieren(ikon_test::FotoTestbild(16), 4, {});
    // The file is now longer than the size given in its directory entry, and the reader has to
    // accept that.
    icon.insert(icon.end(), {1, 2, 3});
    EXPECT_TRUE(IconLesen(icon, 0));
}

// Expected offset of the pixels and length of the whole file for one depth.
struct BitmapFall {
    int tiefe;
    size_t versatz;
    size_t laenge;
};

TEST(BitmapKodieren, ZehnMalZehnJeTiefe)
{
    // The offset is 14 + 40 header bytes plus the table: 54 + 8 = 62 at 1 bit. Above 8 bit a
    // single zero entry takes its place, giving 58. Rows are padded to four bytes, so 10 pixels at
    // 24 bit take 32 bytes and the file 58 + 320 = 378.
    const BitmapFall faelle[] = {
        {1, 62, 102}, {4, 118, 118 + 80}, {8, 1078, 1078 + 120}, {16, 58, 58 + 200}, {24, 58, 378}, {32, 58, 458},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(testing::Message() << fall.tiefe << " Bit");
        std::vector<uint8_t> datei;
        // On success the return value is the file length; failures come back as negative numbers.
        ASSERT_EQ(BitmapKodieren(ikon_test::FotoTestbild(10), fall.tiefe, datei), int64_t(fall.laenge));
        ASSERT_EQ(datei.size(), fall.laenge);
        EXPECT_EQ(datei[0], 'B');
        EXPECT_EQ(datei[1], 'M');
        EXPECT_EQ(Feld32(datei, 2), fall.laenge);
        EXPECT_EQ(Feld32(datei, 6), 0u);
        EXPECT_EQ(Feld32(datei, 10), fall.versatz);
        EXPECT_EQ(Feld32(datei, 14), 40u);
        EXPECT_EQ(Feld32(datei, 18), 10u);
        EXPECT_EQ(Feld32(datei, 22), 10u);
        EXPECT_EQ(Feld16(datei, 26), 1u);
        EXPECT_EQ(Feld16(datei, 28), uint32_t(fall.tiefe));
        EXPECT_EQ(Feld32(datei, 34), fall.laenge - fall.versatz);
        // Above 8 bit both colour counts are 0, although the file contains one zero entry there.
        EXPECT_EQ(Feld32(datei, 46), uint32_t(Tabelleneintraege(fall.tiefe)));
        EXPECT_EQ(Feld32(datei, 50), uint32_t(Tabelleneintraege(fall.tiefe)));
        if (fall.tiefe > 8) {
            EXPECT_EQ(Feld32(datei, 54), 0u) << "the zero entry before the pixels";
        }
    }
}

TEST(BitmapKodieren, EinBitMitPaletteUndOhne)
{
    Pixelbild bild(10, 10, 0x00FFFFFF);
    bild.at(0, 9) = 0;  // bottom-left black: first stored row, first bit
    std::vector<uint8_t> datei;
    ASSERT_EQ(BitmapKodieren(bild, 1, datei), 102);
    EXPECT_EQ(Feld32(datei, 54), 0x000000u);
    EXPECT_EQ(Feld32(datei, 58), 0xFFFFFFu);
    // The black pixel has index 0 and its white neighbour index 1, matching the table order
    // checked just above.
    EXPECT_EQ(datei[62] & 0x80, 0);
    EXPECT_EQ(datei[62] & 0x40, 0x40);

    const std::vector<uint32_t> rotGelb = {0x0000FF, 0x00FFFF};  // colour values red, yellow
    // A palette of matching length replaces the table entries but leaves the indices alone. Black
    // had index 0 and so becomes red, and white becomes yellow.
    ASSERT_EQ(BitmapKodieren(bild, 1, datei, &rotGelb), 102);
    EXPECT_EQ(Feld32(datei, 54), 0xFF0000u) << "red as a table entry";
    EXPECT_EQ(Feld32(datei, 58), 0xFFFF00u) << "yellow as a table entry";
    const auto gelesen = BitmapLesen(datei);
    ASSERT_TRUE(gelesen);
    EXPECT_EQ(gelesen->at(0, 9), 0xFF0000u);
    EXPECT_EQ(gelesen->at(1, 9), 0xFFFF00u);

    // A palette of another length leaves the table as the mapping made it.
    const std::vector<uint32_t> drei = {0x0000FF, 0x00FFFF, 0xFF0000};
    ASSERT_EQ(BitmapKodieren(bild, 1, datei, &drei), 102);
    EXPECT_EQ(Feld32(datei, 54), 0x000000u);
}

TEST(BitmapKodieren, FalscheTiefeOderLeeresBild)
{
    // Filled beforehand to show that a failed call also empties the output.
    std::vector<uint8_t> datei{1, 2, 3};
    EXPECT_EQ(BitmapKodieren(ikon_test::FotoTestbild(10), 2, datei), -1);
    EXPECT_TRUE(datei.empty());
    // A picture with a zero edge has its own error code, separate from the one for an unsupported
    // depth.
    EXPECT_EQ(BitmapKodieren(Pixelbild(0, 5), 24, datei), -2);
    EXPECT_TRUE(datei.empty());
}

TEST(BitmapLesen, RundwegJeTiefe)
{
    // Width 13 forces row padding at 8 bit (13 to 16 bytes) and 24 bit (39 to 40). With only 91
    // pixels, the colours fit a 256-entry table, so even 8 bit must be exact.
    Pixelbild bild(13, 7);
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 13; ++x)
            bild.at(x, y) = (x + y) % 2 ? 0x00FFFFFFu : Pixel(x * 19, y * 36, 200);
    for (int tiefe : {8, 24, 32}) {
        SCOPED_TRACE(testing::Message() << tiefe << " Bit");
        std::vector<uint8_t> datei;
        BitmapKodieren(bild, tiefe, datei);
        const auto gelesen = BitmapLesen(datei);
        ASSERT_TRUE(gelesen);
        ASSERT_EQ(gelesen->breite, 13);
        ASSERT_EQ(gelesen->hoehe, 7);
        for (int y = 0; y < 7; ++y)
            for (int x = 0; x < 13; ++x)
                EXPECT_EQ(gelesen->at(x, y) & 0xFFFFFF, bild.at(x, y)) << x << "," << y;
    }
}

TEST(BitmapLesen, ZeilenVonObenUndLangerKopf)
{
    std::vector<uint8_t> datei;
    Pixelbild bild(3, 2);
    bild.at(0, 0) = 0x112233;
    bild.at(2, 1) = 0x445566;
    BitmapKodieren(bild, 24, datei);
    // Rows top first: the rows swapped and the height negative.
    auto vonOben = datei;
    // Three pixels at 24 bit take 9 bytes, padded to 12, so the two stored rows are at 58 to 69
    // and 70 to 81. Both copies read from the untouched original, so neither overwrites the
    // other's source.
    std::copy(datei.begin() + 58, datei.begin() + 70, vonOben.begin() + 70);
    std::copy(datei.begin() + 70, datei.begin() + 82, vonOben.begin() + 58);
    ikon_test::Setze32(vonOben, 22, uint32_t(-2));
    auto gelesen = BitmapLesen(vonOben);
    ASSERT_TRUE(gelesen);
    EXPECT_EQ(gelesen->at(0, 0), 0x112233u);
    EXPECT_EQ(gelesen->at(2, 1), 0x445566u);
    // A 124-byte header: 84 more bytes before the pixels.
    auto lang = datei;
    // The extra bytes go in behind the 40-byte header, at 14 + 40 = 54. Header size, pixel offset
    // and file length must then be raised to match: the pixels now start at 142 and the file is 82
    // + 84 = 166 bytes long.
    lang.insert(lang.begin() + 54, 84, 0);
    ikon_test::Setze32(lang, 14, 124);
    ikon_test::Setze32(lang, 10, 58 + 84);
    ikon_test::Setze32(lang, 2, uint32_t(lang.size()));
    gelesen = BitmapLesen(lang);
    ASSERT_TRUE(gelesen);
    EXPECT_EQ(gelesen->at(0, 0), 0x112233u);
}

TEST(BitmapLesen, SchlechteDateienGebenKeinBild)
{
    for (const auto& fall : ikon_test::SchlechteBitmaps())
        EXPECT_FALSE(BitmapLesen(fall.daten)) << fall.name;
}

TEST(FarbeAlsRGBQuad, RotUndBlauGetauscht)
{
    EXPECT_EQ(FarbeAlsRGBQuad(0x00FF0000u), 0x000000FFu);
    EXPECT_EQ(FarbeAlsRGBQuad(0x000000FFu), 0x00FF0000u);
    EXPECT_EQ(FarbeAlsRGBQuad(0x00123456u), 0x00563412u);
    // The top byte is dropped and does not reach the table entry.
    EXPECT_EQ(FarbeAlsRGBQuad(0x80123456u), 0x00563412u);
}

TEST(Farbreduktion, WenigeFarbenBleibenGenau)
{
    Pixelbild bild(16, 16);
    // Steps of 17 spread 16 values over 0 to 255, so the picture has as many colours as the table
    // has entries and nothing may be merged or shifted.
    for (int i = 0; i < 256; ++i)
        bild.pixel[size_t(i)] = Pixel((i % 16) * 17, 255 - (i % 16) * 17, 100);
    const auto reduziert = FarbenReduzieren(bild, 16);
    ASSERT_EQ(reduziert.tabelle.size(), 16u);
    for (size_t i = 0; i < bild.pixel.size(); ++i)
        ASSERT_EQ(reduziert.tabelle[reduziert.index[i]], bild.pixel[i]) << i;
}

TEST(Farbreduktion, AchtBitFotoUeberDreissigDezibel)
{
    const Pixelbild foto = ikon_test::FotoTestbild(256);
    const auto reduziert = FarbenReduzieren(foto, 256);
    Pixelbild ergebnis(256, 256);
    // Rebuilds the picture by looking up each pixel's index in the table, which is how the result
    // of a reduction is meant to be used.
    for (size_t i = 0; i < foto.pixel.size(); ++i)
        ergebnis.pixel[i] = reduziert.tabelle[reduziert.index[i]];
    const double psnr = ikon_test::PSNR(foto, ergebnis);
    // Puts the measured value in the test report, so a drop can be seen before it reaches the
    // limit.
    RecordProperty("PSNR", std::to_string(psnr));
    EXPECT_GE(psnr, 30.0);
}

TEST(Farbreduktion, BehalteneFarbeBleibtGanzUndAllein)
{
    const Pixelbild bild = MitTransparenterEcke(64);
    for (int eintraege : {16, 256}) {
        Reduktionsvorgaben vorgaben;
        vorgaben.behalten = MAGENTA;
        const auto reduziert = FarbenReduzieren(bild, eintraege, vorgaben);
        // Checks both directions: kept pixels get the exact colour, and no other pixel, not even
        // one that differs by 1, may land on that entry.
        for (size_t i = 0; i < bild.pixel.size(); ++i)
            ASSERT_EQ(reduziert.tabelle[reduziert.index[i]] == MAGENTA, bild.pixel[i] == MAGENTA) << eintraege << ": " << i;
    }
}

TEST(Farbreduktion, AusgenommenePixelNehmenSchwarzUndStreuenNicht)
{
    // Half white, half excluded grey: without exclusion the grey would pull in a second colour.
    Pixelbild bild(8, 8, 0x00FFFFFF);
    Reduktionsvorgaben vorgaben;
    // One flag per pixel, in the same order as the picture's pixel vector.
    vorgaben.ausgenommen.assign(64, false);
    for (int i = 0; i < 32; ++i) {
        bild.pixel[size_t(i)] = 0x00808080;
        vorgaben.ausgenommen[size_t(i)] = true;
    }
    const auto reduziert = FarbenReduzieren(bild, 16, vorgaben);
    std::set<uint32_t> farben;
    for (size_t i = 0; i < 64; ++i)
        farben.insert(reduziert.tabelle[reduziert.index[i]]);
    // The set must match exactly: grey or a mixed tone would show that excluded pixels had
    // affected the table or their neighbours.
    EXPECT_EQ(farben, (std::set<uint32_t>{0x000000u, 0xFFFFFFu}));
}

TEST(Farbreduktion, GleichesBildGleicheBytes)
{
    const Pixelbild foto = ikon_test::FotoTestbild(64);
    // Encodes the same picture twice at the two depths that need a reduced table, so any
    // dependence on leftover state or chance would show up as differing bytes.
    EXPECT_EQ(IconKodieren(foto, 4, MAGENTA), IconKodieren(foto, 4, MAGENTA));
    EXPECT_EQ(IconKodieren(foto, 8, MAGENTA), IconKodieren(foto, 8, MAGENTA));
}

}  // namespace
