// A 256 x 256 true-colour picture to an 8-bit icon file (colour reduction, error diffusion,
// the file's bytes and writing them): prints the time per run and the picture's PSNR against
// the source, read back from the file. Then the icon maker's whole rebuild with its seven
// previews at an edge of 256. Run under Wine: wine build/tests/ikon_bench.exe
#include "common/kit/form.h"
#include "common/runtime/einstellungen.h"
#include "common/runtime/programm.h"
#include "tests/native/ikon_testbilder.h"
#include "zelqor/form2_ico/form2_ico.h"
#include "zelqor/ikon/iconformat.h"
#include "zelqor/ikon/plattform/ikondateien.h"

#include <commctrl.h>
#include <objbase.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

using namespace zelqor::ikon;

int wmain()
{
    const Pixelbild foto = ikon_test::FotoTestbild(256);
    const auto pfad = std::filesystem::temp_directory_path() / "ikon_bench.ico";
    // Sorted times of 15 runs writing the icon at a depth.
    const auto messen = [&](int tiefe) {
        std::vector<double> zeiten;
        for (int lauf = 0; lauf < 15; ++lauf) {
            const auto anfang = std::chrono::steady_clock::now();
            const auto icon = IconKodieren(foto, tiefe, std::nullopt);
            std::ofstream(pfad, std::ios::binary)
                .write(reinterpret_cast<const char*>(icon.data()), std::streamsize(icon.size()));
            zeiten.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - anfang).count());
        }
        std::sort(zeiten.begin(), zeiten.end());
        return zeiten;
    };
    // The bare baseline: the same file at 24 bit, without colour reduction.
    const std::vector<double> basis = messen(24);
    const std::vector<double> zeiten = messen(8);

    std::vector<uint8_t> datei;
    {
        std::ifstream ein(pfad, std::ios::binary);
        datei.assign(std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>());
    }
    const auto gelesen = IconLesen(datei, 0);
    std::filesystem::remove(pfad);
    if (!gelesen) {
        std::printf("the icon written did not read back\n");
        return 1;
    }
    const double psnr = ikon_test::PSNR(foto, IconbildPixel(*gelesen));
    std::printf("256x256 true colour -> 8-bit icon: fastest %.1f ms, median %.1f ms, slowest %.1f ms (15 runs)\n",
                zeiten.front(), zeiten[zeiten.size() / 2], zeiten.back());
    std::printf("PSNR against the source: %.2f dB (%zu bytes)\n", psnr, datei.size());
    std::printf("baseline 24-bit icon of the same picture: median %.1f ms; ratio 8-bit / 24-bit %.1f\n",
                basis[basis.size() / 2], zeiten[zeiten.size() / 2] / basis[basis.size() / 2]);

    // The icon maker's rebuild at 256 x 256, 8 bit, from a 256 x 256 source.
    OleInitialize(nullptr);
    INITCOMMONCONTROLSEX icc{sizeof(icc), ICC_WIN95_CLASSES};
    InitCommonControlsEx(&icc);
    ProgrammProduktnameSetzen(L"IkonBench");
    std::vector<double> bauzeiten;
    {
        zelqor::Form2_ico form;
        form.Show();
        form.FormatMarkieren(6);  // the custom edge, 256 by default
        form.QuelleSetzen(kit::Bild::Uebernehmen(zelqor::PixelAlsBitmap(foto)));
        for (int lauf = 0; lauf < 9; ++lauf) {
            const auto anfang = std::chrono::steady_clock::now();
            form.IconTempErstellen();
            bauzeiten.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - anfang).count());
        }
        if (form.StatusBar1.Panels(2).Text() != L"256x256x8")
            std::printf("the rebuild did not make 256x256x8\n");
        form.Unload();
    }
    DeleteAllSettings();
    std::sort(bauzeiten.begin(), bauzeiten.end());
    std::printf("icon maker rebuild with seven previews at 256x256x8: fastest %.1f ms, median %.1f ms (9 runs); "
                "ratio to the bare 8-bit icon %.1f\n",
                bauzeiten.front(), bauzeiten[bauzeiten.size() / 2], bauzeiten[bauzeiten.size() / 2] / zeiten[zeiten.size() / 2]);
    OleUninitialize();
    return 0;
}
