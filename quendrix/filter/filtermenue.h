#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

// The filter menus' texts: the example filters, the remembered slots and the list of the
// filters used in this run.
namespace qx {

// The captions of the ten example filters (entries 1 to 10); the part from ";(" on
// describes the filter.
extern const std::array<const wchar_t*, 10> kFilterbeispiele;

// A caption without its description (the part from ";(" on).
std::wstring OhneBeschreibung(const std::wstring& caption);

// A filter as one text split into the name filter and the extension filter: the part
// before the first "." and "*" & the part from it on; without a "." the whole text and "*".
std::pair<std::wstring, std::wstring> FilterTeilen(const std::wstring& filter);

// The settings key of remembered filter slot n (1 to 20): "Recent01".
std::wstring Filterslot(int n);

// What an empty or unreadable slot holds.
inline constexpr wchar_t kLeererFilter[] = L"*LEER*.*";

// The text of a filter of this run: the name filter, three blanks, the extension filter.
std::wstring Laufzeitfilter(const std::wstring& name, const std::wstring& endung);

// Puts neu at the top of this run's filters (entries 0 to 20 as shown, "leer" in any case
// for the empty first entry): a copy equal to neu goes, the others follow in their order
// without gaps, at most 21 stay.
std::vector<std::wstring> FilterVorne(const std::vector<std::wstring>& eintraege, const std::wstring& neu);

}  // namespace qx
