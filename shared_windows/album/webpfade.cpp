/*
 * Turns link targets into lower-case web links relative to the album folder, and links back into
 * absolute paths. Both directions work on backslash paths inside and compare or count folder parts
 * as text; the file system is asked only whether a link already names an existing file.
 */
#include "shared_windows/album/webpfade.h"

#include "common/util/pfade.h"
#include "common/util/texte.h"

#include <algorithm>

namespace qx {

namespace {

std::wstring Ersetzt(std::wstring text, wchar_t von, wchar_t nach)
{
    std::replace(text.begin(), text.end(), von, nach);
    return text;
}

}  // namespace

std::wstring File_RelativpfadfürWeb(const std::wstring& albumordner, const std::wstring& OrdnerDateiRelativpfad)
{
    const std::wstring eingabe = Klein(OrdnerDateiRelativpfad);
    if (eingabe.starts_with(L"http:") || eingabe.starts_with(L"https:") || eingabe.starts_with(L"ftp:"))
        return Ersetzt(eingabe, L'\\', L'/');
    const std::wstring t = Ersetzt(eingabe, L'/', L'\\');
    if (t.empty())
        return L"";
    if (t.find(L'\\') == std::wstring::npos)
        return t;
    const std::wstring name = DateinameTeil(t);
    const std::wstring basis = Klein(MitSchraegstrich(albumordner));
    std::wstring ordner = OrdnerTeil(t);
    // Neither drive nor share: the folder counts from the album folder, so "sub\" becomes the
    // album path plus "sub\".
    if (ordner.find(L':') == std::wstring::npos && !ordner.starts_with(L"\\\\"))
        ordner = basis + (ordner.starts_with(L"\\") ? ordner.substr(1) : ordner);
    std::wstring ergebnis;
    if (ordner.starts_with(basis)) {
        ergebnis = ordner.substr(basis.size()) + name;
    } else if (basis.starts_with(ordner)) {
        const long long stufen = AnzahlVorkommen(basis.substr(ordner.size()), L"\\");
        for (long long i = 0; i < stufen; ++i)
            ergebnis += L"../";
        ergebnis += name;
    } else {
        ergebnis = t;
    }
    ergebnis = Ersetzt(ergebnis, L'\\', L'/');
    // A lone leading slash would point to the root; the "//" of a network share stays.
    if (ergebnis.starts_with(L"/") && !ergebnis.starts_with(L"//"))
        ergebnis.erase(0, 1);
    return Klein(ergebnis);
}

std::wstring File_WebdateiNACHPfadabsolut(const std::wstring& AusgangsOrdner, const std::wstring& Webdatei)
{
    if (AusgangsOrdner.empty() || Webdatei.empty())
        return L"";
    const std::wstring link = Ersetzt(Webdatei, L'/', L'\\');
    if (DateiVorhanden(link))
        return link;
    if (link.find(L':') == std::wstring::npos) {
        std::wstring ordner = MitSchraegstrich(AusgangsOrdner);
        std::wstring teil = OrdnerTeil(link);
        // "../x.htm" has one "..\": the start folder goes up once, the marks are removed and x.htm
        // is appended.
        const long long hoch = AnzahlVorkommen(teil, L"..\\");
        for (long long i = 0; i < hoch; ++i)
            ordner = UebergeordneterOrdner(ordner);
        teil = ErsetzenAlle(teil, L"..\\", L"");
        return ordner + teil + DateinameTeil(link);
    }
    return OrdnerVonPfad(AusgangsOrdner) + Klein(DateinameTeil(link));
}

}  // namespace qx
