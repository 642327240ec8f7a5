/*
 * Turns the memory figures of the machine into either a one-character low-memory flag or a
 * readable text, and asks the platform for its connected state. The flag path also keeps a mark in
 * a status panel between calls, so repeated polling reports one shortage once.
 */
#include "common/util/systemstatus.h"

#include "common/host/hauptfenster.h"
#include "common/kit/controls/statusbar.h"
#include "common/platform/herunterladen.h"
#include "common/runtime/format.h"


#include <cmath>
#include <stdexcept>

namespace {

constexpr double KB = 1024.0;
constexpr double MB = 1024.0 * 1024.0;

std::wstring Zahl(double wert) { return FormatZahl(wert, L"###,###0"); }

}  // namespace

namespace qx {

std::wstring SpeicherImStatus(ULONGLONG freiBytes)
{
    const double frei = static_cast<double>(freiBytes) / MB;
    // The rounded value decides: 2.4 MB becomes 2 and is low, 2.5 MB becomes 3 and is not.
    const bool knapp = std::round(frei) < 3;
    if (HostVorhanden()) {
        try {
            std::wstring& merker = Host().StatusBar1().Panels(4).Tag;
            // Tests the mark left by the previous call, so this must come before the assignment
            // below that renews it.
            if (knapp && merker.empty())
                Host().Fehlerliste(Zahl(frei) +
                                   L" MB.  Vorsicht: Arbeitsspeicher im roten Bereich. Zahl der Anwendungen "
                                   L"reduzieren (Programme)." +
                                   FormatDatum(Jetzt(), L"hh:mm:ss") + L"h");
            merker = knapp ? L"1" : L"";
        } catch (const std::out_of_range&) {
            // Without a status panel 4 there is nothing to mark.
        }
    }
    return knapp ? L"1" : L"0";
}

std::wstring SpeicherInfotext(const MEMORYSTATUSEX& status)
{
    const double gesamt = static_cast<double>(status.ullTotalPhys);
    const double frei = static_cast<double>(status.ullAvailPhys);
    return L"belegter Speicher: " + Zahl(status.dwMemoryLoad) + L" %\r\n" + L"RAM Arbeitsspeicher: " +
           Zahl(gesamt / MB) + L" MB  (" + Zahl(gesamt / KB) + L" KB)\r\n" + L"RAM Frei: " + Zahl(frei / MB) +
           L" MB (" + Zahl(frei / KB) + L" KB)\r\n";
}

}  // namespace qx

std::wstring ArbeitsspeicherPruefen(bool Statusleiste)
{
    // The extended status, so that machines with more than 4 GB report their real memory.
    MEMORYSTATUSEX status{};
    // GlobalMemoryStatusEx fails unless the structure's size is filled in first.
    status.dwLength = sizeof(status);
    GlobalMemoryStatusEx(&status);
    return Statusleiste ? qx::SpeicherImStatus(status.ullAvailPhys) : qx::SpeicherInfotext(status);
}

long InternetVerbunden() { return Lader().Verbunden() ? 1 : 0; }
