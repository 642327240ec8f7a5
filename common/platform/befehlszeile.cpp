/*
 * Builds and splits command lines: one function quotes a single argument, the other separates the
 * program from its parameters without interpreting backslashes or the parameters' own quotes.
 */
#include "common/platform/befehlszeile.h"

namespace qx {

std::wstring ArgumentQuoten(const std::wstring& argument)
{
    std::wstring ergebnis = L"\"";
    // Backslashes are held back until the next character shows whether they must be doubled.
    size_t schraegstriche = 0;
    for (const wchar_t zeichen : argument) {
        if (zeichen == L'\\') {
            ++schraegstriche;
            continue;
        }
        // One backslash before a quote becomes three: two for the backslash itself and one for the
        // quote.
        if (zeichen == L'"')
            ergebnis.append(2 * schraegstriche + 1, L'\\');
        else
            ergebnis.append(schraegstriche, L'\\');
        ergebnis += zeichen;
        schraegstriche = 0;
    }
    ergebnis.append(2 * schraegstriche, L'\\');
    ergebnis += L'"';
    return ergebnis;
}

Befehlsteile BefehlszeileTeilen(const std::wstring& befehlszeile)
{
    constexpr const wchar_t* Leer = L" \t";
    const size_t anfang = befehlszeile.find_first_not_of(Leer);
    if (anfang == std::wstring::npos)
        return {};
    size_t programmAnfang = anfang;
    size_t programmEnde;
    size_t rest;
    if (befehlszeile[anfang] == L'"') {
        programmAnfang = anfang + 1;
        programmEnde = befehlszeile.find(L'"', programmAnfang);
        if (programmEnde == std::wstring::npos)
            programmEnde = befehlszeile.size();
        // With no closing quote this is one past the end; the size check below catches it and the
        // parameters stay empty.
        rest = programmEnde + 1;
    } else {
        programmEnde = befehlszeile.find_first_of(Leer, anfang);
        if (programmEnde == std::wstring::npos)
            programmEnde = befehlszeile.size();
        rest = programmEnde;
    }
    Befehlsteile teile{befehlszeile.substr(programmAnfang, programmEnde - programmAnfang), L""};
    const size_t parameter = rest < befehlszeile.size() ? befehlszeile.find_first_not_of(Leer, rest) : std::wstring::npos;
    if (parameter != std::wstring::npos)
        teile.Parameter = befehlszeile.substr(parameter);
    return teile;
}

}  // namespace qx
