#pragma once

#include "common/kit/controls/listenmodell.h"

#include <windows.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The album editor's file list without its window: the filter pattern, the rows of a
// folder read, the counts and their texts.

namespace qx {

// The list pattern of a filter text: "*" + the text with blanks as "*" + "*", "**" as "*".
// "*.*" stays "*.*"; "urlaub 2010" gives "*urlaub*2010*".
std::wstring AlbumFiltermuster(const std::wstring& filter);
// Whether the filter leaves out thumbnails ("bilder ohne mini": names holding "mini2").
bool OhneMiniBilder(const std::wstring& filter);
bool IstMiniBild(const std::wstring& name);
// The filter widened by ";*." + the file's extension when the file is not covered by it
// (neither "*.*" nor "." + extension in it); else the filter unchanged.
std::wstring FilterMitEndung(const std::wstring& filter, const std::wstring& datei);
// The fixed rows of the filter list, "[Abbrechen]" first; jahr the current year.
std::vector<std::wstring> FesteFilter(int jahr);

// Size texts of the list: below 1000 bytes "0.5" (regional separator), else "###,###0",
// then " KB".
std::wstring AlbumGroessentext(long long bytes);
// Row icon by size: above 1500000 "PUNKTGROSS", below 500000 "PUNKTKLEIN", else "PUNKTMITTEL".
const wchar_t* AlbumGroessensymbol(long long bytes);

// One file of the list. The columns are made from the data when drawn or sorted:
// 0 name, 1 last change "yyyy-mm-dd hh:nn:ss ddd", 2 size as ten digits, 3 size text,
// 4 extension, 5 type, 6 reading number with Stellen digits.
struct Albumzeile : kit::Zeile {
    FILETIME Geaendert{};  // local time
    long long Groesse = 0;
    long Nummer = 0;
    int Stellen = 1;
    std::shared_ptr<const std::wstring> Typ;
    bool Geloescht = false;  // sent to the recycle bin: empty name until the next read

    std::wstring Spalte(int spalte) const override;
    void SpalteSetzen(int spalte, const std::wstring& text) override;
    std::optional<std::int64_t> Ordnungszahl(int spalte, bool zahlen) const override;
};

inline constexpr int kAlbumspalteDatum = 1, kAlbumspalteGroesse = 2, kAlbumspalteKB = 3, kAlbumspalteEndung = 4, kAlbumspalteTyp = 5,
                     kAlbumspalteEingang = 6;

// Digits of the reading number: as many as the count has.
int Stellenzahl(long anzahl);

// Pages of a count at n per page (n below 1 counts as 1), rounded up.
long AlbumSeiten(long anzahl, long proSeite);

// What the counts show: Label4, the album button, Labelinfo and Label3.
struct Zaehlung {
    bool Auswahl = false;       // marked rows (true) or the filtered folder
    long Zeilen = 0;            // rows of the filter, or marked rows
    long Gefiltert = 0;         // files of the filter pattern
    long Alle = 0;              // files of the folder
    long long Bytes = 0;
    long ProSeite = 30;
    bool Abbruchfarbe = false;  // the list shows the cancel colour
};
struct Zaehltexte {
    long Seiten = 0;
    std::wstring Label4, Albumknopf, Labelinfo, Label3, Label3Tipp;
    bool InfoRot = false, Label3Rot = false;
};
Zaehltexte AlbumZaehlen(const Zaehlung& z, const std::wstring& label3Tag);

}  // namespace qx
