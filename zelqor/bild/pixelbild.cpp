#include "zelqor/bild/pixelbild.h"

#include "common/util/bilddatei.h"
#include "common/util/textdateien.h"
#include "zelqor/ikon/bitmapformat.h"

#include <algorithm>
#include <cstring>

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

}  // namespace

std::string BmpDaten(const Pixelbild& bild)
{
    std::vector<uint8_t> datei;
    ikon::BitmapKodieren(bild, 24, datei);
    return std::string(datei.begin(), datei.end());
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
    // Per target column and row: the first source pixel it covers and where its weights
    // (in 1/256 of a source pixel) start in one flat list, computed once.
    struct Anteile {
        std::vector<int> von;
        std::vector<size_t> ab;
        std::vector<uint32_t> gewicht;
    };
    auto anteile = [](int quelle, int ziel) {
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
    };
    const Anteile spalten = anteile(bild.breite, breite);
    const Anteile zeilen = anteile(bild.hoehe, hoehe);
    Pixelbild ziel(breite, hoehe);
    std::vector<uint64_t> summe(static_cast<size_t>(breite) * 4);
    for (int y = 0; y < hoehe; ++y) {
        std::fill(summe.begin(), summe.end(), 0);
        for (size_t k = zeilen.ab[y]; k < zeilen.ab[y + 1]; ++k) {
            const uint32_t gy = zeilen.gewicht[k];
            const uint32_t* quelle =
                bild.pixel.data() + static_cast<size_t>(zeilen.von[y] + (k - zeilen.ab[y])) * bild.breite;
            for (int x = 0; x < breite; ++x) {
                uint64_t* s = &summe[static_cast<size_t>(x) * 4];
                const uint32_t* p = quelle + spalten.von[x];
                for (size_t j = spalten.ab[x]; j < spalten.ab[x + 1]; ++j, ++p) {
                    const uint64_t g = static_cast<uint64_t>(gy) * spalten.gewicht[j];
                    s[0] += g * (*p & 0xFF);
                    s[1] += g * ((*p >> 8) & 0xFF);
                    s[2] += g * ((*p >> 16) & 0xFF);
                    s[3] += g;
                }
            }
        }
        uint32_t* zeile = ziel.pixel.data() + static_cast<size_t>(y) * breite;
        for (int x = 0; x < breite; ++x) {
            const uint64_t* s = &summe[static_cast<size_t>(x) * 4];
            const uint64_t halb = s[3] / 2;
            zeile[x] = static_cast<uint32_t>((s[0] + halb) / s[3]) | static_cast<uint32_t>((s[1] + halb) / s[3]) << 8 |
                       static_cast<uint32_t>((s[2] + halb) / s[3]) << 16;
        }
    }
    return ziel;
}

bool BmpSpeichern(const std::wstring& pfad, const Pixelbild& bild)
{
    std::vector<uint8_t> datei;
    if (ikon::BitmapKodieren(bild, 24, datei) <= 0)
        return false;
    const std::string_view bytes(reinterpret_cast<const char*>(datei.data()), datei.size());
    return qx::DateiSchreiben(pfad, bytes, qx::Schreibart::Ersetzen) == qx::Schreibergebnis::Geschrieben;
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
