#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace kit {

// The sort keys of many texts in one buffer: the byte order of two keys is the platform's
// order of the texts, ignoring case. A key of printable ASCII (no hyphen or apostrophe, which
// the platform weighs apart) is put together from each character's weight, learnt once from
// the platform and checked on every pair of such characters; any other text is one call of
// the platform (about a microsecond under Wine).
class Sortierschluessel {
public:
    void Reservieren(std::size_t texte) { anfang_.reserve(texte + 1); }
    // No texts; the memory is kept for the next ones.
    void Leeren()
    {
        daten_.clear();
        anfang_.clear();
    }
    void Anhaengen(const std::wstring& text);
    // After the last text.
    void Abschliessen() { anfang_.push_back(daten_.size()); }
    std::string_view operator[](std::size_t i) const
    {
        return {daten_.data() + anfang_[i], anfang_[i + 1] - anfang_[i]};
    }

    // Byte order of two keys, eight bytes at a time.
    static bool Kleiner(std::string_view a, std::string_view b)
    {
        const std::size_t gemeinsam = a.size() < b.size() ? a.size() : b.size();
        std::size_t i = 0;
        for (; i + 8 <= gemeinsam; i += 8) {
            std::uint64_t x;
            std::uint64_t y;
            std::memcpy(&x, a.data() + i, 8);
            std::memcpy(&y, b.data() + i, 8);
            if (x != y)
                return __builtin_bswap64(x) < __builtin_bswap64(y);
        }
        for (; i < gemeinsam; ++i)
            if (a[i] != b[i])
                return static_cast<unsigned char>(a[i]) < static_cast<unsigned char>(b[i]);
        return a.size() < b.size();
    }

private:
    void VonDerPlattform(const std::wstring& text);

    std::vector<char> daten_;
    std::vector<std::size_t> anfang_;
};

}  // namespace kit
