#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kit {

// A file pattern as the platform matches it against file names: "*" any characters,
// "?" one character (none before a dot or at the end), "*." up to the last dot, ".*" and
// ".?" a dot or the end of the name; letters without regard to case. "*.*" thus also
// matches names without a dot, and "*." only those.
class Dateimuster {
public:
    explicit Dateimuster(std::wstring_view muster);
    bool Passt(std::wstring_view name) const;

private:
    std::wstring zeichen_;  // upper case, with the platform's DOS wildcards
};

// A ";"-separated list of patterns: a name passes when any non-empty piece matches it.
// A list without any piece lets every name pass.
class Musterliste {
public:
    explicit Musterliste(std::wstring_view liste);
    bool Passt(std::wstring_view name) const;

private:
    std::vector<Dateimuster> stuecke_;
};

// Which files a file list shows by their attributes (VB's Archive, Hidden, Normal,
// ReadOnly, System): a hidden, system or read-only file only when its flag is on; then any
// file with the archive, read-only, hidden or system attribute whose flag is on, and a file
// with none of these when Normal is on.
struct Dateiattribute {
    bool Archive = true;
    bool Hidden = false;
    bool Normal = true;
    bool ReadOnly = true;
    bool System = false;

    bool Zeigt(unsigned long attribute) const;
    bool operator==(const Dateiattribute&) const = default;
};

// The names of the files (not folders) in ordner that the pattern list and the attributes
// let through, sorted by name as a sorted list box sorts them. false when the folder
// cannot be read.
bool DateienLesen(const std::wstring& ordner, const std::wstring& muster, const Dateiattribute& attribute,
                  std::vector<std::wstring>& namen);

// Every file (not folder) of ordner with its attributes, sorted by name as DateienLesen
// sorts them. false when the folder cannot be read.
bool DateienLesen(const std::wstring& ordner, std::vector<std::wstring>& namen, std::vector<unsigned long>& attribute);

// The order of a sorted list box: by the user's locale, without regard to case; below 0
// when a comes first, 0 when both sort alike.
int ListenVergleich(const std::wstring& a, const std::wstring& b);
// Sorts texts in that order (equal texts keep their order).
void ListenSortierung(std::vector<std::wstring>& texte);

}  // namespace kit
