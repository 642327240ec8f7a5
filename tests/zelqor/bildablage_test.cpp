#include "zelqor/bild/bildablage.h"
#include "zelqor/bild/pixelbild.h"

#include <gtest/gtest.h>

namespace {

// The clipboard picture scaled in place: by a factor, or to a given size; the picture's
// halves stay where they were. Uses the display's clipboard.
TEST(BildablageExklusiv, ZwischenablageBildSkalieren)
{
    const uint32_t rot = zelqor::AlsPixel(RGB(255, 0, 0)), blau = zelqor::AlsPixel(RGB(0, 0, 255));
    zelqor::Pixelbild bild(40, 20, rot);
    for (int y = 0; y < 20; ++y)
        for (int x = 20; x < 40; ++x)
            bild.at(x, y) = blau;
    const struct {
        int breite, hoehe;
        double faktor;
        bool skaliert;
        int neueBreite, neueHoehe;
    } faelle[] = {
        {0, 0, 2, true, 20, 10},
        {32, 32, 0, true, 32, 32},
        {0, 0, 50, false, 40, 20},  // less than a pixel: the picture stays
        {0, 32, 0, false, 40, 20},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.faktor);
        ASSERT_TRUE(zelqor::BildInZwischenablage(bild));
        EXPECT_EQ(zelqor::ZwischenablageBildSkalieren(fall.breite, fall.hoehe, fall.faktor), fall.skaliert);
        const auto neu = zelqor::BildAusZwischenablage();
        ASSERT_TRUE(neu);
        EXPECT_EQ(neu->breite, fall.neueBreite);
        EXPECT_EQ(neu->hoehe, fall.neueHoehe);
        EXPECT_EQ(neu->at(0, 0) & 0xFFFFFF, rot);
        EXPECT_EQ(neu->at(neu->breite - 1, neu->hoehe - 1) & 0xFFFFFF, blau);
    }
}

}  // namespace
