#pragma once

#include <functional>
#include <string>
#include <vector>

// Back and forward through the addresses the main window showed: the back list ListV
// (visiting order, the last item is the current address) and the forward list ListZ (the
// last item is where "Vorwärts" goes next). Both live for the run.

namespace qx {

class Verlauf {
public:
    std::vector<std::wstring> ListV;
    std::vector<std::wstring> ListZ;
    bool Gesaet = false;  // the back list was seeded with the opened entries

    // A visited address goes to the end of the back list.
    void Besuchen(const std::wstring& adresse) { ListV.push_back(adresse); }
    // Seeds the back list with the opened entries, given newest first: the newest ends last.
    void Saeen(const std::vector<std::wstring>& neuesteZuerst);
    // Drops empty items and repeats; an item counts as seen when its lower-case text & "."
    // occurs in the texts kept before it, each followed by ".".
    void Bereinigen();

    // The address going back leads to (empty when the back list runs out): the current
    // address moves to the forward list.
    std::wstring Rueckwaerts();
    // The address going forward leads to; it moves from the forward list to the back list.
    std::wstring Vorwaerts();
    // Going to the address appended it to the back list once more: that copy goes again.
    // Nothing goes when the visit did not append it (an address that no longer exists).
    void ZweiteKopieEntfernen(const std::wstring& adresse);

    bool ZurueckMoeglich() const { return ListV.size() > 1 || (!ListV.empty() && !ListV.front().empty()); }
    bool VorMoeglich() const { return ListZ.size() > 1 || (!ListZ.empty() && !ListZ.front().empty()); }
};

// An entry of a drop-down list of the back or forward button; an empty Text hides it.
struct Sprungeintrag {
    std::wstring Text;
    std::wstring Tag;
};

// The drop-down entries from a list (its last item first): the items that still exist
// (vorhanden), numbered "1. " and on, shown by their last name part.
std::vector<Sprungeintrag> Sprungliste(const std::vector<std::wstring>& quelle, int anzahl,
                                       const std::function<bool(const std::wstring&)>& vorhanden);

// What an entry shows of an address: its last name part (the whole address for a drive
// root), longer than 50 characters as its first 30, "..." and its last 20.
std::wstring Sprunganzeige(const std::wstring& adresse);

}  // namespace qx
