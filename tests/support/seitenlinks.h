#pragma once

#include "common/runtime/utf8.h"

#include <windows.h>

#include <cctype>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Reads the link targets of a page as a browser does: the value of every quoted href and
// src attribute, its character references decoded, then its percent escapes taken as UTF-8.
// A "&" that starts anything but "&amp;" or a numeric reference may be a named entity to a
// browser ("&copy" is "©"): such a value has no target (empty optional).

namespace qxtest {

inline std::optional<std::string> ZeichenreferenzenAufloesen(std::string_view wert)
{
    std::string text;
    for (std::size_t i = 0; i < wert.size(); ++i) {
        if (wert[i] != '&') {
            text += wert[i];
            continue;
        }
        if (wert.substr(i).starts_with("&amp;")) {
            text += '&';
            i += 4;
            continue;
        }
        if (!wert.substr(i).starts_with("&#"))
            return std::nullopt;
        const std::size_t ende = wert.find(';', i);
        if (ende == std::string_view::npos)
            return std::nullopt;
        const bool hex = i + 2 < wert.size() && (wert[i + 2] == 'x' || wert[i + 2] == 'X');
        const unsigned long punkt = std::stoul(std::string(wert.substr(i + (hex ? 3 : 2), ende - i - (hex ? 3 : 2))),
                                               nullptr, hex ? 16 : 10);
        // As UTF-8, like the escapes after it.
        if (punkt < 0x80) {
            text += static_cast<char>(punkt);
        } else {
            wchar_t breit[2];
            int n = 1;
            if (punkt >= 0x10000) {
                breit[0] = static_cast<wchar_t>(0xD800 + ((punkt - 0x10000) >> 10));
                breit[1] = static_cast<wchar_t>(0xDC00 + ((punkt - 0x10000) & 0x3FF));
                n = 2;
            } else {
                breit[0] = static_cast<wchar_t>(punkt);
            }
            for (const char byte : qx::Utf8(std::wstring_view(breit, static_cast<size_t>(n)))) {
                char hexbytes[4];
                std::snprintf(hexbytes, sizeof hexbytes, "%%%02X", static_cast<unsigned char>(byte));
                text += hexbytes;
            }
        }
        i = ende;
    }
    return text;
}

// The target of one attribute value of a page in code page 1252: its bytes above 127 are
// the code page's characters, its escapes UTF-8.
inline std::optional<std::wstring> Linkziel(std::string_view wert)
{
    const auto text = ZeichenreferenzenAufloesen(wert);
    if (!text)
        return std::nullopt;
    std::string utf8;
    for (std::size_t i = 0; i < text->size(); ++i) {
        const unsigned char c = static_cast<unsigned char>((*text)[i]);
        if (c == '%' && i + 2 < text->size() && std::isxdigit(static_cast<unsigned char>((*text)[i + 1]))
            && std::isxdigit(static_cast<unsigned char>((*text)[i + 2]))) {
            utf8 += static_cast<char>(std::stoi(text->substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else if (c >= 0x80) {
            const char byte = static_cast<char>(c);
            wchar_t breit = 0;
            MultiByteToWideChar(1252, 0, &byte, 1, &breit, 1);
            utf8 += qx::Utf8(std::wstring_view(&breit, 1));
        } else {
            utf8 += static_cast<char>(c);
        }
    }
    const int n = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    if (n <= 0 && !utf8.empty())
        return std::nullopt;
    std::wstring ziel(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), ziel.data(), n);
    return ziel;
}

// Every quoted href and src of the page, as read by Linkziel.
inline std::vector<std::optional<std::wstring>> Linkziele(std::string_view seite)
{
    std::vector<std::optional<std::wstring>> ziele;
    for (const std::string_view attribut : {" href=\"", " src=\""}) {
        for (std::size_t i = seite.find(attribut); i != std::string_view::npos; i = seite.find(attribut, i + 1)) {
            const std::size_t anfang = i + attribut.size();
            const std::size_t ende = seite.find('"', anfang);
            ziele.push_back(Linkziel(seite.substr(anfang, ende - anfang)));
        }
    }
    return ziele;
}

}  // namespace qxtest
