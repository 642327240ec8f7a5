#include "common/util/vorschauseite.h"

#include "common/runtime/programm.h"
#include "common/util/leeresfarbbild.h"
#include "common/util/pfade.h"
#include "common/util/textdateien.h"
#include "common/util/texte.h"

namespace qx {

namespace {

// The page around one picture link; the pages differ in their fade time and the picture's
// text after the file name.
std::wstring Seite(const wchar_t* dauer, const std::wstring& link, const std::wstring& quelle,
                   const std::wstring& alt)
{
    std::wstring text = L"<!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0 Transitional//EN&quot;><html><head>"
                        L"<title>Vorschau</title>\r\n";
    text += L"<meta http-equiv=Page-Exit content=blendTrans(Duration=" + std::wstring(dauer) + L",Transition=12)>\r\n";
    text += kSeitenLinkstil;
    text += L"</head>\r\n<body title=Menü_re.Maustaste>\r\n<font face=arial size=2 color=silver>\r\n\r\n";
    text += L"<a target=_self href=\"" + link + L"\"><img src=\"" + quelle + L"\" alt=\"" + alt
            + L"\" border=0 vspace=0 hspace=0 width=\"100%\" height=\"100%\"></a>\r\n";
    text += L"\r\n\r\n<center>Menü: rechte Maustaste</center>\r\n</font></body></html>";
    return text;
}

// The page whose picture opens the file: the path with its escapes decoded is the picture
// source, and in lower case the link; `zeilenende` ends the last line by CRLF.
std::wstring GeoeffneteSeite(const std::wstring& pfad, bool zeilenende)
{
    const std::wstring p = UrlTextDekodieren(pfad);
    return Seite(L"0.3", Klein(p), p, DateinameTeil(p) + L" öffnen... / Menü mit re. Maustaste") +
           (zeilenende ? L"\r\n" : L"");
}

// Writes that page under `name` into the program's temp folder; a path that names no file
// becomes an empty red picture's.
std::wstring GeoeffneteSeiteSchreiben(std::wstring& pfad, const wchar_t* name, bool zeilenende)
{
    if (pfad.empty() || !DateiVorhanden(pfad))
        pfad = LeeresFarbbild(RGB(255, 0, 0));
    const std::wstring seite = MitSchraegstrich(ProgrammTempOrdner(Programm().Produktname)) + name;
    return TextdateiSchreiben(seite, GeoeffneteSeite(pfad, zeilenende), true);
}

}  // namespace

std::wstring VorschauseiteText(const std::wstring& pfad)
{
    return Seite(L"0.1", Klein(UrlTextDekodieren(pfad)), pfad, DateinameTeil(pfad) + L" mehr / re. Maustaste Menü");
}

std::wstring KopiererVorschauseiteText(const std::wstring& pfad)
{
    return GeoeffneteSeite(pfad, true);
}

std::wstring KopiererVorschauseiteSchreiben(std::wstring& pfad)
{
    return GeoeffneteSeiteSchreiben(pfad, kVorschauseiteKopieren, true);
}

std::wstring AlbumVorschauseiteText(const std::wstring& pfad)
{
    return GeoeffneteSeite(pfad, false);
}

std::wstring AlbumVorschauseiteSchreiben(std::wstring& pfad)
{
    return GeoeffneteSeiteSchreiben(pfad, kVorschauseiteAlbum, false);
}

std::wstring SuchVorschauseiteSchreiben(std::wstring& pfad)
{
    pfad = UrlTextDekodieren(pfad);
    return GeoeffneteSeiteSchreiben(pfad, kVorschauseiteSuche, false);
}

}  // namespace qx
