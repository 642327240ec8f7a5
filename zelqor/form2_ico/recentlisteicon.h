#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

// The icon maker's remembered list "Recent_ListeIcon": keys "Recent00" (the newest entry,
// written by each rebuild) and "Recent01" on (the compacted list).
namespace zelqor {

inline constexpr wchar_t RECENT_LISTE_ICON[] = L"Recent_ListeIcon";
inline constexpr int RECENT_ICON_PLAETZE = 20;       // entries the compaction keeps
inline constexpr int RECENT_ICON_LETZTER_SCHLUESSEL = 40;

// "Recent" and the number with two digits.
std::wstring RecentIconSchluessel(int nr);

// What the compaction read: the entries kept (not empty, no repeat ignoring case, in
// reading order) and the numbers of the non-empty keys it read, which it deletes. It reads
// from "Recent00" up to "Recent40" and stops once it holds 20 entries.
struct RecentIconVerdichtung {
    std::vector<std::wstring> eintraege;
    std::vector<int> gelesen;
};
RecentIconVerdichtung RecentIconVerdichten(const std::function<std::wstring(int)>& wert);

// Compacts the section in the settings store: deletes the keys read and writes the entries
// kept to the keys numbered from 01. Nothing for an empty section name.
void RecentListeIconVerdichten(const std::wstring& abschnitt);

// One remembered entry of the file menu.
struct RecentIconEintrag {
    std::wstring pfad;
    std::wstring beschriftung;  // "1. name", TAB and the path shortened to 30 + 30 characters
    bool vorhanden = false;
};

// The menu entries of the section's values in the order the store gives them: "Recent00",
// empty values and repeats ignoring case skipped, numbered from 1.
std::vector<RecentIconEintrag> RecentIconMenue(const std::vector<std::pair<std::wstring, std::wstring>>& werte,
                                               const std::function<bool(const std::wstring&)>& vorhanden);

}  // namespace zelqor
