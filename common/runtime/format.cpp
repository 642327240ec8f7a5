/*
 * Turns numbers and SYSTEMTIME values into German text. A double is first broken into a string of
 * decimal digits with a point position; rounding works on those digits, and only then is the text
 * laid out, either by a pattern or in the fixed Str and CStr shapes. Dates take one pass over
 * their pattern, with the weekday and the day of the year derived from a day count. The one
 * mutable state that outlives a call is the clock pointer Jetzt looks at.
 */
#include "common/runtime/format.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

constexpr wchar_t Dezimalzeichen = L',';
constexpr wchar_t Tausenderzeichen = L'.';
constexpr wchar_t Datumstrenner = L'.';
constexpr wchar_t Zeittrenner = L':';

// A non-negative number as decimal digits: 0.ziffern x 10^punkt, no leading zeros,
// no trailing zeros; zero has no digits.
struct Dezimal {
    // 1234.5 is "12345" with punkt 4, 1200 is "12" with punkt 4, and 0.05 is "5" with punkt -1.
    std::string ziffern;
    int punkt = 0;

    // Dropping zeros at the back leaves the value alone, because punkt is counted from the front
    // of the digits.
    void Kuerzen()
    {
        while (!ziffern.empty() && ziffern.back() == '0')
            ziffern.pop_back();
        if (ziffern.empty())
            punkt = 0;
    }

    // Rounds to the given number of decimal places, halves away from zero.
    void Runden(int stellen)
    {
        // How many leading digits survive. For 0.05 at one place that is -1 + 1 = 0: no digit is
        // kept, but the first one still decides the rounding, and the result is 0.1.
        const int behalten = punkt + stellen;
        if (behalten >= static_cast<int>(ziffern.size()))
            return;
        // The first digit lies more than one place behind the last one kept, so the value is below
        // half a unit and becomes zero: 0.004 at one place gives -2 + 1 = -1.
        if (behalten < 0) {
            ziffern.clear();
            punkt = 0;
            return;
        }
        const bool aufrunden = ziffern[behalten] >= '5';
        ziffern.resize(behalten);
        if (aufrunden) {
            // Carries through trailing nines. 9.99 at one place keeps "99", which turns into "00";
            // no digit is left to raise, so a "1" goes in front and punkt grows from 1 to 2,
            // giving 10.
            int i = behalten - 1;
            for (; i >= 0 && ziffern[i] == '9'; --i)
                ziffern[i] = '0';
            if (i >= 0) {
                ++ziffern[i];
            } else {
                ziffern.insert(ziffern.begin(), '1');
                ++punkt;
            }
        }
        Kuerzen();
    }

    // The digit at an index of ziffern, '0' past its end.
    char Ziffer(int index) const
    {
        return index >= 0 && index < static_cast<int>(ziffern.size()) ? ziffern[index] : '0';
    }

    // Empty for a value below 1; callers add a zero where they want one. Digits that were cut off
    // as trailing zeros come back through Ziffer, so "12" with punkt 4 gives "1200".
    std::string Ganzteil() const
    {
        std::string teil;
        for (int i = 0; i < punkt; ++i)
            teil += Ziffer(i);
        return teil;
    }

    // A negative punkt stands for zeros between the point and the first digit: "5" with punkt -1
    // gives "05".
    std::string Nachkomma() const
    {
        std::string teil;
        for (int i = std::max(punkt, 0); i < static_cast<int>(ziffern.size()); ++i)
            teil += ziffern[i];
        return std::string(std::max(-punkt, 0), '0') + teil;
    }
};

// Whole numbers below 1E15 exactly, everything else to 15 significant digits.
Dezimal Zerlegen(double wert)
{
    Dezimal d;
    // The sign is lost here, so callers take it from the double they passed in.
    wert = std::fabs(wert);
    // Infinity and NaN get the same empty digits as zero and are shown like it.
    if (wert == 0 || !std::isfinite(wert))
        return d;
    char puffer[40];
    // Such a number has at most 15 digits, so "%.0f" writes it in full without an exponent.
    if (wert < 1e15 && wert == std::floor(wert)) {
        std::snprintf(puffer, sizeof puffer, "%.0f", wert);
        d.ziffern = puffer;
        d.punkt = static_cast<int>(d.ziffern.size());
    } else {
        // One digit before the point and 14 after it make 15 significant digits, which hides
        // binary noise: 0.1 + 0.2 gives just "3" with punkt 0.
        std::snprintf(puffer, sizeof puffer, "%.14e", wert);
        const std::string text = puffer;
        const size_t e = text.find('e');
        // Skips the character at index 1 whatever it is, so the decimal sign of the C locale does
        // not matter.
        d.ziffern = text.substr(0, 1) + text.substr(2, e - 2);
        // printf puts one digit before the point while Dezimal puts none, hence the 1 added to the
        // exponent.
        d.punkt = std::atoi(text.c_str() + e + 1) + 1;
    }
    d.Kuerzen();
    return d;
}

// Widens each char by itself, which is right for the ASCII digits passed here but not for encoded
// text.
std::wstring Breit(const std::string& text) { return std::wstring(text.begin(), text.end()); }

// Str and CStr share the digits; they differ in the blank, the decimal sign and the
// zero before it.
std::wstring ZahlAlsText(double wert, bool mitLeerzeichen, wchar_t dezimal, bool nullVorKomma)
{
    Dezimal d = Zerlegen(wert);
    d.Runden(15 - d.punkt);  // 15 significant digits
    std::wstring text = wert < 0 && !d.ziffern.empty() ? L"-" : (mitLeerzeichen ? L" " : L"");
    if (d.ziffern.empty())
        return text + L"0";
    const int exponent = d.punkt - 1;
    // 0.0001 has punkt -3, so exponent -4, and is still written out; 0.00001 has exponent -5 and
    // becomes 1E-05.
    if (exponent >= 15 || exponent < -4) {
        text += static_cast<wchar_t>(d.ziffern[0]);
        if (d.ziffern.size() > 1)
            text += dezimal + Breit(d.ziffern.substr(1));
        wchar_t hoch[8];
        std::swprintf(hoch, 8, L"E%c%02d", exponent < 0 ? L'-' : L'+', std::abs(exponent));
        return text + hoch;
    }
    const std::string ganz = d.Ganzteil();
    const std::string nachkomma = d.Nachkomma();
    text += ganz.empty() && nullVorKomma ? L"0" : Breit(ganz);
    if (!nachkomma.empty())
        text += dezimal + Breit(nachkomma);
    return text;
}

// A number pattern split into its parts.
struct Zahlmuster {
    std::wstring vorne, hinten;
    int ganzMindestens = 0;      // whole digits shown at least: from the leftmost "0" on
    bool gruppieren = false;
    bool punkt = false;
    int nachkommaStellen = 0;    // "0" and "#" after the point
    int nachkommaMindestens = 0; // up to the last "0" after the point
    bool platzhalter = false;
};

// Splits the pattern in one pass. The first digit placeholder or point sets platzhalter, and from
// then on literals go to hinten, so a character standing between two placeholders ends up behind
// the number.
Zahlmuster ZahlmusterLesen(std::wstring_view muster)
{
    Zahlmuster m;
    int ganzStellen = 0;
    int ersteNull = -1;  // index of the leftmost "0" among the whole-part placeholders
    auto literal = [&m](wchar_t c) { (m.platzhalter ? m.hinten : m.vorne) += c; };
    for (size_t i = 0; i < muster.size(); ++i) {
        const wchar_t c = muster[i];
        if (c == L'0' || c == L'#') {
            m.platzhalter = true;
            if (m.punkt) {
                ++m.nachkommaStellen;
                if (c == L'0')
                    m.nachkommaMindestens = m.nachkommaStellen;
            } else {
                if (c == L'0' && ersteNull < 0)
                    ersteNull = ganzStellen;
                ++ganzStellen;
            }
        } else if (c == L'.' && !m.punkt) {
            m.punkt = true;
            // A point counts as a placeholder, so a pattern of "." alone still shows the number.
            m.platzhalter = true;
        } else if (c == L',' && !m.punkt) {
            // The comma's place within the whole part has no effect. After the point a comma is an
            // ordinary literal, as is a second point.
            m.gruppieren = true;
        } else if (c == L'\\' && i + 1 < muster.size()) {
            literal(muster[++i]);
        } else if (c == L'"') {
            // Without a closing quote the text runs to the end of the pattern.
            for (++i; i < muster.size() && muster[i] != L'"'; ++i)
                literal(muster[i]);
        } else {
            literal(c);
        }
    }
    // "#,##0" has four whole placeholders with the first "0" at index 3, so one digit is the
    // minimum; "0##" gives three.
    if (ersteNull >= 0)
        m.ganzMindestens = ganzStellen - ersteNull;
    return m;
}

std::wstring Gruppiert(const std::string& ziffern)
{
    std::wstring text;
    for (size_t i = 0; i < ziffern.size(); ++i) {
        // Counts from the right: with 1234567 the separator goes in where 6 and 3 digits remain,
        // giving 1.234.567.
        if (i > 0 && (ziffern.size() - i) % 3 == 0)
            text += Tausenderzeichen;
        text += static_cast<wchar_t>(ziffern[i]);
    }
    return text;
}

// Day count of a civil date (proleptic Gregorian), for weekday and day of the year.
long TageSeitEpoche(int jahr, int monat, int tag)
{
    // The year is taken to begin in March, so that a leap day is its last day; January and
    // February belong to the year before.
    jahr -= monat <= 2;
    // Division that rounds down for negative years too, which keeps yoe within 0 to 399.
    const long era = (jahr >= 0 ? jahr : jahr - 399) / 400;
    const long yoe = jahr - era * 400;
    const long doy = (153 * (monat + (monat > 2 ? -3 : 9)) + 2) / 5 + tag - 1;
    const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 400 years have 146097 days. For 1970-01-01 era is 4 and doe 135080, and 584388 + 135080 -
    // 719468 gives day 0.
    return era * 146097 + doe - 719468;
}

int Wochentag(const SYSTEMTIME& z)  // 0 = Sunday
{
    const long tage = TageSeitEpoche(z.wYear, z.wMonth, z.wDay);  // 1970-01-01 was a Thursday
    // tage % 7 can be negative, down to -6; adding 11 makes it positive and turns day 0 into 4,
    // Thursday.
    return static_cast<int>(((tage % 7) + 11) % 7);
}

const wchar_t* const TagKurz[] = {L"So", L"Mo", L"Di", L"Mi", L"Do", L"Fr", L"Sa"};
const wchar_t* const TagLang[] = {L"Sonntag", L"Montag", L"Dienstag", L"Mittwoch",
                                  L"Donnerstag", L"Freitag", L"Samstag"};
const wchar_t* const MonatKurz[] = {L"Jan", L"Feb", L"Mrz", L"Apr", L"Mai", L"Jun",
                                    L"Jul", L"Aug", L"Sep", L"Okt", L"Nov", L"Dez"};
const wchar_t* const MonatLang[] = {L"Januar", L"Februar", L"März", L"April", L"Mai", L"Juni",
                                    L"Juli", L"August", L"September", L"Oktober", L"November",
                                    L"Dezember"};

std::wstring Zahl(int wert, int stellen)
{
    wchar_t puffer[16];
    std::swprintf(puffer, 16, L"%0*d", stellen, wert);
    return puffer;
}

wchar_t Klein(wchar_t c) { return c >= L'A' && c <= L'Z' ? static_cast<wchar_t>(c + 32) : c; }

}  // namespace

std::wstring FormatZahl(double wert, std::wstring_view muster)
{
    if (muster.empty())
        return CStrZahl(wert);
    const Zahlmuster m = ZahlmusterLesen(muster);
    // With no place for digits the number is not shown at all; every literal is in vorne then.
    if (!m.platzhalter)
        return m.vorne;

    Dezimal d = Zerlegen(wert);
    // Must come before the split into whole and decimal digits, since a carry can cross the point:
    // 9.996 with "0.00" becomes 10,00.
    d.Runden(m.nachkommaStellen);

    std::string ganz = d.Ganzteil();
    if (static_cast<int>(ganz.size()) < m.ganzMindestens)
        ganz.insert(0, m.ganzMindestens - ganz.size(), '0');
    std::string nachkomma = d.Nachkomma();
    // Filled up to all decimal places first, then optional zeros are taken off again: 1.5 with
    // "0.0##" goes from "500" to "5", as one place is required.
    nachkomma.resize(m.nachkommaStellen, '0');
    while (static_cast<int>(nachkomma.size()) > m.nachkommaMindestens && nachkomma.back() == '0')
        nachkomma.pop_back();

    // A negative number that rounds to zero loses its minus: -0.4 with "0" gives "0". The minus
    // stands before the literals in front.
    std::wstring text = wert < 0 && !d.ziffern.empty() ? L"-" : L"";
    text += m.vorne;
    text += m.gruppieren ? Gruppiert(ganz) : Breit(ganz);
    if (m.punkt)
        text += Dezimalzeichen + Breit(nachkomma);
    return text + m.hinten;
}

std::wstring FormatDatum(const SYSTEMTIME& z, std::wstring_view muster)
{
    std::wstring text;
    bool nachStunde = false;  // an "m" now means minutes
    for (size_t i = 0; i < muster.size();) {
        const wchar_t c = Klein(muster[i]);
        size_t lauf = 1;
        while (i + lauf < muster.size() && Klein(muster[i + lauf]) == c)
            ++lauf;
        // How many pattern characters this step uses up. A longer run is read in pieces, so
        // "ddddd" is "dddd" followed by "d".
        size_t n = 1;
        bool zeitwort = true;
        switch (c) {
        case L'd':
            n = std::min<size_t>(lauf, 4);
            text += n == 4 ? TagLang[Wochentag(z)] : n == 3 ? TagKurz[Wochentag(z)] : Zahl(z.wDay, static_cast<int>(n));
            break;
        case L'm':
            n = std::min<size_t>(lauf, 4);
            // Only m and mm can be minutes; mmm and mmmm name the month even after an hour.
            if (nachStunde && n <= 2)
                text += Zahl(z.wMinute, static_cast<int>(n));
            else if (n >= 3)
                text += (n == 4 ? MonatLang : MonatKurz)[(z.wMonth + 11) % 12];
            else
                text += Zahl(z.wMonth, static_cast<int>(n));
            break;
        case L'y':
            // "yyy" is read as "yy" and then "y". The day of the year is the distance from 1
            // January plus 1, so 1 March of a leap year is 61.
            n = lauf >= 4 ? 4 : lauf >= 2 ? 2 : 1;
            if (n == 4)
                text += Zahl(z.wYear, 4);
            else if (n == 2)
                text += Zahl(z.wYear % 100, 2);
            else
                text += Zahl(TageSeitEpoche(z.wYear, z.wMonth, z.wDay) - TageSeitEpoche(z.wYear, 1, 1) + 1, 1);
            break;
        case L'h':
        case L'n':
        case L's':
            n = std::min<size_t>(lauf, 2);
            text += Zahl(c == L'h' ? z.wHour : c == L'n' ? z.wMinute : z.wSecond, static_cast<int>(n));
            break;
        default:
            zeitwort = false;
            if (c == L'/')
                text += Datumstrenner;
            else if (c == L':')
                text += Zeittrenner;
            else if (c == L'\\' && i + 1 < muster.size())
                text += muster[++i];
            else if (c == L'"') {
                // Stops on the closing quote, which the common step at the end of the loop then
                // passes.
                for (++i; i < muster.size() && muster[i] != L'"'; ++i)
                    text += muster[i];
            } else
                text += muster[i];
        }
        // Literals leave the flag alone, so "hh:mm" finds minutes. Any other letter clears it: in
        // "hh:mm mm" the second mm is the month.
        if (zeitwort)
            nachStunde = c == L'h';
        i += n;
    }
    return text;
}

namespace {
SYSTEMTIME (*jetztUhr)() = nullptr;
}  // namespace

void JetztUhrSetzen(SYSTEMTIME (*uhr)()) { jetztUhr = uhr; }

SYSTEMTIME Jetzt()
{
    if (jetztUhr)
        return jetztUhr();
    SYSTEMTIME jetzt{};
    GetLocalTime(&jetzt);
    return jetzt;
}

// -0.5 gives "-.5" here and "-0,5" from CStrZahl.
std::wstring StrZahl(double wert) { return ZahlAlsText(wert, true, L'.', false); }

std::wstring CStrZahl(double wert) { return ZahlAlsText(wert, false, Dezimalzeichen, true); }
