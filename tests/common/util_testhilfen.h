#pragma once

#include "tests/support/warten.h"

#include <windows.h>

#include <filesystem>
#include <string>
#include <string_view>

// Helpers of the utility-layer tests.

// A fresh folder in the temp folder for one test, removed with everything in it at the
// end. Paths are handed out with "\" separators.
class Testordner {
public:
    Testordner()
    {
        wchar_t temp[MAX_PATH + 1];
        GetTempPathW(MAX_PATH + 1, temp);
        // Process ids come again: a folder an earlier process left behind is never reused.
        static int zaehler = 0;
        do {
            pfad_ = std::wstring(temp) + L"qxtest_" + std::to_wstring(GetCurrentProcessId()) + L"_"
                    + std::to_wstring(++zaehler) + L"\\";
        } while (!CreateDirectoryW(pfad_.c_str(), nullptr) && GetLastError() == ERROR_ALREADY_EXISTS);
    }
    ~Testordner()
    {
        std::error_code fehler;
        for (const auto& eintrag : std::filesystem::recursive_directory_iterator(pfad_, fehler))
            SetFileAttributesW(eintrag.path().c_str(), FILE_ATTRIBUTE_NORMAL);
        std::filesystem::remove_all(pfad_, fehler);
    }
    Testordner(const Testordner&) = delete;
    Testordner& operator=(const Testordner&) = delete;

    // The folder, ending in "\".
    const std::wstring& Pfad() const { return pfad_; }
    std::wstring operator/(std::wstring_view name) const { return pfad_ + std::wstring(name); }

    std::wstring Ordner(std::wstring_view name) const
    {
        const std::wstring ziel = *this / name;
        CreateDirectoryW(ziel.c_str(), nullptr);
        return ziel;
    }

    std::wstring Datei(std::wstring_view name, std::string_view bytes = "x") const
    {
        const std::wstring ziel = *this / name;
        HANDLE h = CreateFileW(ziel.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
        DWORD geschrieben = 0;
        WriteFile(h, bytes.data(), static_cast<DWORD>(bytes.size()), &geschrieben, nullptr);
        CloseHandle(h);
        return ziel;
    }

    static std::string Inhalt(const std::wstring& pfad)
    {
        std::string bytes;
        HANDLE h = CreateFileW(pfad.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
        if (h == INVALID_HANDLE_VALUE)
            return "<fehlt>";
        char puffer[4096];
        DWORD n = 0;
        while (ReadFile(h, puffer, sizeof puffer, &n, nullptr) && n > 0)
            bytes.append(puffer, n);
        CloseHandle(h);
        return bytes;
    }

private:
    std::wstring pfad_;
};

// Sets an environment variable for one test and puts the old value back.
class Umgebung {
public:
    Umgebung(const wchar_t* name, const std::wstring& wert) : name_(name)
    {
        wchar_t alt[32768];
        const DWORD n = GetEnvironmentVariableW(name, alt, 32768);
        hatte_ = n > 0;
        if (hatte_)
            alt_.assign(alt, n);
        SetEnvironmentVariableW(name, wert.c_str());
    }
    ~Umgebung() { SetEnvironmentVariableW(name_, hatte_ ? alt_.c_str() : nullptr); }
    Umgebung(const Umgebung&) = delete;
    Umgebung& operator=(const Umgebung&) = delete;

private:
    const wchar_t* name_;
    std::wstring alt_;
    bool hatte_ = false;
};

// Sets the current folder for one test and puts the old one back.
class Arbeitsordner {
public:
    explicit Arbeitsordner(const std::wstring& ordner)
    {
        wchar_t alt[MAX_PATH * 4];
        GetCurrentDirectoryW(MAX_PATH * 4, alt);
        alt_ = alt;
        SetCurrentDirectoryW(ordner.c_str());
    }
    ~Arbeitsordner()
    {
        // A start folder outside the drives cannot be set again; the temp folder then
        // frees the test's folder for removal.
        if (!SetCurrentDirectoryW(alt_.c_str())) {
            wchar_t temp[MAX_PATH + 1];
            GetTempPathW(MAX_PATH + 1, temp);
            SetCurrentDirectoryW(temp);
        }
    }
    Arbeitsordner(const Arbeitsordner&) = delete;
    Arbeitsordner& operator=(const Arbeitsordner&) = delete;

private:
    std::wstring alt_;
};

// A key press waiting in this thread's input queue while the object lives, as long
// loops see it when the user presses a key (or only the release of a key pressed before
// the loop began). The key goes to a window of this thread brought to the front; the end
// removes the window and its pending input.
// Injected input goes to whichever thread owns the foreground window of the display, so
// tests that use this run one at a time (their suite's name ends in "Exklusiv", see
// tests/CMakeLists.txt). A window of a test running beside it may still take the
// foreground between bringing this one to the front and the key: then it is sent again.
class WartendeEingabe {
public:
    enum Art { DrueckenUndLoslassen, NurLoslassen };

    explicit WartendeEingabe(Art art = DrueckenUndLoslassen)
    {
        fenster_ = CreateWindowExW(WS_EX_TOPMOST, L"STATIC", L"Eingabe", WS_POPUP | WS_VISIBLE, 0, 0, 40, 40,
                                   nullptr, nullptr, nullptr, nullptr);
        Leeren();
        Senden(art);
    }
    // Sends the key again, the queue left as it is.
    void Senden(Art art)
    {
        INPUT taste[2] = {};
        taste[0].type = INPUT_KEYBOARD;
        taste[0].ki.wVk = VK_F13;
        taste[1] = taste[0];
        taste[1].ki.dwFlags = KEYEVENTF_KEYUP;
        const bool druck = art == DrueckenUndLoslassen;
        // Checked right after sending: waiting lets messages run, which would take the key.
        const auto angekommen = [&] {
            SetForegroundWindow(fenster_);
            SetFocus(fenster_);
            SendInput(druck ? 2 : 1, druck ? taste : taste + 1, sizeof(INPUT));
            MSG msg;
            return druck ? PeekMessageW(&msg, nullptr, WM_KEYDOWN, WM_KEYDOWN, PM_NOREMOVE) != 0
                         : GetInputState() != 0;
        };
        EXPECT_TRUE(WartenBis(angekommen, "the injected key in this thread's input queue"));
    }
    ~WartendeEingabe()
    {
        Leeren();
        DestroyWindow(fenster_);
    }
    WartendeEingabe(const WartendeEingabe&) = delete;
    WartendeEingabe& operator=(const WartendeEingabe&) = delete;

private:
    static void Leeren()
    {
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageW(&msg);
    }
    HWND fenster_ = nullptr;
};
