/*
 * Joins program and file into one command line, quoting the two parts separately.
 */
#include "common/util/befehlszeile.h"

#include "common/platform/befehlszeile.h"
#include "common/util/texte.h"

namespace qx {

std::wstring Befehlszeile(const std::wstring& programm, const std::wstring& datei)
{
    // For an empty or all-blank program find_last_not_of gives npos, and npos + 1 is 0, so nothing
    // remains.
    std::wstring zeile = programm.substr(0, programm.find_last_not_of(L' ') + 1);
    if (zeile.find(L' ') != std::wstring::npos && !zeile.starts_with(L'"'))
        zeile = L"\"" + zeile + L"\"";
    const std::wstring argument = ErsetzenAlle(datei, L"\"", L"");
    if (argument.empty())
        return zeile;
    if (!zeile.empty())
        zeile += L' ';
    return zeile + ArgumentQuoten(argument);
}

}  // namespace qx
