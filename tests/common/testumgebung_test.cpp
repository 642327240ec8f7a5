#include <gtest/gtest.h>
#include <windows.h>

// The prefix the tests run in (scripts/wine-env.sh): German, so that the platform's own
// texts and formats are the German ones the tests expect, and without the drive Z: (the
// whole Linux file system), over which a walk across all drives would never end.
TEST(Testumgebung, DeutschUndOhneLaufwerkZ)
{
    EXPECT_EQ(PRIMARYLANGID(LANGIDFROMLCID(GetUserDefaultLCID())), LANG_GERMAN);
    EXPECT_EQ(GetDriveTypeW(L"Z:\\"), static_cast<UINT>(DRIVE_NO_ROOT_DIR));
}
