/*
 * Provides the text tools of the program: changing case, splitting, counting, replacing,
 * shortening, and wording time spans. Most are built on Teilen and ErsetzenAlle, and occurrences
 * are counted by how much shorter a text gets when they are removed. Some functions also change
 * the caller's variable and have an overload that works on a copy instead. EingabeWartet lets long
 * loops stop early when the user presses a key or button. It keeps its state per thread, while the
 * random generator and the stopwatch start are shared by all callers.
 */
#include "common/util/texte.h"

#include "common/runtime/format.h"
#include "common/util/pfade.h"

#include <windows.h>

#include <cmath>
#include <random>

namespace qx {

std::wstring Klein(std::wstring text)
{
    KleinMachen(text.data(), text.size());
    return text;
}

// Works in place and keeps the length, so a position in the lowered text is valid in the original.
// ErsetzenOhneGross relies on this.
void KleinMachen(wchar_t* text, std::size_t laenge)
{
    // ASCII is lowered here; the platform is asked only for a text with other characters
    // (a call costs more than the loop, and page writers lower 100,000 names).
    for (std::size_t i = 0; i < laenge; ++i) {
        if (text[i] >= 0x80) {
            // Passes the whole text, including the part already lowered, which a second lowering
            // does not change.
            CharLowerBuffW(text, static_cast<DWORD>(laenge));
            return;
        }
        if (text[i] >= L'A' && text[i] <= L'Z')
            text[i] = static_cast<wchar_t>(text[i] + (L'a' - L'A'));
    }
}

std::wstring Gross(std::wstring text)
{
    if (!text.empty())
        CharUpperBuffW(text.data(), static_cast<DWORD>(text.size()));
    return text;
}

bool GleichOhneGross(const std::wstring& a, const std::wstring& b) { return Klein(a) == Klein(b); }

std::wstring ErsetzenAlle(const std::wstring& text, std::wstring_view suche, std::wstring_view ersatz)
{
    // An empty search text would be found at the same position again and again, and the loop would
    // not end.
    if (suche.empty())
        return text;
    std::wstring ergebnis;
    size_t von = 0;
    // The search continues after the match in the original text, so inserted text is not searched
    // again: replacing "a" by "aa" in "aba" gives "aabaa".
    for (size_t fund; (fund = text.find(suche, von)) != std::wstring::npos; von = fund + suche.size()) {
        ergebnis.append(text, von, fund - von);
        ergebnis.append(ersatz);
    }
    ergebnis.append(text, von, std::wstring::npos);
    return ergebnis;
}

// Gives one part more than there are separators, empty ones included: "a;;b;" becomes "a", "", "b"
// and "". The separator must not be empty, since the search would not advance; the callers here
// rule that out first.
std::vector<std::wstring> Teilen(const std::wstring& text, std::wstring_view trenner)
{
    std::vector<std::wstring> teile;
    size_t von = 0;
    for (size_t fund; (fund = text.find(trenner, von)) != std::wstring::npos; von = fund + trenner.size())
        teile.push_back(text.substr(von, fund - von));
    teile.push_back(text.substr(von));
    return teile;
}

bool EingabeWartet()
{
    // Only a press stops the work: the release of the key or button that started it comes
    // later and is no wish to stop (Ctrl+S would cancel its own save). Releases stay queued
    // for their controls; while only they wait, the queue is searched again every 50 ms.
    thread_local ULONGLONG naechsteSuche = 0;
    // A quick check for key and button messages in this thread's queue. When none wait, the pause
    // is lifted, so the next input is looked at immediately.
    if (!GetInputState()) {
        naechsteSuche = 0;
        return false;
    }
    if (GetTickCount64() < naechsteSuche)
        return false;
    constexpr UINT kDruecke[] = {WM_KEYDOWN,       WM_SYSKEYDOWN,    WM_LBUTTONDOWN,   WM_LBUTTONDBLCLK,
                                 WM_RBUTTONDOWN,   WM_RBUTTONDBLCLK, WM_MBUTTONDOWN,   WM_MBUTTONDBLCLK,
                                 WM_XBUTTONDOWN,   WM_NCLBUTTONDOWN, WM_NCRBUTTONDOWN, WM_NCMBUTTONDOWN,
                                 WM_NCXBUTTONDOWN, WM_NCLBUTTONDBLCLK};
    MSG nachricht;
    // Each kind of press is asked for separately, because a range from the first to the last would
    // also catch the releases between them. The message stays in the queue for its window.
    for (const UINT druck : kDruecke)
        if (PeekMessageW(&nachricht, nullptr, druck, druck, PM_NOREMOVE | PM_NOYIELD | PM_QS_INPUT)) {
            naechsteSuche = 0;
            return true;
        }
    naechsteSuche = GetTickCount64() + 50;
    return false;
}

namespace {

// C++ division cuts towards zero, while counting boundaries needs rounding down: -5 / 3 gives -1
// with remainder -2, which is corrected to -2.
long long Abgerundet(long long zaehler, long long nenner)
{
    const long long q = zaehler / nenner;
    return (zaehler % nenner != 0 && (zaehler < 0) != (nenner < 0)) ? q - 1 : q;
}

constexpr long long kTakteJeSekunde = 10'000'000;

// A date and time as 100-ns ticks, taken as it stands (no time-zone conversion).
long long Takte(const SYSTEMTIME& zeit)
{
    FILETIME ft{};
    SystemTimeToFileTime(&zeit, &ft);
    // Joined as unsigned values, so the top bit of the low half does not spill into the high half.
    return static_cast<long long>((static_cast<unsigned long long>(ft.dwHighDateTime) << 32) | ft.dwLowDateTime);
}

SYSTEMTIME AusTakten(long long takte)
{
    const auto wert = static_cast<unsigned long long>(takte);
    const FILETIME ft{static_cast<DWORD>(wert), static_cast<DWORD>(wert >> 32)};
    SYSTEMTIME zeit{};
    FileTimeToSystemTime(&ft, &zeit);
    return zeit;
}

// The number of boundaries of intervals of `laenge` seconds passed from a to b.
long long Grenzen(long long a, long long b, long long laenge)
{
    // Counts boundaries and not full intervals: from 23:00 to 01:00 one midnight is passed, so the
    // result is 1 day for two hours. It is negative when b lies in an earlier interval than a.
    return Abgerundet(b, laenge * kTakteJeSekunde) - Abgerundet(a, laenge * kTakteJeSekunde);
}

}  // namespace

std::wstring ZeitspanneTextAb(long long sekunden, const std::wstring& format, const SYSTEMTIME& jetzt)
{
    // The date formats' zero date, 30.12.1899 0:00.
    static const long long nulldatum = Takte(SYSTEMTIME{1899, 12, 6, 30, 0, 0, 0, 0});
    const long long spanne = sekunden * kTakteJeSekunde;
    // The span is formatted as a time of day counted from the zero date, so 3661 seconds appear as
    // 01:01:01.
    const std::wstring text = FormatDatum(AusTakten(nulldatum + spanne), format);
    // Exactly one day still takes this way out, in either direction.
    if ((sekunden < 0 ? -sekunden : sekunden) <= 86400)
        return text;
    const long long von = Takte(jetzt);
    const long long tage = Grenzen(von, von + spanne, 86400);
    // The first two characters are replaced by the total hours, so the format has to begin with a
    // two-digit hour. 90,000 seconds from 10:30 format as "01:00" with hh:nn and become "25:00
    // >1Tag".
    return std::to_wstring(Grenzen(von, von + spanne, 3600)) + (text.size() > 2 ? text.substr(2) : std::wstring())
           + L" >" + std::to_wstring(tage) + (tage == 1 ? L"Tag" : L"Tage");
}

std::wstring VergangeneZeitAus(long long sekunden)
{
    const long long tage = sekunden / 86400;
    // For 93,784 seconds there is 1 day and a rest of 7,384, which gives 2 hours, 3 minutes and 4
    // seconds.
    const long long rest = sekunden % 86400;
    std::wstring text = L"Vergangene Zeit: ";
    if (tage >= 1)
        text += std::to_wstring(tage) + L" Tage(e) +  ";
    const auto zwei = [](long long wert) { return FormatZahl(static_cast<double>(wert), L"00"); };
    return text + zwei(rest / 3600) + L":" + zwei(rest / 60 % 60) + L":" + zwei(rest % 60);
}

}  // namespace qx

namespace {

// How many characters removing every suche takes away: for a one-character separator
// the count of separators, for a longer one that count times its length.
long long EntfernteLaenge(const std::wstring& text, const std::wstring& suche)
{
    return static_cast<long long>(text.size() - qx::ErsetzenAlle(text, suche, L"").size());
}

}  // namespace

// Cuts at the first separator. Without one the result is empty and not the whole text.
std::wstring TextVor(const std::wstring& text, const std::wstring& trenner)
{
    const size_t fund = text.find(trenner);
    return fund == std::wstring::npos ? std::wstring() : text.substr(0, fund);
}

std::optional<std::wstring> TextTeil(std::wstring& text, const std::wstring& trenner, int nr)
{
    if (trenner.empty())
        return std::nullopt;
    // An existing folder gets a closing separator, also in the caller's variable. "C:\Temp\" then
    // splits into "C:", "Temp" and "", so nr -1 gives "Temp".
    if (OrdnerVorhanden(text) && !text.ends_with(trenner))
        text += trenner;
    if (text.find(trenner) == std::wstring::npos)
        return std::nullopt;
    const long long anzahl = EntfernteLaenge(text, trenner);
    // Widened before the sign changes, because the smallest int has no positive counterpart.
    const long long betrag = nr < 0 ? -static_cast<long long>(nr) : nr;
    if (anzahl < betrag)
        return std::nullopt;
    // A negative nr counts back from the last part, with -1 being the one before it: in "a;b;c"
    // anzahl is 2, so -1 gives index 1, "b", and 2 gives "c".
    const long long index = nr < 0 ? anzahl - betrag : nr;
    const auto teile = qx::Teilen(text, trenner);
    // With a longer separator anzahl is the number of removed characters and exceeds the number of
    // parts, so the index is also checked against the parts.
    if (index < 0 || index > anzahl || index >= static_cast<long long>(teile.size()))
        return std::nullopt;
    return teile[static_cast<size_t>(index)];
}

std::optional<std::wstring> TextTeil(const std::wstring& text, const std::wstring& trenner, int nr)
{
    std::wstring kopie = text;
    return TextTeil(kopie, trenner, nr);
}

// Counts from 0 and takes the text as it stands, without the folder check or the negative numbers
// of TextTeil. A text without the separator has no part 0 either.
std::optional<std::wstring> TextTeilEinfach(const std::wstring& text, const std::wstring& trenner, int nr)
{
    if (trenner.empty() || text.find(trenner) == std::wstring::npos)
        return std::nullopt;
    const auto teile = qx::Teilen(text, trenner);
    if (nr < 0 || nr >= static_cast<int>(teile.size()))
        return std::nullopt;
    return teile[static_cast<size_t>(nr)];
}

std::optional<std::wstring> TeilMitInhalt(const std::wstring& text, const std::wstring& trenner, int n,
                                          const std::wstring& suche)
{
    if (trenner.empty() || text.find(trenner) == std::wstring::npos)
        return std::nullopt;
    int zaehler = 0;
    for (const auto& teil : qx::Teilen(text, trenner)) {
        if (teil.empty())
            continue;
        if (teil.find(suche) != std::wstring::npos)
            ++zaehler;
        // For n of 1 or more, equality is first reached at the n-th part that contains suche. For
        // n 0 the first non-empty part is returned if it lacks suche. If nothing fits, the result
        // is an empty text.
        if (zaehler == n)
            return teil;
    }
    return std::wstring();
}

std::wstring ListeKuerzen(const std::wstring& text, std::wstring& trenner, const std::wstring& neuerTrenner,
                          int maxLaenge, int anfang, const std::wstring& luecke, int ende, bool nummerieren,
                          bool trennerVerwenden)
{
    if (trenner.empty() || text.find(trenner) == std::wstring::npos)
        return text;
    const auto teile = qx::Teilen(text, trenner);
    // Divided by the separator's length, this is the true count, so teile has anzahl + 1 entries
    // and the loop below stays inside it.
    const long long anzahl = EntfernteLaenge(text, trenner) / static_cast<long long>(trenner.size());
    // Changes the caller's variable too, so it has to wait until the old separator is no longer
    // needed.
    trenner = neuerTrenner;
    const std::wstring verbinder = trennerVerwenden ? neuerTrenner : std::wstring();
    std::wstring ergebnis;
    for (long long i = 0; i <= anzahl; ++i) {
        // A key or button press ends the work with the list built so far. It is asked for at the
        // first part and then every 10,000 parts.
        if (i % 10000 == 0 && qx::EingabeWartet())
            return ergebnis;
        const std::wstring& teil = teile[static_cast<size_t>(i)];
        if (teil.empty())
            continue;
        // Keeps the parts before anfang and the last ende + 1, as a list that ends with a
        // separator has an empty last part. "a;b;c;d;e;f" with anfang 2 and ende 1 keeps a, b, e
        // and f, with luecke after b.
        if (i < anfang || i >= anzahl - ende) {
            // The number is the position in the full list, so omitted and empty parts are counted
            // too.
            if (nummerieren)
                ergebnis += std::to_wstring(i + 1) + L". ";
            if (maxLaenge >= 0 && teil.size() > static_cast<size_t>(maxLaenge))
                ergebnis += teil.substr(0, static_cast<size_t>(maxLaenge)) + L"...";
            else
                ergebnis += teil;
            ergebnis += verbinder;
        }
        if (i == anfang)
            ergebnis += luecke + verbinder;
    }
    // Each entry was followed by the separator, so one is left over at the end.
    if (!neuerTrenner.empty() && ergebnis.ends_with(neuerTrenner))
        ergebnis.erase(ergebnis.rfind(neuerTrenner));
    return ergebnis;
}

std::wstring ListeKuerzen(const std::wstring& text, const std::wstring& trenner, const std::wstring& neuerTrenner,
                          int maxLaenge, int anfang, const std::wstring& luecke, int ende, bool nummerieren,
                          bool trennerVerwenden)
{
    std::wstring kopie = trenner;
    return ListeKuerzen(text, kopie, neuerTrenner, maxLaenge, anfang, luecke, ende, nummerieren, trennerVerwenden);
}

// An empty result means the name passed. For a whole path, backslash and colon are allowed and the
// length is not limited; a single name may have up to 230 characters.
std::wstring NamenPruefen(const std::wstring& name, bool nurName)
{
    const std::wstring_view verboten = nurName ? L"\\/:*?<>|\"" : L"/*?<>|\"";
    if (nurName && name.size() > 230)
        return L"Zuviele Zeichen. Zeichenfolge verkürzen.";
    if (name.find_first_of(verboten) != std::wstring::npos)
        return L"\\ / : * ? < > |\"\" Diese Zeichen sind im Namen für Ordner&Dateien nicht möglich.";
    return {};
}

std::wstring UrlTextDekodieren(std::wstring& text)
{
    static const std::pair<const wchar_t*, const wchar_t*> ersetzungen[] = {
        {L"%20", L" "}, {L"%23", L"#"}, {L"%E4", L"ä"}, {L"%C4", L"Ä"}, {L"%FC", L"ü"},
        {L"%DC", L"Ü"}, {L"%F6", L"ö"}, {L"%D6", L"Ö"}, {L"%DF", L"ß"},
    };
    // No replacement yields a percent sign, so none can form a new code, and the order of the
    // table does not matter. Codes in small letters such as "%e4" stay as they are.
    for (const auto& [suche, ersatz] : ersetzungen)
        text = qx::ErsetzenAlle(text, suche, ersatz);
    return text;
}

std::wstring UrlTextDekodieren(const std::wstring& text)
{
    std::wstring kopie = text;
    return UrlTextDekodieren(kopie);
}

std::wstring ZeitspanneText(long long sekunden, const std::wstring& format)
{
    return qx::ZeitspanneTextAb(sekunden, format, Jetzt());
}

std::wstring PfadKuerzen(const std::wstring& pfad, int ebenen)
{
    const long long anzahl = AnzahlVorkommen(pfad, L"\\");
    if (anzahl <= ebenen)
        return pfad;
    const auto teile = qx::Teilen(pfad, L"\\");
    std::wstring ergebnis;
    // With ebenen 2, "C:\a\b\c\d.txt" keeps "C:\" and the last part: "C:\...\d.txt".
    for (int i = 0; i < ebenen - 1; ++i)
        ergebnis += teile[static_cast<size_t>(i)] + L"\\";
    ergebnis += L"...\\";
    // After a closing backslash the last part is empty, so the name is the one before it.
    if (pfad.ends_with(L'\\'))
        return ergebnis + teile[teile.size() - 2] + L"\\";
    return ergebnis + teile.back();
}

std::wstring TextMitteKuerzen(const std::wstring& text, int n)
{
    // Up to twice n characters stay unchanged. With n 3, "abcdefghij" becomes "abc...hij"; a text
    // of 7 characters grows to 9 because of the dots.
    if (n < 0 || text.size() <= 2 * static_cast<size_t>(n))
        return text;
    return text.substr(0, static_cast<size_t>(n)) + L"..." + text.substr(text.size() - static_cast<size_t>(n));
}

long long AnzahlVorkommen(const std::wstring& text, const std::wstring& suche)
{
    if (suche.empty())
        return 0;
    // Matches do not overlap: "aa" is counted once in "aaa".
    return EntfernteLaenge(text, suche) / static_cast<long long>(suche.size());
}

long long AnzahlVorkommenOhneGross(const std::wstring& text, const std::wstring& suche)
{
    return AnzahlVorkommen(qx::Klein(text), qx::Klein(suche));
}

std::wstring ErsetzenOhneGross(const std::wstring& text, const std::wstring& suche, const std::wstring& ersatz)
{
    if (text.empty() || suche.empty())
        return text;
    const std::wstring klein = qx::Klein(text);
    const std::wstring kleineSuche = qx::Klein(suche);
    std::wstring ergebnis;
    size_t von = 0;
    // Matches are located in the lowered copy, while the text between them comes from the original
    // and keeps its case.
    for (size_t fund; (fund = klein.find(kleineSuche, von)) != std::wstring::npos; von = fund + suche.size()) {
        ergebnis.append(text, von, fund - von);
        ergebnis += ersatz;
    }
    ergebnis.append(text, von, std::wstring::npos);
    return ergebnis;
}

long long Zufallszahl(long long von, long long bis)
{
    // The fixed seed gives the same sequence of numbers in each run of the program.
    static std::mt19937_64 erzeuger(1);
    const double anteil = std::uniform_real_distribution<double>(0.0, 1.0)(erzeuger);
    // The share stays below 1, so the added 1 makes bis reachable: for 1 to 6 the value lies from
    // 1 to just under 7 and is rounded down.
    return static_cast<long long>(std::floor(static_cast<double>(von) + anteil * static_cast<double>(bis - von + 1)));
}

std::wstring TextAuffuellen(const std::wstring& text, const std::wstring& zeichen, int breite)
{
    if (zeichen.empty() || breite < 0 || text.size() >= static_cast<size_t>(breite))
        return text;
    std::wstring ergebnis = text;
    // May run past the width when zeichen has several characters, hence the cut below: "abc" with
    // "-=" and width 8 grows to 9 and ends as "abc-=-=-". A longer text is not cut.
    while (ergebnis.size() < static_cast<size_t>(breite))
        ergebnis += zeichen;
    return ergebnis.substr(0, static_cast<size_t>(breite));
}

std::wstring VergangeneZeitText(bool zuruecksetzen)
{
    // Set at the first call of any kind, so without an earlier reset the first answer is zero
    // seconds.
    static ULONGLONG start = GetTickCount64();
    if (zuruecksetzen) {
        start = GetTickCount64();
        return {};
    }
    return qx::VergangeneZeitAus(static_cast<long long>((GetTickCount64() - start) / 1000));
}

void SekundenInTage(long long) {}
