#pragma once

#include <windows.h>

#include <future>
#include <optional>
#include <string>
#include <string_view>

// Text files in the ANSI code page 1252 with CRLF line ends, and resources written to
// files. An empty std::optional is "no value".

// Writes text and CRLF; neu replaces the file, otherwise the text is appended. One
// missing folder level is created; the main window shows the wait pointer meanwhile.
// Gives pfad when the text was written, else empty.
std::wstring TextdateiSchreiben(const std::wstring& pfad, const std::wstring& text, bool neu);

// The file's lines, each followed by CRLF; maxZeilen > 0 stops after maxZeilen + 1
// lines. A line ends at CR or CRLF; a lone LF stays inside it. Pending user input
// stops the reading with the lines read so far. No value when the file is missing (as
// DateiVorhanden sees it) or empty.
std::optional<std::wstring> TextdateiLesen(const std::wstring& pfad, int maxZeilen);

// Writes text and CRLF to a file without creating folders: the text "0" when the file
// exists and ueberschreiben is false (nothing written), pfad when written, else no value.
std::optional<std::wstring> TextdateiErstellen(const std::wstring& pfad, const std::wstring& text,
                                               bool ueberschreiben);

// The address after the first "url=" (any case) of an internet shortcut, up to the end
// of its line; no value when there is none.
std::optional<std::wstring> UrlAusInternetVerknuepfung(const std::wstring& pfad);

// Writes the bytes of the program's resource name/typ as the whole file pfad (an empty
// pfad: a fresh name in the private temp folder). An empty typ becomes "Custom" in the
// caller's variable. Gives the file's path; empty when the resource is missing or the
// file could not be written.
std::wstring RessourceAlsDatei(const std::wstring& name, std::wstring& typ, const std::wstring& pfad);
std::wstring RessourceAlsTempDatei(const std::wstring& name, std::wstring& typ);

// The resource writer of the programs: the bytes of resource name/typ become the whole
// file ziel (an empty ziel: a fresh name in the user's temp folder, which the caller's
// variable then holds; an empty typ becomes "Custom" there). A missing resource writes
// nothing, leaves an existing file as it is and goes to the error list. Gives ziel.
std::wstring RessourceSchreiben(const std::wstring& name, std::wstring& typ, std::wstring& ziel);

namespace qx {

// Conversions between the program's texts and code page 1252; characters the code page
// lacks become "?".
std::string Ansi(const std::wstring& text);
void AnsiAnhaengen(std::string& ziel, std::wstring_view text);
std::wstring AusAnsi(std::string_view bytes);

enum class Schreibart {
    Ersetzen,   // the bytes become the whole file; an old file stays intact if that fails
    Neuschreiben,  // the bytes become the whole file, written in place: for pages the program
                   // makes again on every run, where a failed write may lose the old one
    Anhaengen,  // the bytes go to the end; a missing file is created
    NurNeu,     // only when no file of that name exists
};

enum class Schreibergebnis { Geschrieben, Vorhanden, Fehler };

Schreibergebnis DateiSchreiben(const std::wstring& pfad, std::string_view bytes, Schreibart art);

// The file's bytes; no value when it cannot be opened.
std::optional<std::string> DateiLesen(const std::wstring& pfad);

// A file to be written whole, made new on another thread while its content is still being
// built: under Wine, making a name that a folder of 100,000 files lacks first looks through
// the whole folder (some 50 ms). Schreiben then writes as DateiSchreiben with
// Schreibart::Ersetzen does (a file found under the name is replaced); a file made and never
// written is removed again. The folder must exist.
class Vorausdatei {
public:
    explicit Vorausdatei(std::wstring pfad);
    ~Vorausdatei();
    Vorausdatei(const Vorausdatei&) = delete;
    Vorausdatei& operator=(const Vorausdatei&) = delete;

    const std::wstring& Pfad() const { return pfad_; }
    // Once; a failure leaves the platform's reason as the last error.
    Schreibergebnis Schreiben(std::string_view bytes);
    // Removes the file made ahead, if it was, without writing.
    void Verwerfen();

private:
    struct Angelegt {
        HANDLE datei;
        DWORD fehler;
    };
    std::wstring pfad_;
    std::future<Angelegt> angelegt_;
};

}  // namespace qx
