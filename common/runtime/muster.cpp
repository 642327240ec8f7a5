#include "common/runtime/muster.h"

#include <optional>
#include <utility>
#include <vector>

namespace {

// One step of a compiled pattern; every step but the star matches exactly one character.
struct Schritt {
    enum class Art { Stern, Beliebig, Ziffer, Zeichen, Liste } art;
    wchar_t zeichen = 0;                             // Art::Zeichen
    std::vector<std::pair<wchar_t, wchar_t>> bereiche;  // Art::Liste, inclusive ranges
    bool verneint = false;                           // Art::Liste with "!"

    bool Passt(wchar_t c) const
    {
        switch (art) {
        case Art::Beliebig:
            return true;
        case Art::Ziffer:
            return c >= L'0' && c <= L'9';
        case Art::Zeichen:
            return c == zeichen;
        case Art::Liste: {
            bool drin = false;
            for (const auto& [von, bis] : bereiche)
                drin = drin || (c >= von && c <= bis);
            return drin != verneint;
        }
        case Art::Stern:
            break;
        }
        return false;
    }
};

// The list between "[" and "]" (both excluded); false for a descending range.
bool ListeLesen(std::wstring_view inhalt, Schritt& schritt)
{
    size_t i = 0;
    if (!inhalt.empty() && inhalt[0] == L'!') {
        schritt.verneint = true;
        i = 1;
    }
    while (i < inhalt.size()) {
        const wchar_t von = inhalt[i];
        if (i + 2 < inhalt.size() && inhalt[i + 1] == L'-') {
            const wchar_t bis = inhalt[i + 2];
            if (bis < von)
                return false;
            schritt.bereiche.emplace_back(von, bis);
            i += 3;
        } else {
            schritt.bereiche.emplace_back(von, von);
            ++i;
        }
    }
    return true;
}

// The steps of a pattern; nothing for an invalid pattern. Runs of stars collapse into one.
std::optional<std::vector<Schritt>> Uebersetzen(std::wstring_view muster)
{
    using Art = Schritt::Art;
    std::vector<Schritt> schritte;
    for (size_t i = 0; i < muster.size(); ++i) {
        const wchar_t c = muster[i];
        if (c == L'*') {
            if (schritte.empty() || schritte.back().art != Art::Stern)
                schritte.push_back({Art::Stern});
        } else if (c == L'?') {
            schritte.push_back({Art::Beliebig});
        } else if (c == L'#') {
            schritte.push_back({Art::Ziffer});
        } else if (c == L'[') {
            const size_t ende = muster.find(L']', i + 1);
            if (ende == std::wstring_view::npos)
                return std::nullopt;
            const std::wstring_view inhalt = muster.substr(i + 1, ende - i - 1);
            i = ende;
            if (inhalt.empty())
                continue;  // "[]" matches the empty text
            Schritt liste{Art::Liste};
            if (!ListeLesen(inhalt, liste))
                return std::nullopt;
            schritte.push_back(std::move(liste));
        } else {
            Schritt zeichen{Art::Zeichen};
            zeichen.zeichen = c;
            schritte.push_back(zeichen);
        }
    }
    return schritte;
}

}  // namespace

bool Like(std::wstring_view text, std::wstring_view muster)
{
    const auto schritte = Uebersetzen(muster);
    if (!schritte)
        return false;
    const std::vector<Schritt>& s = *schritte;

    // Greedy matching that returns to the last star only: the star then takes one
    // character more. Earlier stars never need revisiting, since every other step
    // matches exactly one character.
    size_t t = 0, p = 0;
    size_t sternSchritt = s.size(), sternText = 0;
    while (t < text.size()) {
        if (p < s.size() && s[p].art == Schritt::Art::Stern) {
            sternSchritt = p++;
            sternText = t;
        } else if (p < s.size() && s[p].Passt(text[t])) {
            ++p;
            ++t;
        } else if (sternSchritt < s.size()) {
            p = sternSchritt + 1;
            t = ++sternText;
        } else {
            return false;
        }
    }
    while (p < s.size() && s[p].art == Schritt::Art::Stern)
        ++p;
    return p == s.size();
}
