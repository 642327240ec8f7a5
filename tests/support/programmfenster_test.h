#pragma once

#include "common/runtime/programm.h"
#include "common/runtime/ressourcen.h"
#include "common/util/pfade.h"
#include "common/util/textdateien.h"
#include "tests/common/util_testhilfen.h"
#include "tests/support/eigene_einstellungen.h"
#include "tests/support/recording_sound.h"
#include "tests/support/scripted_dialogs.h"

#include <gtest/gtest.h>

#include <shlobj.h>

#include <string>

// What the tests of both programs' main windows share: a settings tree and a folder of
// the test's own, recorded sounds, scripted questions, and the program's entry in the
// Start menu, whose absence the shut-down offers to mend.
class ProgrammfensterTest : public testing::Test {
protected:
    ~ProgrammfensterTest() override { DeleteFileW(Startmenueeintrag().c_str()); }

    static std::wstring Startmenueeintrag()
    {
        return SpezialordnerPfad(CSIDL_PROGRAMS, true, false).value_or(L"") + L"\\" + Programm().Produktname + L".lnk";
    }
    static void StartmenueeintragAnlegen() { TextdateiSchreiben(Startmenueeintrag(), L"", true); }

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
};
