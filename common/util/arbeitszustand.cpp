#include "common/util/arbeitszustand.h"

#include <algorithm>

namespace qx {

void Arbeitszustand::Befehl(const std::wstring& name, std::function<void()> befehl)
{
    Verlassene();
    std::erase_if(wartend_, [&](const auto& eintrag) { return eintrag.first == name; });
    wartend_.emplace_back(name, std::move(befehl));
    Nachholen();
}

void Arbeitszustand::Nachholen()
{
    // Each waiting command runs as a job of its own; what waits for it runs after it.
    while (!Beschaeftigt() && !wartend_.empty()) {
        std::function<void()> befehl = std::move(wartend_.front().second);
        wartend_.erase(wartend_.begin());
        const Arbeit arbeit = Beginnen();
        befehl();
    }
}

void Arbeitszustand::Begonnen(std::uintptr_t stelle)
{
    Verlassene();
    laufend_.push_back(stelle);
}

void Arbeitszustand::Beendet(std::uintptr_t stelle)
{
    const auto job = std::find(laufend_.begin(), laufend_.end(), stelle);
    if (job == laufend_.end())
        return;  // forgotten already
    // With it go the jobs it started and that were left behind.
    laufend_.erase(job, laufend_.end());
    Verlassene();
    Nachholen();
}

void Arbeitszustand::Verlassene()
{
    // This frame lies below every frame of the code that called in (and of its jobs).
    const int marke = 0;
    const auto hier = reinterpret_cast<std::uintptr_t>(&marke);
    while (!laufend_.empty() && laufend_.back() < hier)
        laufend_.pop_back();
}

}  // namespace qx
