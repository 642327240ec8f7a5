#include "common/runtime/programm.h"

#include <gtest/gtest.h>

// The test program carries Quendrix's version block; it is read from the running
// module, wherever its file lies.
TEST(Programm, NamesComeFromTheRunningModulesVersionBlock)
{
    EXPECT_EQ(Programm().Firmenname, L"Trelmark");
    EXPECT_FALSE(Programm().Version.empty());
    EXPECT_EQ(Programm().ExeName, L"common_tests");
}
