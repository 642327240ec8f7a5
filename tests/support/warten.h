#pragma once

#include "common/kit/form.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <chrono>
#include <string>

// How long a test waits for what it expects before it fails. Generous: on a busy machine
// timers and other processes run late, and a waiting test costs nothing once it holds.
inline constexpr std::chrono::milliseconds kWartefrist{30000};

// Lets the thread's messages and timers run until `bedingung` holds. Fails (use it in
// ASSERT_TRUE or EXPECT_TRUE) with `was` in the message when it has not held after the
// deadline. Checks `bedingung` first, so what already holds costs no wait.
template <class Bedingung>
[[nodiscard]] testing::AssertionResult WartenBis(Bedingung bedingung, const std::string& was,
                                   std::chrono::milliseconds frist = kWartefrist)
{
    const ULONGLONG ende = GetTickCount64() + static_cast<ULONGLONG>(frist.count());
    for (;;) {
        if (bedingung())
            return testing::AssertionSuccess();
        if (GetTickCount64() >= ende)
            return testing::AssertionFailure() << "still waiting after " << frist.count() << " ms for " << was;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
        kit::DoEvents();
    }
}
