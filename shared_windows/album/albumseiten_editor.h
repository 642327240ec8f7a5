#pragma once

#include "common/util/albumseiten.h"

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

// The album editor's pages without its window: how its albums differ from the other
// albums of the writer, its preview pages and its settings texts.

namespace qx {

// The maker's address, domain and credit line (settings under "Optionen").
struct Hersteller {
    std::wstring Adresse, Domain, Gutschrift;
};
Hersteller HerstellerLesen();

// The year, " Software: ", the product and the maker's domain in brackets.
std::wstring FusszeileSoftware(const std::wstring& produkt, int jahr, const std::wstring& domain);

// The frame setting: "x" the picture's own size, "FxF" the window, else width "x" height.
Bildrahmen AlbumRahmen(const std::wstring& hxb);

// Pictures per page as typed: a whole number from 1 on, else none.
std::optional<long> BilderProSeite(const std::wstring& eingabe);
// The stored value as the counts and the writer read it: below 1 counts as 1.
long BilderProSeiteLesen();

// The 27 rows of the frame size list: text and second column.
std::vector<std::pair<std::wstring, std::wstring>> Rahmenliste();

// What the editor's album is made of.
struct Editoralbum {
    std::wstring Produkt, Firma;
    int Jahr = 2026;
    SYSTEMTIME Zeit{};
    bool Temporaer = true;
    std::wstring Zielordner;    // with "\"
    std::wstring Basis;         // base name of the pages
    std::wstring Bilderordner;  // the pictures' folder, with "\"
    std::wstring Titel;         // as typed (album in the folder)
    std::wstring Hintergrund;   // "#RRGGBB"
    std::wstring RahmenHxB = L"120x90";
    std::wstring Reihenfolge;   // tool tip of the order button
    std::wstring Muster;        // the pattern of the filter
    long OrdnerDateien = 0;     // files of the folder
    long ProSeite = 30;
    long Listenzeilen = 0;      // every row of the list (for the digits)
    std::wstring Farbe;         // the page number's colour
    Hersteller Macher;
    std::vector<std::wstring> Namen;  // the counted rows' names
};
Album EditoralbumAufbauen(const Editoralbum& e);

// The title preview page with its background.
std::wstring TitelVorschauseite(const std::wstring& titel, const std::wstring& hintergrund);

// The template title with the maker's address and domain.
std::wstring Vorlagentitel(const Hersteller& h);
// The examples of the title editor's "?" button.
std::wstring Titelbeispiele();

}  // namespace qx
