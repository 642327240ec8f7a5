#include "quendrix/form1/arbeitszustand.h"

#include <algorithm>

namespace quendrix {

void Arbeitszustand::Befehl(const std::wstring& name, std::function<void()> befehl)
{
    if (Beschaeftigt()) {
        std::erase_if(wartend_, [&](const auto& eintrag) { return eintrag.first == name; });
        wartend_.emplace_back(name, std::move(befehl));
        return;
    }
    const Arbeit arbeit = Beginnen();
    befehl();
}

void Arbeitszustand::Beendet()
{
    if (--tiefe_ > 0)
        return;
    // Each waiting command runs as a job of its own; what waits for it runs after it.
    while (!Beschaeftigt() && !wartend_.empty()) {
        auto [name, befehl] = std::move(wartend_.front());
        wartend_.erase(wartend_.begin());
        Befehl(name, std::move(befehl));
    }
}

}  // namespace quendrix
