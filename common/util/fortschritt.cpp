#include "common/util/fortschritt.h"

#include "common/host/hauptfenster.h"
#include "common/kit/controls/progressbar.h"
#include "common/kit/controls/statusbar.h"
#include "common/kit/form.h"

#include <cmath>
#include <stdexcept>

namespace qx {

double Fortschrittswert(double aktuell, double Wert, double min, double max)
{
    // A value the bar refuses leaves it where it was.
    const auto setzen = [&](double bisher, double neu) { return neu < min || neu > max ? bisher : neu; };
    const double genommen = Wert > 32768 ? 32768.0 / 3 : Wert;
    double wert = setzen(aktuell, genommen <= 10 ? std::nearbyint(aktuell + 10) : genommen);
    if (wert >= max)
        wert = setzen(wert, 10);
    return wert;
}

}  // namespace qx

namespace {

// Over status panel 1, a little inside the status bar.
void UeberPanelLegen(kit::ProgressBar& balken, kit::StatusBar& leiste)
{
    try {
        const int breite = leiste.Panels(1).Width() - 20;
        const int hoehe = leiste.Height() - 40;
        if (breite >= 0 && hoehe >= 0)
            balken.Move(0, leiste.Top() + 40, breite, hoehe);
    } catch (const std::out_of_range&) {
        // A status bar without panels leaves the bar where it is.
    }
}

}  // namespace

void FortschrittZeigen(double, double Wert, bool Zeigen)
{
    if (!HostVorhanden())
        return;
    kit::ProgressBar& balken = Host().ProgressBar1();
    if (!Zeigen) {
        balken.Visible(false);
        return;
    }
    UeberPanelLegen(balken, Host().StatusBar1());
    balken.Value(qx::Fortschrittswert(balken.Value(), Wert, balken.Min(), balken.Max()));
    balken.Visible(true);
    kit::DoEvents();
}
