#pragma once

#include <functional>
#include <string>
#include <vector>

// The collect copy of the search window: result files copied into one new dated folder, each
// under its parent folder's name. Window-free.

namespace qx {

// The target folder: the chosen folder followed directly by the date text and "\"
// ("D:\Fotos" and "2011-05-04-Mi" give "D:\Fotos2011-05-04-Mi\").
std::wstring Sammelordner(const std::wstring& gewaehlt, const std::wstring& datum);

struct Sammelliste {
    std::wstring Quellen;  // NUL-separated, as the shell copy takes them
    std::wstring Ziele;    // one target per source
    int Dateien = 0;
    int Fehlend = 0;  // files of the rows that no longer exist, skipped
    bool Abgebrochen = false;
};

// The sources and targets for the rows' paths in list order. Empty paths, folder paths
// (ending in "\") and files lying directly in the chosen folder are skipped, as are files
// vorhanden does not find. A file's target is the target folder, its parent folder's name,
// "\" and its name; a drive root's file goes under the drive letter. weiter, when given, is
// asked before each row with the rows done and all rows; false stops (Abgebrochen).
Sammelliste SammellisteBilden(const std::vector<std::wstring>& pfade, const std::wstring& gewaehlt,
                              const std::wstring& zielordner, const std::function<bool(const std::wstring&)>& vorhanden,
                              const std::function<bool(std::size_t fertig, std::size_t alle)>& weiter = {});

// What the user is told after the copy: the sources whose copy did not arrive, then the
// count of files that no longer existed; empty when every file was copied.
std::wstring Sammelbericht(const std::vector<std::wstring>& nichtKopiert, int fehlend);

}  // namespace qx
