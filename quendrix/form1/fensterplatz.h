#pragma once

// Where the main window opens, from the settings of section "Optionen"; twips.
struct Fensterplatz {
    bool maximiert = false;
    int left = 0;
    int top = 0;
    int width = 12000;
    int height = 12000;
};

// Reads "FensterPositionEinschalten", "FensterPosLinks", "FensterPosOben",
// "FensterPosRechts" (the width) and "FensterPosUnten" (the height) and keeps a
// stored window on a screen of the given size.
Fensterplatz FensterplatzAusEinstellungen(int bildschirmBreite, int bildschirmHoehe);
