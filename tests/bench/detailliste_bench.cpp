// Times reading a folder of 100,000 files into the explorer view's detail list (Aktualisieren
// to a filled, drawn list) against a bare directory walk of the same folder, in rounds, and
// prints the median ratio.
#include "common/host/hauptfenster.h"
#include "common/kit/form.h"
#include "common/runtime/einstellungen.h"
#include "common/runtime/programm.h"
#include "common/util/pfade.h"
#include "quendrix/form1/form1.h"

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

constexpr int kDateien = 100000;
constexpr int kRunden = 9;

using Uhr = std::chrono::steady_clock;

double Millisekunden(Uhr::time_point von, Uhr::time_point bis)
{
    return std::chrono::duration<double, std::milli>(bis - von).count();
}

// Names only, as the folder walk needs them.
long Verzeichnislauf(const std::wstring& ordner)
{
    WIN32_FIND_DATAW daten;
    HANDLE suche = FindFirstFileW((ordner + L"*.*").c_str(), &daten);
    if (suche == INVALID_HANDLE_VALUE)
        return 0;
    long anzahl = 0;
    do {
        if (!(daten.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
            ++anzahl;
    } while (FindNextFileW(suche, &daten));
    FindClose(suche);
    return anzahl;
}

// The folder of the measurement, filled once and kept for later runs.
std::wstring Messordner()
{
    const std::wstring ordner = ProgrammTempOrdner(L"QuendrixMessung100000");
    if (Verzeichnislauf(ordner) >= kDateien)
        return ordner;
    const wchar_t* endungen[] = {L".jpg", L".txt", L".doc", L".exe", L".dll", L".png", L".mp3", L".html"};
    for (int i = 0; i < kDateien; ++i) {
        const std::wstring pfad = ordner + L"Datei " + std::to_wstring(i) + endungen[i % 8];
        HANDLE h = CreateFileW(pfad.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (h != INVALID_HANDLE_VALUE)
            CloseHandle(h);
    }
    return ordner;
}

}  // namespace

int wmain()
{
    ProgrammProduktnameSetzen(L"QuendrixMessung");
    DeleteAllSettings();
    const std::wstring ordner = Messordner();

    auto form1 = std::make_unique<quendrix::Form1>();
    HostSetzen(form1.get());
    form1->Load();
    form1->Umschalten(2);
    // The start-up finishes on its timers (splash, first sound): let it end before timing.
    for (const auto ende = Uhr::now() + std::chrono::milliseconds(1500); Uhr::now() < ende; Sleep(10))
        kit::DoEvents();

    // Rounds of walk and load side by side, so that a busy machine slows both alike. Each
    // load starts as the first one after switching the view on: an empty list sorted by name.
    std::vector<double> verhaeltnisse;
    bool vollstaendig = true;
    for (int runde = 1; runde <= kRunden; ++runde) {
        form1->Laufwerke();
        form1->ListView1().SortKey(0);
        kit::DoEvents();

        const auto lauf0 = Uhr::now();
        const long gefunden = Verzeichnislauf(ordner);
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
    std::sort(verhaeltnisse.begin(), verhaeltnisse.end());
    std::printf("median ratio of %d rounds: %.2f\n", kRunden, verhaeltnisse[verhaeltnisse.size() / 2]);

    DeleteAllSettings();
    // The window is left to the process's end: closing it would ask the shut-down questions.
    ExitProcess(vollstaendig ? 0 : 1);
}
