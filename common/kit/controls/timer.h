#pragma once

#include <windows.h>

#include <functional>
#include <string>

namespace kit {

// VB's Timer: no window, works without a form. Runs while Enabled and Interval > 0 and
// raises its Timer event every Interval milliseconds. A handler may stop, restart or
// destroy its own timer; a tick that comes while the handler still runs (it let messages
// run) is left out. The class is Zeitgeber so that the event can keep VB's name Timer;
// kit::Timer names it too.
class Zeitgeber {
public:
    Zeitgeber() = default;
    ~Zeitgeber();
    Zeitgeber(const Zeitgeber&) = delete;
    Zeitgeber& operator=(const Zeitgeber&) = delete;

    int Interval() const { return interval_; }
    void Interval(int millisekunden);
    bool Enabled() const { return enabled_; }
    void Enabled(bool an);

    std::wstring Tag;
    int Index = -1;  // place in a control array, -1 outside one
    std::function<void()> Timer;

    void Uebernehmen(const Zeitgeber& vorlage);

private:
    static void CALLBACK Tick(HWND, UINT, UINT_PTR id, DWORD);
    void Anwenden();

    int interval_ = 0;
    bool enabled_ = true;
    UINT_PTR id_ = 0;
};

using Timer = Zeitgeber;

}  // namespace kit
