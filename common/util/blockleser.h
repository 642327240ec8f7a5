#pragma once

#include "common/util/ansisuche.h"

#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

// Searching large ANSI list files (one path a line) without reading them whole: a reader of
// fixed-size blocks that hands every line over once and whole, and a wildcard pattern that
// tests a whole block before any line of it is looked at.

namespace qx {

// A lower-case wildcard pattern over ANSI text of any case: "*" any run of characters (line
// ends included, so a block matches when one of its lines does), "?" one character, "#" one
// digit; every other character stands for itself, square brackets too, and so does the "?"
// that stands in the code page for a character it lacks (as the list files hold it).
class Blockmuster {
public:
    // From a lower-case pattern.
    explicit Blockmuster(std::wstring_view muster);
    // Whether the lower-cased text matches.
    bool Passt(std::string_view text) const;

private:
    std::vector<Teilsuche> stuecke_;  // the parts between the "*"
    bool ohneStern_ = true;
};

// Reads a file in blocks of a fixed size. A block's text is the line the previous block
// cut (whole), followed by the block's bytes; its lines are the ones that end inside it (the
// last block also gives the unfinished last line). So every line of the file comes once and
// whole, however the blocks cut it. A line longer than kLaengsteZeile bytes is left out,
// so the reader never holds much more than one block.
class Blockleser {
public:
    static constexpr std::size_t kLaengsteZeile = 33000;

    Blockleser(const std::wstring& pfad, std::size_t blockgroesse, std::string zeilenende);
    ~Blockleser();
    Blockleser(const Blockleser&) = delete;
    Blockleser& operator=(const Blockleser&) = delete;

    bool Offen() const { return datei_ != INVALID_HANDLE_VALUE; }
    unsigned long long Laenge() const { return laenge_; }
    // The number of blocks, rounded up; and the current block's, from 1.
    long long Bloecke() const;
    long long Nummer() const { return nummer_; }

    // Reads the next block; false at the end of the file or on a read error.
    bool Naechster();
    // The current block's text.
    std::string_view Text() const { return {puffer_.data(), groesse_}; }
    // Each line of the current block, without its line end, in order; zeile returns false to
    // stop. false when stopped.
    template <class F>
    bool Zeilen(F&& zeile) const
    {
        const std::string_view text = Text();
        std::size_t anfang = 0;
        for (std::size_t ende = text.find(zeilenende_); ende != std::string_view::npos && ende < fertig_;
             ende = text.find(zeilenende_, anfang)) {
            if (ende - anfang <= kLaengsteZeile && !zeile(text.substr(anfang, ende - anfang)))
                return false;
            anfang = ende + zeilenende_.size();
        }
        if (dateiende_ && anfang < text.size() && text.size() - anfang <= kLaengsteZeile)
            return zeile(text.substr(anfang));
        return true;
    }

private:
    HANDLE datei_ = INVALID_HANDLE_VALUE;
    unsigned long long laenge_ = 0;
    unsigned long long gelesenGesamt_ = 0;
    std::size_t blockgroesse_;
    std::string zeilenende_;
    std::vector<char> puffer_;  // the cut line carried over, then the block's bytes
    std::size_t groesse_ = 0;   // the bytes of puffer_ in use
    std::size_t fertig_ = 0;  // the lines ending before here are complete
    long long nummer_ = 0;
    bool dateiende_ = false;
    bool ueberspringen_ = false;  // the front of the next block belongs to an overlong line
};

}  // namespace qx
