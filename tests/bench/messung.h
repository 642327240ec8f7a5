#pragma once

#include "common/dialogs/dialoge.h"
#include "common/host/hauptfenster.h"
#include "common/kit/form.h"
#include "common/runtime/einstellungen.h"
#include "common/runtime/programm.h"
#include "common/util/pfade.h"

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// What the benchmarks share: the clock, the median of rounds, a dialogs layer that answers
// every question without showing one, a bare file read and write, a bare walk of a folder,
// the folder of 100,000 files the main window's benchmarks read, and the main window whose
// start-up has ended.
namespace messung {

using Uhr = std::chrono::steady_clock;

inline double Millisekunden(Uhr::time_point von, Uhr::time_point bis)
{
    return std::chrono::duration<double, std::milli>(bis - von).count();
}

inline double Median(std::vector<double> werte)
{
    std::sort(werte.begin(), werte.end());
    return werte[werte.size() / 2];
}

// Prints the minimum, median and maximum of the rounds' figures.
inline void SpanneDrucken(const char* was, const std::vector<double>& werte)
{
    const auto [min, max] = std::minmax_element(werte.begin(), werte.end());
    std::printf("%s over %zu rounds: min %.2f, median %.2f, max %.2f\n", was, werte.size(), *min, Median(werte), *max);
}

// Yes to a Yes/No question, OK to any other; every other dialog is cancelled. Counts the
// questions and keeps the time of the last.
class JaDialoge : public Dialoge {
public:
    std::optional<DateiAuswahl> DateiOeffnen(const DateiDialogOptionen&) override { return std::nullopt; }
    std::optional<DateiAuswahl> DateiSpeichern(const DateiDialogOptionen&) override { return std::nullopt; }
    std::optional<std::wstring> OrdnerWaehlen(const std::wstring&, const std::wstring&, bool) override
    {
        return std::nullopt;
    }
    std::optional<COLORREF> FarbeWaehlen(COLORREF, const std::wstring&) override { return std::nullopt; }
    std::optional<IconAuswahl> IconWaehlen(const std::wstring&, int) override { return std::nullopt; }
    std::optional<std::wstring> DruckerWaehlen() override { return std::nullopt; }
    int Fragen = 0;
    Uhr::time_point LetzteFrage;

protected:
    int MsgBoxZeigen(const std::wstring&, int buttons, const std::wstring&) override
    {
        ++Fragen;
        LetzteFrage = Uhr::now();
        return (buttons & 7) == vbYesNoCancel || (buttons & 7) == vbYesNo ? vbYes : vbOK;
    }
    std::optional<std::wstring> InputBoxZeigen(const std::wstring&, const std::wstring&, const std::wstring&) override
    {
        return std::nullopt;
    }
};

// A bare read of a whole file and a bare write of the same bytes, to compare against.
inline std::string Lesen(const std::wstring& pfad)
{
    std::string bytes;
    HANDLE h = CreateFileW(pfad.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return bytes;
    LARGE_INTEGER groesse{};
    GetFileSizeEx(h, &groesse);
    bytes.resize(static_cast<size_t>(groesse.QuadPart));
    DWORD gelesen = 0;
    ReadFile(h, bytes.data(), static_cast<DWORD>(bytes.size()), &gelesen, nullptr);
    CloseHandle(h);
    bytes.resize(gelesen);
    return bytes;
}

// The same bytes written in one call, nothing else.
inline bool BlossSchreiben(const std::wstring& pfad, const std::string& bytes)
{
    HANDLE h = CreateFileW(pfad.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return false;
    DWORD geschrieben = 0;
    const bool ok = WriteFile(h, bytes.data(), static_cast<DWORD>(bytes.size()), &geschrieben, nullptr) &&
                    geschrieben == bytes.size();
    CloseHandle(h);
    return ok;
}

inline constexpr int kDateien = 100000;

// The bare walk: the folder's files counted by name, nothing else.
inline long Dateizahl(const std::wstring& ordner)
{
    WIN32_FIND_DATAW daten;
    HANDLE suche = FindFirstFileW((ordner + L"*.*").c_str(), &daten);
    if (suche == INVALID_HANDLE_VALUE)
        return 0;
    long anzahl = 0;
    do {
        if (!(daten.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
            ++anzahl;
    } while (FindNextFileW(suche, &daten));
    FindClose(suche);
    return anzahl;
}

// The folder `name` in the program's temp folder with `anzahl` empty files named by
// `dateiname`, made once and kept for later runs (for kDateien some 20 minutes under Wine;
// files made by other means count as well).
template <class Dateiname>
std::wstring Messordner(const wchar_t* name, Dateiname dateiname, int anzahl = kDateien)
{
    const std::wstring ordner = ProgrammTempOrdner(name);
    if (Dateizahl(ordner) >= anzahl)
        return ordner;
    std::printf("making %d files in %ls ...\n", anzahl, ordner.c_str());
    for (int i = 0; i < anzahl; ++i) {
        const std::wstring pfad = ordner + dateiname(i);
        HANDLE h = CreateFileW(pfad.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (h != INVALID_HANDLE_VALUE)
            CloseHandle(h);
    }
    return ordner;
}

// Starts a benchmark as the program `produkt` with no settings.
inline void Vorbereiten(const wchar_t* produkt)
{
    ProgrammProduktnameSetzen(produkt);
    DeleteAllSettings();
}

// The main window (Form1 or a class derived from it), loaded, once its start-up timers,
// second layout pass and start-up filter have run.
template <class Fenster>
std::unique_ptr<Fenster> GestartetesFenster()
{
    auto fenster = std::make_unique<Fenster>();
    HostSetzen(fenster.get());
    fenster->Load();
    while (fenster->TimerStarten.Enabled() || fenster->Timer3.Enabled() || fenster->TimerFilter.Enabled()) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
        kit::DoEvents();
    }
    return fenster;
}

// Ends the benchmark with its settings removed. The window is left to the process's end:
// closing it would ask the shut-down questions.
[[noreturn]] inline void Beenden(bool gelungen)
{
    DeleteAllSettings();
    ExitProcess(gelungen ? 0 : 1);
}

}  // namespace messung
