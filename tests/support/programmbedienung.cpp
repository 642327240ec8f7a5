/*
 * Runs a built program in its own process and works it from outside through window messages,
 * synthetic input and a few text files. The constructor prepares a folder per test with an empty
 * question script, Antwort appends steps to it, and Starten launches the program with that folder
 * in its environment and stores the main window. Orte then asks a window to write down its
 * controls; Finden, Menue and Eingeben pick from that list and pass screen points to Klicken,
 * Taste and Tippen. The program's log comes back through Protokoll, which the destructor compares
 * with the number of steps before it closes the program and removes the settings.
 */
#include "tests/support/programmbedienung.h"

#include "common/kit/orte.h"
#include "common/platform/testbetrieb.h"
#include "common/runtime/utf8.h"
#include "tests/support/bildschirmfoto.h"
#include "tests/support/eingabe.h"
#include "tests/support/warten.h"

#include <commctrl.h>
#include <shlobj.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// The programs a test starts end with the test's process, also when a timeout kills it
// before it can close them: a program left running would take the input and the
// foreground of the tests after it.
HANDLE ProgrammJob()
{
    // Created on the first call and kept for the life of the test process. No code closes the
    // handle: the system does so when the process ends, however it ends, and closing the last
    // handle is what kills the programs in the job.
    static const HANDLE job = [] {
        HANDLE neu = CreateJobObjectW(nullptr, nullptr);
        JOBOBJECT_EXTENDED_LIMIT_INFORMATION grenzen{};
        grenzen.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
        if (neu)
            SetInformationJobObject(neu, JobObjectExtendedLimitInformation, &grenzen, sizeof grenzen);
        return neu;
    }();
    return job;
}

// Makes a folder name from the running test, so that tests do not share files. A parameterised
// test has "/" in its name, which would otherwise open a subfolder: suite "MenueExklusiv" with
// test "Oeffnet/0" gives "MenueExklusiv_Oeffnet_0". Outside a running test there is no info and
// the name is "Bedienung".
std::wstring TestName()
{
    const auto* info = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = info ? std::string(info->test_suite_name()) + "_" + info->name() : "Bedienung";
    for (char& zeichen : name)
        if (!isalnum(static_cast<unsigned char>(zeichen)))
            zeichen = '_';
    return qx::AusUtf8(name);
}

// The process's visible top-level windows of a window class.
std::vector<HWND> SichtbareFenster(DWORD pid, const std::wstring& klasse)
{
    // EnumWindows takes a plain function pointer, so the callback cannot capture anything; what it
    // needs and what it collects travel through the LPARAM in this struct.
    struct Suche {
        DWORD pid;
        const std::wstring* klasse;
        std::vector<HWND> fenster;
    } suche{pid, &klasse, {}};
    EnumWindows(
        [](HWND fenster, LPARAM lp) -> BOOL {
            auto* s = reinterpret_cast<Suche*>(lp);
            DWORD prozess = 0;
            GetWindowThreadProcessId(fenster, &prozess);
            wchar_t name[32] = {};
            GetClassNameW(fenster, name, 32);
            if (prozess == s->pid && IsWindowVisible(fenster) && *s->klasse == name)
                s->fenster.push_back(fenster);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&suche));
    return suche.fenster;
}

// Whether the process shows a form other than its main window (the programs' forms are
// of the window class "KitForm").
bool AndereForm(DWORD pid, HWND hauptfenster)
{
    for (HWND fenster : SichtbareFenster(pid, L"KitForm"))
        if (fenster != hauptfenster)
            return true;
    return false;
}

}  // namespace

std::wstring Gebaut(const std::wstring& relativ)
{
    wchar_t ordner[1024] = {};
    GetEnvironmentVariableW(L"QX_BUILD_DIR", ordner, 1024);
    std::wstring pfad = std::wstring(L"\\\\?\\unix") + ordner + L"/" + relativ;
    for (auto& zeichen : pfad)
        if (zeichen == L'/')
            zeichen = L'\\';
    return pfad;
}

// Compares the whole text, not a part of it. The lambda keeps its own copy, so the returned
// Auswahl stays valid after the argument is gone.
Programmbedienung::Auswahl Programmbedienung::MitTipp(std::wstring tipp)
{
    return [tipp](const Ort& ort) { return ort.Tipp == tipp; };
}

Programmbedienung::Auswahl Programmbedienung::MitCaption(std::wstring caption)
{
    return [caption](const Ort& ort) { return ort.Caption == caption; };
}

Programmbedienung::Auswahl Programmbedienung::MitKlasse(std::wstring klasse, std::wstring tipp)
{
    return [klasse, tipp](const Ort& ort) { return ort.Klasse == klasse && ort.Tipp == tipp; };
}

Programmbedienung::Programmbedienung(std::wstring programm) : programm_(std::move(programm))
{
    // "quendrix\Quendrix.exe" gives "Quendrix", the name under which the settings tree and the
    // Start-menu link are looked up.
    produkt_ = std::filesystem::path(programm_).stem().wstring();
    wchar_t temp[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, temp);
    const std::wstring wurzel = std::wstring(temp) + L"QxBedienung\\" + TestName();
    std::error_code egal;
    // Removes what an earlier run of the same test left behind; an old log or script would
    // otherwise count towards this run. It must come before the folders are created below.
    std::filesystem::remove_all(wurzel, egal);
    ordner_ = wurzel + L"\\Ordner";
    testordner_ = wurzel + L"\\Test";
    std::filesystem::create_directories(ordner_, egal);
    std::filesystem::create_directories(testordner_, egal);
    std::ofstream(std::filesystem::path(testordner_ + L"\\skript.txt"), std::ios::binary | std::ios::trunc);
    // With its Start-menu entry in place the program closes without asking for one.
    startmenueeintrag_ = [&] {
        wchar_t programme[MAX_PATH] = {};
        SHGetSpecialFolderPathW(nullptr, programme, CSIDL_PROGRAMS, TRUE);
        return std::wstring(programme) + L"\\" + produkt_ + L".lnk";
    }();
    // The entry is created only where none exists. Clearing the path otherwise tells the
    // destructor that the link is not the fixture's, so it is left in place.
    if (GetFileAttributesW(startmenueeintrag_.c_str()) == INVALID_FILE_ATTRIBUTES)
        std::ofstream(std::filesystem::path(startmenueeintrag_), std::ios::binary);
    else
        startmenueeintrag_.clear();
}

Programmbedienung::~Programmbedienung()
{
    if (prozess_.hProcess) {
        // The log is checked before WM_CLOSE is posted, because questions asked during closing
        // would add lines that no test step is meant to answer.
        if (Laeuft()) {
            for (const Protokollzeile& zeile : Protokoll())
                if (!zeile.empty() && zeile[0] == L"Unerwartet")
                    ADD_FAILURE() << "question no step answered: " << qx::Utf8(zeile.size() > 2 ? zeile[2] : L"");
            int gefragt = 0;
            // Both kinds of line count as asked. With two steps, one "Frage" and one "Unerwartet"
            // make 2 >= 2, so this check passes, but the loop above has already failed the test
            // for the unexpected one.
            for (const Protokollzeile& zeile : Protokoll())
                gefragt += !zeile.empty() && (zeile[0] == L"Frage" || zeile[0] == L"Unerwartet");
            EXPECT_GE(gefragt, schritte_) << "steps of the question script no question used";
        }
        // Closing is not what the tests look at: questions at the end get the answer of a
        // cancelled box, and a program that does not end is ended.
        if (hauptfenster_)
            PostMessageW(hauptfenster_, WM_CLOSE, 0, 0);
        if (!WartenBis([&] { return !Laeuft(); }, "the program to end", std::chrono::milliseconds(15000)))
            TerminateProcess(prozess_.hProcess, 1);
        // TerminateProcess returns before the process is really gone, so its end is awaited here
        // for up to five seconds before the handles are closed.
        WaitForSingleObject(prozess_.hProcess, 5000);
        CloseHandle(prozess_.hThread);
        CloseHandle(prozess_.hProcess);
    }
    RegDeleteTreeW(HKEY_CURRENT_USER, (L"Software\\VB and VBA Program Settings\\" + produkt_).c_str());
    if (!startmenueeintrag_.empty())
        DeleteFileW(startmenueeintrag_.c_str());
}

std::wstring Programmbedienung::Datei(const std::wstring& name, const std::string& inhalt)
{
    // The name may contain subfolders, which are created first. Binary mode keeps the content byte
    // for byte, so "\r\n" does not turn into "\r\r\n". An existing file is replaced.
    const std::wstring pfad = ordner_ + L"\\" + name;
    std::filesystem::create_directories(std::filesystem::path(pfad).parent_path());
    std::ofstream(std::filesystem::path(pfad), std::ios::binary | std::ios::trunc) << inhalt;
    return pfad;
}

void Programmbedienung::Antwort(const std::wstring& art, const std::wstring& teiltext,
                                const std::optional<std::wstring>& antwort)
{
    // A step with an answer is written as three fields, one without as two; the missing third
    // field is what marks a cancelled box. An empty answer text is therefore still an answer,
    // different from none.
    const std::wstring skript = testordner_ + L"\\skript.txt";
    if (antwort)
        qx::TestbetriebZeileAnhaengen(skript, {art, teiltext, *antwort});
    else
        qx::TestbetriebZeileAnhaengen(skript, {art, teiltext});
    // Counted for the destructor, which expects at least this many questions in the log.
    ++schritte_;
}

testing::AssertionResult Programmbedienung::Starten(const std::wstring& argumente)
{
    RegDeleteTreeW(HKEY_CURRENT_USER, (L"Software\\VB and VBA Program Settings\\" + produkt_).c_str());
    // CreateProcessW gets no separate program name and reads it from the command line, so the path
    // is quoted in case it holds spaces. It may also write into this buffer, which is why a
    // modifiable string is passed below.
    std::wstring befehl = L"\"" + Gebaut(programm_) + L"\"" + (argumente.empty() ? L"" : L" " + argumente);
    // The child inherits the test's environment at the moment it is created. The variable is
    // therefore set just before and removed right after, so that other processes started by the
    // test do not get it.
    SetEnvironmentVariableW(L"QX_TESTORDNER", testordner_.c_str());
    STARTUPINFOW start{sizeof(start)};
    // Started suspended so that the process is in the job before it runs its first instruction;
    // processes it starts itself then belong to the job as well. Nothing happens in it until
    // ResumeThread.
    const BOOL gestartet = CreateProcessW(nullptr, befehl.data(), nullptr, nullptr, FALSE, CREATE_SUSPENDED, nullptr,
                                          ordner_.c_str(), &start, &prozess_);
    SetEnvironmentVariableW(L"QX_TESTORDNER", nullptr);
    if (!gestartet)
        return testing::AssertionFailure() << "the program did not start, error " << GetLastError();
    if (HANDLE job = ProgrammJob())
        AssignProcessToJobObject(job, prozess_.hProcess);
    ResumeThread(prozess_.hThread);
    // The condition stores the window as it polls, so hauptfenster_ is set as soon as the wait
    // succeeds. Orte and the destructor rely on it.
    auto gezeigt = WartenBis([&] { return (hauptfenster_ = Fenster()) != nullptr; }, "the program's main window");
    if (!gezeigt)
        return gezeigt;
    // A splash that closes takes the focus with it: input waits until it is gone.
    auto allein = WartenBis([&] { return !AndereForm(prozess_.dwProcessId, hauptfenster_); }, "the splash to close");
    if (!allein)
        return allein;
    // A person brings the window to the front by clicking on it; the program may still be
    // busy with its start, so the test asks again until the window is in front.
    return WartenBis(
        [&] {
            if (GetForegroundWindow() == hauptfenster_)
                return true;
            SetForegroundWindow(hauptfenster_);
            return false;
        },
        "the main window in front");
}

bool Programmbedienung::Laeuft() const
{
    // A wait of zero milliseconds only asks for the state: WAIT_TIMEOUT means the process has not
    // ended. Before Starten there is no handle and the answer is false.
    return prozess_.hProcess && WaitForSingleObject(prozess_.hProcess, 0) == WAIT_TIMEOUT;
}

HWND Programmbedienung::Fenster(const std::wstring& teil) const
{
    // EnumWindows goes from the top of the window order downwards and the callback stops at the
    // first match, so the frontmost fitting window is returned, or null. WS_CAPTION consists of
    // two style bits, and comparing with the full value keeps out windows that only have a border.
    struct Suche {
        DWORD pid;
        const std::wstring* teil;
        HWND fenster;
    } suche{prozess_.dwProcessId, &teil, nullptr};
    EnumWindows(
        [](HWND hwnd, LPARAM lp) -> BOOL {
            auto* s = reinterpret_cast<Suche*>(lp);
            DWORD pid = 0;
            GetWindowThreadProcessId(hwnd, &pid);
            if (pid != s->pid || !IsWindowVisible(hwnd) ||
                (GetWindowLongW(hwnd, GWL_STYLE) & WS_CAPTION) != WS_CAPTION)
                return TRUE;
            // Without a text, owned windows such as dialogs are passed over, which leaves the main
            // window. With a text they are accepted, so a dialog can be found by part of its
            // title.
            if (s->teil->empty()) {
                if (GetWindow(hwnd, GW_OWNER))
                    return TRUE;
            } else {
                wchar_t titel[512] = {};
                GetWindowTextW(hwnd, titel, 512);
                if (std::wstring(titel).find(*s->teil) == std::wstring::npos)
                    return TRUE;
            }
            s->fenster = hwnd;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&suche));
    return suche.fenster;
}

std::vector<Programmbedienung::Ort> Programmbedienung::Orte(HWND fenster) const
{
    std::vector<Ort> orte;
    const std::wstring datei = testordner_ + L"\\orte.txt";
    // The old list is deleted first, so that a request that fails cannot be answered with the
    // places of an earlier call.
    DeleteFileW(datei.c_str());
    DWORD_PTR ergebnis = 0;
    // The send returns only after the window has handled the message, so the file can be read
    // straight away. A hung window costs at most ten seconds; that, or an answer other than 1,
    // gives an empty list.
    if (!SendMessageTimeoutW(fenster ? fenster : hauptfenster_, kit::OrteNachricht(), 0, 0, SMTO_NORMAL, 10000,
                             &ergebnis) ||
        ergebnis != 1)
        return orte;
    for (const std::wstring& zeile : qx::Utf8Zeilen(datei)) {
        std::vector<std::wstring> f;
        std::wstringstream strom(zeile);
        std::wstring feld;
        while (std::getline(strom, feld, L'\t'))
            f.push_back(feld);
        // Fields are class, caption, tool tip, left, top, right, bottom, shown and, optionally,
        // check mark. Empty fields between tabs are kept: "Menüpunkt", "Neu", "", 10, 20, 110, 40,
        // 1 are eight fields and give the middle (60, 30), the height 20 and no check mark.
        // Shorter lines are skipped.
        if (f.size() < 8)
            continue;
        orte.push_back({f[0], f[1], f[2], RECT{_wtoi(f[3].c_str()), _wtoi(f[4].c_str()), _wtoi(f[5].c_str()),
                                             _wtoi(f[6].c_str())},
                        f[7] == L"1", f.size() > 8 && f[8] == L"1"});
    }
    return orte;
}

std::optional<Programmbedienung::Ort> Programmbedienung::Finden(const Auswahl& auswahl, HWND fenster) const
{
    std::optional<Ort> gefunden;
    // There is no early exit, so a later match replaces an earlier one. Classes starting with
    // "Menü" are left out because a menu entry can carry the same caption as a button.
    for (const Ort& ort : Orte(fenster))
        if (ort.Gezeigt && !ort.Klasse.starts_with(L"Menü") && auswahl(ort))
            gefunden = ort;
    return gefunden;
}

void Programmbedienung::Ruhig() const
{
    // The result is not looked at: if the program stays busy for the whole of kWartefrist, the
    // input is sent all the same.
    if (prozess_.hProcess)
        WaitForInputIdle(prozess_.hProcess, static_cast<DWORD>(kWartefrist.count()));
}

void Programmbedienung::MausHin(POINT punkt) const
{
    Ruhig();
    Senden({Mauseingabe(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, punkt)});
}

void Programmbedienung::Klicken(POINT punkt, bool rechts) const
{
    MausHin(punkt);
    // The move can itself set the program to work, for example on a hover effect, so it is given
    // time again before the button goes down.
    Ruhig();
    Senden({Mauseingabe(rechts ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_LEFTDOWN)});
    Halten();
    Senden({Mauseingabe(rechts ? MOUSEEVENTF_RIGHTUP : MOUSEEVENTF_LEFTUP)});
}

void Programmbedienung::Doppelklicken(POINT punkt) const
{
    MausHin(punkt);
    Ruhig();
    // Both clicks are sent without a pause, unlike in Klicken, so that they fall within the
    // system's double-click time.
    for (int i = 0; i < 2; ++i)
        Senden({Mauseingabe(MOUSEEVENTF_LEFTDOWN), Mauseingabe(MOUSEEVENTF_LEFTUP)});
}

void Programmbedienung::Ziehen(POINT von, POINT nach) const
{
    MausHin(von);
    Ruhig();
    Senden({Mauseingabe(MOUSEEVENTF_LEFTDOWN)});
    Halten();
    constexpr int kSchritte = 4;
    for (int i = 1; i <= kSchritte; ++i) {
        // Multiplying before dividing makes the last step land exactly on the target. From x 10 to
        // 20 the steps are 12, 15, 17 and 20; dividing first would stop at 18.
        const POINT punkt{von.x + (nach.x - von.x) * i / kSchritte, von.y + (nach.y - von.y) * i / kSchritte};
        Senden({Mauseingabe(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, punkt)});
        Halten();
    }
    Senden({Mauseingabe(MOUSEEVENTF_LEFTUP)});
}

void Programmbedienung::Taste(WORD taste, std::initializer_list<WORD> mit) const
{
    Ruhig();
    TasteDruecken(taste, mit);
}

void Programmbedienung::Tippen(const std::wstring& text) const
{
    Ruhig();
    TextTippen(text);
}

std::vector<Programmbedienung::Zeile> Programmbedienung::Zeilen(const Ort& liste, int spalte) const
{
    std::vector<Zeile> zeilen;
    HWND fenster = WindowFromPoint(liste.Mitte());
    const auto klasse = [](HWND f) {
        wchar_t name[32] = {};
        GetClassNameW(f, name, 32);
        return std::wstring(name);
    };
    // The point can hit a child window inside the list, in which case the list is its parent.
    if (klasse(fenster) != WC_LISTVIEWW && klasse(fenster) != L"ListBox")
        fenster = GetParent(fenster);
    const bool listbox = klasse(fenster) == L"ListBox";
    DWORD_PTR anzahl = 0;
    if (!fenster || !SendMessageTimeoutW(fenster, listbox ? LB_GETCOUNT : LVM_GETITEMCOUNT, 0, 0, SMTO_NORMAL, 10000,
                                         &anzahl) ||
        anzahl == static_cast<DWORD_PTR>(LB_ERR))
        return zeilen;
    // The control writes rectangles and texts into the program's memory.
    constexpr size_t kText = 1024;
    // This layout is shared with the other process. LVITEMW contains a pointer, so the test and
    // the program must have the same bitness.
    struct Block {
        RECT rechteck;
        LVITEMW eintrag;
        wchar_t text[kText];
    };
    // The address is valid only in the program's process. Here fern may be used to compute member
    // addresses, but must never be dereferenced; the contents move through WriteProcessMemory and
    // ReadProcessMemory.
    auto* fern = static_cast<Block*>(
        VirtualAllocEx(prozess_.hProcess, nullptr, sizeof(Block), MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE));
    if (!fern)
        return zeilen;
    const auto senden = [&](UINT nachricht, WPARAM wp, const void* lp) {
        DWORD_PTR ergebnis = 0;
        return SendMessageTimeoutW(fenster, nachricht, wp, reinterpret_cast<LPARAM>(lp), SMTO_NORMAL, 10000,
                                   &ergebnis) != 0 &&
               ergebnis != static_cast<DWORD_PTR>(LB_ERR);
    };
    for (int i = 0; i < static_cast<int>(anzahl); ++i) {
        Block block{};
        // LVM_GETITEMRECT reads from the left field which part of the row is wanted and then
        // overwrites it with the result, so the block is filled and written anew for each row.
        block.rechteck.left = LVIR_BOUNDS;
        block.eintrag.iSubItem = spalte;
        block.eintrag.pszText = fern->text;
        block.eintrag.cchTextMax = kText;
        const bool gelesen =
            WriteProcessMemory(prozess_.hProcess, fern, &block, sizeof(block), nullptr) &&
            (listbox ? senden(LB_GETITEMRECT, i, &fern->rechteck) && senden(LB_GETTEXT, i, fern->text)
                     : senden(LVM_GETITEMRECT, i, &fern->rechteck) && senden(LVM_GETITEMTEXTW, i, &fern->eintrag)) &&
            ReadProcessMemory(prozess_.hProcess, fern, &block, sizeof(block), nullptr);
        // A row that cannot be read ends the loop; the rows read so far are returned and the
        // remote memory is still freed.
        if (!gelesen)
            break;
        block.text[kText - 1] = L'\0';
        // What of the row the control shows (a row wider than the control, or scrolled out).
        RECT sichtbar{};
        GetClientRect(fenster, &sichtbar);
        // Clipping comes before the mapping because both rectangles are in client coordinates. A
        // row (0, 40, 300, 60) in a 200 by 50 client area becomes (0, 40, 200, 50), and with the
        // client origin at (100, 100) the screen rectangle (100, 140, 300, 150). A hidden row ends
        // as an empty rectangle at that origin, so check for emptiness before clicking its Mitte.
        IntersectRect(&block.rechteck, &block.rechteck, &sichtbar);
        MapWindowPoints(fenster, nullptr, reinterpret_cast<POINT*>(&block.rechteck), 2);
        zeilen.push_back({block.text, block.rechteck});
    }
    VirtualFreeEx(prozess_.hProcess, fern, 0, MEM_RELEASE);
    return zeilen;
}

std::vector<Programmbedienung::Ort> Programmbedienung::Menuepunkte(HWND fenster) const
{
    std::vector<Ort> punkte;
    // Disabled entries are included; callers read Gezeigt to tell them apart.
    for (const Ort& ort : Orte(fenster))
        if (ort.Klasse == L"Menüpunkt")
            punkte.push_back(ort);
    return punkte;
}

testing::AssertionResult Programmbedienung::Menue(std::initializer_list<std::wstring> pfad, HWND fenster) const
{
    const std::vector<std::wstring> texte(pfad);
    // The entry of step i, once it is shown and enabled.
    const auto eintrag = [&](size_t i) {
        // Step 0 is searched in the menu bar and later steps among the open menus' entries. The
        // height is checked too, so that an entry without a place on the screen is not clicked.
        std::optional<Ort> gefunden;
        for (const Ort& ort : Orte(fenster))
            if (ort.Klasse == (i == 0 ? L"Menüleiste" : L"Menüpunkt") && ort.Caption == texte[i] && ort.Gezeigt &&
                ort.Hoehe() > 0)
                gefunden = ort;
        return gefunden;
    };
    for (size_t i = 0; i < texte.size(); ++i) {
        std::optional<Ort> ort;
        auto da = WartenBis([&] { return (ort = eintrag(i)).has_value(); },
                            "the menu entry \"" + qx::Utf8(texte[i]) + "\"");
        if (!da) {
            Bildschirmfoto(L"menue_fehlt");
            return da;
        }
        Klicken(*ort);
        // A click the menu did not follow (the bar's entry just closed) is given again, as a
        // user would.
        for (int versuch = 0; i + 1 < texte.size() && versuch < 2; ++versuch) {
            // Applies to entries that open a menu: after each of at most two failed waits the
            // entry is clicked again, three clicks in all. The last entry has no successor to wait
            // for and is clicked once, so its command is not triggered twice.
            if (WartenBis([&] { return eintrag(i + 1).has_value(); }, "the next menu entry",
                          std::chrono::milliseconds(5000)))
                break;
            Klicken(*ort);
        }
    }
    return testing::AssertionSuccess();
}

bool Programmbedienung::HatFokus(const Ort& ort) const
{
    GUITHREADINFO info{sizeof(info)};
    // Focus belongs to a thread, so the program's first thread is asked; GetFocus would only see
    // the test's own.
    if (!GetGUIThreadInfo(prozess_.dwThreadId, &info) || !info.hwndFocus)
        return false;
    RECT r{};
    GetWindowRect(info.hwndFocus, &r);
    // The focused window must cover exactly the listed rectangle. PtInRect also rules out two
    // equal but empty rectangles.
    return PtInRect(&r, ort.Mitte()) && EqualRect(&r, &ort.Rechteck);
}

testing::AssertionResult Programmbedienung::Eingeben(const Auswahl& feld, const std::wstring& text, HWND fenster) const
{
    std::optional<Ort> ort;
    // Each poll reads the field again, so the click and the comparisons use its present place and
    // text even if the window has rearranged itself.
    const auto gefunden = [&] { return (ort = Finden(feld, fenster)).has_value() && ort->Hoehe() > 0; };
    for (int versuch = 0; versuch < 3; ++versuch) {
        auto da = WartenBis(gefunden, "the text field");
        if (!da)
            return da;
        Klicken(*ort);
        if (!WartenBis([&] { return HatFokus(*ort); }, "the focus in the text field", std::chrono::milliseconds(5000)))
            continue;
        // From the first to the last character, also where a field wraps its text into lines.
        Taste(VK_HOME, {VK_CONTROL});
        // Ctrl+Home followed by Ctrl+Shift+End selects the whole content, which the first typed
        // character then replaces.
        Taste(VK_END, {VK_CONTROL, VK_SHIFT});
        Tippen(text);
        if (WartenBis([&] { return gefunden() && ort->Caption == text && HatFokus(*ort); }, "the typed text",
                      std::chrono::milliseconds(5000)))
            return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "the text field does not show the typed \"" << qx::Utf8(text)
                                       << "\" (it shows \"" << qx::Utf8(ort ? ort->Caption : L"") << "\")";
}

testing::AssertionResult Programmbedienung::SystemfrageBestaetigen() const
{
    HWND knopf = nullptr;
    const auto gefunden = [&] {
        for (HWND box : SichtbareFenster(prozess_.dwProcessId, L"#32770")) {
            const HWND ja = GetDlgItem(box, IDYES);
            // The Yes button is taken when it is visible, otherwise OK. A box with neither leaves
            // knopf null and the search goes on to the next one.
            knopf = ja && IsWindowVisible(ja) ? ja : GetDlgItem(box, IDOK);
            if (knopf)
                return true;
        }
        return false;
    };
    auto da = WartenBis(gefunden, "a box of the platform");
    if (!da)
        return da;
    RECT r{};
    GetWindowRect(knopf, &r);
    Klicken(POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2});
    return testing::AssertionSuccess();
}

std::vector<Programmbedienung::Protokollzeile> Programmbedienung::Protokoll() const
{
    return qx::TestbetriebZeilen(testordner_ + L"\\protokoll.txt");
}

bool Programmbedienung::Protokolliert(std::initializer_list<std::wstring> felder) const
{
    for (const Protokollzeile& zeile : Protokoll()) {
        // Shorter lines are skipped, which also keeps zeile[i] in range below. The fields "A",
        // "B", "Soll" match a line "A", "B", "Sollen", "6", but not "A", "Bx", "Sollen": the
        // earlier fields must be equal, the last need only be contained, and further ones are
        // ignored.
        if (zeile.size() < felder.size())
            continue;
        size_t i = 0;
        bool passt = true;
        for (const std::wstring& feld : felder) {
            const bool letztes = i + 1 == felder.size();
            passt = passt && (letztes ? zeile[i].find(feld) != std::wstring::npos : zeile[i] == feld);
            ++i;
        }
        if (passt)
            return true;
    }
    return false;
}

std::wstring Programmbedienung::Bildschirmfoto(const std::wstring& name) const
{
    // The leading "::" selects the free function; without it the member would call itself without
    // end.
    return ::Bildschirmfoto(name);
}
