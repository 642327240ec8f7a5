/*
 * Plans the names of a copy run and checks copies afterwards; the copying itself is not done here.
 * KopienPlanen reserves each target in belegt, so later sources of the same run avoid it too.
 * KopienBestaetigen compares length and time through folder listings kept for one call, while
 * KopieVollstaendig asks the file system about a single pair and compares the length alone.
 */
#include "quendrix/dateiaktionen/kopierplan.h"

#include "common/util/pfade.h"
#include "common/util/texte.h"

#include <windows.h>

#include <unordered_map>
#include <unordered_set>

namespace qx {

Kopierplan KopienPlanen(const std::vector<Kopierquelle>& quellen, const std::wstring& ordner2, Pfadmenge& belegt,
                        const std::function<bool()>& weiter)
{
    Kopierplan plan;
    plan.Kopien.reserve(quellen.size());
    for (const Kopierquelle& quelle : quellen) {
        if (quelle.Name.empty())
            continue;
        std::wstring zielname = quelle.Name;
        // The name is appended directly, so ordner2 must already end in a separator.
        if (belegt.Enthaelt(ordner2 + zielname)) {
            for (int j = 1;; ++j) {
                // Up to j = 100 weiter is asked only while input waits. After a stop the plan
                // keeps the copies found so far, and their targets stay in belegt.
                if ((j > 100 || EingabeWartet()) && !weiter()) {
                    plan.Abgebrochen = true;
                    return plan;
                }
                zielname = NummerierterName(quelle.Name, j);
                if (!belegt.Enthaelt(ordner2 + zielname))
                    break;
            }
            // The number is the copy's place in plan.Kopien, so sources without a name do not
            // count: after two planned copies a clash is listed as "3. ".
            plan.Kollisionen += L"\r\n" + std::to_wstring(plan.Kopien.size() + 1) + L". " + quelle.Name;
        }
        // Of two sources named "a.txt" the first reserves the plain name here, and the second then
        // finds it taken and gets a numbered one.
        belegt.Hinzufuegen(ordner2 + zielname);
        plan.Kopien.push_back({quelle.Pfad, quelle.Name, ordner2 + zielname, zielname});
    }
    return plan;
}

std::wstring AnzeigelisteKuerzen(const std::wstring& liste)
{
    std::wstring text = liste;
    // A text of 1000 characters shrinks to 600 + 2 + 200 = 802 before it is split into lines; the
    // cut may fall inside a line.
    if (text.size() > 800)
        text = text.substr(0, 600) + L"\r\n" + text.substr(text.size() - 200);
    return ListeKuerzen(text, L"\r\n", L"\r\n", 100, 8, std::wstring(50, L'.'), 3, false, true);
}

namespace {

bool Lesen(const std::wstring& pfad, WIN32_FILE_ATTRIBUTE_DATA& daten)
{
    return GetFileAttributesExW(pfad.c_str(), GetFileExInfoStandard, &daten)
           && !(daten.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool GleicheLaenge(const WIN32_FILE_ATTRIBUTE_DATA& a, const WIN32_FILE_ATTRIBUTE_DATA& b)
{
    return a.nFileSizeHigh == b.nFileSizeHigh && a.nFileSizeLow == b.nFileSizeLow;
}

}  // namespace

namespace {

struct Dateistand {
    unsigned long long laenge = 0;
    unsigned long long zeit = 0;
};

// The files of the folders the paths lie in, by lower-cased full path; each folder read once.
class Ordnerstand {
public:
    const Dateistand* Suchen(const std::wstring& pfad)
    {
        const std::wstring ordner = Klein(OrdnerTeil(pfad));
        // insert reports true only for a new folder, so even one that could not be listed is not
        // tried again.
        if (gelesen_.insert(ordner).second)
            Lesen(ordner);
        const auto gefunden = dateien_.find(Klein(pfad));
        return gefunden == dateien_.end() ? nullptr : &gefunden->second;
    }

private:
    void Lesen(const std::wstring& ordner)
    {
        WIN32_FIND_DATAW eintrag;
        const HANDLE suche = FindFirstFileExW((ordner + L"*").c_str(), FindExInfoBasic, &eintrag, FindExSearchNameMatch,
                                              nullptr, FIND_FIRST_EX_LARGE_FETCH);
        if (suche == INVALID_HANDLE_VALUE)
            return;
        do {
            if (eintrag.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                continue;
            Dateistand stand;
            // The high half counts units of 4 GB: high 1 and low 0 give 4294967296 bytes.
            stand.laenge = (static_cast<unsigned long long>(eintrag.nFileSizeHigh) << 32) | eintrag.nFileSizeLow;
            stand.zeit = (static_cast<unsigned long long>(eintrag.ftLastWriteTime.dwHighDateTime) << 32)
                         | eintrag.ftLastWriteTime.dwLowDateTime;
            dateien_.emplace(Klein(ordner + eintrag.cFileName), stand);
        } while (FindNextFileW(suche, &eintrag));
        FindClose(suche);
    }

    std::unordered_set<std::wstring> gelesen_;
    std::unordered_map<std::wstring, Dateistand> dateien_;
};

}  // namespace

std::vector<bool> KopienBestaetigen(const std::vector<Kopie>& kopien)
{
    Ordnerstand stand;
    std::vector<bool> bestaetigt;
    bestaetigt.reserve(kopien.size());
    for (const Kopie& kopie : kopien) {
        // Both pointers lead into the same map. The second search may add entries, but an
        // unordered_map keeps its elements in place when it grows, so von stays valid.
        const Dateistand* von = stand.Suchen(kopie.Quelle);
        const Dateistand* nach = stand.Suchen(kopie.Ziel);
        bestaetigt.push_back(von && nach && von->laenge == nach->laenge && von->zeit == nach->zeit);
    }
    return bestaetigt;
}

bool KopieVollstaendig(const std::wstring& quelle, const std::wstring& ziel)
{
    WIN32_FILE_ATTRIBUTE_DATA von{}, nach{};
    return Lesen(quelle, von) && Lesen(ziel, nach) && GleicheLaenge(von, nach);
}

}  // namespace qx
