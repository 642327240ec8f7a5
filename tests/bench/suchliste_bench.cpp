// Times the search-engine list against bare baselines in the same run:
// 1. writing the list over a tree of 20,000 folders with 10 files each (the main window's
//    sorted queue, a list box, holds the pending folders) against a bare FindFirstFileEx walk
//    of the same tree;
// 2. the same over one folder holding 20,000 subfolders, whose pending folders the queue
//    holds all at once, with the queue over a list box that has a window (as in the main
//    window) and over one without;
// 3. the PC filter over a list of 2,000,000 paths for a pattern that matches 1 in 10,000,
//    against a plain read of the same file in 10,000-byte blocks; with the peak working set.
// Arguments: [folders] [paths] [keep|-] [rounds]; "keep" leaves the list file for a comparison
// outside (its path is printed). Prints the median, minimum and maximum of the rounds (five
// unless given) and the ratio of the medians (the rounds of the runs compared taken in
// turn); the PC filter also beside the block reader alone, which splits its time into
// reading and matching.
#include "common/kit/controls/listbox.h"
#include "common/kit/form.h"
#include "common/util/blockleser.h"
#include "common/util/listenschlange.h"
#include "common/util/ordnerlauf.h"
#include "quendrix/suchliste/listensuche.h"
#include "quendrix/suchliste/suchmaschinenliste.h"
#include "tests/bench/messung.h"

#include <windows.h>
#include <psapi.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

int runden = 5;

struct Zeiten {
    double Min, Median, Max;
};

// The rounds of the runs taken in turn, so that a change of the machine's load meets all of
// them alike.
std::vector<Zeiten> Messen(const std::vector<std::function<void()>>& laeufe)
{
    std::vector<std::vector<double>> zeiten(laeufe.size());
    for (int i = 0; i < runden; ++i)
        for (std::size_t k = 0; k < laeufe.size(); ++k) {
            const auto von = messung::Uhr::now();
            laeufe[k]();
            zeiten[k].push_back(messung::Millisekunden(von, messung::Uhr::now()));
        }
    std::vector<Zeiten> ergebnis;
    for (const auto& z : zeiten)
        ergebnis.push_back({*std::min_element(z.begin(), z.end()), messung::Median(z), *std::max_element(z.begin(), z.end())});
    return ergebnis;
}

void Zeigen(const char* was, const Zeiten& z)
{
    std::printf("%s: %.0f ms (min %.0f, max %.0f)\n", was, z.Median, z.Min, z.Max);
}

std::wstring Temp()
{
    wchar_t temp[MAX_PATH + 1];
    GetTempPathW(MAX_PATH + 1, temp);
    return temp;
}

void Leer(const std::wstring& pfad)
{
    HANDLE h = CreateFileW(pfad.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    CloseHandle(h);
}

// 100 folders of 200 folders each (20,000 in all beside the top ones' parent), 10 files in each.
std::wstring BaumAnlegen(int ordner)
{
    const std::wstring wurzel = Temp() + L"qx_suchliste_baum_" + std::to_wstring(ordner) + L"\\";
    if (GetFileAttributesW((wurzel + L"fertig").c_str()) != INVALID_FILE_ATTRIBUTES)
        return wurzel;
    CreateDirectoryW(wurzel.c_str(), nullptr);
    const int oben = 100;
    for (int i = 0; i < oben; ++i) {
        const std::wstring o = wurzel + L"Ordner" + std::to_wstring(i) + L"\\";
        CreateDirectoryW(o.c_str(), nullptr);
        for (int k = 0; k < ordner / oben - 1; ++k) {
            const std::wstring u = o + L"Unterordner " + std::to_wstring(k) + L"\\";
            CreateDirectoryW(u.c_str(), nullptr);
            for (int d = 0; d < 10; ++d)
                Leer(u + L"Datei " + std::to_wstring(d) + L".txt");
        }
        for (int d = 0; d < 10; ++d)
            Leer(o + L"Datei " + std::to_wstring(d) + L".txt");
    }
    Leer(wurzel + L"fertig");
    return wurzel;
}

// One folder with `ordner` empty subfolders.
std::wstring FlachAnlegen(int ordner)
{
    const std::wstring wurzel = Temp() + L"qx_suchliste_flach_" + std::to_wstring(ordner) + L"\\";
    if (GetFileAttributesW((wurzel + L"fertig").c_str()) != INVALID_FILE_ATTRIBUTES)
        return wurzel;
    CreateDirectoryW(wurzel.c_str(), nullptr);
    for (int i = 0; i < ordner; ++i)
        CreateDirectoryW((wurzel + L"Unterordner " + std::to_wstring(i) + L"\\").c_str(), nullptr);
    Leer(wurzel + L"fertig");
    return wurzel;
}

long long NackterLauf(const std::wstring& wurzel)
{
    long long eintraege = 0;
    std::vector<std::wstring> stapel{wurzel};
    WIN32_FIND_DATAW daten;
    while (!stapel.empty()) {
        const std::wstring ordner = stapel.back();
        stapel.pop_back();
        HANDLE h = FindFirstFileExW((ordner + L"*.*").c_str(), FindExInfoBasic, &daten, FindExSearchNameMatch, nullptr,
                                    FIND_FIRST_EX_LARGE_FETCH);
        if (h == INVALID_HANDLE_VALUE)
            continue;
        do {
            if (daten.cFileName[0] == L'.' && (!daten.cFileName[1] || (daten.cFileName[1] == L'.' && !daten.cFileName[2])))
                continue;
            ++eintraege;
            if (daten.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                stapel.push_back(ordner + daten.cFileName + L"\\");
        } while (FindNextFileW(h, &daten));
        FindClose(h);
    }
    return eintraege;
}

std::wstring ListeAnlegen(long long pfade)
{
    const std::wstring datei = Temp() + L"qx_suchliste_" + std::to_wstring(pfade) + L".txt";
    if (GetFileAttributesW(datei.c_str()) != INVALID_FILE_ATTRIBUTES)
        return datei;
    HANDLE h = CreateFileW(datei.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    std::string puffer = "Suchmaschine: Quendrix  Liste automatisch erstellt am Mo 01.01.2024  10:00 Uhr\r\n";
    DWORD n = 0;
    for (long long i = 0; i < pfade; ++i) {
        puffer += "C:\\Benutzer\\Dokumente\\Projekt " + std::to_string(i / 1000) + "\\Unterlagen\\";
        puffer += i % 10000 == 5000 ? "Zielbericht " : "Datei ";
        puffer += std::to_string(i) + ".txt\r\n";
        if (puffer.size() > (1 << 20)) {
            WriteFile(h, puffer.data(), static_cast<DWORD>(puffer.size()), &n, nullptr);
            puffer.clear();
        }
    }
    puffer += "Suchmaschine. Liste automatisch erstellt am Mo 01.01.2024  10:00 Uhr. Ordner 0, Dateien 0  Dauer:0 Sekunden\r\n";
    WriteFile(h, puffer.data(), static_cast<DWORD>(puffer.size()), &n, nullptr);
    CloseHandle(h);
    return datei;
}

unsigned long long NacktesLesen(const std::wstring& datei)
{
    HANDLE h = CreateFileW(datei.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN,
                           nullptr);
    std::vector<char> block(qx::kListenblock);
    DWORD n = 0;
    unsigned long long summe = 0;
    while (ReadFile(h, block.data(), static_cast<DWORD>(block.size()), &n, nullptr) && n > 0)
        summe += static_cast<unsigned char>(block[n - 1]);
    CloseHandle(h);
    return summe;
}

double MB(SIZE_T bytes) { return static_cast<double>(bytes) / (1024.0 * 1024.0); }

}  // namespace

int wmain(int argc, wchar_t** argv)
{
    const int ordner = argc > 1 ? _wtoi(argv[1]) : 20000;
    const long long pfade = argc > 2 ? _wtoi64(argv[2]) : 2000000;
    const bool behalten = argc > 3 && std::wstring(argv[3]) == L"keep";
    if (argc > 4)
        runden = std::max(1, _wtoi(argv[4]));

    std::printf("Baum anlegen (%d Ordner, %d Dateien)...\n", ordner, ordner * 10);
    const std::wstring wurzel = BaumAnlegen(ordner);
    const std::wstring ziel = Temp() + L"qx_suchliste_geschrieben.txt";
    long long eintraege = 0;
    qx::Listenschreibung ergebnis;
    NackterLauf(wurzel);  // the tree in the file cache for both
    const std::vector<Zeiten> lauf = Messen({[&] { eintraege = NackterLauf(wurzel); },
                                             [&] {
                                                 kit::ListBox liste;
                                                 liste.Sorted = true;
                                                 qx::Listenschlange schlange(liste);
                                                 ergebnis = qx::SuchlisteSchreiben(ziel, {wurzel}, L"", schlange,
                                                                                   L"Quendrix", {});
                                             }});
    const Zeiten &nackt = lauf[0], &schreiben = lauf[1];
    Zeigen("Liste schreiben", schreiben);
    Zeigen("Nackter Lauf", nackt);
    std::printf("(%lld Eintraege; %lld Ordner, %lld Dateien), Verhaeltnis %.2f\n", eintraege, ergebnis.Ordner,
                ergebnis.Dateien, schreiben.Median / nackt.Median);
    DeleteFileW(ziel.c_str());

    std::printf("Flacher Ordner anlegen (%d Unterordner)...\n", ordner);
    const std::wstring flach = FlachAnlegen(ordner);
    kit::Form form;
    form.Show();
    kit::ListBox mitFenster;
    mitFenster.Sorted = true;
    mitFenster.Visible(false);
    mitFenster.Erstellen(form, 0, 0, 3000, 3000);
    const auto flachSchreiben = [&](kit::ListBox& liste) {
        qx::Listenschlange schlange(liste);
        ergebnis = qx::SuchlisteSchreiben(ziel, {flach}, L"", schlange, L"Quendrix", {});
    };
    NackterLauf(flach);
    const std::vector<Zeiten> flachLauf = Messen({[&] { eintraege = NackterLauf(flach); },
                                                  [&] {
                                                      kit::ListBox liste;
                                                      liste.Sorted = true;
                                                      flachSchreiben(liste);
                                                  },
                                                  [&] { flachSchreiben(mitFenster); }});
    Zeigen("Flach: Liste schreiben, Liste ohne Fenster", flachLauf[1]);
    Zeigen("Flach: Liste schreiben, Liste mit Fenster", flachLauf[2]);
    Zeigen("Flach: Nackter Lauf", flachLauf[0]);
    std::printf("(%lld Eintraege; %lld Ordner), Verhaeltnis ohne Fenster %.2f, mit Fenster %.2f\n", eintraege,
                ergebnis.Ordner, flachLauf[1].Median / flachLauf[0].Median, flachLauf[2].Median / flachLauf[0].Median);
    DeleteFileW(ziel.c_str());
    std::fflush(stdout);

    std::printf("Liste anlegen (%lld Pfade)...\n", pfade);
    const std::wstring liste = ListeAnlegen(pfade);
    NacktesLesen(liste);
    PROCESS_MEMORY_COUNTERS vorher{};
    GetProcessMemoryInfo(GetCurrentProcess(), &vorher, sizeof vorher);
    long long treffer = 0;
    const std::vector<Zeiten> suche = Messen({[&] { NacktesLesen(liste); },
                                              [&] {
                                                  qx::Blockleser leser(liste, qx::kListenblock, "\r\n");
                                                  while (leser.Naechster()) {
                                                  }
                                              },
                                              [&] {
                                                  treffer = qx::PCFilterDurchsuchen(
                                                                liste, L"*zielbericht*.txt*", 0, L"", L"", false, {}, {},
                                                                [](const std::wstring&) { return true; })
                                                                .Treffer;
                                              }});
    const Zeiten &lesen = suche[0], &bloecke = suche[1], &filter = suche[2];
    PROCESS_MEMORY_COUNTERS nachher{};
    GetProcessMemoryInfo(GetCurrentProcess(), &nachher, sizeof nachher);
    WIN32_FILE_ATTRIBUTE_DATA daten{};
    GetFileAttributesExW(liste.c_str(), GetFileExInfoStandard, &daten);
    Zeigen("PC-Filter", filter);
    Zeigen("Lesen in Bloecken", lesen);
    Zeigen("Blockleser allein", bloecke);
    std::printf("(%.0f MB, %lld Treffer), Verhaeltnis %.2f (Blockleser allein %.2f)\n",
                MB(daten.nFileSizeLow + (static_cast<SIZE_T>(daten.nFileSizeHigh) << 32)), treffer,
                filter.Median / lesen.Median, bloecke.Median / lesen.Median);
    std::printf("Arbeitsspeicher: hoechstens %.1f MB (vor dem Filter %.1f MB)\n", MB(nachher.PeakWorkingSetSize),
                MB(vorher.PeakWorkingSetSize));
    if (behalten)
        std::printf("Liste: %ls\n", liste.c_str());
    else
        DeleteFileW(liste.c_str());
    return 0;
}
