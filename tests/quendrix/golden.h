#pragma once

#include <windows.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace qxtest {

// A file of tests/quendrix/golden/, reached from Wine through the "\\?\unix" prefix.
inline std::wstring GoldenPfad(const std::wstring& name)
{
    // The compiler cache may name this file relative to the build folder, where the
    // compiler ran; the test run gives that folder in QX_BUILD_DIR.
    std::filesystem::path ort = std::filesystem::path(__FILE__).parent_path();
    if (ort.is_relative())
        if (const char* bau = std::getenv("QX_BUILD_DIR"))
            ort = (std::filesystem::path(bau) / ort).lexically_normal();
    const std::wstring quelle = ort.generic_wstring();
    std::wstring pfad = L"\\\\?\\unix" + quelle + L"/golden/" + name;
    for (auto& zeichen : pfad)
        if (zeichen == L'/')
            zeichen = L'\\';
    return pfad;
}

// The names in a folder, as the file system spells them.
inline std::vector<std::wstring> Namen(const std::wstring& ordner)
{
    std::vector<std::wstring> namen;
    for (const auto& eintrag : std::filesystem::directory_iterator(ordner))
        namen.push_back(eintrag.path().filename().wstring());
    return namen;
}

}  // namespace qxtest
