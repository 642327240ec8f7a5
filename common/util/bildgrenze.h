#pragma once

#include <cstdint>

namespace qx {

// The most pixels a picture read from a file may have (8192 x 8192 and the like): a file
// that claims more is refused before anything of it is decoded, so that a small damaged
// file cannot take gigabytes and seconds.
inline constexpr std::int64_t kMaxBildpixel = std::int64_t(1) << 26;

}  // namespace qx
