// The slide show's next picture and the slide-show pages, against bare baselines in the same
// process:
// 1. Effect 28: the slide page written and the web view drawn for the next of five 24-megapixel
//    JPEGs, against a bare WIC decode of the same file scaled to the same size.
// 2. Effect 30: the overlay's page and the handed-over page of the slide window (two views,
//    one decode), against the same bare decode.
// 3. The working set over 50 slides.
// 4. 1,500 slide pages written into a folder, against the same texts written one create, write,
//    close each.
#include "common/kit/controls/picturebox.h"
#include "common/kit/form.h"
#include "common/kit/twips.h"
#include "common/util/bildeingepasst.h"
#include "common/util/textdateien.h"
#include "shared_windows/album/diaschauseite.h"
#include "shared_windows/diaschau/diaseite.h"
#include "shared_windows/webansicht/webansicht.h"
#include "tests/bench/messung.h"
#include "tests/quendrix/testbilder.h"

#include <psapi.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

using messung::Millisekunden;
using messung::Uhr;

// A window without caption or border, so that its inner area is the full size given to Move.
// Clipping the children keeps it from painting over the picture boxes.
class Flaeche : public kit::Form {
protected:
    DWORD Stil() const override { return WS_POPUP | WS_CLIPCHILDREN; }
};

// Counts in units of 1,000,000 bytes, not 1024 x 1024.
double ArbeitsspeicherMB()
{
    PROCESS_MEMORY_COUNTERS zaehler{};
    GetProcessMemoryInfo(GetCurrentProcess(), &zaehler, sizeof zaehler);
    return zaehler.WorkingSetSize / 1e6;
}

std::string Ansi(const std::wstring& text) { return qx::Ansi(text); }

}  // namespace

int wmain(int argc, wchar_t** argv)
{
    // WIC is used through COM, which has to be initialised on this thread first.
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    const int runden = argc > 1 ? _wtoi(argv[1]) : 10;
    const std::wstring ordner = ProgrammTempOrdner(L"dia_bench") + L"\\";
    std::vector<std::wstring> bilder;
    for (int i = 0; i < 5; ++i) {
        bilder.push_back(ordner + L"foto" + std::to_wstring(i) + L".jpg");
        // Pictures found from an earlier run are used again, so only the first run pays for making
        // them. 6000 x 4000 gives the 24 million pixels.
        if (!DateiVorhanden(bilder.back()) && !testbilder::Jpeg(bilder.back(), 6000, 4000)) {
            std::printf("could not write the test pictures\n");
            return 1;
        }
    }
    Flaeche form;
    form.Load();
    form.Move(0, 0, kit::PixelZuTwipsX(1280), kit::PixelZuTwipsY(720));
    kit::PictureBox flaeche[2];
    // Declared after the form and the boxes, so that on return the views are destroyed first, then
    // the boxes they were created on, then the form.
    std::unique_ptr<qx::Webansicht> ansicht[2];
    for (int i = 0; i < 2; ++i) {
        flaeche[i].BorderStyle(kit::vbBSNone);
        flaeche[i].Erstellen(form, 0, 0, kit::PixelZuTwipsX(1280), kit::PixelZuTwipsY(720));
        ansicht[i] = qx::WebansichtErstellen(flaeche[i]);
    }
    const std::wstring temp = ProgrammTempOrdner(L"dia_bench");
    // Writes the page for the given number and loads it: number 2 goes to the second view, 0 and 1
    // share the first. Writing is part of the measured time.
    auto seiteZeigen = [&](int nr, const std::wstring& bild, int effekt) {
        const std::wstring seite = temp + L"\\" + qx::kDiaSeiten[nr];
        qx::DateiSchreiben(seite, Ansi(qx::DiaSeiteText(bild, effekt, true, 720) + L"\r\n"),
                           qx::Schreibart::Neuschreiben);
        ansicht[nr == 2 ? 1 : 0]->Navigate(seite);
    };
    auto bare = [&](const std::wstring& bild) { return qx::BilddateiEingepasst(bild, 1280, 720).has_value(); };

    std::vector<double> v28, v30, vBare;
    int n = 0;
    int kopie = 0;
    // A fresh copy under a new name: the web views' store has never decoded it.
    auto neu = [&](const std::wstring& bild) {
        // The counter never repeats within a run, so each call yields a new path. Copies left by
        // an earlier run are overwritten, because the last argument of CopyFileW is FALSE.
        const std::wstring ziel = ordner + L"kopie" + std::to_wstring(kopie++) + L".jpg";
        CopyFileW(bild.c_str(), ziel.c_str(), FALSE);
        return ziel;
    };
    const double vorher = ArbeitsspeicherMB();
    for (int r = 0; r < runden; ++r) {
        // Three pictures are taken per round out of five: the first round uses 0, 1 and 2, the
        // second 3, 4 and 0. After five rounds each of the three measurements has met each picture
        // once.
        const std::wstring& bild = bilder[n++ % bilder.size()];
        auto t0 = Uhr::now();
        bare(bild);
        auto t1 = Uhr::now();
        vBare.push_back(Millisekunden(t0, t1));
        // Copied before the clock is read, so that the file copy does not count towards the slide.
        const std::wstring naechstes = neu(bilder[n++ % bilder.size()]);
        t0 = Uhr::now();
        seiteZeigen(0, naechstes, 28);
        t1 = Uhr::now();
        v28.push_back(Millisekunden(t0, t1) / vBare.back());
        const std::wstring drittes = neu(bilder[n++ % bilder.size()]);
        t0 = Uhr::now();
        // The two pages go to different views, and their sum is compared with the single bare
        // decode of this round.
        seiteZeigen(2, drittes, 30);
        seiteZeigen(1, drittes, 30);
        t1 = Uhr::now();
        v30.push_back(Millisekunden(t0, t1) / vBare.back());
    }
    messung::SpanneDrucken("bare scaled WIC decode of a 24-megapixel JPEG, ms", vBare);
    messung::SpanneDrucken("effect 28, page written and drawn / bare decode", v28);
    messung::SpanneDrucken("effect 30, overlay page and hand-over page / bare decode", v30);

    const double anfang = ArbeitsspeicherMB();
    // Alternates between the two views with a new copy for each slide, so growth from pictures
    // kept by either view shows in the last figure.
    for (int i = 0; i < 50; ++i)
        seiteZeigen(i % 2 ? 2 : 0, neu(bilder[i % bilder.size()]), 30);
    std::printf("working set: %.1f MB before the rounds, %.1f MB before 50 slides, %.1f MB after them\n", vorher,
                anfang, ArbeitsspeicherMB());

    // 1,500 pages.
    const int seiten = 1500;
    const std::wstring album = ProgrammTempOrdner(L"dia_bench_album") + L"\\";
    const auto namen = qx::DiaschauNamen(L"diaschau001.htm", L"htm", seiten);
    std::vector<double> vSeiten;
    for (int r = 0; r < 3; ++r) {
        std::vector<std::string> texte;
        auto t0 = Uhr::now();
        // Built once per round and then copied into the pages, instead of being put together 1,500
        // times; its cost is still inside the measured time.
        const std::wstring block = qx::DiaschauLinkblock(namen, false, temp + L"\\", seiten);
        for (int i = 0; i < seiten; ++i) {
            auto a = qx::DiaseitenAdressen(namen, i, L"bild" + std::to_wstring(i) + L".jpg", false, album,
                                           temp + L"\\", L"index.htm", album + L"index.htm", false);
            a.Block = block;
            // The index starts at 0 but the page number at 1, so the last page is 1,500 of 1,500.
            // The finished bytes are kept for the bare writes below.
            texte.push_back(Ansi(qx::Diaschauseite({}, a, i + 1, seiten) + L"\r\n"));
            qx::DateiSchreiben(album + namen.Namen[i], texte.back(), qx::Schreibart::Ersetzen);
        }
        // Ends the page measurement and starts the bare one, so nothing may be placed between the
        // two loops without being counted.
        auto t1 = Uhr::now();
        for (int i = 0; i < seiten; ++i) {
            const std::wstring pfad = album + L"bare" + std::to_wstring(i) + L".htm";
            // CREATE_ALWAYS empties a file that is already there, which the second and third round
            // need because they use the same names.
            HANDLE datei = CreateFileW(pfad.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL,
                                       nullptr);
            DWORD geschrieben = 0;
            WriteFile(datei, texte[i].data(), DWORD(texte[i].size()), &geschrieben, nullptr);
            CloseHandle(datei);
        }
        auto t2 = Uhr::now();
        // Divides times of the same round, so a slow phase of the disk tends to affect both sides.
        vSeiten.push_back(Millisekunden(t0, t1) / Millisekunden(t1, t2));
        std::printf("1,500 pages: %.0f ms, bare writes %.0f ms\n", Millisekunden(t0, t1), Millisekunden(t1, t2));
    }
    messung::SpanneDrucken("1,500 slide pages / bare writes of the same texts", vSeiten);
    return 0;
}
