#pragma once

#include <array>
#include <string>

// The version block of a program file as German text. nurVersion gives only the line
// "Produktversion: " with the file version and CRLF; otherwise one line per value
// ("Firmenname: ...", ...), the file's date and today's date. A file without a version
// block gives "Keine genauere Produkt-Beschreibung vorhanden!".
std::wstring DateiVersionsInfo(const std::wstring& pfad, bool nurVersion);

namespace qx {

// The eight values of a version block in the order the text lists them: CompanyName,
// FileDescription, FileVersion, InternalName, LegalCopyright, OriginalFileName,
// ProductName, ProductVersion.
using Versionswerte = std::array<std::wstring, 8>;

// The text of DateiVersionsInfo from the values and the two date texts.
std::wstring VersionsText(const Versionswerte& werte, const std::wstring& dateiDatum, const std::wstring& heute,
                          bool nurVersion);

// "040704B0" for the locale 0x0407 and the code page 1200: upper-case hexadecimal,
// eight digits.
std::wstring VersionsSchluessel(unsigned short sprache, unsigned short codeseite);

}  // namespace qx
