#pragma once

#include "common/platform/klang.h"

#include <string>
#include <vector>

// One call of the sound player: a sound started (its WAV data) or a stop.
struct KlangAufruf {
    bool Stopp = false;
    std::string Daten;
};

// The sound player of a test: records every call and plays nothing. Installs itself
// while it lives.
class RecordingSound final : public Klangspieler {
public:
    RecordingSound() : vorher_(&Klang()) { KlangSetzen(this); }
    ~RecordingSound() override { KlangSetzen(vorher_); }
    RecordingSound(const RecordingSound&) = delete;
    RecordingSound& operator=(const RecordingSound&) = delete;

    void Abspielen(std::string_view wavDaten) override { aufrufe_.push_back({false, std::string(wavDaten)}); }
    void Stoppen() override { aufrufe_.push_back({true, {}}); }

    const std::vector<KlangAufruf>& Aufrufe() const { return aufrufe_; }
    // Forgets the calls so far (a fixture's set-up is not what its tests look at).
    void Vergessen() { aufrufe_.clear(); }

private:
    std::vector<KlangAufruf> aufrufe_;
    Klangspieler* vorher_;
};
