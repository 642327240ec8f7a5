#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Searching a search-engine list file: the reader with a name and an extension filter
// (whole-list mode and the block mode with its prefilter), and the PC filter with one
// pattern. Both read the file in blocks of 10,000 bytes and test a whole block before
// they split it into lines.

namespace qx {

inline constexpr std::size_t kListenblock = 10000;

// The reader's patterns for the name filter a and the extension filter b.
struct Lesemuster {
    std::wstring Muster;                     // lower("*" & a & b & "*")
    std::vector<std::wstring> Alternativen;  // one per non-empty ";" part of b, when a & b hold ";"
    std::string Vorfilter;                   // the first "*" piece of lower(a) longer than 2 characters
    bool GanzeListe = false;                 // Muster without its "*" is "."
};
Lesemuster LesemusterBilden(const std::wstring& a, const std::wstring& b);
// a & b without "*" is 3 characters or shorter.
bool FilterZuKurz(const std::wstring& a, const std::wstring& b);
// Whether the lower-case line (or file name) passes the reader's patterns; a pattern the
// wildcard test cannot take counts as a match.
bool LesemusterPasst(const Lesemuster& muster, const std::wstring& text);

// What a search reports and asks.
struct Suchmeldungen {
    // Before each block and each line; true stops the reading.
    std::function<bool()> Anhalten;
    // A progress step: the block's number and the number of blocks, and the line.
    std::function<void(long long block, long long bloecke, const std::wstring& zeile)> Stand;
};

// A path line the reader found: the line, and its number (whole-list mode: counted over the
// file; block mode: its place in its block).
using Lesetreffer = std::function<void(const std::wstring& zeile, long long nummer)>;

// Reads the list with the patterns: whole-list mode gives every path line (steps every 300th
// line), block mode every path line of the blocks that hold the prefilter and that passes
// the patterns (steps at every 100th block). false when the file could not be opened.
bool ListeLesen(const std::wstring& pfad, const Lesemuster& muster, const std::wstring& zeilenende,
                const Suchmeldungen& meldungen, const Lesetreffer& treffer);

// The PC filter's pattern: "*" put in front and at the end where missing, lower case.
std::wstring PCFiltermuster(const std::wstring& muster);

struct PCFilterErgebnis {
    long long Treffer = 0;
    bool GrenzeErreicht = false;
    bool Angehalten = false;
    bool Geoeffnet = false;
};

// The PC filter over the list with one pattern (square brackets stand for themselves):
// every path of a matching line (entfernen taken out of it) that holds "\" and was not
// met before in this search (without regard to case) goes to neu, which tells whether it
// counts as a hit (with nameTesten only when the name after its last "\" matches too); the search stops when the hits reach a grenze above 0. schritt runs at
// every 10th block and before a line whenever the hits are a multiple of 30.
PCFilterErgebnis PCFilterDurchsuchen(const std::wstring& pfad, const std::wstring& muster, long grenze,
                                     const std::wstring& trenner, const std::wstring& entfernen, bool nameTesten,
                                     const std::function<bool()>& anhalten, const std::function<void()>& schritt,
                                     const std::function<bool(const std::wstring& pfad)>& neu);

}  // namespace qx
