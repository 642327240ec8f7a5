// Times the main road as the user waits for it: Enter in the address line until the simple
// file list or the explorer view's detail list holds every file of the folder and is drawn,
// for folders of 4 to 100,000 files, against a bare directory walk of the same folder in the
// same round. Prints each size's figures and ratios as minimum, median and maximum over the
// rounds, and where the time goes by stage when an aim is missed (from 1,000 files on: at
// most 1.5 times the walk; 4 files: the list full within 100 ms).
// Run: bash scripts/bench.sh detailliste_bench [ROUNDS]
#include "tests/bench/messung.h"
#include "quendrix/form1/form1.h"

#include <array>
#include <string>
#include <vector>

namespace {

using namespace messung;

// The stages of one load, in ms from the Enter key sent.
enum Stufe { kBehandelt, kVoll, kGezeichnet, kRuhig, kStufen };
constexpr std::array<const char*, kStufen> kStufennamen = {
    "Enter handled (the load's call returned)",
    "every file in the list",
    "list drawn",
    "window idle (no timer of the road pending)",
};
using Zeiten = std::array<double, kStufen>;

struct Ansicht {
    int seite;  // the view Umschalten shows
    const char* name;
};

std::wstring Dateiname(int i)
{
    const wchar_t* endungen[] = {L".jpg", L".txt", L".doc", L".exe", L".dll", L".png", L".mp3", L".html"};
    return L"Datei " + std::to_wstring(i) + endungen[i % 8];
}

// Rows the list shows: the simple list asked through its window, as another program sees it.
int Zeilen(quendrix::Form1& form1, int seite)
{
    if (seite == 1)
        return static_cast<int>(SendMessageW(form1.File1().hWnd(), LB_GETCOUNT, 0, 0));
    return form1.ListView1().ListItems.Count();
}

bool Ruhig(quendrix::Form1& form1)
{
    return !form1.Timer3.Enabled() && !form1.TimerFilter.Enabled() && !form1.Timer2Rezise.Enabled()
           && !GetQueueStatus(QS_ALLINPUT);
}

void Leerlauf(quendrix::Form1& form1)
{
    do {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
        kit::DoEvents();
    } while (!Ruhig(form1));
}

// Enter in the address line holding `ordner`, until the list holds `dateien` rows, is drawn
// and the window idles.
Zeiten Laden(quendrix::Form1& form1, int seite, const std::wstring& ordner, long dateien)
{
    Zeiten z{};
    form1.Eingabefeld().Text(ordner);
    kit::DoEvents();
    const HWND zeile = form1.Eingabefeld().hWnd();
    const auto von = Uhr::now();
    PostMessageW(zeile, WM_KEYDOWN, VK_RETURN, 1);
    PostMessageW(zeile, WM_KEYUP, VK_RETURN, 0xC0000001);
    kit::DoEvents();
    z[kBehandelt] = Millisekunden(von, Uhr::now());
    while (Zeilen(form1, seite) < dateien) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
        kit::DoEvents();
    }
    z[kVoll] = Millisekunden(von, Uhr::now());
    RedrawWindow(form1.hWnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    z[kGezeichnet] = Millisekunden(von, Uhr::now());
    while (!Ruhig(form1)) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
        kit::DoEvents();
    }
    z[kRuhig] = Millisekunden(von, Uhr::now());
    return z;
}

std::vector<double> Spalte(const std::vector<Zeiten>& zeiten, int stufe)
{
    std::vector<double> werte;
    for (const Zeiten& z : zeiten)
        werte.push_back(z[stufe]);
    return werte;
}

}  // namespace

int wmain(int argc, wchar_t** argv)
{
    const int runden = argc > 1 ? std::max(1, _wtoi(argv[1])) : 5;
    Vorbereiten(L"QuendrixMessung");
    const std::wstring anderer = ProgrammTempOrdner(L"QuendrixMessungLeer");
    std::vector<std::pair<int, std::wstring>> ordner;
    for (int anzahl : {4, 100, 1000, 10000}) {
        const std::wstring name = L"QuendrixMessung" + std::to_wstring(anzahl);
        ordner.emplace_back(anzahl, Messordner(name.c_str(), Dateiname, anzahl));
    }
    ordner.emplace_back(kDateien, Messordner(L"QuendrixMessung100000", Dateiname));

    auto form1 = GestartetesFenster<quendrix::Form1>();
    bool vollstaendig = true;
    for (const Ansicht ansicht : {Ansicht{1, "simple list"}, Ansicht{2, "explorer view"}}) {
        form1->Umschalten(ansicht.seite);
        Leerlauf(*form1);
        for (const auto& [anzahl, pfad] : ordner) {
            const long gefunden = Dateizahl(pfad);
            vollstaendig = vollstaendig && gefunden == anzahl;
            std::vector<double> laeufe, verhaeltnisse;
            std::vector<Zeiten> zeiten;
            // Each round starts from another folder and from a list sorted by name, so that
            // Enter changes the folder; walk and load side by side meet the same load.
            for (int runde = 0; runde < runden; ++runde) {
                form1->Aktualisieren(anderer);
                form1->ListView1().SortKey(0);
                Leerlauf(*form1);
                const auto lauf0 = Uhr::now();
                Dateizahl(pfad);
                laeufe.push_back(Millisekunden(lauf0, Uhr::now()));
                zeiten.push_back(Laden(*form1, ansicht.seite, pfad, gefunden));
                verhaeltnisse.push_back(zeiten.back()[kGezeichnet] / std::max(laeufe.back(), 0.001));
            }
            std::printf("%s, folder of %ld files:\n", ansicht.name, gefunden);
            SpanneDrucken("  bare walk (ms)", laeufe);
            SpanneDrucken("  Enter to the full, drawn list (ms)", Spalte(zeiten, kGezeichnet));
            SpanneDrucken("  ratio to the walk", verhaeltnisse);
            const double median = Median(Spalte(zeiten, kGezeichnet));
            const bool verfehlt = anzahl >= 1000 ? Median(verhaeltnisse) > 1.5 : anzahl == 4 && median > 100;
            if (anzahl >= 1000)
                std::printf("  aim at most 1.5x the walk: %s\n", verfehlt ? "MISSED" : "met");
            else if (anzahl == 4)
                std::printf("  aim full within 100 ms: %s\n", verfehlt ? "MISSED" : "met");
            if (verfehlt) {
                std::printf("  where the time goes (median ms from Enter, and since the stage before):\n");
                double vorher = 0;
                for (int stufe = 0; stufe < kStufen; ++stufe) {
                    const double m = Median(Spalte(zeiten, stufe));
                    std::printf("    %-46s %8.1f (+%7.1f)\n", kStufennamen[stufe], m, m - vorher);
                    vorher = m;
                }
            }
            std::fflush(stdout);
        }
    }
    Beenden(vollstaendig);
}
