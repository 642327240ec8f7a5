#pragma once

#include "zelqor/bild/pixelbild.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace zelqor {

// The snapshot program's own helpers.

// The first 38 bytes of a bitmap file, field by field; zeros for a missing file or
// where the data is too short.
struct Bitmapkopf {
    uint16_t Typ = 0;
    uint32_t Dateigroesse = 0;
    uint16_t Reserviert1 = 0, Reserviert2 = 0;
    uint32_t Datenversatz = 0;
    uint32_t Kopfgroesse = 0;
    int32_t Breite = 0, Hoehe = 0;
    uint16_t Ebenen = 0, Bits = 0;
    uint32_t Kompression = 0;
    uint32_t Bildgroesse = 0;
};
Bitmapkopf BitmapKopfAusDaten(std::string_view daten);
Bitmapkopf BitmapKopfLesen(const std::wstring& pfad);

// The path, an empty line, then the file's time, size, width, height, colour depth,
// planes, compression and image size, one a line.
std::wstring BitmapInfoText(const std::wstring& pfad);

// The picture of the source file (the current copy when the source is empty) stretched
// to breite x hoehe pixels and written as a bitmap to ziel; gives ziel.
std::wstring KopieInGroesseSpeichern(const Pixelbild& aktuelleKopie, int breite, int hoehe,
                                     const std::wstring& quelle, const std::wstring& ziel);

// Opens the file with the program (an empty program: its associated program); a missing
// file is replaced by the current copy written to the cache folder.
void BildMitProgrammStarten(const std::wstring& programm, std::wstring datei, const Pixelbild& aktuelleKopie,
                            const std::wstring& cacheOrdner);

// Whether a picture may be saved under the path: true when no file is there or the user
// answers OK to the overwrite question.
bool UeberschreibenErlaubt(const std::wstring& pfad);

// Makes the file the desktop wallpaper, or removes the wallpaper (written to the user's
// profile and announced).
bool HintergrundbildSetzen(const std::wstring& pfad);
bool HintergrundbildEntfernen();

// The text of the program information box.
struct Programmangaben {
    std::wstring Produkt;
    std::wstring Version;  // "major.minor.revision"
    int Jahr = 0;
    std::wstring Exe;      // the executable's path
    std::wstring Datum;    // its modification date "dd/mm/yyyy"
    double Bytes = 0;      // its length
};
// The running program's details for the information boxes.
Programmangaben ProgrammangabenLesen();
std::wstring ProgrammInfoText(const Programmangaben& angaben);
void ProgrammInfoZeigen();
// The icon maker's information box.
std::wstring IconInfoText(const Programmangaben& angaben);

}  // namespace zelqor
