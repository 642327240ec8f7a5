// Times sorting the detail list's 100,000 rows by name, size and date (the column click's
// sort) against std::sort of the same keys in the same process, in rounds, checks after each
// sort that the rows follow the column, and prints the ratios' minimum, median and maximum
// for each column.
#include "common/kit/controls/sortierschluessel.h"
#include "quendrix/detailliste/detailzeile.h"
#include "quendrix/detailliste/sortierung.h"
#include "quendrix/detailliste/spalten.h"
#include "tests/bench/messung.h"

#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int kZeilen = 100000;
constexpr int kRunden = 9;

using messung::Millisekunden;
using messung::Uhr;

// Rows with their details read, in a random order of names, sizes and times; the running
// numbers are a shuffle, so sorting by them mixes the rows again between rounds.
void Fuellen(kit::ListenModell& zeilen)
{
    std::mt19937 zufall(42);
    std::vector<long long> nummern(kZeilen);
    for (int i = 0; i < kZeilen; ++i)
        nummern[i] = i + 1;
    std::shuffle(nummern.begin(), nummern.end(), zufall);
    const auto ordner = std::make_shared<const std::wstring>(L"C:\\Messung\\");
    const wchar_t* endungen[] = {L".jpg", L".txt", L".doc", L".exe", L".dll", L".png", L".mp3", L".html"};
    kit::ListenModell::Massenaenderung sammeln(zeilen);
    for (int i = 0; i < kZeilen; ++i) {
        auto zeile = qx::Dateizeile(ordner, L"Datei " + std::to_wstring(zufall() % 1000000) + endungen[i % 8],
                                    nummern[i], L"");
        qx::Dateidetails details;
        details.Vorhanden = true;
        details.Bytes = zufall() % 50000000ULL;
        const ULONGLONG zeit = 130000000000000000ULL + (zufall() % 100000000ULL) * 10000000ULL;
        details.Geaendert.dwLowDateTime = static_cast<DWORD>(zeit);
        details.Geaendert.dwHighDateTime = static_cast<DWORD>(zeit >> 32);
        qx::DetailsEintragen(*zeile, details, nummern[i], L"");
        zeilen.Hinzufuegen(std::move(zeile));
    }
}

// The number the column sorts a row by: the byte count, the minute of the change.
std::int64_t Zahl(const kit::ListenModell& zeilen, std::size_t i, int spalte)
{
    const auto& zeile = static_cast<const qx::Detailzeile&>(zeilen[i]);
    return spalte == qx::kSpalteGroesse ? static_cast<std::int64_t>(zeile.Details.Bytes)
                                        : zeile.Ordnungszahl(qx::kSpalteGeaendert, false).value_or(0);
}

// The same keys as plain values, sorted by std::sort: names as text, sizes and dates as the
// numbers the column sort orders them by.
double Grundlinie(const kit::ListenModell& zeilen, int spalte)
{
    if (spalte != qx::kSpalteName) {
        std::vector<std::int64_t> werte(zeilen.Anzahl());
        for (std::size_t i = 0; i < werte.size(); ++i)
            werte[i] = Zahl(zeilen, i, spalte);
        const auto von = Uhr::now();
        std::sort(werte.begin(), werte.end());
        return Millisekunden(von, Uhr::now());
    }
    std::vector<std::wstring> werte(zeilen.Anzahl());
    for (std::size_t i = 0; i < werte.size(); ++i)
        werte[i] = zeilen[i].Spalte(spalte);
    const auto von = Uhr::now();
    std::sort(werte.begin(), werte.end());
    return Millisekunden(von, Uhr::now());
}

// Whether the rows follow the column in ascending order: names in the platform's order
// ignoring case (the list's sort keys), sizes and dates by their numbers.
bool Geordnet(const kit::ListenModell& zeilen, int spalte)
{
    if (spalte != qx::kSpalteName) {
        for (std::size_t i = 1; i < zeilen.Anzahl(); ++i)
            if (Zahl(zeilen, i, spalte) < Zahl(zeilen, i - 1, spalte))
                return false;
        return true;
    }
    kit::Sortierschluessel schluessel;
    for (std::size_t i = 0; i < zeilen.Anzahl(); ++i)
        schluessel.Anhaengen(zeilen[i].Text);
    schluessel.Abschliessen();
    for (std::size_t i = 1; i < zeilen.Anzahl(); ++i)
        if (kit::Sortierschluessel::Kleiner(schluessel[i], schluessel[i - 1]))
            return false;
    return true;
}

}  // namespace

int wmain()
{
    kit::ListenModell zeilen;
    Fuellen(zeilen);
    const struct {
        int spalte;
        const char* name;
    } spalten[] = {{qx::kSpalteName, "name"}, {qx::kSpalteGroesse, "size"}, {qx::kSpalteGeaendert, "date"}};
    bool geordnet = true;
    for (const auto& s : spalten) {
        std::vector<double> verhaeltnisse;
        for (int runde = 1; runde <= kRunden; ++runde) {
            qx::SpalteSortieren(zeilen, qx::kSpalteNummer, kit::lvwAscending);
            const double grund = Grundlinie(zeilen, s.spalte);
            const auto von = Uhr::now();
            qx::SpalteSortieren(zeilen, s.spalte, kit::lvwAscending);
            const double sortieren = Millisekunden(von, Uhr::now());
            verhaeltnisse.push_back(grund > 0 ? sortieren / grund : 0.0);
            const bool folgt = Geordnet(zeilen, s.spalte);
            geordnet = geordnet && folgt;
            std::printf("%s, round %d: std::sort of the keys %.1f ms, column sort of %d rows %.1f ms, ratio %.2f%s\n",
                        s.name, runde, grund, kZeilen, sortieren, verhaeltnisse.back(), folgt ? "" : ", NOT IN ORDER");
        }
        messung::SpanneDrucken((std::string(s.name) + ": ratio").c_str(), verhaeltnisse);
    }
    return geordnet ? 0 : 1;
}
