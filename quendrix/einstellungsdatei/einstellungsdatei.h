#pragma once

#include "common/util/einstellungsdatei.h"

#include <optional>
#include <string>
#include <vector>

namespace quendrix {

// The program's settings text file: the whole settings tree in the line form of
// common/util/einstellungsdatei.h.

using qx::Einstellungsrueckmeldung;
using qx::Einstellungszeilen;
using qx::Einstellungszeile;
using qx::Sicherungsname;
using qx::EinstellungsdateiBytes;
using qx::EinstellungsdateiSchreiben;
using qx::EinstellungsdateiLesen;
using qx::EinstellungsKopfzeile;

// The sections the file holds, in file order.
const std::vector<std::wstring>& Einstellungsabschnitte();

// Collects the lines of the file's sections (key/value pairs in the store's order). Every
// third section steps the progress; with input pending, every 300 lines asks whether to
// go on. No value when the user stops.
std::optional<Einstellungszeilen> EinstellungenSammeln(const qx::Abschnittleser& lesen,
                                                       const Einstellungsrueckmeldung& rueckmeldung);

}  // namespace quendrix
