/*
 * Words the questions and sizes of file operations and packs an operation into one text record
 * that can be read back. Verlaufseintrag and VerlaufsdatenLesen must agree on the order of the ten
 * fields, since a field is known by its position alone.
 */
#include "shared_windows/kopierer/vorgaenge.h"

#include "common/runtime/format.h"
#include "common/util/texte.h"

#include <cmath>

namespace qx {

std::wstring Vorgangsfrage(int vorgang)
{
    switch (vorgang) {
    case 0: return L"Datei(en) verschieben?";
    case 1: return L"Datei(en) kopieren?";
    case 2: return L"Datei(en) löschen?";
    default: return L"Datei(en) umbenennen?";
    }
}

std::wstring Vorgangsgroesse(unsigned long long bytes)
{
    // Megabytes are decimal here: 1234567 bytes give 123.4567, rounded to 123, and so 1.23 MB.
    const double mb = std::round(static_cast<double>(bytes) / 10000) / 100;
    return FormatZahl(mb, L"###,###0.0") + L" MB (" + FormatZahl(static_cast<double>(bytes), L"###,###0") + L" Bytes)";
}

std::wstring Kurzliste(const std::wstring& liste, const std::wstring& trenner)
{
    return ListeKuerzen(liste, trenner, L"\r\n", 50, 5, L"...", 5, true, true);
}

std::wstring Verlaufseintrag(const Verlaufsdaten& d)
{
    std::wstring frage = Vorgangsfrage(d.Vorgang);
    std::erase(frage, L'?');
    return d.Zeit + L" " + frage + L"|" + d.Ordner1 + L"|" + d.Quellen + L"|" + d.Filter1 + L"|" + d.Ordner1b + L"|" +
           d.Ziele + L"|" + d.Filter1b + L"|" + std::to_wstring(d.Links1_Rechts2) + L"|" + std::to_wstring(d.Vorgang) +
           L"|" + d.Umbenannte;
}

Verlaufsdaten VerlaufsdatenLesen(const std::wstring& satz)
{
    std::vector<std::wstring> f = Teilen(satz, L"|");
    // Guarantees that f[0] to f[9] exist for a short or empty record; fields beyond the tenth are
    // ignored.
    f.resize(std::max<size_t>(f.size(), 10));
    Verlaufsdaten d;
    d.Zeit = f[0];
    d.Ordner1 = f[1];
    d.Quellen = f[2];
    d.Filter1 = f[3];
    d.Ordner1b = f[4];
    d.Ziele = f[5];
    d.Filter1b = f[6];
    // An empty or non-numeric field reads as 0, so a short record yields 0 here and not the
    // struct's default of 1.
    d.Links1_Rechts2 = static_cast<int>(std::wcstol(f[7].c_str(), nullptr, 10));
    d.Vorgang = static_cast<int>(std::wcstol(f[8].c_str(), nullptr, 10));
    d.Umbenannte = f[9];
    return d;
}

}  // namespace qx
