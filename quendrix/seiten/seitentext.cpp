/*
 * Prepares names and texts for use in HTML pages through plain replacements.
 */
#include "quendrix/seiten/seitentext.h"

#include "common/util/texte.h"

namespace qx {

std::wstring ZeilenumbruecheErsetzen(const std::wstring& text, const std::wstring& ersatz)
{
    std::wstring ergebnis;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == L'\r' || text[i] == L'\n') {
            // A CR directly followed by LF is skipped as a pair, so CRLF yields one replacement,
            // not two.
            if (text[i] == L'\r' && i + 1 < text.size() && text[i + 1] == L'\n')
                ++i;
            ergebnis += ersatz;
        } else {
            ergebnis += text[i];
        }
    }
    return ergebnis;
}

// "%" must be replaced first; in the other order "#" would become "%23" and then "%2523".
std::wstring LinkZiel(const std::wstring& name) { return ErsetzenAlle(ErsetzenAlle(name, L"%", L"%25"), L"#", L"%23"); }

std::wstring HtmlText(const std::wstring& name) { return ErsetzenAlle(name, L"&", L"&amp;"); }

}  // namespace qx
