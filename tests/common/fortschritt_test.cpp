#include "common/util/fortschritt.h"
#include "tests/support/testhost.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(Fortschrittswert, SchrittSetzenVerweigernUndNeubeginn)
{
    struct Fall {
        double aktuell, wert, min, max, erwartet;
    };
    const Fall faelle[] = {
        {0, 10, 0, 100, 10},              // a step of 10
        {0, 0, 0, 100, 10},               // 0 steps like 10
        {20, 5, 0, 100, 30},              // so does anything up to 10
        {40, -7, 0, 100, 50},
        {90, 10, 0, 100, 10},             // 100 is the maximum: start again at 10
        {80, 10, 0, 100, 90},
        {40, 30, 0, 100, 30},             // a larger value sets the bar
        {40, 50, 0, 100, 50},
        {40, 100, 0, 100, 10},            // set to the maximum: start again
        {95, 10, 0, 100, 95},             // 105 is refused
        {40, 150, 0, 100, 40},            // out of range: refused
        {40, 32769, 0, 100, 40},          // 32768 / 3 is refused too
        {40, 32768, 0, 100, 40},          // 32768 itself is out of range
        {0, 40000, 0, 20000, 32768.0 / 3},  // above 32768 counts as 32768 / 3
        {12.5, 0, 0, 100, 22},            // the step is rounded, halves to even
        {13.5, 0, 0, 100, 24},
        {12.4, 0, 0, 100, 22},
        {90, 10, 20, 100, 100},           // a minimum above 10 refuses the new start
        {5, 10, 0, 8, 5},                 // a maximum below 15 refuses the step
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.aktuell << " + " << f.wert << " in " << f.min << ".." << f.max);
        EXPECT_DOUBLE_EQ(qx::Fortschrittswert(f.aktuell, f.wert, f.min, f.max), f.erwartet);
    }
}

class FortschrittZeigenTest : public testing::Test {
protected:
    TestHost host;
    kit::ProgressBar& balken = host.ProgressBar1();
};

TEST_F(FortschrittZeigenTest, LegtDenBalkenUeberStatusfeldEinsUndZeigtIhn)
{
    ASSERT_FALSE(balken.Visible());
    FortschrittZeigen(100, 10, true);
    EXPECT_TRUE(balken.Visible());
    EXPECT_EQ(balken.Value(), 10);
    kit::StatusBar& leiste = host.StatusBar1();
    EXPECT_EQ(balken.Left(), 0);
    EXPECT_EQ(balken.Top(), leiste.Top() + 40);
    EXPECT_EQ(balken.Width(), leiste.Panels(1).Width() - 20);
    EXPECT_EQ(balken.Height(), leiste.Height() - 40);

    FortschrittZeigen(100, 100, false);
    EXPECT_FALSE(balken.Visible());
    EXPECT_EQ(balken.Value(), 10);
}

TEST_F(FortschrittZeigenTest, SchritteLaufenBisZumMaximumUndBeginnenBeiZehn)
{
    std::vector<double> werte;
    for (int i = 0; i < 12; ++i) {
        FortschrittZeigen(100, i % 2 ? 10 : 0, true);
        werte.push_back(balken.Value());
    }
    EXPECT_EQ(werte, (std::vector<double>{10, 20, 30, 40, 50, 60, 70, 80, 90, 10, 20, 30}));

    FortschrittZeigen(100, 50, true);
    EXPECT_EQ(balken.Value(), 50);
    FortschrittZeigen(100, 40000, true);
    EXPECT_EQ(balken.Value(), 50);
}

TEST_F(FortschrittZeigenTest, WartendeNachrichtenLaufen)
{
    // A key the user typed reaches its window while a loop shows progress.
    PostMessageW(host.Eingabefeld().hWnd(), WM_CHAR, L'x', 1);
    FortschrittZeigen(100, 10, true);
    EXPECT_EQ(host.Eingabefeld().Text(), L"x");
}

}  // namespace
