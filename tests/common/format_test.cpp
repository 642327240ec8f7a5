/*
 * Checks how numbers and dates are turned into text by Visual Basic style patterns, with German
 * results: a comma before the decimals, dots between thousands and German names for days and
 * months. The tests walk through tables of value, pattern and expected text, and a trace names the
 * row that fails. StrZahl and CStrZahl, which work without a pattern, are compared side by side on
 * the same values. Jetzt is measured against the system clock.
 */
#include "common/runtime/format.h"
#include "tests/support/zeitpunkt.h"

#include <gtest/gtest.h>

namespace {

struct ZahlFall {
    double wert;
    const wchar_t* muster;
    const wchar_t* erwartet;
};

// In a pattern the comma asks for grouping and the point marks the decimals, while the result
// shows them the German way round. 1234.56 with "##,0.0" is first rounded to 1234.6 and then
// written as "1.234,6". A 0 forces a digit at its place and a # does not: in "#0#" the 0 stands at
// the tens, so 5 becomes "05". A minus sign goes before literal text, as in "-x5".
const ZahlFall ZahlFaelle[] = {
    // grouped whole numbers
    {0, L"##,0", L"0"},
    {999, L"##,0", L"999"},
    {1000, L"##,0", L"1.000"},
    {1234567, L"##,0", L"1.234.567"},
    {1234567, L"###,###0", L"1.234.567"},
    {123456, L"##,##0", L"123.456"},
    {1.5, L"##,0", L"2"},                     // halves away from zero
    {2.5, L"##,0", L"3"},
    {-2.5, L"##,0", L"-3"},
    {0.4, L"###,###0", L"0"},
    {-0.4, L"###,###0", L"0"},                // no sign on a zero result
    {1073741824.0 * 1024, L"###,###0", L"1.099.511.627.776"},
    // "#" alone shows nothing for 0
    {0, L"###,###", L""},
    {0.4, L"###,###", L""},
    {12, L"###,###", L"12"},
    {1234, L"###,###", L"1.234"},
    // decimal places
    {1.5, L"##,0.0", L"1,5"},
    {1234.56, L"##,0.0", L"1.234,6"},
    {0.05, L"0.0", L"0,1"},
    {0.15, L"0.0", L"0,2"},                   // decimal halves, not binary ones
    {0.999, L"0.0", L"1,0"},
    {9.96, L"###,###0.0", L"10,0"},
    {12.0, L"###,###0.0", L"12,0"},
    {0.5, L"#.##", L",5"},
    {5, L"#.##", L"5,"},                      // the point stays without decimals
    {1.25, L"0.0#", L"1,25"},
    {1.2, L"0.0#", L"1,2"},
    {3.14159, L"0.000", L"3,142"},
    // leading zeros
    {42, L"0000000000", L"0000000042"},
    {1e11, L"000000000000", L"100000000000"},
    {7, L"000000000000", L"000000000007"},
    {1234567890123.0, L"0000000000000000", L"0001234567890123"},
    {5, L"#0#", L"05"},
    {123456, L"000", L"123456"},              // more digits than places
    // literals
    {5, L"0 KB", L"5 KB"},
    {5, L"\"Nr. \"0", L"Nr. 5"},
    {-5, L"x0", L"-x5"},
    {5, L"\\#0", L"#5"},
    // empty pattern: plain text of the number
    {2.5, L"", L"2,5"},
};

TEST(FormatZahl, MusterFamilie)
{
    for (const ZahlFall& fall : ZahlFaelle) {
        SCOPED_TRACE(testing::Message() << fall.wert << " mit \"" << fall.muster << "\"");
        EXPECT_EQ(FormatZahl(fall.wert, fall.muster), fall.erwartet);
    }
}

struct DatumFall {
    SYSTEMTIME zeit;
    const wchar_t* muster;
    const wchar_t* erwartet;
};

TEST(FormatDatum, MusterFamilie)
{
    const SYSTEMTIME montag = Zeit(2024, 3, 4, 9, 5, 7);       // Monday 4 March 2024
    const SYSTEMTIME sonntag = Zeit(2023, 12, 31, 23, 59, 58); // Sunday
    // "m" is the month unless it follows the hours, where it means minutes; "n" means minutes
    // anywhere. The slash comes out as the German date separator, a dot. Upper and lower case make
    // no difference, so "Ddd" equals "ddd". Day 64 of the year is 31 + 29 + 4, as 2024 is a leap
    // year. In "\\Uhr" the backslash protects the U alone: the h is still the hour, 9, and the r
    // has no meaning and stays.
    const DatumFall faelle[] = {
        {montag, L"yyyy-mm-dd ddd hh:nn:ss", L"2024-03-04 Mo 09:05:07"},
        {montag, L"yyyy-mm-dd hh:nn:ss ddd", L"2024-03-04 09:05:07 Mo"},
        {montag, L"Ddd dd/mm/yyyy hh:mm:ss", L"Mo 04.03.2024 09:05:07"},   // "mm" after "hh" = minutes
        {montag, L"ddd dd.mm.yyyy hh:mm", L"Mo 04.03.2024 09:05"},
        {montag, L" ddd dd.mm.yyyy hh:mm", L" Mo 04.03.2024 09:05"},
        {montag, L"yyyy-mm-dd hh:mm ddd", L"2024-03-04 09:05 Mo"},
        {montag, L"yyyy-mm-dd hh:nn Ddd", L"2024-03-04 09:05 Mo"},
        {montag, L"yyyy-mm-dd ddd.hh.nn.ss", L"2024-03-04 Mo.09.05.07"},
        {montag, L"Ddd yyyy-mm-dd hh.nn.ss", L"Mo 2024-03-04 09.05.07"},
        {montag, L"hh.mm.ss", L"09.05.07"},
        {montag, L"hhmmss", L"090507"},
        {montag, L"yyyymmdd", L"20240304"},
        {montag, L"yyyy-mm-dd-ddd", L"2024-03-04-Mo"},
        {montag, L"ddd dd-mm-yyyy hh:nn", L"Mo 04-03-2024 09:05"},
        {montag, L"dd/mm/yyyy", L"04.03.2024"},
        {montag, L"yyyy.mm.dd Ddd ", L"2024.03.04 Mo "},
        {montag, L"dddd dd/mm/yyyy mmmm", L"Montag 04.03.2024 März"},
        {montag, L"d.m.yy h:n:s", L"4.3.24 9:5:7"},
        {montag, L"mmm", L"Mrz"},
        {montag, L"y", L"64"},                                           // day of the year
        {montag, L"hh:nn:ss", L"09:05:07"},
        {montag, L"hh \"Uhr\"", L"09 Uhr"},
        {montag, L"hh \\Uhr", L"09 U9r"},                                  // only the escaped letter is literal
        {montag, L"\"Stand:\" yyyy", L"Stand: 2024"},
        {sonntag, L"ddd dddd mmm mmmm", L"So Sonntag Dez Dezember"},
        {sonntag, L"yyyy-mm-dd hh:nn:ss", L"2023-12-31 23:59:58"},
        {Zeit(2024, 1, 1, 0, 0, 0), L"dddd, d. mmmm yyyy", L"Montag, 1. Januar 2024"},
        {Zeit(2000, 2, 29, 12, 0, 0), L"ddd dd.mm.yyyy", L"Di 29.02.2000"},
        {Zeit(1999, 6, 5, 12, 0, 0), L"dddd mmm", L"Samstag Jun"},
    };
    for (const DatumFall& fall : faelle) {
        SCOPED_TRACE(testing::Message() << "Muster \"" << fall.muster << "\"");
        EXPECT_EQ(FormatDatum(fall.zeit, fall.muster), fall.erwartet);
    }
}

TEST(FormatDatum, AlleWochentageUndMonate)
{
    // 1 January 2024 was a Monday, so the days 1 to 7 run through this list in order.
    const wchar_t* const tage[] = {L"Mo", L"Di", L"Mi", L"Do", L"Fr", L"Sa", L"So"};
    for (WORD i = 0; i < 7; ++i)
        EXPECT_EQ(FormatDatum(Zeit(2024, 1, static_cast<WORD>(1 + i), 0, 0, 0), L"ddd"), tage[i]);
    const wchar_t* const monate[] = {L"Jan", L"Feb", L"Mrz", L"Apr", L"Mai", L"Jun",
                                     L"Jul", L"Aug", L"Sep", L"Okt", L"Nov", L"Dez"};
    // The first day is used because it exists in each month.
    for (WORD i = 0; i < 12; ++i)
        EXPECT_EQ(FormatDatum(Zeit(2024, static_cast<WORD>(i + 1), 1, 0, 0, 0), L"mmm"), monate[i]);
}

TEST(Jetzt, IstDieOrtszeit)
{
    // The clock is read just before the call. Minutes and seconds are not compared, since they may
    // move on between the two readings.
    SYSTEMTIME vorher{};
    GetLocalTime(&vorher);
    const SYSTEMTIME jetzt = Jetzt();
    EXPECT_EQ(jetzt.wYear, vorher.wYear);
    EXPECT_EQ(jetzt.wDay, vorher.wDay);
    EXPECT_EQ(jetzt.wHour, vorher.wHour);
}

// str is the text expected from StrZahl, cstr the one from CStrZahl.
struct TextFall {
    double wert;
    const wchar_t* str;
    const wchar_t* cstr;
};

TEST(StrZahl, UndCStrZahl)
{
    // StrZahl puts a blank where a minus would stand, uses a point and drops the zero before it:
    // 0.5 gives " .5". CStrZahl has no blank, uses the comma and keeps the zero: "0,5".
    // 123456789012345 has 15 digits and is written out, while 1e15 would need 16 and gets an
    // exponent. On the small side 0.0001 is still written out and 0.00001 is not. 0.1 + 0.2 is
    // slightly more than 0.3 in binary, and rounding to 15 digits removes the rest.
    const TextFall faelle[] = {
        {0, L" 0", L"0"},
        {42, L" 42", L"42"},
        {-42, L"-42", L"-42"},
        {0.5, L" .5", L"0,5"},
        {-0.5, L"-.5", L"-0,5"},
        {1.25, L" 1.25", L"1,25"},
        {123456789012345.0, L" 123456789012345", L"123456789012345"},
        {1e15, L" 1E+15", L"1E+15"},
        {1.5e20, L" 1.5E+20", L"1,5E+20"},
        {0.0001, L" .0001", L"0,0001"},
        {0.00001, L" 1E-05", L"1E-05"},
        {-0.0000015, L"-1.5E-06", L"-1,5E-06"},
        {0.1 + 0.2, L" .3", L"0,3"},           // 15 significant digits
        {2.0 / 3.0, L" .666666666666667", L"0,666666666666667"},
    };
    for (const TextFall& fall : faelle) {
        SCOPED_TRACE(testing::Message() << fall.wert);
        EXPECT_EQ(StrZahl(fall.wert), fall.str);
        EXPECT_EQ(CStrZahl(fall.wert), fall.cstr);
    }
}

}  // namespace
