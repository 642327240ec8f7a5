#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

// The copier's remembered lists in the settings store (application: the running program):
// the compaction after a new "Recent00", the pane folder menus, the folder-pair slots and
// the rows of a pane's drop list. Window-free.

namespace qx {

// "Optionen"/"RecentAnzahlmax": a value below 1 (or no number) counts as 20.
int RecentAnzahlmax();

// Moves "Recent00" to the front of the section and keeps at most RecentAnzahlmax distinct
// values (case-blind) in "Recent01" upward; an empty section name does nothing.
void MerklisteVerdichten(const std::wstring& sektion);

// The values of a section as a pane menu lists them: "Recent00", empty values and
// case-blind repeats left out, in the store's order.
std::vector<std::wstring> RecentOrdner(const std::wstring& sektion);

// Caption of a pane menu item i: i & ". " & the folder's name & TAB & the path shortened in
// the middle; without a path i & ". -".
std::wstring RecentMenuetext(int i, const std::wstring& pfad);

// Slot n of "Recent_OrdnerMerkerAB": pane 1's and pane 2's folder.
struct Ordnerpaar {
    std::wstring Links, Rechts;
};
Ordnerpaar PaarLesen(int n);
void PaarSchreiben(int n, const Ordnerpaar& paar);
// "M" & n & "   " & name1 & " + " & name2 & TAB & short1 & " + " & short2.
std::wstring PaarMenuetext(int n, const Ordnerpaar& paar);
// n & ". Merken in M" & n & "... " & the same names and paths.
std::wstring PaarMerkentext(int n, const Ordnerpaar& paar);
// The quick slot's preview in a pane caption: "M" & n & ": " & name or "noch Leer" & "?".
std::wstring PlatzVorschau(int n, const std::wstring& pfad);

// A row of a pane's drop list; kEigeneFarbe leaves the list's own text colour.
inline constexpr COLORREF kEigeneFarbe = 0xFF000000;
struct Adresszeile {
    std::wstring Text, Pfad, Bild;
    COLORREF Farbe = kEigeneFarbe;
    bool Fett = false;
};

// What the drop list reads besides the store.
struct Adressquellen {
    std::wstring Buch;                         // the main window's current address
    std::vector<std::wstring> Spezialordner;   // the folders of ids 32, 39, 5, 46, in this order
    std::function<bool()> EingabeWartet;       // true stops the filling of the sections
};

// The nine blocks of pane seite's (1 or 2) drop list.
std::vector<Adresszeile> AdresszeilenBauen(int seite, const Adressquellen& quellen);

}  // namespace qx
