#pragma once

#include "tests/bench/messung.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

// What the benchmarks of the index lists share: rounds of several runs taken in turn, a tree
// of folders with ten files each kept in the temp folder, and the bare walk and the bare
// block read they are compared against.
namespace messung {

struct Zeiten {
    double Min, Median, Max;
};

// The rounds of the runs taken in turn, so that a change of the machine's load meets all of
// them alike.
inline std::vector<Zeiten> Messen(int runden, const std::vector<std::function<void()>>& laeufe)
{
    std::vector<std::vector<double>> zeiten(laeufe.size());
    for (int i = 0; i < runden; ++i)
        for (std::size_t k = 0; k < laeufe.size(); ++k) {
            const auto von = Uhr::now();
            laeufe[k]();
            zeiten[k].push_back(Millisekunden(von, Uhr::now()));
        }
    std::vector<Zeiten> ergebnis;
    for (const auto& z : zeiten)
        ergebnis.push_back({*std::min_element(z.begin(), z.end()), Median(z), *std::max_element(z.begin(), z.end())});
    return ergebnis;
}

inline void Zeigen(const char* was, const Zeiten& z)
{
    std::printf("%s: %.0f ms (min %.0f, max %.0f)\n", was, z.Median, z.Min, z.Max);
}

inline std::wstring Temp()
{
    wchar_t temp[MAX_PATH + 1];
    GetTempPathW(MAX_PATH + 1, temp);
    return temp;
}

inline void LeereDatei(const std::wstring& pfad)
{
    HANDLE h = CreateFileW(pfad.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    CloseHandle(h);
}

// 100 folders of ordner / 100 - 1 folders each, 10 files in each; made once and kept.
inline std::wstring BaumAnlegen(int ordner)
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
                LeereDatei(u + L"Datei " + std::to_wstring(d) + L".txt");
        }
        for (int d = 0; d < 10; ++d)
            LeereDatei(o + L"Datei " + std::to_wstring(d) + L".txt");
    }
    LeereDatei(wurzel + L"fertig");
    return wurzel;
}

// The bare walk: FindFirstFileEx with large fetches, every entry counted, folders stacked.
inline long long NackterLauf(const std::wstring& wurzel)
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

// The bare block read: the file read in blocks of the given length, nothing else.
inline unsigned long long NacktesLesen(const std::wstring& datei, std::size_t block)
{
    HANDLE h = CreateFileW(datei.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN,
                           nullptr);
    std::vector<char> puffer(block);
    DWORD n = 0;
    unsigned long long summe = 0;
    while (ReadFile(h, puffer.data(), static_cast<DWORD>(puffer.size()), &n, nullptr) && n > 0)
        summe += static_cast<unsigned char>(puffer[n - 1]);
    CloseHandle(h);
    return summe;
}

inline double MB(unsigned long long bytes) { return static_cast<double>(bytes) / (1024.0 * 1024.0); }

}  // namespace messung
