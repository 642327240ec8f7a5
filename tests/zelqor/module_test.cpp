/*
 * Checks the snapshot program's modules one by one, from key tables, error list and sounds through
 * bitmaps, scaling and read-ahead to the gallery, its album pages and the update text. Many tests
 * run a table of cases through one function. The larger picture tests compare two routes to the
 * same result: Skaliert with FlaechenmittelPlain, BmpDaten with BitmapKodieren, BildLesenBegrenzt
 * with BildLesen followed by Begrenzt, and Vorausleser with BildLesenBegrenzt. Zufallsbild fills
 * their pictures from a start value fixed in the test, so a failure can be repeated.
 */
#include "common/runtime/einstellungen.h"
#include "common/runtime/ressourcen.h"
#include "common/util/pfade.h"
#include "common/util/seitentext.h"
#include "common/util/textdateien.h"
#include "common/util/texte.h"
#include "tests/common/util_testhilfen.h"
#include "tests/support/eigene_einstellungen.h"
#include "tests/support/recording_sound.h"
#include "zelqor/bild/bildablage.h"
#include "zelqor/bild/pixelbild.h"
#include "zelqor/dienste/dienste.h"
#include "zelqor/dienste/galeriealbum.h"
#include "zelqor/galerie/cachenamen.h"
#include "zelqor/galerie/galeriefeld.h"
#include "zelqor/galerie/raster.h"
#include "zelqor/galerie/vorausleser.h"
#include "zelqor/ikon/bitmapformat.h"
#include "zelqor/rahmen/aktualisierung.h"
#include "zelqor/rahmen/befehle.h"
#include "zelqor/rahmen/fehlerliste.h"
#include "zelqor/rahmen/ton.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

namespace {

using zelqor::Befehl;
using zelqor::Tastenwirkung;

TEST(Tastentabelle, KeysOfTheSnapshotWindow)
{
    struct Fall {
        int taste;
        int shift;
        int seite;
        Tastenwirkung erwartet;
    };
    // The page is part of the lookup: key 46 gives BilderLoeschen on page 2, KopieLeeren on page 1
    // and Keiner on page 3. Several keys may share one command, as 32, 19 and 35 do for
    // RekorderUmschalten.
    const Fall faelle[] = {
        {'1', 2, 1, {false, Befehl::FotoAktivesFenster}},
        {'1', 0, 1, {true, Befehl::Keiner}},  // "1" without Ctrl is any other key
        {18, 0, 2, {false, Befehl::MenuZeigen}},
        {46, 0, 2, {false, Befehl::BilderLoeschen}},
        {46, 0, 1, {false, Befehl::KopieLeeren}},
        {46, 0, 3, {true, Befehl::Keiner}},
        {32, 0, 1, {true, Befehl::RekorderUmschalten}},
        {19, 0, 2, {true, Befehl::RekorderUmschalten}},
        {35, 0, 2, {true, Befehl::RekorderUmschalten}},
        {13, 0, 1, {true, Befehl::Snapshot}},
        {17, 2, 2, {true, Befehl::NaechsteSeite}},
        {9, 0, 4, {true, Befehl::NaechsteSeite}},
        {27, 0, 4, {true, Befehl::Abbrechen}},
        {112, 0, 1, {true, Befehl::Kopieren}},
        {115, 0, 1, {true, Befehl::KopierenViertel}},
        {119, 0, 1, {true, Befehl::KopierenAchtel}},
        {113, 0, 1, {true, Befehl::Standardprogramm}},
        {114, 0, 2, {true, Befehl::DateinameInfo}},
        {116, 0, 1, {true, Befehl::Ausschneiden}},
        {118, 0, 1, {true, Befehl::Sekundentakt}},
        {109, 0, 3, {true, Befehl::ZoomMinus}},
        {34, 0, 3, {true, Befehl::ZoomPlus}},
        {121, 0, 2, {true, Befehl::Fensterkopie}},
        {'A', 0, 2, {true, Befehl::Keiner}},
    };
    for (const Fall& fall : faelle)
        EXPECT_EQ(zelqor::TastenBefehl(fall.taste, fall.shift, fall.seite), fall.erwartet)
            << fall.taste << " shift " << fall.shift << " page " << fall.seite;
}

TEST(Tastentabelle, BarKeysAndGalleryButtons)
{
    EXPECT_EQ(zelqor::LeistenBefehl(L"Foto"), Befehl::FotoKnopf);
    EXPECT_EQ(zelqor::LeistenBefehl(L"Beenden"), Befehl::Beenden);
    EXPECT_EQ(zelqor::LeistenBefehl(L"LED"), Befehl::Zwischenablage);
    // A name that is not in the table gives an empty result instead of some default command.
    EXPECT_FALSE(zelqor::LeistenBefehl(L"unbekannt"));
    // Has to stop the test on failure, since the next lines index entries 3 and 9.
    ASSERT_EQ(zelqor::Galerieknoepfe().size(), 16u);
    EXPECT_EQ(zelqor::Galerieknoepfe()[3].caption, std::wstring(L"50"));
    EXPECT_EQ(zelqor::Galerieknoepfe()[9].befehl, Befehl::Fensterposition);
}

TEST(Fehlerliste, EntriesGoFirstAndALongListIsCut)
{
    // The third field of SYSTEMTIME is the weekday and the fourth the day of the month, so "Mo"
    // comes from the 1 and not from the 15.
    const SYSTEMTIME zeit{2024, 1, 1, 15, 9, 5, 7, 0};  // Monday, 15 January 2024
    EXPECT_EQ(zelqor::FehlerlisteMitEintrag(L"", L"5 = x", zeit), L"2024-01-15 Mo 09:05:07  5 = x\r\n");
    // At most 10,000 characters of the old list are kept: exactly that many stay whole, while
    // 10,003 lose the last three and get "..." in their place. The new entry does not count
    // towards this limit.
    const std::wstring genau(10000, L'a');
    EXPECT_EQ(zelqor::FehlerlisteMitEintrag(genau, L"e", zeit), L"2024-01-15 Mo 09:05:07  e\r\n" + genau);
    const std::wstring lang = genau + L"bcd";
    EXPECT_EQ(zelqor::FehlerlisteMitEintrag(lang, L"e", zeit), L"2024-01-15 Mo 09:05:07  e\r\n" + genau + L"...");
}

TEST(Cachenamen, NamesOfStoredCopies)
{
    const SYSTEMTIME zeit{2024, 1, 1, 15, 12, 34, 56, 0};
    // The time is written with dots, since a Windows file name cannot hold colons; the temporary
    // name and .bmp follow it.
    EXPECT_EQ(zelqor::CacheBildname(zeit, L"rad3A1F2.tmp"), L"2024.01.15 Mo 12.34.56rad3A1F2.tmp.bmp");
    EXPECT_EQ(zelqor::MiniPfad(L"C:\\c\\2024.01.15 Mo 12.34.56radA.tmp.bmp"), L"C:\\c\\Mini2024.01.15 Mo 12.34.56radA.tmp.bmp");
    // Only the file name loses its "mini": a folder named Dominik stays as it is.
    EXPECT_EQ(zelqor::VollbildAusMini(L"C:\\Dominik\\Mini\\", L"Mini2024.01.15 Mo radA.tmp.bmp"),
              L"C:\\Dominik\\Mini\\2024.01.15 mo rada.tmp.bmp");
    // Each "mini" in the file name goes, at the front or further in and in either case, and the
    // name comes back in lower case.
    EXPECT_EQ(zelqor::VollbildAusMini(L"C:\\x\\", L"MINIbild-mini.bmp"), L"C:\\x\\bild-.bmp");
}

TEST(Ton, OnlySwitchedOnAndTranslated)
{
    EigeneEinstellungen einstellungen;
    RecordingSound klang;
    // ton goes in as a code and comes back changed: with the setting absent or "1" TonSpielen
    // replaces it by the sound's name, with "2" or "0" it leaves it alone.
    struct Fall {
        const wchar_t* setting;
        std::wstring ton;
        const wchar_t* erwartet;  // the caller's variable afterwards
        const wchar_t* gespielt;  // nullptr: nothing played
    };
    // The rows share the settings, so the row without a setting must come first, before a value
    // has been saved. Unknown text falls back to the same sound as 11, and 8 is translated
    // although nothing is played.
    const Fall faelle[] = {
        {nullptr, L"3", L"blubb", L"BLUBB"},
        {L"1", L"11", L"abgebrochen", L"ABGEBROCHEN"},
        {L"1", L"irgendwas", L"abgebrochen", L"ABGEBROCHEN"},
        {L"1", L"8", L"speichern", nullptr},  // no resource in the snapshot program
        {L"2", L"3", L"3", nullptr},
        {L"0", L"standard", L"standard", nullptr},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(testing::Message() << fall.ton.size());
        if (fall.setting)
            SaveSetting(L"Optionen", L"Schaltertöne", fall.setting);
        // The recorder still holds the calls of earlier rows, so each row counts from here.
        const size_t vorher = klang.Aufrufe().size();
        // The call writes to its argument, so it gets a copy and the table stays as it is.
        std::wstring ton = fall.ton;
        zelqor::TonSpielen(ton);
        EXPECT_EQ(ton, fall.erwartet);
        if (fall.gespielt) {
            ASSERT_EQ(klang.Aufrufe().size(), vorher + 1);
            EXPECT_EQ(klang.Aufrufe().back().Daten, RessourceDaten(fall.gespielt, L"MUSIK"));
        } else {
            EXPECT_EQ(klang.Aufrufe().size(), vorher);
        }
    }
}

TEST(Pixelbild, BitmapFilesRoundTrip)
{
    zelqor::Pixelbild bild(3, 2);
    bild.pixel = {0x010203, 0x040506, 0x070809, 0x0A0B0C, 0x0D0E0F, 0x101112};
    const std::string daten = zelqor::BmpDaten(bild);
    EXPECT_EQ(daten.size(), 54u + 4 + 2 * 12);  // headers, one zero table entry, rows of 9 bytes padded to 12
    const auto zurueck = zelqor::BmpAusDaten(daten);
    ASSERT_TRUE(zurueck);
    EXPECT_EQ(zurueck->pixel, bild.pixel);
    const zelqor::Bitmapkopf kopf = zelqor::BitmapKopfAusDaten(daten);
    // The letters BM, read as a little-endian 16-bit number.
    EXPECT_EQ(kopf.Typ, 0x4D42);
    EXPECT_EQ(kopf.Breite, 3);
    EXPECT_EQ(kopf.Hoehe, 2);
    EXPECT_EQ(kopf.Bits, 24);
    EXPECT_EQ(kopf.Bildgroesse, 24u);
    // A damaged file is no picture, and its header reads as zeros where it is missing.
    EXPECT_FALSE(zelqor::BmpAusDaten(daten.substr(0, 60)));
    EXPECT_FALSE(zelqor::BmpAusDaten("BM"));
    // The height sits at offset 22, beyond the 20 bytes left here, so it reads as 0. The 60-byte
    // cut above keeps the headers and the table entry but only 2 of the 24 pixel bytes.
    EXPECT_EQ(zelqor::BitmapKopfAusDaten(daten.substr(0, 20)).Hoehe, 0);
}

TEST(Pixelbild, ScalingAveragesTheCoveredPixels)
{
    zelqor::Pixelbild bild(4, 2);
    bild.pixel = {0x000000, 0x0000FF, 0x00FF00, 0x00FF00, 0x000000, 0x0000FF, 0x00FF00, 0x00FF00};
    // Each target pixel covers 2 x 2 source pixels. Blue on the left is (0 + 255 + 0 + 255) / 4 =
    // 127.5, which rounds up to 128 = 0x80.
    const auto halb = zelqor::Skaliert(bild, 2, 1);
    ASSERT_EQ(halb.pixel.size(), 2u);
    EXPECT_EQ(halb.pixel[0], 0x000080u);  // black and blue mixed
    EXPECT_EQ(halb.pixel[1], 0x00FF00u);
    // Doubling repeats pixels without blending them: index 1 is (1, 0), still over the left source
    // pixel, and index 6 is (2, 1), over the right one.
    const auto doppelt = zelqor::Skaliert(halb, 4, 2);
    EXPECT_EQ(doppelt.pixel[1], 0x000080u);
    EXPECT_EQ(doppelt.pixel[6], 0x00FF00u);
    // A seventh of a uniform picture keeps its colour.
    const auto siebtel = zelqor::Skaliert(zelqor::Pixelbild(700, 350, 0xC82878), 100, 50);
    EXPECT_EQ(siebtel.at(50, 25), 0xC82878u);
}

// Fills a picture from a linear congruential sequence. zufall is taken by reference and carried
// on, so successive pictures differ while a fixed start value gives the same series in each run.
zelqor::Pixelbild Zufallsbild(int breite, int hoehe, uint32_t& zufall)
{
    zelqor::Pixelbild bild(breite, hoehe);
    // Unsigned overflow wraps by definition. The shift binds tighter than the mask: four low bits
    // are dropped, then 24 are kept, which leaves the top byte 0.
    for (uint32_t& p : bild.pixel)
        p = (zufall = zufall * 1103515245u + 12345u) >> 4 & 0x00FFFFFF;
    return bild;
}

// The box filter written out plainly: every target pixel the mean of the source pixels it
// covers, each weighted by the covered area in 1/256 of a pixel along x times along y.
zelqor::Pixelbild FlaechenmittelPlain(const zelqor::Pixelbild& bild, int breite, int hoehe)
{
    // Gives the length of source pixel s that target pixel i covers on one axis, in 1/256 of a
    // pixel. With 3 source and 2 target pixels, target 0 runs from 0 to 384: source 0 gives 256,
    // source 1 gives 128 and source 2 gives 0.
    auto anteil = [](int quelle, int ziel, int i, int s) -> uint64_t {
        // Both ends round down the same way, so the end of target i is the start of target i + 1
        // and no gap opens between them. The products are formed in 64 bits to stay clear of int
        // overflow.
        const int64_t a = int64_t{i} * quelle * 256 / ziel, e = int64_t{i + 1} * quelle * 256 / ziel;
        // Taking e - 1 leaves out a source pixel that begins exactly where the target pixel ends.
        if (s < a / 256 || s > std::min<int64_t>(quelle - 1, (e - 1) / 256))
            return 0;
        // This is the overlap of the two spans. A pixel that passed the check above counts at
        // least 1, even where rounding has shrunk its share to nothing.
        return static_cast<uint64_t>(std::max<int64_t>(1, std::min<int64_t>(e, (s + 1) * 256) - std::max<int64_t>(a, s * 256)));
    };
    zelqor::Pixelbild ziel(breite, hoehe);
    // Each target pixel visits the whole source picture, so the cost is the product of both areas
    // and the sizes in the tests have to stay small.
    for (int y = 0; y < hoehe; ++y)
        for (int x = 0; x < breite; ++x) {
            uint64_t summe[3] = {}, gewicht = 0;
            for (int sy = 0; sy < bild.hoehe; ++sy)
                for (int sx = 0; sx < bild.breite; ++sx) {
                    // Rows and columns are weighed separately and then multiplied; a fully covered
                    // pixel weighs 256 * 256 = 65536.
                    const uint64_t g = anteil(bild.hoehe, hoehe, y, sy) * anteil(bild.breite, breite, x, sx);
                    for (int c = 0; c < 3; ++c)
                        summe[c] += g * ((bild.at(sx, sy) >> (8 * c)) & 0xFF);
                    gewicht += g;
                }
            // Adding half the weight rounds to the nearest value, with halves going up. The OR
            // assembles the colour byte by byte and relies on new pixels starting at 0.
            for (int c = 0; c < 3; ++c)
                ziel.at(x, y) |= static_cast<uint32_t>((summe[c] + gewicht / 2) / gewicht) << (8 * c);
        }
    return ziel;
}

TEST(Pixelbild, BitmapFilesAreTheIconMakersTwentyFourBitFiles)
{
    // Every padding of a row (widths 1 to 5), one row and several, a full-screen width.
    const std::pair<int, int> groessen[] = {{1, 1}, {2, 3}, {3, 2}, {4, 1}, {5, 4}, {1920, 3}};
    uint32_t zufall = 4711;
    for (const auto& [breite, hoehe] : groessen) {
        const zelqor::Pixelbild bild = Zufallsbild(breite, hoehe, zufall);
        std::vector<uint8_t> erwartet;
        ASSERT_GT(zelqor::ikon::BitmapKodieren(bild, 24, erwartet), 0);
        // Whole files are compared byte by byte, including headers and padding: a row of width 5
        // has 15 bytes and is padded to 16.
        EXPECT_EQ(zelqor::BmpDaten(bild), std::string(erwartet.begin(), erwartet.end())) << breite << "x" << hoehe;
    }
    // A picture without pixels gives an empty string, not a file of headers alone, and saving one
    // at the end of the test reports failure.
    EXPECT_EQ(zelqor::BmpDaten(zelqor::Pixelbild{}), "");
    // Files written one after another, a smaller after a larger one: each is its picture's.
    Testordner ordner;
    for (const auto& [breite, hoehe] : {std::pair{1920, 3}, std::pair{5, 4}, std::pair{2, 3}}) {
        const zelqor::Pixelbild bild = Zufallsbild(breite, hoehe, zufall);
        const std::wstring pfad = ordner / (L"b" + std::to_wstring(breite) + L".bmp");
        ASSERT_TRUE(zelqor::BmpSpeichern(pfad, bild));
        EXPECT_EQ(Testordner::Inhalt(pfad), zelqor::BmpDaten(bild)) << breite;
    }
    EXPECT_FALSE(zelqor::BmpSpeichern(ordner / L"leer.bmp", zelqor::Pixelbild{}));
}

TEST(Pixelbild, ScalingIsExactlyTheAreaWeightedMean)
{
    struct Fall {
        int breite, hoehe, zielBreite, zielHoehe;
    };
    // Thumbnails shrunk to the gallery's budget, odd ratios, enlarging, mixed directions,
    // single pixels, and one row or column.
    const Fall faelle[] = {{75, 49, 39, 26}, {71, 47, 38, 25}, {100, 50, 7, 3},  {4, 2, 2, 1},  {2, 1, 4, 2},
                           {5, 3, 3, 5},     {1, 1, 7, 3},     {33, 17, 1, 1},   {40, 1, 13, 1}, {1, 40, 1, 9},
                           {64, 64, 63, 65}};
    uint32_t zufall = 12345;
    for (const Fall& f : faelle) {
        const zelqor::Pixelbild bild = Zufallsbild(f.breite, f.hoehe, zufall);
        const zelqor::Pixelbild ergebnis = zelqor::Skaliert(bild, f.zielBreite, f.zielHoehe);
        ASSERT_EQ(ergebnis.breite, f.zielBreite);
        ASSERT_EQ(ergebnis.hoehe, f.zielHoehe);
        // There is no tolerance, so any change to the rounding in Skaliert has to be made in
        // FlaechenmittelPlain as well.
        EXPECT_EQ(ergebnis.pixel, FlaechenmittelPlain(bild, f.zielBreite, f.zielHoehe).pixel)
            << f.breite << "x" << f.hoehe << " to " << f.zielBreite << "x" << f.zielHoehe;
    }
}

TEST(Pixelbild, ReadingReducedGivesTheReducedPicture)
{
    Testordner ordner;
    uint32_t zufall = 777;
    // maxPixel limits width times height, and 0 means no limit. passt.bmp has 20 * 10 = 200
    // pixels, exactly its limit, while mini.bmp has 75 * 49 = 3675 against 1036 and must shrink.
    struct Fall {
        const wchar_t* name;
        int breite, hoehe, tiefe;
        bool vonOben;
        size_t maxPixel;
    };
    // The gallery's 24-bit thumbnails bottom up and top down, 32 bits, a depth read the
    // usual way, a picture that fits, and no limit.
    const Fall faelle[] = {{L"mini.bmp", 75, 49, 24, false, 1036},  {L"oben.bmp", 75, 49, 24, true, 1036},
                           {L"voll.bmp", 31, 17, 32, false, 100},   {L"index.bmp", 40, 30, 8, false, 300},
                           {L"passt.bmp", 20, 10, 24, false, 200}, {L"frei.bmp", 20, 10, 24, false, 0},
                           {L"linie.bmp", 99, 1, 24, false, 10}};
    for (const Fall& f : faelle) {
        std::vector<uint8_t> datei;
        ASSERT_GT(zelqor::ikon::BitmapKodieren(Zufallsbild(f.breite, f.hoehe, zufall), f.tiefe, datei), 0);
        if (f.vonOben) {
            // The same rows stored top first under a negative height.
            const size_t versatz = datei[10] | datei[11] << 8, zeile = (datei.size() - versatz) / f.hoehe;
            // versatz, read from bytes 10 and 11, is where the pixel data starts, so this copies
            // the headers unchanged. zeile includes the padding: 75 * 3 = 225 bytes are stored as
            // 228.
            std::vector<uint8_t> gedreht(datei.begin(), datei.begin() + versatz);
            // The encoder stores the bottom row first, so walking from the last stored row to the
            // first puts the top row in front.
            for (int y = f.hoehe - 1; y >= 0; --y)
                gedreht.insert(gedreht.end(), datei.begin() + versatz + y * zeile, datei.begin() + versatz + (y + 1) * zeile);
            const int32_t hoehe = -f.hoehe;
            // The height is at offset 22 of the file. Without the negative value the reversed rows
            // would be read as a picture standing on its head; memcpy is used because the offset
            // is not aligned for a 32-bit write.
            std::memcpy(&gedreht[22], &hoehe, 4);
            datei = gedreht;
        }
        const std::wstring pfad = ordner.Datei(f.name, std::string_view(reinterpret_cast<const char*>(datei.data()), datei.size()));
        const auto ganz = zelqor::BildLesen(pfad);
        ASSERT_TRUE(ganz) << f.name;
        const auto reduziert = zelqor::BildLesenBegrenzt(pfad, f.maxPixel);
        ASSERT_TRUE(reduziert) << f.name;
        // The expected picture takes the long way, a full read and then the reduction; the direct
        // reduced read has to agree in size and in each pixel.
        const zelqor::Pixelbild erwartet = zelqor::Begrenzt(*ganz, f.maxPixel);
        EXPECT_EQ(reduziert->breite, erwartet.breite) << f.name;
        EXPECT_EQ(reduziert->hoehe, erwartet.hoehe) << f.name;
        EXPECT_EQ(reduziert->pixel, erwartet.pixel) << f.name;
    }
    EXPECT_FALSE(zelqor::BildLesenBegrenzt(ordner / L"fehlt.bmp", 100));
    // The file starts with the right two letters but has no headers behind them, so the signature
    // alone must not be enough.
    EXPECT_FALSE(zelqor::BildLesenBegrenzt(ordner.Datei(L"kaputt.bmp", "BM kein Bild"), 100));
}

// A 3 x 2 PNG: red, green, blue over 102030, C86432, 010203.
constexpr char kPng[] =
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x03\x00\x00\x00\x02\x08\x02"
    "\x00\x00\x00\x12\x16\xf1\x4d\x00\x00\x00\x17\x49\x44\x41\x54\x78\x9c\x63\xf8\xcf\xc0\xc0\x00\xc1\x02\x0a"
    "\x06\x27\x52\x8c\x18\x99\x98\x01\x37\x3d\x04\xc2\x45\x59\x1a\x48\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42"
    "\x60\x82";

TEST(Vorausleser, GivesEachPictureAsTheReaderOfOneFileDoes)
{
    Testordner ordner;
    uint32_t zufall = 99;
    std::vector<uint8_t> datei;
    ASSERT_GT(zelqor::ikon::BitmapKodieren(Zufallsbild(75, 49, zufall), 24, datei), 0);
    const std::wstring gross = ordner.Datei(L"gross.bmp", std::string_view(reinterpret_cast<const char*>(datei.data()), datei.size()));
    const std::wstring klein = ordner / L"klein.bmp";
    ASSERT_TRUE(zelqor::BmpSpeichern(klein, zelqor::Pixelbild(4, 3, 0x00ABCDEF)));
    // The PNG contains zero bytes, so its length is passed explicitly; the minus 1 leaves out the
    // literal's closing zero.
    const std::wstring png = ordner.Datei(L"bild.png", std::string_view(kPng, sizeof kPng - 1));
    // A reduced bitmap, one that fits, a picture the platform decodes (on the helper
    // thread), a missing file and a file that holds no picture, many times over so that
    // the readers run into their lead.
    const std::wstring arten[] = {gross, klein, png, ordner / L"fehlt.bmp", ordner.Datei(L"text.bmp", "kein Bild")};
    std::vector<std::wstring> pfade;
    for (int i = 0; i < 60; ++i)
        pfade.push_back(arten[i % 5]);
    // Two readers, and none: the caller reads every picture itself.
    for (int helfer : {2, 0}) {
        zelqor::Vorausleser leser(pfade, 1036, 4, helfer);
        for (size_t i = 0; i < pfade.size(); ++i) {
            // Pictures are taken in ascending order. A missing or damaged file gives an empty
            // result at its own index, so the pictures after it stay in step with their paths.
            const auto bild = leser.Nehmen(i);
            const auto erwartet = zelqor::BildLesenBegrenzt(pfade[i], 1036);
            ASSERT_EQ(bild.has_value(), erwartet.has_value()) << helfer << " " << i;
            if (bild) {
                EXPECT_EQ(bild->breite, erwartet->breite) << helfer << " " << i;
                EXPECT_EQ(bild->pixel, erwartet->pixel) << helfer << " " << i;
            }
        }
    }
    // With the limit 0 the pixels arrive unscaled and can be compared with the colours listed
    // above kPng.
    const auto bunt = zelqor::Vorausleser({png}, 0).Nehmen(0);
    ASSERT_TRUE(bunt);
    EXPECT_EQ(bunt->at(0, 0), 0xFF0000u);
    EXPECT_EQ(bunt->at(2, 1), 0x010203u);
}

TEST(Vorausleser, StopsWhenTheReadingEndsEarly)
{
    Testordner ordner;
    const std::wstring klein = ordner / L"klein.bmp";
    ASSERT_TRUE(zelqor::BmpSpeichern(klein, zelqor::Pixelbild(4, 3, 0x00123456)));
    // Held by pointer so that the test decides when the destructor runs. If the reset below never
    // returns, the reader is still waiting for pictures to be taken.
    auto leser = std::make_unique<zelqor::Vorausleser>(std::vector<std::wstring>(500, klein), 0, 8);
    EXPECT_TRUE(leser->Nehmen(0));
    EXPECT_TRUE(leser->Nehmen(1));
    leser.reset();  // returns with 498 pictures not taken
    // With no paths even index 0 is out of range and gives an empty result.
    EXPECT_FALSE(zelqor::Vorausleser({}, 0).Nehmen(0));
}

TEST(Zwischenablage, PictureKindFromTheFormats)
{
    struct Fall {
        bool bitmap, dib, metafile;
        int erwartet;
    };
    // A DIB gives 3, except in the row where a bitmap and a metafile are present too, which gives
    // 2. A bitmap or a metafile on its own gives 2, and no format at all gives 0.
    const Fall faelle[] = {{false, false, false, 0}, {true, false, false, 2}, {true, true, false, 3},
                           {false, true, false, 3}, {true, true, true, 2},   {false, false, true, 2}};
    for (const Fall& f : faelle)
        EXPECT_EQ(zelqor::ZwischenablageBildart(f.bitmap, f.dib, f.metafile), f.erwartet)
            << f.bitmap << f.dib << f.metafile;
}

TEST(Galerieraster, CellsAndThePreviewCorner)
{
    // The 500 is taken off the height before the division: (4000 - 500) / 7 = 500, while the width
    // is 7000 / 7 = 1000.
    EXPECT_EQ(zelqor::ZelleFuer({7, 7}, 7000, 4000, 500), (zelqor::Zelle{1000, 500}));
    EXPECT_EQ(zelqor::ZelleFuer({2, 3}, 1001, 300, 0), (zelqor::Zelle{500, 100}));  // 500.5 rounds to even
    struct Fall {
        zelqor::Daumenplatz daumen;
        zelqor::Vorschauplatz erwartet;
    };
    // A page of 4 x 4 thumbnails of 1000 x 500: the preview spans two of each, in the corner away
    // from the pointer; 3 columns give one thumbnail width, 2 give none.
    const Fall faelle[] = {
        {{0, 0, 1000, 500}, {2000, 1500, 2000, 1000}},
        {{3000, 1500, 1000, 500}, {0, 0, 2000, 1000}},
        {{0, 0, 1300, 500}, {4000 - 1300, 1500, 1300, 1000}},
        {{0, 0, 2000, 500}, {4000, 1500, 0, 1000}},
    };
    // For the first row the preview goes to the bottom right: left is 4000 - 2 * 1000 = 2000 and
    // top is 2500 - 2 * 500 = 1500. In the last row the width is 0, so left ends up on the right
    // edge at 4000.
    for (const Fall& f : faelle)
        EXPECT_EQ(zelqor::VorschauFuer(f.daumen, 4000, 2500, 4000, 2500, 0), f.erwartet) << f.daumen.breite;
}

TEST(Galerieraster, ThePictureBudgetShrinksWithManyPlaces)
{
    const size_t wenige = zelqor::Galeriefeld::Pixelgrenze(10);
    const size_t viele = zelqor::Galeriefeld::Pixelgrenze(100000);
    // At 4 bytes a pixel the 300 MiB leave each of the 100,000 places at most 786 pixels; the
    // lower bound below asks for at least 16 * 12 = 192.
    EXPECT_LT(viele * 100000 * 4, 300u * 1024 * 1024);  // bytes of 100,000 thumbnails
    EXPECT_GT(wenige, viele);
    EXPECT_GE(viele, 16u * 12);
    // 400 * 300 = 120,000 pixels are 100 times the limit, so each side shrinks by 10, and 40 * 30
    // meets the 1200 exactly.
    const auto klein = zelqor::Begrenzt(zelqor::Pixelbild(400, 300, 1), 1200);
    EXPECT_EQ(klein.breite, 40);
    EXPECT_EQ(klein.hoehe, 30);
}

}  // namespace

namespace {

// The gallery's album page by page, as the program has always written it: its own head,
// escaped names and pattern, links to the full pictures ("mini" dropped from the file name
// only), the closing "-" of the page list only after a partial last page.
TEST(Galeriealbum, PagesAsWritten)
{
    Testordner ordner;
    const std::wstring seiten = L"file:///" + qx::LinkZiel(qx::Klein(ordner.Pfad()));
    // Heading with links to the pages numbered k - 1 and k + 1. The same text is expected above
    // and below the pictures of a page.
    auto pfeile = [&](int k) {
        return L"<h2 align=right><a target=_self href=\"" + seiten + L"album_zelqor_00" + std::to_wstring(k - 1) +
               L".html\"> &#171; </a><font color=#1A2B3C> " + std::to_wstring(k) +
               L" </font><a target=_self href=\"" + seiten + L"album_zelqor_00" + std::to_wstring(k + 1) +
               L".html\"> &#187; </a></h2>";
    };
    // The link leads to the full picture, in lower case and without "mini", while the image source
    // keeps the stored name. In both, # becomes %23 and % becomes %25, but the alt text shows them
    // as they are. The folder "Cache Mini" keeps its own "Mini".
    const std::wstring bilder[] = {
        L"<a  target=_self href=\"file:///C:\\Cache Mini\\2026.12.17 do 10.11.12rad1.tmp.bmp\"><img "
        L"src=\"file:///C:\\Cache Mini\\Mini2026.12.17 Do 10.11.12rad1.tmp.bmp\" alt=\"Mini2026.12.17 Do "
        L"10.11.12rad1.tmp.bmp\" border=1 vspace=5 hspace=5 width=120 height=90></a>",
        L"<a  target=_self href=\"file:///C:\\Cache Mini\\a&amp;b%231.bmp\"><img src=\"file:///C:\\Cache "
        L"Mini\\MiniA&amp;B%231.bmp\" alt=\"MiniA&amp;B#1.bmp\" border=1 vspace=5 hspace=5 width=120 height=90></a>",
        L"<a  target=_self href=\"file:///C:\\Cache Mini\\(3).tmp\"><img src=\"file:///C:\\Cache Mini\\mini(3).tmp\" "
        L"alt=\"mini(3).tmp\" border=1 vspace=5 hspace=5 width=120 height=90></a>",
        L"<a  target=_self href=\"file:///C:\\Cache Mini\\%254.bmp\"><img src=\"file:///C:\\Cache Mini\\Mini%254.bmp\" "
        L"alt=\"Mini%4.bmp\" border=1 vspace=5 hspace=5 width=120 height=90></a>",
    };
    // Builds the complete text expected for page k of an album of anzahl pictures at two per page,
    // line by line.
    auto seite = [&](int anzahl, int k) {
        std::vector<std::wstring> zeilen = {
            L"<!-- autom. erzeugt vom Programm Zelqor -->",
            L"<html>",
            L"<head>",
            L"<title>Zelqor [Album]</title>",
            L"<style type=text/css>",
            L"<!--",
            L"A:link {font-family: verdana; color: limegreen; text-decoration: none;}",
            L"A:visited {font-family: verdana;color: SlateGray; text-decoration: none;}",
            L"A:active {font-family: verdana;color: red; text-decoration: none;}",
            L"A:hover {font-family: verdana;color: navy; text-decoration: underline; background:yellow}",
            L"//-->",
            L"</style>",
            L"</head>",
            L"<body text=black>",
            L"<font face=arial size=3>",
            L"<h2>",
            L"Zelqor - Album",
            L"</h2>",
            std::to_wstring(anzahl) + L" Dateien, Filter <font color=#1A2B3C>*mini*.bmp;*mini*.tmp &amp; <x></font><br>",
            L"<font color=limegreen> Ordner: </font><font color=limegreen>C:\\Cache Mini\\</font><br><font size=1 "
            L"color=silver>Einstellungen Bilder pro Seite:2</font><br>",
            L"<font size=1 color=silver title=Zelqor_ist_NICHT_verantwortlich_fuer_die_Inhalte>&copy; 2026 Erstellt mit "
            L"Zelqor",
            L"Do 17.12.2026 Uhrzeit 09:05</font><br>",
            L"",
            L"<font color=silver>Im SELBEN Fenster öffnen:</font><br>",
            L"- <a _self href=\"" + seiten + L"album_zelqor_001.html\" title=Albumseite><b> 1 </b></a>",
            L"- <a _self href=\"" + seiten + L"album_zelqor_002.html\" title=Albumseite><b> 2 </b></a>",
        };
        // Three pictures leave the second page half full and bring this line; four fill both
        // pages. The page list stands on each page, so page 1 has the line as well.
        if (anzahl % 2 != 0)
            zeilen.push_back(L"-");
        zeilen.insert(zeilen.end(), {L"", pfeile(k)});
        // Page k shows the indexes 2k - 2 and 2k - 1; the minimum cuts page 2 of three pictures
        // down to index 2 alone.
        for (int i = 2 * k - 2; i < std::min(anzahl, 2 * k); ++i)
            zeilen.push_back(bilder[i]);
        zeilen.insert(zeilen.end(), {L"<br>", L"", pfeile(k), L"</font>", L"</body>", L"</html>"});
        std::wstring text;
        for (const std::wstring& zeile : zeilen)
            text += zeile + L"\r\n";
        return text;
    };
    for (int anzahl : {3, 4}) {
        zelqor::Galeriealbum angaben;
        angaben.Produkt = L"Zelqor";
        angaben.Ordner = L"C:\\Cache Mini\\";
        angaben.Muster = L"*mini*.bmp;*mini*.tmp & <x>";
        const std::wstring namen[] = {L"Mini2026.12.17 Do 10.11.12rad1.tmp.bmp", L"MiniA&B#1.bmp", L"mini(3).tmp",
                                      L"Mini%4.bmp"};
        angaben.Namen.assign(namen, namen + anzahl);
        angaben.ProSeite = 2;
        angaben.Farbe = L"1A2B3C";
        // A fixed time makes the footer predictable; the 4 is the weekday, Thursday, and the 17
        // the day of the month.
        angaben.Jetzt = SYSTEMTIME{2026, 12, 4, 17, 9, 5, 7, 0};
        angaben.Seitenordner = ordner.Pfad();
        const qx::Albumergebnis ergebnis = qx::AlbumSchreiben(zelqor::GalerieAlbum(angaben));
        EXPECT_EQ(ergebnis.Seiten, 2) << anzahl;
        EXPECT_EQ(ergebnis.ErsteSeite, qx::Klein(ordner / L"album_zelqor_001.html"));
        // The files hold ANSI bytes and are converted to wide text before the comparison, which
        // matters for the "ö" in the page.
        for (int k = 1; k <= 2; ++k)
            EXPECT_EQ(qx::AusAnsi(Testordner::Inhalt(ordner / (L"album_zelqor_00" + std::to_wstring(k) + L".html"))),
                      seite(anzahl, k))
                << anzahl << " pictures, page " << k;
    }
}

// Pending input ends the album: nothing more is written and the caller is told.
TEST(Galeriealbum, CancelledBeforeTheFirstPage)
{
    Testordner ordner;
    zelqor::Galeriealbum angaben;
    angaben.Produkt = L"Zelqor";
    angaben.Ordner = L"C:\\Cache\\";
    angaben.Namen = {L"Mini1.bmp", L"Mini2.bmp", L"Mini3.bmp"};
    angaben.ProSeite = 1;
    angaben.Seitenordner = ordner.Pfad();
    int gefragt = 0;
    // The callback says yes when it is asked for the second time. Of the three possible pages one
    // is counted, the result is marked as cancelled, and the file of page 2 must not exist.
    const qx::Albumergebnis ergebnis =
        qx::AlbumSchreiben(zelqor::GalerieAlbum(angaben), {}, [&] { return ++gefragt == 2; });
    EXPECT_TRUE(ergebnis.Abgebrochen);
    EXPECT_EQ(ergebnis.Seiten, 1);
    EXPECT_FALSE(DateiVorhanden(ordner / L"album_zelqor_002.html"));
}

TEST(Aktualisierung, TheQuestionNamesTheProgramAndItsVersion)
{
    EXPECT_EQ(zelqor::Updatepaket(L"Zelqor"), L"zelqor_entpacken_.zip");
    const std::wstring text = zelqor::UpdateAnleitungText(L"C:\\Programme\\Zelqor\\Zelqor.exe", L"Zelqor", L"1.2.3");
    // The path appears in lower case and the product name as given, while a later sentence has the
    // name in capitals.
    EXPECT_TRUE(text.starts_with(L"Vorhandene Programmdatei im Verzeichnis:\r\nc:\\programme\\zelqor\\zelqor.exe\r\n\r\n"
                                 L"Produktname: Zelqor\r\nVersions-Nummer: 1.2.3\r\n"));
    EXPECT_NE(text.find(L"Dieses Programm ZELQOR wird beendet"), std::wstring::npos);
    EXPECT_TRUE(text.ends_with(L"und Zelqor neu starten.\r\n\r\nBeenden und neueres Programm holen?\r\n"));
}

}  // namespace
