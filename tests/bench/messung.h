#pragma once

#include "common/dialogs/dialoge.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

// What the benchmarks share: the clock, the median of rounds and a dialogs layer that
// answers every question without showing one.
namespace messung {

using Uhr = std::chrono::steady_clock;

inline double Millisekunden(Uhr::time_point von, Uhr::time_point bis)
{
    return std::chrono::duration<double, std::milli>(bis - von).count();
}

inline double Median(std::vector<double> werte)
{
    std::sort(werte.begin(), werte.end());
    return werte[werte.size() / 2];
}

// Yes to a Yes/No question, OK to any other; every other dialog is cancelled.
class JaDialoge final : public Dialoge {
public:
    std::optional<DateiAuswahl> DateiOeffnen(const DateiDialogOptionen&) override { return std::nullopt; }
    std::optional<DateiAuswahl> DateiSpeichern(const DateiDialogOptionen&) override { return std::nullopt; }
    std::optional<std::wstring> OrdnerWaehlen(const std::wstring&, const std::wstring&, bool) override
    {
        return std::nullopt;
    }
    std::optional<COLORREF> FarbeWaehlen(COLORREF, const std::wstring&) override { return std::nullopt; }
    std::optional<IconAuswahl> IconWaehlen(const std::wstring&, int) override { return std::nullopt; }
    std::optional<std::wstring> DruckerWaehlen() override { return std::nullopt; }

protected:
    int MsgBoxZeigen(const std::wstring&, int buttons, const std::wstring&) override
    {
        return (buttons & 7) == vbYesNoCancel || (buttons & 7) == vbYesNo ? vbYes : vbOK;
    }
    std::optional<std::wstring> InputBoxZeigen(const std::wstring&, const std::wstring&, const std::wstring&) override
    {
        return std::nullopt;
    }
};

}  // namespace messung
