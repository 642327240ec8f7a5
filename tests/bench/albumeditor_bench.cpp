// Times the album editor on a folder of 10,000 pictures: reading it into the drawn, sorted
// list with its counts against a bare FindFirstFileExW walk (names, sizes, times) plus one
// shell type lookup per extension, with the working set after the first and the last read;
// then those rows written as a temporary album at 30 a page against the same bytes written
// in one call per page. Both in the same process, in rounds, as median ratios.
#include "tests/bench/messung.h"
#include "common/kit/fenster.h"
#include "common/util/pfade.h"
#include "quendrix/form1/form1.h"
#include "shared_windows/album/form2_diaordner.h"

#include <psapi.h>
#include <shellapi.h>

#include <set>
#include <vector>

namespace {

constexpr int kRunden = 5;
constexpr int kBilder = 10000;

// What the bare walk keeps of a file, so that the baseline also pays for copying and storing the
// data and not just for the enumeration.
struct Eintrag {
    std::wstring name;
    unsigned long long bytes;
    FILETIME zeit;
};

// Walks the folder once without descending into subfolders and returns the number of files; 0 when
// the search cannot be opened.
long BlosserLauf(const std::wstring& ordner)
{
    std::vector<Eintrag> eintraege;
    std::set<std::wstring> endungen;
    WIN32_FIND_DATAW daten;
    // The basic level leaves out the short 8.3 names and the large fetch uses a bigger buffer per
    // query, which keeps the baseline fast.
    HANDLE suche = FindFirstFileExW((ordner + L"*").c_str(), FindExInfoBasic, &daten, FindExSearchNameMatch, nullptr,
                                    FIND_FIRST_EX_LARGE_FETCH);
    if (suche == INVALID_HANDLE_VALUE)
        return 0;
    do {
        // In a do-while loop continue goes on to the condition, so FindNextFileW still advances.
        // This also drops the entries "." and "..".
        if (daten.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
            continue;
        // The size comes in two 32-bit halves: high 1 and low 0 give 4,294,967,296 bytes. The cast
        // must come before the shift, which would otherwise exceed the 32-bit type.
        eintraege.push_back(
            {daten.cFileName, (static_cast<unsigned long long>(daten.nFileSizeHigh) << 32) | daten.nFileSizeLow,
             daten.ftLastWriteTime});
        const wchar_t* punkt = wcsrchr(daten.cFileName, L'.');
        // insert reports true only for an extension not seen before, so a folder of .jpg files
        // costs one shell lookup. The comparison is case-sensitive, and names without a dot share
        // the empty entry.
        if (endungen.insert(punkt ? punkt : L"").second) {
            SHFILEINFOW info{};
            SHGetFileInfoW((ordner + daten.cFileName).c_str(), 0, &info, sizeof info, SHGFI_TYPENAME);
        }
    } while (FindNextFileW(suche, &daten));
    FindClose(suche);
    return static_cast<long>(eintraege.size());
}

double ArbeitsspeicherMB()
{
    PROCESS_MEMORY_COUNTERS zaehler{};
    zaehler.cb = sizeof zaehler;
    GetProcessMemoryInfo(GetCurrentProcess(), &zaehler, sizeof zaehler);
    return static_cast<double>(zaehler.WorkingSetSize) / (1024.0 * 1024.0);
}

}  // namespace

int wmain()
{
    using namespace messung;
    Vorbereiten(L"QuendrixMessung");
    JaDialoge dialoge;
    DialogeSetzen(&dialoge);
    const std::wstring ordner = Messordner(
        L"QuendrixAlbumeditorMessung",
        [](int i) {
            wchar_t name[32];
            swprintf(name, 32, L"bild%05d.jpg", i);
            return std::wstring(name);
        },
        kBilder);
    auto form1 = GestartetesFenster<quendrix::Form1>();
    Form2_DiaOrdner& album = kit::Fenster<Form2_DiaOrdner>();
    // Shown and its messages handled before the first round, so that opening the window is not
    // counted as reading.
    album.Show();
    kit::DoEvents();

    std::vector<double> lesen, schreiben;
    bool vollstaendig = true;
    for (int runde = 1; runde <= kRunden; ++runde) {
        const auto lauf0 = Uhr::now();
        const long gefunden = BlosserLauf(ordner);
        const double lauf = Millisekunden(lauf0, Uhr::now());

        album.Text1.Text(ordner);
        const auto lesen0 = Uhr::now();
        album.OrdnerKlick();
        // Forces the list to be painted at once, so the time ends with the drawn rows and not with
        // a pending paint message.
        RedrawWindow(album.hWnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        const double gelesen = Millisekunden(lesen0, Uhr::now());
        const int zeilen = album.ListView1.ListItems.Count();
        // A round counts as complete only when the editor and the bare walk both found all 10,000
        // files; one failure holds to the end and reaches Beenden.
        vollstaendig = vollstaendig && zeilen == gefunden && gefunden == kBilder;
        lesen.push_back(lauf > 0 ? gelesen / lauf : 0.0);
        std::printf("round %d: bare walk with type lookups %.0f ms (%ld files), OrdnerKlick %.0f ms (%d rows), ratio %.2f, "
                    "working set %.1f MB\n",
                    runde, lauf, gefunden, gelesen, zeilen, lesen.back(), ArbeitsspeicherMB());

        std::wstring basis;
        const auto album0 = Uhr::now();
        const std::wstring erste = album.speichernunterAlbumDia(L"", basis, true);
        const double geschrieben = Millisekunden(album0, Uhr::now());
        // Cuts the eight characters "001.html" off the first page's path; what is left is the stem
        // to which the other page numbers are added.
        const std::wstring stamm = erste.substr(0, erste.size() - std::wstring(L"001.html").size());
        std::vector<std::pair<std::wstring, std::string>> seiten;
        for (int seite = 1;; ++seite) {
            wchar_t nummer[8];
            swprintf(nummer, 8, L"%03d", seite);
            const std::wstring pfad = stamm + nummer + L".html";
            // The first missing number ends the album: with 334 pages the loop stops at 335.
            if (GetFileAttributesW(pfad.c_str()) == INVALID_FILE_ATTRIBUTES)
                break;
            seiten.emplace_back(pfad, Lesen(pfad));
        }
        const auto bloss0 = Uhr::now();
        // Writes over the album's own pages, so paths and bytes are identical to what the editor
        // wrote.
        for (const auto& [pfad, bytes] : seiten)
            BlossSchreiben(pfad, bytes);
        const double bloss = Millisekunden(bloss0, Uhr::now());
        // Adding 29 rounds the division up: 10,029 / 30 gives 334 pages.
        vollstaendig = vollstaendig && seiten.size() == (kBilder + 29) / 30;
        schreiben.push_back(bloss > 0 ? geschrieben / bloss : 0.0);
        std::printf("round %d: album of %zu pages %.0f ms, the same bytes one call per page %.0f ms, ratio %.2f\n", runde,
                    seiten.size(), geschrieben, bloss, schreiben.back());
        // Removed after timing, so that pages of this round cannot be counted in a later one.
        for (const auto& [pfad, bytes] : seiten)
            DeleteFileW(pfad.c_str());
    }
    SpanneDrucken("ratio reading / bare walk", lesen);
    SpanneDrucken("ratio album / bare page writes", schreiben);
    Beenden(vollstaendig);
}
