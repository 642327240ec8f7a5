#pragma once

#include "common/util/bilddatei.h"

#include <windows.h>

#include <cstddef>
#include <deque>
#include <memory>
#include <string>

namespace qx {

// The pictures the web views show, decoded at the size of the view and kept per file and
// view size: a redraw, and a second view showing the same file at the same size (the fade
// overlay's two pages), decode it no more. Holds a few pictures only, so memory stays flat
// over a long slide show; a file written anew (other time or length) is decoded again.
class Bildspeicher {
public:
    explicit Bildspeicher(std::size_t plaetze = 4) : plaetze_(plaetze) {}

    // The picture of the file fitted into breite x hoehe pixels; nullptr when it cannot be
    // decoded (also kept, so an undecodable file is not read at every redraw).
    std::shared_ptr<const Bildpunkte> Holen(const std::wstring& pfad, int breite, int hoehe);

    // Decodes done since the start (for tests and benchmarks).
    std::size_t Dekodiert() const { return dekodiert_; }

    // The one store of the program's web views.
    static Bildspeicher& Gemeinsam();

private:
    struct Eintrag {
        std::wstring pfad;
        int breite = 0, hoehe = 0;
        FILETIME zeit{};
        unsigned long long laenge = 0;
        std::shared_ptr<const Bildpunkte> bild;
    };
    std::size_t plaetze_;
    std::size_t dekodiert_ = 0;
    std::deque<Eintrag> eintraege_;  // most recent first
};

}  // namespace qx
