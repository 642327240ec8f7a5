#include "zelqor/bild/pixelbild.h"

#include "common/util/bilddatei.h"
#include "common/util/textdateien.h"
#include "zelqor/ikon/bitmapformat.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <cstring>
#include <mutex>

namespace zelqor {
namespace {

std::optional<std::string> DateiInhalt(const std::wstring& pfad)
{
    HANDLE h = CreateFileW(pfad.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                           FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return std::nullopt;
    LARGE_INTEGER groesse{};
    std::optional<std::string> inhalt;
    if (GetFileSizeEx(h, &groesse) && groesse.QuadPart < (1LL << 31)) {
        std::string bytes(static_cast<size_t>(groesse.QuadPart), '\0');
        DWORD gelesen = 0;
        if (bytes.empty() || (ReadFile(h, bytes.data(), static_cast<DWORD>(bytes.size()), &gelesen, nullptr) &&
                              gelesen == bytes.size()))
            inhalt = std::move(bytes);
    }
    CloseHandle(h);
    return inhalt;
}

// Any picture format the platform's imaging component decodes.
std::optional<Pixelbild> UeberWic(const std::wstring& pfad)
{
    auto punkte = qx::BilddateiDekodieren(pfad);
    if (!punkte)
        return std::nullopt;
    Pixelbild bild;
    bild.breite = punkte->Breite;
    bild.hoehe = punkte->Hoehe;
    bild.pixel = std::move(punkte->Pixel);
    return bild;
}

// Per target column (or row): the first source pixel it covers and where its weights (in
// 1/256 of a source pixel, each at least 1) start in one flat list.
struct Anteile {
    std::vector<int> von;
    std::vector<size_t> ab;
    std::vector<uint32_t> gewicht;
};

Anteile AnteileFuer(int quelle, int ziel)
{
    Anteile liste;
    liste.von.resize(static_cast<size_t>(ziel));
    liste.ab.resize(static_cast<size_t>(ziel) + 1);
    liste.gewicht.reserve(static_cast<size_t>(quelle) + ziel);
    for (int i = 0; i < ziel; ++i) {
        const int64_t a = static_cast<int64_t>(i) * quelle * 256 / ziel;
        const int64_t e = static_cast<int64_t>(i + 1) * quelle * 256 / ziel;
        const int von = static_cast<int>(a / 256);
        const int bis = std::min(quelle - 1, static_cast<int>((e - 1) / 256));
        liste.von[i] = von;
        liste.ab[i] = liste.gewicht.size();
        for (int s = von; s <= bis; ++s) {
            const int64_t links = std::max<int64_t>(a, int64_t{s} * 256);
            const int64_t rechts = std::min<int64_t>(e, int64_t{s + 1} * 256);
            liste.gewicht.push_back(static_cast<uint32_t>(std::max<int64_t>(1, rechts - links)));
        }
    }
    liste.ab[static_cast<size_t>(ziel)] = liste.gewicht.size();
    return liste;
}

// The rounded mean summe / gewicht. A 64-bit division per channel would cost small pictures
// more than all their sums: the quotient comes from the reciprocal and is then corrected
// to the exact integer one.
uint32_t Mittel(uint64_t summe, uint64_t gewicht, double kehrwert)
{
    const uint64_t zaehler = summe + gewicht / 2;
    uint64_t q = static_cast<uint64_t>(static_cast<double>(zaehler) * kehrwert);
    while (q > 0 && q * gewicht > zaehler)
        --q;
    while ((q + 1) * gewicht <= zaehler)
        ++q;
    return static_cast<uint32_t>(q);
}

// The box filter: each target pixel is the mean of the source pixels it covers, each
// weighted by the covered area. zeile(q) gives the bytes of source row q, each pixel's
// blue, green and red Schritt bytes after the last one's.
// The filter is separable: a source row is first summed per target column (its channels
// weighted by the columns' shares), then a target row adds up the summed rows it covers,
// weighted by the rows' shares. Each source row is summed once, also when it lies under
// two target rows; the sums are those of the full 2D weights, so the result is exact.
template <int Schritt, class Zeile>
Pixelbild Flaechenmittel(int quellBreite, int quellHoehe, const Zeile& zeile, int breite, int hoehe)
{
    const Anteile spalten = AnteileFuer(quellBreite, breite);
    const Anteile zeilen = AnteileFuer(quellHoehe, hoehe);
    std::vector<uint64_t> spaltengewicht(static_cast<size_t>(breite));
    for (int x = 0; x < breite; ++x)
        for (size_t j = spalten.ab[x]; j < spalten.ab[x + 1]; ++j)
            spaltengewicht[x] += spalten.gewicht[j];
    std::vector<uint64_t> reihe(static_cast<size_t>(breite) * 3), summe(reihe.size());
    int summiert = -1;  // the source row reihe holds
    auto reiheSummieren = [&](int q) {
        const uint8_t* quelle = zeile(q);
        uint64_t* r = reihe.data();
        for (int x = 0; x < breite; ++x, r += 3) {
            uint64_t blau = 0, gruen = 0, rot = 0;
            const uint8_t* p = quelle + static_cast<size_t>(spalten.von[x]) * Schritt;
            for (size_t j = spalten.ab[x]; j < spalten.ab[x + 1]; ++j, p += Schritt) {
                const uint64_t w = spalten.gewicht[j];
                blau += w * p[0];
                gruen += w * p[1];
                rot += w * p[2];
            }
            r[0] = blau;
            r[1] = gruen;
            r[2] = rot;
        }
        summiert = q;
    };
    Pixelbild ziel(breite, hoehe);
    for (int y = 0; y < hoehe; ++y) {
        std::fill(summe.begin(), summe.end(), 0);
        uint64_t zeilengewicht = 0;
        for (size_t k = zeilen.ab[y]; k < zeilen.ab[y + 1]; ++k) {
            const int q = zeilen.von[y] + static_cast<int>(k - zeilen.ab[y]);
            if (q != summiert)
                reiheSummieren(q);
            const uint64_t w = zeilen.gewicht[k];
            zeilengewicht += w;
            for (size_t i = 0; i < summe.size(); ++i)
                summe[i] += w * reihe[i];
        }
        uint32_t* ergebnis = ziel.pixel.data() + static_cast<size_t>(y) * breite;
        for (int x = 0; x < breite; ++x) {
            const uint64_t* s = &summe[static_cast<size_t>(x) * 3];
            const uint64_t gewicht = zeilengewicht * spaltengewicht[x];
            const double kehrwert = 1.0 / static_cast<double>(gewicht);
            ergebnis[x] = Mittel(s[0], gewicht, kehrwert) | Mittel(s[1], gewicht, kehrwert) << 8 |
                          Mittel(s[2], gewicht, kehrwert) << 16;
        }
    }
    return ziel;
}

// The file of BmpDaten written into `datei`, whose earlier bytes are all overwritten.
bool BmpZusammensetzen(const Pixelbild& bild, std::string& datei)
{
    if (bild.breite <= 0 || bild.hoehe <= 0 || bild.pixel.size() < static_cast<size_t>(bild.breite) * bild.hoehe)
        return false;
    // The layout of the icon maker's 24-bit files (a 40-byte header and one zero table
    // entry before the rows, bottom row first), written in one pass: a snapshot of the
    // whole screen is some 6 MB.
    constexpr uint32_t kVersatz = 14 + 40 + 4;
    const size_t zeilenBytes = static_cast<size_t>(ikon::ZeilenBytes(bild.breite, 24));
    const size_t pixelBytes = zeilenBytes * static_cast<size_t>(bild.hoehe);
    datei.resize(kVersatz + pixelBytes);
    char* kopf = datei.data();
    std::memset(kopf, 0, kVersatz);
    auto schreiben = [&](size_t stelle, uint32_t wert, size_t bytes) { std::memcpy(kopf + stelle, &wert, bytes); };
    datei[0] = 'B';
    datei[1] = 'M';
    schreiben(2, static_cast<uint32_t>(datei.size()), 4);
    schreiben(10, kVersatz, 4);
    schreiben(14, 40, 4);
    schreiben(18, static_cast<uint32_t>(bild.breite), 4);
    schreiben(22, static_cast<uint32_t>(bild.hoehe), 4);
    schreiben(26, 1, 2);
    schreiben(28, 24, 2);
    schreiben(34, static_cast<uint32_t>(pixelBytes), 4);
    const size_t rest = zeilenBytes - static_cast<size_t>(bild.breite) * 3;
    for (int y = 0; y < bild.hoehe; ++y) {
        const uint32_t* quelle = bild.pixel.data() + static_cast<size_t>(y) * bild.breite;
        char* ziel = kopf + kVersatz + static_cast<size_t>(bild.hoehe - 1 - y) * zeilenBytes;
        // Four bytes a pixel, each overwriting the last one's spare byte; the row's last
        // pixel byte by byte, so that its spare byte cannot reach the next row.
        const int letzter = bild.breite - 1;
        for (int x = 0; x < letzter; ++x, ziel += 3)
            std::memcpy(ziel, &quelle[x], 4);
        const uint32_t p = quelle[letzter];
        ziel[0] = static_cast<char>(p);
        ziel[1] = static_cast<char>(p >> 8);
        ziel[2] = static_cast<char>(p >> 16);
        std::memset(ziel + 3, 0, rest);
    }
    return true;
}

}  // namespace

std::string BmpDaten(const Pixelbild& bild)
{
    std::string datei;
    if (!BmpZusammensetzen(bild, datei))
        datei.clear();
    return datei;
}

Pixelbild Teilbild(const Pixelbild& bild, int x, int y, int breite, int hoehe, uint32_t grund)
{
    if (breite < 1 || hoehe < 1)
        return {};
    Pixelbild teil(breite, hoehe, grund);
    const int x0 = std::max(0, -x), x1 = std::min(breite, bild.breite - x);
    for (int zeile = std::max(0, -y); zeile < hoehe && y + zeile < bild.hoehe; ++zeile)
        for (int spalte = x0; spalte < x1; ++spalte)
            teil.at(spalte, zeile) = bild.at(x + spalte, y + zeile);
    return teil;
}

std::optional<Pixelbild> BmpAusDaten(std::string_view daten)
{
    auto bild = ikon::BitmapLesen({reinterpret_cast<const uint8_t*>(daten.data()), daten.size()});
    if (bild)
        for (uint32_t& p : bild->pixel)
            p &= 0x00FFFFFF;
    return bild;
}

Pixelbild Skaliert(const Pixelbild& bild, int breite, int hoehe)
{
    if (bild.Leer() || breite <= 0 || hoehe <= 0)
        return {};
    if (breite == bild.breite && hoehe == bild.hoehe)
        return bild;
    // A pixel's bytes in memory are blue, green, red, alpha.
    const auto zeile = [&](int q) {
        return reinterpret_cast<const uint8_t*>(bild.pixel.data() + static_cast<size_t>(q) * bild.breite);
    };
    return Flaechenmittel<4>(bild.breite, bild.hoehe, zeile, breite, hoehe);
}

Bildgroesse BegrenzteGroesse(int breite, int hoehe, size_t maxPixel)
{
    const size_t anzahl = static_cast<size_t>(breite) * static_cast<size_t>(hoehe);
    if (anzahl <= maxPixel || maxPixel == 0)
        return {breite, hoehe};
    const double faktor = std::sqrt(static_cast<double>(maxPixel) / static_cast<double>(anzahl));
    return {std::max(1, static_cast<int>(breite * faktor)), std::max(1, static_cast<int>(hoehe * faktor))};
}

Pixelbild Begrenzt(Pixelbild bild, size_t maxPixel)
{
    const Bildgroesse ziel = BegrenzteGroesse(bild.breite, bild.hoehe, maxPixel);
    if (ziel.breite == bild.breite && ziel.hoehe == bild.hoehe)
        return bild;
    return Skaliert(bild, ziel.breite, ziel.hoehe);
}

bool BmpSpeichern(const std::wstring& pfad, const Pixelbild& bild)
{
    // The bytes are put together in memory kept for the next file: under Wine, the fresh
    // pages of a snapshot's 6 MB cost more than writing them. Very large files give their
    // memory back.
    constexpr size_t kBehalten = 32u * 1024 * 1024;
    static std::mutex sperre;
    static std::string datei;
    const std::lock_guard lock(sperre);
    const bool ok = BmpZusammensetzen(bild, datei) &&
                    qx::DateiSchreiben(pfad, datei, qx::Schreibart::Ersetzen) == qx::Schreibergebnis::Geschrieben;
    if (datei.capacity() > kBehalten)
        std::string().swap(datei);
    return ok;
}

std::optional<Pixelbild> BildLesen(const std::wstring& pfad)
{
    const auto inhalt = DateiInhalt(pfad);
    if (!inhalt)
        return std::nullopt;
    if (auto bmp = BmpAusDaten(*inhalt))
        return bmp;
    return UeberWic(pfad);
}

std::optional<Pixelbild> BildLesenBegrenzt(const std::wstring& pfad, size_t maxPixel)
{
    const auto inhalt = DateiInhalt(pfad);
    if (!inhalt)
        return std::nullopt;
    const std::span<const uint8_t> daten(reinterpret_cast<const uint8_t*>(inhalt->data()), inhalt->size());
    // A bitmap of 24 or 32 bits is reduced straight from the file's rows, without its
    // pixels decoded first.
    if (const auto aufbau = ikon::BitmapAufbau(daten); aufbau && (aufbau->tiefe == 24 || aufbau->tiefe == 32)) {
        const Bildgroesse ziel = BegrenzteGroesse(aufbau->breite, aufbau->hoehe, maxPixel);
        if (ziel.breite != aufbau->breite || ziel.hoehe != aufbau->hoehe) {
            const size_t zeilenBytes = static_cast<size_t>(ikon::ZeilenBytes(aufbau->breite, aufbau->tiefe));
            const auto zeile = [&](int q) {
                const int gespeichert = aufbau->vonOben ? q : aufbau->hoehe - 1 - q;
                return daten.data() + aufbau->pixel + static_cast<size_t>(gespeichert) * zeilenBytes;
            };
            if (aufbau->tiefe == 24)
                return Flaechenmittel<3>(aufbau->breite, aufbau->hoehe, zeile, ziel.breite, ziel.hoehe);
            return Flaechenmittel<4>(aufbau->breite, aufbau->hoehe, zeile, ziel.breite, ziel.hoehe);
        }
    }
    std::optional<Pixelbild> bild = BmpAusDaten(*inhalt);
    if (!bild)
        bild = UeberWic(pfad);
    if (bild)
        *bild = Begrenzt(std::move(*bild), maxPixel);
    return bild;
}

HBITMAP AlsBitmap(const Pixelbild& bild)
{
    if (bild.Leer())
        return nullptr;
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), bild.breite, -bild.hoehe, 1, 32, BI_RGB};
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (bitmap && bits)
        std::memcpy(bits, bild.pixel.data(), bild.pixel.size() * 4);
    return bitmap;
}

Pixelbild AusBitmap(HBITMAP bitmap)
{
    BITMAP kopf{};
    if (!bitmap || !GetObjectW(bitmap, sizeof kopf, &kopf) || kopf.bmWidth <= 0 || kopf.bmHeight <= 0)
        return {};
    Pixelbild bild(kopf.bmWidth, kopf.bmHeight);
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), bild.breite, -bild.hoehe, 1, 32, BI_RGB};
    HDC dc = GetDC(nullptr);
    const int zeilen = GetDIBits(dc, bitmap, 0, static_cast<UINT>(bild.hoehe), bild.pixel.data(), &info, DIB_RGB_COLORS);
    ReleaseDC(nullptr, dc);
    if (zeilen != bild.hoehe)
        return {};
    for (uint32_t& p : bild.pixel)
        p &= 0x00FFFFFF;
    return bild;
}

}  // namespace zelqor
