#pragma once

#include "common/kit/controls/listenmodell.h"

#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The texts and rows of the search window that need no window: the index's age, the search
// mode, the remembered searches, the hit rows and the summary.

namespace qx {

// The file's last-modified time in local time; none for a missing file.
std::optional<SYSTEMTIME> Dateizeit(const std::wstring& pfad);

// The index's age at jetzt: "Fehlt noch" without a time, else days, hours or minutes as the
// calendar counts their boundaries ("2 Tage", "1 St.", "3 Min."), under a minute "59 Sek.".
std::wstring Indexlistezeitdifferenz(const std::optional<SYSTEMTIME>& dateizeit, const SYSTEMTIME& jetzt);

// Calendar days between the two dates (time of day ignored).
long long Kalendertage(const SYSTEMTIME& von, const SYSTEMTIME& bis);

// The caption of the index label and whether it is drawn red (missing, or over 30 days old).
struct Indexhinweis {
    std::wstring Text;
    bool Rot = false;
};
Indexhinweis IndexlistenHinweis(const std::optional<SYSTEMTIME>& dateizeit, const SYSTEMTIME& jetzt);

// 1 folders only, 2 files only, 3 both (also when neither box is ticked).
int SuchmodusLesen(bool ordner, bool dateien);

// The search text as the search takes it: "/" becomes "\", "<", ">" and "|" become "*".
std::wstring SuchtextBereinigt(std::wstring text);

// The row of a hit: number, name or folder, full path, rank keys, the tail of the path.
kit::Zeile Trefferzeile(std::int64_t nummer, const std::wstring& pfad, bool ordner);

// "Gefunden: ..." for the search mode.
std::wstring Ergebnistext(int suchmodus, std::int64_t ordner, std::int64_t dateien);

// The three rows of a search that found nothing.
std::vector<kit::Zeile> Fehlzeilen(const std::wstring& menueDurchsucht, const std::wstring& suchtext,
                                   const std::wstring& indexPfad, const std::optional<SYSTEMTIME>& dateizeit,
                                   const SYSTEMTIME& jetzt);

}  // namespace qx
