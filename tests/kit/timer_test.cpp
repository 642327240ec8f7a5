#include "common/kit/controls/timer.h"
#include "common/kit/form.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Runs the thread's messages until the condition holds or the time is up.
bool Warten(const std::function<bool()>& bedingung, DWORD millisekunden = 3000)
{
    const ULONGLONG ende = GetTickCount64() + millisekunden;
    while (!bedingung() && GetTickCount64() < ende) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
        kit::DoEvents();
    }
    return bedingung();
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
    EXPECT_TRUE(Warten([&] { return ticks >= 3; }));
    Warten([] { return false; }, 150);
    EXPECT_EQ(ticks, 3);
    EXPECT_FALSE(Timer1.Enabled());
    Timer1.Enabled(true);  // and runs again
    EXPECT_TRUE(Warten([&] { return ticks >= 4; }));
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
    Warten([] { return false; }, 150);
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
    EXPECT_TRUE(Warten([&] { return einmal == nullptr; }));
    Warten([] { return false; }, 100);
    EXPECT_EQ(ticks, 1);
}

TEST(Timer, NoTickWhileItsHandlerStillRuns)
{
    kit::Timer Timer1;
    int laufend = 0, hoechstens = 0, ticks = 0;
    Timer1.Timer = [&] {
        ++laufend;
        hoechstens = std::max(hoechstens, laufend);
        if (++ticks == 1)
            Warten([] { return false; }, 120);  // lets messages run, as DoEvents loops do
        --laufend;
        if (ticks >= 3)
            Timer1.Enabled(false);
    };
    Timer1.Interval(10);
    EXPECT_TRUE(Warten([&] { return ticks >= 3; }));
    EXPECT_EQ(hoechstens, 1);
}

}  // namespace
