#pragma once

#include <windows.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace qxtest {

// A fresh folder in the temp folder, removed with all its contents at the end.
class Testordner {
public:
    Testordner()
    {
        wchar_t temp[MAX_PATH] = {};
        GetTempPathW(MAX_PATH, temp);
        static int zaehler = 0;
        pfad_ = std::wstring(temp) + L"qxtest_" + std::to_wstring(GetCurrentProcessId()) + L"_"
                + std::to_wstring(++zaehler) + L"\\";
        std::filesystem::create_directories(pfad_);
    }
    ~Testordner()
    {
        std::error_code fehler;
        std::filesystem::remove_all(pfad_, fehler);
    }
    Testordner(const Testordner&) = delete;
    Testordner& operator=(const Testordner&) = delete;

    // The folder with a trailing "\".
    const std::wstring& Pfad() const { return pfad_; }

    // The names in the folder, as the file system spells them.
    std::vector<std::wstring> Namen() const
    {
        std::vector<std::wstring> namen;
        for (const auto& eintrag : std::filesystem::directory_iterator(pfad_))
            namen.push_back(eintrag.path().filename().wstring());
        return namen;
    }

private:
    std::wstring pfad_;
};

inline std::string DateiBytes(const std::wstring& pfad)
{
    std::ifstream datei(std::filesystem::path(pfad), std::ios::binary);
    return {std::istreambuf_iterator<char>(datei), std::istreambuf_iterator<char>()};
}

inline void DateiAnlegen(const std::wstring& pfad, const std::string& bytes)
{
    std::ofstream datei(std::filesystem::path(pfad), std::ios::binary);
    datei << bytes;
}

// A file of tests/quendrix/golden/, reached from Wine through the "\\?\unix" prefix.
inline std::wstring GoldenPfad(const std::wstring& name)
{
    std::wstring quelle = std::filesystem::path(__FILE__).parent_path().wstring();
    std::wstring pfad = L"\\\\?\\unix" + quelle + L"/golden/" + name;
    for (auto& zeichen : pfad)
        if (zeichen == L'/')
            zeichen = L'\\';
    return pfad;
}

}  // namespace qxtest
