#pragma once

#include "quendrix/listen/atmenge.h"

#include <functional>
#include <string>
#include <vector>

// The import of older lists: the lists older releases kept under other section names,
// merged with the current ones into a preview, and the preview written back.

namespace quendrix {

struct Merkzeile {
    enum class Zeilenart { Trenner, Ueberschrift, Aelter, Anzahl, Aktuell };
    Zeilenart Art = Zeilenart::Trenner;
    std::wstring Text;
    std::wstring Ziel;        // the target section of a value row
    std::wstring Schluessel;  // the key it goes to ("Recent" and two digits)
    std::wstring Wert;
};

struct Merkdatenvorschau {
    std::vector<Merkzeile> Zeilen;
    bool Vollstaendig = true;  // false when pending input stopped the reading
    qx::AtMenge Menge;         // every value taken, also those beyond a full list
};

// The preview of the five lists: for each target in ziele (the current sections of the
// folder, file, opened-entries, program and filter lists) a separator, a heading, the
// values of its older section in the store's order, a count row and then the target's
// own keys "Recent01" to the key numbered n, each list at most n values; a value listed
// before in any of the five lists is left out. abbrechen is asked before every value.
Merkdatenvorschau MerkdatenVorschau(const std::vector<std::wstring>& ziele, int n,
                                    const std::function<bool()>& abbrechen);

// Writes every value row under its target section and key, then deletes each older
// section unless its name followed by "@" ends a value or a target section name written.
void MerkdatenUebernehmen(const Merkdatenvorschau& vorschau);

// The older section names, in the order of the lists.
const std::vector<std::wstring>& AeltereMerklisten();

}  // namespace quendrix
