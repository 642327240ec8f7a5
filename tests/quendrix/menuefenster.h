#pragma once

#include "tests/quendrix/hauptfenster_fixture.h"
#include "tests/support/recording_starter.h"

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
        Aktualisiert.push_back(
            {Adresse, Text1().Text(), Text1b().Text(), File1().Pattern(), ListView1().MultiSelect()});
        Form1::Aktualisieren(Adresse);
    }
};

// A test of the main window's menus: the noting main window, a read-files folder and a
// system temp folder in the test's folder (the selection page of parallel tests stays
// apart), and starts recorded.
class MenueFenster : public HauptfensterTest {
protected:
    MenueFenster() { SaveSetting(L"Optionen", L"OrdnerGeleseneTitel", gelesen); }

    // Starts the noting main window on the settings written so far; what the start-up
    // itself read and played is forgotten.
    void Starten()
    {
        auto fenster = std::make_unique<NotierendesForm1>();
        notiert = fenster.get();
        Laden(true, std::move(fenster));
        EXPECT_TRUE(StartAbgeschlossen());
        notiert->Aktualisiert.clear();
        klang.Vergessen();
    }

    RecordingStarter starter;
    const std::wstring gelesen = basis.Ordner(L"Gelesen");
    const std::wstring temp = basis.Ordner(L"Temp") + L"\\";
    const Umgebung tmpVariable{L"TMP", temp};
    const Umgebung tempVariable{L"TEMP", temp};
    NotierendesForm1* notiert = nullptr;
};
