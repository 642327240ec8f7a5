#include <windows.h>
#include <commctrl.h>
#include <objbase.h>

#include <gtest/gtest.h>

#include "common/kit/controls/menu.h"
#include "common/kit/controls/toolbar.h"
#include "common/kit/fenster.h"
#include "tests/support/recording_sound.h"
#include "tests/support/recording_starter.h"
#include "tests/support/scripted_dialogs.h"

namespace {

// Windows of the registry that a test opened start afresh in the next test.
class FensterJeTest : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override { kit::FensterVerwerfen(); }
};

}  // namespace

int wmain(int argc, wchar_t** argv)
{
    OleInitialize(nullptr);
    INITCOMMONCONTROLSEX icc{sizeof(icc), ICC_WIN95_CLASSES | ICC_STANDARD_CLASSES | ICC_USEREX_CLASSES};
    InitCommonControlsEx(&icc);
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new FensterJeTest);
    // No test may block on a real dialog, start a program or play a sound by accident:
    // these answer, record and fail unscripted questions wherever a test installs nothing.
    ScriptedDialogs keineDialoge;
    RecordingStarter keineStarts;
    RecordingSound keineKlaenge;
    kit::PopupAnzeigeSetzen([](HMENU, HWND, POINT, UINT) {
        ADD_FAILURE() << "a pop-up menu was shown that the test did not expect";
        return 0;
    });
    kit::ToolbarAnpassungSetzen([](kit::Toolbar&) { ADD_FAILURE() << "the toolbar's customise dialog was opened"; });
    const int result = RUN_ALL_TESTS();
    OleUninitialize();
    return result;
}
