/*
 * Drives a progress bar through its wrapper and checks the result twice, once through the
 * wrapper's own getters and once by asking the native window with PBM_ messages. Two tests use a
 * form that creates its bar while loading; the third sets the properties first and creates the
 * window afterwards.
 */
#include "common/kit/controls/progressbar.h"
#include "common/kit/form.h"

#include <commctrl.h>
#include <gtest/gtest.h>

namespace {

class Balkenform : public kit::Form {
public:
    kit::ProgressBar ProgressBar1;
    void Form_Load() override { ProgressBar1.Erstellen(*this, 0, 0, 3000, 300); }
};

int Position(const kit::ProgressBar& balken)
{
    return static_cast<int>(SendMessageW(balken.hWnd(), PBM_GETPOS, 0, 0));
}

TEST(ProgressBar, ValueIsClampedToTheRange)
{
    Balkenform form;
    form.Load();
    auto& balken = form.ProgressBar1;
    const struct {
        double wert;
        double erwartet;
    } faelle[] = {{50, 50}, {105, 100}, {-3, 0}, {100, 100}, {10922.67, 100}, {33.4, 33.4}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.wert);
        balken.Value(fall.wert);
        EXPECT_DOUBLE_EQ(balken.Value(), fall.erwartet);
        // The wrapper keeps fractions while the window holds whole numbers, rounded half up: 33.4
        // reads back as 33.4, but the position is int(33.9) = 33.
        EXPECT_EQ(Position(balken), static_cast<int>(fall.erwartet + 0.5));
    }
    form.Unload();
}

TEST(ProgressBar, RangeChangesPullTheValueInAndRefuseAnEmptyRange)
{
    Balkenform form;
    form.Load();
    auto& balken = form.ProgressBar1;
    balken.Value(80);
    // The value 80 lies above the new maximum and is pulled down to 50.
    balken.Max(50);
    EXPECT_EQ(balken.Value(), 50);
    // FALSE asks PBM_GETRANGE for the upper limit.
    EXPECT_EQ(SendMessageW(balken.hWnd(), PBM_GETRANGE, FALSE, 0), 50);
    balken.Min(60);  // not below Max: refused
    EXPECT_EQ(balken.Min(), 0);
    balken.Max(0);
    EXPECT_EQ(balken.Max(), 50);
    balken.Min(20);
    // The range is now 20 to 50, so 5 is raised to 20.
    balken.Value(5);
    EXPECT_EQ(balken.Value(), 20);
    EXPECT_EQ(Position(balken), 20);
    form.Unload();
}

TEST(ProgressBar, PropertiesSetBeforeCreationReachTheWindow)
{
    kit::Form form;
    form.Load();
    kit::ProgressBar balken;
    balken.Max(200);
    balken.Value(150);
    balken.Scrolling(kit::ccScrollingSmooth);
    balken.Erstellen(form, 0, 0, 3000, 300);
    EXPECT_EQ(Position(balken), 150);
    EXPECT_EQ(SendMessageW(balken.hWnd(), PBM_GETRANGE, FALSE, 0), 200);
    EXPECT_TRUE(GetWindowLongPtrW(balken.hWnd(), GWL_STYLE) & PBS_SMOOTH);
    balken.Zerstoeren();
    form.Unload();
}

}  // namespace
