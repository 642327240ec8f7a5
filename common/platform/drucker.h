#pragma once

#include <windows.h>

#include <string>

// The printable area of a printer device context, in its own pixels.
struct Seitenmass {
    int Breite = 0;    // HORZRES
    int Hoehe = 0;     // VERTRES
    int VersatzX = 0;  // PHYSICALOFFSETX
    int VersatzY = 0;  // PHYSICALOFFSETY
    int DpiX = 0;      // LOGPIXELSX
    int DpiY = 0;      // LOGPIXELSY
};

// What a finished page shows, for those who record pages.
struct Druckseite {
    int Nummer = 0;
    std::wstring Fusszeile;   // the footer's date text
    std::wstring Seitenzahl;  // "Seite n"
    std::wstring Text;        // the characters of the document that fell on the page
};

// Printing: device contexts of printers, documents and pages. Every print of the
// programs goes through the installed Druckdienst; tests install one that records each
// page as an enhanced metafile. The printer dialog itself is Dialog().DruckerWaehlen.
class Druckdienst {
public:
    virtual ~Druckdienst() = default;

    // Whether any printer is installed.
    virtual bool DruckerVorhanden() = 0;

    // A device context of the printer (an empty name: the default printer); nullptr when
    // there is none. Every context made here goes back through DCFreigeben.
    virtual HDC DCErstellen(const std::wstring& drucker) = 0;
    virtual void DCFreigeben(HDC dc) = 0;
    virtual Seitenmass Masse(HDC dc) = 0;

    // A document on the context, page by page: SeiteBeginnen gives the context to draw
    // the page on, SeiteBeenden sends it. False when the printer refused.
    virtual bool DokumentBeginnen(HDC dc, const std::wstring& titel) = 0;
    virtual HDC SeiteBeginnen(HDC dc) = 0;
    virtual bool SeiteBeenden(HDC dc, HDC seite, const Druckseite& inhalt) = 0;
    virtual bool DokumentBeenden(HDC dc) = 0;
    virtual void DokumentAbbrechen(HDC dc) = 0;
};

// The installed printing layer (the real one unless another is installed).
Druckdienst& Drucker();

// Installs another printing layer; nullptr installs the real one again.
void DruckerSetzen(Druckdienst* drucker);
