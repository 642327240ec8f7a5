#pragma once

#include "common/host/hauptfenster.h"
#include "common/kit/form.h"
#include "common/runtime/einstellungen.h"
#include "tests/support/programmfenster_test.h"
#include "tests/support/recording_starter.h"
#include "tests/support/warten.h"
#include "zelqor/form1/form1.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

// Zelqor's snapshot window on a settings tree of the test's own, with the picture cache
// in a folder of the test's own; sounds and starts are recorded, questions scripted.
class SchnappschussTest : public ProgrammfensterTest {
protected:
    ~SchnappschussTest() override
    {
        if (form1 && form1->Loaded())
            form1->Unload();
        HostSetzen(nullptr);
    }

    // Starts the window with the cache in the test's folder (unless mitCache is false).
    void Starten(bool mitCache = true)
    {
        StartmenueeintragAnlegen();
        if (mitCache) {
            CreateDirectoryW(Cache().c_str(), nullptr);
            SaveSetting(L"Optionen", L"OrdnerBilderTemp", Cache());
        }
        // The pointer away from where the window opens: over a control it shows the control's
        // tip in the caption.
        SetCursorPos(GetSystemMetrics(SM_CXSCREEN) - 1, GetSystemMetrics(SM_CYSCREEN) - 1);
        form1 = std::make_unique<zelqor::Form1>();
        HostSetzen(form1.get());
        form1->Show();
        kit::DoEvents();
    }

    std::wstring Cache() const { return basis.Pfad() + L"cache\\"; }

    RecordingStarter starter;
    std::unique_ptr<zelqor::Form1> form1;
};
