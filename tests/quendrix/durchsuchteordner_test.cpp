/*
 * Checks how a saved list of searched folders becomes the nodes of a tree. The list is read in
 * order: a drive line hangs under the root and becomes the parent of the folder lines after it,
 * until the next drive line. Keys are lower case and unique, the text keeps its spelling, and the
 * number of nodes has a bound that a last node marks when something was left out. The first test
 * compares whole small trees, the second feeds damaged and very long lists.
 */
#include "shared_windows/suche/durchsuchteordner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// "parent > key = text" per node, for short tables.
std::vector<std::wstring> Baum(const std::wstring& text)
{
    std::vector<std::wstring> zeilen;
    for (const qx::Ordnerknoten& k : qx::DurchsuchteOrdnerKnoten(text))
        zeilen.push_back(k.Eltern + L" > " + k.Key + L" = " + k.Text);
    return zeilen;
}

TEST(DurchsuchteOrdner, KnotenAusDerHauptordnerliste)
{
    // Text without a line end gives one node with an empty key that tells the user to refresh the
    // list, whereas line ends alone give no node.
    const struct {
        const char* fall;
        std::wstring text;
        std::vector<std::wstring> baum;
    } faelle[] = {
        {"one drive, two folders", L"C:\\\r\nC:\\Daten\\\r\nC:\\Bilder\\\r\n\r\n",
         {L"arbeitsplatz > c:\\ = C:\\", L"c:\\ > c:\\daten\\ = C:\\Daten\\", L"c:\\ > c:\\bilder\\ = C:\\Bilder\\"}},
        {"two drives", L"C:\\\r\nC:\\a\\\r\nD:\\\r\nD:\\b\\\r\n\r\n",
         {L"arbeitsplatz > c:\\ = C:\\", L"c:\\ > c:\\a\\ = C:\\a\\", L"arbeitsplatz > d:\\ = D:\\",
          L"d:\\ > d:\\b\\ = D:\\b\\"}},
        {"a folder before the first drive is left out", L"C:\\lose\\\r\nC:\\\r\n",
         {L"arbeitsplatz > c:\\ = C:\\"}},
        {"a key met before is left out; a drive met again takes what follows",
         L"C:\\\r\nC:\\A\\\r\nc:\\a\\\r\nD:\\\r\nc:\\\r\nC:\\b\\\r\n",
         {L"arbeitsplatz > c:\\ = C:\\", L"c:\\ > c:\\a\\ = C:\\A\\", L"arbeitsplatz > d:\\ = D:\\",
          L"c:\\ > c:\\b\\ = C:\\b\\"}},
        {"a line without a final line end still counts", L"C:\\\r\nC:\\x\\", {L"arbeitsplatz > c:\\ = C:\\",
                                                                             L"c:\\ > c:\\x\\ = C:\\x\\"}},
        {"no line end at all", L"C:\\", {L"arbeitsplatz >  = Leer. Suchliste aktualisieren."}},
        {"empty", L"", {L"arbeitsplatz >  = Leer. Suchliste aktualisieren."}},
        {"only line ends", L"\r\n\r\n", {}},
        {"a line named like the root", L"C:\\\r\nArbeitsplatz\r\n", {L"arbeitsplatz > c:\\ = C:\\"}},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(Baum(f.text), f.baum) << f.fall;
}

// Damaged or huge lists end and give a tree: binary bytes, a very long line, many lines.
TEST(DurchsuchteOrdner, BeschaedigteUndGrosseListen)
{
    // The drive comes first so that the damaged line has a parent. The codes run from 0 to 255
    // over and over, so NUL, CR and LF occur, but not as a CR LF pair.
    std::wstring binaer = L"C:\\\r\n";
    for (int i = 0; i < 2000; ++i)
        binaer += static_cast<wchar_t>(i % 256);
    binaer += L"\r\n";
    const std::vector<qx::Ordnerknoten> b = qx::DurchsuchteOrdnerKnoten(binaer);
    ASSERT_FALSE(b.empty());
    EXPECT_EQ(b.front().Key, L"c:\\");
    for (const qx::Ordnerknoten& k : b)
        EXPECT_FALSE(k.Key.empty());

    const std::wstring lang(100000, L'x');
    const std::vector<qx::Ordnerknoten> l = qx::DurchsuchteOrdnerKnoten(L"C:\\\r\n" + lang + L"\r\n");
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[1].Text, lang);

    std::wstring viele = L"C:\\\r\n";
    for (int i = 0; i < 100000; ++i)
        viele += L"C:\\Ordner" + std::to_wstring(i % 50000) + L"\\\r\n";  // each twice
    // 50,000 different folders and the drive.
    EXPECT_EQ(qx::DurchsuchteOrdnerKnoten(viele, 100000).size(), 50001u);
    // The tree's bound: the first nodes, then "..." under the root.
    const std::vector<qx::Ordnerknoten> v = qx::DurchsuchteOrdnerKnoten(viele);
    ASSERT_EQ(v.size(), qx::kMaxOrdnerknoten + 1);
    // Node 0 is the drive and node 1 is Ordner0, so the node at index k is Ordner(k - 1).
    EXPECT_EQ(v[qx::kMaxOrdnerknoten - 1].Text, L"C:\\Ordner" + std::to_wstring(qx::kMaxOrdnerknoten - 2) + L"\\");
    EXPECT_EQ(v.back().Eltern, L"arbeitsplatz");
    EXPECT_EQ(v.back().Text, L"...");
    // A list that ends at the bound gets no mark; repeats past it do not count.
    EXPECT_EQ(qx::DurchsuchteOrdnerKnoten(L"C:\\\r\nC:\\a\\\r\nC:\\\r\nc:\\A\\\r\n", 2).size(), 2u);
    EXPECT_EQ(qx::DurchsuchteOrdnerKnoten(L"C:\\\r\nC:\\a\\\r\nC:\\b\\\r\n", 2).back().Text, L"...");
}

}  // namespace
