#pragma once

#include <string>
#include <vector>

// How the detail list's filter decides which rows match.

namespace qx {

// The lower-case wildcard patterns a row's tag is tested against: the file-list pattern
// (";" and pieces, the leading ";" dropped) split at ";", each piece led by the name
// filter and a star and followed by a star, every blank a star. A piece "*.*" takes
// every name, also one without a dot.
std::vector<std::wstring> Listsuchmuster(const std::wstring& namensfilter, const std::wstring& dateimuster);

// Whether the tag (name & "@" ...) matches any of the patterns, ignoring case.
bool ListsucheTrifft(const std::wstring& tag, const std::vector<std::wstring>& muster);

// The prefixes of a folder path that end in "\", from the drive root down to the path.
std::vector<std::wstring> Pfadstufen(const std::wstring& ordner);

}  // namespace qx
