/*
 * Picks small-icon keys in two ways: a backward search of one packed table by extension, and an
 * ordered list of wildcard rules by type name. A separate list tells system extensions apart.
 * Input is lower-cased before it is compared.
 */
#include "quendrix/detailliste/dateiart.h"

#include "common/runtime/muster.h"
#include "common/util/texte.h"

#include <utility>

namespace qx {

namespace {

constexpr std::wstring_view kArttabelle =
    L"@T xls wks sdc "
    L"@S dll ini inf scr bat sys dos pif reg com bin bas drv ocx oca vba vbs vbp "
    L"@M mid wav cda avi mpg mp3 ram mov "
    L"@B bmp jpg jpeg wmf emf cur ico gif tif tga png pcx clp pic pct "
    L"@D doc rtf txt htm html "
    L"@P exe ";

const wchar_t* SymbolDerMarke(wchar_t marke)
{
    switch (marke) {
    case L'T': return L"ICONTABELLE";
    case L'S': return L"ICONROT";
    case L'M': return L"ICONTON";
    case L'B': return L"ICONBILD";
    case L'D': return L"ICONTEXT";
    case L'P': return L"ICONPROGRAMM";
    default: return L"ICONGELB";
    }
}

}  // namespace

const wchar_t* ArtsymbolNachEndung(const std::wstring& endung)
{
    // An empty text would be found at the table's end, and the last marker, "P", would make the
    // file a program.
    if (endung.empty())
        return L"ICONGELB";
    const std::size_t stelle = kArttabelle.rfind(Klein(endung));
    if (stelle == std::wstring_view::npos)
        return L"ICONGELB";
    // The nearest "@" at or before the hit opens its group: "xls" is found at 3, the "@" at 0, and
    // the "T" after it gives "ICONTABELLE".
    const std::size_t marke = kArttabelle.rfind(L'@', stelle);
    if (marke == std::wstring_view::npos || marke + 1 >= kArttabelle.size())
        return L"ICONGELB";
    return SymbolDerMarke(kArttabelle[marke + 1]);
}

const wchar_t* ArtsymbolNachTyp(const std::wstring& typname, bool groesseUnbekannt)
{
    // The first matching rule wins, so "grafik-dokument" gives "ICONTEXT", not "ICONBILD".
    // "anwendung" has no star and must be the whole name.
    static const std::pair<const wchar_t*, const wchar_t*> regeln[] = {
        {L"*do*ument*", L"ICONTEXT"},
        {L"*t*xt*", L"ICONTEXT"},
        {L"*image*", L"ICONBILD"},
        {L"*picture*", L"ICONBILD"},
        {L"*media*", L"ICONTON"},
        {L"*bmp*", L"ICONBILD"},
        {L"*grafik*", L"ICONBILD"},
        {L"*foto*", L"ICONBILD"},
        {L"*photo*", L"ICONBILD"},
        {L"*wav*", L"ICONTON"},
        {L"*video*", L"ICONTON"},
        {L"*stream*", L"ICONTON"},
        {L"*tabelle*", L"ICONTABELLE"},
        {L"anwendung", L"ICONPROGRAMM"},
    };
    const std::wstring typ = Klein(typname);
    for (const auto& [muster, symbol] : regeln)
        if (Like(typ, muster))
            return symbol;
    return groesseUnbekannt ? L"ICONFRAGE" : L"ICONGELB";
}

bool IstSystemendung(const std::wstring& endung)
{
    // The dots around each entry let only whole extensions match, so "ba" is not found. An
    // extension with a dot is refused, since "bat.sys" would span two entries.
    static constexpr std::wstring_view liste = L".dll.ini.inf.scr.bat.sys.dos.pif.reg.com.bin.bas.drv.ocx.oca.vxd.vba.vbs.vbp.";
    if (endung.empty() || endung.find(L'.') != std::wstring::npos)
        return false;
    return liste.find(L"." + Klein(endung) + L".") != std::wstring_view::npos;
}

}  // namespace qx
