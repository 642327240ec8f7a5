// Times Quendrix's start to an idle main window (toolbars built, menus loaded, first layout
// done) against the bare program start_leer (one window, one list view), both started the
// same way in turns in this process, and prints the ratio of the medians. Over 3x it prints
// where Quendrix's time goes, by the stages seen from outside.
// Run: bash scripts/bench.sh start_bench [ROUNDS]
#include "common/runtime/einstellungen.h"
#include "common/runtime/programm.h"
#include "common/util/pfade.h"
#include "quendrix/form1/form1.h"
#include "tests/bench/messung.h"

#include <windows.h>
#include <commctrl.h>
#include <shlobj.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using namespace messung;

constexpr DWORD kFrist = 60000;  // ms a start or an end may take before the round fails

// What is seen of a started program's windows at one moment, without a message to them.
struct Anblick {
    HWND haupt = nullptr;          // unowned top-level window with a caption
    bool hauptSichtbar = false;
    bool anderesSichtbar = false;  // any other visible top-level window (a splash window)
    HWND leiste[2] = {};           // the main window's first two toolbars
    bool liste = false;            // the main window holds a list view
};

struct Suche {
    DWORD pid;
    Anblick* anblick;
};

BOOL CALLBACK KindPruefen(HWND hwnd, LPARAM lp)
{
    auto* anblick = reinterpret_cast<Anblick*>(lp);
    wchar_t klasse[64] = {};
    GetClassNameW(hwnd, klasse, 64);
    if (lstrcmpiW(klasse, TOOLBARCLASSNAMEW) == 0) {
        for (HWND& leiste : anblick->leiste)
            if (!leiste) {
                leiste = hwnd;
                break;
            }
    } else if (lstrcmpiW(klasse, WC_LISTVIEWW) == 0) {
        anblick->liste = true;
    }
    return TRUE;
}

BOOL CALLBACK FensterPruefen(HWND hwnd, LPARAM lp)
{
    auto* suche = reinterpret_cast<Suche*>(lp);
    DWORD pid = 0;
    GetWindowThreadProcessId(hwnd, &pid);
    if (pid != suche->pid)
        return TRUE;
    const bool sichtbar = IsWindowVisible(hwnd);
    if (!GetWindow(hwnd, GW_OWNER) && (GetWindowLongW(hwnd, GWL_STYLE) & WS_CAPTION) == WS_CAPTION) {
        suche->anblick->haupt = hwnd;
        suche->anblick->hauptSichtbar = sichtbar;
    } else if (sichtbar) {
        suche->anblick->anderesSichtbar = true;
    }
    return TRUE;
}

Anblick Ansehen(DWORD pid)
{
    Anblick anblick;
    Suche suche{pid, &anblick};
    EnumWindows(FensterPruefen, reinterpret_cast<LPARAM>(&suche));
    // Each child asked for its class is a call to the server the start-up itself needs, so
    // the children are looked at only once the main window is shown.
    if (anblick.hauptSichtbar)
        EnumChildWindows(anblick.haupt, KindPruefen, reinterpret_cast<LPARAM>(&anblick));
    return anblick;
}

// The most buttons on one of the toolbars. The toolbar answers only when its thread takes
// messages, so this waits for the start-up code to return or pump.
int Knoepfe(const Anblick& anblick)
{
    int meiste = 0;
    for (HWND leiste : anblick.leiste) {
        DWORD_PTR anzahl = 0;
        if (leiste && SendMessageTimeoutW(leiste, TB_BUTTONCOUNT, 0, 0, SMTO_NORMAL, kFrist, &anzahl))
            meiste = std::max(meiste, static_cast<int>(anzahl));
    }
    return meiste;
}

// The stages of a start, in ms from the call of CreateProcess; negative when not seen.
enum Stufe { kProzess, kHauptfenster, kErstesSichtbar, kHauptSichtbar, kLeiste, kLeerlauf, kStufen };
constexpr std::array<const char*, kStufen> kStufennamen = {
    "process created", "main window created", "first window shown (a splash window)", "main window shown",
    "toolbar answers with its buttons", "idle (input idle, message loop reached)"};
using Zeiten = std::array<double, kStufen>;

struct Kandidat {
    const char* name;
    std::wstring datei;
    int knoepfe;  // buttons the main window's toolbar has when it is built; 0: no toolbar
    bool eigeneEinstellungen;
};

// One start to an idle main window, then closed through WM_CLOSE. Stage times go to
// `zeiten`; false when the program did not get there or did not end.
bool Starten(const Kandidat& programm, Zeiten& zeiten)
{
    if (programm.eigeneEinstellungen) {
        ProgrammProduktnameSetzen(L"Quendrix");
        DeleteAllSettings();
    }
    zeiten.fill(-1);
    std::wstring befehl = L"\"" + programm.datei + L"\"";
    const std::wstring ordner = OrdnerVonPfad(programm.datei);
    STARTUPINFOW start{sizeof(start)};
    PROCESS_INFORMATION prozess{};
    const auto t0 = Uhr::now();
    if (!CreateProcessW(nullptr, befehl.data(), nullptr, nullptr, FALSE, 0, nullptr, ordner.c_str(), &start, &prozess)) {
        std::printf("%s: CreateProcess failed (%lu)\n", programm.name, GetLastError());
        return false;
    }
    zeiten[kProzess] = Millisekunden(t0, Uhr::now());
    const auto merken = [&](Stufe stufe, bool erreicht) {
        if (erreicht && zeiten[stufe] < 0)
            zeiten[stufe] = Millisekunden(t0, Uhr::now());
    };
    bool fertig = false;
    HWND haupt = nullptr;
    while (!fertig && Millisekunden(t0, Uhr::now()) < kFrist) {
        const Anblick a = Ansehen(prozess.dwProcessId);
        haupt = a.haupt;
        merken(kHauptfenster, a.haupt != nullptr);
        merken(kErstesSichtbar, a.hauptSichtbar || a.anderesSichtbar);
        merken(kHauptSichtbar, a.hauptSichtbar);
        if (a.hauptSichtbar && a.liste && Knoepfe(a) >= programm.knoepfe) {
            merken(kLeiste, true);
            fertig = true;
        } else if (WaitForSingleObject(prozess.hProcess, 5) == WAIT_OBJECT_0) {
            break;
        }
    }
    // The loader's idle mark can come from a message pump inside the start-up, so the
    // round trip of a sent message shows that the start-up code has returned as well.
    DWORD_PTR antwort = 0;
    fertig = fertig && WaitForInputIdle(prozess.hProcess, kFrist) == 0 &&
             SendMessageTimeoutW(haupt, WM_NULL, 0, 0, SMTO_NORMAL, kFrist, &antwort) != 0;
    merken(kLeerlauf, fertig);
    if (!fertig)
        std::printf("%s: no idle main window with %d toolbar buttons and a list view within %lu ms\n", programm.name,
                    programm.knoepfe, kFrist);

    if (haupt)
        PostMessageW(haupt, WM_CLOSE, 0, 0);
    bool beendet = WaitForSingleObject(prozess.hProcess, kFrist) == WAIT_OBJECT_0;
    if (!beendet) {
        std::printf("%s: did not end within %lu ms of WM_CLOSE; terminated\n", programm.name, kFrist);
        TerminateProcess(prozess.hProcess, 1);
        WaitForSingleObject(prozess.hProcess, kFrist);
    }
    CloseHandle(prozess.hThread);
    CloseHandle(prozess.hProcess);
    return fertig && beendet;
}

// A copy of `quelle` in a folder of its own in the temp folder, so that both programs start
// from a folder of the same kind; empty when it cannot be made.
std::wstring Kopie(const std::wstring& quelle, const wchar_t* ordnername)
{
    const std::wstring ziel = ProgrammTempOrdner(std::wstring(L"StartMessung\\") + ordnername) + DateinameTeil(quelle);
    if (!CopyFileW(quelle.c_str(), ziel.c_str(), FALSE)) {
        std::printf("cannot copy %ls to %ls (%lu)\n", quelle.c_str(), ziel.c_str(), GetLastError());
        return {};
    }
    return ziel;
}

// The build folder, given by scripts/bench.sh as a Linux path, as Wine reaches it
// ("\\?\unix\..."), ending in "\"; empty when it is not given.
std::wstring Gebaut()
{
    wchar_t ordner[1024] = {};
    if (!GetEnvironmentVariableW(L"QX_BUILD_DIR", ordner, 1024))
        return {};
    std::wstring pfad = std::wstring(L"\\\\?\\unix") + ordner + L"/";
    for (auto& zeichen : pfad)
        if (zeichen == L'/')
            zeichen = L'\\';
    return pfad;
}

std::vector<double> Spalte(const std::vector<Zeiten>& laeufe, int stufe)
{
    std::vector<double> werte;
    for (const Zeiten& z : laeufe)
        werte.push_back(z[stufe]);
    return werte;
}

}  // namespace

int wmain(int argc, wchar_t** argv)
{
    const int runden = argc > 1 ? std::max(1, _wtoi(argv[1])) : 10;
    const std::wstring gebaut = Gebaut();
    if (gebaut.empty()) {
        std::printf("QX_BUILD_DIR is not set (scripts/bench.sh sets it)\n");
        return 1;
    }
    ProgrammTempOrdner(L"StartMessung");
    const Kandidat leer{"bare window with one list view", Kopie(gebaut + L"tests\\start_leer.exe", L"Leer"), 0, false};
    const Kandidat quendrix{"Quendrix", Kopie(gebaut + L"quendrix\\Quendrix.exe", L"Quendrix"),
                            static_cast<int>(quendrix::Form1::Befehlstabelle().size()), true};
    if (leer.datei.empty() || quendrix.datei.empty())
        return 1;

    // With its Start-menu entry in place Quendrix closes without asking for one.
    const std::wstring eintrag = SpezialordnerPfad(CSIDL_PROGRAMS, true, false).value_or(L"") + L"\\Quendrix.lnk";
    const bool eintragNeu = !DateiVorhanden(eintrag);
    if (eintragNeu)
        CloseHandle(CreateFileW(eintrag.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));

    // One start of each first, not counted: the first start of a file pays for reading it.
    std::printf("%d rounds, each a start of the bare program and one of Quendrix, after one round not counted\n",
                runden);
    Zeiten z;
    bool gelungen = Starten(leer, z) && Starten(quendrix, z);
    std::vector<Zeiten> bloss, voll;
    for (int runde = 0; gelungen && runde < runden; ++runde) {
        gelungen = Starten(leer, z);
        bloss.push_back(z);
        gelungen = gelungen && Starten(quendrix, z);
        voll.push_back(z);
    }
    ProgrammProduktnameSetzen(L"Quendrix");
    DeleteAllSettings();
    if (eintragNeu)
        DeleteFileW(eintrag.c_str());
    if (!gelungen)
        return 1;

    const std::vector<double> blossZeiten = Spalte(bloss, kLeerlauf), vollZeiten = Spalte(voll, kLeerlauf);
    SpanneDrucken("bare window to idle (ms)", blossZeiten);
    SpanneDrucken("Quendrix to idle main window (ms)", vollZeiten);
    const double verhaeltnis = Median(vollZeiten) / Median(blossZeiten);
    std::printf("ratio of medians Quendrix / bare: %.2fx (aim: under 3x)\n", verhaeltnis);
    if (verhaeltnis > 3) {
        std::printf("where the time goes (median ms from CreateProcess, and since the stage before):\n");
        std::printf("  %-42s %18s %18s\n", "", "Quendrix", "bare");
        double vorherVoll = 0, vorherBloss = 0;
        for (int stufe = 0; stufe < kStufen; ++stufe) {
            const double q = Median(Spalte(voll, stufe)), b = Median(Spalte(bloss, stufe));
            std::printf("  %-42s %8.1f (+%6.1f) %8.1f (+%6.1f)\n", kStufennamen[stufe], q, q - vorherVoll, b,
                        b - vorherBloss);
            vorherVoll = q;
            vorherBloss = b;
        }
    }
    return 0;
}
