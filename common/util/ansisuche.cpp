/*
 * Converts wide text to code page 1252 and searches such bytes without regard to case. The
 * constructor of Teilsuche sorts the piece's bytes into fixed ones and placeholders and picks two
 * anchors; Finden tests 16 places at once for both anchors and hands the hits to PasstBei, which
 * compares the whole piece. All of them share one lowering table, filled on first use. The piece
 * must arrive already lowered, since the search lowers only the text's bytes.
 */
#include "common/util/ansisuche.h"

#include <windows.h>

#include <emmintrin.h>

#include <algorithm>
#include <vector>

namespace qx {

namespace {

constexpr UINT kAnsi = 1252;

// Bytes common in paths, the most common first; a byte not named here counts as rare.
constexpr std::string_view kHaeufig = "\\ .eniratsolcdumhgpbf0123456789kw_-:vzy";

// The backslash scores highest with 39, "y" scores 1 and an unlisted byte such as "j" scores 0, so
// the lowest score marks the rarest byte.
std::size_t Haeufigkeit(unsigned char zeichen)
{
    const std::size_t stelle = kHaeufig.find(static_cast<char>(zeichen));
    return stelle == std::string_view::npos ? 0 : kHaeufig.size() - stelle;
}

// The places of the 16 bytes at daten that hold one of the first N bytes.
template <int N>
__m128i Gleich(const unsigned char* daten, const __m128i* bytes)
{
    const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(daten));
    __m128i gleich = _mm_cmpeq_epi8(x, bytes[0]);
    for (int k = 1; k < N; ++k)
        gleich = _mm_or_si128(gleich, _mm_cmpeq_epi8(x, bytes[k]));
    return gleich;
}

// The first place s from s on, before bis, where the text holds one of the first N bytes of
// erstes at s + stelle1 and one of zweites at s + stelle2, and that kandidat accepts; npos when
// there is none in the whole runs of 16 places, s then at the rest. The text holds a byte at
// every place tested: bis - 1 + 15 + either stelle.
template <int N, class F>
std::size_t KandidatSuchen(const unsigned char* daten, std::size_t& s, std::size_t bis, std::size_t stelle1,
                           const std::array<unsigned char, 4>& erstes, std::size_t stelle2,
                           const std::array<unsigned char, 4>& zweites, const F& kandidat)
{
    __m128i bytes1[N], bytes2[N];
    for (int k = 0; k < N; ++k) {
        bytes1[k] = _mm_set1_epi8(static_cast<char>(erstes[k]));
        bytes2[k] = _mm_set1_epi8(static_cast<char>(zweites[k]));
    }
    const auto beide = [&](std::size_t von) {
        return _mm_and_si128(Gleich<N>(daten + von + stelle1, bytes1), Gleich<N>(daten + von + stelle2, bytes2));
    };
    const auto pruefen = [&](std::size_t von, unsigned long long maske) {
        // Each round clears the lowest set bit, so places come in ascending order: the binary mask
        // 10100 tests von + 2, then von + 4.
        for (; maske != 0; maske &= maske - 1) {
            const std::size_t stelle = von + static_cast<std::size_t>(__builtin_ctzll(maske));
            if (kandidat(stelle))
                return stelle;
        }
        return std::string::npos;
    };
    // 64 places a step, looked at closer only where one of them is a candidate.
    for (; s + 64 <= bis; s += 64) {
        const __m128i a = beide(s), b = beide(s + 16), c = beide(s + 32), d = beide(s + 48);
        if (_mm_movemask_epi8(_mm_or_si128(_mm_or_si128(a, b), _mm_or_si128(c, d))) == 0)
            continue;
        // Bit k stands for place s + k: hit 3 of block c, for instance, becomes bit 35.
        const auto maske = static_cast<unsigned long long>(static_cast<unsigned>(_mm_movemask_epi8(a))) |
                           static_cast<unsigned long long>(static_cast<unsigned>(_mm_movemask_epi8(b))) << 16 |
                           static_cast<unsigned long long>(static_cast<unsigned>(_mm_movemask_epi8(c))) << 32 |
                           static_cast<unsigned long long>(static_cast<unsigned>(_mm_movemask_epi8(d))) << 48;
        if (const std::size_t fund = pruefen(s, maske); fund != std::string::npos)
            return fund;
    }
    for (; s + 16 <= bis; s += 16)
        if (const std::size_t fund = pruefen(s, static_cast<unsigned>(_mm_movemask_epi8(beide(s))));
            fund != std::string::npos)
            return fund;
    return std::string::npos;
}

}  // namespace

const std::array<unsigned char, 256>& AnsiKleintabelle()
{
    static const std::array<unsigned char, 256> tabelle = [] {
        std::array<unsigned char, 256> t{};
        for (int b = 0; b < 256; ++b) {
            // A byte keeps its own value unless a one-byte lower form is found below.
            t[b] = static_cast<unsigned char>(b);
            const char zeichen = static_cast<char>(b);
            wchar_t breit = 0;
            if (b == 0 || MultiByteToWideChar(kAnsi, 0, &zeichen, 1, &breit, 1) != 1)
                continue;
            CharLowerBuffW(&breit, 1);
            char klein = 0;
            BOOL ersatz = FALSE;
            // Without WC_NO_BEST_FIT_CHARS a lower-case character outside the code page could come
            // back as a look-alike. "Ä", byte C4 in hexadecimal, becomes E4.
            if (WideCharToMultiByte(kAnsi, WC_NO_BEST_FIT_CHARS, &breit, 1, &klein, 1, nullptr, &ersatz) == 1 && !ersatz)
                t[b] = static_cast<unsigned char>(klein);
        }
        return t;
    }();
    return tabelle;
}

std::string AnsiAngenaehert(std::wstring_view text, bool* ersetzt)
{
    // ASCII is copied as it is; only stretches of other characters go through the platform.
    std::string bytes;
    bytes.reserve(text.size());
    bool anders = false;
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] < 0x80) {
            bytes.push_back(static_cast<char>(text[i++]));
            continue;
        }
        // Converting the stretch in one call keeps the two halves of a surrogate pair together, as
        // both lie above 0x7F.
        const std::size_t anfang = i;
        while (i < text.size() && text[i] >= 0x80)
            ++i;
        const int laenge = static_cast<int>(i - anfang);
        std::string teil(static_cast<std::size_t>(laenge) * 2, '\0');
        const int n = WideCharToMultiByte(kAnsi, 0, text.data() + anfang, laenge, teil.data(),
                                          static_cast<int>(teil.size()), nullptr, nullptr);
        // A failed conversion leaves n at 0: the stretch adds no bytes and counts as replaced,
        // because the empty text read back differs from it.
        teil.resize(static_cast<std::size_t>(n > 0 ? n : 0));
        // Whether the bytes give the same characters back.
        if (!anders) {
            std::wstring zurueck(teil.size(), L'\0');
            const int m = MultiByteToWideChar(kAnsi, 0, teil.data(), static_cast<int>(teil.size()), zurueck.data(),
                                              static_cast<int>(zurueck.size()));
            // "ä" comes back as itself, but "ł" has become "l" and comes back as "l", which sets
            // anders for the rest of the text.
            anders = std::wstring_view(zurueck.data(), static_cast<std::size_t>(m > 0 ? m : 0)) !=
                     text.substr(anfang, static_cast<std::size_t>(laenge));
        }
        bytes += teil;
    }
    if (ersetzt)
        *ersetzt = anders;
    return bytes;
}

void AnsiKlein(std::string_view quelle, std::string& ziel)
{
    const auto& tabelle = AnsiKleintabelle();
    // One byte gives one byte, so a place in ziel is the same place in quelle.
    ziel.resize(quelle.size());
    for (std::size_t i = 0; i < quelle.size(); ++i)
        ziel[i] = static_cast<char>(tabelle[static_cast<unsigned char>(quelle[i])]);
}

// art_ takes its length from zeichen_ because klein has been moved from by then; this relies on
// zeichen_ being declared before art_.
Teilsuche::Teilsuche(std::string klein, bool platzhalter, const std::vector<bool>& woertlich)
    : zeichen_(std::move(klein)), art_(zeichen_.size(), kFest)
{
    const auto& tabelle = AnsiKleintabelle();
    std::vector<Anker> moeglich;
    for (std::size_t i = 0; i < zeichen_.size(); ++i) {
        const auto z = static_cast<unsigned char>(zeichen_[i]);
        if (platzhalter && (z == '?' || z == '#') && !(i < woertlich.size() && woertlich[i])) {
            art_[i] = z == '?' ? kBeliebig : kZiffer;
            continue;
        }
        Anker anker{i};
        // Counts every byte that lowers to z, though at most four are stored. "a" gets 41 and 61
        // in hexadecimal; a capital "A" gets none, since the table turns it into "a", so a piece
        // holding a fixed one is never found.
        std::size_t zahl = 0;
        for (int b = 0; b < 256; ++b)
            if (tabelle[b] == z && zahl++ < anker.Bytes.size())
                anker.Bytes[anker.Zahl++] = static_cast<unsigned char>(b);
        unmoeglich_ |= zahl == 0;
        // With more than four source bytes an anchor would miss the ones not stored; PasstBei
        // still compares such a byte.
        if (zahl == 0 || zahl > anker.Bytes.size())
            continue;
        // KandidatSuchen compares 2 or 4 bytes whatever Zahl says, and a place left at zero would
        // match NUL bytes in the text.
        for (std::size_t k = anker.Zahl; k < anker.Bytes.size(); ++k)
            anker.Bytes[k] = anker.Bytes[0];
        moeglich.push_back(anker);
    }
    if (moeglich.empty())
        return;
    const auto haeufigkeit = [&](const Anker& a) { return Haeufigkeit(static_cast<unsigned char>(zeichen_[a.Stelle])); };
    const auto abstand = [](const Anker& a, const Anker& b) { return a.Stelle > b.Stelle ? a.Stelle - b.Stelle : b.Stelle - a.Stelle; };
    mitAnker_ = true;
    // In "foto.jpg" the rarest byte is "j" at 5, and "f" at 0 lies farthest from it. With a single
    // usable byte both anchors are the same.
    anker_[0] = *std::min_element(moeglich.begin(), moeglich.end(),
                                  [&](const Anker& a, const Anker& b) { return haeufigkeit(a) < haeufigkeit(b); });
    anker_[1] = *std::max_element(moeglich.begin(), moeglich.end(), [&](const Anker& a, const Anker& b) {
        return abstand(a, anker_[0]) < abstand(b, anker_[0]);
    });
}

bool Teilsuche::PasstBei(std::string_view text, std::size_t stelle) const
{
    // The first test keeps the unsigned subtraction in the second from wrapping around.
    if (stelle > text.size() || text.size() - stelle < zeichen_.size())
        return false;
    const auto& tabelle = AnsiKleintabelle();
    for (std::size_t i = 0; i < zeichen_.size(); ++i) {
        const unsigned char t = tabelle[static_cast<unsigned char>(text[stelle + i])];
        if (art_[i] == kFest ? t != static_cast<unsigned char>(zeichen_[i]) : art_[i] == kZiffer && (t < '0' || t > '9'))
            return false;
    }
    return true;
}

std::size_t Teilsuche::Finden(std::string_view text, std::size_t ab) const
{
    if (unmoeglich_ || ab > text.size() || text.size() - ab < zeichen_.size())
        return std::string::npos;
    // One past the last start where the piece fits: 10 bytes of text and a piece of 3 give 8. This
    // bound also keeps the 16-byte loads at both anchors inside the text. An empty piece is found
    // at ab itself.
    const std::size_t bis = text.size() - zeichen_.size() + 1;
    std::size_t stelle = ab;
    if (mitAnker_) {
        // The places whose two anchor bytes fit are the candidates, tested in order, so the
        // first that passes is the leftmost.
        const auto* daten = reinterpret_cast<const unsigned char*>(text.data());
        const auto kandidat = [&](std::size_t s) { return PasstBei(text, s); };
        const Anker &a = anker_[0], &b = anker_[1];
        // stelle goes in by reference and moves on: with ab 0 and bis 100 the blocks cover 0 to
        // 95, and the loop below tests 96 to 99.
        const std::size_t fund =
            std::max(a.Zahl, b.Zahl) <= 2
                ? KandidatSuchen<2>(daten, stelle, bis, a.Stelle, a.Bytes, b.Stelle, b.Bytes, kandidat)
                : KandidatSuchen<4>(daten, stelle, bis, a.Stelle, a.Bytes, b.Stelle, b.Bytes, kandidat);
        if (fund != std::string::npos)
            return fund;
    }
    for (; stelle < bis; ++stelle)
        if (PasstBei(text, stelle))
            return stelle;
    return std::string::npos;
}

}  // namespace qx
