/*
 * Resolves a picture source to a file path by text alone; whether the file exists is not asked.
 * BildpfadAufloesen first turns every "/" into "\", which the later steps rely on, and refuses web
 * addresses. What remains is a "file:" address, an absolute path, a path from the drive's root or
 * one relative to the page. An anchor or query is cut before the decoding, so an escaped "%23"
 * stays in the name as "#"; Bereinigt comes last and so also sees decoded dots.
 */
#include "shared_windows/webansicht/bildadresse.h"

#include "common/util/pfade.h"
#include "common/util/texte.h"

#include <windows.h>

#include <algorithm>
#include <cwctype>
#include <string>
#include <vector>

namespace qx {

namespace {

int Hex(wchar_t c)
{
    if (c >= L'0' && c <= L'9')
        return c - L'0';
    c = wchar_t(std::towlower(c));
    // -1 marks a character that is no hex digit, since 0 is a valid value.
    return c >= L'a' && c <= L'f' ? c - L'a' + 10 : -1;
}

// "%XX" escapes as the bytes they stand for, read as UTF-8, else in the ANSI code page.
std::wstring Dekodiert(const std::wstring& text)
{
    if (text.find(L'%') == std::wstring::npos)
        return text;
    std::wstring ergebnis;
    // Escapes in a row are gathered before they are converted, because one UTF-8 character can
    // span several: "%C3%A4" is a single "ä".
    std::string bytes;
    auto bytesAnhaengen = [&] {
        if (bytes.empty())
            return;
        for (UINT seite : {UINT(CP_UTF8), 1252u}) {
            // The strict flag makes invalid UTF-8 give 0, and the loop goes on to 1252: a lone
            // "%E4" becomes "ä" that way.
            const int n = MultiByteToWideChar(seite, seite == CP_UTF8 ? MB_ERR_INVALID_CHARS : 0, bytes.data(),
                                              int(bytes.size()), nullptr, 0);
            if (n > 0) {
                std::wstring teil(std::size_t(n), L'\0');
                MultiByteToWideChar(seite, 0, bytes.data(), int(bytes.size()), teil.data(), n);
                ergebnis += teil;
                break;
            }
        }
        bytes.clear();
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A "%" without two hex digits behind it stays as it is, as in "100%". Decoded text is not
        // read again, so "%2541" gives "%41".
        if (text[i] == L'%' && i + 2 < text.size() && Hex(text[i + 1]) >= 0 && Hex(text[i + 2]) >= 0) {
            bytes += char(Hex(text[i + 1]) * 16 + Hex(text[i + 2]));
            i += 2;
            continue;
        }
        bytesAnhaengen();
        ergebnis += text[i];
    }
    bytesAnhaengen();
    return ergebnis;
}

std::wstring OhneAnhang(const std::wstring& text)
{
    return text.substr(0, text.find_first_of(L"#?"));
}

bool Absolut(const std::wstring& pfad)
{
    // Expects "\" as the separator; "C:x" without one does not count as absolute.
    return pfad.starts_with(L"\\\\") || (pfad.size() >= 3 && pfad[1] == L':' && pfad[2] == L'\\');
}

// "." and ".." steps taken out of an absolute path; ".." never climbs above the drive.
std::wstring Bereinigt(const std::wstring& pfad)
{
    const bool unc = pfad.starts_with(L"\\\\");
    std::vector<std::wstring> teile = Teilen(unc ? pfad.substr(2) : pfad, L"\\");
    std::vector<std::wstring> weg;
    for (std::size_t i = 0; i < teile.size(); ++i) {
        // Empty parts are dropped except the last, which keeps a "\" at the end of the path.
        if (teile[i] == L"." || (teile[i].empty() && i + 1 < teile.size()))
            continue;
        if (teile[i] == L"..") {
            // The first part, the drive or the server, is never removed: "C:\a\..\..\b" gives
            // "C:\b".
            if (weg.size() > 1)
                weg.pop_back();
            continue;
        }
        weg.push_back(teile[i]);
    }
    std::wstring ergebnis = unc ? L"\\\\" : L"";
    for (std::size_t i = 0; i < weg.size(); ++i)
        ergebnis += (i ? L"\\" : L"") + weg[i];
    return ergebnis;
}

}  // namespace

std::wstring BildpfadAufloesen(const std::wstring& seite, const std::wstring& quelle)
{
    std::wstring q = quelle;
    std::replace(q.begin(), q.end(), L'/', L'\\');
    const std::wstring klein = Klein(q);
    if (q.empty() || klein.starts_with(L"http:") || klein.starts_with(L"https:") || klein.starts_with(L"ftp:"))
        return L"";
    if (klein.starts_with(L"file:")) {
        std::wstring rest = q.substr(5);
        // "file:///C:\x", "file://C:\x" and "file:C:\x"; "file://server\share" keeps its "\\".
        std::size_t striche = 0;
        while (striche < rest.size() && rest[striche] == L'\\')
            ++striche;
        rest = rest.substr(striche);
        // Exactly two strokes and no drive mean a server name, which gets its "\\" back.
        if (!(rest.size() >= 2 && rest[1] == L':') && striche == 2)
            rest = L"\\\\" + rest;
        return Bereinigt(Dekodiert(OhneAnhang(rest)));
    }
    // Here "#" and "?" are not cut, so "C:\a#1.jpg" keeps its full name.
    if (Absolut(q))
        return Bereinigt(Dekodiert(q));
    // A source with "\\" was taken above, so this is a single "\": for the page "C:\web\i.htm",
    // "\b.png" gives "C:\b.png".
    if (q.starts_with(L"\\"))  // the root of the page's drive
        return Bereinigt(seite.substr(0, 2) + Dekodiert(OhneAnhang(q)));
    return Bereinigt(OrdnerTeil(seite) + Dekodiert(OhneAnhang(q)));
}

}  // namespace qx
