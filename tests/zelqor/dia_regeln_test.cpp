/*
 * Checks the viewer's rules as plain functions on tables of cases: stepping through the list,
 * reading a size format from text, the effect of a format, and the file pattern for a shown
 * picture. BildformatLesen yields the Bildformat that FormatFolge then combines with the picture's
 * size.
 */
#include "shared_windows/bildbetrachter/diaregeln.h"

#include <gtest/gtest.h>

namespace {

using qx::Bildformat;
using qx::DiaSchritt;
using Art = Bildformat::Art;

TEST(DiaRegeln, SteppingWrapsAroundAndFindsTheMiddle)
{
    // Indexes count from 0, so the middle of 10 is 4. An index beyond the end, 12 of 10, goes on
    // at 0, and an empty list gives 0 for its end.
    struct Fall {
        int index, anzahl;
        DiaSchritt schritt;
        int erwartet;
    } faelle[] = {
        {0, 10, DiaSchritt::Vorher, 9},  {9, 10, DiaSchritt::Nachher, 0}, {5, 10, DiaSchritt::Mitte, 4},
        {3, 10, DiaSchritt::Nachher, 4}, {3, 10, DiaSchritt::Vorher, 2},  {3, 10, DiaSchritt::Anfang, 0},
        {3, 10, DiaSchritt::Ende, 9},    {0, 1, DiaSchritt::Nachher, 0},  {0, 0, DiaSchritt::Ende, 0},
        {12, 10, DiaSchritt::Nachher, 0},
    };
    for (const auto& fall : faelle)
        EXPECT_EQ(qx::DiaIndexNach(fall.index, fall.anzahl, fall.schritt), fall.erwartet)
            << fall.index << " of " << fall.anzahl << " step " << int(fall.schritt);
}

TEST(DiaRegeln, SizeFormats)
{
    // A colon makes a ratio and an x a size; text after the numbers is ignored. A zero on either
    // side or letters in place of numbers give Nichts.
    struct Fall {
        const wchar_t* text;
        Bildformat erwartet;
    } faelle[] = {
        {L"[ Abbrechen ]", {Art::Abbrechen}},
        {L"B x H im Fenster-Format", {Art::Fenster}},
        {L"B x H im Original-Format", {Art::Original}},
        {L"Originalgröße", {Art::Original}},
        {L"2 : 2 [Vergrößerung]", {Art::Verhaeltnis, 2, 2}},
        {L"16:9   [TV-Format Breitbild]", {Art::Verhaeltnis, 16, 9}},
        {L"32 x 32   [1:1]", {Art::Groesse, 32, 32}},
        {L"800x600", {Art::Groesse, 800, 600}},
        {L"0 x 600", {Art::Nichts}},
        {L"2:0", {Art::Nichts}},
        {L"B x H", {Art::Nichts}},
        {L"Hallo", {Art::Nichts}},
    };
    for (const auto& fall : faelle)
        EXPECT_EQ(qx::BildformatLesen(fall.text), fall.erwartet) << std::wstring(fall.text).size();

    const auto liste = qx::BildformatListe(L"");
    ASSERT_EQ(liste.size(), 27u);
    EXPECT_EQ(liste[2], L"B x H im Fenster-Format");
    EXPECT_EQ(liste[3], L"B x H  [letztes Format]");
    // A remembered format replaces the letters in entry 3, so the entry keeps its place in the
    // list.
    EXPECT_EQ(qx::BildformatListe(L"640 x 480")[3], L"640 x 480  [letztes Format]");
}

// Each format against a picture of 40 x 30 and one whose size is unknown.
TEST(DiaRegeln, WhatAFormatDoesToTheViewer)
{
    using F = qx::Formatfolge;
    // The ratio's numbers multiply each side separately: 2 : 3 turns 40 x 30 into 80 x 90. With
    // the size unknown, given as 0 x 0, a ratio has no effect, while a fixed size still works.
    struct Fall {
        Bildformat format;
        int b, h;
        F erwartet;
    } faelle[] = {
        {{Art::Abbrechen}, 40, 30, {true, true, false, 0, 0, true}},
        {{Art::Fenster}, 40, 30, {true, false, true, 0, 0, true}},
        {{Art::Original}, 40, 30, {true, false, false, 40, 30, true}},
        {{Art::Original}, 0, 0, {true, false, false, 0, 0, true}},
        {{Art::Verhaeltnis, 2, 3}, 40, 30, {false, false, false, 80, 90, true}},
        {{Art::Verhaeltnis, 2, 3}, 0, 0, {}},
        {{Art::Groesse, 800, 600}, 0, 0, {false, false, false, 800, 600, true}},
        {{Art::Nichts}, 40, 30, {}},
    };
    for (const auto& fall : faelle)
        EXPECT_EQ(qx::FormatFolge(fall.format, fall.b, fall.h), fall.erwartet)
            << int(fall.format.art) << " " << fall.b << "x" << fall.h;
}

TEST(DiaRegeln, PatternOfTheShownPicture)
{
    // The name's beginning is taken as a number: 2024.10 loses its last zero and 12,5 gets a
    // point. A name without a number falls back to the year passed in, here 2026, so the result
    // doesn't depend on the clock. The extension is kept, and is bmp without a file name.
    struct Fall {
        const wchar_t* pfad;
        const wchar_t* muster;
    } faelle[] = {
        {L"C:\\cache\\2024.05.17 Fri 10.20.30 x.bmp", L"2024.05*.bmp"},
        {L"C:\\cache\\2024.10.01 Tue 08.00.00 y.bmp", L"2024.1*.bmp"},  // also lists November and December
        {L"", L"2026*.bmp"},
        {L"C:\\cache\\", L"2026*.bmp"},
        {L"C:\\bilder\\urlaub.jpg", L"2026*.jpg"},
        {L"C:\\bilder\\12,5 teile.png", L"12.5*.png"},
    };
    // The message gives the path's length because a narrow stream can't print wide text.
    for (const auto& fall : faelle)
        EXPECT_EQ(qx::DiaMuster(fall.pfad, 2026), fall.muster) << std::wstring(fall.pfad).size();
}

}  // namespace
