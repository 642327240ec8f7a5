#pragma once

#include <optional>
#include <span>
#include <string>

namespace zelqor {

// The commands of the snapshot window that keys, page labels, toolbar buttons, status
// panels and gallery buttons reach; the window runs each through one dispatch.
enum class Befehl {
    Keiner,
    MenuZeigen,          // prepare and open the pop-up "&Bearbeiten"
    NaechsteSeite,       // copy > gallery > cut-out > copy
    SeiteKopie,          // the re-copy disarmed, page 1
    SeiteGalerie,        // the re-copy disarmed, page 2
    SeiteAusschnittOderLoeschen,  // "%" labels: page 3; otherwise delete marked pictures
    SeiteAusschnitt,     // page 3
    Galerie,             // "Bilder-Galerie": gallery and copy page in turn
    Fensterkopie,        // one snapshot with the marker shown
    Snapshot,            // one snapshot
    FotoKnopf,           // "Foto": pause or resume a running series, else one snapshot
    RekorderUmschalten,  // pause or resume the series
    Abbrechen,           // Esc
    Kopieren,            // to the clipboard
    KopierenViertel,     // a quarter of the size
    KopierenAchtel,      // an eighth
    DateinameInfo,
    Standardprogramm,
    Ausschneiden,
    Sekundentakt,
    ZoomMinus,
    ZoomPlus,
    FotoAktivesFenster,
    BilderLoeschen,      // delete marked pictures, asking first
    KopieLeeren,         // empty the copy area
    Zwischenablage,
    Beenden,
    BilderKopieren,      // copy marked pictures into one folder
    GalerieMarkierenLoeschen,
    LetzteBilderFragen,
    Transparenz,
    KopierenMenu,        // the "Kopieren" submenu at the button
    GalerieOrdnerOeffnen,
    Einfuegen,
    Fensterposition,     // left button: go to it; other buttons: save it
    BildInfo,
    AlbumDia,
    ABKopierer,
    IconFenster,
    Hintergrundbild,
};

// What a released key does: whether it first switches the gallery's marking mode off,
// and the command. Shift state as VB passes it (1 Shift, 2 Ctrl, 4 Alt).
struct Tastenwirkung {
    bool MarkiermodusAus = false;
    Befehl befehl = Befehl::Keiner;
    bool operator==(const Tastenwirkung&) const = default;
};
Tastenwirkung TastenBefehl(int keyCode, int shift, int seite);

// The page labels Label4(0..7) along the bottom of the copy page (1) and the gallery (2).
struct Seitenbeschriftung {
    int index;
    int seite;
    const wchar_t* caption;
    const wchar_t* tipp;
    Befehl linksklick;
};
std::span<const Seitenbeschriftung> Seitenbeschriftungen();

// The keys shared by the toolbar's buttons and the status bar's panels.
struct Leistenschluessel {
    const wchar_t* key;
    const wchar_t* knopfCaption;  // nullptr: none
    const wchar_t* knopfTipp;
    const wchar_t* panelText;     // nullptr: none
    const wchar_t* panelTipp;
    const wchar_t* bild;          // picture of ImageList1 at start
    Befehl befehl;
};
std::span<const Leistenschluessel> Leistenschluesselliste();
std::optional<Befehl> LeistenBefehl(const std::wstring& key);

// The 16 gallery buttons GallerieMenu(0..15).
struct Galerieknopf {
    const wchar_t* caption;
    const wchar_t* tipp;
    Befehl befehl;
};
std::span<const Galerieknopf> Galerieknoepfe();

}  // namespace zelqor
