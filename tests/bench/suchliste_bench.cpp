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
#include "tests/bench/ordnerbaum.h"

#include <windows.h>
#include <psapi.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

int runden = 5;

using messung::Zeigen;
using messung::Zeiten;

// One folder with `ordner` empty subfolders.
std::wstring FlachAnlegen(int ordner)
{
    const std::wstring wurzel = messung::Temp() + L"qx_suchliste_flach_" + std::to_wstring(ordner) + L"\\";
    if (GetFileAttributesW((wurzel + L"fertig").c_str()) != INVALID_FILE_ATTRIBUTES)
        return wurzel;
    CreateDirectoryW(wurzel.c_str(), nullptr);
    for (int i = 0; i < ordner; ++i)
        CreateDirectoryW((wurzel + L"Unterordner " + std::to_wstring(i) + L"\\").c_str(), nullptr);
    messung::LeereDatei(wurzel + L"fertig");
    return wurzel;
}

std::wstring ListeAnlegen(long long pfade)
{
    const std::wstring datei = messung::Temp() + L"qx_suchliste_" + std::to_wstring(pfade) + L".txt";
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

}  // namespace

int wmain(int argc, wchar_t** argv)
{
    const int ordner = argc > 1 ? _wtoi(argv[1]) : 20000;
    const long long pfade = argc > 2 ? _wtoi64(argv[2]) : 2000000;
    const bool behalten = argc > 3 && std::wstring(argv[3]) == L"keep";
    if (argc > 4)
        runden = std::max(1, _wtoi(argv[4]));

    std::printf("Baum anlegen (%d Ordner, %d Dateien)...\n", ordner, ordner * 10);
    const std::wstring wurzel = messung::BaumAnlegen(ordner);
    const std::wstring ziel = messung::Temp() + L"qx_suchliste_geschrieben.txt";
    long long eintraege = 0;
    qx::Listenschreibung ergebnis;
    messung::NackterLauf(wurzel);  // the tree in the file cache for both
    const std::vector<Zeiten> lauf = messung::Messen(runden, {[&] { eintraege = messung::NackterLauf(wurzel); },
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
    messung::NackterLauf(flach);
    const std::vector<Zeiten> flachLauf = messung::Messen(runden, {[&] { eintraege = messung::NackterLauf(flach); },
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
    messung::NacktesLesen(liste, qx::kListenblock);
    PROCESS_MEMORY_COUNTERS vorher{};
    GetProcessMemoryInfo(GetCurrentProcess(), &vorher, sizeof vorher);
    long long treffer = 0;
    const std::vector<Zeiten> suche = messung::Messen(runden, {[&] { messung::NacktesLesen(liste, qx::kListenblock); },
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
                messung::MB(daten.nFileSizeLow + (static_cast<SIZE_T>(daten.nFileSizeHigh) << 32)), treffer,
                filter.Median / lesen.Median, bloecke.Median / lesen.Median);
    std::printf("Arbeitsspeicher: hoechstens %.1f MB (vor dem Filter %.1f MB)\n", messung::MB(nachher.PeakWorkingSetSize),
                messung::MB(vorher.PeakWorkingSetSize));
    if (behalten)
        std::printf("Liste: %ls\n", liste.c_str());
    else
        DeleteFileW(liste.c_str());
    return 0;
}
