/*
 * Splits a list of file patterns and walks a folder tree with one of them. When several walks
 * share one Baumzaehler, their files add up, so a file that matches two patterns counts twice,
 * while the set of lower-case paths holds a folder once however often it is walked.
 */
#include "quendrix/suchliste/filtersuche.h"

#include "common/util/ordnerlauf.h"
#include "common/util/texte.h"

namespace qx {

std::vector<std::wstring> FiltersucheMuster(const std::wstring& dateimuster)
{
    std::wstring text = dateimuster;
    if (!text.empty() && text.front() == L';')
        text.erase(0, 1);
    std::vector<std::wstring> muster;
    for (const std::wstring& teil : Teilen(text, L";")) {
        // Ends the list at the first gap: "*.txt;;*.doc" gives only "*.txt".
        if (teil.empty())
            break;
        muster.push_back(teil);
    }
    return muster;
}

std::wstring FiltersucheErgebnis(long long dateien, long long unterordner, const std::wstring& dateimuster)
{
    return L"Ergebnis: " + std::to_wstring(dateien) + L" Dateien (0 KB) aus dem Ordner mit " +
           std::to_wstring(unterordner) + L" Unterordnern.  Filter = " + dateimuster;
}

bool OrdnerbaumDurchsuchen(const std::wstring& ordner, const std::wstring& muster, Baumzaehler& zaehler,
                           const Baummeldungen& meldungen)
{
    Ordnerstapel stapel;
    stapel.Hinzufuegen({ordner});
    Laufmeldungen lauf;
    lauf.Ordner = [&](const std::wstring& naechster) {
        if (meldungen.OrdnerAnhalten && meldungen.OrdnerAnhalten(naechster))
            return false;
        // A folder at which the walk is stopped does not get into the set.
        zaehler.Ordner.insert(Klein(naechster));
        return true;
    };
    lauf.Eintrag = [&](const std::wstring& hier, const WIN32_FIND_DATAW& eintrag) {
        if (IstOrdner(eintrag) || (eintrag.dwFileAttributes & FILE_ATTRIBUTE_DEVICE))
            return true;
        // Counted before the question, so the file at which the walk stops is in the count though
        // its path is not reported.
        ++zaehler.Dateien;
        if (meldungen.DateiAnhalten && meldungen.DateiAnhalten())
            return false;
        if (meldungen.Datei)
            meldungen.Datei(hier + eintrag.cFileName);
        return true;
    };
    return OrdnerDurchlaufen(stapel, muster, lauf);
}

}  // namespace qx
