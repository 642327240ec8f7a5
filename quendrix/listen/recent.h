#pragma once

#include <functional>
#include <string>
#include <vector>

// Remembered lists: one settings section per list, keys "Recent00", "Recent01" ...;
// "Recent00" is the insert slot, "Recent01" the newest entry.

namespace qx {

// "Recent" and the number with two digits ("Recent00", "Recent07", "Recent21").
std::wstring RecentSchluessel(int nr);

// The compacted order of the values read from "Recent00" on: empty values and values
// already listed (ignoring case, the set-text rule) dropped, the newest copy kept.
// Element k - 1 of the result belongs to the key numbered k.
std::vector<std::wstring> RecentVerdichten(const std::vector<std::wstring>& werte);

// What one menu item of a remembered list shows.
struct RecentMenueEintrag {
    std::wstring Wert;          // the full value (the item's Tag)
    std::wstring Beschriftung;  // the caption
    bool Vorhanden = false;     // exists as file or folder (the item's Enabled)
};

// The menu items of the values read from "Recent01" to the list's limit: empty and
// repeated values skipped, numbered 1, 2 ... in reading order; a display name met
// before gets the drive and the upper-cased parent folder; the folder list's captions
// carry the shortened value after a TAB.
std::vector<RecentMenueEintrag> RecentMenueEintraege(const std::vector<std::wstring>& werte, bool ordnerliste,
                                                     const std::function<bool(const std::wstring&)>& vorhanden);

// The main window's three lists: 1 "Recent_Ordner", 2 "Recent_Dateien", 3 "Recent_Liste";
// an empty section for any other index.
std::wstring RecentAbschnitt(int index);

// How many keys from "Recent01" the menu of the list shows: 20 for lists 1 and 2, the
// option "RecentAnzahl" (default 12) for list 3, 0 for any other index.
int RecentGrenze(int index);

// Reads the section's keys "Recent00" to the key numbered anzahlSchluessel - 1 and
// writes their compacted order from "Recent01" on. No key is deleted.
void RecentListeVerdichten(const std::wstring& abschnitt, int anzahlSchluessel);

// The compaction of the main window's list `index`; menuepunkte is the number of items
// of the list's menu array, item 0 included (one more than the entries shown). Any
// other index does nothing.
void RecentSpeichern(int index, int menuepunkte);

// The menu items of the main window's list `index` read from the settings store; empty
// for any other index.
std::vector<RecentMenueEintrag> RecentMenueLesen(int index);

}  // namespace qx
