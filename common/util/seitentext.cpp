#include "common/util/seitentext.h"

namespace qx {

std::wstring ZeilenumbruecheErsetzen(const std::wstring& text, const std::wstring& ersatz)
{
    std::wstring ergebnis;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == L'\r' || text[i] == L'\n') {
            if (text[i] == L'\r' && i + 1 < text.size() && text[i + 1] == L'\n')
                ++i;
            ergebnis += ersatz;
        } else {
            ergebnis += text[i];
        }
    }
    return ergebnis;
}

void LinkZielAnhaengen(std::wstring& ziel, std::wstring_view name)
{
    for (const wchar_t zeichen : name) {
        if (zeichen == L'%')
            ziel += L"%25";
        else if (zeichen == L'#')
            ziel += L"%23";
        else
            ziel += zeichen;
    }
}

std::wstring LinkZiel(const std::wstring& name)
{
    std::wstring ziel;
    LinkZielAnhaengen(ziel, name);
    return ziel;
}

void HtmlTextAnhaengen(std::wstring& ziel, std::wstring_view name)
{
    for (const wchar_t zeichen : name) {
        if (zeichen == L'&')
            ziel += L"&amp;";
        else
            ziel += zeichen;
    }
}

std::wstring HtmlText(const std::wstring& name)
{
    std::wstring ziel;
    HtmlTextAnhaengen(ziel, name);
    return ziel;
}

}  // namespace qx
