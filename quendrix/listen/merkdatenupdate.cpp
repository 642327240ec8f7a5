/*
 * Merges the older lists with the current ones in two stages. MerkdatenVorschau only reads the
 * settings and collects display rows, of which the value rows also carry their target section and
 * key; MerkdatenUebernehmen later writes those rows and removes older sections. The set Menge goes
 * along with the rows: it drops repeats while reading and keeps sections from deletion while
 * writing.
 */
#include "quendrix/listen/merkdatenupdate.h"

#include "common/runtime/einstellungen.h"
#include "quendrix/listen/recent.h"

namespace quendrix {

namespace {

// Matched by position with AeltereMerklisten and the caller's ziele, so the three orders must
// agree.
const wchar_t* const kBeschriftungen[] = {L"Ordner-Liste", L"Datei-Liste", L"Öffnen-Liste", L"Programm-Liste",
                                          L"Filter-Liste"};

Merkzeile Wertzeile(Merkzeile::Zeilenart art, int nr, const std::wstring& ziel, const std::wstring& wert)
{
    return {art, std::to_wstring(nr) + L". " + wert, ziel, qx::RecentSchluessel(nr), wert};
}

}  // namespace

const std::vector<std::wstring>& AeltereMerklisten()
{
    static const std::vector<std::wstring> namen = {L"Recent_Ordnerliste", L"Recent_Dateiliste", L"Recent_Liste",
                                                    L"Programme", L"Filter"};
    return namen;
}

Merkdatenvorschau MerkdatenVorschau(const std::vector<std::wstring>& ziele, int n,
                                    const std::function<bool()>& abbrechen)
{
    Merkdatenvorschau vorschau;
    auto& zeilen = vorschau.Zeilen;
    qx::AtMenge& menge = vorschau.Menge;
    const auto& aeltere = AeltereMerklisten();
    for (size_t liste = 0; liste < aeltere.size() && liste < ziele.size(); ++liste) {
        const std::wstring& ziel = ziele[liste];
        zeilen.push_back({Merkzeile::Zeilenart::Trenner, std::wstring(83, L'-')});
        zeilen.push_back({Merkzeile::Zeilenart::Ueberschrift, std::wstring(L"Vorschau ") + kBeschriftungen[liste]});
        // Counts on through both loops below, so that row number, key and the limit n cover older
        // and current values together.
        int i = 0;
        for (const auto& [schluessel, wert] : GetAllSettings(aeltere[liste])) {
            if (abbrechen()) {
                vorschau.Vollstaendig = false;
                return vorschau;
            }
            if (wert.empty() || menge.Enthaelt(wert))
                continue;
            menge.Hinzufuegen(wert);
            if (++i > n) {
                // Back to n for the count row. With n = 2 and older values A, B, C, rows 1 and 2
                // are made and C raises i to 3; the first new current value then ends the second
                // loop.
                i = n;
                break;
            }
            zeilen.push_back(Wertzeile(Merkzeile::Zeilenart::Aelter, i, ziel, wert));
        }
        zeilen.push_back({Merkzeile::Zeilenart::Anzahl, L"Daten aus einer älteren Merkliste = " + std::to_wstring(i)});
        for (int j = 1; j <= n; ++j) {
            if (abbrechen()) {
                vorschau.Vollstaendig = false;
                return vorschau;
            }
            const std::wstring wert = GetSetting(ziel, qx::RecentSchluessel(j));
            if (wert.empty() || menge.Enthaelt(wert))
                continue;
            menge.Hinzufuegen(wert);
            if (++i > n)
                break;
            zeilen.push_back(Wertzeile(Merkzeile::Zeilenart::Aktuell, i, ziel, wert));
        }
    }
    return vorschau;
}

void MerkdatenUebernehmen(const Merkdatenvorschau& vorschau)
{
    // The preview's set of values, which the target section names join.
    qx::AtMenge menge = vorschau.Menge;
    for (const Merkzeile& zeile : vorschau.Zeilen) {
        // Target names must be in the set before the deletion below: a target "Recent_Liste" is
        // also an older name and keeps its section that way.
        menge.Hinzufuegen(zeile.Ziel);
        if (!zeile.Wert.empty())
            SaveSetting(zeile.Ziel, zeile.Schluessel, zeile.Wert);
    }
    for (const std::wstring& aeltere : AeltereMerklisten())
        if (!menge.Enthaelt(aeltere))
            DeleteSetting(aeltere);
}

}  // namespace quendrix
