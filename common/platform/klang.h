#pragma once

#include <string_view>

// Plays short sounds. Every sound of both programs goes through the installed
// Klangspieler; tests install a recording one.
class Klangspieler {
public:
    virtual ~Klangspieler() = default;

    // Starts playing WAV data (a whole RIFF file in memory) and returns at once; the
    // data is copied. A new sound cuts off the one still playing. A sound the system
    // cannot play (no sound device) is silently not played.
    virtual void Abspielen(std::string_view wavDaten) = 0;

    // Stops the sound that is playing, if any.
    virtual void Stoppen() = 0;
};

// The installed player (the real one unless another is installed).
Klangspieler& Klang();

// Installs another player; nullptr installs the real one again.
void KlangSetzen(Klangspieler* klang);
