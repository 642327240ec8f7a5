#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// The folder index page "Anfang-Quendrix.html": its text, the short preview shown before
// saving, and its writer. Texts use CRLF line breaks; the file is ANSI (cp1252).

namespace qx {

inline constexpr wchar_t kOrdnerseiteName[] = L"Anfang-Quendrix.html";

// What the page is made of, as the main window holds it when the page is written.
struct Ordnerseite {
    std::wstring Ueberschrift;     // Text2, kept as typed (may hold the user's HTML)
    std::wstring Fussnote;         // Text3, kept as typed
    bool SelbesFenster = true;     // Check1: link target "_self", else "_new"
    std::wstring Namensfilter;     // Text1
    std::wstring Endungsfilter;    // Text1b
    std::wstring Ordnertitel;      // Label1, the folder caption (line breaks dropped, "&" as "&amp;")
    std::vector<std::wstring> Eintraege;  // the names as listed, in list order
    std::wstring Produktname;
    std::wstring Firmenname;
};

// Pending input of long loops: Abbrechen is asked before each entry (true stops the
// loop), Schritt is called every 100 entries. Either may be empty.
struct Schleifenkontrolle {
    std::function<bool()> Abbrechen;
    std::function<void()> Schritt;
};

// The whole page as the file's bytes: code page 1252, every line ended by CRLF. No value
// when the loop over the entries was stopped.
std::optional<std::string> OrdnerseiteText(const Ordnerseite& seite, const Schleifenkontrolle& kontrolle = {});

// One entry line: the link target is the lower-cased name with "%" and "#"
// percent-encoded, the shown text the name as listed with "&" as "&amp;".
std::wstring OrdnerseiteEintragszeile(const std::wstring& name, bool selbesFenster);

// Whether the lower-cased path followed by "." contains ".htm." or ".html.".
bool HtmlEndungVorhanden(const std::wstring& pfad);

// The question asked when the ending is missing (Yes appends ".html").
std::wstring HtmlEndungFrage(const std::wstring& pfad);

// Which list the main window shows.
enum class Listenansicht { Dateiliste, Explorer, Andere };

// What the preview of `MenuSpeichern` is made of.
struct OrdnerseiteVorschau {
    std::wstring Titel;            // empty: "Eine Datei mit Inhalts-Liste erstellen?"
    std::wstring Ueberschrift;
    std::wstring Fussnote;
    bool SelbesFenster = true;
    std::wstring FensterText = L"  Im selben Fenster öffnen";  // caption of Label4
    Listenansicht Ansicht = Listenansicht::Dateiliste;
    // The entries that go onto the page: File1's names, or the detail list's rows
    // that the filter has not greyed.
    std::vector<std::wstring> Eintraege;
    // The second number of the count line: the detail list's rows with greyed ones, or
    // for the file list the folder's files without the filter.
    std::size_t Gesamtzahl = 0;
    std::wstring Namensfilter;
    std::wstring Endungsfilter;
    std::wstring Seitenpfad;
    bool SeiteVorhanden = false;
};

// The text of the preview question; no value when the loop was stopped.
std::optional<std::wstring> OrdnerseiteVorschauText(const OrdnerseiteVorschau& vorschau,
                                                    const Schleifenkontrolle& kontrolle = {});

// The file the page is written to: the lower-cased path. The writer makes it ahead
// (qx::Vorausdatei) and writes the page's bytes into it, replacing an old page.
std::wstring OrdnerseiteDateipfad(const std::wstring& pfad);

// The page in a folder (ending in "\") under the name the writer gives it: a look-up of
// this path finds the writer's page at once (any other case of the name is still found,
// through a search of the folder).
std::wstring OrdnerseiteSuchpfad(const std::wstring& ordner);

}  // namespace qx
