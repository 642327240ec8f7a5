/*
 * Checks the colour helpers: taking a COLORREF apart, turning it into HTML text and back, looking
 * colours up in a table of names, and asking for a colour in a dialog. A COLORREF keeps red in its
 * lowest byte while HTML text puts red first, so each conversion swaps the order. Two of the
 * functions also rewrite the text passed to them, so the tests hand over copies and check these as
 * well. The dialog test runs against scripted answers and a settings store, where the chosen
 * colour is kept for the next call.
 */
#include "common/kit/farbe.h"
#include "common/runtime/einstellungen.h"
#include "common/util/farben.h"
#include "tests/support/eigene_einstellungen.h"
#include "tests/support/scripted_dialogs.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>

using qx::FarbAnteil;
using qx::FarbeAlsHtml;
using qx::FarbnameUmrechnen;
using qx::HtmlAlsFarbe;

namespace {

using Text = std::optional<std::wstring>;

}  // namespace

TEST(Farben, AnteileUndHtmlText)
{
    const COLORREF farbe = RGB(10, 11, 12);
    // The second argument is the mask of the wanted byte. RGB(10, 11, 12) is 0x0C0B0A, so the mask
    // 65280 (0xFF00) picks 0x0B, which is 11.
    EXPECT_EQ(FarbAnteil(farbe, 255), 10);
    EXPECT_EQ(FarbAnteil(farbe, 65280), 11);
    EXPECT_EQ(FarbAnteil(farbe, 16711680), 12);
    EXPECT_EQ(FarbAnteil(farbe, 128), 0);
    EXPECT_EQ(FarbeAlsHtml(farbe), L"#0A0B0C");
    EXPECT_EQ(FarbeAlsHtml(255), L"#FF0000");
    EXPECT_EQ(FarbeAlsHtml(16711680), L"#0000FF");
}

TEST(Farben, SystemfarbenWerdenAufgeloest)
{
    // A system colour constant holds an index and not a colour, so it must be resolved before it
    // is taken apart. The expected values come from the running system, which keeps the test
    // independent of the colours set there.
    const COLORREF fenster = GetSysColor(COLOR_WINDOWTEXT);
    const COLORREF knopf = GetSysColor(COLOR_BTNFACE);
    EXPECT_EQ(FarbAnteil(kit::vbButtonFace, 65280), GetGValue(knopf));
    EXPECT_EQ(FarbeAlsHtml(kit::vbButtonFace), FarbeAlsHtml(knopf));
    EXPECT_EQ(FarbeAlsHtml(kit::vbWindowText), FarbeAlsHtml(fenster));
}

TEST(Farben, HtmlAlsFarbe)
{
    // Six digits are read as red, green, blue, so "#FF0000" gives 255. With another length the
    // digits form one plain hexadecimal number, as in "##ff". Nine digits do not fit into 32 bits
    // and give no colour, just like empty text or a wrong digit.
    const struct {
        std::wstring text;
        std::optional<COLORREF> farbe;
    } faelle[] = {
        {L"#FF0000", 255u},
        {L"0000FF", 16711680u},
        {L"#00ff00", 65280u},
        {L"##ff", 255u},          // other lengths are one number
        {L"#C0C0C0C", 0xC0C0C0Cu},
        {L"#GG0000", std::nullopt},
        {L"", std::nullopt},
        {L"#", std::nullopt},
        {L"123456789", std::nullopt},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.text);
        EXPECT_EQ(HtmlAlsFarbe(f.text), f.farbe);
    }
}

TEST(Farben, HtmlFarbeNormierenAendertDieVariableDesAufrufers)
{
    // Leading "#" signs are dropped, letters become small and short texts are filled with zeros on
    // the right: "ABC" gives "#abc000". Eight digits stay uncut. With an empty vorsatz the filling
    // ends one digit earlier, so "ff" gives "#ff000".
    const struct {
        std::wstring text, vorsatz, ergebnis;
    } faelle[] = {
        {L"ABC", L"#", L"#abc000"},
        {L"##12ab34ff", L"#", L"#12ab34ff"},
        {L"#FFFFFF", L"#", L"#ffffff"},
        {L"ff", L"", L"#ff000"},
    };
    // Taken by value, because the call writes its result into f.text and the table is const.
    for (auto f : faelle) {
        SCOPED_TRACE(f.text);
        EXPECT_EQ(qx::HtmlFarbeNormieren(f.text, f.vorsatz), f.ergebnis);
        EXPECT_EQ(f.text, f.ergebnis);
    }
}

TEST(Farbnamentabelle, HundertfuenfundvierzigZeilenInAbc)
{
    const auto& tabelle = qx::Farbnamentabelle();
    ASSERT_EQ(tabelle.size(), 145u);
    // The strict comparison proves the order and also that no name occurs twice.
    for (size_t i = 1; i < tabelle.size(); ++i)
        EXPECT_LT(tabelle[i - 1].Name, tabelle[i].Name);
    EXPECT_EQ(tabelle.front().Name, L"aliceblue");
    EXPECT_EQ(tabelle.front().Html, L"#f0f8ff");
    // #f0f8ff with its bytes swapped is 0xFFF8F0, which is 16775408.
    EXPECT_EQ(tabelle.front().Farbe, 16775408u);
    EXPECT_EQ(tabelle.front().Rgb, L"RGB(240, 248, 255)");
    EXPECT_EQ(tabelle.back().Name, L"yellowgreen");
}

TEST(Farbnamentabelle, Nachschlagen)
{
    // ziel picks the form of the result: 1 the name, 2 the HTML text, 3 the number, 4 the RGB
    // text; 0 and 5 give nothing. danach is the caller's text after the call, in small letters and
    // without blanks, so "Alice Blue" turns into "aliceblue".
    const struct {
        std::wstring farbe;
        int ziel;
        Text ergebnis;
        std::wstring danach;
    } faelle[] = {
        {L"Alice Blue", 3, L"16775408", L"aliceblue"},
        {L"Gray", 2, L"#808080", L"gray"},
        {L"TAN", 4, L"RGB(210, 180, 140)", L"tan"},
        {L"RGB(0, 0, 128)", 1, L"navy", L"rgb(0,0,128)"},
        {L"#00FFFF", 1, L"aqua", L"#00ffff"},
        {L"#ff00ff", 1, L"fuchsia", L"#ff00ff"},
        {L"#A9A9A9", 1, L"darkgray", L"#a9a9a9"},
        {L"salmon", 1, std::nullopt, L"salmon"},
        {L"sandybrown", 1, std::nullopt, L"sandybrown"},
        {L"", 1, std::nullopt, L""},
        {L"navy", 5, std::nullopt, L"navy"},
        {L"navy", 0, std::nullopt, L"navy"},
    };
    for (auto f : faelle) {
        SCOPED_TRACE(f.farbe);
        EXPECT_EQ(FarbnameUmrechnen(f.farbe, f.ziel), f.ergebnis);
        EXPECT_EQ(f.farbe, f.danach);
    }
}

// Every name goes to its number, its HTML text and its RGB text and back; names that
// share a colour come back as the first row of that colour.
TEST(Farbnamentabelle, JederNameHinUndZurueck)
{
    std::map<COLORREF, std::wstring> erste;
    // emplace leaves an existing entry alone, so the first row of each colour stays in the map.
    // The 145 rows with nine repeated colours leave 136 entries.
    for (const auto& zeile : qx::Farbnamentabelle())
        erste.emplace(zeile.Farbe, zeile.Name);
    EXPECT_EQ(erste.size(), 136u);  // nine colours have two names
    for (const auto& zeile : qx::Farbnamentabelle()) {
        SCOPED_TRACE(zeile.Name);
        std::wstring name = zeile.Name;
        const Text nummer = FarbnameUmrechnen(name, 3);
        ASSERT_TRUE(nummer);
        const COLORREF farbe = std::stoul(*nummer);
        EXPECT_EQ(farbe, zeile.Farbe);
        std::wstring html = FarbeAlsHtml(farbe);
        EXPECT_EQ(HtmlAlsFarbe(html), farbe);
        EXPECT_EQ(FarbnameUmrechnen(html, 1), erste[farbe]);
        std::wstring rgb = *FarbnameUmrechnen(name, 4);
        EXPECT_EQ(FarbnameUmrechnen(rgb, 1), erste[farbe]);
    }
    // The texts need variables of their own, because FarbnameUmrechnen rewrites its first argument
    // and cannot take a temporary.
    std::wstring cyan = L"cyan", grey = L"grey";
    std::wstring cyanHtml = *FarbnameUmrechnen(cyan, 2), greyRgb = *FarbnameUmrechnen(grey, 4);
    EXPECT_EQ(FarbnameUmrechnen(cyanHtml, 1), L"aqua");
    EXPECT_EQ(FarbnameUmrechnen(greyRgb, 1), L"gray");
}

TEST(FarbeWaehlen, StartfarbeAusFFARBEUndGewaehlteFarbeWirdGespeichert)
{
    EigeneEinstellungen eigene;
    ScriptedDialogs dialoge;
    // Nothing is stored yet, so the dialog has to open with 12632256 (0xC0C0C0). The answer is
    // then kept as decimal text: RGB(1, 2, 3) is 1 + 2 * 256 + 3 * 65536 = 197121.
    dialoge.Erwarte(FarbFrage{12632256u, L"Titel"}, RGB(1, 2, 3));
    EXPECT_EQ(qx::FarbeWaehlen(std::nullopt, L"Titel"), RGB(1, 2, 3));
    EXPECT_EQ(GetSetting(L"Optionen", L"FFARBE", L""), std::to_wstring(RGB(1, 2, 3)));

    // A colour passed in goes before the stored one, and an empty title reaches the dialog as no
    // title. The dialog is cancelled here, so the stored colour must stay as it was.
    dialoge.Erwarte(FarbFrage{255u, std::nullopt}, std::nullopt);
    EXPECT_EQ(qx::FarbeWaehlen(255u, L""), std::nullopt);
    EXPECT_EQ(GetSetting(L"Optionen", L"FFARBE", L""), std::to_wstring(RGB(1, 2, 3)));

    // With no colour passed in, the dialog now starts from the one stored by the first call.
    dialoge.Erwarte(FarbFrage{RGB(1, 2, 3), std::nullopt}, RGB(9, 9, 9));
    EXPECT_EQ(qx::FarbeWaehlen(std::nullopt, L""), RGB(9, 9, 9));
}
