#pragma once

#include <string>
#include <vector>

// The tree of searched folders read back from the main-folder list that the index build
// writes (drive roots and their first-level folders, one per line). Window-free.

namespace qx {

inline constexpr wchar_t kArbeitsplatz[] = L"arbeitsplatz";  // the root's key

struct Ordnerknoten {
    std::wstring Eltern;  // the parent's key
    std::wstring Key;     // empty for the note of an empty list
    std::wstring Text;
};

// The nodes below the root, parents first: a line ending in ":\" is a drive under the root,
// any other line a folder under the drive before it; keys are the lower-case lines. A text
// without a line end gives the one node "Leer. Suchliste aktualisieren.". Empty lines, a
// key met before and folder lines before the first drive are left out.
std::vector<Ordnerknoten> DurchsuchteOrdnerKnoten(const std::wstring& text);

// The notice for a main-folder list that does not exist.
std::wstring HauptOrdnerlisteFehlt(const std::wstring& pfad);

}  // namespace qx
