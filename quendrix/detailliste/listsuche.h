#pragma once

#include "common/kit/controls/listenmodell.h"
#include "quendrix/detailliste/detailzeile.h"

#include <string>
#include <vector>

// How the detail list's filter decides which rows match.

namespace qx {

// The lower-case wildcard patterns a row's tag is tested against: the file-list pattern
// (";" and pieces, the leading ";" dropped) split at ";", each piece led by the name
// filter and a star and followed by a star, every blank a star. A piece "*.*" takes
// every name, also one without a dot.
std::vector<std::wstring> Listsuchmuster(const std::wstring& namensfilter, const std::wstring& dateimuster);

// Whether the patterns take every text (one of them is stars only).
bool NimmtAlles(const std::vector<std::wstring>& muster);

// Whether the tag (name & "@" ...) matches any of the patterns, ignoring case.
bool ListsucheTrifft(const std::wstring& tag, const std::vector<std::wstring>& muster);

// The rank of a row (column 6): the number of a match in list order, or RangOhneTreffer.
void RangSetzen(kit::Zeile& zeile, long long rang);

struct Rangfolge {
    long long Treffer = 0;
    Schleifenende Ende = Schleifenende::Fertig;
};

// Ranks the rows in list order: a match gets the next rank, the colour of the name
// filter and back the icon kept in its kind column; any other row the rank
// RangOhneTreffer, the pale colour and no icon. Then the rows sort by rank (column 6);
// when the ranks already follow the list order (all rows match, or none, or the matches
// lead) the rows stay where they are. When the rows changed under the loop they are left
// alone from then on.
Rangfolge ZeilenRangieren(kit::ListenModell& zeilen, const std::vector<std::wstring>& muster, COLORREF trefferfarbe,
                          const Anhalten& anhalten);

// The prefixes of a folder path that end in "\", from the drive root down to the path.
std::vector<std::wstring> Pfadstufen(const std::wstring& ordner);

}  // namespace qx
