#pragma once

#include <string>

// Short sounds of the program's own WAV resources (type "MUSIK"), played asynchronously
// while the option "Schaltertöne" (section "Optionen", default 1) is not 0. Every call
// also turns the main window's sound indicator PictureTon to the option's state ("TON-"
// with Tag "1", "TON_" with Tag "0").

// The sound name of a code number: 1 "abgebrochen", 2 "standard", 3 "blubb",
// 4 "einblenden", 5 "ausblenden", 6 "loeschen", 7 "papierkorb", 8 "speichern",
// 9 "speichernharfe", 10 "speichernhoch"; any other number "abgebrochen".
std::wstring Tontabelle(int code);

// Plays the sound of a code number, or of a resource name used as it stands. A sound
// without resource plays nothing and leaves one error-list entry ending in ". Musik";
// the caller is not told.
void TonSpielen(int ton);
void TonSpielen(const std::wstring& ton);

// Stops the sound that is playing.
void TonStoppen();
