#include "common/kit/controls/timer.h"
#include "common/kit/form.h"
#include "tests/support/warten.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// A second timer of the same interval as the one under test: while it ticks the given
// number of times, the one under test had as many chances to tick. Bounds what a test
// expects not to happen by ticks instead of a fixed time.
testing::AssertionResult TicksVergehen(int anzahl, int intervall)
{
    kit::Timer zeuge;
    int ticks = 0;
    zeuge.Timer = [&] { ++ticks; };
    zeuge.Interval(intervall);
    return WartenBis([&] { return ticks >= anzahl; }, "ticks of the comparison timer");
}

TEST(Timer, FiresWithoutAFormUntilItStopsItself)
{
    kit::Timer Timer1;
    int ticks = 0;
    Timer1.Timer = [&] {
        if (++ticks == 3)
            Timer1.Enabled(false);
    };
    Timer1.Interval(20);
    ASSERT_TRUE(WartenBis([&] { return ticks >= 3; }, "three ticks"));
    ASSERT_TRUE(TicksVergehen(5, 20));
    EXPECT_EQ(ticks, 3);
    EXPECT_FALSE(Timer1.Enabled());
    Timer1.Enabled(true);  // and runs again
    EXPECT_TRUE(WartenBis([&] { return ticks >= 4; }, "a tick after the restart"));
}

TEST(Timer, IntervalZeroOrDisabledNeverFires)
{
    kit::Timer aus, ohneIntervall;
    int ticks = 0;
    aus.Timer = ohneIntervall.Timer = [&] { ++ticks; };
    aus.Enabled(false);
    aus.Interval(10);
    ohneIntervall.Interval(10);
    ohneIntervall.Interval(0);
    ASSERT_TRUE(TicksVergehen(10, 10));
    EXPECT_EQ(ticks, 0);
}

TEST(Timer, AHandlerMayDestroyItsTimer)
{
    auto einmal = std::make_unique<kit::Timer>();
    int ticks = 0;
    einmal->Timer = [&] {
        ++ticks;
        einmal.reset();
    };
    einmal->Interval(10);
    ASSERT_TRUE(WartenBis([&] { return einmal == nullptr; }, "the handler to destroy its timer"));
    ASSERT_TRUE(TicksVergehen(5, 10));
    EXPECT_EQ(ticks, 1);
}

TEST(Timer, NoTickWhileItsHandlerStillRuns)
{
    kit::Timer Timer1;
    int laufend = 0, hoechstens = 0, ticks = 0;
    bool zeugeGetickt = true;
    Timer1.Timer = [&] {
        ++laufend;
        hoechstens = std::max(hoechstens, laufend);
        if (++ticks == 1)
            zeugeGetickt = TicksVergehen(5, 10);  // lets messages run, as DoEvents loops do
        --laufend;
        if (ticks >= 3)
            Timer1.Enabled(false);
    };
    Timer1.Interval(10);
    ASSERT_TRUE(WartenBis([&] { return ticks >= 3; }, "three ticks"));
    EXPECT_TRUE(zeugeGetickt);
    EXPECT_EQ(hoechstens, 1);
}

}  // namespace
