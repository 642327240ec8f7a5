/*
 * Starts programs, opens files and shows them in Explorer, with the launches made through
 * Starter(). ProgrammMitDateiStarten is the full path: it resolves the file, asks before a start
 * that StartWarnung objects to, tries two ways of starting and then offers the browser or another
 * program. A file that counts as opened is noted in the recent lists. The other functions are
 * direct calls without these questions. Some failures go through Melden to the host's error list
 * and are dropped when there is no host.
 */
#include "common/util/programmstarter.h"

#include "common/dialogs/dialoge.h"
#include "common/host/hauptfenster.h"
#include "common/kit/controls/textbox.h"
#include "common/kit/form.h"
#include "common/platform/befehlszeile.h"
#include "common/platform/programmstart.h"
#include "common/runtime/einstellungen.h"
#include "common/runtime/fehler.h"
#include "common/runtime/programm.h"
#include "common/util/befehlszeile.h"
#include "common/util/pfade.h"
#include "common/util/sanduhr.h"
#include "common/util/startwarnung.h"
#include "common/util/texte.h"
#include "common/util/ton.h"
#include "common/util/verknuepfungen.h"

#include <shellapi.h>

namespace {

// Shared by the functions here and replaced as a whole by StarteranschlussSetzen. Its callbacks
// are empty until then, so each is tested before it is called.
qx::Starteranschluss anschluss;

void Melden(const std::wstring& eintrag)
{
    if (HostVorhanden())
        Host().Fehlerliste(eintrag);
}

// The run-time error a failed start stands for.
Fehlerwert StartFehler(const StartErgebnis& ergebnis)
{
    // A failed start may carry the error number 0, which Windows uses for success;
    // ERROR_GEN_FAILURE stands in so that the message still describes a failure.
    return FehlerAusWin32(ergebnis.Fehler != 0 ? ergebnis.Fehler : ERROR_GEN_FAILURE);
}

std::wstring OhneAnfuehrungszeichen(const std::wstring& text) { return qx::ErsetzenAlle(text, L"\"", L""); }

// Notes an opened file: its read shortcut, the newest entry of the opened-files list and
// the list of visited addresses.
void GeoeffnetNotieren(const std::wstring& datei)
{
    VerknuepfungErstellen(datei, true, L"");
    SaveSetting(L"Recent_Liste", L"Recent00", datei);
    if (HostVorhanden())
        Host().Recent_speichern(3);
    if (anschluss.ListVHinzufuegen)
        anschluss.ListVHinzufuegen(datei);
}

}  // namespace

namespace qx {

void StarteranschlussSetzen(Starteranschluss neu) { anschluss = std::move(neu); }

}  // namespace qx

void ProgrammMitDateiStarten(const std::wstring& programmText, const std::wstring& dateiText)
{
    std::wstring programm = programmText;
    // The system opens "a.exe." and "a.exe " as "a.exe": the warning must see that name.
    const std::wstring gegeben = qx::Systemname(OhneAnfuehrungszeichen(dateiText));
    std::wstring datei = VerknuepfungAufloesen(gegeben);

    // The resolved target is examined, not the shortcut, so a shortcut's own name cannot hide what
    // would be started.
    const std::wstring warnung = StartWarnung(datei);
    if (!warnung.empty()) {
        TonSpielen(L"abgebrochen");
        const int antwort = Dialog().MsgBox(warnung + L"\r\n\r\nUnbekannt? Abbrechen empfohlen.\r\n\r\n"
                                                      L"Programm ohne Datei starten?\r\n",
                                            vbOKCancel | vbQuestion | vbDefaultButton2);
        if (antwort != vbOK)
            return;
        // After OK the file takes the place of the program and runs without an argument. datei is
        // emptied, so the start is not noted as an opened file. Cancel is the preset button.
        programm = datei;
        datei.clear();
    } else if (!gegeben.empty() && (datei.empty() || !DateiVorhanden(datei))) {
        // A shortcut without a readable target counts as a missing file.
        TonSpielen(L"abgebrochen");
        Dialog().MsgBox(L"Datei nicht gefunden.", vbInformation);
        return;
    }

    const std::wstring zeile = qx::Befehlszeile(programm, datei);
    StartErgebnis ergebnis;
    {
        // The inner block ends the life of sanduhr before the question below can appear.
        qx::Sanduhr sanduhr;
        TonSpielen(L"blubb");
        ergebnis = Starter().BefehlAusfuehren(zeile);
        // The retry creates the process from the same line, so the file stays one
        // argument.
        if (!ergebnis.Erfolg)
            ergebnis = Starter().ProzessStarten(zeile);
    }

    // From here on geoeffnet means "counts as opened": the answers Yes and No set it without
    // looking at how the fall-back went, and Cancel leaves it false and reports the error of the
    // last attempt.
    bool geoeffnet = ergebnis.Erfolg;
    if (!geoeffnet) {
        // The file the fall-backs show: the program itself when it was started alone.
        const std::wstring ziel = datei.empty() ? programm : datei;
        const int antwort = Dialog().MsgBox(L"Format noch nicht erkannt.\r\n\r\n\r\nJa = Im Browser öffnen?\r\n\r\n"
                                            L"Nein = Programm auswählen.",
                                            vbYesNoCancel | vbQuestion | vbDefaultButton3, Programm().Produktname);
        if (antwort == vbYes) {
            if (anschluss.ImBrowserOeffnen)
                anschluss.ImBrowserOeffnen(ziel, L"Recent_Liste");
            geoeffnet = true;
        } else if (antwort == vbNo) {
            MitStandardprogrammOeffnen(ziel, nullptr, true, SW_SHOWNORMAL);
            geoeffnet = true;
        } else {
            Melden(FehlerText(StartFehler(ergebnis), L" Datei oder Programm. " + programm + L", " + datei));
        }
    }
    // A program started alone leaves datei empty and so adds nothing to the lists.
    if (geoeffnet && !datei.empty())
        GeoeffnetNotieren(datei);
}

void ProgrammStarten(const std::wstring& programm, const std::wstring& datei)
{
    const std::wstring ohne = OhneAnfuehrungszeichen(datei);
    // If the program does not start with the file, the file alone is tried as the command. Without
    // a file there is no second attempt, and the outcome of that attempt is not reported.
    if (!Starter().BefehlAusfuehren(qx::Befehlszeile(programm, ohne)).Erfolg && !ohne.empty())
        Starter().BefehlAusfuehren(qx::ArgumentQuoten(ohne));
}

bool MitStandardprogrammOeffnen(const std::wstring& datei, HWND fenster, bool oeffnenMit, int anzeige)
{
    const StartErgebnis ergebnis = Starter().ShellAusfuehren(L"Open", datei, L"", L"", anzeige, fenster);
    // ShellExecute reports success with values above 32; the values up to 32 are error codes.
    if (ergebnis.ShellCode > 32)
        return true;
    // A file type without a registered program leads to the selection dialog when oeffnenMit
    // allows it. That counts as handled, so true is returned and nothing goes to the error list.
    if (ergebnis.ShellCode == SE_ERR_NOASSOC && oeffnenMit) {
        OeffnenMitDialog(datei);
        return true;
    }
    Melden(FehlerText(StartFehler(ergebnis), L" Datei oder Programm. Modul7 " + datei));
    return false;
}

void OeffnenMitDialog(const std::wstring& datei)
{
    // The dialog takes the rest of its command line, unquoted, as the file.
    Starter().ProzessStarten(L"RunDLL32 shell32.dll,OpenAs_RunDLL " + datei, L"", SW_SHOWMINIMIZED);
}

void EigenschaftenZeigen(std::wstring& pfad)
{
    // When pfad names neither a file nor a folder, the text of the host's input field replaces it.
    // pfad is a reference, so the caller's variable changes too.
    if (!DateiVorhanden(pfad) && !OrdnerVorhanden(pfad) && HostVorhanden())
        pfad = Host().Eingabefeld().Text();
    Starter().ShellAusfuehren(L"properties", pfad, L"", L"", SW_HIDE,
                              HostVorhanden() ? Host().Fenster().hWnd() : nullptr);
}

DWORD ImExplorerZeigen(const std::wstring& pfad, bool fokus)
{
    // With "/select," Explorer opens the folder that holds the item and marks it there, instead of
    // opening the item itself.
    return Starter()
        .ProzessStarten(L"explorer /e,/select," + qx::ArgumentQuoten(pfad), L"",
                        fokus ? SW_SHOWNORMAL : SW_SHOWMINNOACTIVE)
        .ProzessId;
}

DWORD ZipOeffnenUndSetupZeigen(const std::wstring& pfad)
{
    if (pfad.empty())
        return 0;
    // The first call needs the system's zip support, so it is skipped when the library is missing;
    // Explorer is started either way.
    if (DateiVorhanden(SystemordnerPfad(1) + L"zipfldr.dll"))
        Starter().ProzessStarten(L"rundll32.exe zipfldr.dll,RouteTheCall " + pfad, L"", SW_HIDE);
    // Explorer treats the archive as a folder: for "C:\a.zip" the item to mark is
    // "C:\a.zip\setup.exe". The process number returned is that of this second start.
    return Starter()
        .ProzessStarten(L"explorer /e,/select, " + qx::ArgumentQuoten(pfad + L"\\setup.exe"), L"", SW_SHOWNORMAL)
        .ProzessId;
}
