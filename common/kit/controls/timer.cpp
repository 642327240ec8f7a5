#include "common/kit/controls/timer.h"

#include <map>
#include <set>

namespace kit {
namespace {

std::map<UINT_PTR, Zeitgeber*>& Laufende()
{
    static std::map<UINT_PTR, Zeitgeber*> laufende;
    return laufende;
}

// Timers whose handler is running just now.
std::set<const Zeitgeber*>& ImHandler()
{
    static std::set<const Zeitgeber*> imHandler;
    return imHandler;
}

}  // namespace

Zeitgeber::~Zeitgeber()
{
    enabled_ = false;
    Anwenden();
    ImHandler().erase(this);
}

void Zeitgeber::Interval(int millisekunden)
{
    interval_ = millisekunden < 0 ? 0 : millisekunden;
    Anwenden();
}

void Zeitgeber::Enabled(bool an)
{
    enabled_ = an;
    Anwenden();
}

void Zeitgeber::Anwenden()
{
    if (enabled_ && interval_ > 0) {
        // SetTimer with the running id restarts the count, as a new Interval does in VB.
        const UINT_PTR id = SetTimer(nullptr, id_, static_cast<UINT>(interval_), Tick);
        if (id != id_ && id_ != 0) {
            KillTimer(nullptr, id_);
            Laufende().erase(id_);
        }
        id_ = id;
        if (id_)
            Laufende()[id_] = this;
    } else if (id_) {
        KillTimer(nullptr, id_);
        Laufende().erase(id_);
        id_ = 0;
    }
}

void CALLBACK Zeitgeber::Tick(HWND, UINT, UINT_PTR id, DWORD)
{
    auto it = Laufende().find(id);
    if (it == Laufende().end()) {
        KillTimer(nullptr, id);
        return;
    }
    Zeitgeber* zeitgeber = it->second;
    if (ImHandler().count(zeitgeber) || !zeitgeber->Timer)
        return;
    ImHandler().insert(zeitgeber);
    // A copy: the handler may assign a new one or destroy the timer.
    const std::function<void()> ereignis = zeitgeber->Timer;
    ereignis();
    ImHandler().erase(zeitgeber);
}

void Zeitgeber::Uebernehmen(const Zeitgeber& vorlage)
{
    interval_ = vorlage.interval_;
    enabled_ = vorlage.enabled_;
    Tag = vorlage.Tag;
    Anwenden();
}

}  // namespace kit
