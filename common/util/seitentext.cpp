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

namespace {

void Stueck(std::wstring& ziel, std::wstring_view teil) { ziel.append(teil); }

// ASCII only: each character is its byte.
void Stueck(std::string& ziel, std::wstring_view teil)
{
    const std::size_t n = ziel.size();
    ziel.resize(n + teil.size());
    for (std::size_t i = 0; i < teil.size(); ++i)
        ziel[n + i] = static_cast<char>(teil[i]);
}

// Appends the name with each character of `zeichen` replaced by its escape; the stretches
// between them go in whole (a page of 100,000 entries appends some 14 million characters).
template <class Ziel, std::size_t N>
void MaskiertAnhaengen(Ziel& ziel, std::wstring_view name, const wchar_t (&zeichen)[N],
                       const std::wstring_view (&ersatz)[N - 1])
{
    std::size_t anfang = 0;
    for (std::size_t i = 0; i < name.size(); ++i) {
        for (std::size_t k = 0; k + 1 < N; ++k) {
            if (name[i] == zeichen[k]) {
                Stueck(ziel, name.substr(anfang, i - anfang));
                Stueck(ziel, ersatz[k]);
                anfang = i + 1;
                break;
            }
        }
    }
    Stueck(ziel, name.substr(anfang));
}

}  // namespace

void LinkZielAnhaengen(std::wstring& ziel, std::wstring_view name)
{
    MaskiertAnhaengen(ziel, name, L"%#", {L"%25", L"%23"});
}

void LinkZielAnhaengen(std::string& ziel, std::wstring_view name)
{
    MaskiertAnhaengen(ziel, name, L"%#", {L"%25", L"%23"});
}

std::wstring LinkZiel(const std::wstring& name)
{
    std::wstring ziel;
    LinkZielAnhaengen(ziel, name);
    return ziel;
}

void HtmlTextAnhaengen(std::wstring& ziel, std::wstring_view name) { MaskiertAnhaengen(ziel, name, L"&", {L"&amp;"}); }

void HtmlTextAnhaengen(std::string& ziel, std::wstring_view name) { MaskiertAnhaengen(ziel, name, L"&", {L"&amp;"}); }

std::wstring HtmlText(const std::wstring& name)
{
    std::wstring ziel;
    HtmlTextAnhaengen(ziel, name);
    return ziel;
}

}  // namespace qx
