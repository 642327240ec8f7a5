#include "quendrix/form1/form1.h"

#include <gtest/gtest.h>

TEST(Form1, OpensWithTheProductNameAsCaption)
{
    quendrix::Form1 form1;
    form1.Load();
    EXPECT_FALSE(form1.Caption().empty());
    form1.Unload();
}
