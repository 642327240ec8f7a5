#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace qx {

// A window's one long job at a time. Loads, filters and page writes let pending
// messages run so that Esc is seen; a command of the window that arrives meanwhile would
// start a second job inside the first. Such commands go through Befehl: while a job runs
// they wait, and run in order once the outermost job has ended.
class Arbeitszustand {
public:
    // Marks a job while it lives; jobs started inside a job (a load that filters) are part
    // of it. The end of the outermost one runs the waiting commands.
    class Arbeit {
    public:
        explicit Arbeit(Arbeitszustand& zustand) : zustand_(zustand) { zustand_.Begonnen(Stelle()); }
        Arbeit(const Arbeit&) = delete;
        Arbeit& operator=(const Arbeit&) = delete;
        ~Arbeit() { zustand_.Beendet(Stelle()); }

    private:
        std::uintptr_t Stelle() const { return reinterpret_cast<std::uintptr_t>(this); }
        Arbeitszustand& zustand_;
    };

    [[nodiscard]] Arbeit Beginnen() { return Arbeit(*this); }
    bool Beschaeftigt() const { return !laufend_.empty(); }

    // Runs the command as a job of its own when nothing runs; else it waits. A command of
    // the same name that is still waiting gives way to the newer one, which goes last
    // (a second click or timer tick asks for the same thing once).
    void Befehl(const std::wstring& name, std::function<void()> befehl);

private:
    void Begonnen(std::uintptr_t stelle);
    void Beendet(std::uintptr_t stelle);
    void Nachholen();
    // Forgets the jobs that cannot be running around the code that calls in now: the platform
    // drops a failure inside a timer's tick together with the frames of the tick, and a job
    // begun there never ends.
    void Verlassene();

    // Where each running job keeps its mark on the stack, outermost first. The stack grows
    // downwards: a job that still runs lies above everything that runs inside it, so a mark
    // below the code running now belongs to a job that was left.
    std::vector<std::uintptr_t> laufend_;
    std::vector<std::pair<std::wstring, std::function<void()>>> wartend_;
};

}  // namespace qx
