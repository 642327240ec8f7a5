/*
 * Matches wildcard patterns against text and reads files in blocks that keep lines whole. A
 * pattern is split at its stars once, so that matching just places the pieces in order. The reader
 * works in one buffer: the unfinished tail of a block moves to the front before the next read, and
 * fertig_ marks where the complete lines end. Each call of Naechster overwrites that buffer, so
 * views taken from the block before must not be kept.
 */
#include "common/util/blockleser.h"

#include <cstring>

namespace qx {

Blockmuster::Blockmuster(std::wstring_view muster)
{
    std::string stueck;
    std::vector<bool> woertlich;  // a "?" the code page put for a character it lacks
    for (std::size_t i = 0; i < muster.size(); ++i) {
        // A star closes the current piece even when it is empty: "*ab*" gives "", "ab" and "", so
        // the first and last pieces stay tied to the text's ends.
        if (muster[i] == L'*') {
            ohneStern_ = false;
            stuecke_.emplace_back(std::move(stueck), true, woertlich);
            stueck.clear();
            woertlich.clear();
        } else if (muster[i] < 0x80) {
            stueck.push_back(static_cast<char>(muster[i]));
            woertlich.push_back(false);
        } else {
            // One character, a pair of surrogates whole.
            const std::size_t laenge = i + 1 < muster.size() && muster[i] >= 0xD800 && muster[i] <= 0xDBFF ? 2 : 1;
            for (const char byte : AnsiAngenaehert(muster.substr(i, laenge))) {
                stueck.push_back(byte);
                woertlich.push_back(byte == '?');
            }
            // The loop's own step covers one unit, so a surrogate pair moves on by one more.
            i += laenge - 1;
        }
    }
    stuecke_.emplace_back(std::move(stueck), true, woertlich);
}

bool Blockmuster::Passt(std::string_view text) const
{
    const Teilsuche& erstes = stuecke_.front();
    if (ohneStern_)
        return text.size() == erstes.Laenge() && erstes.PasstBei(text, 0);
    // The first part holds at the start, the last at the end; each part between takes its
    // leftmost place after the one before, which leaves the most room for the rest.
    const Teilsuche& letztes = stuecke_.back();
    if (!erstes.PasstBei(text, 0))
        return false;
    std::size_t stelle = erstes.Laenge();
    // Keeps the first and last pieces from overlapping: "ab*ba" must not match "aba", as 2 + 2
    // exceeds 3.
    if (text.size() < stelle + letztes.Laenge())
        return false;
    const std::size_t schluss = text.size() - letztes.Laenge();
    // Cut before the last piece, so that no middle piece uses up its characters.
    const std::string_view mitte = text.substr(0, schluss);
    for (std::size_t i = 1; i + 1 < stuecke_.size(); ++i) {
        const Teilsuche& stueck = stuecke_[i];
        if (stueck.Laenge() == 0)
            continue;
        const std::size_t fund = stueck.Finden(mitte, stelle);
        if (fund == std::string_view::npos)
            return false;
        stelle = fund + stueck.Laenge();
    }
    return letztes.PasstBei(text, schluss);
}

Blockleser::Blockleser(const std::wstring& pfad, std::size_t blockgroesse, std::string zeilenende)
    : blockgroesse_(blockgroesse), zeilenende_(zeilenende.empty() ? std::string("\n") : std::move(zeilenende))
{
    datei_ = CreateFileW(pfad.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                         OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    LARGE_INTEGER groesse{};
    if (Offen() && GetFileSizeEx(datei_, &groesse))
        laenge_ = static_cast<unsigned long long>(groesse.QuadPart);
    // Room for the longest tail carried over plus one block; Naechster relies on this and does not
    // enlarge the buffer.
    puffer_.resize(kLaengsteZeile + blockgroesse_);
}

Blockleser::~Blockleser()
{
    if (Offen())
        CloseHandle(datei_);
}

// Rounds up: 250 bytes in blocks of 100 give (250 + 99) / 100 = 3. The block size must not be 0.
long long Blockleser::Bloecke() const
{
    return static_cast<long long>((laenge_ + blockgroesse_ - 1) / blockgroesse_);
}

bool Blockleser::Naechster()
{
    if (!Offen() || dateiende_)
        return false;
    // The unfinished line of the block before moves to the front, the block is read behind it.
    std::size_t rest = groesse_ - fertig_;
    if (rest > kLaengsteZeile) {
        rest = 0;
        ueberspringen_ = true;
    }
    std::memmove(puffer_.data(), puffer_.data() + fertig_, rest);
    groesse_ = rest;
    fertig_ = 0;
    DWORD gelesen = 0;
    if (!ReadFile(datei_, puffer_.data() + rest, static_cast<DWORD>(blockgroesse_), &gelesen, nullptr) || gelesen == 0)
        return false;
    ++nummer_;
    gelesenGesamt_ += gelesen;
    // The end is noted along with the last block, because Zeilen needs the flag to hand out a last
    // line that has no line end.
    dateiende_ = gelesen < blockgroesse_ || gelesenGesamt_ >= laenge_;
    groesse_ += gelesen;
    if (ueberspringen_) {
        const std::size_t ende = Text().find(zeilenende_);
        // Drops the overlong line up to and including its line end; without one the whole block
        // goes and the skipping continues.
        const std::size_t weiter = ende == std::string_view::npos ? groesse_ : ende + zeilenende_.size();
        std::memmove(puffer_.data(), puffer_.data() + weiter, groesse_ - weiter);
        groesse_ -= weiter;
        ueberspringen_ = ende == std::string_view::npos;
    }
    // After reading "ab\ncd" with "\n" as line end, fertig_ is 3 and "cd" waits for the next
    // block.
    const std::size_t letztes = Text().rfind(zeilenende_);
    fertig_ = letztes == std::string_view::npos ? 0 : letztes + zeilenende_.size();
    return true;
}

}  // namespace qx
