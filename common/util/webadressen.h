#pragma once

#include <string>

// The maker's web addresses and opening a web address in the user's browser.

// The maker's web page ("Optionen\Webseite") and the download address of a package on
// the maker's web server ("Optionen\Webserver", "/Trelmark/software/" and the package).
std::wstring HerstellerWebseite();
std::wstring HerstellerDownload(const std::wstring& paket);
// The maker's web server without a final "/".
std::wstring HerstellerServer();

namespace qx {

// An address of the form "http://" or "https://" (scheme in any case), a host of
// letters, digits, "." and "-" with an optional ":" port, and an optional path of
// printable characters without blanks, quotes, angle brackets or backslashes.
bool WebadresseGueltig(const std::wstring& adresse);

// Opens a well-formed address with the shell's "open" verb; anything else is refused
// (false) without reaching the shell.
bool WebadresseOeffnen(const std::wstring& adresse);

}  // namespace qx
