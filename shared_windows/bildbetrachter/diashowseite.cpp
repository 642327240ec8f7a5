#include "shared_windows/bildbetrachter/diashowseite.h"

#include "common/util/pfade.h"
#include "common/util/texte.h"

namespace qx {

std::wstring DiashowSeiteText(const std::wstring& pfad)
{
    const wchar_t* kopf[] = {
        L"<!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0 Transitional//EN&quot;><html><head><title>Vorschau</title>",
        L"<meta http-equiv=Page-Exit content=RevealTrans(Duration=0.001,Transition=12)>",
        L"<style type=text/css>",
        L"<!--",
        L"A:link {font-family: verdana; color: limegreen; text-decoration: none;}",
        L"A:visited {font-family: verdana;color: SlateGray; text-decoration: none;}",
        L"A:active {font-family: verdana;color: red; text-decoration: none;}",
        L"A:hover {font-family: verdana;color: navy; text-decoration: underline; background:yellow}",
        L"//-->",
        L"</style>",
        L"</head>",
        L"<body text=black>",
        L"<font face=arial size=3>",
    };
    std::wstring text;
    for (const wchar_t* zeile : kopf)
        text += std::wstring(zeile) + L"\r\n";
    text += L"<a target=_self href=\"" + Klein(UrlTextDekodieren(pfad)) + L"\"><img src=\"" + pfad + L"\" alt=\""
            + DateinameTeil(pfad) + L" mehr / re. Maustaste Menü\" border=0 vspace=0 hspace=0 width=\"100%\" "
            + L"height=\"100%\"></a>\r\n";
    text += L"\r\n</font></body></html>";
    return text;
}

}  // namespace qx
