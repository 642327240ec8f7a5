/*
 * Brings failures from different sources into one form, a number with a description, and prints it
 * as a list entry. FehlerAusWin32 and FehlerAusAusnahme first choose a VB number and then let
 * FehlerAusNummer add the text. FehlerAusSystem bypasses both tables and keeps the platform's own
 * code, so its Nummer must not be read as a VB number.
 */
#include "common/runtime/fehler.h"

#include <new>
#include <stdexcept>

namespace {

struct Eintrag {
    long nummer;
    const wchar_t* beschreibung;
};

// Searched from the top, and the first match wins, so each number should appear once; the
// ascending order is not needed by the search.
constexpr Eintrag Beschreibungen[] = {
    {3, L"Return ohne GoSub"},
    {5, L"Unzulässiger Prozeduraufruf oder ungültiges Argument"},
    {6, L"Überlauf"},
    {7, L"Nicht genügend Speicher"},
    {9, L"Index außerhalb des gültigen Bereichs"},
    {10, L"Datenfeld ist unveränderlich oder momentan gesperrt"},
    {11, L"Division durch Null"},
    {13, L"Typen unverträglich"},
    {14, L"Nicht genügend Zeichenfolgenspeicher"},
    {17, L"Angeforderte Operation nicht durchführbar"},
    {18, L"Unterbrechung durch Benutzer"},
    {28, L"Nicht genügend Stapelspeicher"},
    {35, L"Sub oder Function nicht definiert"},
    {48, L"Fehler beim Laden einer DLL"},
    {51, L"Interner Fehler"},
    {52, L"Dateiname oder -nummer falsch"},
    {53, L"Datei nicht gefunden"},
    {54, L"Dateimodus falsch"},
    {55, L"Datei bereits geöffnet"},
    {57, L"Geräte-E/A-Fehler"},
    {58, L"Datei existiert bereits"},
    {59, L"Falsche Datensatzlänge"},
    {61, L"Datenträger voll"},
    {62, L"Einlesen hinter Dateiende"},
    {63, L"Falsche Datensatznummer"},
    {67, L"Zu viele Dateien"},
    {68, L"Gerät nicht verfügbar"},
    {70, L"Zugriff verweigert"},
    {71, L"Datenträger nicht bereit"},
    {74, L"Umbenennen bei Angabe unterschiedlicher Laufwerke nicht möglich"},
    {75, L"Fehler beim Zugriff auf Pfad/Datei"},
    {76, L"Pfad nicht gefunden"},
    {91, L"Objektvariable oder With-Blockvariable nicht festgelegt"},
    {92, L"For-Schleife nicht initialisiert"},
    {93, L"Ungültige Musterzeichenfolge"},
    {94, L"Unzulässige Verwendung von Null"},
    {380, L"Unzulässiger Eigenschaftswert"},
    {424, L"Objekt erforderlich"},
    {429, L"Objekterstellung durch ActiveX-Komponente nicht möglich"},
    {438, L"Objekt unterstützt diese Eigenschaft oder Methode nicht"},
    {481, L"Ungültiges Bild"},
    {482, L"Druckerfehler"},
};

struct Zuordnung {
    DWORD win32;
    long nummer;
};

// Several platform codes may share one VB number. A number used here needs an entry in
// Beschreibungen, otherwise the error is shown with the general text.
constexpr Zuordnung Win32Nummern[] = {
    {ERROR_FILE_NOT_FOUND, 53},
    {ERROR_PATH_NOT_FOUND, 76},
    {ERROR_BAD_NETPATH, 76},
    {ERROR_BAD_PATHNAME, 76},
    {ERROR_BAD_NET_NAME, 76},
    {ERROR_TOO_MANY_OPEN_FILES, 67},
    {ERROR_ACCESS_DENIED, 70},
    {ERROR_WRITE_PROTECT, 70},
    {ERROR_SHARING_VIOLATION, 70},
    {ERROR_LOCK_VIOLATION, 70},
    {ERROR_INVALID_HANDLE, 52},
    {ERROR_INVALID_NAME, 52},
    {ERROR_FILENAME_EXCED_RANGE, 52},
    {ERROR_NOT_ENOUGH_MEMORY, 7},
    {ERROR_OUTOFMEMORY, 7},
    {ERROR_INVALID_DRIVE, 68},
    {ERROR_DEV_NOT_EXIST, 68},
    {ERROR_NOT_SAME_DEVICE, 74},
    {ERROR_NOT_READY, 71},
    {ERROR_CRC, 57},
    {ERROR_WRITE_FAULT, 57},
    {ERROR_READ_FAULT, 57},
    {ERROR_GEN_FAILURE, 57},
    {ERROR_IO_DEVICE, 57},
    {ERROR_HANDLE_EOF, 62},
    {ERROR_HANDLE_DISK_FULL, 61},
    {ERROR_DISK_FULL, 61},
    {ERROR_FILE_EXISTS, 58},
    {ERROR_ALREADY_EXISTS, 58},
    {ERROR_DIR_NOT_EMPTY, 75},
    {ERROR_CURRENT_DIRECTORY, 75},
    {ERROR_CANCELLED, 18},
    {ERROR_INVALID_PARAMETER, 5},
};

}  // namespace

Fehlerwert FehlerAusNummer(long nummer)
{
    if (nummer == 0)
        return {};
    for (const Eintrag& e : Beschreibungen)
        if (e.nummer == nummer)
            return {nummer, e.beschreibung};
    // The number is kept even when unknown: 1000 comes back as 1000 with the general text.
    return {nummer, L"Anwendungs- oder objektdefinierter Fehler"};
}

// Works in two steps: ERROR_SHARING_VIOLATION is mapped to 70, and FehlerAusNummer turns 70 into
// "Zugriff verweigert".
Fehlerwert FehlerAusWin32(DWORD fehlercode)
{
    if (fehlercode == ERROR_SUCCESS)
        return {};
    for (const Zuordnung& z : Win32Nummern)
        if (z.win32 == fehlercode)
            return FehlerAusNummer(z.nummer);
    return FehlerAusNummer(5);
}

Fehlerwert FehlerAusSystem(DWORD fehlercode)
{
    if (fehlercode == ERROR_SUCCESS)
        return {};
    // System messages can contain placeholders such as %1. No arguments are passed here, so they
    // must be left as they are.
    constexpr DWORD art = FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS;
    wchar_t puffer[1024] = {};
    DWORD laenge = 0;
    // German is tried first; the neutral language is asked only when that call returned no
    // characters. If both fail, the length stays 0 and the text is empty.
    for (const WORD sprache : {MAKELANGID(LANG_GERMAN, SUBLANG_GERMAN), MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT)})
        if (laenge == 0)
            laenge = FormatMessageW(art, nullptr, fehlercode, sprache, puffer, 1024, nullptr);
    std::wstring text(puffer, laenge);
    // System messages usually end in \r\n; trailing blanks go too, so that a context text can
    // follow directly.
    while (!text.empty() && (text.back() == L'\r' || text.back() == L'\n' || text.back() == L' '))
        text.pop_back();
    // Codes from 0x80000000 up turn negative in a 32-bit long: 0x80070005 becomes -2147024891.
    return {static_cast<long>(fehlercode), text};
}

Fehlerwert FehlerAusAusnahme(const std::exception& ausnahme)
{
    // The pointer form of dynamic_cast gives null instead of throwing when the type does not fit.
    // Derived types match as well. Callers must catch by reference, since a copy as std::exception
    // would lose the real type and end up as 5.
    if (dynamic_cast<const std::bad_alloc*>(&ausnahme))
        return FehlerAusNummer(7);
    if (dynamic_cast<const std::out_of_range*>(&ausnahme))
        return FehlerAusNummer(9);
    return FehlerAusNummer(5);
}

std::wstring FehlerText(const Fehlerwert& fehler, std::wstring_view kontext)
{
    // Number 53 with the context ", Zeile 4" gives "53 = Datei nicht gefunden, Zeile 4". No
    // separator is added, and number 0 is printed like any other.
    return std::to_wstring(fehler.Nummer) + L" = " + fehler.Beschreibung + std::wstring(kontext);
}
