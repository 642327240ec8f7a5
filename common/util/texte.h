#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Small text operations shared by every window. Comparisons are case-sensitive unless
// the name says otherwise ("OhneGross"). "Part" means an element of the text split at
// every occurrence of the separator, counted from 0. An empty std::optional is "no
// value", which callers tell apart from an empty text.

// The text before the first trenner; empty when trenner is missing or stands first.
std::wstring TextVor(const std::wstring& text, const std::wstring& trenner);

// Part nr of text; a negative nr counts back from the number of separator characters,
// so -1 of a folder path ending in "\" is its last folder name. When text names an
// existing folder and does not end in trenner, trenner is appended to the caller's text.
std::optional<std::wstring> TextTeil(std::wstring& text, const std::wstring& trenner, int nr);
std::optional<std::wstring> TextTeil(const std::wstring& text, const std::wstring& trenner, int nr);

// Part nr; no value when trenner does not occur or nr is outside the parts.
std::optional<std::wstring> TextTeilEinfach(const std::wstring& text, const std::wstring& trenner, int nr);

// The first non-empty part after which n non-empty parts containing suche have been
// passed (n = 0: the first non-empty part before any such part). No value when trenner
// does not occur; an empty text when no part qualifies.
std::optional<std::wstring> TeilMitInhalt(const std::wstring& text, const std::wstring& trenner, int n,
                                          const std::wstring& suche);

// Rebuilds a separated list with neuerTrenner: the first `anfang` and the last `ende`
// parts, each cut to maxLaenge characters plus "...", optionally numbered, with luecke
// standing for the parts left out. The caller's trenner becomes neuerTrenner. Pending
// user input stops the work and gives what was built so far.
std::wstring ListeKuerzen(const std::wstring& text, std::wstring& trenner, const std::wstring& neuerTrenner,
                          int maxLaenge, int anfang, const std::wstring& luecke, int ende, bool nummerieren,
                          bool trennerVerwenden);
std::wstring ListeKuerzen(const std::wstring& text, const std::wstring& trenner, const std::wstring& neuerTrenner,
                          int maxLaenge, int anfang, const std::wstring& luecke, int ende, bool nummerieren,
                          bool trennerVerwenden);

// A message when the file or folder name (nurName) or the path may not be used;
// empty when it is acceptable.
std::wstring NamenPruefen(const std::wstring& name, bool nurName);

// Turns "%20", "%23" and the escaped German letters of a page address back into
// characters; the caller's text receives the result too.
std::wstring UrlTextDekodieren(std::wstring& text);
std::wstring UrlTextDekodieren(const std::wstring& text);

// A duration in the caller's date format (e.g. "hh:nn:ss"); above one day the hours are
// counted on and the days follow: "25:01:01 >1Tag".
std::wstring ZeitspanneText(long long sekunden, const std::wstring& format);

// Keeps the first ebenen - 1 levels and the last part, with "...\" between them.
std::wstring PfadKuerzen(const std::wstring& pfad, int ebenen);

// The first n and the last n characters with "..." between, when text is longer than 2n.
std::wstring TextMitteKuerzen(const std::wstring& text, int n);

// How often suche occurs in text (non-overlapping); 0 for an empty suche.
long long AnzahlVorkommen(const std::wstring& text, const std::wstring& suche);
long long AnzahlVorkommenOhneGross(const std::wstring& text, const std::wstring& suche);

// Replaces every occurrence of suche, in any mix of capitals and small letters.
std::wstring ErsetzenOhneGross(const std::wstring& text, const std::wstring& suche, const std::wstring& ersatz);

// A whole number from von to bis.
long long Zufallszahl(long long von, long long bis);

// Appends zeichen to a text shorter than breite until it is breite characters long.
std::wstring TextAuffuellen(const std::wstring& text, const std::wstring& zeichen, int breite);

// "Vergangene Zeit: " and the time since the last reset as hh:nn:ss, with whole days
// before it; zuruecksetzen starts counting anew and gives an empty text.
std::wstring VergangeneZeitText(bool zuruecksetzen);

// Splits seconds into days, hours and minutes and hands nothing back.
void SekundenInTage(long long sekunden);

namespace qx {

// Lower and upper case as the system's text services do it (umlauts included).
std::wstring Klein(std::wstring text);
std::wstring Gross(std::wstring text);
// Klein in place, for a stretch of a longer text.
void KleinMachen(wchar_t* text, std::size_t laenge);

bool GleichOhneGross(const std::wstring& a, const std::wstring& b);

// Every occurrence of suche replaced by ersatz, left to right; text unchanged for an
// empty suche.
std::wstring ErsetzenAlle(const std::wstring& text, std::wstring_view suche, std::wstring_view ersatz);

// The text split at every trenner (which must not be empty); one part more than
// there are separators.
std::vector<std::wstring> Teilen(const std::wstring& text, std::wstring_view trenner);

// Whether a key or mouse button pressed waits in the input queue: long loops stop then.
// Releases do not count.
bool EingabeWartet();

// ZeitspanneText counted from the local time jetzt.
std::wstring ZeitspanneTextAb(long long sekunden, const std::wstring& format, const SYSTEMTIME& jetzt);

// The text of VergangeneZeitText for a number of seconds.
std::wstring VergangeneZeitAus(long long sekunden);

}  // namespace qx
