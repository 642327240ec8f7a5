/*
 * Keeps the time of a check as text and decides from it whether the next one is due. Day
 * arithmetic runs on FILETIME ticks of 100 ns: Takte and AusTakten convert there and back.
 */
#include "quendrix/versionen/pruefzeit.h"

#include "common/runtime/format.h"

#include <cstdio>

namespace quendrix {

namespace {

// 86,400 seconds of 10,000,000 ticks each.
constexpr long long kTakteJeTag = 864'000'000'000LL;

long long Takte(const SYSTEMTIME& zeit)
{
    FILETIME ft{};
    SystemTimeToFileTime(&zeit, &ft);
    return static_cast<long long>((static_cast<unsigned long long>(ft.dwHighDateTime) << 32) | ft.dwLowDateTime);
}

SYSTEMTIME AusTakten(long long takte)
{
    const FILETIME ft{static_cast<DWORD>(takte & 0xFFFFFFFF), static_cast<DWORD>(takte >> 32)};
    SYSTEMTIME zeit{};
    FileTimeToSystemTime(&ft, &zeit);
    return zeit;
}

}  // namespace

std::wstring PruefzeitText(const SYSTEMTIME& zeit) { return FormatDatum(zeit, L"yyyy-mm-dd hh:nn:ss"); }

std::optional<SYSTEMTIME> PruefzeitLesen(const std::wstring& text)
{
    int jahr = 0, monat = 0, tag = 0, stunde = 0, minute = 0, sekunde = 0;
    if (swscanf(text.c_str(), L"%d-%d-%d %d:%d:%d", &jahr, &monat, &tag, &stunde, &minute, &sekunde) != 6)
        return std::nullopt;
    SYSTEMTIME zeit{};
    zeit.wYear = static_cast<WORD>(jahr);
    zeit.wMonth = static_cast<WORD>(monat);
    zeit.wDay = static_cast<WORD>(tag);
    zeit.wHour = static_cast<WORD>(stunde);
    zeit.wMinute = static_cast<WORD>(minute);
    zeit.wSecond = static_cast<WORD>(sekunde);
    FILETIME pruefen{};
    // The conversion serves as the calendar check: 30 February passes the scan above but fails
    // here.
    if (!SystemTimeToFileTime(&zeit, &pruefen))
        return std::nullopt;
    return zeit;
}

long long Tagesgrenzen(const SYSTEMTIME& von, const SYSTEMTIME& bis)
{
    // Each side is cut to whole days first, so 23:59 to 00:01 of the next day gives 1, and 00:01
    // to 23:59 of one day gives 0.
    return Takte(bis) / kTakteJeTag - Takte(von) / kTakteJeTag;
}

SYSTEMTIME TageSpaeter(const SYSTEMTIME& zeit, int tage) { return AusTakten(Takte(zeit) + tage * kTakteJeTag); }

bool PruefungFaellig(const std::wstring& gespeichert, const SYSTEMTIME& jetzt)
{
    const auto zeit = PruefzeitLesen(gespeichert);
    // A check stored on Monday, at whatever hour, is due from Wednesday 00:00 on. A stored time in
    // the future gives a negative number and is not due.
    return !zeit || Tagesgrenzen(*zeit, jetzt) > 1;
}

}  // namespace quendrix
