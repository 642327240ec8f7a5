/*
 * Walks the list once, line by line, and hangs each new folder under the drive line last seen, so
 * the order of the lines decides the parents. One set of lower-case keys keeps out duplicates and
 * also decides whether a line counts against the node limit.
 */
#include "shared_windows/suche/durchsuchteordner.h"

#include "common/util/texte.h"

#include <unordered_set>

namespace qx {

std::vector<Ordnerknoten> DurchsuchteOrdnerKnoten(const std::wstring& text, std::size_t maxKnoten)
{
    if (text.find(L"\r\n") == std::wstring::npos)
        return {{kArbeitsplatz, L"", L"Leer. Suchliste aktualisieren."}};
    std::vector<Ordnerknoten> knoten;
    // The root's own key is in the set from the start, so no line can become a second node with
    // it.
    std::unordered_set<std::wstring> keys{kArbeitsplatz};
    std::wstring laufwerk;  // the key of the current drive
    std::size_t von = 0;
    while (von < text.size()) {
        std::size_t ende = text.find(L"\r\n", von);
        if (ende == std::wstring::npos)
            ende = text.size();
        const std::wstring zeile = text.substr(von, ende - von);
        von = ende + 2;
        if (zeile.empty())
            continue;
        const bool wurzel = zeile.ends_with(L":\\");
        if (!wurzel && laufwerk.empty())
            continue;
        std::wstring key = Klein(zeile);
        // A line met before would add no node, so it does not trigger the limit.
        if (keys.count(key) == 0 && knoten.size() == maxKnoten) {
            knoten.push_back({kArbeitsplatz, L"", L"..."});
            break;
        }
        if (keys.insert(key).second)
            knoten.push_back({wurzel ? std::wstring(kArbeitsplatz) : laufwerk, key, zeile});
        // A drive met again takes the folders that follow it.
        if (wurzel)
            laufwerk = std::move(key);
    }
    return knoten;
}

std::wstring HauptOrdnerlisteFehlt(const std::wstring& pfad)
{
    return pfad + L"\r\n\r\nDatei nicht gefunden. Die Infos stehen nicht zur Verfügung.\r\nTipp: Indexliste aktualisieren";
}

}  // namespace qx
