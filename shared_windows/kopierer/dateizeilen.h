#pragma once

#include "common/kit/controls/listenmodell.h"

#include <windows.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The rows of a copier pane's file list and how one reading lists a folder. A row keeps
// the raw values (bytes, time, type, reading number); the seven columns' texts are made
// when the list draws them, and the sorts compare the values, so sorting never reads the
// folder again.

namespace qx {

// The columns: name, time, bytes (ten digits), size text, extension, type, reading number.
enum Kopiererspalte : int {
    kKSpalteName = 0,
    kKSpalteZeit = 1,
    kKSpalteBytes = 2,
    kKSpalteGroesse = 3,
    kKSpalteEndung = 4,
    kKSpalteTyp = 5,
    kKSpalteNummer = 6,
    kKSpaltenAnzahl = 7,
};

class Kopiererzeile : public kit::Zeile {
public:
    std::wstring Spalte(int spalte) const override;
    void SpalteSetzen(int spalte, const std::wstring& text) override;
    std::optional<std::int64_t> Ordnungszahl(int spalte, bool zahlen) const override;

    unsigned long long Bytes = 0;
    FILETIME Geaendert{};
    std::shared_ptr<const std::wstring> Typname;
    long long Nummer = 0;
    int Stellen = 1;  // digits of the reading number (those of the file count)

private:
    std::uint8_t eigeneTexte_ = 0;  // columns given a text through SpalteSetzen
};

// ---- Window-free rules ----

// The file pattern of a filter text: "*", the text with every blank made "*", "*"; then
// "**" made "*" in one pass from the left.
std::wstring Suchmuster(const std::wstring& filter);
// The row picture by size: above 1,500,000 bytes "PUNKTGROSS", below 500,000 "PUNKTKLEIN".
const wchar_t* Punktsymbol(unsigned long long bytes);
// Below 1000 bytes the kilobytes with one decimal, else whole kilobytes grouped, & " KB".
std::wstring KopiererGroesseText(unsigned long long bytes);
// The bytes with at least ten digits.
std::wstring BytesText(unsigned long long bytes);
// A file time (UTC) as the local "yyyy-mm-dd hh:nn:ss ddd".
std::wstring KopiererZeitText(const FILETIME& zeit);
// The reading number with as many digits as the count has.
std::wstring Eingangsnummer(long long nummer, int stellen);
int Stellenzahl(long long anzahl);
// The text after the last "." of the name; empty without one.
std::wstring Namensendung(const std::wstring& name);
// The count label: n & " von " & alle & " Datei(en) =" & note & " " & the megabytes & " MB";
// the note " Ordner ändern" when the folder has no file, " Filter ändern" when none passes.
std::wstring AnzahlText(long long gelistet, long long alle, unsigned long long bytes);
// Its tool tip's exact part: " Genau: " & the bytes grouped & " Bytes".
std::wstring GenauText(unsigned long long bytes);

// What a sort mode does: the sort column, descending, the widths of the seven columns for a
// list W twips wide. Mode 5 (last marked line) sorts nothing: no value.
struct Sortierart {
    int Spalte;
    bool Absteigend;
    std::vector<int> Breiten;
};
std::optional<Sortierart> SortierartVon(int modus, int listenbreite);
// The column a click on a header sorts by: the size text sorts by the bytes.
int SortierspalteVonKopf(int spalte);

// ---- One reading of a folder ----

// A file as the listing saw it.
struct Dateieintrag {
    std::wstring Name;
    unsigned long long Bytes = 0;
    FILETIME Geaendert{};
};

struct Ordnerliste {
    std::vector<Dateieintrag> Dateien;  // those the pattern lets through, in name order
    long long Alle = 0;                 // every file a plain file list shows ("*.*")
    std::vector<std::wstring> Unterordner;  // the subfolders, in listing order (for the tree)
    bool Lesbar = false;
};

// Lists the folder (ending in "\") once: the files a file list shows (hidden and system files
// left out), counted all, kept when the ";"-separated pattern lets them through, sorted by
// name as a sorted list box sorts; and its subfolders.
Ordnerliste OrdnerLesen(const std::wstring& ordner, const std::wstring& muster);

}  // namespace qx
