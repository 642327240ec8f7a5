/*
 * Shows the program's details, removes its settings and shortcuts on request, and opens folders in
 * Explorer. Each action starts from a message box whose answer decides how far it goes, except
 * OrdnerExplorerOeffnen, which works without asking and tries several ways to start Explorer. The
 * uninstall path ends in that method before the form unloads.
 */
#include "quendrix/form1/form1.h"

#include "common/dialogs/dialoge.h"
#include "common/platform/befehlszeile.h"
#include "common/platform/programmstart.h"
#include "common/runtime/einstellungen.h"
#include "common/runtime/fehler.h"
#include "common/runtime/format.h"
#include "common/runtime/programm.h"
#include "common/util/pfade.h"
#include "common/util/programmstarter.h"
#include "common/util/shelloperationen.h"
#include "common/util/ton.h"
#include "common/util/verknuepfungen.h"
#include "quendrix/info/programminfo.h"

#include <shlobj.h>

namespace quendrix {

void Form1::ProgrammInfoZeigen()
{
    Programmangaben p;
    p.Produktname = Programm().Produktname;
    p.Version = Programm().Version;
    p.Firmenname = Programm().Firmenname;
    p.Jahr = Jetzt().wYear;
    p.Programmdatei = ProgrammDatei();
    p.Laufzeit = LaufzeitSekunden;
    WIN32_FILE_ATTRIBUTE_DATA daten{};
    // File times are kept in UTC, hence the conversion to local time before the split into date
    // fields. The high half is widened before the shift, since a 32-bit value cannot be shifted by
    // 32: high 1 and low 5 give 4294967301 bytes. If the query fails, both fields keep their
    // initial values.
    if (GetFileAttributesExW(p.Programmdatei.c_str(), GetFileExInfoStandard, &daten)) {
        FILETIME lokal;
        FileTimeToLocalFileTime(&daten.ftLastWriteTime, &lokal);
        FileTimeToSystemTime(&lokal, &p.Geaendert);
        p.Bytes = (static_cast<unsigned long long>(daten.nFileSizeHigh) << 32) | daten.nFileSizeLow;
    }
    Dialog().MsgBox(ProgrammInfoText(p), vbInformation, L"Info");
}

// Works in two stages. The first OK deletes settings and shortcuts; the second just decides
// whether the program folder opens and the form unloads. Cancelling the second question does not
// bring the settings back.
void Form1::DeinstallierenHilfe()
{
    const std::wstring produkt = Programm().Produktname;
    if (Dialog().MsgBox(DeinstallierenFrage(produkt), vbOKCancel | vbExclamation | vbDefaultButton2 | vbMsgBoxSetForeground,
                        produkt + L" - Löschen") != vbOK)
        return;
    DeleteAllSettings();
    ::StartmenueEintragPruefen(true);
    for (int csidl : {CSIDL_DESKTOPDIRECTORY, CSIDL_PROGRAMS, CSIDL_STARTUP}) {
        const std::wstring verknuepfung = SpezialordnerPfad(csidl, false, false).value_or(L"") + L"\\" + produkt + L".lnk";
        int modus = 2;
        if (DateiVorhanden(verknuepfung))
            InPapierkorbLoeschen(verknuepfung, modus);
    }
    TonSpielen(L"papierkorb");
    if (Dialog().MsgBox(L"Einträge wurden gelöscht. \r\nDieses Programm beenden und Dateien (im geöffnenten Programm-Ordner) "
                        L"\r\noder den ganzen Ordner löschen (in den Papierkorb)\r\n\r\n",
                        vbOKCancel | vbQuestion | vbDefaultButton2 | vbMsgBoxSetForeground) != vbOK)
        return;
    // The empty path stands for the program's own folder.
    OrdnerExplorerOeffnen(L"");
    Unload();
}

void Form1::ProgrammordnerZeigen()
{
    const std::wstring datei = ProgrammDatei();
    switch (Dialog().MsgBox(datei + L"\r\n\r\nJa = Ordner und Programm zeigen\r\n\r\nNein = extern bearbeiten\r\n",
                            vbYesNoCancel | vbQuestion | vbDefaultButton3)) {
    case vbYes:
        Aktualisieren(datei);
        break;
    case vbNo:
        ImExplorerZeigen(datei, true);
        TonSpielen(L"blubb");
        break;
    default:
        break;
    }
}

// Makes up to three attempts: Explorer with the path as given, again with the short path if the
// path has a space, and last by the full path of explorer.exe. An error is reported after the last
// failure alone.
void Form1::OrdnerExplorerOeffnen(std::wstring Pfad)
{
    if (Pfad.empty())
        Pfad = Programm().Pfad + L"\\";
    StartErgebnis ergebnis = Starter().BefehlAusfuehren(L"explorer " + qx::ArgumentQuoten(Pfad), SW_SHOWNORMAL);
    if (!ergebnis.Erfolg && Pfad.find(L' ') != std::wstring::npos) {
        wchar_t kurz[MAX_PATH];
        const DWORD laenge = GetShortPathNameW(Pfad.c_str(), kurz, MAX_PATH);
        // GetShortPathNameW returns 0 on failure and the needed size when the buffer is too small,
        // so kurz is usable just for lengths from 1 to MAX_PATH - 1. Otherwise the retry uses the
        // unchanged path.
        if (laenge > 0 && laenge < MAX_PATH)
            Pfad = kurz;
        ergebnis = Starter().BefehlAusfuehren(L"explorer " + qx::ArgumentQuoten(Pfad), SW_SHOWNORMAL);
    }
    if (!ergebnis.Erfolg)
        ergebnis = Starter().ProzessStarten(SystemordnerPfad(0) + L"explorer.exe " + qx::ArgumentQuoten(Pfad), L"",
                                            SW_SHOWNORMAL);
    if (!ergebnis.Erfolg)
        Fehlerliste(FehlerText(FehlerAusWin32(ergebnis.Fehler != 0 ? ergebnis.Fehler : ERROR_FILE_NOT_FOUND),
                               L" Datei oder Programm. " + Pfad));
}

}  // namespace quendrix
