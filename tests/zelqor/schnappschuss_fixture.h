#pragma once

#include "common/host/hauptfenster.h"
#include "common/kit/form.h"
#include "common/runtime/einstellungen.h"
#include "common/runtime/programm.h"
#include "common/runtime/ressourcen.h"
#include "common/util/pfade.h"
#include "common/util/textdateien.h"
#include "tests/common/util_testhilfen.h"
#include "tests/support/eigene_einstellungen.h"
#include "tests/support/recording_sound.h"
#include "tests/support/recording_starter.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/warten.h"
#include "zelqor/form1/form1.h"

#include <gtest/gtest.h>

#include <shlobj.h>

#include <functional>
#include <memory>
#include <string>

// Zelqor's snapshot window on a settings tree of the test's own, with the picture cache
// in a folder of the test's own; sounds and starts are recorded, questions scripted.
class SchnappschussTest : public testing::Test {
protected:
    ~SchnappschussTest() override
    {
        if (form1 && form1->Loaded())
            form1->Unload();
        HostSetzen(nullptr);
        DeleteFileW(Startmenueeintrag().c_str());
    }

    static std::wstring Startmenueeintrag()
    {
        return SpezialordnerPfad(CSIDL_PROGRAMS, true, false).value_or(L"") + L"\\" + Programm().Produktname + L".lnk";
    }

    // Starts the window with the cache in the test's folder (unless mitCache is false).
    void Starten(bool mitCache = true)
    {
        TextdateiSchreiben(Startmenueeintrag(), L"", true);
        if (mitCache) {
            CreateDirectoryW(Cache().c_str(), nullptr);
            SaveSetting(L"Optionen", L"OrdnerBilderTemp", Cache());
        }
        form1 = std::make_unique<zelqor::Form1>();
        HostSetzen(form1.get());
        form1->Show();
        kit::DoEvents();
    }

    std::wstring Cache() const { return basis.Pfad() + L"cache\\"; }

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
    RecordingStarter starter;
    ScriptedDialogs dialoge;
    Testordner basis;
    std::unique_ptr<zelqor::Form1> form1;
};
