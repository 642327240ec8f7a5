/*
 * Checks that the test program runs and can call Win32.
 */
#include <gtest/gtest.h>
#include <windows.h>

TEST(Smoke, RunsUnderWine) { EXPECT_NE(GetModuleHandleW(nullptr), nullptr); }
