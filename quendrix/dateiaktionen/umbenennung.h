#pragma once

#include <string>

// The main window's rename without the window: which names may be typed, and what a
// rename of the address line's file to a base name and an extension text means.

namespace qx {

enum class Namensfehler { Keiner, ZuLang, Zeichen };

// Zeichen when the text holds \ / : * ? < > | or a quotation mark; else ZuLang above 230
// characters; else Keiner.
Namensfehler NamensfehlerVon(const std::wstring& text);

struct Umbenennung {
    std::wstring Ordner;    // the address line's folder part, ending in "\"
    std::wstring AltName;
    std::wstring NeuName;
    std::wstring AltPfad;
    std::wstring NeuPfad;
    bool Formatwechsel = false;  // the extension text is not "." and the old extension (case counts)
};

// An extension text without a dot that is not empty gets one in front; the new name is
// the base name and the extension text.
Umbenennung UmbenennungPlanen(const std::wstring& adresse, const std::wstring& basis, const std::wstring& endung);

}  // namespace qx
