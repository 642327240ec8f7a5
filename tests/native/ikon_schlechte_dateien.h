/*
 * Encodes small valid icons and bitmaps and derives lists of named broken files from them, by
 * cutting the bytes short or by overwriting header fields. Each case starts as a copy of a valid
 * base, is patched at fixed offsets through the little-endian setters and is stored with a name
 * that a caller can put into its failure message. The offsets hold only while the encoders write a
 * single picture directly behind the icon directory and a 40-byte info header. Nothing is checked
 * here: the caller hands the bytes to a reader and expects no result.
 */
#pragma once

#include "tests/native/ikon_testbilder.h"
#include "zelqor/ikon/bitmapformat.h"
#include "zelqor/ikon/iconformat.h"

#include <cstdint>
#include <string>
#include <vector>

// Files that the icon and the bitmap reader must refuse: each gives no picture, reads
// nothing outside its bytes and allocates nothing out of proportion to its length.
// Shared by the tests under Wine and the native sanitizer program.
namespace ikon_test {

struct Datei {
    std::string name;
    std::vector<uint8_t> daten;
};

// Little-endian, bits above 16 dropped: 300 is written as 2C 01. Not range-checked: stelle + 1
// must lie inside d.
inline void Setze16(std::vector<uint8_t>& d, size_t stelle, uint32_t wert)
{
    d[stelle] = uint8_t(wert);
    d[stelle + 1] = uint8_t(wert >> 8);
}

inline void Setze32(std::vector<uint8_t>& d, size_t stelle, uint32_t wert)
{
    Setze16(d, stelle, wert & 0xFFFF);
    Setze16(d, stelle + 2, wert >> 16);
}

// A valid icon of edge n at depth d: the photo-like picture with its top-left colour transparent.
inline std::vector<uint8_t> GueltigesIcon(int n, int tiefe)
{
    const auto bild = FotoTestbild(n);
    return zelqor::ikon::IconKodieren(bild, tiefe, zelqor::ikon::RotBlauTauschen(bild.at(0, 0) & 0xFFFFFF));
}

inline std::vector<uint8_t> GueltigeBitmap(int breite, int hoehe, int tiefe)
{
    // The picture maker takes a single edge length, so a square of the larger side is made and its
    // top-left part copied: 37 by 5 takes the first five rows of 37 by 37.
    auto foto = FotoTestbild(breite > hoehe ? breite : hoehe);
    zelqor::ikon::Pixelbild bild(breite, hoehe);
    for (int y = 0; y < hoehe; ++y)
        for (int x = 0; x < breite; ++x)
            bild.at(x, y) = foto.at(x, y);
    std::vector<uint8_t> datei;
    zelqor::ikon::BitmapKodieren(bild, tiefe, datei);
    return datei;
}

// Offsets in an icon file: entry at 6, info header at 22.
inline std::vector<Datei> SchlechteIcons()
{
    std::vector<Datei> faelle;
    auto fall = [&faelle](std::string name, std::vector<uint8_t> daten) { faelle.push_back({std::move(name), std::move(daten)}); };
    // Works on a copy, so each case starts from the unchanged base and differs by its own edit
    // alone.
    auto geaendert = [&](std::string name, const std::vector<uint8_t>& basis, auto aendern) {
        auto d = basis;
        aendern(d);
        fall(std::move(name), std::move(d));
    };
    const auto vier = GueltigesIcon(16, 4);
    const auto zweiunddreissig = GueltigesIcon(16, 32);
    const auto acht = GueltigesIcon(8, 8);

    fall("leer", {});
    for (size_t laenge = 1; laenge < vier.size(); ++laenge)
        fall("4 Bit gekuerzt auf " + std::to_string(laenge), {vier.begin(), vier.begin() + std::ptrdiff_t(laenge)});
    // 70 bytes cover the directory (22), the info header (40) and the first 8 bytes behind it.
    for (size_t laenge = 1; laenge <= 70; ++laenge)
        fall("32 Bit gekuerzt auf " + std::to_string(laenge),
             {zweiunddreissig.begin(), zweiunddreissig.begin() + std::ptrdiff_t(laenge)});

    geaendert("reserviert nicht 0", vier, [](auto& d) { Setze16(d, 0, 1); });
    geaendert("Typ 2 (Cursor)", vier, [](auto& d) { Setze16(d, 2, 2); });
    geaendert("Typ 0", vier, [](auto& d) { Setze16(d, 2, 0); });
    geaendert("kein Bild", vier, [](auto& d) { Setze16(d, 4, 0); });
    geaendert("zwei Bilder", vier, [](auto& d) { Setze16(d, 4, 2); });
    // 0 means 256 in the directory, which contradicts the header's 16.
    geaendert("Verzeichnisbreite 0 bei Kopfbreite 16", vier, [](auto& d) { d[6] = 0; });
    geaendert("Verzeichnishoehe 15", vier, [](auto& d) { d[7] = 15; });
    geaendert("Farbzahl 17 bei 4 Bit", vier, [](auto& d) { d[8] = 17; });
    geaendert("Farbzahl 2 bei 4 Bit", vier, [](auto& d) { d[8] = 2; });
    geaendert("Farbzahl 16 bei 32 Bit", zweiunddreissig, [](auto& d) { d[8] = 16; });
    geaendert("Eintragstiefe 8 bei Kopftiefe 4", vier, [](auto& d) { Setze16(d, 12, 8); });
    geaendert("Bildgroesse ein Byte groesser als die Datei", vier, [](auto& d) { Setze32(d, 14, uint32_t(d.size() - 22 + 1)); });
    geaendert("Bildgroesse riesig", vier, [](auto& d) { Setze32(d, 14, 0xFFFFFFFFu); });
    geaendert("Bildgroesse kleiner als der Kopf", vier, [](auto& d) { Setze32(d, 14, 39); });
    // The file is complete here; the stated size alone cuts the last mask row by a byte.
    geaendert("Bildgroesse ohne die letzte Maskenzeile", vier, [](auto& d) { Setze32(d, 14, uint32_t(d.size() - 22 - 1)); });
    geaendert("Maske kuerzer als ihre Zeilen", vier, [](auto& d) {
        // Removes one whole mask row (16 pixels padded to 4 bytes) and then restates the size from
        // the new length, so the size field agrees with the file and only the missing row is left
        // to find.
        d.resize(d.size() - 4);
        Setze32(d, 14, uint32_t(d.size() - 22));
    });
    geaendert("Bildversatz hinter dem Ende", vier, [](auto& d) { Setze32(d, 18, uint32_t(d.size() + 100)); });
    // Added in 32 bits to a length of 0x100 this wraps to 0xF0, which looks as if it lay inside
    // the file.
    geaendert("Bildversatz riesig", vier, [](auto& d) { Setze32(d, 18, 0xFFFFFFF0u); });
    geaendert("Bildversatz 0", vier, [](auto& d) { Setze32(d, 18, 0); });
    // 62 is 22 + 40, the byte behind the info header, so colour table bytes stand where a header
    // is expected.
    geaendert("Bildversatz 62", vier, [](auto& d) { Setze32(d, 18, 62); });
    geaendert("Kopfgroesse 12", vier, [](auto& d) { Setze32(d, 22, 12); });
    geaendert("Kopfgroesse 108", vier, [](auto& d) { Setze32(d, 22, 108); });
    geaendert("Kopfbreite 0", vier, [](auto& d) { Setze32(d, 26, 0); });
    geaendert("Kopfbreite riesig", vier, [](auto& d) { Setze32(d, 26, 0x7FFFFFFFu); });
    // Both fields hold the same raw 0, so comparing them as they stand finds no contradiction; the
    // width itself has to be refused.
    geaendert("Kopfbreite 0 bei Verzeichnisbreite 0", vier, [](auto& d) {
        d[6] = 0;
        Setze32(d, 26, 0);
    });
    geaendert("Kopfhoehe 0", vier, [](auto& d) { Setze32(d, 30, 0); });
    // An icon's header height counts picture and mask together, 32 for an edge of 16; a 16 here
    // leaves out the mask.
    geaendert("Kopfhoehe nur das Bild", vier, [](auto& d) { Setze32(d, 30, 16); });
    geaendert("Kopfhoehe negativ", vier, [](auto& d) { Setze32(d, 30, uint32_t(-32)); });
    // Even, so it halves cleanly to 0x3FFFFFFF and a test for an odd height does not catch it.
    geaendert("Kopfhoehe riesig", vier, [](auto& d) { Setze32(d, 30, 0x7FFFFFFEu); });
    geaendert("Ebenen 0", vier, [](auto& d) { Setze16(d, 34, 0); });
    geaendert("Tiefe 2", vier, [](auto& d) { Setze16(d, 36, 2); });
    geaendert("Tiefe 0", vier, [](auto& d) { Setze16(d, 36, 0); });
    geaendert("Tiefe 64", zweiunddreissig, [](auto& d) { Setze16(d, 36, 64); });
    geaendert("Kompression RLE", acht, [](auto& d) { Setze32(d, 38, 1); });
    geaendert("Kompression PNG", vier, [](auto& d) { Setze32(d, 38, 5); });
    geaendert("Farben benutzt 17 bei 4 Bit", vier, [](auto& d) { Setze32(d, 54, 17); });
    // Four bytes per entry make 0x100000004, which cut to 32 bits is a plausible 4.
    geaendert("Farben benutzt riesig bei 8 Bit", acht, [](auto& d) { Setze32(d, 54, 0x40000001u); });
    geaendert("Farben benutzt 1 bei 32 Bit", zweiunddreissig, [](auto& d) { Setze32(d, 54, 1); });
    geaendert("PNG statt Kopf", vier, [](auto& d) {
        const uint8_t png[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
        for (size_t i = 0; i < 8; ++i)
            d[22 + i] = png[i];
    });
    return faelle;
}

// Offsets in a bitmap file: file header at 0, info header at 14.
inline std::vector<Datei> SchlechteBitmaps()
{
    std::vector<Datei> faelle;
    auto fall = [&faelle](std::string name, std::vector<uint8_t> daten) { faelle.push_back({std::move(name), std::move(daten)}); };
    auto geaendert = [&](std::string name, const std::vector<uint8_t>& basis, auto aendern) {
        auto d = basis;
        aendern(d);
        fall(std::move(name), std::move(d));
    };
    const auto acht = GueltigeBitmap(10, 10, 8);
    const auto vierundzwanzig = GueltigeBitmap(10, 10, 24);
    const auto eins = GueltigeBitmap(10, 10, 1);

    fall("leer", {});
    for (size_t laenge = 1; laenge < eins.size(); ++laenge)
        fall("1 Bit gekuerzt auf " + std::to_string(laenge), {eins.begin(), eins.begin() + std::ptrdiff_t(laenge)});
    for (size_t laenge = 1; laenge < vierundzwanzig.size(); laenge += 7)
        fall("24 Bit gekuerzt auf " + std::to_string(laenge),
             {vierundzwanzig.begin(), vierundzwanzig.begin() + std::ptrdiff_t(laenge)});

    geaendert("Kennung BA", acht, [](auto& d) { d[1] = 'A'; });
    geaendert("Dateigroesse ein Byte groesser als die Datei", acht, [](auto& d) { Setze32(d, 2, uint32_t(d.size() + 1)); });
    geaendert("Dateigroesse riesig", acht, [](auto& d) { Setze32(d, 2, 0xFFFFFFFFu); });
    geaendert("Pixelversatz hinter dem Ende", acht, [](auto& d) { Setze32(d, 10, uint32_t(d.size())); });
    geaendert("Pixelversatz riesig", acht, [](auto& d) { Setze32(d, 10, 0xFFFFFFF0u); });
    // 54 is 14 + 40, where the colour table of this 8-bit file starts.
    geaendert("Pixelversatz in der Farbtabelle", acht, [](auto& d) { Setze32(d, 10, 54); });
    geaendert("Kopfgroesse 12", acht, [](auto& d) { Setze32(d, 14, 12); });
    geaendert("Kopfgroesse riesig", acht, [](auto& d) { Setze32(d, 14, 0xFFFFFFF0u); });
    geaendert("Breite 0", acht, [](auto& d) { Setze32(d, 18, 0); });
    geaendert("Breite negativ", acht, [](auto& d) { Setze32(d, 18, uint32_t(-10)); });
    geaendert("Breite riesig", acht, [](auto& d) { Setze32(d, 18, 0x7FFFFFFFu); });
    // At 1 bit, widths up to 32 still fit the 4-byte rows of a width of 10; 33 needs 8 bytes a
    // row, 80 instead of 40 for the ten rows.
    geaendert("Breite 33 ueber die Zeilen hinaus", eins, [](auto& d) { Setze32(d, 18, 33); });
    geaendert("Hoehe 0", acht, [](auto& d) { Setze32(d, 22, 0); });
    // The one signed 32-bit value that has no positive counterpart, so taking the row count of a
    // top-down picture by negating it would overflow.
    geaendert("Hoehe kleinste Zahl", acht, [](auto& d) { Setze32(d, 22, 0x80000000u); });
    geaendert("Hoehe 11", acht, [](auto& d) { Setze32(d, 22, 11); });
    // 20000 by 20000 is 400,000,000 pixels, which still fits a signed 32-bit int, so an overflow
    // test does not find it.
    geaendert("Breite mal Hoehe ueber der Grenze", eins, [](auto& d) {
        Setze32(d, 18, 20000);
        Setze32(d, 22, 20000);
    });
    geaendert("Ebenen 2", acht, [](auto& d) { Setze16(d, 26, 2); });
    geaendert("Tiefe 2", acht, [](auto& d) { Setze16(d, 28, 2); });
    geaendert("Tiefe 0", acht, [](auto& d) { Setze16(d, 28, 0); });
    geaendert("Kompression RLE", acht, [](auto& d) { Setze32(d, 30, 1); });
    geaendert("Kompression Bitfelder", vierundzwanzig, [](auto& d) { Setze32(d, 30, 3); });
    geaendert("Farben benutzt 300 bei 8 Bit", acht, [](auto& d) { Setze32(d, 46, 300); });
    geaendert("Farben benutzt 3 bei 1 Bit", eins, [](auto& d) { Setze32(d, 46, 3); });
    // Four bytes per entry make 0x100000000, which is 0 in 32 bits, and a depth of 24 gives no
    // table size to hold the count against.
    geaendert("Farben benutzt riesig bei 24 Bit", vierundzwanzig, [](auto& d) { Setze32(d, 46, 0x40000000u); });
    return faelle;
}

}  // namespace ikon_test
