#pragma once

#include "common/runtime/utf8.h"

#include <windows.h>

#include <filesystem>
#include <fstream>
#include <string>

// The recycle bin of the test prefix: Wine moves what the shell deletes with undo into
// the trash of XDG_DATA_HOME ("Trash/files" with a note per entry in "Trash/info"), a
// Linux folder the test reaches as "\\?\unix\...".
namespace papierkorb {

inline std::wstring UnixOrdner(const wchar_t* unterordner)
{
    wchar_t xdg[MAX_PATH] = {};
    if (GetEnvironmentVariableW(L"XDG_DATA_HOME", xdg, MAX_PATH) == 0)
        return {};
    std::wstring pfad = L"\\\\?\\unix" + std::wstring(xdg) + L"/Trash/" + unterordner + L"/";
    for (wchar_t& zeichen : pfad)
        if (zeichen == L'/')
            zeichen = L'\\';
    return pfad;
}

// "%xx" escapes of a note's path back to bytes.
inline std::string Entschluesselt(const std::string& text)
{
    std::string ergebnis;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size()) {
            ergebnis += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            ergebnis += text[i];
        }
    }
    return ergebnis;
}

// Whether the bin holds the file deleted from that Windows path: a note names a Linux
// path ending in the path's last folder and name, and its entry is in "Trash/files".
inline bool Enthaelt(const std::wstring& pfad)
{
    const std::size_t name = pfad.rfind(L'\\');
    const std::size_t ordner = pfad.rfind(L'\\', name - 1);
    std::wstring ende = pfad.substr(ordner);
    for (wchar_t& zeichen : ende)
        if (zeichen == L'\\')
            zeichen = L'/';
    const std::string gesucht = qx::Utf8(ende);
    const std::wstring info = UnixOrdner(L"info");
    WIN32_FIND_DATAW eintrag;
    const HANDLE suche = FindFirstFileW((info + L"*.trashinfo").c_str(), &eintrag);
    if (suche == INVALID_HANDLE_VALUE)
        return false;
    bool gefunden = false;
    do {
        std::ifstream datei(std::filesystem::path(info + eintrag.cFileName));
        std::string zeile;
        while (std::getline(datei, zeile)) {
            if (!zeile.starts_with("Path=") || !Entschluesselt(zeile.substr(5)).ends_with(gesucht))
                continue;
            std::wstring eintragsname = eintrag.cFileName;
            eintragsname.resize(eintragsname.size() - std::wstring(L".trashinfo").size());
            gefunden = GetFileAttributesW((UnixOrdner(L"files") + eintragsname).c_str()) != INVALID_FILE_ATTRIBUTES;
        }
    } while (!gefunden && FindNextFileW(suche, &eintrag));
    FindClose(suche);
    return gefunden;
}

}  // namespace papierkorb
