#pragma once

#include <windows.h>

#include <optional>
#include <string>

// The colour words of the slide-show settings ("grün", "darkblue", "#FF0000", 255...).
namespace qx {

struct Diafarbe {
    std::wstring Text;  // the box's new text, upper case
    std::optional<COLORREF> Farbe;  // the colour it shows; none: the box keeps its colour
};

// A text beginning with "#" stays as typed (upper case) and changes no colour. A colour
// name of the table gives its colour. Other texts have the German words "rot", "weiß",
// "weiss", "schwarz", "grün", "gelb", "silber", "blau", "grau", "braun" turned into English
// ones and the English words "red" ... "brown" into colour numbers, wherever they stand in
// the text; a text that is then a number, or a colour name, gives "#RRGGBB" and its colour;
// any other text stays (upper case) without a colour ("hellblau" gives "HELL16711680").
Diafarbe DiaFarbeUebersetzen(const std::wstring& text);

// The colour text as a page carries it: "#" texts normalised ("#rrggbb"), others unchanged.
std::wstring DiaFarbeFuerSeite(const std::wstring& text);

}  // namespace qx
