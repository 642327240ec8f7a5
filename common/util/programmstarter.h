#pragma once

#include <windows.h>

#include <functional>
#include <string>

// Opening files and starting programs for every window. All starts go through the
// replaceable layer Starter(); all questions through Dialog().

// Opens datei with programm (an empty programm: the file's associated program). The
// file loses its double quotes and a shortcut is resolved to its target; a program
// file, a system file or a file in the Windows folder is first shown with the start
// warning (Cancel ends, OK starts the file itself as the program). A missing file is
// reported. The command line carries the file as one argument; when it cannot be run,
// it is run once more as a process; when that fails too the user picks the browser
// page, the system's choice of a program or nothing. An opened file gets its read
// shortcut, becomes "Recent00" of "Recent_Liste" (then compacted by the main window)
// and joins the list of visited addresses.
void ProgrammMitDateiStarten(const std::wstring& programm, const std::wstring& datei);

// Runs the command line of programm and datei without questions, messages or
// recording; when that fails, opens the file alone with its associated program.
void ProgrammStarten(const std::wstring& programm, const std::wstring& datei);

// The shell's "Open" verb on datei, owned by fenster (nullptr: none). True when the shell
// opened it; when no program is associated and oeffnenMit is set, the system's dialog for
// choosing a program is started instead and the result is true as well.
bool MitStandardprogrammOeffnen(const std::wstring& datei, HWND fenster, bool oeffnenMit, int anzeige);

// The system's dialog for choosing a program for datei (rundll32, minimized).
void OeffnenMitDialog(const std::wstring& datei);

// The system's properties dialog of a file or folder. A path that is neither takes the
// main window's address line instead, which the caller gets back in pfad.
void EigenschaftenZeigen(std::wstring& pfad);

// Explorer with the path selected: normal with focus, or minimized without. The started
// process's id, 0 when none was started.
DWORD ImExplorerZeigen(const std::wstring& pfad, bool fokus);

// Opens a zip file with the system's zip folder (when it is installed) and shows
// Explorer on the "setup.exe" inside it; 0 and nothing started for an empty path.
DWORD ZipOeffnenUndSetupZeigen(const std::wstring& pfad);

namespace qx {

// What the open routine reaches in the main window beyond the host interface: the
// selection page of a file in the browser (the list section gets the file as
// "Recent00") and the list of visited addresses. Quendrix's main window installs them;
// a step whose part is not installed is skipped.
struct Starteranschluss {
    std::function<void(const std::wstring& datei, const std::wstring& abschnitt)> ImBrowserOeffnen;
    std::function<void(const std::wstring& adresse)> ListVHinzufuegen;
};
void StarteranschlussSetzen(Starteranschluss anschluss);

}  // namespace qx
