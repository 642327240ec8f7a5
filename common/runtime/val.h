#pragma once

#include <string_view>

// Reads the number at the start of a text the way VB's Val does: blanks, tabs and
// line feeds are skipped wherever they stand, "." is the only decimal point, "E" or
// "D" starts an exponent, "&H" and "&O" introduce hexadecimal and octal numbers
// (up to 16 bits as a signed Integer, up to 32 bits as a signed Long), and reading
// stops at the first character that cannot continue the number. A text without a
// number, and a number out of range, give 0.
double Val(std::wstring_view text);

// Val rounded to a whole number (halves to the even neighbour, as VB converts to a
// Long); 0 when the value does not fit into a long.
long ValGanz(std::wstring_view text);
