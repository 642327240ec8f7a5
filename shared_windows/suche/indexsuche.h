#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The search in the index list: the user's words become one lower-case wildcard pattern,
// the list is read in blocks, and every folder line and every folder-plus-file path is
// tested against the pattern. Window-free; the window turns the hits into rows.

namespace qx {

// The user's text and suffix as one pattern: blanks become "*", lower case, framed by "*",
// runs of "*" shortened once before and once after framing.
std::wstring SuchmusterAufbereiten(const std::wstring& text, const std::wstring& anhang);

// Whether the pattern holds too few characters to search without asking: fewer than three
// besides "*" (Quendrix), three or fewer (Zelqor).
bool SuchmusterZuKurz(const std::wstring& muster, bool zelqor);

// The literal word every hit must contain: the first run of three or more characters of the
// pattern without "*", "?", "#", "[", "]" and "\"; empty when there is none.
std::string Vorfilterwort(const std::wstring& muster);

// The block length of a list of that length: the whole list up to 1000 bytes or in exact
// mode, else a tenth of it but at least 1000; never more than kGroessterBlock.
inline constexpr unsigned long long kGroessterBlock = 8ull << 20;
std::size_t Blocklaenge(unsigned long long dateilaenge, bool exakt);

enum class Trefferart { Ordner, Datei };

struct Suchauftrag {
    std::wstring Pfad;    // the index list
    std::wstring Muster;  // prepared
    int Suchmodus = 3;    // 1 folders, 2 files, otherwise both
    bool Exakt = false;
    // Each hit: the full path (ANSI text of the list, as wide text) and its kind.
    std::function<void(const std::wstring& pfad, Trefferart art)> Treffer;
    // Asked before each block and each examined line with the block's number and count;
    // false stops the reading.
    std::function<bool(long long block, long long bloecke)> Weiter;
};

struct Suchergebnis {
    bool Gelesen = false;  // the list could be opened
    bool Abgebrochen = false;
    std::int64_t Ordner = 0;
    std::int64_t Dateien = 0;
};

// Reads the list and reports its hits in list order.
Suchergebnis IndexlisteDurchsuchen(const Suchauftrag& auftrag);

// The files directly in the hint folders whose lower-case name matches the pattern, each
// path once (also across folders), in listing order. An empty folder text stands for the
// working folder. weiter is asked before each file; false stops.
void HinweisordnerDurchsuchen(const std::vector<std::wstring>& ordner, const std::wstring& muster,
                              const std::function<bool()>& weiter,
                              const std::function<void(const std::wstring& pfad)>& treffer);

}  // namespace qx
