#pragma once

#include <windows.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// Answers the shell's own confirmation boxes ("Bestätigung: Objekt löschen" ...) while it
// lives, as a user would: a thread looks for visible dialog windows of this process and
// presses "Ja", else OK (Wine's shell cancels the whole operation on "Ja zu allen" sent
// as a command, so each box is answered on its own). The real file operation runs; the titles of
// the boxes it answered are kept. Message boxes of the programs never get here: they go
// through the dialogs layer.
class ShellBestaetigung {
public:
    ShellBestaetigung()
        : faden_([this] {
              while (!ende_) {
                  EnumWindows(&ShellBestaetigung::Fenster, reinterpret_cast<LPARAM>(this));
                  Sleep(20);
              }
          })
    {
    }
    ~ShellBestaetigung()
    {
        ende_ = true;
        faden_.join();
    }
    ShellBestaetigung(const ShellBestaetigung&) = delete;
    ShellBestaetigung& operator=(const ShellBestaetigung&) = delete;

    std::vector<std::wstring> Beantwortet() const
    {
        std::lock_guard sperre(mutex_);
        return titel_;
    }

private:
    static BOOL CALLBACK Fenster(HWND fenster, LPARAM daten)
    {
        DWORD prozess = 0;
        GetWindowThreadProcessId(fenster, &prozess);
        wchar_t klasse[16] = {};
        GetClassNameW(fenster, klasse, 16);
        if (prozess != GetCurrentProcessId() || !IsWindowVisible(fenster) || std::wstring(klasse) != L"#32770")
            return TRUE;
        auto* selbst = reinterpret_cast<ShellBestaetigung*>(daten);
        const HWND ja = GetDlgItem(fenster, IDYES);
        const int knopf = ja && IsWindowEnabled(ja) ? IDYES : IDOK;
        wchar_t titel[256] = {};
        GetWindowTextW(fenster, titel, 256);
        {
            std::lock_guard sperre(selbst->mutex_);
            if (selbst->gesehen_.Neu(fenster))
                selbst->titel_.push_back(titel);
        }
        PostMessageW(fenster, WM_COMMAND, MAKEWPARAM(knopf, BN_CLICKED), 0);
        return TRUE;
    }

    // Each box is counted once, however often it is seen before it closes.
    struct Gesehen {
        std::vector<HWND> fenster;
        bool Neu(HWND h)
        {
            if (std::find(fenster.begin(), fenster.end(), h) != fenster.end())
                return false;
            fenster.push_back(h);
            return true;
        }
    };

    std::atomic<bool> ende_{false};
    mutable std::mutex mutex_;
    std::vector<std::wstring> titel_;
    Gesehen gesehen_;
    std::thread faden_;
};
