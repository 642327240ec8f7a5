// Times OrdnerAlles1 of the two-pane copier on a folder of 100,000 files (list, counts, tree,
// remembered list) against a bare walk of the same folder (Dateizahl), in rounds, and
// prints the median ratio; then each sort mode, which works on the rows without reading the
// folder again.
#include "tests/bench/messung.h"
#include "common/kit/fenster.h"
#include "quendrix/form1/form1.h"
#include "shared_windows/kopierer/dateizeilen.h"
#include "shared_windows/kopierer/form2_ordnerdateien.h"

#include <vector>

namespace {

constexpr int kRunden = 7;

}  // namespace

int wmain()
{
    using namespace messung;
    Vorbereiten(L"QuendrixMessung");
    const std::wstring ordner = Messordner(L"QuendrixMessung100000", [](int i) {
        const wchar_t* endungen[] = {L".jpg", L".txt", L".doc", L".exe", L".dll", L".png", L".mp3", L".html"};
        return L"Datei " + std::to_wstring(i) + endungen[i % 8];
    });
    auto form1 = GestartetesFenster<quendrix::Form1>();
    Form2_OrdnerDateien& kopierer = kit::Fenster<Form2_OrdnerDateien>();
    kopierer.Show();
    while (!kopierer.Aktiviert) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
        kit::DoEvents();
    }

    std::vector<double> verhaeltnisse;
    bool vollstaendig = true;
    for (int runde = 1; runde <= kRunden; ++runde) {
        const auto lauf0 = Uhr::now();
        const long gefunden = Dateizahl(ordner);
        const auto lauf1 = Uhr::now();
        // The window-free listing alone (one walk, the entries kept, sorted by name): the part
        // of the reading before rows, list, counts, tree and remembered list.
        const auto liste0 = Uhr::now();
        const std::size_t gelistet = qx::OrdnerLesen(ordner, L"*").Dateien.size();
        const auto liste1 = Uhr::now();

        std::wstring pfad = ordner;
        const auto lesen0 = Uhr::now();
        kopierer.OrdnerAlles1(pfad);
        RedrawWindow(kopierer.hWnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        const auto lesen1 = Uhr::now();

        const int zeilen = kopierer.ListView1.ListItems.Count();
        vollstaendig = vollstaendig && zeilen == gefunden;
        const double lauf = Millisekunden(lauf0, lauf1);
        const double lesen = Millisekunden(lesen0, lesen1);
        verhaeltnisse.push_back(lauf > 0 ? lesen / lauf : 0.0);
        std::printf("round %d, folder of %ld files: bare walk %.0f ms, OrdnerAlles1 %.0f ms (%d rows), "
                    "ratio %.2f; of it the listing and name sort %.0f ms (%zu entries)\n",
                    runde, gefunden, lauf, lesen, zeilen, verhaeltnisse.back(), Millisekunden(liste0, liste1), gelistet);
    }
    std::printf("median ratio of %d rounds: %.2f\n", kRunden, Median(verhaeltnisse));

    const auto lauf0 = Uhr::now();
    Dateizahl(ordner);
    const double lauf = Millisekunden(lauf0, Uhr::now());
    for (int modus = 0; modus <= 4; ++modus) {
        const auto sort0 = Uhr::now();
        kopierer.SortierartWaehlen1(modus);
        const double sortieren = Millisekunden(sort0, Uhr::now());
        std::printf("sort mode %d: %.0f ms (%.2f of a bare walk)\n", modus, sortieren, lauf > 0 ? sortieren / lauf : 0.0);
    }
    Beenden(vollstaendig);
}
