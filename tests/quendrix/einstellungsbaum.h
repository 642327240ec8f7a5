#pragma once

#include "common/runtime/programm.h"

#include <windows.h>

#include <cwctype>
#include <map>
#include <string>

namespace einstellungsbaum_detail {

inline std::wstring Klein(std::wstring text)
{
    for (wchar_t& z : text)
        z = static_cast<wchar_t>(std::towlower(z));
    return text;
}

// Every value below the key as "path\name" (lower case), every key as "path\" with an
// empty value, so that an empty key shows too.
inline void Sammeln(HKEY oben, const std::wstring& pfad, std::map<std::wstring, std::wstring>& baum)
{
    HKEY schluessel = nullptr;
    if (RegOpenKeyExW(oben, pfad.c_str(), 0, KEY_READ, &schluessel) != ERROR_SUCCESS)
        return;
    const std::wstring vorn = pfad.empty() ? L"" : pfad + L"\\";
    if (!pfad.empty())
        baum[Klein(vorn)] = L"";
    for (DWORD j = 0;; ++j) {
        static wchar_t name[16384];
        DWORD namenslaenge = 16384, bytes = 0, typ = 0;
        if (RegEnumValueW(schluessel, j, name, &namenslaenge, nullptr, &typ, nullptr, &bytes) != ERROR_SUCCESS)
            break;
        std::wstring wert(bytes / sizeof(wchar_t) + 1, L'\0');
        namenslaenge = 16384;
        DWORD groesse = static_cast<DWORD>(wert.size() * sizeof(wchar_t));
        RegEnumValueW(schluessel, j, name, &namenslaenge, nullptr, &typ, reinterpret_cast<BYTE*>(wert.data()),
                      &groesse);
        wert.resize(wcsnlen(wert.c_str(), groesse / sizeof(wchar_t)));
        baum[Klein(vorn + name)] = wert;
    }
    for (DWORD i = 0;; ++i) {
        wchar_t unter[256];
        DWORD laenge = 256;
        if (RegEnumKeyExW(schluessel, i, unter, &laenge, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS)
            break;
        Sammeln(oben, vorn + unter, baum);
    }
    RegCloseKey(schluessel);
}

}  // namespace einstellungsbaum_detail

// The running program's whole settings tree read straight from the registry: keys
// "section\key" in lower case (the store finds names regardless of case), each section
// also as "section\" with an empty value.
inline std::map<std::wstring, std::wstring> Einstellungsbaum()
{
    std::map<std::wstring, std::wstring> baum;
    HKEY produkt = nullptr;
    const std::wstring wurzel = L"Software\\VB and VBA Program Settings\\" + Programm().Produktname;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, wurzel.c_str(), 0, KEY_READ, &produkt) != ERROR_SUCCESS)
        return baum;
    einstellungsbaum_detail::Sammeln(produkt, L"", baum);
    RegCloseKey(produkt);
    return baum;
}
