#pragma once

#include <windows.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace qx {

// The settings text files: settings written as lines section TAB key TAB value TAB after
// a header line, and read back into the settings tree.

// One line of the file, CRLF included.
std::wstring Einstellungszeile(const std::wstring& abschnitt, const std::wstring& schluessel,
                               const std::wstring& wert);

// The first line of a file (no TAB, no line end); name is the program's product name,
// followed by the part of the program whose file it is.
std::wstring EinstellungsKopfzeile(const std::wstring& name, const SYSTEMTIME& zeit);

// The name an existing file is given before a new one is saved over it.
std::wstring Sicherungsname(const std::wstring& pfad, const SYSTEMTIME& zeit);

// What the long loops ask of the window that runs them.
struct Einstellungsrueckmeldung {
    std::function<bool()> EingabeWartet;  // user input is pending
    // Asked while input is pending: true goes on, false stops.
    std::function<bool()> Weiter;
    std::function<void()> Schritt;  // a step of the progress bar
};

// The lines of the sections in file order, without the header.
struct Einstellungszeilen {
    std::wstring Text;
    long Anzahl = 0;
};

// The key/value pairs of a section in the store's order.
using Abschnittleser = std::function<std::vector<std::pair<std::wstring, std::wstring>>(const std::wstring&)>;

// Collects the lines of the sections, in their order, that lesen gives. Every
// abschnitteJeSchritt-th section steps the progress; with input pending, every 300 lines
// ask whether to go on. No value when the user stops.
std::optional<Einstellungszeilen> EinstellungenSammeln(const std::vector<std::wstring>& abschnitte,
                                                       const Abschnittleser& lesen,
                                                       const Einstellungsrueckmeldung& rueckmeldung,
                                                       size_t abschnitteJeSchritt);

// The file's bytes for its text, followed by CRLF: in the system's ANSI code page while
// every character has its place there, else UTF-8 after the byte order mark.
std::string EinstellungsdateiBytes(const std::wstring& text);

// Writes the file's text as EinstellungsdateiBytes (one missing folder level is created; an
// existing file is replaced whole or stays intact) and reads it back: 0 when the file holds
// those bytes, else the platform's reason (ERROR_WRITE_FAULT when it reads back otherwise).
DWORD EinstellungsdateiSchreiben(const std::wstring& pfad, const std::wstring& text);

// How a reader takes the lines beyond the common form.
struct Einstellungslesart {
    // Values holding NUL characters are taken whole (else their lines are skipped).
    bool MitNul = false;
    // A section whose name holds "Recent_Web" (any case) takes a filled fourth field too:
    // its value is the third field, TAB, the fourth.
    bool WebMitViertemFeld = false;
};

// Reads a settings file line by line and hands every setting it holds to anwenden
// (section, key, value). A line ends at CRLF, CR or LF. A file that starts with the UTF-8
// byte order mark, or holds bytes above 127 and is valid UTF-8 throughout (as Notepad saves
// it), is read as UTF-8; any other in the system's ANSI code page. Skipped: lines without TAB,
// lines equal to a line taken before (ignoring case), lines whose first three fields
// are not all filled, lines holding NUL (unless the reader takes them), and lines whose
// section holds "\" (it would name a key below a section). Input pending before a line
// asks whether to go on; every 300 lines step the progress. Gives the number of lines
// read, every line counted; 0 for a missing file.
long EinstellungsdateiLesen(
    const std::wstring& pfad,
    const std::function<void(const std::wstring&, const std::wstring&, const std::wstring&)>& anwenden,
    const Einstellungsrueckmeldung& rueckmeldung, Einstellungslesart art = {});

}  // namespace qx
