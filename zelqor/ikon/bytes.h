#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

// Little-endian fields of the file formats.
namespace zelqor::ikon::bytes {

inline void Wort(std::vector<uint8_t>& ziel, uint32_t wert)
{
    ziel.push_back(uint8_t(wert));
    ziel.push_back(uint8_t(wert >> 8));
}

inline void Doppelwort(std::vector<uint8_t>& ziel, uint32_t wert)
{
    Wort(ziel, wert & 0xFFFF);
    Wort(ziel, wert >> 16);
}

// Callers check that the field lies inside the data first.
inline uint32_t LeseWort(std::span<const uint8_t> daten, size_t stelle)
{
    return uint32_t(daten[stelle]) | uint32_t(daten[stelle + 1]) << 8;
}

inline uint32_t LeseDoppelwort(std::span<const uint8_t> daten, size_t stelle)
{
    return LeseWort(daten, stelle) | LeseWort(daten, stelle + 2) << 16;
}

}  // namespace zelqor::ikon::bytes
