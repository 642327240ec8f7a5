/*
 * Searches the index list block by block. A literal word taken from the pattern first narrows the
 * text down to the lines worth looking at, then the full wildcard pattern decides on each path.
 * Since file lines hold only names, the reader carries the current folder line along, across
 * blocks too, and joins it with each name. Skipped text is therefore still checked for its last
 * folder line.
 */
#include "shared_windows/suche/indexsuche.h"

#include "common/runtime/muster.h"
#include "common/util/ansisuche.h"
#include "common/util/blockleser.h"
#include "common/util/ordnerlauf.h"
#include "common/util/pfade.h"
#include "common/util/textdateien.h"
#include "common/util/texte.h"

#include <algorithm>
#include <optional>
#include <unordered_set>

namespace qx {

namespace {

// "\" is no wildcard but ends a word as well, because the list keeps folder and file name on
// separate lines. For "*daten\brief*" the text "daten\brief" may stand on no single line, while
// "daten" stands on the folder's line.
bool Platzhalter(wchar_t z) { return z == L'*' || z == L'?' || z == L'#' || z == L'[' || z == L']' || z == L'\\'; }

// Whether the lower-cased text of the list's bytes matches the pattern.
bool Passt(std::string_view bytes, const std::wstring& muster)
{
    return Like(Klein(AusAnsi(bytes)), muster);
}

bool MitSchraegstrichAmEnde(std::string_view zeile) { return !zeile.empty() && zeile.back() == '\\'; }

// The last complete line of the block's text that holds ":\" (a folder line), if any.
std::optional<std::string_view> LetzteOrdnerzeile(std::string_view text)
{
    // Text after the last CRLF is cut off first. In "C:\A\", "x.txt", "C:\B\" the backward search
    // for ":\" lands in the third line, and the CRLFs around it give its bounds.
    const std::size_t ende = text.rfind("\r\n");
    if (ende == std::string_view::npos)
        return std::nullopt;
    const std::string_view fertig = text.substr(0, ende);
    const std::size_t stelle = fertig.rfind(":\\");
    if (stelle == std::string_view::npos)
        return std::nullopt;
    const std::size_t vorher = fertig.rfind("\r\n", stelle);
    const std::size_t anfang = vorher == std::string_view::npos ? 0 : vorher + 2;
    std::size_t schluss = fertig.find("\r\n", stelle);
    if (schluss == std::string_view::npos)
        schluss = fertig.size();
    // The same length limit as in the line loop of IndexlisteDurchsuchen, so a line ignored there
    // does not become the current folder here.
    if (schluss - anfang > Blockleser::kLaengsteZeile)
        return std::nullopt;
    return fertig.substr(anfang, schluss - anfang);
}

}  // namespace

std::wstring SuchmusterAufbereiten(const std::wstring& text, const std::wstring& anhang)
{
    std::wstring muster = Klein(ErsetzenAlle(text + anhang, L" ", L"*"));
    // "Brief 2011" with the suffix ".doc" becomes "*brief*2011.doc*". The second shortening is for
    // a "*" the user typed at either end, which framing would double. Empty input gives "*".
    muster = L"*" + ErsetzenAlle(muster, L"**", L"*") + L"*";
    return ErsetzenAlle(muster, L"**", L"*");
}

bool SuchmusterZuKurz(const std::wstring& muster, bool zelqor)
{
    // Only "*" is left out of the count; "?" counts as a character. "*a?b*" has three, enough in
    // the one case and too few when zelqor is set.
    const auto zeichen = static_cast<std::size_t>(std::count_if(muster.begin(), muster.end(), [](wchar_t z) { return z != L'*'; }));
    return zelqor ? zeichen <= 3 : zeichen < 3;
}

std::string Vorfilterwort(const std::wstring& muster)
{
    std::wstring lauf;
    bool inKlammer = false;
    for (std::size_t i = 0; i <= muster.size(); ++i) {
        // A "*" is assumed after the end, so the last run is tested like the others.
        const wchar_t z = i < muster.size() ? muster[i] : L'*';
        // Characters in brackets are alternatives and not fixed text, so none of them may enter
        // the word. An unclosed "[" hides the rest of the pattern.
        if (inKlammer) {
            inKlammer = z != L']';
            continue;
        }
        if (!Platzhalter(z)) {
            lauf += z;
            continue;
        }
        // In "*ab*brief#*" the run "ab" is too short and "brief" is returned. A run with
        // characters that ANSI cannot hold exactly is passed over, since its replaced bytes could
        // miss real hits.
        if (lauf.size() >= 3) {
            bool ersetzt = false;
            std::string wort = AnsiAngenaehert(lauf, &ersetzt);
            if (!ersetzt)
                return wort;
        }
        lauf.clear();
        inKlammer = z == L'[';
    }
    return {};
}

std::size_t Blocklaenge(unsigned long long dateilaenge, bool exakt)
{
    // Examples without exact mode: 50000 bytes give 5000, 5000 bytes give 1000 instead of 500, and
    // 200000000 bytes are held to 8388608. The upper limit also applies in exact mode; an empty
    // list gives 0.
    unsigned long long laenge = dateilaenge;
    if (dateilaenge > 1000 && !exakt)
        laenge = std::max<unsigned long long>((dateilaenge + 5) / 10, 1000);
    return static_cast<std::size_t>(std::min(laenge, kGroessterBlock));
}

Suchergebnis IndexlisteDurchsuchen(const Suchauftrag& auftrag)
{
    Suchergebnis ergebnis;
    WIN32_FILE_ATTRIBUTE_DATA daten{};
    if (!GetFileAttributesExW(auftrag.Pfad.c_str(), GetFileExInfoStandard, &daten))
        return ergebnis;
    const unsigned long long laenge = (static_cast<unsigned long long>(daten.nFileSizeHigh) << 32) | daten.nFileSizeLow;
    const std::size_t block = Blocklaenge(laenge, auftrag.Exakt);
    // An empty list counts as read, without hits, and no reader is set up for it.
    if (block == 0) {
        ergebnis.Gelesen = true;
        return ergebnis;
    }
    Blockleser leser(auftrag.Pfad, block, "\r\n");
    if (!leser.Offen())
        return ergebnis;
    ergebnis.Gelesen = true;

    const std::string wort = Vorfilterwort(auftrag.Muster);
    const Teilsuche finder(wort, false);
    const bool ordnerGesucht = auftrag.Suchmodus != 2;
    const bool dateienGesucht = auftrag.Suchmodus != 1;
    // Kept across blocks, as a folder's files may continue in the next one.
    std::string ordner;  // the current folder line; empty before the first
    bool ordnerHatWort = false;
    std::string kandidat;

    const auto treffer = [&](std::string_view pfad) {
        const bool istOrdner = MitSchraegstrichAmEnde(pfad);
        if (istOrdner ? !ordnerGesucht : !dateienGesucht)
            return;
        // The word is only a first sieve. For "*brief*2011*" the file "brief.txt" gets this far
        // and is turned down here if no "2011" follows in the path.
        if (!Passt(pfad, auftrag.Muster))
            return;
        ++(istOrdner ? ergebnis.Ordner : ergebnis.Dateien);
        auftrag.Treffer(AusAnsi(pfad), istOrdner ? Trefferart::Ordner : Trefferart::Datei);
    };
    // A folder line becomes the current folder (a hit when it holds the word); a file line
    // under a folder is a candidate when it or its folder holds the word. A line with ":"
    // but no ":\" is the header or the trailer.
    const auto zeileAnsehen = [&](std::string_view zeile, bool hatWort) {
        if (zeile.empty())
            return;
        // Windows allows no ":" in file names, so such a line is never a file entry.
        if (zeile.find(':') != std::string_view::npos) {
            if (zeile.find(":\\") == std::string_view::npos)
                return;
            ordner.assign(zeile);
            ordnerHatWort = hatWort;
            if (hatWort)
                treffer(zeile);
            return;
        }
        if (ordner.empty() || !(hatWort || ordnerHatWort) || !dateienGesucht)
            return;
        kandidat.assign(ordner);
        kandidat.append(zeile);
        treffer(kandidat);
    };
    // Lines that hold no word count only by their last folder line.
    const auto ordnerNachholen = [&](std::string_view stueck) {
        // The pieces passed in hold no occurrence of the word, which is why the folder found here
        // is marked as not having it.
        if (const auto zeile = LetzteOrdnerzeile(stueck)) {
            ordner.assign(*zeile);
            ordnerHatWort = false;
        }
    };

    while (leser.Naechster()) {
        const long long nummer = leser.Nummer();
        const long long bloecke = leser.Bloecke();
        if (!auftrag.Weiter(nummer, bloecke)) {
            ergebnis.Abgebrochen = true;
            break;
        }
        const std::string_view text = leser.Text();
        // Without a word every line is examined; with one, only the lines that hold it and
        // the files of a folder that holds it: the reading jumps from one place of the word
        // to the next. The unfinished last line of the file is no entry.
        std::size_t naechstes = wort.empty() ? 0 : finder.Finden(text);
        std::size_t pos = 0;
        bool abgebrochen = false;
        while (pos < text.size()) {
            // Jumping is allowed only while the current folder lacks the word. Under a folder that
            // has it every file is a candidate, so lines are read one by one until the next folder
            // line.
            if (!wort.empty() && !ordnerHatWort) {
                // Line-by-line reading can move pos past the stored place, so the search resumes
                // from pos. Once nothing is found, that stays true for the rest of the block.
                if (naechstes != std::string_view::npos && naechstes < pos)
                    naechstes = finder.Finden(text, pos);
                if (naechstes == std::string_view::npos) {
                    ordnerNachholen(text.substr(pos));
                    break;
                }
                // Goes back from the word to the start of its line: in "a.txt", CRLF, "mein
                // brief.doc" the word is at 12, the CRLF at 5, so the line begins at 7.
                const std::size_t vorher = text.rfind("\r\n", naechstes);
                const std::size_t anfang = vorher == std::string_view::npos ? 0 : vorher + 2;
                if (anfang > pos)
                    ordnerNachholen(text.substr(pos, anfang - pos));
                pos = anfang;
            }
            const std::size_t ende = text.find("\r\n", pos);
            if (ende == std::string_view::npos)
                break;
            const std::string_view zeile = text.substr(pos, ende - pos);
            pos = ende + 2;
            if (zeile.size() > Blockleser::kLaengsteZeile)
                continue;
            if (!auftrag.Weiter(nummer, bloecke)) {
                abgebrochen = true;
                break;
            }
            bool hatWort = wort.empty();
            if (!hatWort) {
                const std::size_t anfang = static_cast<std::size_t>(zeile.data() - text.data());
                if (naechstes != std::string_view::npos && naechstes < anfang)
                    naechstes = finder.Finden(text, anfang);
                // The word must end within this line. An occurrence further on stays in naechstes
                // for its own line.
                hatWort = naechstes != std::string_view::npos && naechstes + wort.size() <= ende;
            }
            zeileAnsehen(zeile, hatWort);
        }
        // The inner break leaves only the line loop; the flag carries the stop on to the block
        // loop.
        if (abgebrochen) {
            ergebnis.Abgebrochen = true;
            break;
        }
    }
    return ergebnis;
}

void HinweisordnerDurchsuchen(const std::vector<std::wstring>& ordner, const std::wstring& muster,
                              const std::function<bool()>& weiter,
                              const std::function<void(const std::wstring& pfad)>& treffer)
{
    std::unordered_set<std::wstring> gelistet;
    for (const std::wstring& angabe : ordner) {
        const std::wstring hier = MitSchraegstrich(OrdnerVonPfad(angabe));
        const auto eintrag = [&](const WIN32_FIND_DATAW& daten) {
            if (!weiter())
                return false;
            if (IstOrdner(daten) || !Like(Klein(daten.cFileName), muster))
                return true;
            const std::wstring pfad = hier + daten.cFileName;
            // The lower-case key makes spellings that differ only in case count as one path, while
            // the first spelling found is reported.
            if (gelistet.insert(Klein(pfad)).second)
                treffer(pfad);
            return true;
        };
        // Only a stop by weiter ends the whole search. After any other result the next folder has
        // its turn.
        if (OrdnerAuflisten(hier, L"*", false, eintrag) == Auflistung::Angehalten)
            return;
    }
}

}  // namespace qx
