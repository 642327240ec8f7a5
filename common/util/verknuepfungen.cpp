/*
 * Writes, reads, finds and removes shell shortcut files through the COM shell link object. Writing
 * ends in qx::VerknuepfungSchreiben, reading in VerknuepfungLesen, and each of them starts COM for
 * its own duration. The program's own shortcut is described once by Programmverknuepfung, and the
 * desktop, Start menu and Startup functions differ only in the folder and message texts they pass
 * on. Whether such a shortcut exists is decided by looking for its file each time, not by a stored
 * setting.
 */
#include "common/util/verknuepfungen.h"

#include "common/dialogs/dialoge.h"
#include "common/runtime/format.h"
#include "common/runtime/programm.h"
#include "common/util/comzeiger.h"
#include "common/util/dateisuche.h"
#include "common/util/leseverknuepfung.h"
#include "common/util/pfade.h"
#include "common/util/sanduhr.h"
#include "common/util/shelloperationen.h"
#include "common/util/texte.h"
#include "common/util/ton.h"

#include <windows.h>
#include <objbase.h>
#include <shellapi.h>
#include <shlobj.h>
#include <shobjidl.h>

#include <cwchar>

namespace {

// COM for the calling thread while the object lives; balanced only when it started it.
class ComBereit {
public:
    // CoInitializeEx also succeeds with S_FALSE when the thread already has COM in this mode, and
    // that call needs its CoUninitialize too. It fails when the thread runs in another mode; COM
    // is then usable but not ours to close. Declare the object before any interface pointer, so
    // that it is destroyed after them.
    ComBereit() : ergebnis_(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)) {}
    ~ComBereit()
    {
        if (SUCCEEDED(ergebnis_))
            CoUninitialize();
    }
    ComBereit(const ComBereit&) = delete;
    ComBereit& operator=(const ComBereit&) = delete;

private:
    HRESULT ergebnis_;
};

// Expands in two calls: the first asks for the length, the second fills the buffer. The length
// counts the closing NUL, so a result of "C:\Temp" needs 8 characters and is cut back to 7 at the
// end. If either call fails, the text is used unexpanded.
std::wstring Erweitert(const std::wstring& text)
{
    const DWORD noetig = ExpandEnvironmentStringsW(text.c_str(), nullptr, 0);
    if (noetig == 0)
        return text;
    std::wstring ergebnis(noetig, L'\0');
    if (ExpandEnvironmentStringsW(text.c_str(), ergebnis.data(), noetig) == 0)
        return text;
    ergebnis.resize(wcsnlen(ergebnis.c_str(), ergebnis.size()));
    return ergebnis;
}

// Text fields of a shortcut are read into buffers large enough for any path the shell
// stores, so a long target is never cut.
constexpr int kFeldlaenge = 1024;

// Wraps one getter of the shell link, called with buffer and size; a failed getter gives an empty
// text, so one missing field does not spoil the others.
template <class Lesen>
std::wstring Feld(Lesen lesen)
{
    wchar_t puffer[kFeldlaenge] = {};
    if (FAILED(lesen(puffer, kFeldlaenge)))
        return {};
    return std::wstring(puffer, wcsnlen(puffer, kFeldlaenge));
}

// One file to the recycle bin (files only, with undo).
void InDenPapierkorb(const std::wstring& pfad)
{
    int modus = 2;
    InPapierkorbLoeschen(pfad, modus);
}

// Writing, asking, toggling and searching all take the file name from here; a name built
// differently elsewhere would leave existing shortcuts unfound.
std::wstring ProduktVerknuepfungName() { return Programm().Produktname + L".lnk"; }

// A shell folder of the user by its CSIDL number, without trailing "\"; empty when the
// system does not know it.
std::wstring Shellordner(int csidl)
{
    // No value and the text "0" both count as an unknown folder.
    const std::wstring ordner = SpezialordnerPfad(csidl, false, false).value_or(L"");
    return ordner == L"0" ? std::wstring() : ordner;
}

void ProgrammverknuepfungSchreiben(const std::wstring& ordner)
{
    const Verknuepfungsdaten daten = Programmverknuepfung();
    qx::VerknuepfungSchreiben(ordner + L"\\" + daten.Name, daten.Ziel, daten.Arbeitsordner);
}

// One place for the program shortcut, with the sentences SymbolFragen shows when the file is there
// or not.
struct Symbolort {
    int csidl;
    const wchar_t* gefunden;
    const wchar_t* fehlt;
};

constexpr Symbolort kDesktop{CSIDL_DESKTOPDIRECTORY,
                             L"Das Programm-Symbol (Icon) wurde dem Bildschirm (Desktop) gefunden.",
                             L"Das Programm-Symbol (Icon) wurde NICHT auf dem Bildschirm (Desktop) gefunden."};
constexpr Symbolort kStartmenue{CSIDL_STARTMENU, L"Das Programm-Symbol (Icon) wurde im Start-Menü gefunden.",
                                L"Das Programm-Symbol (Icon) wurde NICHT im Start-Menü gefunden."};
constexpr Symbolort kAutostart{
    CSIDL_STARTUP, L"Das Programm-Symbol (Icon) wurde im Start-Menü > Programme > Autostart gefunden.",
    L"Das Programm-Symbol (Icon) wurde NICHT im Start-Menü > Programme > Autostart gefunden."};

void SymbolFragen(const Symbolort& ort)
{
    const std::wstring ordner = Shellordner(ort.csidl);
    const std::wstring pfad = ordner + L"\\" + ProduktVerknuepfungName();
    const std::wstring zustand = DateiVorhanden(pfad) ? ort.gefunden : ort.fehlt;
    // The third button, Cancel, is the default, so pressing Enter changes nothing.
    const int antwort = Dialog().MsgBox(pfad + L"\r\n\r\n" + zustand + L"\r\n\r\nJa = Symbol erstellen\r\n\r\nNein = Symbol entfernen\r\n",
                                        vbYesNoCancel | vbQuestion | vbDefaultButton3 | vbMsgBoxSetForeground);
    if (antwort == vbYes) {
        ProgrammverknuepfungSchreiben(ordner);
        TonSpielen(L"blubb");
    } else if (antwort == vbNo) {
        InDenPapierkorb(pfad);
        TonSpielen(L"papierkorb");
    }
}

// The file itself is the switch: a call that finds it deletes it, the next one writes it again.
// Unlike the No answer in SymbolFragen, this bypasses the recycle bin.
void SymbolUmschalten(int csidl)
{
    const std::wstring ordner = Shellordner(csidl);
    const std::wstring pfad = ordner + L"\\" + ProduktVerknuepfungName();
    if (DateiVorhanden(pfad))
        DeleteFileW(pfad.c_str());
    else
        ProgrammverknuepfungSchreiben(ordner);
}

}  // namespace

namespace qx {

bool VerknuepfungSchreiben(const std::wstring& lnkPfad, const std::wstring& ziel, const std::wstring& arbeitsordner)
{
    ComBereit com;
    qx::ComZeiger<IShellLinkW> link;
    if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                reinterpret_cast<void**>(&link))))
        return false;
    // The expanded target serves twice, as the path and as the source of the icon, index 0 being
    // the first one in the file.
    const std::wstring zielpfad = Erweitert(ziel);
    link->SetPath(zielpfad.c_str());
    link->SetWorkingDirectory(Erweitert(arbeitsordner).c_str());
    link->SetShowCmd(4);
    link->SetIconLocation(zielpfad.c_str(), 0);
    // The same object is saved through its second interface, so all properties must be set before
    // Save; later changes would not reach the file.
    qx::ComZeiger<IPersistFile> datei;
    if (FAILED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&datei))))
        return false;
    return SUCCEEDED(datei->Save(lnkPfad.c_str(), TRUE));
}

}  // namespace qx

// Settles the folder first, then the question, then a free name, and writes last, so Cancel leaves
// the disk untouched.
std::wstring VerknuepfungErstellen(const std::wstring& pfad, bool inGeleseneTitel, const std::wstring& zielordner)
{
    const std::wstring name = DateinameTeil(pfad);
    const std::wstring dateiordner = OrdnerTeil(pfad);
    std::wstring ordner = inGeleseneTitel ? GeleseneTitelOrdner() : dateiordner;
    // Only the place of the shortcut changes here; inGeleseneTitel still decides about the
    // question and the naming.
    if (!zielordner.empty())
        ordner = zielordner;
    if (!ordner.ends_with(L'\\'))
        ordner += L'\\';

    if (!inGeleseneTitel) {
        const std::wstring frage =
            name + L".lnk\r\nDurch ein Anklicken der Link-Datei wird die Verknüpfung von Programm und Datei geöffnet "
                   L"(Link, *.lnk).\r\n\r\nTipp: Die Verknüpfungsdatei kann wie andere Dateien umbenannt, kopiert oder "
                   L"gelöscht werden. (Programme und Dokumente bleiben unberührt)\r\n\r\nDie kleine Verknüpfungsdatei "
                   L"mit der Endung *.lnk erstellen? (1 KB)\r\n";
        if (Dialog().MsgBox(frage, vbOKCancel | vbQuestion | vbDefaultButton2, L"Verknüpfung erstellen") == vbCancel)
            return {};
    }

    std::wstring lnk;
    if (inGeleseneTitel) {
        // The naming gets both functions passed in, so it can test whether a name is taken and
        // which file the shortcut there points to.
        lnk = qx::LeseverknuepfungName(pfad, ordner, DateiVorhanden, VerknuepfungZiel);
    } else {
        // The extension is added to the name, not exchanged: with name "brief.txt" and ordner
        // "D:\Post\" this is "D:\Post\brief.txt.lnk".
        lnk = ordner + name + L".lnk";
        if (DateiVorhanden(lnk))
            lnk = qx::VerknuepfungZeitName(pfad, ordner, Jetzt());
    }
    // The working folder remains that of the file, even when the shortcut is stored elsewhere.
    qx::VerknuepfungSchreiben(lnk, pfad, dateiordner);
    return lnk;
}

// Gives the fields as stored, without asking the shell to resolve the link, so the target may no
// longer exist. If the object cannot be created or the file not loaded, the result keeps its empty
// defaults.
Verknuepfungsinhalt VerknuepfungLesen(const std::wstring& pfad)
{
    Verknuepfungsinhalt inhalt;
    ComBereit com;
    qx::ComZeiger<IShellLinkW> link;
    if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                reinterpret_cast<void**>(&link))))
        return inhalt;
    qx::ComZeiger<IPersistFile> datei;
    if (FAILED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&datei)))
        || FAILED(datei->Load(pfad.c_str(), STGM_READ)))
        return inhalt;
    inhalt.Arbeitsordner = Feld([&](wchar_t* p, int n) { return link->GetWorkingDirectory(p, n); });
    inhalt.Ziel = Feld([&](wchar_t* p, int n) { return link->GetPath(p, n, nullptr, 0); });
    inhalt.Argumente = Feld([&](wchar_t* p, int n) { return link->GetArguments(p, n); });
    inhalt.Beschreibung = Feld([&](wchar_t* p, int n) { return link->GetDescription(p, n); });
    int fensterart = 0;
    if (SUCCEEDED(link->GetShowCmd(&fensterart)))
        inhalt.Fensterart = fensterart;
    return inhalt;
}

std::wstring VerknuepfungZiel(const std::wstring& pfad) { return VerknuepfungLesen(pfad).Ziel; }

// Follows one step only: a shortcut pointing to another shortcut gives that second path. An
// unreadable ".lnk" gives an empty text, not pfad.
std::wstring VerknuepfungAufloesen(const std::wstring& pfad)
{
    return qx::Klein(EndungTeil(pfad)) == L"lnk" ? VerknuepfungZiel(pfad) : pfad;
}

Verknuepfungsdaten Programmverknuepfung()
{
    const ProgrammInfo& programm = Programm();
    return {ProduktVerknuepfungName(), programm.Pfad + L"\\" + programm.ExeName + L".exe", programm.Pfad};
}

// Searches the whole tree, because the user may have moved the entry into a subfolder. A found
// entry never leads to the offer to write one, and without loeschenFragen it ends the call
// silently. The offer for a missing entry does not depend on loeschenFragen.
void StartmenueEintragPruefen(bool loeschenFragen, Eintragsloeschung art)
{
    std::wstring wurzel = Shellordner(CSIDL_PROGRAMS);
    if (!wurzel.ends_with(L'\\'))
        wurzel += L'\\';
    std::wstring gefunden;
    if (OrdnerVorhanden(wurzel)) {
        // The inner block ends the life of sanduhr before a message box can open.
        qx::Sanduhr sanduhr;
        gefunden = qx::BaumDurchsuchen(wurzel, ProduktVerknuepfungName());
    }
    const std::wstring& produkt = Programm().Produktname;
    if (!gefunden.empty()) {
        if (loeschenFragen
            && Dialog().MsgBox(L"Dieser Eintrag wurde gefunden: \r\n" + gefunden
                                   + L"\r\n\r\nDiesen Merk-Eintrag in der Start-Programme-Liste löschen?",
                               vbOKCancel | vbQuestion | vbDefaultButton2, produkt)
                   == vbOK) {
            // art chooses both the way of deleting and the silence; further down it also
            // suppresses the sound after writing.
            if (art == Eintragsloeschung::SofortOhneTon) {
                DeleteFileW(gefunden.c_str());
            } else {
                InDenPapierkorb(gefunden);
                TonSpielen(L"papierkorb");
            }
        }
        return;
    }
    if (Dialog().MsgBox(L"Der Eintrag in der Software-Liste fehlt. Siehe in '' >Start > Programme''.\r\n\r\n"
                        L"Programm merken?\r\n",
                        vbOKCancel | vbQuestion | vbDefaultButton2, produkt)
        == vbOK) {
        // A new entry goes directly into the Programs folder, where the next search finds it
        // again.
        ProgrammverknuepfungSchreiben(Shellordner(CSIDL_PROGRAMS));
        if (art == Eintragsloeschung::Papierkorb)
            TonSpielen(L"blubb");
    }
}

void DesktopSymbolFragen() { SymbolFragen(kDesktop); }
void StartmenueSymbolFragen() { SymbolFragen(kStartmenue); }
void AutostartSymbolFragen() { SymbolFragen(kAutostart); }

void DesktopSymbolErstellen() { ProgrammverknuepfungSchreiben(Shellordner(kDesktop.csidl)); }
void StartmenueSymbolErstellen() { ProgrammverknuepfungSchreiben(Shellordner(kStartmenue.csidl)); }
void AutostartSymbolErstellen() { ProgrammverknuepfungSchreiben(Shellordner(kAutostart.csidl)); }

void DesktopSymbolUmschalten() { SymbolUmschalten(kDesktop.csidl); }
void AutostartSymbolUmschalten() { SymbolUmschalten(kAutostart.csidl); }
