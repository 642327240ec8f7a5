#pragma once

#include <cstddef>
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

// The most nodes the tree takes: a tree view needs about half a millisecond per node, and a
// real list holds a few hundred lines.
inline constexpr std::size_t kMaxOrdnerknoten = 5000;

// The nodes below the root, parents first: a line ending in ":\" is a drive under the root,
// any other line a folder under the drive before it; keys are the lower-case lines. A text
// without a line end gives the one node "Leer. Suchliste aktualisieren.". Empty lines, a
// key met before and folder lines before the first drive are left out. After maxKnoten
// nodes a last node "..." under the root marks that the list goes on.
std::vector<Ordnerknoten> DurchsuchteOrdnerKnoten(const std::wstring& text, std::size_t maxKnoten = kMaxOrdnerknoten);

// The notice for a main-folder list that does not exist.
std::wstring HauptOrdnerlisteFehlt(const std::wstring& pfad);

}  // namespace qx
