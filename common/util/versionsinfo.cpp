/*
 * Reads the version resource of a file and formats it as labelled German lines. DateiVersionsInfo
 * loads the block, builds the key of its string table from the first translation and collects
 * eight values, which VersionsText turns into text without touching the file. Names, labels and
 * values are linked by position alone.
 */
#include "common/util/versionsinfo.h"

#include "common/runtime/format.h"
#include "common/util/groessen.h"

#include <windows.h>

#include <cwchar>
#include <vector>

namespace {

// The order must match kBeschriftungen and Versionswerte: index 2 is FileVersion here and
// "Produktversion" there.
constexpr const wchar_t* kNamen[8] = {
    L"CompanyName", L"FileDescription", L"FileVersion",  L"InternalName",
    L"LegalCopyright", L"OriginalFileName", L"ProductName", L"ProductVersion",
};

constexpr const wchar_t* kBeschriftungen[8] = {
    L"Firmenname", L"Kommentar", L"Produktversion", L"Interner Name",
    L"Warenzeichen", L"Original Dateiname", L"Produktname", L"Version des Produkts",
};

constexpr int kDateiversion = 2;

constexpr const wchar_t* kDatumsformat = L"dddd dd/mm/yyyy";

std::wstring Zeile(int nr, const std::wstring& wert) { return std::wstring(kBeschriftungen[nr]) + L": " + wert + L"\r\n"; }

// A text value of the block, cut at its first NUL; empty when the block lacks it.
std::wstring Wert(const std::vector<BYTE>& block, const std::wstring& name)
{
    // zeiger points into block, so the text is copied out before the block goes; laenge limits the
    // search for the NUL.
    void* zeiger = nullptr;
    UINT laenge = 0;
    if (!VerQueryValueW(block.data(), name.c_str(), &zeiger, &laenge) || !zeiger)
        return {};
    const auto* text = static_cast<const wchar_t*>(zeiger);
    return std::wstring(text, wcsnlen(text, laenge));
}

}  // namespace

namespace qx {

std::wstring VersionsSchluessel(unsigned short sprache, unsigned short codeseite)
{
    // Eight digits and the closing NUL. The cast to unsigned keeps the shift defined for values
    // from 0x8000 up; 0x0407 and 0x04B0 combine to 0x040704B0.
    wchar_t schluessel[9];
    swprintf(schluessel, 9, L"%08X", (static_cast<unsigned>(sprache) << 16) | codeseite);
    return schluessel;
}

std::wstring VersionsText(const Versionswerte& werte, const std::wstring& dateiDatum, const std::wstring& heute,
                          bool nurVersion)
{
    if (nurVersion)
        return Zeile(kDateiversion, werte[kDateiversion]);
    std::wstring text;
    for (int nr = 0; nr < 8; ++nr)
        text += Zeile(nr, werte[static_cast<size_t>(nr)]);
    return text + L"Datei: " + dateiDatum + L"\r\n\r\nHeute: " + heute + L"\r\n";
}

}  // namespace qx

std::wstring DateiVersionsInfo(const std::wstring& pfad, bool nurVersion)
{
    DWORD egal = 0;
    const DWORD groesse = GetFileVersionInfoSizeW(pfad.c_str(), &egal);
    if (groesse == 0)
        return L"Keine genauere Produkt-Beschreibung vorhanden!";
    std::vector<BYTE> block(groesse);
    // If reading the block fails, the values stay empty and the labels are still listed.
    qx::Versionswerte werte;
    if (GetFileVersionInfoW(pfad.c_str(), 0, groesse, block.data())) {
        // The first translation names the string table: locale and code page.
        void* zeiger = nullptr;
        UINT laenge = 0;
        WORD sprache = 0, codeseite = 0;
        // Both words are read below, so at least four bytes must be there; otherwise the key
        // becomes "00000000".
        if (VerQueryValueW(block.data(), L"\\VarFileInfo\\Translation", &zeiger, &laenge) && zeiger
            && laenge >= 2 * sizeof(WORD)) {
            sprache = static_cast<const WORD*>(zeiger)[0];
            codeseite = static_cast<const WORD*>(zeiger)[1];
        }
        const std::wstring tabelle = L"\\StringFileInfo\\" + qx::VersionsSchluessel(sprache, codeseite) + L"\\";
        for (size_t nr = 0; nr < werte.size(); ++nr)
            werte[nr] = Wert(block, tabelle + kNamen[nr]);
    }
    // The short form returns before the file date and today's date are fetched.
    if (nurVersion)
        return qx::VersionsText(werte, L"", L"", true);
    return qx::VersionsText(werte, DateiDatumText(pfad, kDatumsformat), FormatDatum(Jetzt(), kDatumsformat), false);
}
