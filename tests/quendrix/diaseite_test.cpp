/*
 * Checks the page text built for one picture and one effect number, and the list of effect names.
 * The page is split at line ends and compared by fixed index, which works because 24 lines are
 * expected for each table row: an effect without a transition leaves its line empty instead of
 * dropping it. The second test walks the names by number and gathers the numbers that are marked
 * bold.
 */
#include "shared_windows/diaschau/diaseite.h"
#include "shared_windows/diaschau/effekte.h"
#include "common/util/texte.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::wstring> Zeilen(const std::wstring& text) { return qx::Teilen(text, L"\r\n"); }

TEST(DiaSeite, UebergangUndBildzeileJeEffekt)
{
    const std::wstring pfad = L"C:\\Fotos\\Ä 1.JPG";
    // A null pointer in uebergang, body or bild means that the line is not checked, while an empty
    // text demands an empty line, as for effect 28. Effect 25 stands here twice, since the bar
    // changes the picture's height: 87% with it, 100% and no spacing without it.
    struct Fall {
        int effekt;
        bool leiste;
        const wchar_t* uebergang;
        const wchar_t* body;
        const wchar_t* bild;
    } faelle[] = {
        {0, true, L"<meta http-equiv=Page-Exit content=\"RevealTrans (Duration=1,Transition=0)\" >",
         L"<body bgcolor=#000030>",
         L"<a target=_self href=\"c:\\fotos\\ä 1.jpg\"><img src=\"C:\\Fotos\\Ä 1.JPG\" alt=\"Ä 1.JPG öffnen... / Menü mit "
         L"re. Maustaste\" border=0 vspace=21 hspace=0 width=\"100%\" height=\"80%\"></a>"},
        {23, true, L"<meta http-equiv=Page-Exit content=\"RevealTrans (Duration=1,Transition=23)\" >", nullptr, nullptr},
        {24, true, L"<meta http-equiv=Page-Exit content=\"blendTrans (Duration=2,Transition=23)\"> ", nullptr, nullptr},
        {25, true, L"<meta http-equiv=Page-Exit content=\"blendTrans (Duration=1,Transition=12)\"> ",
         L"<body bgcolor=#000030>",
         L"<a target=_self href=\"c:\\fotos\\ä 1.jpg\"><img src=\"C:\\Fotos\\Ä 1.JPG\" alt=\"Ä 1.JPG öffnen... / Menü mit "
         L"re. Maustaste\" border=0 vspace=21 hspace=0 width=\"100%\" height=\"87%\"></a>"},
        {27, true, L"<meta http-equiv=Page-Exit content=\"RevealTrans (Duration=2,Transition=23)\"> ", nullptr, nullptr},
        {28, true, L"", L"<body bgcolor=white>",
         L"<a target=_self href=\"c:\\fotos\\ä 1.jpg\"><img src=\"C:\\Fotos\\Ä 1.JPG\" alt=\"Ä 1.JPG öffnen... / Menü mit "
         L"re. Maustaste\" width=\"100%\" height=\"100%\"></a>"},
        {29, true, L"", L"<body bgcolor=white>", nullptr},
        {32, true, L"", nullptr, nullptr},
        {33, true, L"<meta http-equiv=Page-Exit content=\"blendTrans (Duration=2,Transition=23)\"> ", nullptr, nullptr},
        // The bar hidden: the picture fills the page, without alt text.
        {25, false, nullptr, nullptr,
         L"<a target=_self href=\"c:\\fotos\\ä 1.jpg\"><img src=\"C:\\Fotos\\Ä 1.JPG\" alt=\"\" border=0 vspace=0 "
         L"hspace=0 width=\"100%\" height=\"100%\"></a>"},
    };
    for (const Fall& fall : faelle) {
        const auto zeilen = Zeilen(qx::DiaSeiteText(pfad, fall.effekt, fall.leiste, 381));
        // The indexes below run up to 23, so a shorter page has to end the test here.
        ASSERT_EQ(zeilen.size(), 24u) << fall.effekt;
        EXPECT_EQ(zeilen[0], L"<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">");
        if (fall.uebergang) {
            EXPECT_EQ(zeilen[2], fall.uebergang) << fall.effekt;
        }
        if (fall.body) {
            EXPECT_EQ(zeilen[16], fall.body) << fall.effekt;
        }
        if (fall.bild) {
            EXPECT_EQ(zeilen[19], fall.bild) << fall.effekt;
        }
        EXPECT_EQ(zeilen[22], L"<center>Menü: rechte Maustaste</center>");
        EXPECT_EQ(zeilen[23], L"</font></body></html>");
    }
}

TEST(DiaSeite, EffektlisteMitIhrenFettenZeilen)
{
    EXPECT_EQ(std::wstring(qx::Bildübergang(0)), L"Box-Effekt von außen nach innen 0  (System)");
    EXPECT_EQ(std::wstring(qx::Bildübergang(33)), L"> Einblenden-Effekt schwarz 33 (intern programmiert)");
    // 33 is the last number with a name; the one after it gives an empty text and no failure.
    EXPECT_EQ(std::wstring(qx::Bildübergang(34)), L"");
    std::vector<int> fett;
    for (int i = 0; i < qx::kEffekte; ++i) {
        // Each text has to contain its own number, which ties the list's order to the effect
        // numbers.
        EXPECT_NE(std::wstring(qx::Bildübergang(i)).find(std::to_wstring(i)), std::wstring::npos) << i;
        if (qx::EffektFett(i))
            fett.push_back(i);
    }
    EXPECT_EQ(fett, (std::vector<int>{23, 24, 27, 29, 30, 31}));
}

}  // namespace
