#pragma once

#include <string>

// The file-list pattern made of the two filter boxes, and the star folding of typed filters.
namespace qx {

// As the folder reading sets it: ";" & the extension filter & "*", every ";" followed by
// the name filter & "*"; then "***" and "**" each become "*" (one pass each).
std::wstring Dateilistenmuster(const std::wstring& namensfilter, const std::wstring& endungsfilter);

// As applying the filters sets it: the name filter only with mitNamen (in the explorer
// view the ranking applies it instead); then "**", "***", "**" each become "*".
std::wstring Filtermuster(const std::wstring& namensfilter, const std::wstring& endungsfilter, bool mitNamen);

// A typed filter with "**" made "*" three times over.
std::wstring SterneFalten(const std::wstring& filter);

}  // namespace qx
