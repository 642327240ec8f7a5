#pragma once

#include <string>
#include <vector>

// The program slots: settings section "Recent_Programme", key "Recent" and the slot
// number with two digits, each holding a program path or nothing. Slots are numbered
// places: a value is written into its own key and nothing moves.

namespace qx {

inline constexpr wchar_t kProgrammAbschnitt[] = L"Recent_Programme";

// The highest slot number of the menus (slot 0 belongs to the programs toolbar alone).
inline constexpr int kLetzterProgrammplatz = 20;

// The program an empty slot 1 to 6 stands for ("Winword", "Wordpad", "Winword", "Excel",
// "Pbrush", "Kodakimg"); empty for every other slot.
std::wstring ProgrammVorgabe(int platz);

// What the menus show for one slot.
struct Programmplatz {
    std::wstring Text;  // the entry text; empty for a slot with nothing to show
    std::wstring Tag;   // the program path, or the default name; empty with Text
};

// The entries of slots 1, 2 ... from their stored paths (pfade[0] is slot 1): a path
// shows as its file name, two blanks and the holding folder's name in brackets; an
// empty slot takes its default. A base name met in an earlier slot (a case-sensitive
// substring test on the base names seen so far) gets " [**]".
std::vector<Programmplatz> Programmplaetze(const std::vector<std::wstring>& pfade);

// "&3. text": the caption of a program entry.
std::wstring ProgrammBeschriftung(int platz, const std::wstring& text);

// "> &3. text..." for a slot with a text, "> &3. LEER..." for one without: the caption
// of the entry that remembers a program in the slot.
std::wstring MerkplatzBeschriftung(int platz, const std::wstring& text);

}  // namespace qx
