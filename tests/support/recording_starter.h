#pragma once

#include "common/platform/programmstart.h"

#include <deque>
#include <string>
#include <vector>

// One call of the starter as the code made it.
struct StartAufruf {
    enum class Weg { Shell, Befehl, Prozess };
    Weg Art = Weg::Shell;
    std::wstring Verb;          // Shell
    std::wstring Datei;         // Shell
    std::wstring Parameter;     // Shell
    std::wstring Ordner;        // Shell, Prozess
    std::wstring Befehlszeile;  // Befehl, Prozess
    int Anzeige = SW_SHOWNORMAL;
    HWND Besitzer = nullptr;    // Shell
};

// The starter of a test: records every call and starts nothing. Each call gets the
// next queued result, or success when none is queued. Installs itself while it lives.
class RecordingStarter final : public Programmstarter {
public:
    RecordingStarter();
    ~RecordingStarter() override;
    RecordingStarter(const RecordingStarter&) = delete;
    RecordingStarter& operator=(const RecordingStarter&) = delete;

    void ErgebnisFolgt(StartErgebnis ergebnis) { ergebnisse_.push_back(ergebnis); }
    const std::vector<StartAufruf>& Aufrufe() const { return aufrufe_; }

    StartErgebnis ShellAusfuehren(const std::wstring& verb, const std::wstring& datei, const std::wstring& parameter,
                                  const std::wstring& ordner, int anzeige, HWND besitzer) override;
    StartErgebnis BefehlAusfuehren(const std::wstring& befehlszeile, int anzeige) override;
    StartErgebnis ProzessStarten(const std::wstring& befehlszeile, const std::wstring& ordner, int anzeige) override;

    // What a call gets when nothing is queued.
    static StartErgebnis Erfolg() { return {true, 0, 42, 0}; }
    // A failed start with the platform's error code and the shell's code.
    static StartErgebnis Fehlschlag(DWORD fehler, int shellCode) { return {false, fehler, shellCode, 0}; }

private:
    StartErgebnis Naechstes(StartAufruf aufruf);

    std::deque<StartErgebnis> ergebnisse_;
    std::vector<StartAufruf> aufrufe_;
    Programmstarter* vorher_;
};
