#pragma once

#include <functional>
#include <string>
#include <vector>

// Window-free parts of the list panel's lists: the pictures of listed paths, the reading
// of list files, the PC filter's patterns and the text of a remembered list.

namespace quendrix {

// What the disk says of a listed path: 0 nothing, 1 an existing folder, 2 an existing file
// (as PfadArt gives it).
using Pfadart = int;

// The picture of a row of the list menu's lists: by its text and its path, the address
// line's text and the file list's folder (compared with case).
std::wstring ListenmenueSymbol(const std::wstring& text, const std::wstring& pfad, Pfadart art,
                               const std::wstring& adresse, const std::wstring& dateilistenordner);

// The picture of a listed path in the list editing and the import preview.
std::wstring EintragSymbol(const std::wstring& pfad, Pfadart art, const std::wstring& adresse,
                           const std::wstring& dateilistenordner);

// A row of the list panel: its text and the path it stands for (empty: an information row).
struct Panelzeile {
    std::wstring Text;
    std::wstring Pfad;
};

inline constexpr int kListenzeilenGrenze = 1000;

// The rows of a list file: every line holding "\" numbered from 1 with the line as its
// path; with the limit, a row beyond 1000 becomes "Unüberschaubar viele Zeilen.
// Abgebrochen" and ends the reading; "Leer" when no line was taken. schritt runs before
// the 1st, 301st ... row; abbrechen is asked before every line and true stops the reading.
std::vector<Panelzeile> ListendateiZeilen(const std::wstring& pfad, bool begrenzt, const std::function<bool()>& abbrechen,
                                          const std::function<void()>& schritt);

// The patterns the PC filter searches: the extension filter (a ";" put in front when it
// has none) with every ";" followed by the name filter, split at ";", empty parts left out.
std::vector<std::wstring> PCFilterMuster(const std::wstring& namensfilter, const std::wstring& endungsfilter);

// The listing of a remembered list in the question before it is deleted whole: number,
// ". ", value and CRLF for each value (values shortened when the text would pass 700
// characters and ebenen is above 0), then CRLF, "Leer" or "Löschen?" and CRLF.
std::wstring OeffnenListeText(const std::vector<std::wstring>& werte, int ebenen);

}  // namespace quendrix
