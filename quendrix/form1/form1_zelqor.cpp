#include "quendrix/form1/form1.h"

#include "common/dialogs/dialoge.h"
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

std::wstring Vergleichskopie() { return ProgrammTempOrdner(L"") + L"~" + kZelqor; }

// Writes the embedded program to ziel; whether the file is there afterwards.
bool ZelqorSchreiben(std::wstring ziel)
{
    std::wstring typ = L"EXE";
    RessourceSchreiben(L"ZELQOR_EXE", typ, ziel);
    return DateiVorhanden(ziel);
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

bool Fragen(const std::wstring& text) { return Dialog().MsgBox(text, vbOKCancel | vbQuestion | vbDefaultButton2) == vbOK; }

// The installed copy under its dated backup name.
bool Sichern(const std::wstring& installiert)
{
    const std::wstring sicherung =
        qx::ErsetzenAlle(installiert, kZelqor,
                         L"Sicherungskopie_" + FormatDatum(Jetzt(), L"Ddd dd.mm.yyyy hh.nn") + L"h_" + kZelqor);
    return MoveFileExW(installiert.c_str(), sicherung.c_str(), 0) != 0;
}

}  // namespace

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
    bool geschrieben = true;
    if (Index == 0) {
        if (!DateiVorhanden(installiert))
            geschrieben = ZelqorSchreiben(installiert);
    } else {
        const std::wstring vergleich = Vergleichskopie();
        DeleteFileW(vergleich.c_str());
        ZelqorSchreiben(vergleich);
        const std::wstring block = L"1. Entpackbares Programm:\r\n" + Versionszeile(vergleich) + L"\r\n"
                                   + L"2. Vorhandes Programm:\r\n" + Versionszeile(installiert) + L"\r\n";
        const bool vorhanden = DateiVorhanden(installiert);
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
        geschrieben = ZelqorSchreiben(installiert);
        DeleteFileW(vergleich.c_str());
        TonSpielen(L"blubb");
        Sleep(kNachErneuerungMs);
        Aktualisieren(installiert);
    }
    if (!geschrieben)
        Fehlerliste(FehlerText(FehlerAusWin32(GetLastError()),
                               std::wstring(L". ") + kZelqor + L" konnte nicht gefunden bzw. gestartet werden."));
    ZelqorStarten();
}

void Form1::ZelqorStarten()
{
    const std::wstring installiert = Zelqorpfad();
    // An empty file would be run as a broken program.
    if (!DateiVorhanden(installiert) || DateiGroesseText(installiert).empty()) {
        Dialog().MsgBox(installiert + L"\r\n\r\nFehler. Datei nicht gefunden.", vbInformation);
        return;
    }
    ProgrammMitDateiStarten(installiert, L"");
}

void Form1::ZelqorUpdatePruefen()
{
    const std::wstring installiert = Zelqorpfad();
    const SYSTEMTIME jetzt = Jetzt();
    if (!DateiVorhanden(installiert)) {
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
    if (!DateiVorhanden(Zelqorpfad())) {
        mnuFensterkopie_Click(1);
        return;
    }
    ZelqorUpdatePruefen();
    ZelqorStarten();
}

}  // namespace quendrix
