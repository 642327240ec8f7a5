/*
 * Searches list files block by block in two ways, both built on Blockleser. LesemusterBilden turns
 * two filters into a Lesemuster, which ListeLesen applies through LesemusterPasst;
 * PCFilterDurchsuchen works with a single pattern and remembers the paths it has met. Matching is
 * done on lower-case text, while the callbacks get the line in its own case. A false from a line
 * callback ends the current block, and a flag kept outside the callback then ends the file.
 */
#include "quendrix/suchliste/listensuche.h"

#include "common/runtime/muster.h"
#include "common/util/blockleser.h"
#include "common/util/textdateien.h"
#include "common/util/texte.h"
#include "quendrix/suchliste/suchmaschinenliste.h"

#include <unordered_set>

namespace qx {

namespace {

std::wstring OhneSterne(const std::wstring& text) { return ErsetzenAlle(text, L"*", L""); }

// Whether the wildcard test can take the pattern: every "[" closed, no descending range.
bool Auswertbar(const std::wstring& muster)
{
    for (std::size_t i = 0; i < muster.size(); ++i) {
        if (muster[i] != L'[')
            continue;
        const std::size_t zu = muster.find(L']', i + 1);
        if (zu == std::wstring::npos)
            return false;
        // k starts at the second character inside the brackets and stops before the last, so "-"
        // has a neighbour on both sides. In "[z-a]" k is 2 and z > a, so the pattern is refused;
        // in "[!-a]" the "!" negates the set and starts no range.
        for (std::size_t k = i + 2; k + 1 < zu; ++k)
            if (muster[k] == L'-' && muster[k - 1] > muster[k + 1] && !(k == i + 2 && muster[i + 1] == L'!'))
                return false;
        // Goes on behind the "]", so a "[" inside the brackets opens nothing.
        i = zu;
    }
    return true;
}

bool MusterPasst(const std::wstring& text, const std::wstring& muster) { return !Auswertbar(muster) || Like(text, muster); }

// puffer belongs to the caller, so that one buffer can serve line after line.
std::wstring KleinAusAnsi(std::string_view zeile, std::string& puffer)
{
    AnsiKlein(zeile, puffer);
    return AusAnsi(puffer);
}

}  // namespace

Lesemuster LesemusterBilden(const std::wstring& a, const std::wstring& b)
{
    Lesemuster muster;
    muster.Muster = Klein(L"*" + a + b + L"*");
    // Holds for instance for a = "*.*" with an empty b: "**.**" leaves ".".
    muster.GanzeListe = OhneSterne(muster.Muster) == L".";
    const std::wstring kleinA = Klein(a);
    // Only b is split. a = "foto" and b = ".jpg;.png" give "*foto*.jpg*" and "*foto*.png*"; once
    // there are alternatives, LesemusterPasst no longer looks at Muster.
    if ((a + b).find(L';') != std::wstring::npos) {
        std::vector<std::wstring> teile;
        for (const std::wstring& teil : Teilen(Klein(b), L";"))
            if (!teil.empty())
                teile.push_back(teil);
        // An extension filter of nothing but ";" still lets every extension through.
        if (teile.empty())
            teile.push_back(L"");
        for (const std::wstring& teil : teile)
            muster.Alternativen.push_back(L"*" + kleinA + L"*" + teil + L"*");
    }
    // Taken from the name filter alone: "ab*foto" passes over "ab", which has only 2 characters,
    // and takes "foto". With no piece long enough Vorfilter stays empty. It is kept as ANSI bytes
    // because it is sought in the raw blocks.
    for (const std::wstring& stueck : Teilen(kleinA, L"*"))
        if (stueck.size() > 2) {
            muster.Vorfilter = AnsiAngenaehert(stueck);
            break;
        }
    return muster;
}

bool FilterZuKurz(const std::wstring& a, const std::wstring& b) { return OhneSterne(a + b).size() <= 3; }

bool LesemusterPasst(const Lesemuster& muster, const std::wstring& text)
{
    if (muster.Alternativen.empty())
        return MusterPasst(text, muster.Muster);
    for (const std::wstring& alternative : muster.Alternativen)
        if (MusterPasst(text, alternative))
            return true;
    return false;
}

bool ListeLesen(const std::wstring& pfad, const Lesemuster& muster, const std::wstring& zeilenende,
                const Suchmeldungen& meldungen, const Lesetreffer& treffer)
{
    Blockleser leser(pfad, kListenblock, Ansi(zeilenende));
    if (!leser.Offen())
        return false;
    const auto anhalten = [&] { return meldungen.Anhalten && meldungen.Anhalten(); };
    const Teilsuche vorfilter(muster.Vorfilter, false);
    std::string klein;
    long long zaehler = 0;
    bool weiter = true;
    while (weiter && leser.Naechster()) {
        if (muster.GanzeListe) {
            weiter = leser.Zeilen([&](std::string_view zeile) {
                if (anhalten())
                    return false;
                if (!IstPfadzeile(zeile))
                    return true;
                const std::wstring text = AusAnsi(zeile);
                // The increment stands first, so the numbering goes on even when Stand is not set.
                if (++zaehler % 300 == 0 && meldungen.Stand)
                    meldungen.Stand(leser.Nummer(), leser.Bloecke(), text);
                treffer(text, zaehler);
                return true;
            });
            continue;
        }
        if (anhalten())
            break;
        // A block skipped here reports no progress either, even when its number is a multiple of
        // 100.
        if (vorfilter.Finden(leser.Text()) == std::string::npos)
            continue;
        long long stelle = 0;
        weiter = leser.Zeilen([&](std::string_view zeile) {
            // Counts every line of the block, also those that are no path lines, so the number is
            // a real place in the block.
            ++stelle;
            const std::wstring text = AusAnsi(zeile);
            if (leser.Nummer() % 100 == 0 && meldungen.Stand)
                meldungen.Stand(leser.Nummer(), leser.Bloecke(), text);
            if (anhalten())
                return false;
            if (IstPfadzeile(zeile) && LesemusterPasst(muster, KleinAusAnsi(zeile, klein)))
                treffer(text, stelle);
            return true;
        });
    }
    // Also reached after a stop: a caller that has to tell a stopped reading from a complete one
    // must remember its own answer from Anhalten.
    return true;
}

std::wstring PCFiltermuster(const std::wstring& muster)
{
    std::wstring ergebnis = muster;
    if (ergebnis.empty() || ergebnis.front() != L'*')
        ergebnis.insert(ergebnis.begin(), L'*');
    // A lone "*" is first and last at once, so the length test adds a second one: an empty pattern
    // and "*" both become "**".
    if (ergebnis.size() < 2 || ergebnis.back() != L'*')
        ergebnis += L'*';
    return Klein(ergebnis);
}

PCFilterErgebnis PCFilterDurchsuchen(const std::wstring& pfad, const std::wstring& muster, long grenze,
                                     const std::wstring& trenner, const std::wstring& entfernen, bool nameTesten,
                                     const std::function<bool()>& anhalten, const std::function<void()>& schritt,
                                     const std::function<bool(const std::wstring& pfad)>& neu)
{
    PCFilterErgebnis ergebnis;
    Blockleser leser(pfad, kListenblock, Ansi(trenner.empty() ? L"\n" : trenner));
    if (!leser.Offen())
        return ergebnis;
    ergebnis.Geoeffnet = true;
    const Blockmuster test(PCFiltermuster(muster));
    // The fallback keeps weg from being empty: an empty text would be found at every place and the
    // loop in ohne would not end.
    const std::string weg = Ansi(entfernen.empty() ? L"\r" : entfernen);
    std::unordered_set<std::string> gelistet;
    std::string zeileKlein, pfadBytes;
    const auto ohne = [&](std::string_view zeile) {
        std::string text(zeile);
        // The search goes on where the text was removed, so a match that only forms across that
        // seam stays: "aabb" without "ab" gives "ab".
        for (std::size_t stelle = text.find(weg); stelle != std::string::npos; stelle = text.find(weg, stelle))
            text.erase(stelle, weg.size());
        return text;
    };
    while (!ergebnis.Angehalten && !ergebnis.GrenzeErreicht && leser.Naechster()) {
        if (leser.Nummer() % 10 == 0 && schritt)
            schritt();
        if (anhalten && anhalten()) {
            ergebnis.Angehalten = true;
            break;
        }
        if (!test.Passt(leser.Text()))
            continue;
        // The result of Zeilen is not needed: whatever stops it early has set one of the two flags
        // that the outer loop tests.
        leser.Zeilen([&](std::string_view zeile) {
            if (anhalten && anhalten()) {
                ergebnis.Angehalten = true;
                return false;
            }
            // 0 is such a multiple too, so until the first hit schritt runs before each line of a
            // matching block.
            if (ergebnis.Treffer % 30 == 0 && schritt)
                schritt();
            // The block's match may have come from another line.
            if (!test.Passt(zeile))
                return true;
            AnsiKlein(zeile, zeileKlein);
            pfadBytes = ohne(zeile);
            const std::string pfadKlein = ohne(zeileKlein);
            // The path enters the set before the name test and before neu, so one that fails
            // either is not offered again.
            if (pfadBytes.find('\\') == std::string::npos || !gelistet.insert(pfadKlein).second)
                return true;
            if (nameTesten && !test.Passt(std::string_view(pfadKlein).substr(pfadKlein.rfind('\\') + 1)))
                return true;
            // neu is called without a test, so it has to be set, unlike anhalten and schritt. A
            // path it turns down does not count towards grenze.
            if (neu(AusAnsi(pfadBytes)))
                ++ergebnis.Treffer;
            if (grenze > 0 && ergebnis.Treffer >= grenze) {
                ergebnis.GrenzeErreicht = true;
                return false;
            }
            return true;
        });
    }
    return ergebnis;
}

}  // namespace qx
