// Zelqor's two costly paths against bare baselines in the same run, in rounds, with the
// median ratio of each:
// 1. a snapshot of a 1920 x 1080 rectangle stored in the cache as its bitmap and its Mini
//    thumbnail (screen copy, stored copy, thumbnail, gallery place) against one bare
//    BitBlt of the rectangle and one write of the same bytes;
// 2. reading a cache of 2,000 snapshots into the gallery against decoding the same
//    thumbnail files in a bare loop; with the process's GDI objects and memory after it.
#include "common/host/hauptfenster.h"
#include "common/kit/form.h"
#include "common/kit/twips.h"
#include "common/runtime/einstellungen.h"
#include "common/runtime/programm.h"
#include "common/util/pfade.h"
#include "tests/bench/messung.h"
#include "zelqor/bild/bildschirm.h"
#include "zelqor/bild/pixelbild.h"
#include "zelqor/form1/form1.h"
#include "zelqor/galerie/cachenamen.h"

#include <windows.h>
#include <psapi.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

namespace {

constexpr int kRunden = 5;
constexpr int kBilder = 2000;
constexpr RECT kRechteck{0, 0, 1920, 1080};

using messung::Millisekunden;
using messung::Uhr;

void OrdnerLeeren(const std::wstring& ordner)
{
    std::error_code fehler;
    std::filesystem::remove_all(ordner, fehler);
    std::filesystem::create_directories(ordner, fehler);
}

// The bare baseline of a snapshot: one BitBlt from the screen into a bitmap's memory and
// one write of those bytes.
double BareKopie(const std::wstring& datei)
{
    const auto anfang = Uhr::now();
    const int breite = kRechteck.right - kRechteck.left;
    const int hoehe = kRechteck.bottom - kRechteck.top;
    HDC bildschirm = GetDC(nullptr);
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), breite, -hoehe, 1, 32, BI_RGB};
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(bildschirm, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HDC speicher = CreateCompatibleDC(bildschirm);
    HGDIOBJ alt = SelectObject(speicher, bitmap);
    BitBlt(speicher, 0, 0, breite, hoehe, bildschirm, kRechteck.left, kRechteck.top, SRCCOPY);
    GdiFlush();
    HANDLE h = CreateFileW(datei.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    DWORD geschrieben = 0;
    WriteFile(h, bits, static_cast<DWORD>(breite) * hoehe * 4, &geschrieben, nullptr);
    CloseHandle(h);
    SelectObject(speicher, alt);
    DeleteDC(speicher);
    DeleteObject(bitmap);
    ReleaseDC(nullptr, bildschirm);
    return Millisekunden(anfang, Uhr::now());
}

// What a snapshot does after the window's waits: the screen copy becomes the current copy
// and goes into the cache with its thumbnail and its gallery place.
double Schnappschuss(zelqor::Form1& form1)
{
    const auto anfang = Uhr::now();
    auto bild = zelqor::BildschirmkopieMitBitmap(kRechteck);
    const auto kopiert = Uhr::now();
    form1.KopieSetzen(std::move(bild->pixel), std::move(bild->bitmap));
    const auto gesetzt = Uhr::now();
    form1.Bildergalerie(0);
    std::printf("  copied %.1f ms, set %.1f ms, stored %.1f ms\n", Millisekunden(anfang, kopiert),
                Millisekunden(kopiert, gesetzt), Millisekunden(gesetzt, Uhr::now()));
    return Millisekunden(anfang, Uhr::now());
}

// A cache of kBilder snapshots as a run of the program leaves it: the picture and its Mini
// twin at a seventh of the copy area.
void CacheFuellen(const std::wstring& cache, int breite, int hoehe)
{
    OrdnerLeeren(cache);
    const zelqor::Pixelbild gross(breite, hoehe, 0x00336699);
    SYSTEMTIME zeit{};
    GetLocalTime(&zeit);
    for (int i = 0; i < kBilder; ++i) {
        zelqor::Pixelbild mini(breite / 7, hoehe / 7, 0x00102030u * static_cast<uint32_t>(i % 7 + 1));
        const std::wstring name = zelqor::CacheBildname(zeit, L"rad" + std::to_wstring(10000 + i) + L".tmp");
        zelqor::BmpSpeichern(cache + name, gross);
        zelqor::BmpSpeichern(zelqor::MiniPfad(cache + name), mini);
    }
}

// The bare baseline of reading the cache: every Mini file read and decoded.
double BaresDekodieren(const std::wstring& cache, long& gelesen)
{
    const auto anfang = Uhr::now();
    gelesen = 0;
    for (const auto& eintrag : std::filesystem::directory_iterator(cache)) {
        const std::wstring name = eintrag.path().filename().wstring();
        if (!name.starts_with(L"Mini"))
            continue;
        gelesen += zelqor::BildLesen(eintrag.path().wstring()) ? 1 : 0;
    }
    return Millisekunden(anfang, Uhr::now());
}

double GalerieLesen(zelqor::Form1& form1)
{
    const auto anfang = Uhr::now();
    form1.LetzteBilderEinlesen(0, L"");
    const auto gelesen = Uhr::now();
    // When input was waiting, the grid is laid out on the gallery's timer after the reading.
    while (form1.Timer2.Enabled())
        kit::DoEvents();
    const auto gelegt = Uhr::now();
    RedrawWindow(form1.hWnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    std::printf("  read %.0f ms, laid out %.0f ms, drawn %.0f ms\n", Millisekunden(anfang, gelesen),
                Millisekunden(gelesen, gelegt), Millisekunden(gelegt, Uhr::now()));
    return Millisekunden(anfang, Uhr::now());
}

}  // namespace

int wmain()
{
    ProgrammProduktnameSetzen(L"ZelqorMessung");
    DeleteAllSettings();
    messung::JaDialoge dialoge;
    DialogeSetzen(&dialoge);
    const std::wstring ordner = ProgrammTempOrdner(L"ZelqorMessung");
    const std::wstring cache = ordner + L"cache\\";
    OrdnerLeeren(cache);
    SaveSetting(L"Optionen", L"OrdnerBilderTemp", cache);

    auto form1 = std::make_unique<zelqor::Form1>();
    HostSetzen(form1.get());
    form1->Show();
    for (const auto ende = Uhr::now() + std::chrono::milliseconds(500); Uhr::now() < ende; Sleep(10))
        kit::DoEvents();

    std::vector<double> kopieVerhaeltnisse;
    for (int runde = 1; runde <= kRunden; ++runde) {
        const double bar = BareKopie(ordner + L"bar.raw");
        const double kopie = Schnappschuss(*form1);
        kopieVerhaeltnisse.push_back(kopie / bar);
        std::printf("round %d, 1920 x 1080: bare BitBlt + one write %.1f ms, snapshot to the cache with its "
                    "thumbnail %.1f ms, ratio %.2f\n",
                    runde, bar, kopie, kopieVerhaeltnisse.back());
    }
    std::printf("snapshot: median ratio of %d rounds: %.2f (aim <= 2)\n\n", kRunden, messung::Median(kopieVerhaeltnisse));

    const int breite = kit::TwipsZuPixelX(form1->Picture1.Width());
    const int hoehe = kit::TwipsZuPixelY(form1->Picture1.Height());
    CacheFuellen(cache, breite, hoehe);
    std::vector<double> galerieVerhaeltnisse;
    DWORD gdiHoechst = 0;
    SIZE_T speicherHoechst = 0;
    bool vollstaendig = true;
    for (int runde = 1; runde <= kRunden; ++runde) {
        long gelesen = 0;
        const double bar = BaresDekodieren(cache, gelesen);
        const double galerie = GalerieLesen(*form1);
        const DWORD gdi = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
        PROCESS_MEMORY_COUNTERS speicher{};
        speicher.cb = sizeof(speicher);
        GetProcessMemoryInfo(GetCurrentProcess(), &speicher, sizeof(speicher));
        gdiHoechst = std::max(gdiHoechst, gdi);
        speicherHoechst = std::max(speicherHoechst, speicher.PagefileUsage);
        const long plaetze = form1->Galerie.Count() - 1;
        vollstaendig = vollstaendig && plaetze == gelesen && gelesen == kBilder;
        galerieVerhaeltnisse.push_back(galerie / bar);
        std::printf("round %d, %ld thumbnails of %d x %d: bare decoding %.0f ms, reading into the gallery %.0f ms "
                    "(%ld places), ratio %.2f; GDI objects %lu, committed memory %.0f MB\n",
                    runde, gelesen, breite / 7, hoehe / 7, bar, galerie, plaetze, galerieVerhaeltnisse.back(),
                    static_cast<unsigned long>(gdi), speicher.PagefileUsage / 1048576.0);
    }
    std::printf("gallery: median ratio of %d rounds: %.2f (aim <= 1.5); most GDI objects %lu (aim < 500), most "
                "committed memory %.0f MB (aim < 300)\n",
                kRunden, messung::Median(galerieVerhaeltnisse), static_cast<unsigned long>(gdiHoechst),
                speicherHoechst / 1048576.0);

    std::error_code fehler;
    std::filesystem::remove_all(ordner, fehler);
    DeleteAllSettings();
    // The window is left to the process's end: closing it would ask the shut-down question.
    ExitProcess(vollstaendig ? 0 : 1);
}
