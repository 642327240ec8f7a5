/*
 * Supplies the rows of a file list: it reads a folder into names, sizes and times, and turns these
 * raw values into column texts and sort numbers. OrdnerLesen filters and sorts the files by name.
 * Kopiererzeile works out its texts on demand from its fields, unless SpalteSetzen has stored a
 * text for the column; a mask of such columns steers both Spalte and Ordnungszahl. The remaining
 * functions format single values, build the filter pattern and choose sort column and widths.
 */
#include "shared_windows/kopierer/dateizeilen.h"

#include "common/kit/controls/dateimuster.h"
#include "common/kit/controls/sortierschluessel.h"
#include "common/runtime/format.h"
#include "common/util/ordnerlauf.h"
#include "common/util/texte.h"

#include <algorithm>
#include <cmath>

namespace qx {

namespace {

// One bit per column in a byte, so only columns 0 to 7 can be marked; 8 would shift the bit out
// and give 0.
std::uint8_t Bit(int spalte) { return static_cast<std::uint8_t>(1u << spalte); }

// Local seconds of a file time: the order of the time texts.
std::optional<std::int64_t> LokaleSekunden(const FILETIME& zeit)
{
    FILETIME lokal{};
    if (!FileTimeToLocalFileTime(&zeit, &lokal))
        return std::nullopt;
    const std::uint64_t wert = (static_cast<std::uint64_t>(lokal.dwHighDateTime) << 32) | lokal.dwLowDateTime;
    constexpr std::uint64_t kJahr10000 = 2650467744000000000ULL;
    // From this bound on there is no number: a year of five digits would sort before "9999" as
    // text but after it as a number.
    if (wert >= kJahr10000)
        return std::nullopt;
    // File times count in units of 100 ns; whole seconds match the precision of the time text.
    return static_cast<std::int64_t>(wert / 10000000ULL);
}

}  // namespace

std::wstring Kopiererzeile::Spalte(int spalte) const
{
    // The range is tested before Bit, which keeps the shift valid. The name and marked columns
    // come from the base class.
    if (spalte <= kKSpalteName || spalte >= kKSpaltenAnzahl || (eigeneTexte_ & Bit(spalte)))
        return Zeile::Spalte(spalte);
    switch (spalte) {
    case kKSpalteZeit:
        return KopiererZeitText(Geaendert);
    case kKSpalteBytes:
        return BytesText(Bytes);
    case kKSpalteGroesse:
        return KopiererGroesseText(Bytes);
    case kKSpalteEndung:
        return Namensendung(Text);
    case kKSpalteTyp:
        return Typname ? *Typname : L"";
    case kKSpalteNummer:
        return Eingangsnummer(Nummer, Stellen);
    default:
        return L"";
    }
}

void Kopiererzeile::SpalteSetzen(int spalte, const std::wstring& text)
{
    // From here on the stored text replaces the computed one, even when it is empty.
    if (spalte > kKSpalteName && spalte < kKSpaltenAnzahl)
        eigeneTexte_ |= Bit(spalte);
    Zeile::SpalteSetzen(spalte, text);
}

std::optional<std::int64_t> Kopiererzeile::Ordnungszahl(int spalte, bool /*zahlen*/) const
{
    // A number taken from the field would not fit a text that was set by hand, so such a column
    // has none.
    if (eigeneTexte_ & Bit(spalte))
        return std::nullopt;
    switch (spalte) {
    case kKSpalteZeit:
        return LokaleSekunden(Geaendert);
    case kKSpalteBytes:
        // By number also past ten digits, where the texts would sort "10..." before "9...".
        return Bytes <= static_cast<unsigned long long>(INT64_MAX) ? std::optional<std::int64_t>(Bytes)
                                                                  : std::nullopt;
    case kKSpalteNummer:
        return Nummer;
    default:
        return std::nullopt;
    }
}

std::wstring Suchmuster(const std::wstring& filter)
{
    // Blanks act as wildcards: "foto 2020" becomes "*foto*2020*". An empty filter gives "**",
    // reduced to "*".
    return ErsetzenAlle(L"*" + ErsetzenAlle(filter, L" ", L"*") + L"*", L"**", L"*");
}

const wchar_t* Punktsymbol(unsigned long long bytes)
{
    // Both limits belong to the middle symbol: exactly 500,000 and exactly 1,500,000 bytes give
    // PUNKTMITTEL.
    if (bytes > 1500000)
        return L"PUNKTGROSS";
    if (bytes < 500000)
        return L"PUNKTKLEIN";
    return L"PUNKTMITTEL";
}

std::wstring KopiererGroesseText(unsigned long long bytes)
{
    const double kb = static_cast<double>(bytes) / 1000.0;
    // Below 1000 bytes one decimal is kept, so that 512 bytes do not show as a whole number of KB.
    return FormatZahl(kb, bytes < 1000 ? L"0.0" : L"###,###0") + L" KB";
}

std::wstring BytesText(unsigned long long bytes)
{
    std::wstring text = std::to_wstring(bytes);
    // Padding makes text order equal number order up to ten digits: 2048 becomes "0000002048".
    // Longer numbers are not cut.
    if (text.size() < 10)
        text.insert(0, 10 - text.size(), L'0');
    return text;
}

std::wstring KopiererZeitText(const FILETIME& zeit)
{
    FILETIME lokal{};
    SYSTEMTIME st{};
    if (!FileTimeToLocalFileTime(&zeit, &lokal) || !FileTimeToSystemTime(&lokal, &st))
        return L"";
    return FormatDatum(st, L"yyyy-mm-dd hh:nn:ss ddd");
}

// Gives the width for Eingangsnummer: 250 entries need 3 digits, so number 7 reads "007". Zero or
// less counts as 1.
int Stellenzahl(long long anzahl) { return static_cast<int>(std::to_wstring(std::max(anzahl, 1LL)).size()); }

std::wstring Eingangsnummer(long long nummer, int stellen)
{
    std::wstring text = std::to_wstring(nummer);
    if (static_cast<int>(text.size()) < stellen)
        text.insert(0, stellen - text.size(), L'0');
    return text;
}

std::wstring Namensendung(const std::wstring& name)
{
    const std::size_t punkt = name.rfind(L'.');
    return punkt == std::wstring::npos ? std::wstring() : name.substr(punkt + 1);
}

std::wstring AnzahlText(long long gelistet, long long alle, unsigned long long bytes)
{
    std::wstring hinweis;
    // Tested first, because an empty folder also has nothing listed and changing the filter would
    // not help.
    if (alle == 0)
        hinweis = L" Ordner ändern";
    else if (gelistet == 0)
        hinweis = L" Filter ändern";
    const double mb = std::round(static_cast<double>(bytes) / 1000.0 / 1000.0 * 100.0) / 100.0;
    return std::to_wstring(gelistet) + L" von " + std::to_wstring(alle) + L" Datei(en) =" + hinweis + L" " +
           FormatZahl(mb, L"###,###0.0") + L" MB";
}

std::wstring GenauText(unsigned long long bytes)
{
    return L" Genau: " + FormatZahl(static_cast<double>(bytes), L"###,###0") + L" Bytes";
}

std::optional<Sortierart> SortierartVon(int modus, int w)
{
    // In each mode the widths add up to w: for w = 10000, mode 1 gives 6000 + 2500 + 1500. Below
    // 4000 (1500 in mode 0) the first width turns negative.
    switch (modus) {
    case 0:
        return Sortierart{kKSpalteName, false, {w - 1500, 0, 0, 0, 0, 0, 1500}};
    case 1:
        return Sortierart{kKSpalteZeit, true, {w - 4000, 2500, 0, 0, 0, 0, 1500}};
    case 2:
        return Sortierart{kKSpalteBytes, false, {w - 4000, 0, 0, 2500, 0, 0, 1500}};
    case 3:
        return Sortierart{kKSpalteEndung, true, {w - 4000, 0, 0, 0, 2500, 0, 1500}};
    case 4:
        return Sortierart{kKSpalteTyp, true, {w - 4000, 0, 0, 0, 0, 2500, 1500}};
    default:
        return std::nullopt;
    }
}

// The size text is rounded, so 1,200 and 1,400 bytes look alike; the byte column tells them apart
// and has a sort number.
int SortierspalteVonKopf(int spalte) { return spalte == kKSpalteGroesse ? kKSpalteBytes : spalte; }

Ordnerliste OrdnerLesen(const std::wstring& ordner, const std::wstring& muster)
{
    Ordnerliste liste;
    const kit::Musterliste filter(muster);
    const kit::Dateiattribute attribute;
    // Lists everything and filters inside, so that subfolders and the total do not depend on the
    // pattern.
    const Auflistung ende = OrdnerAuflisten(ordner, L"*", false, [&](const WIN32_FIND_DATAW& eintrag) {
        if (IstOrdner(eintrag)) {
            liste.Unterordner.push_back(eintrag.cFileName);
            return true;
        }
        if (!attribute.Zeigt(eintrag.dwFileAttributes))
            return true;
        // Counted before the filter but after the attribute test, so AnzahlText can tell an empty
        // folder from a filter that matches nothing.
        ++liste.Alle;
        if (filter.Passt(eintrag.cFileName))
            liste.Dateien.push_back({eintrag.cFileName,
                                     (static_cast<unsigned long long>(eintrag.nFileSizeHigh) << 32) | eintrag.nFileSizeLow,
                                     eintrag.ftLastWriteTime});
        return true;
    });
    liste.Lesbar = ende != Auflistung::NichtLesbar;
    // By sort keys made once per name: the platform's comparison per pair is slow.
    kit::Sortierschluessel schluessel;
    schluessel.Reservieren(liste.Dateien.size());
    // Keys are appended in list order, so key i belongs to file i; the files must not move until
    // the sort is done.
    for (const Dateieintrag& datei : liste.Dateien)
        schluessel.Anhaengen(datei.Name);
    schluessel.Abschliessen();
    std::vector<std::size_t> folge(liste.Dateien.size());
    for (std::size_t i = 0; i < folge.size(); ++i)
        folge[i] = i;
    // Sorts positions, not files: b, a, c gives 1, 0, 2. Equal keys keep the order of the listing.
    std::stable_sort(folge.begin(), folge.end(), [&](std::size_t a, std::size_t b) {
        return kit::Sortierschluessel::Kleiner(schluessel[a], schluessel[b]);
    });
    std::vector<Dateieintrag> sortiert;
    sortiert.reserve(folge.size());
    // Each position occurs once in folge, so no entry is moved from twice.
    for (std::size_t i : folge)
        sortiert.push_back(std::move(liste.Dateien[i]));
    liste.Dateien = std::move(sortiert);
    return liste;
}

}  // namespace qx
