#pragma once

#include <windows.h>

#include <filesystem>
#include <string>
#include <vector>

namespace qxtest {

// A file of tests/quendrix/golden/, reached from Wine through the "\\?\unix" prefix.
inline std::wstring GoldenPfad(const std::wstring& name)
{
    const std::wstring quelle = std::filesystem::path(__FILE__).parent_path().wstring();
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
