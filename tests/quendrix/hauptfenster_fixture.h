#pragma once

#include "common/host/hauptfenster.h"
#include "common/runtime/einstellungen.h"
#include "common/runtime/programm.h"
#include "common/runtime/ressourcen.h"
#include "common/util/pfade.h"
#include "common/util/textdateien.h"
#include "quendrix/form1/form1.h"
#include "tests/common/util_testhilfen.h"
#include "tests/support/eigene_einstellungen.h"
#include "tests/support/recording_sound.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/warten.h"

#include <gtest/gtest.h>

#include <shlobj.h>

#include <memory>
#include <string>

// Quendrix's main window on a settings tree of the test's own, with a folder of the
// test's own for its files; sounds are recorded and questions answered by script.
class HauptfensterTest : public testing::Test {
protected:
    ~HauptfensterTest() override
    {
        if (form1 && form1->Loaded()) {
            SaveSetting(L"Optionen", L"EinstellungenimPCbeimBeendenLoeschen", L"0");
            form1->Unload();
        }
        HostSetzen(nullptr);
        DeleteFileW(Startmenueeintrag().c_str());
    }

    // The program's entry in the Start menu, whose absence the shut-down offers to mend.
    static std::wstring Startmenueeintrag()
    {
        return SpezialordnerPfad(CSIDL_PROGRAMS, true, false).value_or(L"") + L"\\" + Programm().Produktname + L".lnk";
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
            TextdateiSchreiben(Startmenueeintrag(), L"", true);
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

    bool Gespielt(const wchar_t* name) const
    {
        const std::string_view daten = RessourceDaten(name, L"MUSIK");
        for (const auto& aufruf : klang.Aufrufe())
            if (!aufruf.Stopp && aufruf.Daten == daten)
                return true;
        return false;
    }

    EigeneEinstellungen einstellungen;
    RecordingSound klang;
    ScriptedDialogs dialoge;
    Testordner basis;
    std::unique_ptr<quendrix::Form1> form1;
};
