#pragma once

#include "common/host/hauptfenster.h"
#include "common/runtime/einstellungen.h"
#include "quendrix/form1/form1.h"
#include "tests/support/programmfenster_test.h"
#include "tests/support/warten.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

// Quendrix's main window on a settings tree of the test's own, with a folder of the
// test's own for its files; sounds are recorded and questions answered by script.
class HauptfensterTest : public ProgrammfensterTest {
protected:
    ~HauptfensterTest() override
    {
        if (form1 && form1->Loaded()) {
            SaveSetting(L"Optionen", L"EinstellungenimPCbeimBeendenLoeschen", L"0");
            form1->Unload();
        }
        HostSetzen(nullptr);
    }

    // Loads the main window and waits until its start-up timers have run, so that none
    // of them acts in the middle of the test.
    void Starten(bool mitStartmenueeintrag = true)
    {
        Laden(mitStartmenueeintrag);
        EXPECT_TRUE(StartAbgeschlossen());
    }

    // Loads the main window; its start-up timers are still to run.
    void Laden(bool mitStartmenueeintrag = true, std::unique_ptr<quendrix::Form1> fenster = nullptr)
    {
        if (mitStartmenueeintrag)
            StartmenueeintragAnlegen();
        form1 = fenster ? std::move(fenster) : std::make_unique<quendrix::Form1>();
        HostSetzen(form1.get());
        form1->Load();
    }

    // Waits until the start-up timer, the second layout pass and the filter the start-up
    // set off have run: a tick of theirs would otherwise come in the middle of what the
    // test does (and wait for its end).
    testing::AssertionResult StartAbgeschlossen()
    {
        return WartenBis(
            [&] { return !form1->TimerStarten.Enabled() && !form1->Timer3.Enabled() && !form1->TimerFilter.Enabled(); },
            "the end of the start-up, the second layout pass and the start-up's filter");
    }

    std::unique_ptr<quendrix::Form1> form1;
};
