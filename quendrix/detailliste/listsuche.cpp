/*
 * Turns the name filter and file pattern into wildcard patterns, tests each row's tag against them
 * and sorts the matches to the front by rank. Listsuchmuster makes the lower-case patterns that
 * ListsucheTrifft and ZeilenRangieren expect. ZeilenRangieren then recolours and ranks the rows in
 * one pass, watching for rows that change while messages run.
 */
#include "quendrix/detailliste/listsuche.h"

#include "common/runtime/muster.h"
#include "common/util/texte.h"
#include "quendrix/detailliste/spalten.h"

#include <algorithm>

namespace qx {

std::vector<std::wstring> Listsuchmuster(const std::wstring& namensfilter, const std::wstring& dateimuster)
{
    std::wstring rest = dateimuster;
    if (!rest.empty() && rest.front() == L';')
        rest.erase(0, 1);
    std::vector<std::wstring> muster;
    std::size_t anfang = 0;
    while (true) {
        const std::size_t ende = rest.find(L';', anfang);
        std::wstring stueck = rest.substr(anfang, ende == std::wstring::npos ? ende : ende - anfang);
        // As in the platform's file lists, "*.*" also takes names without a dot.
        if (stueck == L"*.*")
            stueck = L"*";
        // The closing star lets the pattern reach past the name over "@" and the date. With the
        // filter "ab c" the pieces "*.txt" and "*.*" become "ab*c**.txt*" and "ab*c***". If filter
        // and file pattern are both empty, "**" results, which takes everything.
        stueck = namensfilter + L"*" + stueck + L"*";
        std::replace(stueck.begin(), stueck.end(), L' ', L'*');
        muster.push_back(Klein(stueck));
        if (ende == std::wstring::npos)
            break;
        anfang = ende + 1;
    }
    return muster;
}

bool NimmtAlles(const std::vector<std::wstring>& muster)
{
    return std::any_of(muster.begin(), muster.end(), [](const std::wstring& m) {
        // The search also finds nothing in an empty pattern, which must not count as stars only.
        return !m.empty() && m.find_first_not_of(L'*') == std::wstring::npos;
    });
}

bool ListsucheTrifft(const std::wstring& tag, const std::vector<std::wstring>& muster)
{
    if (NimmtAlles(muster))
        return true;
    // Only the tag is lower-cased here; the patterns have to be so already.
    const std::wstring text = Klein(tag);
    return std::any_of(muster.begin(), muster.end(), [&](const std::wstring& m) { return Like(text, m); });
}

void RangSetzen(kit::Zeile& zeile, long long rang)
{
    // A detail row keeps the bare number; SpalteSetzen would fix the column to a text that later
    // changes of Rangzahl could not reach.
    if (auto* detail = dynamic_cast<Detailzeile*>(&zeile))
        detail->Rangzahl = rang;
    else
        zeile.SpalteSetzen(kSpalteRang, Rang(rang));
}

Rangfolge ZeilenRangieren(kit::ListenModell& zeilen, const std::vector<std::wstring>& muster, COLORREF trefferfarbe,
                          const Anhalten& anhalten)
{
    Rangfolge folge;
    const std::uint64_t stand = zeilen.Stand();
    // Set once a pale row has been passed. Match, match, pale keeps the list order; in match,
    // pale, match the third row breaks it.
    bool blassDavor = false;
    const bool alles = NimmtAlles(muster);
    bool inListenfolge = true;
    kit::ListenModell::Massenaenderung sammeln(zeilen);
    for (std::size_t i = 0; i < zeilen.Anzahl(); ++i) {
        if (anhalten(i)) {
            folge.Ende = Schleifenende::Angehalten;
            // A stop still leads to the sort below, with the remaining rows keeping their former
            // ranks; changed rows instead return without sorting.
            break;
        }
        if (zeilen.Stand() != stand || i >= zeilen.Anzahl()) {
            folge.Ende = Schleifenende::ZeilenGeaendert;
            return folge;
        }
        zeilen.AendernSpalte(zeilen[i], kSpalteRang, [&](kit::Zeile& zeile) {
            if (alles || ListsucheTrifft(zeile.TagText(), muster)) {
                // Assigned in place: the icon key's buffer is kept.
                if (const auto* detail = dynamic_cast<const Detailzeile*>(&zeile))
                    zeile.SmallIcon.assign(detail->Art);
                else
                    zeile.SmallIcon = zeile.Spalte(kSpalteArt);
                RangSetzen(zeile, ++folge.Treffer);
                zeile.ForeColor = trefferfarbe;
                inListenfolge = inListenfolge && !blassDavor;
            } else {
                zeile.ForeColor = kBlasseZeile;
                zeile.SmallIcon.clear();
                // This rank, 1 followed by eleven zeros, sorts behind the padded match numbers,
                // such as "000000000001".
                RangSetzen(zeile, RangOhneTreffer);
                blassDavor = true;
            }
        });
    }
    // The sort may be skipped only if every row was ranked, no match follows a pale row and the
    // order is ascending.
    if (folge.Ende == Schleifenende::Fertig && inListenfolge && zeilen.SortOrder() == kit::lvwAscending)
        zeilen.SortKeyGeordnet(kSpalteRang);
    else
        zeilen.SortKey(kSpalteRang);
    return folge;
}

std::vector<std::wstring> Pfadstufen(const std::wstring& ordner)
{
    std::vector<std::wstring> stufen;
    // "C:\Daten\Bild\" gives "C:\", "C:\Daten\" and "C:\Daten\Bild\"; a last part without "\"
    // gives no step.
    for (std::size_t stelle = ordner.find(L'\\'); stelle != std::wstring::npos; stelle = ordner.find(L'\\', stelle + 1))
        stufen.push_back(ordner.substr(0, stelle + 1));
    return stufen;
}

}  // namespace qx
