/*
 * Joins a program and a file into one command line: Befehlszeile trims and quotes the program part
 * and leaves the file to DateiArgument.
 */
#include "quendrix/start/befehlszeile.h"

namespace qx {

namespace {

std::wstring OhneAnfuehrungszeichen(const std::wstring& text)
{
    std::wstring ergebnis;
    for (const wchar_t c : text)
        if (c != L'"')
            ergebnis += c;
    return ergebnis;
}

}  // namespace

std::wstring DateiArgument(const std::wstring& datei)
{
    std::wstring argument = L"\"" + OhneAnfuehrungszeichen(datei);
    // Backslashes before a quote escape it; doubled they stand for themselves.
    const auto letztes = argument.find_last_not_of(L'\\');
    argument.append(argument.size() - 1 - letztes, L'\\');
    return argument + L"\"";
}

std::wstring Befehlszeile(const std::wstring& programm, const std::wstring& datei)
{
    // For a program of blanks only, npos + 1 wraps to 0 and the program part is empty.
    std::wstring zeile = programm.substr(0, programm.find_last_not_of(L' ') + 1);
    if (zeile.find(L' ') != std::wstring::npos && !zeile.starts_with(L'"'))
        zeile = L"\"" + zeile + L"\"";
    // A file of nothing but quotes counts as no file.
    if (OhneAnfuehrungszeichen(datei).empty())
        return zeile;
    if (!zeile.empty())
        zeile += L' ';
    return zeile + DateiArgument(datei);
}

}  // namespace qx
