/*
 * Turns a typed colour word into the text and colour of a settings box, and a colour text into the
 * form a page carries. DiaFarbeUebersetzen takes a "#" text first, then a plain number, then a
 * table name. Only when these fail does it replace words and try number and name again.
 */
#include "shared_windows/album/diafarben.h"

#include "common/util/farben.h"
#include "common/util/texte.h"

#include <cwctype>

namespace qx {

namespace {

bool Zahl(const std::wstring& text)
{
    // Nine digits at most keep the value below 1000000000, so std::stoul in AusZahl cannot
    // overflow.
    if (text.empty() || text.size() > 9)
        return false;
    for (wchar_t c : text)
        if (!std::iswdigit(c))
            return false;
    return true;
}

Diafarbe AusZahl(const std::wstring& zahl)
{
    const COLORREF farbe = COLORREF(std::stoul(zahl)) & 0xFFFFFF;
    return {FarbeAlsHtml(farbe), farbe};
}

std::optional<Diafarbe> AusTabelle(const std::wstring& text)
{
    std::wstring name = text;
    if (const auto zahl = FarbnameUmrechnen(name, 3); zahl && Zahl(*zahl))
        return AusZahl(*zahl);
    return std::nullopt;
}

}  // namespace

Diafarbe DiaFarbeUebersetzen(const std::wstring& text)
{
    std::wstring t = Klein(text);
    if (t.starts_with(L"#"))
        return {Gross(text), std::nullopt};
    if (Zahl(t))
        return AusZahl(t);
    // Asked before any replacement, which would break up a compound name: "darkblue" would become
    // "dark16711680".
    if (auto farbe = AusTabelle(t))
        return *farbe;
    const std::pair<const wchar_t*, const wchar_t*> deutsch[] = {
        {L"rot", L"red"},     {L"weiß", L"white"},  {L"weiss", L"white"},  {L"schwarz", L"black"}, {L"grün", L"green"},
        {L"gelb", L"yellow"}, {L"silber", L"silver"}, {L"blau", L"blue"}, {L"grau", L"gray"},     {L"braun", L"brown"},
    };
    for (const auto& [wort, englisch] : deutsch)
        t = ErsetzenAlle(t, wort, englisch);
    const std::pair<const wchar_t*, const wchar_t*> zahlen[] = {
        {L"red", L"255"},         {L"white", L"16777215"}, {L"black", L"0"},
        {L"green", L"32768"},     {L"yellow", L"65535"},   {L"silver", L"12632256"},
        {L"blue", L"16711680"},   {L"gray", L"8421504"},   {L"brown", L"2763429"},
    };
    for (const auto& [wort, zahl] : zahlen)
        t = ErsetzenAlle(t, wort, zahl);
    // "rotblau" has become "25516711680" here, eleven digits, so Zahl refuses it; "rotrot" gives
    // 255255, which passes as a colour number.
    if (Zahl(t))
        return AusZahl(t);
    if (auto farbe = AusTabelle(t))
        return *farbe;
    return {Gross(t), std::nullopt};
}

std::wstring DiaFarbeFuerSeite(const std::wstring& text)
{
    if (!text.starts_with(L"#"))
        return text;
    std::wstring farbe = text;
    return HtmlFarbeNormieren(farbe, L"#");
}

}  // namespace qx
