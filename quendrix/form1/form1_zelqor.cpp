/*
 * Unpacks the embedded Zelqor.exe into the program's own folder, renews it on request and starts
 * it. ProgrammdateiBrauchbar decides throughout whether a copy can be started, and ZelqorSchreiben
 * does the unpacking. A renewal first unpacks a comparison copy into the temp folder, shows
 * version details and asks, then renames the installed file as a backup and writes the new one.
 * ZelqorKnopf ties this together: without a usable copy it takes the renewal road, otherwise it
 * runs the update check and then the start.
 */
#include "quendrix/form1/form1.h"

#include "common/dialogs/dialoge.h"
#include "common/host/hauptfenster.h"
#include "common/runtime/einstellungen.h"
#include "common/runtime/format.h"
#include "common/util/groessen.h"
#include "common/util/pfade.h"
#include "common/util/programmstarter.h"
#include "common/util/textdateien.h"
#include "common/util/texte.h"
#include "common/util/ton.h"
#include "common/util/versionsinfo.h"
#include "quendrix/versionen/pruefzeit.h"

namespace quendrix {

namespace {

constexpr const wchar_t* kZelqor = L"Zelqor.exe";
constexpr DWORD kNachErneuerungMs = 2000;

// The tilde sets the comparison copy apart by name from the installed one: "~Zelqor.exe".
std::wstring Vergleichskopie() { return ProgrammTempOrdner(L"") + L"~" + kZelqor; }

// Whether the file is a program the system can start: the DOS header's "MZ" and, at the
// place it names inside the file, the program header's signature. An empty or damaged copy
// counts as missing.
bool ProgrammdateiBrauchbar(const std::wstring& pfad)
{
    // All three sharing modes are granted, so that a copy other programs have open can still be
    // examined.
    const HANDLE datei = CreateFileW(pfad.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                     nullptr, OPEN_EXISTING, 0, nullptr);
    if (datei == INVALID_HANDLE_VALUE)
        return false;
    // Reads exactly laenge bytes at stelle. ReadFile also succeeds at the end of the file with
    // fewer bytes, so the count is compared; a truncated file fails here.
    const auto lesen = [datei](LONG stelle, void* ziel, DWORD laenge) {
        DWORD gelesen = 0;
        return SetFilePointer(datei, stelle, nullptr, FILE_BEGIN) != INVALID_SET_FILE_POINTER
               && ReadFile(datei, ziel, laenge, &gelesen, nullptr) && gelesen == laenge;
    };
    IMAGE_DOS_HEADER dos{};
    DWORD signatur = 0;
    IMAGE_FILE_HEADER kopf{};
    // Each read depends on the one before, and the chain stops at the first failure. With e_lfanew
    // 128 the signature is read at 128 and the file header at 132, right after its four bytes. A
    // header without an optional header belongs to no startable program.
    const bool brauchbar = lesen(0, &dos, sizeof dos) && dos.e_magic == IMAGE_DOS_SIGNATURE && dos.e_lfanew > 0
                           && lesen(dos.e_lfanew, &signatur, sizeof signatur) && signatur == IMAGE_NT_SIGNATURE
                           && lesen(dos.e_lfanew + static_cast<LONG>(sizeof signatur), &kopf, sizeof kopf)
                           && kopf.SizeOfOptionalHeader > 0;
    CloseHandle(datei);
    return brauchbar;
}

// Writes the embedded program to ziel: 0 when a program the system can start is there
// afterwards, else the platform's reason, taken right after the failed call (and put in
// the error list).
DWORD ZelqorSchreiben(const std::wstring& ziel)
{
    std::wstring typ = L"EXE";
    // Clears an older error, so that the code read after a failure can't stem from an earlier
    // call.
    SetLastError(ERROR_SUCCESS);
    DWORD code = RessourceAlsDatei(L"ZELQOR_EXE", typ, ziel).empty() ? GetLastError() : ERROR_SUCCESS;
    // Also catches an unpacking that failed without leaving an error code, unless a usable program
    // already stands at ziel.
    if (code == ERROR_SUCCESS && !ProgrammdateiBrauchbar(ziel))
        code = ERROR_BAD_EXE_FORMAT;
    if (code != ERROR_SUCCESS)
        Host().Fehlerliste(FehlerText(FehlerAusWin32(code), L" Ressource ZELQOR_EXE > " + ziel));
    return code;
}

std::wstring Versionszeile(const std::wstring& pfad)
{
    return DateiVorhanden(pfad) ? DateiVersionsInfo(pfad, true) : L"Datei nicht vorhanden.\r\n";
}

std::wstring Frage(const std::wstring& ersterBlock, const std::wstring& installiert)
{
    return ersterBlock + kZelqor + L" ist ein kleines, eigenständiges Programm.\r\n"
           + L"Fenstergröße und Fensterposition sind veränderbar.\r\nDer Zelqor kopiert den verdeckten\r\n"
           + L"Ausschnitt vom Bildschirm in die Zwischenablage.\r\n"
           + L"Von dort kann die Bild-Kopie in andere Programme eingefügt werden. (Mit Galerie, Diashow u.a.)\r\n\r\n"
           + L"Nach: " + installiert + L"\r\n\r\nProgramm neu entpacken und starten?...";
}

// Cancel is the default button, so pressing Enter at once changes nothing.
bool Fragen(const std::wstring& text) { return Dialog().MsgBox(text, vbOKCancel | vbQuestion | vbDefaultButton2) == vbOK; }

// The installed copy under its dated backup name.
bool Sichern(const std::wstring& installiert)
{
    const std::wstring sicherung =
        qx::ErsetzenAlle(installiert, kZelqor,
                         L"Sicherungskopie_" + FormatDatum(Jetzt(), L"Ddd dd.mm.yyyy hh.nn") + L"h_" + kZelqor);
    // Without flags the move never replaces an existing file; it fails and the installed copy
    // keeps its name. The menu command goes on regardless, while ZelqorUpdatePruefen writes only
    // after a successful backup.
    return MoveFileExW(installiert.c_str(), sicherung.c_str(), 0) != 0;
}

}  // namespace

// Callers append the file name directly, so the fallback folder is given its closing backslash
// here.
std::wstring Form1::Eigenordner()
{
    const std::wstring ordner = ProgrammOrdner();
    return ordner.empty() ? qx::MitSchraegstrich(OrdnerVonPfad(L"")) : ordner;
}

std::wstring Form1::Zelqorpfad() { return Eigenordner() + kZelqor; }

void Form1::mnuFensterkopie_Click(int Index)
{
    const auto arbeit = Arbeit();
    const std::wstring installiert = Zelqorpfad();
    DWORD fehler = ERROR_SUCCESS;
    // Index 0 unpacks only when no usable copy is installed and asks nothing. Other values take
    // the renewal with its questions. Both end in ZelqorStarten, unless the user cancels.
    if (Index == 0) {
        if (!ProgrammdateiBrauchbar(installiert))
            fehler = ZelqorSchreiben(installiert);
    } else {
        const std::wstring vergleich = Vergleichskopie();
        // A leftover from an earlier run is removed first; otherwise, if unpacking failed, its
        // version would be shown as that of the embedded program.
        DeleteFileW(vergleich.c_str());
        ZelqorSchreiben(vergleich);
        const std::wstring block = L"1. Entpackbares Programm:\r\n" + Versionszeile(vergleich) + L"\r\n"
                                   + L"2. Vorhandes Programm:\r\n" + Versionszeile(installiert) + L"\r\n";
        const bool vorhanden = DateiVorhanden(installiert);
        // The second question comes only when there is an installed file to back up. Cancelling
        // either one removes the comparison copy and starts nothing.
        if (!Fragen(Frage(block, installiert))
            || (vorhanden
                && !Fragen(installiert + L"\r\n\r\nUpdate. Weiter und Sicherungs-Kopie (Dateiname mit Datum) erstellen?\r\n"))) {
            DeleteFileW(vergleich.c_str());
            return;
        }
        // A backup name that is taken (two renewals in one minute) or a copy that runs
        // keeps no backup: the new copy is written over the old one where the system allows.
        if (vorhanden)
            Sichern(installiert);
        fehler = ZelqorSchreiben(installiert);
        DeleteFileW(vergleich.c_str());
        TonSpielen(L"blubb");
        Sleep(kNachErneuerungMs);
        Aktualisieren(installiert);
    }
    // A failed write is reported but doesn't end the method: ZelqorStarten checks the file itself
    // and still starts an older copy that is usable.
    if (fehler != ERROR_SUCCESS)
        Fehlerliste(FehlerText(FehlerAusWin32(fehler),
                               std::wstring(L". ") + kZelqor + L" konnte nicht gefunden bzw. gestartet werden."));
    ZelqorStarten();
}

void Form1::ZelqorStarten()
{
    const std::wstring installiert = Zelqorpfad();
    // An empty or damaged file would be run as a broken program.
    if (!ProgrammdateiBrauchbar(installiert)) {
        Dialog().MsgBox(installiert + L"\r\n\r\nFehler. Datei nicht gefunden.", vbInformation);
        return;
    }
    ProgrammMitDateiStarten(installiert, L"");
}

void Form1::ZelqorUpdatePruefen()
{
    const std::wstring installiert = Zelqorpfad();
    const SYSTEMTIME jetzt = Jetzt();
    // With no usable copy there is nothing to compare or back up, so the program is unpacked
    // without a question.
    if (!ProgrammdateiBrauchbar(installiert)) {
        ZelqorSchreiben(installiert);
    } else if (PruefungFaellig(GetSetting(L"Optionen", L"ZelqorUpdatePrüfung"), jetzt)) {
        const std::wstring vergleich = Vergleichskopie();
        DeleteFileW(vergleich.c_str());
        ZelqorSchreiben(vergleich);
        if (DateiZeitDifferenz(vergleich, installiert, L"d") < 1) {
            const std::wstring block = DateiDatumText(installiert, L"ddd dd.mm.yyyy") + L"  Neue Version verfügbar\r\n"
                                       + Versionszeile(installiert) + L"\r\n";
            if (!Fragen(Frage(block, installiert))) {
                DeleteFileW(vergleich.c_str());
                // Declining stores a time 90 days ahead. The early return matters, since the last
                // line of the method would overwrite it with the current time.
                SaveSetting(L"Optionen", L"ZelqorUpdatePrüfung", PruefzeitText(TageSpaeter(jetzt, 90)));
                return;
            }
            // When the backup fails the old copy stays.
            if (Sichern(installiert))
                ZelqorSchreiben(installiert);
            TonSpielen(L"blubb");
            Sleep(kNachErneuerungMs);
        }
        DeleteFileW(vergleich.c_str());
    }
    SaveSetting(L"Optionen", L"ZelqorUpdatePrüfung", PruefzeitText(jetzt));
}

void Form1::ZelqorKnopf()
{
    const auto arbeit = Arbeit();
    if (!ProgrammdateiBrauchbar(Zelqorpfad())) {
        // This call asks, unpacks and starts by itself; going on from here would start the program
        // a second time.
        mnuFensterkopie_Click(1);
        return;
    }
    ZelqorUpdatePruefen();
    ZelqorStarten();
}

}  // namespace quendrix
