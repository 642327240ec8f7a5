/*
 * Supplies the headers, widths and cell texts of the detail list. Numbers are padded so that their
 * order as text is their order as numbers.
 */
#include "quendrix/detailliste/spalten.h"

#include "common/runtime/format.h"

#include <algorithm>

namespace qx {

const std::vector<Spaltenkopf>& Spaltenkoepfe()
{
    static const std::vector<Spaltenkopf> koepfe = {
        {L"Einlesen...", false}, {L"Größe", true},  {L"Geändert", false}, {L"Typ", false}, {L"Größe", false},
        {L"Rang", false},        {L"Nummer", false}, {L"Typ", false},     {L"Typ", false}, {L"Ordner", false},
    };
    return koepfe;
}

std::vector<int> Spaltenbreiten(bool alle, int listenbreite)
{
    // The fixed columns take 25800 twips and 400 stay spare: a list of 40000 gives the name 13800,
    // and one of 28200 or less gives it 2000.
    if (alle)
        return {std::max(listenbreite - 26200, 2000), 1000, 2000, 800, 0, 0, 0, 2000, 0, 20000};
    return {listenbreite - 700, 0, 0, 0, 0, 0, 0, 0, 0, 20000};
}

std::wstring GroesseKB(unsigned long long bytes)
{
    return FormatZahl(static_cast<double>(bytes) / 1024.0, L"###,###0") + L" KB";
}

std::wstring AenderungText(const FILETIME& zeit)
{
    FILETIME lokal{};
    SYSTEMTIME st{};
    // Minute in the row code gives such a time the key of "?", so both have to fail alike.
    if (!FileTimeToLocalFileTime(&zeit, &lokal) || !FileTimeToSystemTime(&lokal, &st))
        return L"?";
    return FormatDatum(st, L"yyyy-mm-dd hh:nn Ddd");
}

namespace {

std::wstring MitNullen(long long nr, std::size_t stellen)
{
    std::wstring text = std::to_wstring(nr);
    // 7 with 12 places becomes "000000000007"; a longer number is not cut.
    if (text.size() < stellen)
        text.insert(0, stellen - text.size(), L'0');
    return text;
}

}  // namespace

std::wstring Laufnummer(long long nr) { return MitNullen(nr, 16); }

std::wstring Rang(long long nr) { return MitNullen(nr, 12); }

}  // namespace qx
