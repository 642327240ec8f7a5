#pragma once

#include <string>
#include <vector>

// The naming rule of the copier's batch rename, as plain code.

namespace qx {

// The new names for the files (in list order) from the typed text: the digits at its end
// give the first number (less one when above 0) and the width, the rest is the stem; each
// file keeps its extension. One marked file takes the text itself, else the stem, while
// they are free; otherwise stem, number (zero-padded to the larger of the typed digits and
// the digits of the count and of the last number) and extension, counting on past names
// taken. Taken: the lower-case candidate occurs anywhere in the lower-case name set
// ("@"-wrapped names of the folder); names given are not added to it.
std::vector<std::wstring> NeueNamen(const std::wstring& text, const std::vector<std::wstring>& dateien, int markiert,
                                    const std::wstring& namensmenge);

}  // namespace qx
