/*
 * Reads the size, attributes and last-change time of files and folders and turns them into short
 * display texts or comparisons. Most queries start at Eintrag, which fetches the file-system
 * record; Dateigroesse and Zeitstempel narrow that record to a byte count or a local time, and the
 * public functions format the result. Folder totals come from Ordnergroesse, which walks the tree
 * anew on each call. A failed lookup travels inward as an empty optional and leaves as an empty
 * text, a zero or a fixed text. DateiAlterTage stands apart: it reads the record itself and
 * calculates in UTC.
 */
#include "common/util/groessen.h"

#include "common/runtime/format.h"

#include <windows.h>

#include <algorithm>
#include <cwctype>
#include <optional>
#include <vector>

namespace {

constexpr double Kilo = 1024.0;
const wchar_t* const Zeitformat = L"Ddd dd/mm/yyyy hh:mm:ss";

// The file-system record of an existing file or folder; nothing for an empty path,
// a path with wildcards or NUL, or a missing entry.
std::optional<WIN32_FILE_ATTRIBUTE_DATA> Eintrag(const std::wstring& pfad)
{
    // The explicit length 3 makes the NUL one of the searched characters; without it the set would
    // end after "?". A NUL inside the path would otherwise cut it short at c_str() and the query
    // would describe another entry.
    if (pfad.empty() || pfad.find_first_of(std::wstring(L"*?\0", 3)) != std::wstring::npos)
        return std::nullopt;
    WIN32_FILE_ATTRIBUTE_DATA daten{};
    if (!GetFileAttributesExW(pfad.c_str(), GetFileExInfoStandard, &daten))
        return std::nullopt;
    return daten;
}

bool IstOrdner(const WIN32_FILE_ATTRIBUTE_DATA& daten)
{
    return (daten.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

std::optional<unsigned long long> Dateigroesse(const std::wstring& pfad)
{
    const auto daten = Eintrag(pfad);
    if (!daten || IstOrdner(*daten))
        return std::nullopt;
    // The high half is widened before the shift, because a 32-bit value cannot be shifted by 32.
    // High 1 and low 0 give 4294967296 bytes.
    return (static_cast<unsigned long long>(daten->nFileSizeHigh) << 32) | daten->nFileSizeLow;
}

// The last change in local time, to the second.
SYSTEMTIME Ortszeit(const FILETIME& zeit)
{
    SYSTEMTIME utc{}, ortszeit{};
    FileTimeToSystemTime(&zeit, &utc);
    // The null zone means the system's current one, with the daylight saving rule that applies to
    // the date being converted. If the conversion fails, the UTC reading is used.
    if (!SystemTimeToTzSpecificLocalTime(nullptr, &utc, &ortszeit))
        ortszeit = utc;
    ortszeit.wMilliseconds = 0;
    return ortszeit;
}

std::optional<SYSTEMTIME> Zeitstempel(const std::wstring& pfad)
{
    const auto daten = Eintrag(pfad);
    if (!daten)
        return std::nullopt;
    return Ortszeit(daten->ftLastWriteTime);
}

// Whole seconds since 1601 of a local time (never negative), for differences and
// comparisons.
long long Sekunden(const SYSTEMTIME& zeit)
{
    // The local clock reading is converted as if it were UTC, so results count clock time.
    // FILETIME counts steps of 100 ns, hence the division by ten million.
    FILETIME ft{};
    SystemTimeToFileTime(&zeit, &ft);
    return static_cast<long long>((static_cast<unsigned long long>(ft.dwHighDateTime) << 32 | ft.dwLowDateTime) /
                                  10000000ull);
}

// The total size of a folder and everything below it; folder links are not followed.
unsigned long long Ordnergroesse(const std::wstring& ordner)
{
    unsigned long long summe = 0;
    // Folders still to be read wait on this stack instead of in recursive calls, so a deep tree
    // does not use up the call stack. The start path must not be empty, since back() is called on
    // it below; both callers make sure of that.
    std::vector<std::wstring> offen{ordner};
    while (!offen.empty()) {
        std::wstring aktuell = offen.back();
        offen.pop_back();
        if (aktuell.back() != L'\\')
            aktuell += L'\\';
        WIN32_FIND_DATAW fund{};
        const HANDLE suche = FindFirstFileExW((aktuell + L"*").c_str(), FindExInfoBasic, &fund,
                                              FindExSearchNameMatch, nullptr, FIND_FIRST_EX_LARGE_FETCH);
        // A folder that cannot be listed adds nothing and the walk goes on, so the total covers
        // just what the user may read.
        if (suche == INVALID_HANDLE_VALUE)
            continue;
        do {
            const std::wstring name = fund.cFileName;
            // Following these two entries would read the same folders again without end.
            if (name == L"." || name == L"..")
                continue;
            if (fund.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
                // A junction or folder link can point back to a folder above it, which would loop
                // or count files twice.
                if (!(fund.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT))
                    offen.push_back(aktuell + name);
            } else {
                summe += (static_cast<unsigned long long>(fund.nFileSizeHigh) << 32) | fund.nFileSizeLow;
            }
        } while (FindNextFileW(suche, &fund));
        FindClose(suche);
    }
    return summe;
}

std::wstring Kilobytes(double bytes) { return FormatZahl(bytes / Kilo, L"###,###0") + L" KB"; }

std::wstring Klein(std::wstring text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](wchar_t c) { return std::towlower(c); });
    return text;
}

}  // namespace

std::wstring GroesseInEinheit(const std::wstring& pfad, double groesse, const std::wstring& einheit)
{
    const double bytes = pfad.empty() ? groesse : static_cast<double>(Dateigroesse(pfad).value_or(0));
    // A divisor of 0 marks an unknown unit. The names are compared exactly, so "kb" ends up there
    // and gives the plain byte count.
    double teiler = 0;
    if (einheit == L"0" || einheit == L"Bytes")
        teiler = 1;
    else if (einheit == L"1" || einheit == L"KB")
        teiler = Kilo;
    else if (einheit == L"2" || einheit == L"MB")
        teiler = Kilo * Kilo;
    else if (einheit == L"3" || einheit == L"GB")
        teiler = Kilo * Kilo * Kilo;
    return teiler > 0 ? FormatZahl(bytes / teiler, L"##,0") : CStrZahl(bytes);
}

std::wstring GroesseInEinheit(const std::wstring& pfad, double groesse, long einheit)
{
    return GroesseInEinheit(pfad, groesse, std::to_wstring(einheit));
}

std::wstring DateiGroesseText(const std::wstring& pfad)
{
    const auto groesse = Dateigroesse(pfad);
    if (!groesse || *groesse == 0)
        return {};
    // The limit is 1000, not 1024: a file of 1000 bytes already goes through the division and
    // reaches the formatter as about 0.98.
    if (*groesse < 1000)
        return L"1 KB";
    return Kilobytes(static_cast<double>(*groesse));
}

// Folders are accepted here too, because Zeitstempel does not look at the entry's kind;
// DateiDatumTextStandard is the variant that turns them away.
std::wstring DateiDatumText(const std::wstring& pfad, std::wstring_view format)
{
    const auto zeit = Zeitstempel(pfad);
    return zeit ? FormatDatum(*zeit, format) : std::wstring();
}

std::wstring DateiZeitText(const std::wstring& pfad) { return DateiDatumText(pfad, Zeitformat); }

std::wstring TextMitteKuerzenKlammer(const std::wstring& text, long n, bool klammer)
{
    // A negative n counts as 0, which reduces a non-empty text to the marker alone. The marker is
    // not part of the length test: with n = 3, "abcdefgh" becomes "abc...fgh", one character
    // longer than before.
    const size_t haelfte = static_cast<size_t>(std::max(n, 0L));
    if (text.size() <= 2 * haelfte)
        return text;
    return text.substr(0, haelfte) + (klammer ? L"[...]" : L"...") + text.substr(text.size() - haelfte);
}

std::wstring DateiGroesseKB(const std::wstring& pfad)
{
    const auto groesse = Dateigroesse(pfad);
    return groesse ? Kilobytes(static_cast<double>(*groesse)) : std::wstring();
}

std::wstring OrdnerGroesseMB(const std::wstring& pfad)
{
    if (pfad.empty())
        return {};
    const auto daten = Eintrag(pfad);
    // A path that names a file is answered like a missing folder.
    if (!daten || !IstOrdner(*daten))
        return L"0 KBytes (nicht vorhanden)";
    const double bytes = static_cast<double>(Ordnergroesse(pfad));
    return FormatZahl(bytes / (Kilo * Kilo), L"##,0.0") + L" MB (" + FormatZahl(bytes, L"##,0") + L" Bytes)";
}

std::wstring OrdnerGroesseText(const std::wstring& pfad)
{
    const size_t schnitt = pfad.rfind(L'\\');
    if (schnitt == std::wstring::npos)
        return {};
    const std::wstring ordner = pfad.substr(0, schnitt + 1);
    const auto daten = Eintrag(ordner);
    if (!daten || !IstOrdner(*daten))
        return {};
    if (ordner.size() == 3 && ordner[1] == L':') {
        ULARGE_INTEGER frei{};
        if (!GetDiskFreeSpaceExW(ordner.c_str(), &frei, nullptr, nullptr))
            return {};
        return Kilobytes(static_cast<double>(frei.QuadPart));
    }
    return Kilobytes(static_cast<double>(Ordnergroesse(ordner)));
}

std::wstring qx::AttributTextAusWert(unsigned long attribute)
{
    // The mask removes higher platform bits that would spoil the match: 128, the platform's own
    // "normal", becomes 0, and 0x2020 becomes 32. Read-only plus archive stays 33, matches no case
    // and leaves the number with a blank after it.
    const unsigned long wert = attribute & 0x3F;
    const wchar_t* wort = L"";
    switch (wert) {
    case 0: wort = L"Normal"; break;
    case FILE_ATTRIBUTE_READONLY: wort = L"Schreibgeschützt"; break;
    case FILE_ATTRIBUTE_HIDDEN: wort = L"Versteckt"; break;
    case FILE_ATTRIBUTE_SYSTEM: wort = L"Systemdatei"; break;
    case FILE_ATTRIBUTE_DIRECTORY: wort = L"Ordner"; break;
    case FILE_ATTRIBUTE_ARCHIVE: wort = L"Seit der letzten Sicherung geändert."; break;
    }
    return std::to_wstring(wert) + L" " + wort;
}

std::wstring AttributText(const std::wstring& pfad)
{
    const auto daten = Eintrag(pfad);
    // A bare file name would be looked up in the current folder, so it is refused; a folder is
    // accepted without "\".
    if (!daten || (!IstOrdner(*daten) && pfad.find(L'\\') == std::wstring::npos))
        return {};
    return qx::AttributTextAusWert(daten->dwFileAttributes);
}

std::wstring DateiDatumTextStandard(const std::wstring& pfad)
{
    const auto daten = Eintrag(pfad);
    if (!daten || IstOrdner(*daten))
        return {};
    return FormatDatum(Ortszeit(daten->ftLastWriteTime), Zeitformat);
}

std::wstring DateiDatumVergleich(const std::wstring& pfad1, const std::wstring& pfad2)
{
    const auto zeit1 = Zeitstempel(pfad1), zeit2 = Zeitstempel(pfad2);
    if (!zeit1 || !zeit2)
        return {};
    const long long s1 = Sekunden(*zeit1), s2 = Sekunden(*zeit2);
    return s1 < s2 ? L"<" : s1 == s2 ? L"=" : L">";
}

long long DateiAlterTage(const std::wstring& pfad)
{
    WIN32_FILE_ATTRIBUTE_DATA daten{};
    if (!GetFileAttributesExW(pfad.c_str(), GetFileExInfoStandard, &daten))
        return 0;
    FILETIME jetzt;
    GetSystemTimeAsFileTime(&jetzt);
    const auto wert = [](const FILETIME& t) { return (static_cast<ULONGLONG>(t.dwHighDateTime) << 32) | t.dwLowDateTime; };
    const ULONGLONG a = wert(daten.ftLastWriteTime), b = wert(jetzt);
    // Both times are UTC, so daylight saving does not matter. A day has 864000000000 steps of 100
    // ns, and 36 hours give 1. The comparison also keeps the unsigned subtraction from wrapping
    // when the file's time lies in the future.
    return b > a ? static_cast<long long>((b - a) / 864000000000ULL) : 0;
}

long long DateiZeitDifferenz(const std::wstring& pfad1, const std::wstring& pfad2, const std::wstring& einheit)
{
    const auto zeit1 = Zeitstempel(pfad1), zeit2 = Zeitstempel(pfad2);
    if (!zeit1 || !zeit2)
        return 0;
    const long long s1 = Sekunden(*zeit1), s2 = Sekunden(*zeit2);
    const long long tag1 = s1 / 86400, tag2 = s2 / 86400;
    // Months are numbered continuously with January as a multiple of 12, so dividing by 3 falls on
    // quarter starts. December 2023 is 24287 and January 2024 is 24288: one month apart, and
    // quarters 8095 and 8096.
    const long long monate1 = zeit1->wYear * 12LL + zeit1->wMonth - 1;
    const long long monate2 = zeit2->wYear * 12LL + zeit2->wMonth - 1;
    const std::wstring art = Klein(einheit);
    if (art.empty() || art == L"s")
        return s2 - s1;
    // Each side is divided before subtracting, which counts boundaries crossed and not elapsed
    // time: 10:59:59 to 11:00:00 is one minute and also one hour.
    if (art == L"n")
        return s2 / 60 - s1 / 60;
    if (art == L"h")
        return s2 / 3600 - s1 / 3600;
    if (art == L"d" || art == L"y")
        return tag2 - tag1;
    // Here full periods of seven days count, so six days give 0 whichever weekdays they span.
    if (art == L"w")
        return (tag2 - tag1) / 7;
    // Adding 1 moves the step to Sunday: day 5, a Saturday, gives 6 / 7 = 0, and day 6 gives 7 / 7
    // = 1.
    if (art == L"ww")  // weeks begin on Sunday; 1 January 1601 was a Monday
        return (tag2 + 1) / 7 - (tag1 + 1) / 7;
    if (art == L"m")
        return monate2 - monate1;
    if (art == L"q")
        return monate2 / 3 - monate1 / 3;
    if (art == L"yyyy")
        return zeit2->wYear - zeit1->wYear;
    return 0;
}

long SekundenInTageAlt() { return 0; }
