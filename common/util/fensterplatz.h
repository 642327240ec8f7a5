#pragma once

namespace kit {
class Form;
}

namespace qx {

// Where a main window opens, from the settings of section "Optionen"; twips.
struct Fensterplatz {
    bool maximiert = false;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// Reads "FensterPositionEinschalten", "FensterPosLinks", "FensterPosOben",
// "FensterPosRechts" (the width) and "FensterPosUnten" (the height) and keeps a
// stored window on a screen of the given size. The standard size is the window's
// size when placement is switched off, and the default of the two size keys.
Fensterplatz FensterplatzAusEinstellungen(int bildschirmBreite, int bildschirmHoehe, int standardBreite,
                                          int standardHoehe);

// Applies the place from the settings to the form (screen-sized from the system):
// maximised, or normal at the place. False when it was maximised.
bool FensterplatzAnwenden(kit::Form& form, int standardBreite, int standardHoehe);

// Writes the window's place into those keys: a minimised or maximised window writes
// "FensterPosLinks" = "-1" only. "FensterPositionEinschalten" stays as it is.
void FensterplatzSpeichern(const kit::Form& form);

// Switches "FensterPositionEinschalten" on ("1"), or between "0" and "1".
void FensterplatzEinschalten();
void FensterplatzUmschalten();

}  // namespace qx
