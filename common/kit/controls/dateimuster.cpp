/*
 * Lists the files of a folder, filtered by DOS-style wildcards and attributes and sorted like a
 * list box. A pattern is translated once into upper-case characters and special markers, then
 * matched against each name by a table of reachable positions. Durchlaufen walks the folder for
 * both DateienLesen variants: one filters while reading, the other returns all files with their
 * attributes. Both take their order from ListenFolge.
 */
#include "common/kit/controls/dateimuster.h"

#include "common/kit/controls/sortierschluessel.h"

#include <windows.h>

#include <algorithm>
#include <cstring>
#include <numeric>

namespace kit {
namespace {

// The platform's wildcards after translation of "*", "?" and ".".
constexpr wchar_t kDosStern = L'<';    // "*" before a dot: up to the last dot of the name
constexpr wchar_t kDosFrage = L'>';    // "?": one character, none before a dot or at the end
// Windows does not allow these three marker characters in file names, so they cannot be confused
// with a literal in the pattern.
constexpr wchar_t kDosPunkt = L'"';    // "." before "*", "?" or the end: a dot or the end
constexpr wchar_t kStern = L'*';

std::wstring Gross(std::wstring_view text)
{
    std::wstring ergebnis(text);
    // LCMapStringW fails for a source length of 0, so empty text skips it.
    if (!ergebnis.empty())
        LCMapStringW(LOCALE_INVARIANT, LCMAP_UPPERCASE, text.data(), static_cast<int>(text.size()), ergebnis.data(),
                     static_cast<int>(ergebnis.size()));
    return ergebnis;
}

}  // namespace

Dateimuster::Dateimuster(std::wstring_view muster)
{
    const std::wstring gross = Gross(muster);
    zeichen_.reserve(gross.size());
    for (size_t i = 0; i < gross.size(); ++i) {
        const wchar_t z = gross[i];
        // The character after decides the marker: "*.*" becomes kDosStern, kDosPunkt, kStern and
        // therefore also matches README, which has no dot.
        const wchar_t danach = i + 1 < gross.size() ? gross[i + 1] : L'\0';
        if (z == L'*')
            zeichen_ += danach == L'.' ? kDosStern : kStern;
        else if (z == L'?')
            zeichen_ += kDosFrage;
        else if (z == L'.' && (danach == L'*' || danach == L'?' || danach == L'\0'))
            zeichen_ += kDosPunkt;
        else
            zeichen_ += z;
    }
}

bool Dateimuster::Passt(std::wstring_view rohname) const
{
    const std::wstring name = Gross(rohname);
    const size_t n = name.size();
    const size_t letzterPunkt = name.rfind(L'.');
    // vorher[j]: the pattern so far matches the first j characters of the name.
    std::vector<char> vorher(n + 1, 0), jetzt(n + 1, 0);
    // Before any pattern character only the empty beginning of the name is matched. Each step
    // below fills all of jetzt, so what the swap leaves in it does no harm.
    vorher[0] = 1;
    for (const wchar_t z : zeichen_) {
        switch (z) {
        case kStern: {
            char erreicht = 0;
            // Once a position is reachable, every later one is too, since the star may take any
            // number of characters.
            for (size_t j = 0; j <= n; ++j)
                jetzt[j] = erreicht = static_cast<char>(erreicht | vorher[j]);
            break;
        }
        case kDosStern: {
            // Takes characters, but never the last dot of the name.
            char erreicht = 0;
            for (size_t j = 0; j <= n; ++j) {
                // Position letzterPunkt + 1 would mean the last dot was taken. For A.B.TXT with
                // "*.TXT" positions 0 to 3 stay reachable, and the literal dot then takes the one
                // at index 3.
                if (letzterPunkt != std::wstring::npos && j == letzterPunkt + 1)
                    erreicht = 0;
                erreicht = static_cast<char>(erreicht | vorher[j]);
                jetzt[j] = erreicht;
            }
            break;
        }
        case kDosFrage:
            for (size_t j = 0; j <= n; ++j) {
                // Either takes one character that is no dot, or nothing at a dot or the end:
                // "A?.TXT" matches AB.TXT and A.TXT, but "A?B" does not match AB.
                const bool eines = j > 0 && name[j - 1] != L'.' && vorher[j - 1];
                const bool keines = vorher[j] && (j == n || name[j] == L'.');
                jetzt[j] = eines || keines;
            }
            break;
        case kDosPunkt:
            // Takes a real dot, or nothing at the end of the name, so "NAME." matches NAME.
            for (size_t j = 0; j <= n; ++j)
                jetzt[j] = (j > 0 && name[j - 1] == L'.' && vorher[j - 1]) || (j == n && vorher[j]);
            break;
        default:
            // A literal has to consume a character, so the empty beginning can no longer match.
            jetzt[0] = 0;
            for (size_t j = 1; j <= n; ++j)
                jetzt[j] = name[j - 1] == z && vorher[j - 1];
            break;
        }
        std::swap(vorher, jetzt);
    }
    return vorher[n] != 0;
}

Musterliste::Musterliste(std::wstring_view liste)
{
    size_t anfang = 0;
    // Empty pieces are skipped, so "*.bmp;;*.jpg" gives two patterns. Spaces are not trimmed and
    // count as part of a pattern.
    while (anfang <= liste.size()) {
        size_t ende = liste.find(L';', anfang);
        if (ende == std::wstring_view::npos)
            ende = liste.size();
        if (ende > anfang)
            stuecke_.emplace_back(liste.substr(anfang, ende - anfang));
        anfang = ende + 1;
    }
}

bool Musterliste::Passt(std::wstring_view name) const
{
    // A list without patterns accepts every name.
    if (stuecke_.empty())
        return true;
    return std::any_of(stuecke_.begin(), stuecke_.end(), [&](const Dateimuster& m) { return m.Passt(name); });
}

bool Dateiattribute::Zeigt(unsigned long attribute) const
{
    const bool archiv = attribute & FILE_ATTRIBUTE_ARCHIVE;
    const bool versteckt = attribute & FILE_ATTRIBUTE_HIDDEN;
    const bool schreibgeschuetzt = attribute & FILE_ATTRIBUTE_READONLY;
    const bool system = attribute & FILE_ATTRIBUTE_SYSTEM;
    // Hidden, system and read-only each need their own switch; one that is off rejects the file
    // whatever the others say.
    if ((versteckt && !Hidden) || (system && !System) || (schreibgeschuetzt && !ReadOnly))
        return false;
    if (!archiv && !versteckt && !schreibgeschuetzt && !system)
        return Normal;
    // The archive bit alone needs Archive, but a read-only file with that bit shows through
    // ReadOnly even when Archive is off.
    return (archiv && Archive) || versteckt || schreibgeschuetzt || system;
}

int ListenVergleich(const std::wstring& a, const std::wstring& b)
{
    // CompareStringW returns 1, 2 or 3; taking off CSTR_EQUAL, which is 2, gives -1, 0 or 1.
    return CompareStringW(LOCALE_USER_DEFAULT, NORM_IGNORECASE, a.c_str(), static_cast<int>(a.size()), b.c_str(),
                          static_cast<int>(b.size())) -
           CSTR_EQUAL;
}

namespace {

// The files of the folder that `nehmen` takes, by name and attributes, in listing order.
template <class Nehmen>
bool Durchlaufen(const std::wstring& ordner, Nehmen nehmen)
{
    std::wstring suche = ordner;
    if (!suche.empty() && suche.back() != L'\\' && suche.back() != L'/')
        suche += L'\\';
    // Asks for everything and leaves the patterns to the caller. An empty folder name searches the
    // current directory.
    suche += L'*';
    WIN32_FIND_DATAW daten;
    HANDLE suchlauf = FindFirstFileExW(suche.c_str(), FindExInfoBasic, &daten, FindExSearchNameMatch, nullptr,
                                       FIND_FIRST_EX_LARGE_FETCH);
    // Finding no entry at all still counts as read, as with an empty drive root; other errors
    // return false.
    if (suchlauf == INVALID_HANDLE_VALUE)
        return GetLastError() == ERROR_FILE_NOT_FOUND;
    do {
        if (!(daten.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
            nehmen(daten.cFileName, daten.dwFileAttributes);
    } while (FindNextFileW(suchlauf, &daten));
    FindClose(suchlauf);
    return true;
}

// The places of the texts in the order of a sorted list box (equal texts keep their order).
std::vector<size_t> ListenFolge(const std::vector<std::wstring>& texte)
{
    // Sort keys once per text instead of a locale comparison per pair: large folders.
    Sortierschluessel schluessel;
    schluessel.Reservieren(texte.size());
    for (const std::wstring& t : texte)
        schluessel.Anhaengen(t);
    schluessel.Abschliessen();
    // Sorts positions rather than texts, so one order can serve several parallel lists: B, C, A
    // gives 2, 0, 1.
    std::vector<size_t> folge(texte.size());
    std::iota(folge.begin(), folge.end(), size_t{0});
    std::stable_sort(folge.begin(), folge.end(), [&](size_t a, size_t b) { return Sortierschluessel::Kleiner(schluessel[a], schluessel[b]); });
    return folge;
}

}  // namespace

void ListenSortierung(std::vector<std::wstring>& texte)
{
    const std::vector<size_t> folge = ListenFolge(texte);
    std::vector<std::wstring> sortiert;
    sortiert.reserve(texte.size());
    // Each position occurs exactly once in folge, so no text is moved from twice.
    for (size_t i : folge)
        sortiert.push_back(std::move(texte[i]));
    texte = std::move(sortiert);
}

bool DateienLesen(const std::wstring& ordner, const std::wstring& muster, const Dateiattribute& attribute,
                  std::vector<std::wstring>& namen)
{
    namen.clear();
    const Musterliste liste(muster);
    const bool gelesen = Durchlaufen(ordner, [&](const wchar_t* name, unsigned long merkmale) {
        // The attribute test comes first because it is cheaper than matching patterns.
        if (attribute.Zeigt(merkmale) && liste.Passt(name))
            namen.emplace_back(name);
    });
    ListenSortierung(namen);
    return gelesen;
}

bool DateienLesen(const std::wstring& ordner, std::vector<std::wstring>& namen, std::vector<unsigned long>& attribute)
{
    std::vector<std::wstring> gefunden;
    std::vector<unsigned long> merkmale;
    const bool gelesen = Durchlaufen(ordner, [&](const wchar_t* name, unsigned long m) {
        gefunden.emplace_back(name);
        merkmale.push_back(m);
    });
    const std::vector<size_t> folge = ListenFolge(gefunden);
    namen.clear();
    attribute.clear();
    namen.reserve(folge.size());
    attribute.reserve(folge.size());
    // Names and attributes follow the same order, so equal indexes in both lists belong to the
    // same file.
    for (size_t i : folge) {
        namen.push_back(std::move(gefunden[i]));
        attribute.push_back(merkmale[i]);
    }
    return gelesen;
}

}  // namespace kit
