#include "common/runtime/val.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct ValFall {
    const wchar_t* text;
    double erwartet;
};

const ValFall ValFaelle[] = {
    {L"", 0},
    {L"abc", 0},
    {L"42", 42},
    {L"  \t42", 42},
    {L"1 2 3", 123},                          // blanks inside digits are skipped
    {L"    1615 198th Street N.E.", 1615198},
    {L"12\n34", 1234},
    {L"12\r34", 12},                          // a carriage return ends the number
    {L"-17", -17},
    {L"+5", 5},
    {L"- 5", -5},
    {L"3.75", 3.75},
    {L"3,75", 3},                             // the comma is no decimal point
    {L".5", 0.5},
    {L"1.2.3", 1.2},
    {L"1e3", 1000},
    {L"2D2", 200},
    {L"1.5E-2x", 0.015},
    {L"7e", 7},                               // exponent without digits is dropped
    {L"7e+", 7},
    {L"12abc34", 12},
    {L"-", 0},
    {L".", 0},
    {L"&HFF", 255},
    {L"&hff", 255},
    {L"&HFFFF", -1},                          // 16 bits read as a signed Integer
    {L"&H10000", 65536},
    {L"&HFFFFFFFF", -1},                      // 32 bits read as a signed Long
    {L"&H1FFFFFFFF", 0},                      // beyond 32 bits: overflow
    {L"&O17", 15},
    {L"&O9", 0},
    {L"&X12", 0},
    {L"&H1G", 1},
    {L"1e999", 0},                            // out of range
    {L"16777215", 16777215},
};

TEST(Val, LiestZahlenWieVB)
{
    for (const ValFall& fall : ValFaelle) {
        SCOPED_TRACE(testing::Message() << "Text: \"" << fall.text << "\"");
        EXPECT_DOUBLE_EQ(Val(fall.text), fall.erwartet);
    }
}

TEST(Val, ZeroNeverNegative) { EXPECT_FALSE(std::signbit(Val(L"-0"))); }

struct GanzFall {
    const wchar_t* text;
    long erwartet;
};

TEST(ValGanz, RundetHalbeZurGeradenZahl)
{
    const GanzFall faelle[] = {
        {L"2.5", 2}, {L"3.5", 4}, {L"-2.5", -2}, {L"2.6", 3}, {L"-1", -1},
        {L"2147483647", 2147483647L}, {L"2147483648", 0}, {L"-2147483648", -2147483647L - 1}, {L"", 0},
    };
    for (const GanzFall& fall : faelle) {
        SCOPED_TRACE(testing::Message() << "Text: \"" << fall.text << "\"");
        EXPECT_EQ(ValGanz(fall.text), fall.erwartet);
    }
}

}  // namespace
