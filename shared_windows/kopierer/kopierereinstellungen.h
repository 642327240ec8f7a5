#pragma once

#include <functional>
#include <string>
#include <vector>

// The copier's settings file: its six remembered lists written to a text file, read back
// into the settings store of the running program (from either program's file), or reset.

// The six sections of the copier, in file order.
const std::vector<std::wstring>& ABKopiererAbschnitte();

// The default file: the program folder, the product name and "-ABKopierer_Einstellungen.txt".
std::wstring ABKopiererEinstellungsdatei();

// What the file's routine needs of the copier window.
struct ABKopiererEinstellungsfenster {
    std::function<void()> Schritt;            // a step of the window's progress bar, shown
    std::function<void()> FortschrittAus;     // the progress bar hidden
    std::function<void()> ListenNeuLesen;     // the folder, history and pair menus rebuilt,
                                              // both address drop lists filled and hidden
    std::function<void()> HintergrundLesen;   // the window's background applied again
    std::function<void()> HervorhebungZuruecksetzen;
    std::function<bool()> EingabeWartet;      // user input is pending
};

// Modus 1 reads a file into the store (the user may pick another one), 2 saves the six
// sections to the file after a backup of the old one, 3 resets five of the sections
// after saving them (Yes) or without a file (No). An empty Pfad is the default file.
// The old file keeps its name whenever its backup or the new file could not be written,
// and the reset then deletes nothing.
void ABKopiererEinstellungenDatei(std::wstring Pfad, short Modus, const ABKopiererEinstellungsfenster& fenster);
