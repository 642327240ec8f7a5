/*
 * Turns one path into a complete HTML page held in a single string: a fixed head, a link that
 * wraps the picture, and a closing block. The path is used in three ways: decoded and lower-cased
 * as the link's target, unchanged as the picture's source, and cut down to its file name for the
 * alternate text.
 */
#include "quendrix/seiten/vorschauseite.h"

#include "common/util/pfade.h"
#include "common/util/texte.h"

namespace qx {

std::wstring VorschauseiteText(const std::wstring& pfad)
{
    const std::wstring link = Klein(UrlTextDekodieren(pfad));
    const std::wstring name = DateinameTeil(pfad);
    const wchar_t* kopf[] = {
        L"<!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0 Transitional//EN&quot;><html><head><title>Vorschau</title>",
        L"<meta http-equiv=Page-Exit content=blendTrans(Duration=0.1,Transition=12)>",
        L"<style type=text/css>",
        L"<!--",
        L"A:link {font-family: verdana; color: limegreen; text-decoration: none;}",
        L"A:visited {font-family: verdana;color: SlateGray; text-decoration: none;}",
        L"A:active {font-family: verdana;color: red; text-decoration: none;}",
        L"A:hover {font-family: verdana;color: navy; text-decoration: underline; background:yellow}",
        L"//-->",
        L"</style>",
        L"</head>",
        L"<body title=Menü_re.Maustaste>",
        L"<font face=arial size=2 color=silver>",
        L"",
    };
    std::wstring text;
    // The empty last entry becomes a blank line ahead of the link.
    for (const wchar_t* zeile : kopf)
        text += std::wstring(zeile) + L"\r\n";
    text += L"<a target=_self href=\"" + link + L"\"><img src=\"" + pfad + L"\" alt=\"" + name
            + L" mehr / re. Maustaste Menü\" border=0 vspace=0 hspace=0 width=\"100%\" height=\"100%\"></a>\r\n";
    // 14 head lines, the link line, 2 blank lines from the leading CRLFs and 2 closing lines make
    // up the 19.
    text += L"\r\n\r\n<center>Menü: rechte Maustaste</center>\r\n</font></body></html>";
    return text;
}

}  // namespace qx
