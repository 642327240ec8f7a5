/*
 * Keeps the icon maker's list of recent files free of gaps and repeats and turns it into menu
 * entries. The compaction first collects values through a callback, then rewrites the stored
 * section; the menu function works on values already read and changes nothing in the store. Both
 * compare paths without regard to case and let the first occurrence win.
 */
#include "zelqor/form2_ico/recentlisteicon.h"

#include "common/runtime/einstellungen.h"
#include "common/util/pfade.h"
#include "common/util/texte.h"

#include <algorithm>

namespace zelqor {

namespace {

bool Enthalten(const std::vector<std::wstring>& liste, const std::wstring& wert)
{
    return std::any_of(liste.begin(), liste.end(), [&](const std::wstring& w) { return qx::GleichOhneGross(w, wert); });
}

}  // namespace

std::wstring RecentIconSchluessel(int nr) { return nr < 10 ? L"Recent0" + std::to_wstring(nr) : L"Recent" + std::to_wstring(nr); }

RecentIconVerdichtung RecentIconVerdichten(const std::function<std::wstring(int)>& wert)
{
    RecentIconVerdichtung v;
    for (int nr = 0; nr <= RECENT_ICON_LETZTER_SCHLUESSEL && int(v.eintraege.size()) < RECENT_ICON_PLAETZE; ++nr) {
        const std::wstring w = wert(nr);
        if (w.empty())
            continue;
        // Noted before the repeat check, so that the key of a repeated value is deleted too.
        v.gelesen.push_back(nr);
        if (!Enthalten(v.eintraege, w))
            v.eintraege.push_back(w);
    }
    return v;
}

void RecentListeIconVerdichten(const std::wstring& abschnitt)
{
    if (abschnitt.empty())
        return;
    const RecentIconVerdichtung v =
        RecentIconVerdichten([&](int nr) { return GetSetting(abschnitt, RecentIconSchluessel(nr)); });
    // Deleting has to come before writing, because both use the same key names. With A, B and "a"
    // under 00 to 02, these three keys go and 01 = A, 02 = B are written.
    for (int nr : v.gelesen)
        DeleteSetting(abschnitt, RecentIconSchluessel(nr));
    for (size_t i = 0; i < v.eintraege.size(); ++i)
        SaveSetting(abschnitt, RecentIconSchluessel(int(i) + 1), v.eintraege[i]);
}

std::vector<RecentIconEintrag> RecentIconMenue(const std::vector<std::pair<std::wstring, std::wstring>>& werte,
                                               const std::function<bool(const std::wstring&)>& vorhanden)
{
    std::vector<std::wstring> gesehen;
    std::vector<RecentIconEintrag> menue;
    for (const auto& [schluessel, wert] : werte) {
        if (qx::GleichOhneGross(schluessel, L"Recent00") || wert.empty() || Enthalten(gesehen, wert))
            continue;
        gesehen.push_back(wert);
        RecentIconEintrag eintrag;
        eintrag.pfad = wert;
        // Counts the entries kept so far, so skipped values leave no gap in the numbering.
        eintrag.beschriftung = std::to_wstring(menue.size() + 1) + L". " + DateinameTeil(wert) + L"\t" +
                               TextMitteKuerzen(wert, 30);
        // A path reported as absent stays in the menu and is just marked.
        eintrag.vorhanden = vorhanden(wert);
        menue.push_back(std::move(eintrag));
    }
    return menue;
}

}  // namespace zelqor
