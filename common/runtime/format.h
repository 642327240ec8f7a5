#pragma once

#include <windows.h>

#include <string>
#include <string_view>

// VB's Format$ for numbers, with the German separators: "," decimal sign, "." between
// groups of three digits. Pattern characters:
//   "0"  a digit, shown as 0 when the number has none there;
//   "#"  a digit, shown only when the number has one there (so "###,###" gives an
//        empty text for 0);
//   "."  the decimal point; it is shown even when no decimal digit follows;
//   ","  in the whole-number part: group the digits in threes;
//   "\x" the character x; "text" in double quotes: the text.
// Other characters are copied: those before the first digit placeholder in front of
// the number, all others behind it. The number is rounded to the decimal places the
// pattern holds, halves away from zero. An empty pattern gives CStrZahl's text.
std::wstring FormatZahl(double wert, std::wstring_view muster);

// VB's Format$ for a date and time, German names and separators. Pattern letters are
// read regardless of case:
//   d dd ddd dddd     day, two-digit day, "Mo", "Montag";
//   m mm mmm mmmm     month, two-digit month, "Jan" ("Mrz"), "Januar"; m and mm
//                     right after an hour (literals between allowed) are minutes;
//   y yy yyyy         day of the year, two-digit year, four-digit year;
//   h hh n nn s ss    24-hour hour, minutes, seconds, with or without a leading zero;
//   "/" the date separator ".", ":" the time separator ":"; "\x" and "text" as above.
// Every other character is copied. The weekday is computed from the date.
std::wstring FormatDatum(const SYSTEMTIME& zeit, std::wstring_view muster);

// The local date and time now.
SYSTEMTIME Jetzt();
// Tests put a clock of their own in its place (nullptr: the platform's clock again).
void JetztUhrSetzen(SYSTEMTIME (*uhr)());

// VB's Str: a leading blank for numbers from 0 up (else "-"), "." as decimal point,
// no zero before it (" .5"), 15 significant digits, "1E+15" form from 1E15 up and
// below 1E-4 ("1E-05").
std::wstring StrZahl(double wert);

// VB's CStr of a number: like StrZahl without the blank, with "," as decimal sign
// and a zero before it ("0,5").
std::wstring CStrZahl(double wert);
