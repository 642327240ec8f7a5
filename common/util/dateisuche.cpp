/*
 * Finds files and folders by pattern within one folder, or a file by its exact name in a whole
 * tree. The pattern searches share Durchgehen, which filters the entries and hands each match to a
 * small function that collects it and says by its return value whether to go on. The tree searches
 * go through BaumDurchsuchen, which borrows the search of a system library.
 * DateiAufLaufwerkenSuchen adds the progress display and the dialogs around it.
 */
#include "common/util/dateisuche.h"

#include "common/dialogs/dialoge.h"
#include "common/runtime/muster.h"
#include "common/runtime/programm.h"
#include "common/util/fortschritt.h"
#include "common/util/pfade.h"
#include "common/util/sanduhr.h"
#include "common/util/texte.h"

#include <windows.h>

#include <cwchar>
#include <functional>

namespace {

// Visits the matching entries (files or folders) of muster's folder until besuchen
// gives false.
void Durchgehen(const std::wstring& ordner, const std::wstring& muster, bool ordnerGesucht,
                const std::function<bool(const std::wstring& name)>& besuchen)
{
    // ordner has to end in a backslash, because "*" is appended as it is. A folder that cannot be
    // listed looks to the caller like one without matches.
    WIN32_FIND_DATAW eintrag;
    const HANDLE suche = FindFirstFileW((ordner + L"*").c_str(), &eintrag);
    if (suche == INVALID_HANDLE_VALUE)
        return;
    const std::wstring klein = qx::Klein(muster);
    do {
        const std::wstring name = eintrag.cFileName;
        const bool istOrdner = eintrag.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY;
        // In a do-while loop continue jumps to the condition, so FindNextFileW still moves on to
        // the next entry.
        if (name == L"." || name == L".." || istOrdner != ordnerGesucht || !Like(qx::Klein(name), klein))
            continue;
        // The loop is left with break and not with return, so that FindClose below still runs.
        if (!besuchen(name))
            break;
    } while (FindNextFileW(suche, &eintrag));
    FindClose(suche);
}

}  // namespace

namespace qx {

std::wstring BaumDurchsuchen(const std::wstring& wurzel, const std::wstring& name)
{
    using Suche = BOOL(WINAPI*)(PCWSTR, PCWSTR, PWSTR);
    // The library is loaded only for the duration of this call. If it or the function in it is
    // missing, the result is empty, just as when nothing is found.
    const HMODULE bibliothek = LoadLibraryW(L"dbghelp.dll");
    if (!bibliothek)
        return {};
    const auto suche = reinterpret_cast<Suche>(reinterpret_cast<void*>(GetProcAddress(bibliothek, "SearchTreeForFileW")));
    // SearchTreeForFileW is not told the size of the buffer, it expects room for MAX_PATH + 1
    // characters.
    wchar_t gefunden[MAX_PATH + 1] = {};
    std::wstring ergebnis;
    if (suche && suche(wurzel.c_str(), name.c_str(), gefunden))
        ergebnis.assign(gefunden, wcsnlen(gefunden, MAX_PATH + 1));
    // The path has been copied into ergebnis by now, and suche must not be called after this
    // point.
    FreeLibrary(bibliothek);
    return ergebnis;
}

}  // namespace qx

std::wstring ErsteDateiZumMuster(const std::wstring& muster)
{
    if (muster.find(L'\\') == std::wstring::npos)
        return {};
    const std::wstring pfad = OrdnerVorhanden(muster) ? OrdnerVonPfad(muster) + L"*.*" : muster;
    const std::wstring ordner = OrdnerTeil(pfad);
    std::wstring ergebnis;
    // Returning false at the first match ends the search there; without a match ergebnis stays
    // empty.
    Durchgehen(ordner, DateinameTeil(pfad), false, [&](const std::wstring& name) {
        ergebnis = ordner + name;
        return false;
    });
    return ergebnis;
}

std::wstring DateienZumMuster(const std::wstring& muster, const std::wstring& trenner, long max)
{
    if (muster.find(L'\\') == std::wstring::npos)
        return {};
    const std::wstring ordner = OrdnerTeil(muster);
    std::wstring ergebnis;
    long anzahl = 0;
    Durchgehen(ordner, DateinameTeil(muster), false, [&](const std::wstring& name) {
        ergebnis += ordner + name + trenner;
        // The count is raised before it is compared: with max = 2 the first file gives 1 < 2 and
        // the search goes on, the second gives 2 < 2 and it stops. Hence one file is returned even
        // for max = 0.
        return ++anzahl < max;
    });
    return ergebnis;
}

std::wstring UnterordnerSuchen(const std::wstring& muster)
{
    std::wstring pfad = muster;
    if (pfad.find(L'\\') == std::wstring::npos) {
        pfad = LaufwerkVonPfad(pfad);
        if (pfad.empty())
            return {};
    }
    const std::wstring ordner = OrdnerTeil(pfad);
    std::wstring ergebnis;
    Durchgehen(ordner, DateinameTeil(pfad), true, [&](const std::wstring& name) {
        // The entry ends in a backslash and CRLF, so the result is a list with one folder on each
        // line.
        ergebnis += ordner + name + L"\\\r\n";
        return true;
    });
    return ergebnis;
}

std::wstring DateiAufLaufwerkenSuchen(const std::wstring& dateiname, const std::wstring& startordner)
{
    qx::Sanduhr sanduhr;
    const std::wstring titel = Programm().Produktname + L" - Suche Datei";
    std::wstring ergebnis;
    FortschrittZeigen(100, 30, true);
    if (!startordner.empty()) {
        ergebnis = qx::BaumDurchsuchen(OrdnerVonPfad(startordner), dateiname);
        if (!ergebnis.empty()) {
            FortschrittZeigen(100, 70, true);
            Dialog().MsgBox(L"Gefunden:\r\n" + ergebnis + L"\r\n\r\nWeiter suchen?",
                            vbOKCancel | vbDefaultButton2 | vbMsgBoxSetForeground, titel);
        }
    }
    if (ergebnis.empty()) {
        // The drives come as one text with a zero after each and another at the end, such as
        // "C:\", zero, "D:\", zero, zero. Each step is wcslen plus 1, here 4 characters, so 26
        // drives need 105 and fit easily.
        wchar_t laufwerke[512] = {};
        const DWORD laenge = GetLogicalDriveStringsW(511, laufwerke);
        for (const wchar_t* wurzel = laufwerke; wurzel < laufwerke + laenge && *wurzel; wurzel += wcslen(wurzel) + 1) {
            FortschrittZeigen(100, 10, true);
            // Input is looked at between drives only; a tree search that is already running goes
            // on to its end.
            if (qx::EingabeWartet())
                break;
            const std::wstring fund = qx::BaumDurchsuchen(wurzel, dateiname);
            if (fund.empty())
                continue;
            // A later hit replaces the earlier one, and if the remaining drives yield nothing the
            // last hit stands.
            ergebnis = fund;
            if (Dialog().MsgBox(dateiname + L"\r\n\r\nGefunden in:\r\n" + fund + L"\r\n\r\nWeiter suchen?",
                                vbYesNo | vbDefaultButton2 | vbMsgBoxSetForeground, titel)
                == vbNo)
                break;
        }
    }
    // The loop is left only with break, so the progress display is switched off here in those
    // cases too.
    FortschrittZeigen(100, 0, false);
    return ergebnis;
}
