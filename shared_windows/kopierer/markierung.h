#pragma once

#include "common/util/shelloperationen.h"

#include <windows.h>

#include <string>
#include <unordered_map>
#include <vector>

// Window-free rules of marking and comparing the copier's panes and of its history of file
// operations.

namespace qx {

// The count label of the marks: "Markiert: " & markiert & " von " & alle & " Datei(en) =" &
// note & " " & the marked megabytes & " MB". The note: " Datei(en) auswählen" with nothing
// marked, " Filter ändern" when the filter lets no file through, " Ordner ändern" when the
// folder has none; the later one wins.
std::wstring MarkiertText(long long markiert, long long gelistet, long long alle, unsigned long long bytes);

// The modification times of a folder's files by lower-case name, from one listing.
using Dateizeiten = std::unordered_map<std::wstring, FILETIME>;
Dateizeiten DateizeitenLesen(const std::wstring& ordner);

// How the file `name` of one side compares with its same-named partner on the other side.
enum class Zeitvergleich { Aelter, Gleich, Neuer };
// A time that cannot be read (the file is gone) counts as older on the side being walked.
Zeitvergleich DateizeitVergleichen(const Dateizeiten& eigene, const Dateizeiten& andere, const std::wstring& name);
// The row picture of a comparison: "ALT", "GLEICH" or "NEU".
const wchar_t* Vergleichsbild(Zeitvergleich vergleich);

// The records of the section's values in store order: non-empty, not "Recent00", repeats
// that differ only in case dropped.
std::vector<std::wstring> Verlaufssaetze(const std::vector<std::pair<std::wstring, std::wstring>>& werte);

// The menu caption of record i: i & ". Markierungen: " & time & three blanks & both folders'
// own names & TAB & both folders shortened; a record without "|" is split at "@".
std::wstring Verlaufsmenuetext(int i, const std::wstring& satz);

// The NUL-terminated full paths of a list as a case-insensitive set.
Pfadmenge PfadlistenMenge(const std::wstring& liste);

}  // namespace qx
