#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace quendrix {

// The main window's one long job at a time. Loads, filters and page writes let pending
// messages run so that Esc is seen; a command of the window that arrives meanwhile would
// start a second job inside the first. Such commands go through Befehl: while a job runs
// they wait, and run in order once the outermost job has ended.
class Arbeitszustand {
public:
    // Marks a job while it lives; jobs started inside a job (a load that filters) are part
    // of it. The end of the outermost one runs the waiting commands.
    class Arbeit {
    public:
        explicit Arbeit(Arbeitszustand& zustand) : zustand_(&zustand) { ++zustand_->tiefe_; }
        Arbeit(Arbeit&& andere) noexcept : zustand_(std::exchange(andere.zustand_, nullptr)) {}
        Arbeit(const Arbeit&) = delete;
        Arbeit& operator=(const Arbeit&) = delete;
        Arbeit& operator=(Arbeit&&) = delete;
        ~Arbeit()
        {
            if (zustand_)
                zustand_->Beendet();
        }

    private:
        Arbeitszustand* zustand_;
    };

    [[nodiscard]] Arbeit Beginnen() { return Arbeit(*this); }
    bool Beschaeftigt() const { return tiefe_ > 0; }

    // Runs the command as a job of its own when nothing runs; else it waits. A command of
    // the same name that is still waiting gives way to the newer one, which goes last
    // (a second click or timer tick asks for the same thing once).
    void Befehl(const std::wstring& name, std::function<void()> befehl);

private:
    void Beendet();

    int tiefe_ = 0;
    std::vector<std::pair<std::wstring, std::function<void()>>> wartend_;
};

}  // namespace quendrix
