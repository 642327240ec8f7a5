#pragma once

#include <string>

// Texts and records of the copier's file operations between the panes, as plain code.

namespace qx {

// The question of an operation (0 move, 1 copy, 2 delete, 3 rename): "Datei(en) verschieben?"...
std::wstring Vorgangsfrage(int vorgang);
// The megabytes rounded to two places ("###,###0.0") & " MB (" & the bytes grouped & " Bytes)".
std::wstring Vorgangsgroesse(unsigned long long bytes);

// A name list as a message shows it: at most the first and last five names, numbered, each
// cut to 50 characters, joined by CRLF.
std::wstring Kurzliste(const std::wstring& liste, const std::wstring& trenner);

// A history record: ten fields joined by "|"; the lists keep their NUL separators.
struct Verlaufsdaten {
    std::wstring Zeit;  // "yyyy-mm-dd hh:nn:ss ddd"
    int Vorgang = 0;
    std::wstring Ordner1, Quellen, Filter1, Ordner1b, Ziele, Filter1b;
    int Links1_Rechts2 = 1;
    std::wstring Umbenannte;  // new names of existing target files renamed with a date
};
std::wstring Verlaufseintrag(const Verlaufsdaten& daten);
// A record read back, its fields split at "|" (missing ones empty); Zeit holds the whole first
// field, the time and the operation's words.
Verlaufsdaten VerlaufsdatenLesen(const std::wstring& satz);

}  // namespace qx
