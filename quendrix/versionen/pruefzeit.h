#pragma once

#include <windows.h>

#include <optional>
#include <string>

namespace quendrix {

// A stored point in time: "yyyy-mm-dd hh:nn:ss".
std::wstring PruefzeitText(const SYSTEMTIME& zeit);
std::optional<SYSTEMTIME> PruefzeitLesen(const std::wstring& text);

// The number of day boundaries from von to bis (negative when bis is earlier).
long long Tagesgrenzen(const SYSTEMTIME& von, const SYSTEMTIME& bis);

// The time tage days later.
SYSTEMTIME TageSpaeter(const SYSTEMTIME& zeit, int tage);

// Whether a check stored at the time text is due now: an empty or unreadable text is, else
// more than one day boundary must lie between it and now.
bool PruefungFaellig(const std::wstring& gespeichert, const SYSTEMTIME& jetzt);

}  // namespace quendrix
