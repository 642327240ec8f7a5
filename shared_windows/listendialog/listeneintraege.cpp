/*
 * Converts a section of the settings store into display rows and writes edited rows back, without
 * touching a window. Values are held with their NUL characters spelled as text while they are
 * shown and compared, and turned back just before SaveSetting. Listeneintraege sorts, numbers and
 * flags the rows; ListeUebernehmen and ListeWeichtAb compare edited rows with what the store holds
 * at that moment.
 */
#include "shared_windows/listendialog/listeneintraege.h"

#include "common/runtime/einstellungen.h"
#include "common/util/pfade.h"
#include "common/util/texte.h"

#include <windows.h>

#include <algorithm>
#include <unordered_set>

namespace {

bool Enthaelt(const std::wstring& text, const wchar_t* teil) { return text.find(teil) != std::wstring::npos; }

}  // namespace

std::wstring NullzeichenAlsText(const std::wstring& wert)
{
    // The length 1 is needed: a view made from the bare literal would end at the NUL and be empty.
    return qx::ErsetzenAlle(wert, std::wstring_view(L"\0", 1), kNullzeichenText);
}

std::wstring NullzeichenZurueck(const std::wstring& text)
{
    return qx::ErsetzenAlle(text, kNullzeichenText, std::wstring_view(L"\0", 1));
}

// Expects the value with its NULs already as text. The order of the tests matters: an RTF text can
// itself contain paths or links, so it is caught first and shown by its key.
std::wstring ListenAnzeige(const std::wstring& schluessel, const std::wstring& wert)
{
    if (Enthaelt(wert, L"{\\rtf"))
        return schluessel;
    if (Enthaelt(wert, L":\\")) {
        std::wstring anzeige = DateinameTeil(wert);
        if (anzeige.empty())
            anzeige = TextTeil(wert, L"\\", -1).value_or(L"");
        return anzeige.empty() ? wert : anzeige;
    }
    if (Enthaelt(wert, L":/")) {
        std::wstring anzeige = qx::ErsetzenAlle(TeilMitInhalt(wert, L"/", 1, L".").value_or(L""), L"www.", L"");
        const size_t tab = wert.rfind(L'\t');
        // Text after the last tab is appended as " = " and that text; a tab at the very end adds
        // nothing.
        if (tab != std::wstring::npos && tab + 1 < wert.size())
            anzeige += L" = " + wert.substr(tab + 1);
        return anzeige;
    }
    return qx::ErsetzenAlle(wert, kNullzeichenText, L", ");
}

// Decides by the section's name whether its values are taken as paths: "Recent_Ordner" is checked
// on disk, while a name with "suche" in it is not, even if it also contains "ordner".
bool MitVorhandenpruefung(const std::wstring& abschnitt)
{
    const std::wstring klein = qx::Klein(abschnitt);
    return (Enthaelt(klein, L"liste") || Enthaelt(klein, L"datei") || Enthaelt(klein, L"ordner")) &&
           !Enthaelt(klein, L"suche");
}

// The number counts from 1 in the order of the array; 0 means the section is none of the three.
int HauptlisteVon(const std::wstring& abschnitt)
{
    const wchar_t* listen[] = {L"Recent_Ordner", L"Recent_Dateien", L"Recent_Liste"};
    for (int i = 0; i < 3; ++i)
        if (qx::GleichOhneGross(abschnitt, listen[i]))
            return i + 1;
    return 0;
}

bool SchluesselVorher(const std::wstring& a, const std::wstring& b)
{
    // A failed comparison returns 0 and so counts as "not before".
    return CompareStringW(LOCALE_USER_DEFAULT, NORM_IGNORECASE, a.c_str(), static_cast<int>(a.size()), b.c_str(),
                          static_cast<int>(b.size())) == CSTR_LESS_THAN;
}

std::vector<Listeneintrag> Listeneintraege(const std::wstring& abschnitt,
                                           const std::vector<std::pair<std::wstring, std::wstring>>& paare,
                                           const std::function<bool(const std::wstring&)>& vorhanden)
{
    std::vector<Listeneintrag> zeilen;
    for (const auto& [schluessel, wert] : paare) {
        // "Recent00" never becomes a row; ListeUebernehmen deletes that setting whenever it has a
        // section.
        if (qx::GleichOhneGross(schluessel, L"Recent00") || wert.empty())
            continue;
        const std::wstring text = NullzeichenAlsText(wert);
        zeilen.push_back({ListenAnzeige(schluessel, text), text, schluessel, L"ICONLEDGRUEN"});
    }
    // Sorting comes before the numbering below, so the numbers follow the key order; rows with
    // equal keys keep the order they were read in.
    std::stable_sort(zeilen.begin(), zeilen.end(),
                     [](const Listeneintrag& a, const Listeneintrag& b) { return SchluesselVorher(a.Schluessel, b.Schluessel); });
    const bool pruefen = MitVorhandenpruefung(abschnitt);
    std::unordered_set<std::wstring> gesehen;
    for (size_t n = 0; n < zeilen.size(); ++n) {
        Listeneintrag& zeile = zeilen[n];
        zeile.Text = std::to_wstring(n + 1) + L". " + zeile.Text;
        if (pruefen && !vorhanden(zeile.Wert))
            zeile.Symbol = L"FRAGEROT";
        // Repeats are found regardless of case. The first occurrence keeps its picture, a later
        // one gets FRAGE, which also replaces the FRAGEROT of a missing path.
        if (!gesehen.insert(qx::Klein(zeile.Wert)).second)
            zeile.Symbol = L"FRAGE";
    }
    return zeilen;
}

// Gives one result per row, at the same position. Rows lacking a section or key are passed over as
// unchanged, and a value is written just when the store holds something else under that key, as
// after a move.
std::vector<Uebernahmefolge> ListeUebernehmen(const std::vector<Uebernahmezeile>& zeilen)
{
    std::vector<Uebernahmefolge> folgen(zeilen.size(), Uebernahmefolge::Unveraendert);
    std::wstring abschnitt;
    for (size_t i = 0; i < zeilen.size(); ++i) {
        const Uebernahmezeile& zeile = zeilen[i];
        if (abschnitt.empty())
            abschnitt = zeile.Abschnitt;
        if (zeile.Abschnitt.empty() || zeile.Schluessel.empty())
            continue;
        if (zeile.Entfernt) {
            DeleteSetting(zeile.Abschnitt, zeile.Schluessel);
            if (i == 0)
                DeleteSetting(zeile.Abschnitt, L"Recent00");
            folgen[i] = Uebernahmefolge::Geloescht;
        } else if (NullzeichenAlsText(GetSetting(zeile.Abschnitt, zeile.Schluessel)) != zeile.Wert) {
            SaveSetting(zeile.Abschnitt, zeile.Schluessel, NullzeichenZurueck(zeile.Wert));
            folgen[i] = Uebernahmefolge::Geschrieben;
        }
    }
    // Done even when no row has changed; only a list that yields no section skips it.
    if (!abschnitt.empty())
        DeleteSetting(abschnitt, L"Recent00");
    return folgen;
}

// The removal mark is not looked at, and an empty list counts as not differing.
bool ListeWeichtAb(const std::vector<Uebernahmezeile>& zeilen)
{
    // A failed read gives the empty text, which no row's value is: it counts as a difference.
    return std::any_of(zeilen.begin(), zeilen.end(), [](const Uebernahmezeile& zeile) {
        return NullzeichenAlsText(GetSetting(zeile.Abschnitt, zeile.Schluessel)) != zeile.Wert;
    });
}
