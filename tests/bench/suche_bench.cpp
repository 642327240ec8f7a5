// Times the search window's index list against bare baselines in the same run:
// 1. the build over a tree of 20,000 folders with 10 files each (200,000 files) against a
//    bare FindFirstFileEx walk of the same tree, with the peak working set;
// 2. the search of an index of 2,000,000 lines for a word in 1 line of 10,000, in blocks and
//    in exact mode, and for a word found nowhere, against a plain read of the same file in
//    blocks of the same length; with the peak working set after each mode.
// Arguments: [folders] [lines] [rounds]. Prints the median, minimum and maximum of the
// rounds (five unless given) and the ratio of the medians; the rounds of the runs compared
// are taken in turn. The searches run first: the peak working set only grows.
#include "shared_windows/suche/indexbau.h"
#include "shared_windows/suche/indexsuche.h"
#include "tests/bench/ordnerbaum.h"

#include <windows.h>
#include <psapi.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using messung::Zeigen;
using messung::Zeiten;

double Spitze()
{
    PROCESS_MEMORY_COUNTERS zaehler{};
    GetProcessMemoryInfo(GetCurrentProcess(), &zaehler, sizeof zaehler);
    return messung::MB(zaehler.PeakWorkingSetSize);
}

// An index of about `zeilen` lines: folders of 9 files each; 1 line in 10,000 is a file
// named "Zielbericht".
std::wstring IndexAnlegen(long long zeilen)
{
    const std::wstring datei = messung::Temp() + L"qx_suchindex_" + std::to_wstring(zeilen) + L".txt";
    if (GetFileAttributesW(datei.c_str()) != INVALID_FILE_ATTRIBUTES)
        return datei;
    HANDLE h = CreateFileW(datei.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    std::string puffer = "Suchmaschine: Quendrix  Liste automatisch erstellt am Mo 01.01.2024  10:00 Uhr\r\n";
    DWORD n = 0;
    for (long long i = 0; i < zeilen; ++i) {
        if (i % 10 == 0)
            puffer += "C:\\Benutzer\\Dokumente\\Projekt " + std::to_string(i / 10000) + "\\Unterlagen " +
                      std::to_string(i / 10) + "\\\r\n";
        else
            puffer += (i % 10000 == 5001 ? "Zielbericht " : "Datei ") + std::to_string(i) + ".txt\r\n";
        if (puffer.size() > (1 << 20)) {
            WriteFile(h, puffer.data(), static_cast<DWORD>(puffer.size()), &n, nullptr);
            puffer.clear();
        }
    }
    puffer += "Suchmaschine: Liste automatisch erstellt am Mo 01.01.2024  10:00 Uhr. Ordner 0, Dateien 0  Dauer: 0 "
              "Sekunden\r\n";
    WriteFile(h, puffer.data(), static_cast<DWORD>(puffer.size()), &n, nullptr);
    CloseHandle(h);
    return datei;
}

unsigned long long Dateilaenge(const std::wstring& pfad)
{
    WIN32_FILE_ATTRIBUTE_DATA daten{};
    GetFileAttributesExW(pfad.c_str(), GetFileExInfoStandard, &daten);
    return (static_cast<unsigned long long>(daten.nFileSizeHigh) << 32) | daten.nFileSizeLow;
}

long long Suchen(const std::wstring& index, const wchar_t* wort, bool exakt)
{
    qx::Suchauftrag auftrag;
    auftrag.Pfad = index;
    auftrag.Muster = qx::SuchmusterAufbereiten(wort, L"");
    auftrag.Exakt = exakt;
    auftrag.Treffer = [](const std::wstring&, qx::Trefferart) {};
    auftrag.Weiter = [](long long, long long) { return true; };
    const qx::Suchergebnis ergebnis = qx::IndexlisteDurchsuchen(auftrag);
    return ergebnis.Ordner + ergebnis.Dateien;
}

}  // namespace

int wmain(int argc, wchar_t** argv)
{
    const int ordner = argc > 1 ? _wtoi(argv[1]) : 20000;
    const long long zeilen = argc > 2 ? _wtoi64(argv[2]) : 2000000;
    const int runden = argc > 3 ? std::max(1, _wtoi(argv[3])) : 5;

    std::printf("Index anlegen (%lld Zeilen)...\n", zeilen);
    const std::wstring index = IndexAnlegen(zeilen);
    const unsigned long long laenge = Dateilaenge(index);
    std::printf("(%.0f MB)\n", messung::MB(laenge));
    const struct {
        const char* name;
        const wchar_t* wort;
        bool exakt;
    } suchen[] = {
        {"Suche \"zielbericht\"", L"zielbericht", false},
        {"Suche exakt \"zielbericht\"", L"zielbericht", true},
        {"Suche \"nirgendwo\"", L"nirgendwo", false},
    };
    for (const auto& suche : suchen) {
        const std::size_t block = qx::Blocklaenge(laenge, suche.exakt);
        messung::NacktesLesen(index, block);  // the file in the cache for both
        long long treffer = 0;
        const std::vector<Zeiten> z = messung::Messen(runden, {[&] { messung::NacktesLesen(index, block); },
                                                              [&] { treffer = Suchen(index, suche.wort, suche.exakt); }});
        Zeigen(suche.name, z[1]);
        Zeigen("Lesen in gleichen Bloecken", z[0]);
        std::printf("(Block %zu Bytes, %lld Treffer), Verhaeltnis %.2f, Arbeitsspeicher bisher hoechstens %.1f MB\n",
                    block, treffer, z[1].Median / z[0].Median, Spitze());
    }

    std::printf("Baum anlegen (%d Ordner, %d Dateien)...\n", ordner, ordner * 10);
    const std::wstring wurzel = messung::BaumAnlegen(ordner);
    const std::wstring ziel = messung::Temp() + L"qx_suchindex_gebaut.txt";
    const std::wstring hauptliste = messung::Temp() + L"qx_suchindex_hauptordner.txt";
    long long eintraege = 0;
    qx::Indexbauergebnis ergebnis;
    messung::NackterLauf(wurzel);  // the tree in the file cache for both
    const double vorher = Spitze();
    const std::vector<Zeiten> lauf = messung::Messen(runden, {[&] { eintraege = messung::NackterLauf(wurzel); },
                                                             [&] {
                                                                 qx::Indexbauauftrag auftrag;
                                                                 auftrag.Pfad = ziel;
                                                                 auftrag.PfadHauptOrdnerliste = hauptliste;
                                                                 auftrag.Produkt = L"Quendrix";
                                                                 auftrag.Laufwerke = {wurzel};
                                                                 auftrag.Weiter = [] { return true; };
                                                                 ergebnis = qx::IndexlisteErstellen(auftrag);
                                                             }});
    Zeigen("Index erstellen", lauf[1]);
    Zeigen("Nackter Lauf", lauf[0]);
    std::printf("(%lld Eintraege; %lld Ordner, %lld Dateien, %s), Verhaeltnis %.2f\n", eintraege,
                static_cast<long long>(ergebnis.Ordner), static_cast<long long>(ergebnis.Dateien),
                ergebnis.Ausgang == qx::Indexausgang::Fertig ? "fertig" : "FEHLGESCHLAGEN", lauf[1].Median / lauf[0].Median);
    std::printf("Arbeitsspeicher: hoechstens %.1f MB (vor dem Bau %.1f MB)\n", Spitze(), vorher);
    DeleteFileW(ziel.c_str());
    DeleteFileW(hauptliste.c_str());
    DeleteFileW(index.c_str());
    return ergebnis.Ausgang == qx::Indexausgang::Fertig ? 0 : 1;
}
