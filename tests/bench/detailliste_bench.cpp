// Times reading a folder of 100,000 files into the explorer view's detail list (Aktualisieren
// to a filled, drawn list) against a bare directory walk of the same folder, in rounds, and
// prints the median ratio.
#include "tests/bench/messung.h"
#include "quendrix/form1/form1.h"

#include <vector>

namespace {

constexpr int kRunden = 9;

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
    form1->Umschalten(2);

    // Rounds of walk and load side by side, so that a busy machine slows both alike. Each
    // load starts as the first one after switching the view on: an empty list sorted by name.
    std::vector<double> verhaeltnisse;
    bool vollstaendig = true;
    for (int runde = 1; runde <= kRunden; ++runde) {
        form1->Laufwerke();
        form1->ListView1().SortKey(0);
        kit::DoEvents();

        const auto lauf0 = Uhr::now();
        const long gefunden = Dateizahl(ordner);
        const auto lauf1 = Uhr::now();

        const auto lesen0 = Uhr::now();
        form1->Aktualisieren(ordner);
        RedrawWindow(form1->hWnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        const auto lesen1 = Uhr::now();

        const int zeilen = form1->ListView1().ListItems.Count();
        vollstaendig = vollstaendig && zeilen == gefunden;
        const double lauf = Millisekunden(lauf0, lauf1);
        const double lesen = Millisekunden(lesen0, lesen1);
        verhaeltnisse.push_back(lauf > 0 ? lesen / lauf : 0.0);
        std::printf("round %d, folder of %ld files: bare walk %.0f ms, Aktualisieren into the detail list %.0f ms "
                    "(%d rows), ratio %.2f\n",
                    runde, gefunden, lauf, lesen, zeilen, verhaeltnisse.back());
    }
    std::printf("median ratio of %d rounds: %.2f\n", kRunden, Median(verhaeltnisse));
    Beenden(vollstaendig);
}
