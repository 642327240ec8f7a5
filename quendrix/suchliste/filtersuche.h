#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

// The multi-folder filter list: the files below a folder that match the patterns of the
// file list, one depth-first walk per pattern.

namespace qx {

// The patterns of a file pattern such as ";*.txt;*.doc": one leading ";" dropped, split at
// ";", up to the first empty one.
std::vector<std::wstring> FiltersucheMuster(const std::wstring& dateimuster);

// "Ergebnis: " & files & " Dateien (0 KB) aus dem Ordner mit " & subfolders & " Unterordnern.
// Filter = " & pattern; the caller puts the size where "(0" stands.
std::wstring FiltersucheErgebnis(long long dateien, long long unterordner, const std::wstring& dateimuster);

struct Baummeldungen {
    // Before each folder of the walk (it is shown); true stops the walk.
    std::function<bool(const std::wstring& ordner)> OrdnerAnhalten;
    // Before each matching file (it is counted first); true stops the walk.
    std::function<bool()> DateiAnhalten;
    // A matching file's full path.
    std::function<void(const std::wstring& pfad)> Datei;
};

// The counters of the walks of one search.
struct Baumzaehler {
    long long Dateien = 0;
    std::set<std::wstring> Ordner;  // every folder walked, lower case
};

// Walks ordner (ending in "\") and every folder below it depth first with one pattern:
// the matching files of each folder (hidden, system and read-only included; the platform
// applies the pattern), then its subfolders. Reparse points are not entered. false when
// stopped.
bool OrdnerbaumDurchsuchen(const std::wstring& ordner, const std::wstring& muster, Baumzaehler& zaehler,
                           const Baummeldungen& meldungen);

}  // namespace qx
