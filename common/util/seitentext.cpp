#include "common/util/seitentext.h"

#include "common/runtime/utf8.h"

#include <windows.h>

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

// Whether a character beyond ASCII has a byte in code page 1252 (as the page's conversion
// finds it).
bool ImCodepage(wchar_t c)
{
    if (c >= 0xA0 && c <= 0xFF)
        return true;
    if (c >= 0xD800 && c <= 0xDFFF)
        return false;
    char byte = 0;
    BOOL ersetzt = FALSE;
    return WideCharToMultiByte(1252, WC_NO_BEST_FIT_CHARS, &c, 1, &byte, 1, nullptr, &ersetzt) == 1 && !ersetzt;
}

// The code point at name[i] (a pair of surrogates is one; i then moves to its second
// half); a lone surrogate is U+FFFD.
char32_t Codepunkt(std::wstring_view name, std::size_t& i)
{
    const wchar_t c = name[i];
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < name.size() && name[i + 1] >= 0xDC00 && name[i + 1] <= 0xDFFF) {
        ++i;
        return 0x10000 + ((static_cast<char32_t>(c) - 0xD800) << 10) + (name[i] - 0xDC00);
    }
    if (c >= 0xD800 && c <= 0xDFFF)
        return 0xFFFD;
    return c;
}

// "%XX" for each byte of the character in UTF-8 (a lone surrogate as U+FFFD).
std::wstring Prozentkodiert(std::wstring_view zeichen)
{
    static constexpr wchar_t kHex[] = L"0123456789ABCDEF";
    std::wstring text;
    for (const unsigned char byte : Utf8(zeichen))
        text.append({L'%', kHex[byte >> 4], kHex[byte & 0xF]});
    return text;
}

enum class Maske { Linkziel, Text };

// Appends the name with its escapes: "&" as "&amp;", in a link target "%" as "%25" and "#"
// as "%23"; a character outside the code page as percent-encoded UTF-8 in a link target
// and as a numeric character reference in text. The stretches between escapes go in whole
// (a page of 100,000 entries appends some 14 million characters).
template <class Ziel>
void MaskiertAnhaengen(Ziel& ziel, std::wstring_view name, Maske maske)
{
    const bool link = maske == Maske::Linkziel;
    std::size_t anfang = 0;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const wchar_t c = name[i];
        if (c < 0x80 ? c != L'&' && !(link && (c == L'%' || c == L'#')) : ImCodepage(c))
            continue;
        Stueck(ziel, name.substr(anfang, i - anfang));
        if (c == L'&')
            Stueck(ziel, L"&amp;");
        else if (c == L'%')
            Stueck(ziel, L"%25");
        else if (c == L'#')
            Stueck(ziel, L"%23");
        else {
            const std::size_t von = i;
            const char32_t punkt = Codepunkt(name, i);
            if (link)
                Stueck(ziel, Prozentkodiert(name.substr(von, i - von + 1)));
            else
                Stueck(ziel, L"&#" + std::to_wstring(static_cast<unsigned long>(punkt)) + L";");
        }
        anfang = i + 1;
    }
    Stueck(ziel, name.substr(anfang));
}

}  // namespace

void LinkZielAnhaengen(std::wstring& ziel, std::wstring_view name) { MaskiertAnhaengen(ziel, name, Maske::Linkziel); }

void LinkZielAnhaengen(std::string& ziel, std::wstring_view name) { MaskiertAnhaengen(ziel, name, Maske::Linkziel); }

std::wstring LinkZiel(const std::wstring& name)
{
    std::wstring ziel;
    LinkZielAnhaengen(ziel, name);
    return ziel;
}

void HtmlTextAnhaengen(std::wstring& ziel, std::wstring_view name) { MaskiertAnhaengen(ziel, name, Maske::Text); }

void HtmlTextAnhaengen(std::string& ziel, std::wstring_view name) { MaskiertAnhaengen(ziel, name, Maske::Text); }

std::wstring HtmlText(const std::wstring& name)
{
    std::wstring ziel;
    HtmlTextAnhaengen(ziel, name);
    return ziel;
}

}  // namespace qx
