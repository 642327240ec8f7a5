#pragma once

#include "quendrix/form1/form1.h"

#include "common/host/hauptfenster.h"
#include "common/runtime/einstellungen.h"
#include "common/runtime/programm.h"
#include "common/util/pfade.h"
#include "common/util/textdateien.h"
#include "tests/common/util_testhilfen.h"
#include "tests/support/eigene_einstellungen.h"
#include "tests/support/recording_sound.h"
#include "tests/support/recording_starter.h"
#include "tests/support/scripted_dialogs.h"

#include <gtest/gtest.h>

#include <shlobj.h>

#include <memory>
#include <string>
#include <vector>

// The main window that notes how each call of Aktualisieren found the filters and the
// detail list's multi-select state.
class NotierendesForm1 : public quendrix::Form1 {
public:
    struct Aufruf {
        std::wstring Adresse, Namensfilter, Endungsfilter, Muster;
        bool MultiSelect = false;
    };
    std::vector<Aufruf> Aktualisiert;

    void Aktualisieren(const std::wstring& Adresse) override
    {
        Aktualisiert.push_back({Adresse, Text1().Text(), Text1b().Text(), File1().Pattern(), ListView1().MultiSelect()});
        Form1::Aktualisieren(Adresse);
    }
};

// A test of the main window's menus: its own settings tree and test folder, a read-files
// folder inside it, and the recording layers for questions, starts and sounds.
class MenueFenster : public testing::Test {
protected:
    MenueFenster() { SaveSetting(L"Optionen", L"OrdnerGeleseneTitel", gelesen); }
    ~MenueFenster() override
    {
        if (form1 && form1->Loaded()) {
            SaveSetting(L"Optionen", L"EinstellungenimPCbeimBeendenLoeschen", L"0");
            form1->Unload();
        }
        HostSetzen(nullptr);
        DeleteFileW(Startmenueeintrag().c_str());
    }

    static std::wstring Startmenueeintrag()
    {
        return SpezialordnerPfad(CSIDL_PROGRAMS, true, false).value_or(L"") + L"\\" + Programm().Produktname + L".lnk";
    }

    // Starts the main window on the settings written so far.
    void Starten()
    {
        TextdateiSchreiben(Startmenueeintrag(), L"", true);
        form1 = std::make_unique<NotierendesForm1>();
        HostSetzen(form1.get());
        form1->Load();
        form1->Aktualisiert.clear();
    }

    EigeneEinstellungen einstellungen;
    RecordingSound klang;
    ScriptedDialogs dialoge;
    RecordingStarter starter;
    Testordner basis;
    const std::wstring gelesen = basis.Ordner(L"Gelesen");
    std::unique_ptr<NotierendesForm1> form1;
};
