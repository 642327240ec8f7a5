#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// ANSI text (code page 1252): converting to it, and a case-blind search in it that lowers
// the text's bytes one at a time, only where a piece is compared.

namespace qx {

// The text in code page 1252; a character the code page lacks takes the platform's
// best-fit replacement ("ł" becomes "l"), or "?" where there is none; ersetzt then
// counts it.
std::string AnsiAngenaehert(std::wstring_view text, bool* ersetzt = nullptr);

// Each byte of the code page lowered as the platform lowers its character.
const std::array<unsigned char, 256>& AnsiKleintabelle();

// The bytes in lower case, as the platform lowers the code page's characters.
void AnsiKlein(std::string_view quelle, std::string& ziel);

// A lower-case piece of text, found in text of any case. With platzhalter "?" stands for
// one character and "#" for one digit, except at the places woertlich marks; otherwise every
// byte stands for itself.
class Teilsuche {
public:
    Teilsuche(std::string klein, bool platzhalter, const std::vector<bool>& woertlich = {});

    std::size_t Laenge() const { return zeichen_.size(); }
    // Whether the piece stands at stelle.
    bool PasstBei(std::string_view text, std::size_t stelle) const;
    // The first place from ab on where the piece stands; npos when there is none.
    std::size_t Finden(std::string_view text, std::size_t ab = 0) const;

private:
    enum : unsigned char { kFest, kBeliebig, kZiffer };

    // A fixed byte of the piece and the bytes of the code page that lower to it (the
    // unused places repeat the first).
    struct Anker {
        std::size_t Stelle = 0;
        std::array<unsigned char, 4> Bytes{};
        std::size_t Zahl = 0;
    };

    std::string zeichen_;
    std::string art_;  // one of kFest, kBeliebig, kZiffer a byte of zeichen_
    // The two fixed bytes searched first: the rarest, and the one farthest from it. Without
    // a fixed byte the piece is tested at every place.
    bool mitAnker_ = false;
    Anker anker_[2];
    bool unmoeglich_ = false;  // a fixed byte no byte of the code page lowers to
};

}  // namespace qx
