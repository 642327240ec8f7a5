// A 256 x 256 true-colour picture to an 8-bit icon file (colour reduction, error diffusion,
// the file's bytes and writing them): prints the time per run and the picture's PSNR against
// the source, read back from the file. Run under Wine: wine build/tests/ikon_bench.exe
#include "tests/native/ikon_testbilder.h"
#include "zelqor/ikon/iconformat.h"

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
    std::vector<double> zeiten;
    for (int lauf = 0; lauf < 15; ++lauf) {
        const auto anfang = std::chrono::steady_clock::now();
        const auto icon = IconKodieren(foto, 8, std::nullopt);
        std::ofstream(pfad, std::ios::binary).write(reinterpret_cast<const char*>(icon.data()), std::streamsize(icon.size()));
        zeiten.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - anfang).count());
    }
    std::sort(zeiten.begin(), zeiten.end());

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
    return 0;
}
