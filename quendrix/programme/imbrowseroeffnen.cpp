#include "quendrix/programme/imbrowseroeffnen.h"

#include "common/dialogs/dialoge.h"
#include "common/host/hauptfenster.h"
#include "common/platform/befehlszeile.h"
#include "common/platform/programmstart.h"
#include "common/runtime/einstellungen.h"
#include "common/runtime/fehler.h"
#include "common/runtime/programm.h"
#include "common/util/pfade.h"
#include "common/util/sanduhr.h"
#include "common/util/startwarnung.h"
#include "common/util/verknuepfungen.h"
#include "quendrix/seiten/auswahlseite.h"

void ImBrowserOeffnen(const std::wstring& datei, const std::wstring& abschnitt)
{
    const std::wstring gewaehlt = OrdnerTeil(datei) + DateinameTeil(datei);
    const std::wstring pfad = VerknuepfungAufloesen(gewaehlt);
    if (!DateiVorhanden(pfad)) {
        Dialog().MsgBox(L"Erst eine Datei markieren.", vbInformation | vbMsgBoxSetForeground);
        return;
    }
    SaveSetting(abschnitt, L"Recent00", pfad);
    if (HostVorhanden())
        Host().Recent_speichern(3);

    qx::Auswahlseite seite;
    seite.Hersteller = Programm().Firmenname;
    seite.Produktname = Programm().Produktname;
    seite.Dateiname = DateinameTeil(gewaehlt);
    seite.Pfad = pfad;
    seite.Warnung = StartWarnung(pfad);

    std::wstring fehler;
    {
        qx::Sanduhr sanduhr;
        if (OrdnerVorhanden(OrdnerTeil(pfad)) && qx::AuswahlseiteSchreiben(qx::AuswahlseiteText(seite)).empty())
            fehler = FehlerText(FehlerAusNummer(75), L" Datei oder Programm. Öffnen im Browser. " + pfad);
    }
    const StartErgebnis start = Starter().BefehlAusfuehren(qx::ArgumentQuoten(qx::AuswahlseitePfad()));
    if (!start.Erfolg)
        fehler = FehlerText(FehlerAusWin32(start.Fehler != 0 ? start.Fehler : ERROR_GEN_FAILURE),
                            L" Datei oder Programm. Öffnen im Browser. " + pfad);
    VerknuepfungErstellen(pfad, true, L"");
    if (!fehler.empty() && HostVorhanden())
        Host().Fehlerliste(fehler);
}
