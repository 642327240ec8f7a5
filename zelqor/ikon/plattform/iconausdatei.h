#pragma once

#include "zelqor/ikon/plattform/ikondateien.h"

#include <optional>
#include <string>

// Icons taken out of program, library and icon files.
namespace zelqor {

// What IconAusDatei takes: the large icon, the small one or both.
enum class IconGroesse { Gross = 0, Klein = 1, Beide = 2 };

struct DateiIcons {
    IconBild gross;  // empty unless asked for
    IconBild klein;
};

// The icon at `index` of the file. With `mitAuswahl` the system's icon chooser (through the
// dialogs layer) is shown first on that file and icon, and `pfad` and `index` come back as
// chosen. None when the chooser is cancelled or the file holds no icon at that index.
std::optional<DateiIcons> IconAusDatei(std::wstring& pfad, int& index, IconGroesse groesse, bool mitAuswahl);

}  // namespace zelqor
