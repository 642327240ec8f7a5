/*
 * Supplies the filter menus' texts and takes them apart again, and rebuilds the list of this run's
 * filters with the newest on top.
 */
#include "quendrix/filter/filtermenue.h"

#include <cwctype>

namespace qx {

const std::array<const wchar_t*, 10> kFilterbeispiele = {
    L"*.*;(*Alle Dateien.*)",
    L"*.lnk;(Verknüpfungen)",
    L"*.pdf",
    L"*.doc;*.rtf;*.txt;(Texte)",
    L"*.doc",
    L"*Kopie*.*",
    L"*.zip;*.exe;(Pakete, Programme)",
    L"*.xl*",
    L"*.jp*;*.tif*;*.bmp;*.ico;*.png;*.wmf;(*xBilder.*)",
    L"*.*htm*;*.html;(Web-Seiten)",
};

std::wstring OhneBeschreibung(const std::wstring& caption)
{
    const auto stelle = caption.find(L";(");
    return stelle == std::wstring::npos ? caption : caption.substr(0, stelle);
}

std::pair<std::wstring, std::wstring> FilterTeilen(const std::wstring& filter)
{
    // The first dot decides for the whole text: "*.doc;*.rtf" gives "*" and "*.doc;*.rtf",
    // "*Kopie*.*" gives "*Kopie*" and "*.*".
    const auto punkt = filter.find(L'.');
    if (punkt == std::wstring::npos)
        return {filter, L"*"};
    return {filter.substr(0, punkt), L"*" + filter.substr(punkt)};
}

std::wstring Filterslot(int n)
{
    // Pads to two digits, so 7 gives "Recent07" and 12 gives "Recent12".
    return L"Recent" + std::wstring(n < 10 ? L"0" : L"") + std::to_wstring(n);
}

std::wstring Laufzeitfilter(const std::wstring& name, const std::wstring& endung) { return name + L"   " + endung; }

std::vector<std::wstring> FilterVorne(const std::vector<std::wstring>& eintraege, const std::wstring& neu)
{
    // The limit counts neu itself, so at most 20 older entries follow it.
    constexpr std::size_t kHoechstens = 21;
    std::vector<std::wstring> ergebnis{neu};
    for (std::size_t i = 0; i < eintraege.size(); ++i) {
        std::wstring eintrag = eintraege[i];
        // Only the first entry can be the placeholder; the lower-case copy serves the test alone,
        // so a real filter keeps its case.
        if (i == 0) {
            std::wstring klein = eintrag;
            for (auto& c : klein)
                c = static_cast<wchar_t>(std::towlower(c));
            if (klein == L"leer")
                eintrag.clear();
        }
        // The comparison is exact, so "*.JPG" stays beside a new "*.jpg".
        if (eintrag.empty() || eintrag == neu)
            continue;
        if (ergebnis.size() < kHoechstens)
            ergebnis.push_back(eintrag);
    }
    return ergebnis;
}

}  // namespace qx
