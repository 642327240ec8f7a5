/*
 * Gives each test a copier window with its own folders on disk. The folders and the host's path
 * are set up before Oeffnen shows the window and waits for its activation; afterwards the window
 * is discarded first, then the folders.
 */
#pragma once

#include "common/kit/fenster.h"
#include "shared_windows/kopierer/form2_ordnerdateien.h"
#include "tests/support/eigene_einstellungen.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/testhost.h"
#include "tests/support/warten.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <string>

// The copier window alone on a test host, with the folders "links" and "rechts" in a fresh
// temp folder that is also the host's "Buch".
class KopiererFenster : public testing::Test {
protected:
    KopiererFenster()
    {
        wchar_t temp[MAX_PATH];
        GetTempPathW(MAX_PATH, temp);
        // The process id keeps test programs running side by side apart.
        ordner_ = std::wstring(temp) + L"qxkopiererfenster_" + std::to_wstring(GetCurrentProcessId()) + L"\\";
        std::filesystem::create_directories(ordner_ + L"links");
        std::filesystem::create_directories(ordner_ + L"rechts");
        host.Buch = ordner_;
    }
    ~KopiererFenster() override
    {
        kit::FensterVerwerfen();
        std::error_code egal;
        // The error_code overload does not throw, so a leftover file cannot end the destructor
        // with an exception.
        std::filesystem::remove_all(ordner_, egal);
    }
    static Form2_OrdnerDateien& Fenster() { return kit::Fenster<Form2_OrdnerDateien>(); }
    void Oeffnen()
    {
        Form2_OrdnerDateien& f = Fenster();
        f.Show();
        // A failed ASSERT leaves only Oeffnen; the calling test runs on.
        ASSERT_TRUE(WartenBis([&] { return f.Aktiviert; }, "the copier's first activation"));
    }

    EigeneEinstellungen einstellungen;
    ScriptedDialogs dialoge;
    TestHost host;
    std::wstring ordner_;
};

