/*
 * Closes gaps and drops duplicates in a numbered list kept in the settings: it reads and deletes
 * the old keys first and writes only afterwards, so no read meets a value just written.
 */
#include "common/util/recentabschnitt.h"

#include "common/runtime/einstellungen.h"
#include "common/util/texte.h"

#include <cstdio>
#include <vector>

namespace qx {

namespace {

std::wstring Schluessel(int i)
{
    wchar_t text[16];
    std::swprintf(text, 16, L"Recent%02d", i);
    return text;
}

}  // namespace

void RecentAbschnittVerdichten(const std::wstring& abschnitt)
{
    if (abschnitt.empty())
        return;
    std::vector<std::wstring> genommen;
    for (int i = 0; i <= 40 && genommen.size() < 20; ++i) {
        const std::wstring wert = GetSetting(abschnitt, Schluessel(i));
        if (wert.empty())
            continue;
        DeleteSetting(abschnitt, Schluessel(i));
        bool schon = false;
        for (const std::wstring& g : genommen)
            schon = schon || GleichOhneGross(g, wert);
        if (!schon)
            genommen.push_back(wert);
    }
    // Numbering restarts at 1: A, nothing, a, B under 00 to 03 come back as A in 01 and B in 02.
    for (size_t k = 0; k < genommen.size(); ++k)
        SaveSetting(abschnitt, Schluessel(static_cast<int>(k + 1)), genommen[k]);
}

}  // namespace qx
