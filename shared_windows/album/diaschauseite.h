#pragma once

#include <string>
#include <vector>

// The slide-show pages the album editor writes: one page per picture that shows it, turns
// to the next after some seconds, and links back, forward, to a cancel page and to all
// pages. Window-free: the album editor gathers the values and writes the texts.
namespace qx {

// The page names of a show of n pictures from the first name (base, trailing digits,
// extension): numbered from the first name's number (1 when it has none), as wide as the
// widest of its digits, the digits of n and of n plus that number; lower case.
struct Diaschaunamen {
    std::vector<std::wstring> Namen;
    int Erste = 1;  // the number of the first page
};
Diaschaunamen DiaschauNamen(const std::wstring& ersterName, const std::wstring& endung, int n);

// What every page of a run shares.
struct Diaschauwerte {
    std::wstring Hintergrund = L"white";  // colour texts as the page carries them
    std::wstring Textfarbe = L"silver";
    std::wstring Hoehe = L"80";  // percent of the browser window
    std::wstring Breite = L"100";
    std::wstring Sekunden = L"4";
    std::wstring Ueberschrift;  // HTML allowed; "DiaBild" and "&quot;" are replaced too
    std::wstring Unterschrift;
    bool Weich = true;   // soft transition
    bool Zufall = false;  // random transitions
    std::wstring Programmzeile;  // empty: no program line
    std::wstring Webadresse;  // the maker's, in the comment of line 3
    std::wstring Dank;        // the maker's credit sentence (the program line's tool tip)
    std::wstring Produkt;
    std::wstring Zeit;  // "ddd dd-mm-yyyy hh:nn"
};

// The addresses of one page.
struct Diaseitenadressen {
    std::wstring Bild, Vorher, Nachher, Weiter, Abbrechen;
    // The link block's lines (DiaschauLinkblock), the same on every page of a run; empty:
    // no block.
    std::wstring Block;
};

// The link block of a run, built once: a link "-m-" to each of the first `anzahl` pages
// (the album run: the page names; the test run: "file:///", the temp folder and the name).
std::wstring DiaschauLinkblock(const Diaschaunamen& namen, bool test, const std::wstring& temp, int anzahl);

// Page k of n: the 50 lines, each ended by CRLF but the last (the writer adds it).
std::wstring Diaschauseite(const Diaschauwerte& werte, const Diaseitenadressen& adressen, int k, int n);

// The addresses of page k (0-based index i of n) for the album folder run (relative ones) or
// the test run ("file:///" ones). bild is the picture's file name; ordner the album folder,
// temp the temp folder (both ending "\"); abbrechenRelativ / abbrechenAbsolut the cancel
// target in its two forms; endlos the loop. The link block is left to the caller.
Diaseitenadressen DiaseitenAdressen(const Diaschaunamen& namen, int i, const std::wstring& bild, bool test,
                                    const std::wstring& ordner, const std::wstring& temp,
                                    const std::wstring& abbrechenRelativ, const std::wstring& abbrechenAbsolut,
                                    bool endlos);

// The disabled copy of a page for the preview: no refresh, no links.
std::wstring DiaseiteDeaktiviert(const std::wstring& seite);

// The extension question is asked for every extension but "htm" and "html" (any case).
bool EndungErfragen(const std::wstring& endung);

}  // namespace qx
