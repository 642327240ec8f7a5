/*
 * Turns the raw texts of a result row into forms that a text sort puts in the right order. The
 * padding width comes from the row count and the search word from the search text; both are worked
 * out before the rows are filled and handed in for each row. DetailsErgaenzen reads no file
 * itself: it only writes the details it is given into the row.
 */
#include "shared_windows/suche/ergebnisdetails.h"

#include "common/runtime/format.h"
#include "common/util/texte.h"

namespace qx {

namespace {

// Sub-item indexes of the columns (column k is sub-item k - 1).
constexpr std::size_t kOrdnerRang = 3 - 1, kDateiRang = 4 - 1, kBytes = 5 - 1, kGroesse = 6 - 1, kDatum = 7 - 1,
                      kTyp = 8 - 1, kPfad = 2 - 1, kText = 1 - 1;

std::wstring MitNullen(unsigned long long zahl, int breite)
{
    std::wstring text = std::to_wstring(zahl);
    if (static_cast<int>(text.size()) < breite)
        text.insert(0, static_cast<std::size_t>(breite) - text.size(), L'0');
    return text;
}

// File times are UTC, so the time is made local before it is formatted; a failed conversion leaves
// the column empty.
std::wstring Aenderung(const FILETIME& zeit)
{
    FILETIME lokal{};
    SYSTEMTIME st{};
    if (!FileTimeToLocalFileTime(&zeit, &lokal) || !FileTimeToSystemTime(&lokal, &st))
        return L"";
    return FormatDatum(st, L"yyyy-mm-dd hh:nn ddd");
}

}  // namespace

int Stellenzahl(std::size_t zeilen) { return static_cast<int>(std::to_wstring(zeilen).size()); }

std::optional<std::wstring> Aufgefuellt(const std::wstring& text, int breite)
{
    std::size_t ende = 0;
    while (ende < text.size() && text[ende] >= L'0' && text[ende] <= L'9')
        ++ende;
    if (ende == 0 && !text.empty())
        return std::nullopt;
    std::wstring ziffern = text.substr(0, ende);
    const std::size_t erste = ziffern.find_first_not_of(L'0');
    // Old zeros go before new ones are added, so padding twice to one width changes nothing: "007
    // x" at width 5 gives "00007". A number longer than the width is not cut.
    ziffern = erste == std::wstring::npos ? std::wstring() : ziffern.substr(erste);
    if (static_cast<int>(ziffern.size()) < breite)
        ziffern.insert(0, static_cast<std::size_t>(breite) - ziffern.size(), L'0');
    return ziffern.empty() ? std::wstring(L"0") : ziffern;
}

std::wstring Detailsuchwort(const std::wstring& suchtext)
{
    for (const std::wstring& teil : Teilen(Klein(suchtext), L"*"))
        if (teil.size() > 2)
            return teil;
    return L"";
}

void DetailsErgaenzen(kit::Zeile& zeile, int breite, const std::wstring& suchwort, const Dateidetails& details)
{
    const std::optional<std::wstring> nummer = Aufgefuellt(zeile.Text, breite);
    if (!nummer)
        return;
    // Has to happen before pfad is bound below, since a resize can move the strings.
    if (zeile.SubItems.size() < 10)
        zeile.SubItems.resize(10);
    zeile.Text = *nummer;
    for (const std::size_t spalte : {kOrdnerRang, kDateiRang})
        zeile.SubItems[spalte] = Aufgefuellt(zeile.SubItems[spalte], breite).value_or(zeile.SubItems[spalte]);
    zeile.SubItems[kBytes].clear();
    const std::wstring& pfad = zeile.SubItems[kPfad];
    if (pfad.ends_with(L'\\')) {
        const std::optional<std::wstring> teil = TeilMitInhalt(Klein(pfad), L"\\", 1, suchwort);
        if (teil && !teil->empty())
            zeile.SubItems[kText] = *teil;
        return;
    }
    if (details.Vorhanden) {
        // 1500 bytes become "000000001500", which sorts by length as text; the KB figure divides
        // by 1000, not 1024.
        zeile.SubItems[kBytes] = MitNullen(details.Bytes, 12);
        zeile.SubItems[kGroesse] = FormatZahl(static_cast<double>(details.Bytes) / 1000.0, L"###,###0") + L" KB";
        zeile.SubItems[kDatum] = Aenderung(details.Geaendert);
        zeile.SubItems[kTyp] = details.Typname ? *details.Typname : std::wstring();
    } else {
        for (const std::size_t spalte : {kGroesse, kDatum, kTyp})
            zeile.SubItems[spalte].clear();
    }
    if (Klein(pfad).ends_with(L".lnk"))
        zeile.SmallIcon = L"1KB";
}

}  // namespace qx
