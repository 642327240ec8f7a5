/*
 * Takes a chosen file through a fixed sequence: resolve a shortcut, check that the target exists,
 * remember it in the settings, write the selection page, start that page and create the shortcut.
 * Failures after the check do not end the sequence; they end up in Fehlereintrag.
 */
#include "quendrix/programme/imbrowseroeffnen.h"

#include "common/dialogs/dialoge.h"
#include "common/platform/befehlszeile.h"
#include "common/platform/programmstart.h"
#include "common/runtime/einstellungen.h"
#include "common/runtime/fehler.h"
#include "common/runtime/programm.h"
#include "common/util/pfade.h"
#include "common/util/startwarnung.h"
#include "common/util/verknuepfungen.h"
#include "quendrix/seiten/auswahlseite.h"

namespace qx {

Browserergebnis ImBrowserOeffnen(const std::wstring& datei, const std::wstring& abschnitt)
{
    Browserergebnis ergebnis;
    const std::wstring gewaehlt = OrdnerTeil(datei) + DateinameTeil(datei);
    const std::wstring pfad = VerknuepfungAufloesen(gewaehlt);
    if (!DateiVorhanden(pfad)) {
        Dialog().MsgBox(L"Erst eine Datei markieren.", vbInformation | vbMsgBoxSetForeground);
        return ergebnis;
    }
    SaveSetting(abschnitt, L"Recent00", pfad);
    ergebnis.Gemerkt = true;

    Auswahlseite seite;
    seite.Hersteller = Programm().Firmenname;
    seite.Produktname = Programm().Produktname;
    seite.Dateiname = DateinameTeil(gewaehlt);
    seite.Pfad = pfad;
    seite.Warnung = StartWarnung(pfad);

    const std::wstring kontext = L" Datei oder Programm. Öffnen im Browser. " + pfad;
    // A failed write does not stop the start below. If the start fails as well, its entry replaces
    // this one, so the caller gets the later failure.
    if (OrdnerVorhanden(OrdnerTeil(pfad)) && AuswahlseiteSchreiben(AuswahlseiteText(seite)).empty())
        ergebnis.Fehlereintrag = FehlerText(FehlerAusNummer(75), kontext);
    const StartErgebnis start = Starter().BefehlAusfuehren(ArgumentQuoten(AuswahlseitePfad()));
    // A failed start may carry code 0, which would read as success in the entry, so
    // ERROR_GEN_FAILURE takes its place.
    if (!start.Erfolg)
        ergebnis.Fehlereintrag =
            FehlerText(FehlerAusWin32(start.Fehler != 0 ? start.Fehler : ERROR_GEN_FAILURE), kontext);
    VerknuepfungErstellen(pfad, true, L"");
    return ergebnis;
}

}  // namespace qx
