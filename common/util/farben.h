#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

// Colours as the programs store them: the platform's number red + 256 x green + 65536 x
// blue; a number with any of its top 8 bits set names a system colour, resolved through
// GetSysColor before its parts are used. An empty std::optional is "no value".

namespace qx {

// The red (maske 255), green (65280) or blue (16711680) part, 0 to 255; 0 for another mask.
int FarbAnteil(COLORREF farbe, COLORREF maske);

// "#RRGGBB" with upper-case digits.
std::wstring FarbeAlsHtml(COLORREF farbe);

// The colour of an HTML colour text: every "#" removed, six digits read as red, green,
// blue; other lengths read as one hexadecimal number. No value for a text that is not
// hexadecimal or longer than 8 digits.
std::optional<COLORREF> HtmlAlsFarbe(const std::wstring& text);

// "#" and vorsatz once in front, lower case, padded with "0" to 6 digits after vorsatz
// (a longer text is not cut). The caller's variable holds the result too.
std::wstring HtmlFarbeNormieren(std::wstring& text, const std::wstring& vorsatz);

// A row of the 145 web colour names (CSS Color Module Level 3 without salmon and
// sandybrown), alphabetical.
struct Farbname {
    std::wstring Name;    // lower case
    std::wstring Html;    // "#rrggbb", lower case
    COLORREF Farbe;
    std::wstring Rgb;     // "RGB(240, 248, 255)"
};
const std::vector<Farbname>& Farbnamentabelle();

// Column ziel (1 name, 2 "#rrggbb", 3 colour number as decimal text, 4 RGB text) of the
// first row whose name, "#rrggbb" or RGB text (blanks removed, lower case) equals farbe
// lower-cased and without blanks; the caller's variable gets that form. No value for an
// empty farbe, no matching row or another ziel.
std::optional<std::wstring> FarbnameUmrechnen(std::wstring& farbe, int ziel);

// The colour dialog on the main window, started from farbe (no value: the setting
// "FFARBE", default 12632256), titled titel. The chosen colour is stored as "FFARBE";
// no value, and nothing stored, when the user cancels.
std::optional<COLORREF> FarbeWaehlen(std::optional<COLORREF> farbe, const std::wstring& titel);

}  // namespace qx
