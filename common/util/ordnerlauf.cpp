/*
 * Walks folder trees without recursion: OrdnerDurchlaufen takes a folder from the queue, has
 * OrdnerAuflisten list it and puts the subfolders found back into the same queue. The queue class
 * alone decides the order of visits, a stack for depth first, a deque for level by level. A false
 * from a report stops the listing with Angehalten, and that ends the whole walk.
 */
#include "common/util/ordnerlauf.h"

#include <algorithm>

namespace qx {

namespace {

// Paths near the platform's limit are listed in their long form.
constexpr std::size_t kKurzeGrenze = MAX_PATH - 12;

std::wstring Listenpfad(const std::wstring& ordner, const std::wstring& muster)
{
    std::wstring pfad = ordner + muster;
    // From 248 characters on (260 - 12) the prefix is added. A path that already starts with two
    // backslashes, a network path or one in long form, stays as it is.
    if (pfad.size() >= kKurzeGrenze && pfad.rfind(L"\\\\", 0) != 0)
        pfad = L"\\\\?\\" + pfad;
    return pfad;
}

bool IstPunktordner(const wchar_t* name)
{
    return name[0] == L'.' && (name[1] == 0 || (name[1] == L'.' && name[2] == 0));
}

bool AlleEintraege(const std::wstring& muster) { return muster == L"*" || muster == L"*.*"; }

}  // namespace

bool Absteigen(const WIN32_FIND_DATAW& eintrag)
{
    return IstOrdner(eintrag) && !(eintrag.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT);
}

Auflistung OrdnerAuflisten(const std::wstring& ordner, const std::wstring& muster, bool nurOrdner,
                           const std::function<bool(const WIN32_FIND_DATAW&)>& eintrag)
{
    WIN32_FIND_DATAW daten{};
    HANDLE suche = FindFirstFileExW(Listenpfad(ordner, muster).c_str(), FindExInfoBasic, &daten,
                                    nurOrdner ? FindExSearchLimitToDirectories : FindExSearchNameMatch, nullptr,
                                    FIND_FIRST_EX_LARGE_FETCH);
    // A pattern that matches nothing also makes the first call fail, so NichtLesbar covers an
    // empty result too. There is no handle to close here.
    if (suche == INVALID_HANDLE_VALUE)
        return Auflistung::NichtLesbar;
    Auflistung ende = Auflistung::Fertig;
    do {
        // In this loop continue jumps to the FindNextFileW condition, so a skipped entry still
        // moves the search on.
        if (IstPunktordner(daten.cFileName) || (nurOrdner && !IstOrdner(daten)))
            continue;
        if (!eintrag(daten)) {
            ende = Auflistung::Angehalten;
            break;
        }
    } while (FindNextFileW(suche, &daten));
    FindClose(suche);
    return ende;
}

void Ordnerstapel::Hinzufuegen(const std::vector<std::wstring>& ordner)
{
    // Nehmen takes from the back, so the group goes in reversed: a, b, c is stored as c, b, a and
    // a comes out first.
    stapel_.insert(stapel_.end(), ordner.rbegin(), ordner.rend());
}

bool Ordnerstapel::Nehmen(std::wstring& ordner)
{
    if (stapel_.empty())
        return false;
    ordner = std::move(stapel_.back());
    stapel_.pop_back();
    return true;
}

void Ordnerreihe::Hinzufuegen(const std::vector<std::wstring>& ordner) { reihe_.insert(reihe_.end(), ordner.begin(), ordner.end()); }

bool Ordnerreihe::Nehmen(std::wstring& ordner)
{
    if (reihe_.empty())
        return false;
    ordner = std::move(reihe_.front());
    reihe_.pop_front();
    return true;
}

bool OrdnerDurchlaufen(Ordnerschlange& schlange, const std::wstring& dateimuster, const Laufmeldungen& meldungen)
{
    const bool einmal = AlleEintraege(dateimuster);
    std::wstring ordner;
    std::vector<std::wstring> unterordner;
    while (schlange.Nehmen(ordner)) {
        if (meldungen.Ordner && !meldungen.Ordner(ordner))
            return false;
        unterordner.clear();
        const auto auslassen = [&](const WIN32_FIND_DATAW& eintrag) {
            return meldungen.Auslassen && meldungen.Auslassen(ordner, eintrag);
        };
        const auto melden = [&](const WIN32_FIND_DATAW& eintrag) {
            if (auslassen(eintrag))
                return true;
            // The subfolder is noted before Eintrag is asked, and a missing Eintrag counts as "go
            // on".
            if (Absteigen(eintrag))
                unterordner.push_back(ordner + eintrag.cFileName + L"\\");
            return !meldungen.Eintrag || meldungen.Eintrag(ordner, eintrag);
        };
        if (einmal) {
            if (OrdnerAuflisten(ordner, dateimuster, false, melden) == Auflistung::Angehalten)
                return false;
        } else {
            // Folders that match the pattern are passed over here, since the second listing
            // reports them through melden; otherwise they would be reported twice.
            const auto datei = [&](const WIN32_FIND_DATAW& eintrag) {
                return IstOrdner(eintrag) || auslassen(eintrag) || !meldungen.Eintrag ||
                       meldungen.Eintrag(ordner, eintrag);
            };
            if (OrdnerAuflisten(ordner, dateimuster, false, datei) == Auflistung::Angehalten ||
                OrdnerAuflisten(ordner, L"*", true, melden) == Auflistung::Angehalten)
                return false;
        }
        schlange.Hinzufuegen(unterordner);
    }
    return true;
}

}  // namespace qx
