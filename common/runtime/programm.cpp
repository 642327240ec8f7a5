/*
 * Collects the path, name and version texts of the running executable at the first request and
 * keeps them in one static object. Reader and setter share that object, so a product name set
 * later shows up in references handed out before.
 */
#include "common/runtime/programm.h"

#include <windows.h>

#include <vector>

namespace {

std::wstring VersionsWert(const std::vector<BYTE>& block, const wchar_t* name)
{
    // Asks for one language block only; a resource without it gives an empty text.
    const std::wstring abfrage = std::wstring(L"\\StringFileInfo\\040704B0\\") + name;
    wchar_t* wert = nullptr;
    UINT laenge = 0;
    if (!VerQueryValueW(block.data(), abfrage.c_str(), reinterpret_cast<void**>(&wert), &laenge) || !wert)
        return {};
    // The length may include the closing zero, which must not become part of the string.
    return std::wstring(wert, laenge > 0 && wert[laenge - 1] == L'\0' ? laenge - 1 : laenge);
}

ProgrammInfo Einlesen()
{
    ProgrammInfo info;
    std::wstring modul(MAX_PATH, L'\0');
    for (;;) {
        const DWORD n = GetModuleFileNameW(nullptr, modul.data(), static_cast<DWORD>(modul.size()));
        // A result as large as the buffer means the path was cut off, so the buffer is doubled and
        // the call repeated.
        if (n < modul.size()) {
            modul.resize(n);
            break;
        }
        modul.resize(modul.size() * 2);
    }
    const auto schnitt = modul.find_last_of(L'\\');
    // Without a backslash the folder stays empty and the whole text counts as the file name.
    info.Pfad = modul.substr(0, schnitt == std::wstring::npos ? 0 : schnitt);
    std::wstring datei = modul.substr(schnitt == std::wstring::npos ? 0 : schnitt + 1);
    const auto punkt = datei.find_last_of(L'.');
    info.ExeName = punkt == std::wstring::npos ? datei : datei.substr(0, punkt);

    // The version block of the running module itself, so that it is found wherever the
    // file lies.
    if (HRSRC quelle = FindResourceW(nullptr, MAKEINTRESOURCEW(VS_VERSION_INFO), MAKEINTRESOURCEW(16))) {
        const auto* daten = static_cast<const BYTE*>(LockResource(LoadResource(nullptr, quelle)));
        if (daten) {
            const std::vector<BYTE> block(daten, daten + SizeofResource(nullptr, quelle));
            info.Produktname = VersionsWert(block, L"ProductName");
            info.Firmenname = VersionsWert(block, L"CompanyName");
            info.Version = VersionsWert(block, L"FileVersion");
        }
    }
    // Keeps the product name from being empty when the version block has none.
    if (info.Produktname.empty())
        info.Produktname = info.ExeName;
    return info;
}

ProgrammInfo& Info()
{
    static ProgrammInfo info = Einlesen();
    return info;
}

}  // namespace

const ProgrammInfo& Programm() { return Info(); }

void ProgrammProduktnameSetzen(const std::wstring& produktname) { Info().Produktname = produktname; }
