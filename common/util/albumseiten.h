#pragma once

#include "common/runtime/fehler.h"

#include <functional>
#include <string>
#include <vector>

// Album pages: the pictures of a list as linked thumbnails on numbered HTML pages, each
// with the list of all pages and back and forward arrows. One writer for every album of
// both programs; each caller gives its own heading lines, frame and folder. Pages are
// ANSI text with CRLF line ends, one write per page, created under the lower-cased path
// (unless the album keeps the case of its paths).

namespace qx {

// The frame every thumbnail gets (the thumbnails are the pictures, scaled by the browser).
struct Bildrahmen {
    int Breite = 120;
    int Hoehe = 90;
    int Rand = 1;
    int VAbstand = 5;
    int HAbstand = 5;
    // Pixel: width and height above; Bildgroesse: no size (the picture's own); Fenster:
    // "100%" both ways.
    enum class Art { Pixel, Bildgroesse, Fenster } Groesse = Art::Pixel;
};

struct Albumbild {
    std::wstring Name;    // the alt text, as listed
    std::wstring Pfad;    // link target and picture source
    bool Gezeigt = true;  // false: greyed by the filter, it holds its place but shows nothing
    std::wstring Quelle;  // the picture source when it is not the link target
};

struct Album {
    std::wstring Produktname;
    std::wstring Firmenname;  // its comment line is left out when empty
    std::wstring Titel = L"Album";
    // A first line (a doctype); with it "<html>" comes before the comments.
    std::wstring Vorspann;
    std::wstring Koerper = L"<body text=black>";
    // The line after the heading lines; none when empty.
    std::wstring Hinweis = L"<font color=silver>Im SELBEN Fenster öffnen:</font><br>";
    // What each page link begins with, up to the quoted target.
    std::wstring Seitenlink = L"- <a _self href=";
    // Digits of the page numbers in names and links.
    int Stellen = 3;
    // Text after each page's closing arrows (each gets "</font>" and CRLF after it);
    // nothing when empty.
    std::wstring Fusszeile;
    // With Ueberschreiben: each page is written whole or not at all (an old page stays
    // as it was when the write fails), instead of being written in place.
    bool GanzOderGarNicht = false;
    // The heading block after the page's opening font; "#Anzahldateien#" becomes the
    // number of pictures. Each line gets CRLF.
    std::vector<std::wstring> Kopfzeilen;
    std::wstring Ordner;   // where the pages go, with "\"
    std::wstring Basis;    // page k is Basis + k as three digits + "." + Endung
    std::wstring Endung;   // without the dot
    long ProSeite = 30;    // below 1 counts as 1
    std::wstring Farbe;    // hexadecimal digits of the page number's colour
    Bildrahmen Rahmen;
    // Links and sources as "file:///" addresses of absolute paths, the page links with
    // the folder in front (an album shown from the temp folder); else page links are bare
    // names beside the pages.
    bool Dateiadressen = false;
    // Overwrite pages of the same name; without it an existing page is neither listed
    // nor written.
    bool Ueberschreiben = false;
    // Links, sources and page files under their lower-cased paths; else as given.
    bool Kleinschreibung = true;
    // The page list's closing "-" also when the last page is full.
    bool SchlussstrichImmer = true;
    std::vector<Albumbild> Bilder;
};

struct Albumergebnis {
    std::wstring ErsteSeite;  // path of page 1, written or not
    long Bilder = 0;          // shown pictures
    long Seiten = 0;          // pages written
    Fehlerwert Fehler;        // the first page that could not be written
    bool Abgebrochen = false;
};

// Writes the pages. Every 300th row gives fortschritt the share of rows done (0 to 100).
// A true abbrechen, asked before each row, ends the writing: the pages written so far stay.
Albumergebnis AlbumSchreiben(const Album& album, const std::function<void(int prozent)>& fortschritt = {},
                             const std::function<bool()>& abbrechen = {});

// The random page colour of an album run: red, green and blue from 1 to 255 as the
// platform's colour number in hexadecimal digits, without leading zeros.
std::wstring Albumfarbe();

}  // namespace qx
