#pragma once

#include "zelqor/bild/pixelbild.h"

#include <windows.h>

#include <cstddef>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace zelqor {

// Reads a list of pictures ahead of their use on helper threads, each picture as
// BildLesenBegrenzt reads it. Under Wine a file's opening and closing wait mostly on the
// server, so two readers side by side take about two thirds of the time of one, and the
// caller's own work per picture runs meanwhile; a picture no reader has begun yet the
// caller reads itself instead of waiting. The readers stay at most `vorlauf` pictures
// ahead of the last one taken; the object's end stops them (pictures read ahead and not
// taken are dropped).
class Vorausleser {
public:
    Vorausleser(std::vector<std::wstring> pfade, size_t maxPixel, size_t vorlauf = 64, int leser = 2);
    ~Vorausleser();
    Vorausleser(const Vorausleser&) = delete;
    Vorausleser& operator=(const Vorausleser&) = delete;

    // The picture of pfade[i]; each i once, in ascending order.
    std::optional<Pixelbild> Nehmen(size_t i);

private:
    void Lesen();

    const std::vector<std::wstring> pfade_;
    const size_t maxPixel_;
    const size_t vorlauf_;
    // The platform's own lock and condition: under Wine they wait in the kernel, where
    // the threads library's would ask the server at every wake-up.
    SRWLOCK sperre_ = SRWLOCK_INIT;
    CONDITION_VARIABLE gelesen_ = CONDITION_VARIABLE_INIT, weiter_ = CONDITION_VARIABLE_INIT;
    std::vector<std::optional<Pixelbild>> bilder_;
    std::vector<char> fertig_;
    size_t naechstes_ = 0;  // the next picture a reader takes on
    size_t genommen_ = 0;   // pictures taken by the caller
    bool ende_ = false;
    bool wartet_ = false;   // the caller waits for a picture
    std::vector<std::thread> leser_;
};

}  // namespace zelqor
