// Times the search window's work on its results against bare baselines in the same run:
// 1. the details fill over 10,000 file rows against a bare loop reading the same files'
//    size, time and type name;
// 2. a column click sorting 100,000 result rows by their length against std::sort of the
//    same keys.
// Run: bash scripts/bench.sh suchergebnisse_bench [ROUNDS]. Prints each round, the minimum,
// median and maximum and the ratio of the medians (aims: at most 1.5 and 2).
#include "tests/bench/messung.h"
#include "common/kit/fenster.h"
#include "common/util/dateidetails.h"
#include "quendrix/form1/form1.h"
#include "shared_windows/suche/form3_ordnersuche.h"
#include "shared_windows/suche/suchtexte.h"

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace messung;

constexpr int kFuellzeilen = 10000;
constexpr int kSortierzeilen = 100000;

// Replaces all rows of the result list with copies of the given ones. The change object lives
// until the return, so it spans the clearing and every add. Both calls in the round loop stand
// outside the timed spans.
void ZeilenSetzen(Form3_Ordnersuche& suche, const std::vector<kit::Zeile>& zeilen)
{
    kit::ListenModell& modell = suche.ListView2.Modell();
    kit::ListenModell::Massenaenderung aenderung(modell);
    modell.Leeren();
    modell.Reservieren(zeilen.size());
    for (const kit::Zeile& zeile : zeilen)
        modell.Hinzufuegen(zeile);
}

}  // namespace

int wmain(int argc, wchar_t** argv)
{
    const int runden = argc > 1 ? std::max(1, _wtoi(argv[1])) : 5;
    Vorbereiten(L"QuendrixMessung");
    // The eight endings take turns, so the files are of mixed types: i = 10 gives 10 % 8 = 2 and
    // the name "Datei 10.doc".
    const std::wstring ordner = Messordner(
        L"QuendrixMessung10000",
        [](int i) {
            const wchar_t* endungen[] = {L".jpg", L".txt", L".doc", L".exe", L".dll", L".png", L".mp3", L".html"};
            return L"Datei " + std::to_wstring(i) + endungen[i % 8];
        },
        kFuellzeilen);
    auto form1 = GestartetesFenster<quendrix::Form1>();
    Form3_Ordnersuche& suche = kit::Fenster<Form3_Ordnersuche>();
    suche.Show();
    suche.ErgebnisSpalten(2);

    std::vector<kit::Zeile> fuellzeilen;
    std::vector<std::wstring> pfade;
    {
        WIN32_FIND_DATAW daten;
        HANDLE h = FindFirstFileW((ordner + L"*.*").c_str(), &daten);
        do {
            // Directories, "." and ".." among them, are passed over, and the list stops growing at
            // 10,000 paths even if the folder holds more files.
            if (!(daten.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) && pfade.size() < kFuellzeilen)
                pfade.push_back(ordner + daten.cFileName);
        } while (h != INVALID_HANDLE_VALUE && FindNextFileW(h, &daten));
        FindClose(h);
    }
    for (std::size_t i = 0; i < pfade.size(); ++i)
        fuellzeilen.push_back(qx::Trefferzeile(static_cast<std::int64_t>(i + 1), pfade[i], false));

    // The fixed seed gives the same lengths in the same order on every run, so runs sort equal
    // data.
    std::mt19937 zufall(42);
    std::vector<kit::Zeile> sortierzeilen;
    for (int i = 0; i < kSortierzeilen; ++i) {
        kit::Zeile zeile = qx::Trefferzeile(i + 1, L"C:\\Daten\\Ordner " + std::to_wstring(i % 977) + L"\\Datei " +
                                                       std::to_wstring(i) + L".txt",
                                            false);
        wchar_t laenge[16];
        // Padding with zeros to twelve digits makes text order equal to number order: 950 becomes
        // "000000000950" and sorts before 4711 as "000000004711", while bare "950" would sort
        // after "4711". The buffer of 16 holds the twelve digits and the terminator.
        swprintf(laenge, 16, L"%012u", static_cast<unsigned>(zufall() % 100000000));
        zeile.SubItems[4] = laenge;
        sortierzeilen.push_back(std::move(zeile));
    }

    std::vector<double> blank, fuellen, stdsort, klick;
    for (int runde = 1; runde <= runden; ++runde) {
        const auto b0 = Uhr::now();
        // One type name object serves all reads of a round and is made anew for the next, so no
        // round starts with names gathered by an earlier one.
        qx::Typnamen typen;
        // The sum is printed at the end of the round's line, which keeps the results of the bare
        // reads in use.
        unsigned long long summe = 0;
        for (const std::wstring& pfad : pfade)
            summe += qx::DetailsLesen(pfad, typen).Bytes;
        const auto b1 = Uhr::now();

        // The rows are set anew in each round, because the round before left the filled list
        // replaced by the sort rows.
        ZeilenSetzen(suche, fuellzeilen);
        const auto f0 = Uhr::now();
        suche.ErgebnisDetailsErgaenzen();
        const auto f1 = Uhr::now();
        // Samples the first row alone. An empty cell adds "NOT FILLED" to the round's line but
        // does not stop the run.
        const bool gefuellt = suche.ListView2.ListItems(1).SubItems(7) != L"";

        // Puts the rows back in their generated order, so that each click sorts unsorted rows and
        // not the result of the last click.
        ZeilenSetzen(suche, sortierzeilen);
        suche.ListView2.Sorted(false);
        // std::sort works in place, so each round needs a fresh copy of the keys. It is made
        // before s0 to keep the copying out of the baseline.
        std::vector<std::wstring> schluessel;
        schluessel.reserve(sortierzeilen.size());
        for (const kit::Zeile& zeile : sortierzeilen)
            schluessel.push_back(zeile.SubItems[4]);
        const auto s0 = Uhr::now();
        std::sort(schluessel.begin(), schluessel.end());
        const auto s1 = Uhr::now();
        const auto k0 = Uhr::now();
        suche.ListView2_ColumnClick(7);
        const auto k1 = Uhr::now();

        blank.push_back(Millisekunden(b0, b1));
        fuellen.push_back(Millisekunden(f0, f1));
        stdsort.push_back(Millisekunden(s0, s1));
        klick.push_back(Millisekunden(k0, k1));
        std::printf("round %d: bare read %.0f ms, details fill %.0f ms (%zu rows%s), ratio %.2f; "
                    "std::sort %.1f ms, column click %.1f ms (%zu rows), ratio %.2f [%llu]\n",
                    runde, blank.back(), fuellen.back(), pfade.size(), gefuellt ? "" : ", NOT FILLED",
                    fuellen.back() / blank.back(), stdsort.back(), klick.back(), sortierzeilen.size(),
                    klick.back() / stdsort.back(), summe);
    }
    SpanneDrucken("bare read (ms)", blank);
    SpanneDrucken("details fill (ms)", fuellen);
    SpanneDrucken("std::sort of the keys (ms)", stdsort);
    SpanneDrucken("column click sort (ms)", klick);
    // This divides the two medians and is not the median of the ratios printed per round. The aims
    // are just printed: no branch compares the ratios with them.
    std::printf("details fill / bare read: %.2f (aim <= 1.5)\n", Median(fuellen) / Median(blank));
    std::printf("column click / std::sort: %.2f (aim <= 2)\n", Median(klick) / Median(stdsort));
    Beenden(true);
}
