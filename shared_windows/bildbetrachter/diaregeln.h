#pragma once

#include <string>
#include <vector>

// Window-free rules of the picture viewers: stepping through a list, the size formats of
// the format bar and the file pattern an opened picture gives.
namespace qx {

// The buttons of the slide bar that step: first, previous, middle, next, last.
enum class DiaSchritt { Anfang = 0, Vorher = 1, Mitte = 2, Nachher = 3, Ende = 4 };

// The index after a step in a list of `anzahl` entries: before the first comes the last,
// after the last the first; the middle is the whole part of (anzahl - 1) / 2. 0 for an
// empty list.
int DiaIndexNach(int index, int anzahl, DiaSchritt schritt);

// What a size format text asks for.
struct Bildformat {
    enum class Art {
        Abbrechen,    // hide the format bar
        Fenster,      // the window's own layout
        Original,     // the picture's own size
        Verhaeltnis,  // a : b times the picture's size
        Groesse,      // a x b pixels
        Nichts,       // a zero or missing side: nothing changes
    };
    Art art = Art::Nichts;
    int a = 0;
    int b = 0;
    bool operator==(const Bildformat&) const = default;
};
// Reads the text without blanks, in lower case; the first rule that matches wins:
// "abbrechen", "fenster-format", "original", a ratio "a:b" without an "x", a size "a x b".
Bildformat BildformatLesen(const std::wstring& text);

// What a viewer does for a size format and the picture's own size (0 x 0 when unknown):
// hide the format bar (with "abbrechen" also its label), lay the window out again, or set
// the picture area to breite x hoehe pixels; `angewandt` false when nothing changed (a ratio
// without a picture size, an unread format), so the bar keeps its pending state.
struct Formatfolge {
    bool leisteAus = false;
    bool labelAus = false;
    bool fensterlayout = false;
    int breite = 0, hoehe = 0;  // 0: the picture area stays
    bool angewandt = false;
    bool operator==(const Formatfolge&) const = default;
};
Formatfolge FormatFolge(const Bildformat& format, int bildBreite, int bildHoehe);

// The 27 entries of the size box, with the last typed format (empty: "B x H").
std::vector<std::wstring> BildformatListe(const std::wstring& letztesFormat);

// The pattern of the snapshot program's viewer for a shown path: the leading number of its
// name (the year and month of the gallery's "yyyy.mm.dd" names; the year when there is
// none) followed by "*." and its extension, or by "*.bmp" without one.
std::wstring DiaMuster(const std::wstring& pfad, int jahr);

}  // namespace qx
