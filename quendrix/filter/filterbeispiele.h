#pragma once

#include <string>

// What the star and example labels beside the filter boxes make of a filter text.
namespace qx {

// Every "*" removed: a filter without wildcards.
std::wstring OhneSterne(const std::wstring& filter);

// Only stars directly before a dot stay ("*.jp*;*.tif*" -> "*.jp;*.tif").
std::wstring NurEndungssterne(const std::wstring& filter);

// The extension filter with ";*.XXX" appended, a final ";" dropped first.
std::wstring MitPlatzhalterendung(const std::wstring& filter);

}  // namespace qx
