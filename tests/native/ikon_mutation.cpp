// The window-free icon and bitmap code, built natively with AddressSanitizer and
// UndefinedBehaviorSanitizer: replays the bad-file table, checks that every file the
// writers make reads back, then feeds the readers mutated copies of valid files for a
// bounded time. A finding of the sanitizers ends the program with an error of its own.
#include "tests/native/ikon_schlechte_dateien.h"
#include "tests/native/ikon_testbilder.h"
#include "zelqor/ikon/bitmapformat.h"
#include "zelqor/ikon/iconformat.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

using namespace zelqor::ikon;

namespace {

int fehler = 0;

// Counts and goes on, so one run can report several failures; main turns the count into the exit
// status.
void Melden(const std::string& was)
{
    std::printf("FEHLER: %s\n", was.c_str());
    ++fehler;
}

// Reads the bytes as both formats and walks every picture that comes back.
size_t Lesen(const std::vector<uint8_t>& daten)
{
    size_t bilder = 0;
    // The background colour is optional to the reader, so both forms are tried; one file can add
    // up to three pictures, two as an icon and one as a bitmap.
    for (auto hintergrund : {std::optional<uint32_t>(0x00336699u), std::optional<uint32_t>()}) {
        if (auto icon = IconLesen(daten, hintergrund)) {
            ++bilder;
            if (icon->daten.size() > daten.size())
                Melden("Iconbild groesser als die Datei");
            const auto pixel = IconbildPixel(*icon);
            if (pixel.pixel.size() != size_t(icon->breite) * size_t(icon->hoehe))
                Melden("Iconpixel ohne die Groesse des Bildes");
        }
    }
    if (auto bitmap = BitmapLesen(daten)) {
        ++bilder;
        if (bitmap->pixel.size() != size_t(bitmap->breite) * size_t(bitmap->hoehe))
            Melden("Bitmappixel ohne die Groesse des Bildes");
    }
    return bilder;
}

void TabelleAbspielen()
{
    size_t faelle = 0;
    for (const auto& fall : ikon_test::SchlechteIcons()) {
        ++faelle;
        if (IconLesen(fall.daten, 0x00FFFFFFu))
            Melden("Icon gelesen: " + fall.name);
    }
    for (const auto& fall : ikon_test::SchlechteBitmaps()) {
        ++faelle;
        if (BitmapLesen(fall.daten))
            Melden("Bitmap gelesen: " + fall.name);
    }
    std::printf("ikon native: %zu schlechte Dateien abgewiesen\n", faelle);
}

// Writes and reads back 30 icons (five edges, six depths) and 18 bitmaps (six depths, three
// sizes); 24 of the icons and all the bitmaps become seeds, 42 files. A failed read is reported
// and does not change what is kept.
std::vector<std::vector<uint8_t>> SaatdateienUndRundwege()
{
    std::vector<std::vector<uint8_t>> saat;
    const int tiefen[] = {1, 4, 8, 16, 24, 32};
    // Edges 1, 7 and 33 leave rows that need padding; 256 does not fit the directory's width byte,
    // where 0 stands for it.
    for (int n : {1, 7, 16, 33, 256})
        for (int tiefe : tiefen) {
            auto icon = ikon_test::GueltigesIcon(n, tiefe);
            auto gelesen = IconLesen(icon, 0);
            if (!gelesen || gelesen->breite != n || gelesen->tiefe != tiefe)
                Melden("eigenes Icon nicht gelesen: " + std::to_string(n) + " bei " + std::to_string(tiefe));
            if (n <= 33)
                saat.push_back(std::move(icon));
        }
    // 37 by 5 is the size that would show width and height swapped; the two squares cannot.
    for (int tiefe : tiefen)
        for (auto [breite, hoehe] : {std::pair{1, 1}, std::pair{10, 10}, std::pair{37, 5}}) {
            auto bitmap = ikon_test::GueltigeBitmap(breite, hoehe, tiefe);
            auto gelesen = BitmapLesen(bitmap);
            if (!gelesen || gelesen->breite != breite || gelesen->hoehe != hoehe)
                Melden("eigene Bitmap nicht gelesen: " + std::to_string(breite) + "x" + std::to_string(hoehe));
            saat.push_back(std::move(bitmap));
        }
    return saat;
}

// Applies one to six steps to the same buffer, so a later step works on the length an earlier one
// left, which may be 0.
void Mutieren(std::vector<uint8_t>& d, std::mt19937& zufall)
{
    const uint32_t besondere[] = {0, 1, 2, 0x7F, 0x80, 0xFF, 0x100, 0xFFFF, 0x7FFFFFFF, 0x80000000u, 0xFFFFFFFFu};
    // Yields 0 up to and including the size: the end is a valid place to insert or cut, and the +
    // 1 keeps the divisor from being 0 when the file is empty. Indexing needs the further %
    // d.size().
    auto stelle = [&]() { return size_t(zufall() % (d.size() + 1)); };
    const int schritte = 1 + int(zufall() % 6);
    for (int s = 0; s < schritte; ++s) {
        switch (zufall() % 7) {
        case 0:  // flip a bit
            if (!d.empty())
                d[stelle() % d.size()] ^= uint8_t(1u << (zufall() % 8));
            break;
        case 1:  // a random byte
            if (!d.empty())
                d[stelle() % d.size()] = uint8_t(zufall());
            break;
        case 2: {  // a special value as a 16- or 32-bit field inside the headers
            const size_t breite = zufall() % 2 ? 4 : 2;
            const size_t p = zufall() % 80;
            // Moves the value by -1, 0 or +1 with unsigned wrap: 0 can become 0xFFFFFFFF, and
            // 0x7FFFFFFF can become 0x80000000.
            const uint32_t wert = besondere[zufall() % std::size(besondere)] + (zufall() % 3) - 1;
            // Low byte first, dropping what lies past the end; a 2-byte field takes just the low
            // half, so 0x100 gives 00 01.
            for (size_t i = 0; i < breite && p + i < d.size(); ++i)
                d[p + i] = uint8_t(wert >> (8 * i));
            break;
        }
        case 3:  // cut off the end
            d.resize(stelle());
            break;
        case 4: {  // drop a run of bytes
            const size_t p = stelle(), n = zufall() % 16;
            if (p < d.size())
                d.erase(d.begin() + std::ptrdiff_t(p), d.begin() + std::ptrdiff_t(std::min(d.size(), p + n)));
            break;
        }
        case 5: {  // insert random bytes
            const size_t p = stelle(), n = 1 + zufall() % 16;
            std::vector<uint8_t> neu(n);
            for (auto& b : neu)
                b = uint8_t(zufall());
            d.insert(d.begin() + std::ptrdiff_t(p), neu.begin(), neu.end());
            break;
        }
        default:  // a size field set to the file's length plus a little
            if (d.size() >= 22) {
                // Offset 14 is an icon's picture size, truly size - 22, so all five values from
                // size - 2 to size + 2 reach past the file; offset 2 is a bitmap's file size,
                // which they straddle.
                const size_t feld = zufall() % 2 ? 14 : 2;
                ikon_test::Setze32(d, feld, uint32_t(d.size() + zufall() % 5) - 2);
            }
            break;
        }
    }
}

}  // namespace

int main(int argc, char** argv)
{
    // atof gives 0 for text that is no number; with 0 seconds only the table and the round trips
    // run.
    const double sekunden = argc > 1 ? std::atof(argv[1]) : 30.0;
    TabelleAbspielen();
    auto saat = SaatdateienUndRundwege();
    std::printf("ikon native: %zu Saatdateien, Rundwege geprueft\n", saat.size());

    const uint32_t startwert = 20261217;
    std::mt19937 zufall(startwert);
    const auto anfang = std::chrono::steady_clock::now();
    size_t laeufe = 0, bilder = 0;
    // The clock is asked once per 64 files, so a run can end up to one block late.
    while (std::chrono::duration<double>(std::chrono::steady_clock::now() - anfang).count() < sekunden) {
        for (int i = 0; i < 64; ++i, ++laeufe) {
            auto d = saat[zufall() % saat.size()];
            Mutieren(d, zufall);
            bilder += Lesen(d);
        }
    }
    std::printf("ikon native: %zu veraenderte Dateien in %.0f s (Startwert %u), %zu davon als Bild gelesen, %d Fehler\n",
                laeufe, sekunden, startwert, bilder, fehler);
    // Not the count itself: POSIX keeps eight bits of the exit status, so 256 failures would pass
    // as 0.
    return fehler == 0 ? 0 : 1;
}
