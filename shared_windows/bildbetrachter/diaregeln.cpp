/*
 * Holds the viewers' rules as functions without state or controls: stepping through a list,
 * reading a size text and deciding what it leads to, and building a file pattern. BildformatLesen
 * turns text into a Bildformat, and FormatFolge turns that into flags and a pixel size for the
 * window to carry out.
 */
#include "shared_windows/bildbetrachter/diaregeln.h"

#include "common/runtime/val.h"
#include "common/util/pfade.h"

#include <algorithm>
#include <cstdio>
#include <cwctype>

namespace qx {

int DiaIndexNach(int index, int anzahl, DiaSchritt schritt)
{
    if (anzahl <= 0)
        return 0;
    switch (schritt) {
    case DiaSchritt::Anfang: return 0;
    // Wraps at the start: of 5 entries, 0 goes to 4, and so does an index outside the list.
    case DiaSchritt::Vorher: return index <= 0 || index >= anzahl ? anzahl - 1 : index - 1;
    // Of 5 entries this is 2, of 4 the lower middle, 1.
    case DiaSchritt::Mitte: return (anzahl - 1) / 2;
    case DiaSchritt::Nachher: return index + 1 >= anzahl || index < 0 ? 0 : index + 1;
    case DiaSchritt::Ende: return anzahl - 1;
    }
    return 0;
}

Formatfolge FormatFolge(const Bildformat& format, int bildBreite, int bildHoehe)
{
    using Art = Bildformat::Art;
    const bool bild = bildBreite > 0 && bildHoehe > 0;
    switch (format.art) {
    case Art::Abbrechen: return {true, true, false, 0, 0, true};
    case Art::Fenster: return {true, false, true, 0, 0, true};
    // With the picture's size unknown the bar still closes, but 0 x 0 leaves the picture area
    // unchanged.
    case Art::Original: return {true, false, false, bild ? bildBreite : 0, bild ? bildHoehe : 0, true};
    case Art::Verhaeltnis:
        if (!bild)
            return {};
        // The numbers are factors: "2 : 2" turns 100 x 75 into 200 x 150.
        return {false, false, false, format.a * bildBreite, format.b * bildHoehe, true};
    case Art::Groesse: return {false, false, false, format.a, format.b, true};
    case Art::Nichts: return {};
    }
    return {};
}

Bildformat BildformatLesen(const std::wstring& text)
{
    std::wstring t;
    for (wchar_t c : text)
        if (c != L' ')
            t += wchar_t(std::towlower(c));
    using Art = Bildformat::Art;
    // The words come before the search for "x", since "B x H im Original-Format" contains one.
    if (t.find(L"abbrechen") != std::wstring::npos)
        return {Art::Abbrechen};
    if (t.find(L"fenster-format") != std::wstring::npos)
        return {Art::Fenster};
    if (t.find(L"original") != std::wstring::npos)
        return {Art::Original};
    const size_t doppelpunkt = t.find(L':');
    const size_t x = t.find(L'x');
    // A colon alone means a ratio; "32 x 32 [1:1]" has both signs and is read as a size.
    if (doppelpunkt != std::wstring::npos && x == std::wstring::npos) {
        const int a = int(ValGanz(t.substr(0, doppelpunkt)));
        const int b = int(ValGanz(t.substr(doppelpunkt + 1)));
        return a > 0 && b > 0 ? Bildformat{Art::Verhaeltnis, a, b} : Bildformat{};
    }
    if (x == std::wstring::npos)
        return {};
    const int a = int(ValGanz(t.substr(0, x)));
    const int b = int(ValGanz(t.substr(x + 1)));
    return a > 0 && b > 0 ? Bildformat{Art::Groesse, a, b} : Bildformat{};
}

std::vector<std::wstring> BildformatListe(const std::wstring& letztesFormat)
{
    // The placeholder holds no numbers, so BildformatLesen gets no format from it.
    const std::wstring f = letztesFormat.empty() ? L"B x H" : letztesFormat;
    return {L"[ Abbrechen ]", L"B x H im Original-Format", L"B x H im Fenster-Format", f + L"  [letztes Format]",
            L"2 : 2 [Vergrößerung]", L"4 : 4", L"6 : 6", L"32 x 32   [1:1]", L"40 x 30   [4:3 TV-Format Klassisch]",
            L"60 x 45", L"80 x 60", L"100 x 75", L"120 x 80", L"160 x 120", L"200 x 150", L"320 x 240", L"400 x 300",
            L"600 x 480", L"800 x 600", L"1000 x 750", L"1024 x 768", L"1280 x 1024",
            L"1024 x 576   [16:9 TV-Format Breitbild]", L"16:9   [TV-Format Breitbild]", L"16:10   [TV-Format Breitbild]",
            L"4:3   [TV-Format Klassisch]", L"[ Abbrechen ]"};
}

std::wstring DiaMuster(const std::wstring& pfad, int jahr)
{
    const std::wstring endung = EndungTeil(pfad);
    std::wstring name = DateinameTeil(pfad);
    std::replace(name.begin(), name.end(), L',', L'.');
    const double n = Val(name);
    wchar_t zahl[32];
    // "12,5 See.jpg" gives "12.5*.jpg"; "See.jpg" with the year 2020 gives "2020*.jpg".
    if (n == 0)
        swprintf(zahl, 32, L"%04d", jahr);
    else
        swprintf(zahl, 32, L"%.15g", n);
    return std::wstring(zahl) + (endung.empty() ? L"*.bmp" : L"*." + endung);
}

}  // namespace qx
