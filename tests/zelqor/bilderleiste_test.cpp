/*
 * Checks the arithmetic behind the picture strip without a window: the files built round a
 * position, the slider's place for an index and back, and the search for an extension in a name.
 */
#include "zelqor/form2_ico/bilderleiste.h"

#include <gtest/gtest.h>

using namespace zelqor;

namespace {

TEST(Bilderleiste, BereichUmDiePosition)
{
    // The range reaches proRahmen files to each side, cut to 0 and dateien - 1: 98 gives 93 to 99.
    // Position 0 first moves to 5, but -4 becomes 0 and gives 0 to 5.
    struct Fall {
        int pos, proRahmen, dateien;
        int erwartetPos, erster, letzter;
    } faelle[] = {
        {0, 5, 100, 5, 0, 10},     // position 0 shows the strip from the first file
        {3, 5, 100, 3, 0, 8},
        {50, 5, 100, 50, 45, 55},
        {98, 5, 100, 98, 93, 99},
        {-4, 5, 100, 0, 0, 5},
        {0, 5, 0, 5, 0, -1},       // an empty folder builds nothing
        {0, 5, 1, 5, 0, 0},
    };
    for (const auto& f : faelle) {
        const auto b = LeistenBereichBerechnen(f.pos, f.proRahmen, f.dateien);
        EXPECT_EQ(b.pos, f.erwartetPos) << f.pos;
        EXPECT_EQ(b.erster, f.erster) << f.pos;
        EXPECT_EQ(b.letzter, f.letzter) << f.pos;
        EXPECT_LE(b.letzter - b.erster + 1, 2 * f.proRahmen + 1);
    }
    EXPECT_EQ(LeistenText(5, 0), L"5/-1");
    EXPECT_EQ(BilderProRahmen(480, 48), 10);
    EXPECT_EQ(BilderProRahmen(20, 48), 1);
}

TEST(Bilderleiste, SchiebereglerUndIndex)
{
    // The slider's middle marks the file, so its top is 100 - 16 / 2 + 4 * index: index 50 gives
    // 292.
    const Schieberegler r{100, 400, 16, 101};  // frame top 100, 400 high, 101 files: 4 px per file
    struct Fall {
        int index, oben;
    } faelle[] = {{0, 92}, {1, 96}, {50, 292}, {100, 492}};
    for (const auto& f : faelle) {
        EXPECT_EQ(PfeilOben(r, f.index), f.oben) << f.index;
        EXPECT_EQ(PfeilposIndex(r, f.oben), f.index) << f.index;
    }
    EXPECT_EQ(PfeilOben(r, 500), 492) << "clamped to the frame's bottom";
    EXPECT_EQ(PfeilBegrenzt(r, 0), 92);
    EXPECT_EQ(PfeilposIndex(r, 94), 0) << "half a step goes to the even neighbour";

    const Schieberegler eins{100, 400, 16, 1};
    EXPECT_EQ(PfeilOben(eins, 0), 92) << "one file: the slider stays at the frame top";
    EXPECT_EQ(PfeilposIndex(eins, 92), 0);
}

TEST(Bilderleiste, EndungImNamen)
{
    EXPECT_TRUE(File_Endungvorhanden(L"Notepad.EXE", L"exe"));
    // A match at the front of the name counts too, not only a real ending.
    EXPECT_TRUE(File_Endungvorhanden(L"exe.txt", L"exe"));
    EXPECT_FALSE(File_Endungvorhanden(L"bild.bmp", L"exe"));
    EXPECT_FALSE(File_Endungvorhanden(L"x", L"x"));
}

}  // namespace
