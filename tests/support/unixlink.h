#pragma once

#include "common/runtime/utf8.h"
#include "tests/support/warten.h"

#include <windows.h>

#include <string>

// Symbolic links of the host's file system, the fixture for links under Wine: a Unix
// symbolic link to a folder shows there as a folder with the reparse-point attribute. The
// platform's own call makes none under Wine, so the host's "ln" and "rm" make and remove
// them (paths without blanks). Only under Wine; false elsewhere.

namespace qxtest {

inline std::string UnixPfad(const std::wstring& pfad)
{
    using Umwandlung = char*(CDECL*)(const wchar_t*);
    const auto umwandeln = reinterpret_cast<Umwandlung>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernel32"), "wine_get_unix_file_name")));
    if (!umwandeln)
        return {};
    char* unix = umwandeln(pfad.c_str());
    if (!unix)
        return {};
    std::string ergebnis = unix;
    HeapFree(GetProcessHeap(), 0, unix);
    return ergebnis;
}

// Runs a program of the host with its arguments and waits for it to end.
inline bool UnixAufruf(const std::wstring& befehl)
{
    std::wstring zeile = L"\\\\?\\unix" + befehl;
    STARTUPINFOW start{sizeof start};
    PROCESS_INFORMATION prozess{};
    if (!CreateProcessW(nullptr, zeile.data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW, nullptr, nullptr, &start,
                        &prozess))
        return false;
    WaitForSingleObject(prozess.hProcess, INFINITE);
    CloseHandle(prozess.hThread);
    CloseHandle(prozess.hProcess);
    return true;
}

// A link at `link` to the existing folder `ziel`; true when the link shows as one.
inline bool UnixLinkAnlegen(const std::wstring& ziel, const std::wstring& link)
{
    const std::string von = UnixPfad(ziel);
    const std::string ordner = UnixPfad(link.substr(0, link.rfind(L'\\')));
    if (von.empty() || ordner.empty())
        return false;
    const std::wstring name = link.substr(link.rfind(L'\\') + 1);
    UnixAufruf(L"\\bin\\ln -s " + qx::AusUtf8(von) + L" " + qx::AusUtf8(ordner) + L"/" + name);
    // The host's program may still run when its stand-in process has ended.
    return static_cast<bool>(WartenBis(
        [&] {
            const DWORD attribute = GetFileAttributesW(link.c_str());
            return attribute != INVALID_FILE_ATTRIBUTES && (attribute & FILE_ATTRIBUTE_REPARSE_POINT);
        },
        "the link"));
}

// Removes the link itself.
inline void UnixLinkEntfernen(const std::wstring& link)
{
    const std::string pfad = UnixPfad(link);
    if (!pfad.empty() && UnixAufruf(L"\\bin\\rm -f " + qx::AusUtf8(pfad)))
        static_cast<void>(
            WartenBis([&] { return GetFileAttributesW(link.c_str()) == INVALID_FILE_ATTRIBUTES; }, "the link gone"));
}

}  // namespace qxtest
