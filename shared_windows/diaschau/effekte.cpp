/*
 * Holds the display texts of the slide effects and tells which of them count as emphasized. Both
 * functions take the same effect number, which DiaSeiteText also branches on, so a renumbering has
 * to be carried through all of them.
 */
#include "shared_windows/diaschau/effekte.h"

namespace qx {

namespace {

// The position is the effect number, and each text repeats it. More than kEffekte texts would not
// compile; fewer would leave null pointers at the end, which Bildübergang would return.
constexpr const wchar_t* kBildübergänge[kEffekte] = {
    L"Box-Effekt von außen nach innen 0  (System)",
    L"Box-Effekt von innen nach außen 1",
    L"Kreis-Effekt von außen nach innen 2",
    L"Kreis-Effekt von innen nach außen 3",
    L"Aufroll-Effekt von unten nach oben 4",
    L"Aufroll-Effekt von oben nach unten 5",
    L"Aufroll-Effekt von links nach rechts 6",
    L"Aufroll-Effekt von rechts nach links 7",
    L"Streifen-Effekt von links nach rechts 8",
    L"Streifen-Effekt von oben nach unten 9",
    L"Rechteck-Effekt von links nach rechts 10",
    L"Rechteck-Effekt von oben nach unten 11",
    L"Zerbröselungs - Effekt in alle Richtungen 12",
    L"Aufroll - Effekt beidseitig von außen nach innen 13",
    L"Aufroll - Effekt beidseitig von innen nach außen 14",
    L"Zuklapp - Effekt von oben und unten 15",
    L"Aufklapp - Effekt nach oben und unten 16",
    L"Aufroll - Effekt von rechts oben nach links unten 17",
    L"Aufroll - Effekt von rechts unten nach links oben 18",
    L"Aufroll - Effekt von links oben nach rechts unten 19",
    L"Aufroll - Effekt von links unten nach rechts oben 20",
    L"Jalousie - Effekt waagerecht 21",
    L"Jalousie - Effekt senkrecht 22",
    L"Zufalls - Effekt aus Effekte 0 bis 22, 23",
    L"Einblenden-Effekt sanft 24",
    L"Seitenverhältnis schmaler 25",
    L"Seitenverhältnis schmäler 26",
    L"Seitenverhältnis mit Zufallseffekten 27",
    L"> Ohne Effekt 28 - - - - - - - - - - - - - - - - - - - - - - - -",
    L"> Zoom-Bewegungen 29  (intern programmiert)",
    L"> Einblenden-Effekt sanft 30 (intern programmiert) (Standard)",
    L"> Einblenden Zufallseffekte 31 (intern programmiert)",
    L"> Einblenden, nur Bilder (*.JPG;*.BMP) 32 (intern programmiert)",
    L"> Einblenden-Effekt schwarz 33 (intern programmiert)",
};

}  // namespace

// A number outside the table, such as -1 or kEffekte, gives an empty text and never a null pointer
// while the table is full.
const wchar_t* Bildübergang(int effekt) { return effekt >= 0 && effekt < kEffekte ? kBildübergänge[effekt] : L""; }

// Compares against a fixed list instead of reading the texts: 29 gives true, 28 and any number
// outside the table give false.
bool EffektFett(int effekt)
{
    return effekt == 23 || effekt == 24 || effekt == 27 || effekt == 29 || effekt == 30 || effekt == 31;
}

}  // namespace qx
