/*
 * Starts programs and opens documents through two routes, ShellExecuteExW and CreateProcessW, and
 * reports both in the same StartErgebnis: success, system error, a ShellExecute-style code and the
 * process id. Codes above 32 mean success. Shell starts and whole command lines both end in
 * Ausfuehren, the latter split into program and parameters first; ProzessStarten bypasses the
 * shell.
 */
#include "common/platform/programmstart.h"

#include "common/platform/austauschbar.h"
#include "common/platform/befehlszeile.h"

#include <shellapi.h>
#include <shlobj.h>

namespace {

// The ShellExecute code for a failure the shell reported only as an error code.
int ShellCodeVon(DWORD fehler)
{
    switch (fehler) {
    case ERROR_FILE_NOT_FOUND: return SE_ERR_FNF;
    case ERROR_PATH_NOT_FOUND: return SE_ERR_PNF;
    case ERROR_ACCESS_DENIED: return SE_ERR_ACCESSDENIED;
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY: return SE_ERR_OOM;
    // ERROR_BAD_FORMAT is itself one of ShellExecute's codes and passes unchanged.
    case ERROR_BAD_FORMAT: return ERROR_BAD_FORMAT;
    case ERROR_NO_ASSOCIATION: return SE_ERR_NOASSOC;
    case ERROR_DDE_FAIL: return SE_ERR_DDEFAIL;
    case ERROR_DLL_NOT_FOUND: return SE_ERR_DLLNOTFOUND;
    default: return 0;
    }
}

const wchar_t* OderNichts(const std::wstring& text) { return text.empty() ? nullptr : text.c_str(); }

StartErgebnis Ausfuehren(const std::wstring& verb, const std::wstring& datei, const std::wstring& parameter,
                         const std::wstring& ordner, int anzeige, HWND besitzer)
{
    SHELLEXECUTEINFOW info{};
    info.cbSize = sizeof(info);
    // The process handle is requested so its id can be read, error dialogs are suppressed, and the
    // call completes before returning instead of continuing in the background.
    info.fMask = SEE_MASK_NOCLOSEPROCESS | SEE_MASK_FLAG_NO_UI | SEE_MASK_NOASYNC;
    // Verbs such as "properties" exist only in the item's context menu, which needs the
    // item itself (without it Wine fails or crashes); "open" and the default verb go the
    // registry's way.
    PIDLIST_ABSOLUTE eintrag = nullptr;
    if (!verb.empty() && lstrcmpiW(verb.c_str(), L"open") != 0)
        eintrag = ILCreateFromPathW(datei.c_str());
    if (eintrag) {
        info.fMask |= SEE_MASK_INVOKEIDLIST;
        info.lpIDList = eintrag;
    }
    info.hwnd = besitzer;
    info.lpVerb = OderNichts(verb);
    info.lpFile = datei.c_str();
    info.lpParameters = OderNichts(parameter);
    info.lpDirectory = OderNichts(ordner);
    info.nShow = anzeige;

    StartErgebnis ergebnis;
    ergebnis.Erfolg = ShellExecuteExW(&info) != FALSE;
    // Read before ILFree and the other calls below can overwrite it.
    const DWORD fehler = GetLastError();
    const auto code = static_cast<int>(reinterpret_cast<INT_PTR>(info.hInstApp));
    if (eintrag)
        ILFree(eintrag);
    if (ergebnis.Erfolg) {
        // hInstApp is kept when it is above 32; otherwise 42 serves as a code in the success
        // range.
        ergebnis.ShellCode = code > 32 ? code : 42;
    } else {
        ergebnis.Fehler = fehler;
        // A shell code from 1 to 32 wins; otherwise it is derived from the system error, so
        // ERROR_FILE_NOT_FOUND with hInstApp 0 gives SE_ERR_FNF.
        ergebnis.ShellCode = code > 0 && code <= 32 ? code : ShellCodeVon(fehler);
    }
    // No handle comes back when no new process was started, for example when a running program
    // takes over the document.
    if (info.hProcess) {
        ergebnis.ProzessId = GetProcessId(info.hProcess);
        CloseHandle(info.hProcess);
    }
    return ergebnis;
}

class Plattformstarter final : public Programmstarter {
public:
    StartErgebnis ShellAusfuehren(const std::wstring& verb, const std::wstring& datei, const std::wstring& parameter,
                                  const std::wstring& ordner, int anzeige, HWND besitzer) override
    {
        return Ausfuehren(verb, datei, parameter, ordner, anzeige, besitzer);
    }

    StartErgebnis BefehlAusfuehren(const std::wstring& befehlszeile, int anzeige) override
    {
        const qx::Befehlsteile teile = qx::BefehlszeileTeilen(befehlszeile);
        // The empty verb becomes nullptr, which selects the file type's default verb.
        return Ausfuehren(L"", teile.Programm, teile.Parameter, L"", anzeige, nullptr);
    }

    StartErgebnis ProzessStarten(const std::wstring& befehlszeile, const std::wstring& ordner, int anzeige) override
    {
        std::wstring zeile = befehlszeile;  // CreateProcessW may write into it
        STARTUPINFOW start{};
        start.cb = sizeof(start);
        // Without this flag wShowWindow is ignored.
        start.dwFlags = STARTF_USESHOWWINDOW;
        start.wShowWindow = static_cast<WORD>(anzeige);
        PROCESS_INFORMATION prozess{};
        StartErgebnis ergebnis;
        // With no application name given, the program is taken from the start of the command line.
        if (!CreateProcessW(nullptr, zeile.data(), nullptr, nullptr, FALSE, 0, nullptr, OderNichts(ordner), &start,
                            &prozess)) {
            ergebnis.Fehler = GetLastError();
            ergebnis.ShellCode = ShellCodeVon(ergebnis.Fehler);
            return ergebnis;
        }
        // Closing the handles does not end the process; its id stays available in the structure.
        CloseHandle(prozess.hThread);
        CloseHandle(prozess.hProcess);
        ergebnis.Erfolg = true;
        ergebnis.ShellCode = 42;
        ergebnis.ProzessId = prozess.dwProcessId;
        return ergebnis;
    }
};

Programmstarter& EchterStarter()
{
    static Plattformstarter echt;
    return echt;
}

Austauschbar<Programmstarter> starter{EchterStarter};

}  // namespace

Programmstarter& Starter() { return starter(); }

void StarterSetzen(Programmstarter* anderer) { starter.Setzen(anderer); }
