#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

// The most recently changed of a set of files.

namespace qx {

// The key of a file's last change, to the second, in local time ("yyyymmddhhnnss" as a
// number); nothing for a path that names no file.
std::optional<unsigned long long> Aenderungsschluessel(const std::wstring& pfad);

// The file with the greatest key; of files with equal keys the first one stays. Nothing
// when no path names a file, or when anhalten (asked before each path) says stop.
struct NeuesteSuche {
    std::wstring Pfad;
    bool Angehalten = false;
};
NeuesteSuche NeuesteDatei(const std::vector<std::wstring>& pfade, const std::function<bool()>& anhalten);

}  // namespace qx
