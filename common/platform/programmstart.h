#pragma once

#include <windows.h>

#include <string>

// How a start went.
struct StartErgebnis {
    bool Erfolg = false;
    DWORD Fehler = 0;     // the platform's error code when Erfolg is false
    int ShellCode = 0;    // as ShellExecute reports it: above 32 on success, else an SE_ERR_ code
                          // (2 file not found, 31 no program associated with the file)
    DWORD ProzessId = 0;  // the started process, 0 when the shell did not name one
};

// Opening files and starting programs. Every start of both programs goes through the
// installed Programmstarter; tests install a recording one.
//
// Paths are never pasted into a command line as they are: ShellAusfuehren takes the
// file as its own argument, and every path in a command line for BefehlAusfuehren or
// ProzessStarten goes through qx::ArgumentQuoten.
class Programmstarter {
public:
    virtual ~Programmstarter() = default;

    // The shell's verb ("" the file's default verb, "open", "properties" ...) on datei,
    // with parameter, in ordner, with the show command anzeige (an SW_ value), owned by
    // besitzer. Shows no error box of its own.
    virtual StartErgebnis ShellAusfuehren(const std::wstring& verb, const std::wstring& datei,
                                          const std::wstring& parameter = L"", const std::wstring& ordner = L"",
                                          int anzeige = SW_SHOWNORMAL, HWND besitzer = nullptr) = 0;

    // Runs a command line as the script host's shell does: its first word (in double
    // quotes when it holds blanks) is opened through the shell with the file's default
    // verb, the rest is handed over as parameters. Does not wait.
    virtual StartErgebnis BefehlAusfuehren(const std::wstring& befehlszeile, int anzeige = SW_SHOWNORMAL) = 0;

    // Creates a process from a command line in ordner ("" the current folder) with the
    // show command anzeige. Does not wait.
    virtual StartErgebnis ProzessStarten(const std::wstring& befehlszeile, const std::wstring& ordner = L"",
                                         int anzeige = SW_SHOWNORMAL) = 0;
};

// The installed starter (the real one unless another is installed).
Programmstarter& Starter();

// Installs another starter; nullptr installs the real one again.
void StarterSetzen(Programmstarter* starter);
