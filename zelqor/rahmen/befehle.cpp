/*
 * Holds the fixed tables that turn user input into Befehl values and the lookups over them; no
 * command is carried out here. A released key goes through TastenBefehl, which checks the
 * combinations depending on shift state or page before the plain key table. Toolbar and panel keys
 * go through LeistenBefehl, while page labels and gallery buttons are handed out as whole tables
 * whose rows carry their command. The tables are constant and there is no other state, so the
 * calls may come in any order.
 */
#include "zelqor/rahmen/befehle.h"

#include <algorithm>
#include <array>

namespace zelqor {
namespace {

constexpr int kStrg = 2;

// Virtual key codes that mean the same whatever the shift state or page. Several codes may share a
// command, for example 33 (Page Up), 38 (Up) and 109 (numpad minus) all give ZoomMinus. A code
// should appear once, because the search stops at its first row.
constexpr std::pair<int, Befehl> kTasten[] = {
    {19, Befehl::RekorderUmschalten}, {35, Befehl::RekorderUmschalten}, {32, Befehl::RekorderUmschalten},
    {13, Befehl::Snapshot},
    {9, Befehl::NaechsteSeite},       {17, Befehl::NaechsteSeite},      {37, Befehl::NaechsteSeite},
    {39, Befehl::NaechsteSeite},      {16, Befehl::NaechsteSeite},
    {27, Befehl::Abbrechen},
    {112, Befehl::Kopieren},          {115, Befehl::KopierenViertel},   {119, Befehl::KopierenAchtel},
    {113, Befehl::Standardprogramm},
    {114, Befehl::DateinameInfo},
    {116, Befehl::Ausschneiden},
    {118, Befehl::Sekundentakt},
    {109, Befehl::ZoomMinus},         {33, Befehl::ZoomMinus},          {38, Befehl::ZoomMinus},
    {121, Befehl::Fensterkopie},
    {107, Befehl::ZoomPlus},          {34, Befehl::ZoomPlus},           {40, Befehl::ZoomPlus},
};

// Rows are grouped by page, so the position in the table is not the label's index: the fourth row
// belongs to label 6. Match labels by the index field.
constexpr Seitenbeschriftung kSeitenbeschriftungen[] = {
    {0, 1, L"Menü [Alt]", L"Menü mit Taste-[Alt]         [Strg]+Pfeiltaste=Seitenwechsel ", Befehl::MenuZeigen},
    {1, 1, L"Galerie", L"Umschalten zur Bilder-Galerie    [Strg]=Seitenwechsel", Befehl::SeiteGalerie},
    {2, 1, L"F10=Foto", L"Kopie Fensterhintergrund mit Taste-[F10]      [Entf]=Entleeren", Befehl::Fensterkopie},
    {6, 1, L"%", L"Umschalten zum Ausschneiden   [Strg]=Seitenwechsel", Befehl::SeiteAusschnittOderLoeschen},
    {3, 2, L"Menü [Alt]", L"Menü   [Strg]=Seitenwechsel", Befehl::MenuZeigen},
    {4, 2, L"Zelqor", L"Umschalten zum Zelqor   [Strg]=Seitenwechsel", Befehl::SeiteKopie},
    {5, 2, L"F10=Foto", L"Kopie Fensterhintergrund mit Taste-[F10]", Befehl::Fensterkopie},
    {7, 2, L"%", L"Umschalten zum Ausschneiden   [Strg]=Seitenwechsel", Befehl::SeiteAusschnittOderLoeschen},
};

// LeistenBefehl compares its argument with the first column, so changing a key there also changes
// which strings are accepted. The LED row has no button caption and no panel text.
constexpr Leistenschluessel kLeiste[] = {
    {L"Menü", L"&Menü", L"Bearbeiten, Einstellungen", L"Menü", L"Menü", L"PFEIL", Befehl::MenuZeigen},
    {L"Bilder", L"&Bilder", L"Bilder-Galerie", L"Bilder", L"Bilder-Galerie", L"KOPIE", Befehl::Galerie},
    {L"Foto", L"&Kopie", L"Foto, Bildschirmkopie", L"Kopie", L"Foto, Bildschirmkopie", L"FOTO", Befehl::FotoKnopf},
    {L"Bildausschnitt", L"Ausschnitt", L"Ausschnitt", L"Ausschnitt", L"Ausschnitt", L"AUSSCHNITT",
     Befehl::Ausschneiden},
    {L"LED", nullptr, L"Grün = Zwischenablage mit Bild - Anzahl Bilder in der Galerie", nullptr,
     L"Grün =  Zwischenablage mit Bild - Anzahl Bilder in der Galerie", L"GRAU", Befehl::Zwischenablage},
};

// The row position is the button number, 0 for "Entf" up to 15 for "mehr"; inserting or reordering
// rows shifts the commands of the buttons behind.
constexpr Galerieknopf kGalerieknoepfe[] = {
    {L"Entf", L"Bilder erst markieren +  danach löschen", Befehl::BilderLoeschen},
    {L"Kopie", L"1. Bilder markieren + 2. verschieben in ''einen'' Ordner...", Befehl::BilderKopieren},
    {L"Alle", L"Alle Bilder in der aktuellen Gallerie markieren und löschen", Befehl::GalerieMarkierenLoeschen},
    {L"50", L"Die letzten Bilder einlesen", Befehl::LetzteBilderFragen},
    {L"Trans", L"Fenster durchsichtig", Befehl::Transparenz},
    {L"F4-K", L"Kopieren", Befehl::KopierenMenu},
    {L"Foto", L"Foto, Bildschirmkopie", Befehl::Fensterkopie},
    {L"Ordner", L"Ordner öffnen...      bearbeiten, löschen", Befehl::GalerieOrdnerOeffnen},
    {L"Einf", L"Einfügen  Strg+V    Ein externes Bild aus dem Zwischenspeicher in diese Gallerie einfügen.",
     Befehl::Einfuegen},
    {L"Pos", L"Gehe zur gespeicherten Fensterposition / Fensterposition speichern", Befehl::Fensterposition},
    {L"Info", L"Infos zur markierten Bilddatei", Befehl::BildInfo},
    {L"Album", L"Album+Dia", Befehl::AlbumDia},
    {L"AB", L"AB-Kopierer", Befehl::ABKopierer},
    {L"icon", L"Icon erstellen", Befehl::IconFenster},
    {L"Desk", L"Bildschirm-Hintergrundbild...", Befehl::Hintergrundbild},
    {L"mehr", L"mehr", Befehl::SeiteAusschnitt},
};

}  // namespace

Tastenwirkung TastenBefehl(int keyCode, int shift, int seite)
{
    // The shift state must be Ctrl alone: Ctrl+Shift arrives as 3, misses this test and ends as
    // Keiner, since '1' has no row in kTasten.
    if (shift == kStrg && keyCode == '1')
        return {false, Befehl::FotoAktivesFenster};
    if (keyCode == 18)
        return {false, Befehl::MenuZeigen};
    // Delete (46) depends on the page and is therefore missing from kTasten. On page 3 neither
    // test applies, and it falls through to Keiner.
    if (keyCode == 46 && seite == 2)
        return {false, Befehl::BilderLoeschen};
    if (keyCode == 46 && seite == 1)
        return {false, Befehl::KopieLeeren};
    const auto* treffer =
        std::find_if(std::begin(kTasten), std::end(kTasten), [keyCode](const auto& t) { return t.first == keyCode; });
    // A key without a command still reports true, so it ends the marking mode as well; only the
    // early returns above leave that mode on.
    return {true, treffer == std::end(kTasten) ? Befehl::Keiner : treffer->second};
}

// The span views a table with static lifetime, so callers may keep it.
std::span<const Seitenbeschriftung> Seitenbeschriftungen() { return kSeitenbeschriftungen; }

std::span<const Leistenschluessel> Leistenschluesselliste() { return kLeiste; }

std::optional<Befehl> LeistenBefehl(const std::wstring& key)
{
    // "Beenden" has no row in kLeiste, so the list handed out does not contain it, yet its key is
    // accepted here.
    if (key == L"Beenden")
        return Befehl::Beenden;
    for (const auto& eintrag : kLeiste)
        if (key == eintrag.key)
            return eintrag.befehl;
    // An empty result marks an unknown key. The comparison is exact, so "menü" does not find
    // "Menü".
    return std::nullopt;
}

std::span<const Galerieknopf> Galerieknoepfe() { return kGalerieknoepfe; }

}  // namespace zelqor
