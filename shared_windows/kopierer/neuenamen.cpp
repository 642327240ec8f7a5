/*
 * Derives a series of file names from one typed text by splitting off its trailing digits and
 * counting on from them. "Bild007" for 12 files gives the stem "Bild", a start of 6 and a width of
 * 3, so the first candidate is "Bild007".
 */
#include "shared_windows/kopierer/neuenamen.h"

#include "common/util/pfade.h"
#include "common/util/texte.h"

#include <algorithm>

namespace qx {

namespace {

std::wstring Nummer(long long zahl, std::size_t breite)
{
    std::wstring text = std::to_wstring(zahl);
    return text.size() < breite ? std::wstring(breite - text.size(), L'0') + text : text;
}

}  // namespace

std::vector<std::wstring> NeueNamen(const std::wstring& text, const std::vector<std::wstring>& dateien, int markiert,
                                    const std::wstring& namensmenge)
{
    std::size_t k = 0;
    while (k < text.size() && text[text.size() - 1 - k] >= L'0' && text[text.size() - 1 - k] <= L'9')
        ++k;
    const std::wstring stamm = text.substr(0, text.size() - k);
    long long anfang = 0;
    if (k > 0) {
        // At most the last 18 digits are converted, which fits a long long; a longer run would
        // make stoll throw.
        anfang = std::stoll(text.substr(text.size() - std::min<std::size_t>(k, 18)));
        if (anfang > 0)
            --anfang;
    }
    const long long n = static_cast<long long>(dateien.size());
    const std::size_t breite =
        std::max({k, std::to_wstring(n).size(), std::to_wstring(n + anfang).size(), std::size_t{1}});
    const std::wstring menge = Klein(namensmenge);
    const auto belegt = [&](const std::wstring& name) { return menge.find(Klein(name)) != std::wstring::npos; };

    std::vector<std::wstring> namen;
    long long nummer = anfang;
    for (const std::wstring& datei : dateien) {
        // Advancing once per file keeps numbered names apart, although names already given are not
        // entered in the set.
        ++nummer;
        const std::wstring endung = EndungTeil(datei).empty() ? L"" : L"." + EndungTeil(datei);
        std::wstring kandidat;
        if (markiert == 1)
            kandidat = belegt(text + endung) ? stamm + endung : text + endung;
        else
            kandidat = stamm + Nummer(nummer, breite) + endung;
        // The number advances only while its candidate is taken. If 7 is taken and 8 is free, the
        // first pass rebuilds 7 and raises the number, the second builds 8 and leaves it, so the
        // next file starts at 9.
        while (belegt(kandidat)) {
            kandidat = stamm + Nummer(nummer, breite) + endung;
            if (belegt(kandidat))
                ++nummer;
        }
        namen.push_back(kandidat);
    }
    return namen;
}

}  // namespace qx
