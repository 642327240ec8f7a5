#pragma once

#include "common/util/shelloperationen.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

// The lists of a move or copy between the panes, as plain code: what the question counts,
// which target files first get a dated name, the pairs of the main batch with their names
// for clashes, and what the disk shows afterwards.

namespace qx {

// A marked row of a pane: the list's text and the file's size.
struct Markierte {
    std::wstring Name;
    unsigned long long Bytes = 0;
};

// What the question before a move or copy counts.
struct Vorzaehlung {
    int Anzahl = 0;   // marked rows with a name
    int Klaenge = 0;  // of them, names the target already holds (any case, hidden files too)
    std::wstring Namen, Klangnamen;  // each name & CRLF
    unsigned long long Summe = 0;
};
Vorzaehlung VorgangZaehlen(const std::vector<Markierte>& markiert, const std::wstring& zielordner,
                           const Pfadmenge& ziel);

// Pairs of a batch (paired by position) with the sizes of the sources.
struct Stapelplan {
    std::vector<std::wstring> Quellen, Ziele;
    std::vector<unsigned long long> Bytes;

    void Anfuegen(const std::wstring& quelle, const std::wstring& ziel, unsigned long long bytes);
    bool Leer() const { return Quellen.empty(); }
    // Each path followed by NUL, the list closed by a second NUL.
    std::wstring Quellliste() const;
    std::wstring Zielliste() const;
    // Each size as " " & digits & NUL, closed by a second NUL.
    std::wstring Groessenliste() const;
    // Only the pairs at the given positions.
    Stapelplan Teil(const std::vector<std::size_t>& stellen) const;
};

// The target files that carry a marked name get the name with the stamp (or its " Kopie (j)"
// form when that is taken); the names given join the names taken. Sizes: those of the
// target files.
Stapelplan DatumsPlan(const std::vector<Markierte>& markiert, const std::wstring& zielordner, Pfadmenge& ziel,
                      const std::function<std::wstring()>& stempel);

// The main batch: every marked name the source folder holds, to the same name in the target,
// or to its first free " Kopie (j)" name when the target holds it.
Stapelplan HauptPlan(const std::vector<Markierte>& markiert, const std::wstring& quellordner,
                     const std::wstring& zielordner, const Pfadmenge& quelle, Pfadmenge& ziel);

// The pairs carried out whose target the disk shows with the source's size, and the names
// (without folder, each & NUL) of the other targets.
struct Zielpruefung {
    std::vector<std::wstring> Bestaetigt;  // the targets found with the source's size
    std::wstring Offen;
};
Zielpruefung ZielePruefen(const Stapelplan& plan, const std::vector<std::size_t>& erledigt);

}  // namespace qx
