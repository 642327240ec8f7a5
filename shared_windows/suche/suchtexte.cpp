/*
 * Turns the raw values of a search (a file time, two tick boxes, hit paths, counts) into captions
 * and list rows. No state is kept: the current time comes in as jetzt, and only Dateizeit asks the
 * disk. Its result goes into IndexlistenHinweis and Fehlzeilen, where an empty optional stands for
 * a time that could not be read. All ages rest on Tagnummer, so they count calendar boundaries and
 * not elapsed 24-hour spans.
 */
#include "shared_windows/suche/suchtexte.h"

#include "common/runtime/format.h"
#include "common/util/texte.h"

#include <algorithm>

namespace qx {

namespace {

constexpr COLORREF kRot = RGB(255, 0, 0);

// Whole days since a fixed day, for calendar differences.
long long Tagnummer(const SYSTEMTIME& zeit)
{
    // The time of day stays zero, so two times on the same date give the same number.
    SYSTEMTIME tag{};
    tag.wYear = zeit.wYear;
    tag.wMonth = zeit.wMonth;
    tag.wDay = zeit.wDay;
    FILETIME datei{};
    SystemTimeToFileTime(&tag, &datei);
    const unsigned long long ticks = (static_cast<unsigned long long>(datei.dwHighDateTime) << 32) | datei.dwLowDateTime;
    // A FILETIME counts steps of 100 ns; 86400 s times 10,000,000 steps make the divisor, one day.
    return static_cast<long long>(ticks / 864000000000ull);
}

long long Sekundennummer(const SYSTEMTIME& zeit)
{
    // The day number is 64 bits wide and comes first, so the product is too; about 154,000 days
    // times 86400 would overflow an int.
    return Tagnummer(zeit) * 86400 + zeit.wHour * 3600 + zeit.wMinute * 60 + zeit.wSecond;
}

// The path from its second-to-last "\" on; empty with fewer than two.
std::wstring PfadEnde(const std::wstring& pfad)
{
    const std::size_t letzter = pfad.rfind(L'\\');
    // A "\" at position 0 must end here: letzter - 1 would wrap round to npos and the second
    // search would find the same "\" again. "C:\a\b.txt" gives "\a\b.txt", "C:\b.txt" gives
    // nothing.
    if (letzter == std::wstring::npos || letzter == 0)
        return {};
    const std::size_t vorletzter = pfad.rfind(L'\\', letzter - 1);
    return vorletzter == std::wstring::npos ? std::wstring() : pfad.substr(vorletzter);
}

}  // namespace

std::optional<SYSTEMTIME> Dateizeit(const std::wstring& pfad)
{
    WIN32_FILE_ATTRIBUTE_DATA daten{};
    FILETIME lokal{};
    SYSTEMTIME zeit{};
    if (!GetFileAttributesExW(pfad.c_str(), GetFileExInfoStandard, &daten) ||
        !FileTimeToLocalFileTime(&daten.ftLastWriteTime, &lokal) || !FileTimeToSystemTime(&lokal, &zeit))
        return std::nullopt;
    return zeit;
}

// Positive when bis is the later date: 23:59 to 00:01 the next day is 1, although two minutes
// passed.
long long Kalendertage(const SYSTEMTIME& von, const SYSTEMTIME& bis) { return Tagnummer(bis) - Tagnummer(von); }

std::wstring Indexlistezeitdifferenz(const std::optional<SYSTEMTIME>& dateizeit, const SYSTEMTIME& jetzt)
{
    if (!dateizeit)
        return L"Fehlt noch";
    const SYSTEMTIME& von = *dateizeit;
    // The elapsed seconds choose the unit, the boundaries crossed give the number. From 10:59:30
    // to 12:00:00 are 3630 s, so hours are shown, and 12 - 10 gives "2 St.". A file time after
    // jetzt makes sekunden negative and ends in the last line.
    const long long sekunden = Sekundennummer(jetzt) - Sekundennummer(von);
    const long long stunden = (Tagnummer(jetzt) * 24 + jetzt.wHour) - (Tagnummer(von) * 24 + von.wHour);
    if (sekunden >= 86400)
        return std::to_wstring(Kalendertage(von, jetzt)) + L" Tage";
    if (sekunden >= 3600)
        return std::to_wstring(stunden) + L" St.";
    if (sekunden >= 60)
        return std::to_wstring(stunden * 60 + jetzt.wMinute - von.wMinute) + L" Min.";
    return std::to_wstring(sekunden) + L" Sek.";
}

Indexhinweis IndexlistenHinweis(const std::optional<SYSTEMTIME>& dateizeit, const SYSTEMTIME& jetzt)
{
    Indexhinweis hinweis;
    hinweis.Text = L"Indexliste erstellt " + (dateizeit ? FormatDatum(*dateizeit, L"ddd dd.mm.yyyy hh:mm:ss") : L"") +
                   L" (-" + Indexlistezeitdifferenz(dateizeit, jetzt) + L") Aktualisieren?";
    // Day 30 is not yet red, day 31 is. The test for a missing time must come first, as the right
    // side reads the optional.
    hinweis.Rot = !dateizeit || Kalendertage(*dateizeit, jetzt) > 30;
    return hinweis;
}

int SuchmodusLesen(bool ordner, bool dateien)
{
    if (ordner && !dateien)
        return 1;
    if (dateien && !ordner)
        return 2;
    return 3;
}

std::wstring SuchtextBereinigt(std::wstring text)
{
    // Each character is replaced by exactly one other, so the length and all positions stay as
    // they were.
    for (wchar_t& z : text) {
        if (z == L'/')
            z = L'\\';
        else if (z == L'<' || z == L'>' || z == L'|')
            z = L'*';
    }
    return text;
}

kit::Zeile Trefferzeile(std::int64_t nummer, const std::wstring& pfad, bool ordner)
{
    const std::wstring schluessel = std::to_wstring(nummer);
    kit::Zeile zeile;
    zeile.Text = schluessel;
    // Text and ten sub items fill eleven columns; the indexes below rely on this size.
    zeile.SubItems.assign(10, std::wstring());
    // Without a "\" rfind gives npos, and npos + 1 wraps to 0, so the whole path is taken as the
    // name.
    zeile.SubItems[0] = ordner ? pfad : pfad.substr(pfad.rfind(L'\\') + 1);
    zeile.SubItems[1] = pfad;
    // The number goes into one of two columns, by kind; the other stays empty.
    zeile.SubItems[ordner ? 2 : 3] = schluessel;
    zeile.SubItems[8] = schluessel;
    zeile.SubItems[9] = PfadEnde(pfad);
    zeile.Tag = pfad;
    if (ordner)
        zeile.SmallIcon = L"ORDNER";
    else if (Klein(pfad).ends_with(L".lnk"))
        zeile.SmallIcon = L"1KB";
    return zeile;
}

std::wstring Ergebnistext(int suchmodus, std::int64_t ordner, std::int64_t dateien)
{
    const std::wstring o = FormatZahl(static_cast<double>(ordner), L"##,##0") + L" Ordner";
    const std::wstring d = FormatZahl(static_cast<double>(dateien), L"##,##0") + L" Dateien";
    if (suchmodus == 1)
        return L"Gefunden: " + o;
    if (suchmodus == 2)
        return L"Gefunden: " + d;
    // Any mode other than 1 and 2 names both counts.
    return L"Gefunden: " + o + L" und " + d;
}

std::vector<kit::Zeile> Fehlzeilen(const std::wstring& menueDurchsucht, const std::wstring& suchtext,
                                   const std::wstring& indexPfad, const std::optional<SYSTEMTIME>& dateizeit,
                                   const SYSTEMTIME& jetzt)
{
    std::vector<kit::Zeile> zeilen(3);
    zeilen[0].Text = L"Nicht in " + menueDurchsucht + L" Siehe Indexliste erstellen (alle Ordner)";
    zeilen[1].Text = L"Nicht gefunden mit Filter " + suchtext;
    zeilen[1].Bold = true;
    zeilen[1].ForeColor = kRot;
    zeilen[1].SmallIcon = L"FRAGE";
    zeilen[2].Text = L"Suchmaschinen-Liste neu einlesen? (Verändert: " +
                     (dateizeit ? FormatDatum(*dateizeit, L"ddd dd.mm.yyyy hh:nn") : L"") + L", vor " +
                     (dateizeit ? std::to_wstring(Kalendertage(*dateizeit, jetzt)) : L"") + L" Tag(en))";
    // The index path sits in the two places where Trefferzeile puts the name and the full path.
    zeilen[2].SubItems = {indexPfad, indexPfad};
    return zeilen;
}

}  // namespace qx
