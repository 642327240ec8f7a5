/*
 * Builds the rows of the template list and turns a click on one of them into an action.
 * SuchvorlageWaehlen gets no more than a row number and a text, so it recognises the special rows
 * by the same captions and the same position that Suchvorlagenzeilen gave them. A change to the
 * captions or to the order of the rows therefore has to fit both functions.
 */
#include "shared_windows/suche/suchvorlagen.h"

#include <cwchar>
#include <algorithm>
#include <iterator>

namespace qx {

namespace {

constexpr wchar_t kAbbrechen[] = L"[Abbrechen]";
constexpr wchar_t kListe[] = L"Öffnen-Liste...";
// Row 1 is the cancel row, rows 2 to 7 are the six patterns, so the documents folder is row 8. A
// pattern more or less in kMuster moves it.
constexpr int kDokumentzeile = 8;  // from 1
constexpr COLORREF kDunkelblau = RGB(0, 0, 128);

constexpr const wchar_t* kMuster[] = {
    L"*.rtf        (Textdokument)", L"*.doc     (Textdokument)", L"*.j*pg    (Bildformat)",
    L"*.png     (Bildformat)",      L"*.pdf",                    L"*.zip      (_Entpacken_)",
};

kit::Zeile Vorlage(std::wstring text)
{
    kit::Zeile zeile;
    zeile.Text = std::move(text);
    return zeile;
}

}  // namespace

std::vector<kit::Zeile> Suchvorlagenzeilen(const std::wstring& dokumente,
                                           const std::vector<std::pair<std::wstring, std::wstring>>& gemerkt,
                                           const std::wstring& suchtext)
{
    std::vector<kit::Zeile> zeilen;
    zeilen.push_back(Vorlage(kAbbrechen));
    for (const wchar_t* muster : kMuster)
        zeilen.push_back(Vorlage(muster));
    zeilen.push_back(Vorlage(dokumente + kPrivat));
    const auto fest = [&](const std::wstring& wert) {
        // Starts behind the cancel row, so a remembered search is compared with the patterns and
        // the documents row.
        return std::any_of(zeilen.begin() + 1, zeilen.end(), [&](const kit::Zeile& z) { return z.Text == wert; });
    };
    // Collected apart, so that fest sees the fixed rows alone: two remembered searches with the
    // same text both stay.
    std::vector<kit::Zeile> eigene;
    for (const auto& [key, wert] : gemerkt) {
        if (_wcsicmp(key.c_str(), L"Recent00") == 0 || wert.empty() || fest(wert))
            continue;
        kit::Zeile zeile = Vorlage(wert);
        zeile.ForeColor = kDunkelblau;
        eigene.push_back(std::move(zeile));
    }
    std::move(eigene.begin(), eigene.end(), std::back_inserter(zeilen));
    zeilen.push_back(Vorlage(kListe));
    kit::Zeile ende = Vorlage(kAbbrechen);
    ende.Bold = true;
    zeilen.push_back(std::move(ende));
    for (kit::Zeile& zeile : zeilen)
        if (zeile.Text == suchtext)
            zeile.Bold = true;
    return zeilen;
}

Vorlagenergebnis SuchvorlageWaehlen(int zeile, const std::wstring& text, bool linkeTaste)
{
    if (!linkeTaste)
        return {Vorlagenwahl::ListeOeffnenUndSchliessen, {}};
    if (text.find(kListe) != std::wstring::npos)
        return {Vorlagenwahl::ListeOeffnen, {}};
    if (text.find(kAbbrechen) != std::wstring::npos)
        return {Vorlagenwahl::Schliessen, {}};
    const std::wstring privat = kPrivat;
    // The documents path is cut at its suffix and not at the first "(", so a folder such as "D:\A
    // (B)" comes through whole.
    if (zeile == kDokumentzeile && text.ends_with(privat))
        return {Vorlagenwahl::Uebernehmen, text.substr(0, text.size() - privat.size())};
    std::wstring vorn = text.substr(0, text.find(L'('));
    // "*.zip      (_Entpacken_)" becomes "*.zip". If nothing but blanks is left, npos + 1 is 0 and
    // the text becomes empty.
    vorn.erase(vorn.find_last_not_of(L' ') + 1);
    return {Vorlagenwahl::Uebernehmen, vorn};
}

}  // namespace qx
