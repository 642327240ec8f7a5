#pragma once

#include "common/util/shelloperationen.h"

#include <functional>
#include <string>
#include <vector>

// The main window's copy run without the window: which name each marked file gets in the
// target folder, the list of clashes the user sees first, and which copies are verified.

namespace qx {

struct Kopierquelle {
    std::wstring Pfad;  // full path
    std::wstring Name;  // the name the copy takes (the entry's text)
};

struct Kopie {
    std::wstring Quelle;
    std::wstring Name;
    std::wstring Ziel;
    std::wstring Zielname;
};

struct Kopierplan {
    std::vector<Kopie> Kopien;
    // One line per file that takes a numbered name: CRLF, its number from 1, ". ", its name.
    std::wstring Kollisionen;
    bool Abgebrochen = false;
};

// Gives each source ordner2 & name, or when belegt holds that (case ignored) the first
// NummerierterName it does not hold; every planned target joins belegt. A source without
// a name is left out. weiter is asked before every numbered try past j = 100 and
// whenever input waits; false stops the plan (Abgebrochen).
Kopierplan KopienPlanen(const std::vector<Kopierquelle>& quellen, const std::wstring& ordner2, Pfadmenge& belegt,
                        const std::function<bool()>& weiter);

// A list of CRLF-separated lines as the questions show it: above 800 characters its first
// 600, CRLF and its last 200; then the first 8 and the last 3 lines, each cut at 100
// characters, with a line of 50 dots between.
std::wstring AnzeigelisteKuerzen(const std::wstring& liste);

// For each copy whether it is verified: the target exists with the source's length and
// modification time; a test that cannot be made verifies nothing. Each folder is read once.
std::vector<bool> KopienBestaetigen(const std::vector<Kopie>& kopien);

// The target exists with the source's length (the check list's test).
bool KopieVollstaendig(const std::wstring& quelle, const std::wstring& ziel);

}  // namespace qx
