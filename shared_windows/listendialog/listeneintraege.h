#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

// The rows of the list dialog, made from one section of the settings store, and the
// take-over of the edited rows back into it.

// The text that stands for a NUL character of a value in the dialog.
inline constexpr wchar_t kNullzeichenText[] = L"_vbNullChar_";

std::wstring NullzeichenAlsText(const std::wstring& wert);
std::wstring NullzeichenZurueck(const std::wstring& text);

// What a row shows for a value (its number not included).
std::wstring ListenAnzeige(const std::wstring& schluessel, const std::wstring& wert);

// Whether the values of the section are checked for existing folders and files.
bool MitVorhandenpruefung(const std::wstring& abschnitt);

// The main window's compacted list of the section: 1, 2 or 3; 0 for any other section.
int HauptlisteVon(const std::wstring& abschnitt);

struct Listeneintrag {
    std::wstring Text;        // number, ". ", display text
    std::wstring Wert;        // NUL as kNullzeichenText
    std::wstring Schluessel;  // the key as read
    std::wstring Symbol;      // "ICONLEDGRUEN", "FRAGEROT" or "FRAGE"
};

// The rows of the section's pairs: "Recent00" and empty values left out, sorted by key as
// text regardless of case, numbered from 1; a value no folder or file has (where the
// section is checked) is "FRAGEROT", a value met before in any case is "FRAGE".
std::vector<Listeneintrag> Listeneintraege(const std::wstring& abschnitt,
                                           const std::vector<std::pair<std::wstring, std::wstring>>& paare,
                                           const std::function<bool(const std::wstring&)>& vorhanden);

// Whether key a sorts before key b as the dialog sorts its rows.
bool SchluesselVorher(const std::wstring& a, const std::wstring& b);

// A row as the take-over sees it.
struct Uebernahmezeile {
    bool Entfernt = false;    // marked for removal
    std::wstring Wert;        // NUL as kNullzeichenText
    std::wstring Schluessel;  // the key it is to be written under
    std::wstring Abschnitt;
};

enum class Uebernahmefolge { Unveraendert, Geloescht, Geschrieben };

// Writes the rows into the settings store: a removed row's key is deleted (for the first
// row also "Recent00"), a row whose value differs from the stored one is written; then
// "Recent00" of the section is deleted. What happened to each row.
std::vector<Uebernahmefolge> ListeUebernehmen(const std::vector<Uebernahmezeile>& zeilen);

// Whether any row's value differs from the value stored under its key.
bool ListeWeichtAb(const std::vector<Uebernahmezeile>& zeilen);
