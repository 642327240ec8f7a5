#pragma once

#include <cstddef>
#include <string>

// How a download went.
enum class Ladeergebnis { Geladen, Fehler, Zeitueberschreitung };

// Downloads. Every download of the programs goes through the installed Herunterlader;
// what is downloaded is only ever read, never run.
class Herunterlader {
public:
    virtual ~Herunterlader() = default;

    // The platform's connected state.
    virtual bool Verbunden() = 0;

    // Fetches the address into the file ziel (replaced only after the whole answer has
    // come) within fristMs milliseconds; pending window messages run meanwhile.
    virtual Ladeergebnis Laden(const std::wstring& adresse, const std::wstring& ziel, unsigned fristMs) = 0;
};

// The time limit of the programs' downloads.
inline constexpr unsigned kLadefristMs = 15000;

// The most a download may bring; a longer answer is a failed download.
inline constexpr std::size_t kLadegrenzeBytes = 4u * 1024 * 1024;

// The installed downloader (the real one unless another is installed).
Herunterlader& Lader();

// Installs another downloader; nullptr installs the real one again.
void LaderSetzen(Herunterlader* herunterlader);
