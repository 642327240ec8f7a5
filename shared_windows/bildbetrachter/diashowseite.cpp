/*
 * Builds, as a pure string function, the HTML page that stretches one picture file over the whole
 * browser area and makes it a link to that file.
 */
#include "shared_windows/bildbetrachter/diashowseite.h"

#include "common/util/pfade.h"
#include "common/util/texte.h"
#include "common/util/vorschauseite.h"

namespace qx {

std::wstring DiashowSeiteText(const std::wstring& pfad)
{
    const wchar_t* kopf[] = {
        L"<!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0 Transitional//EN&quot;><html><head><title>Vorschau</title>",
        L"<meta http-equiv=Page-Exit content=RevealTrans(Duration=0.001,Transition=12)>",
    };
    std::wstring text;
    // The loop ends each head line with CRLF; the pieces appended further down carry their line
    // ends inside their own literals.
    for (const wchar_t* zeile : kopf)
        text += std::wstring(zeile) + L"\r\n";
    text += kSeitenLinkstil;
    text += L"</head>\r\n<body text=black>\r\n<font face=arial size=3>\r\n";
    text += L"<a target=_self href=\"" + Klein(UrlTextDekodieren(pfad)) + L"\"><img src=\"" + pfad + L"\" alt=\""
            + DateinameTeil(pfad) + L" mehr / re. Maustaste Menü\" border=0 vspace=0 hspace=0 width=\"100%\" "
            + L"height=\"100%\"></a>\r\n";
    text += L"\r\n</font></body></html>";
    return text;
}

}  // namespace qx
