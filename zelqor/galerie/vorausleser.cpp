/*
 * Helper threads read pictures into one slot per path, and the caller collects them in ascending
 * order. One lock guards the slots, the ready marks, both counters and both flags, while the
 * reading itself runs outside it. weiter_ wakes readers when there is room or the end has come;
 * gelesen_ wakes the caller when a picture is done.
 */
#include "zelqor/galerie/vorausleser.h"

#include <objbase.h>

#include <algorithm>

namespace zelqor {
namespace {

class Gesperrt {
public:
    explicit Gesperrt(SRWLOCK& sperre) : sperre_(sperre) { AcquireSRWLockExclusive(&sperre_); }
    ~Gesperrt() { ReleaseSRWLockExclusive(&sperre_); }
    Gesperrt(const Gesperrt&) = delete;
    Gesperrt& operator=(const Gesperrt&) = delete;

private:
    SRWLOCK& sperre_;
};

}  // namespace

Vorausleser::Vorausleser(std::vector<std::wstring> pfade, size_t maxPixel, size_t vorlauf, int leser)
    : pfade_(std::move(pfade)), maxPixel_(maxPixel), vorlauf_(std::max<size_t>(1, vorlauf)),
      bilder_(pfade_.size()), fertig_(pfade_.size(), 0)
{
    for (int i = 0; i < leser && static_cast<size_t>(i) < pfade_.size(); ++i)
        leser_.emplace_back([this] { Lesen(); });
}

Vorausleser::~Vorausleser()
{
    {
        Gesperrt lock(sperre_);
        // Set under the lock, so that a reader between its check and its sleep cannot miss the
        // wake-up.
        ende_ = true;
    }
    WakeAllConditionVariable(&weiter_);
    for (std::thread& t : leser_)
        t.join();
}

void Vorausleser::Lesen()
{
    // Pictures other than bitmaps go through the platform's imaging component.
    const HRESULT com = CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    for (;;) {
        size_t i = 0;
        {
            Gesperrt lock(sperre_);
            // With vorlauf_ 64 and nothing taken, pictures 0 to 63 are begun and 64 waits until
            // the first is taken.
            while (!ende_ && naechstes_ < pfade_.size() && naechstes_ >= genommen_ + vorlauf_)
                SleepConditionVariableSRW(&weiter_, &sperre_, INFINITE, 0);
            if (ende_ || naechstes_ >= pfade_.size())
                break;
            i = naechstes_++;
        }
        std::optional<Pixelbild> bild = BildLesenBegrenzt(pfade_[i], maxPixel_);
        bool wecken = false;
        {
            Gesperrt lock(sperre_);
            bilder_[i] = std::move(bild);
            fertig_[i] = 1;
            wecken = wartet_;
        }
        if (wecken)
            WakeAllConditionVariable(&gelesen_);
    }
    // Each successful initialisation, S_FALSE included, needs its own release; a failed one must
    // have none.
    if (SUCCEEDED(com))
        CoUninitialize();
}

std::optional<Pixelbild> Vorausleser::Nehmen(size_t i)
{
    std::optional<Pixelbild> bild;
    if (i >= pfade_.size())
        return bild;
    bool selbst = false;
    bool wecken = false;
    {
        Gesperrt lock(sperre_);
        if (!fertig_[i] && naechstes_ <= i) {
            // No reader has begun it: read here rather than wait.
            selbst = true;
            // Readers now skip i and any unclaimed picture before it, so a later request for a
            // skipped one would wait without end; hence the ascending order.
            naechstes_ = i + 1;
        } else {
            wartet_ = true;
            while (!fertig_[i])
                SleepConditionVariableSRW(&gelesen_, &sperre_, INFINITE, 0);
            wartet_ = false;
            bild = std::move(bilder_[i]);
            // A moved-from optional still counts as holding a value; this empties the slot.
            bilder_[i].reset();
        }
        // Uses the old genommen_, the count that held the readers back, so it must come before the
        // next line.
        wecken = genommen_ + vorlauf_ <= naechstes_;  // a reader may wait for room
        genommen_ = std::max(genommen_, i + 1);
    }
    if (wecken)
        WakeAllConditionVariable(&weiter_);
    if (selbst)
        bild = BildLesenBegrenzt(pfade_[i], maxPixel_);
    return bild;
}

}  // namespace zelqor
