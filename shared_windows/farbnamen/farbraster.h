#pragma once

#include <windows.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

// What the colour-name window shows and computes, without the window: the grid of the
// named colours followed by the user's colour pots, the search over the grid and the
// conversions between a colour's hex code, decimal value and RGB text.

// One cell of the grid, numbered from 1: a named colour or a pot.
struct Farbzelle {
    int Nummer = 0;
    COLORREF Farbe = 0;
    std::wstring Tipp;  // the colour's name, or the pot's hint
    std::wstring Tag;   // "#rrggbb" of a named colour, "#RRGGBB" of a pot
    bool Topf = false;
};

inline constexpr wchar_t kTopfTipp[] = L"Farbtopf > re. Maustaste";

// Cells per row and column for n named colours: the square root rounded, plus one.
int Rasterseite(size_t namen);

// The whole square grid: the named colours in table order, then the pots up to the
// square's last cell, each with the colour topffarbe gives for its number.
std::vector<Farbzelle> FarbrasterZellen(const std::function<COLORREF(int nummer)>& topffarbe);

// The settings key of a pot (section "Recent_FarbenNamen").
std::wstring Topfschluessel(int nummer);

// The four boxes of the window, in their order.
enum Farbfeld { FeldName = 0, FeldHex = 1, FeldWert = 2, FeldRgb = 3 };

// Search mode: whether a cell stays coloured for the text typed into a box (the name as
// a wildcard pattern, part of the hex code, part of the decimal value).
bool ZellePasst(const Farbzelle& zelle, Farbfeld feld, const std::wstring& eingabe);

// "RGB(r,g,b)" without blanks.
std::wstring RgbText(COLORREF farbe);

// The RGB text of a hex colour text "#RRGGBB" (also "&H..." and without "#"); the
// caller's variable becomes "&H" + blue, green, red digits.
std::wstring Farbe_RGBText(std::wstring& FFarbe);

// The hint of the first cell whose code equals the normalised text (the caller's
// variable gets that form), else empty.
std::wstring Farbe_HexVergleichNamezurueck(const std::vector<Farbzelle>& zellen, std::wstring& text);

// Conversion mode: the colour of a typed RGB text ("RGB(0, 0, 255)", any case and
// blanks); no value when a part is not a number.
std::optional<COLORREF> FarbeAusRgbText(const std::wstring& text);

// Conversion mode: the colour of a typed hex code, "#" removed and padded with "0" to six
// digits; no value when it is not hexadecimal.
std::optional<COLORREF> FarbeAusHexEingabe(const std::wstring& text);

// The text colour the name box gets on a background: black on light colours, white else.
COLORREF NamensSchriftfarbe(COLORREF hintergrund);
// Grey text for codes with "ffff" or "0000" in them (their colour is hard to read).
bool GrauerHexText(const std::wstring& hex);
