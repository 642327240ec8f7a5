/*
 * Prepares the collect copy and words its result, without copying anything itself.
 * SammellisteBilden turns the rows into two parallel path lists under the folder that Sammelordner
 * names. Whatever it could not find is only counted, and Sammelbericht later joins that count with
 * the copies that failed.
 */
#include "shared_windows/suche/sammelkopie.h"

#include "common/util/pfade.h"
#include "common/util/texte.h"

namespace qx {

std::wstring Sammelordner(const std::wstring& gewaehlt, const std::wstring& datum) { return gewaehlt + datum + L"\\"; }

Sammelliste SammellisteBilden(const std::vector<std::wstring>& pfade, const std::wstring& gewaehlt,
                              const std::wstring& zielordner, const std::function<bool(const std::wstring&)>& vorhanden,
                              const std::function<bool(std::size_t fertig, std::size_t alle)>& weiter)
{
    Sammelliste liste;
    // Both sides of the comparison get lower case and a final "\", so neither spelling nor a
    // missing "\" hides that a file already lies in the chosen folder.
    const std::wstring gewaehltKlein = Klein(MitSchraegstrich(gewaehlt));
    for (std::size_t i = 0; i < pfade.size(); ++i) {
        if (weiter && !weiter(i, pfade.size())) {
            liste.Abgebrochen = true;
            return liste;
        }
        const std::wstring& pfad = pfade[i];
        if (pfad.empty() || pfad.back() == L'\\')
            continue;
        const std::wstring ordner = OrdnerTeil(pfad);
        if (Klein(MitSchraegstrich(ordner)) == gewaehltKlein)
            continue;
        if (!vorhanden(pfad)) {
            ++liste.Fehlend;
            continue;
        }
        std::wstring oben = LetzterOrdnername(pfad);
        if (oben.size() == 2 && oben[1] == L':')
            oben.pop_back();  // "C:" names no folder
        // Source and target are always appended together, so the nth target belongs to the nth
        // source. Every path ends with its own NUL, and the string's terminator supplies the
        // second one that closes the list.
        liste.Quellen += pfad;
        liste.Quellen += L'\0';
        liste.Ziele += zielordner + oben + L"\\" + DateinameTeil(pfad);
        liste.Ziele += L'\0';
        ++liste.Dateien;
    }
    return liste;
}

std::wstring Sammelbericht(const std::vector<std::wstring>& nichtKopiert, int fehlend)
{
    constexpr std::size_t kGezeigt = 20;  // a longer list would not fit the box
    std::wstring bericht;
    if (!nichtKopiert.empty()) {
        bericht = std::to_wstring(nichtKopiert.size()) + L" Datei(en) nicht kopiert:\r\n";
        // With 25 paths the heading says 25, twenty are listed and "..." follows.
        for (std::size_t i = 0; i < nichtKopiert.size() && i < kGezeigt; ++i)
            bericht += nichtKopiert[i] + L"\r\n";
        if (nichtKopiert.size() > kGezeigt)
            bericht += L"...\r\n";
    }
    if (fehlend > 0) {
        if (!bericht.empty())
            bericht += L"\r\n";
        bericht += std::to_wstring(fehlend) + L" Datei(en) nicht gefunden\r\n(Umbenannt, verschoben, gelöscht...?)";
    }
    return bericht;
}

}  // namespace qx
