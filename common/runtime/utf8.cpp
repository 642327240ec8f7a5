/*
 * Converts between UTF-16 and UTF-8 with the Windows functions and reads text files line by line
 * on top of that.
 */
#include "common/runtime/utf8.h"

#include <windows.h>

#include <filesystem>
#include <fstream>

namespace qx {

std::string Utf8(std::wstring_view text)
{
    // The conversion function reports an error for length 0, so empty text is answered here.
    if (text.empty())
        return {};
    const int laenge = static_cast<int>(text.size());
    // The first call only measures; the second fills a buffer of exactly that size.
    std::string bytes(WideCharToMultiByte(CP_UTF8, 0, text.data(), laenge, nullptr, 0, nullptr, nullptr), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), laenge, bytes.data(), static_cast<int>(bytes.size()), nullptr, nullptr);
    return bytes;
}

std::wstring AusUtf8(std::string_view bytes)
{
    if (bytes.empty())
        return {};
    const int laenge = static_cast<int>(bytes.size());
    std::wstring text(MultiByteToWideChar(CP_UTF8, 0, bytes.data(), laenge, nullptr, 0), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, bytes.data(), laenge, text.data(), static_cast<int>(text.size()));
    return text;
}

std::vector<std::wstring> Utf8Zeilen(const std::wstring& pfad)
{
    std::ifstream datei(std::filesystem::path(pfad), std::ios::binary);
    std::vector<std::wstring> zeilen;
    std::string zeile;
    while (std::getline(datei, zeile)) {
        // Binary mode leaves the CR in place, so it is removed before the test for an empty line.
        if (!zeile.empty() && zeile.back() == '\r')
            zeile.pop_back();
        if (!zeile.empty())
            zeilen.push_back(AusUtf8(zeile));
    }
    return zeilen;
}

}  // namespace qx
