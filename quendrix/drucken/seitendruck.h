#pragma once

#include <windows.h>

#include <functional>
#include <string>

namespace quendrix {

// Page margins in twips.
struct Druckraender {
    int Links = 1200;
    int Oben = 1000;
    int Rechts = 1000;
    int Unten = 1000;
};

enum class Druckende { Fertig, Abgebrochen, Fehler };

// The footer's date text: "Ddd dd.mm.yyyy hh:mmh".
std::wstring Fusszeilendatum(const SYSTEMTIME& zeit);

// Prints the rich edit box page by page on the printer context through the printing
// layer: the text inside the margins, the date centred in the bottom margin and
// "Seite n" at its right. abbrechen is asked before every page; true aborts the
// document. The box's format cache is released at every end.
Druckende SeitenDrucken(HWND box, HDC drucker, const Druckraender& raender, const std::wstring& titel,
                        const std::function<bool()>& abbrechen);

}  // namespace quendrix
