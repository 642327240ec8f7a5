#include "common/runtime/muster.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct LikeFall {
    const wchar_t* text;
    const wchar_t* muster;
    bool erwartet;
};

const LikeFall LikeFaelle[] = {
    // stars and question marks
    {L"", L"", true},
    {L"a", L"", false},
    {L"", L"*", true},
    {L"abc", L"*", true},
    {L"abc", L"a*", true},
    {L"abc", L"*c", true},
    {L"abc", L"*b", false},
    {L"abc", L"a*b*c", true},
    {L"abc", L"a**c", true},
    {L"abc", L"???", true},
    {L"ab", L"???", false},
    {L"abcd", L"???", false},
    {L"beispiel.txt", L"beispie*.txt", true},
    {L"beis-ie-010.txt", L"beis?ie-0?0.txt", true},
    // "*.*" needs a dot
    {L"readme", L"*.*", false},
    {L"readme.txt", L"*.*", true},
    {L".profile", L"*.*", true},
    {L"a.b.c", L"*.c", true},
    // digits
    {L"a1", L"a#", true},
    {L"ab", L"a#", false},
    {L"0", L"#", true},                        // both ends of the digits ...
    {L"9", L"#", true},
    {L"/", L"#", false},                       // ... and their neighbours
    {L":", L"#", false},
    {L"2024-05", L"####-##", true},
    // lists and ranges
    {L"b", L"[abc]", true},
    {L"d", L"[abc]", false},
    {L"m", L"[a-z]", true},
    {L"M", L"[a-z]", false},                   // binary comparison
    {L"5", L"[a-z0-9]", true},
    {L"d", L"[!abc]", true},
    {L"a", L"[!abc]", false},
    {L"-", L"[-a]", true},
    {L"-", L"[a-]", true},
    {L"b", L"[a-]", false},
    {L"-", L"[!-a]", false},
    // characters that stand for themselves
    {L"*", L"[*]", true},
    {L"x", L"[*]", false},
    {L"?", L"[?]", true},
    {L"#", L"[#]", true},
    {L"[", L"[[]", true},
    {L"a[1]", L"a[[]1]", true},                // "]" outside brackets is literal
    {L"]", L"]", true},
    {L"x]", L"[x]]", true},
    // empty lists
    {L"ab", L"a[]b", true},
    {L"", L"[]", true},
    {L"x", L"[!]", true},
    {L"", L"[!]", false},
    // invalid patterns match nothing
    {L"[abc", L"[abc", false},
    {L"b", L"[z-a]", false},
    {L"", L"[", false},
    // umlauts are plain characters
    {L"größe.txt", L"gr??e.*", true},
    {L"ä", L"[a-z]", false},
    {L"ä", L"[äöü]", true},
};

TEST(Like, FolgtDenRegelnVonVB)
{
    for (const LikeFall& fall : LikeFaelle) {
        SCOPED_TRACE(testing::Message() << "\"" << fall.text << "\" Like \"" << fall.muster << "\"");
        EXPECT_EQ(Like(fall.text, fall.muster), fall.erwartet);
    }
}

// Naive backtracking takes exponential time here; the answer must come at once.
TEST(Like, VieleSterneOhneRueckverfolgungsExplosion)
{
    const std::wstring text(20000, L'a');
    EXPECT_FALSE(Like(text, L"*a*a*a*a*a*a*a*a*a*a*b"));
    EXPECT_TRUE(Like(text + L"b", L"*a*a*a*a*a*a*a*a*a*a*b"));
}

}  // namespace
