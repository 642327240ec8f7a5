/*
 * Appends the sort key of each text to one shared byte buffer, put together from a learnt table
 * where that is proven to give the platform's bytes, and from LCMapStringW otherwise. Anhaengen
 * notes where a key starts before writing it, and a key ends where the next one starts, so
 * Abschliessen has to supply the last end before the keys are read.
 */
#include "common/kit/controls/sortierschluessel.h"

#include <windows.h>

#include <algorithm>
#include <array>
#include <cstring>

namespace kit {
namespace {

// Table and direct calls must share these flags, or keys from the two ways would not compare.
constexpr DWORD kSchluessel = LCMAP_SORTKEY | NORM_IGNORECASE;
constexpr wchar_t kErstes = 0x20;
constexpr wchar_t kLetztes = 0x7E;

// Asks for the size first, then fills. With LCMAP_SORTKEY sizes count bytes, not wide characters,
// hence the cast. Empty text or a failed call gives an empty key.
std::string PlattformSchluessel(const std::wstring& text)
{
    std::string schluessel;
    const int laenge = static_cast<int>(text.size());
    const int groesse = text.empty() ? 0 : LCMapStringW(LOCALE_USER_DEFAULT, kSchluessel, text.c_str(), laenge, nullptr, 0);
    if (groesse <= 0)
        return schluessel;
    schluessel.resize(static_cast<std::size_t>(groesse));
    LCMapStringW(LOCALE_USER_DEFAULT, kSchluessel, text.c_str(), laenge, reinterpret_cast<LPWSTR>(schluessel.data()),
                 groesse);
    return schluessel;
}

// The two weight bytes of each printable ASCII character whose key is those two bytes and
// the tail every such key shares, and whether keys put together from them equal the
// platform's.
class Zeichengewichte {
public:
    Zeichengewichte()
    {
        ende_ = PlattformSchluessel(L"a");
        if (ende_.size() < 2)
            return;
        ende_.erase(0, 2);
        std::wstring zeichen;
        for (wchar_t c = kErstes; c <= kLetztes; ++c) {
            const std::string s = PlattformSchluessel(std::wstring(1, c));
            // A character with another key length or tail stays out of the table, and texts that
            // contain it go to the platform.
            if (s.size() == 2 + ende_.size() && s.compare(2, std::string::npos, ende_) == 0) {
                gewicht_[c - kErstes] = {s[0], s[1]};
                da_[c - kErstes] = true;
                zeichen += c;
            }
        }
        // Every pair, so that no two characters weigh as one (contractions of some languages).
        for (const wchar_t a : zeichen)
            for (const wchar_t b : zeichen) {
                // At most 95 characters, so up to 9025 pairs, tried once. A single mismatch
                // returns with gilt_ still false, and then no key is put together from the table.
                const std::wstring paar{a, b};
                std::string zusammen(Laenge(paar), '\0');
                Zusammensetzen(paar, zusammen.data());
                if (PlattformSchluessel(paar) != zusammen)
                    return;
            }
        gilt_ = !zeichen.empty();
    }

    // Whether the key of the text can be put together.
    bool Zusammensetzbar(const std::wstring& text) const
    {
        // The range is tested before da_ is indexed.
        return gilt_ && std::all_of(text.begin(), text.end(),
                                    [this](wchar_t c) { return c >= kErstes && c <= kLetztes && da_[c - kErstes]; });
    }

    std::size_t Laenge(const std::wstring& text) const { return 2 * text.size() + ende_.size(); }
    // Writes Laenge(text) bytes.
    void Zusammensetzen(const std::wstring& text, char* ziel) const
    {
        for (const wchar_t c : text) {
            const auto& g = gewicht_[c - kErstes];
            *ziel++ = g[0];
            *ziel++ = g[1];
        }
        std::memcpy(ziel, ende_.data(), ende_.size());
    }

private:
    std::array<std::array<char, 2>, kLetztes - kErstes + 1> gewicht_{};
    std::array<bool, kLetztes - kErstes + 1> da_{};
    std::string ende_;
    bool gilt_ = false;
};

const Zeichengewichte& Gewichte()
{
    // Learnt at the first call that needs it; later calls reuse the table.
    static const Zeichengewichte gewichte;
    return gewichte;
}

}  // namespace

void Sortierschluessel::Anhaengen(const std::wstring& text)
{
    // An empty text adds only its start: a key of no bytes, which sorts before every longer one.
    anfang_.push_back(daten_.size());
    if (text.empty())
        return;
    const Zeichengewichte& gewichte = Gewichte();
    if (!gewichte.Zusammensetzbar(text)) {
        VonDerPlattform(text);
        return;
    }
    const std::size_t alt = daten_.size();
    daten_.resize(alt + gewichte.Laenge(text));
    // The address is taken after the resize, which may move the buffer.
    gewichte.Zusammensetzen(text, daten_.data() + alt);
}

void Sortierschluessel::VonDerPlattform(const std::wstring& text)
{
    const int laenge = static_cast<int>(text.size());
    // A generous first guess saves the separate size query: 10 characters get 104 bytes.
    const std::size_t frei = 4 * text.size() + 64;
    const std::size_t alt = daten_.size();
    daten_.resize(alt + frei);
    int erhalten = LCMapStringW(LOCALE_USER_DEFAULT, kSchluessel, text.c_str(), laenge,
                                reinterpret_cast<LPWSTR>(daten_.data() + alt), static_cast<int>(frei));
    if (erhalten == 0) {
        // The key did not fit.
        daten_.resize(alt);
        const std::string schluessel = PlattformSchluessel(text);
        daten_.insert(daten_.end(), schluessel.begin(), schluessel.end());
        return;
    }
    // Gives back the unused part, so that the next key starts right behind this one.
    daten_.resize(alt + static_cast<std::size_t>(erhalten));
}

}  // namespace kit
