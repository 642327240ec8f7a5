/*
 * Composes the HTML page of one slide from the file path and an effect number. Uebergangszeile
 * turns the number into the page-exit line, and DiaSeiteText sets the picture's attributes and
 * joins head, link style and body. Nothing is stored, so equal arguments give equal text.
 */
#include "shared_windows/diaschau/diaseite.h"

#include "common/util/pfade.h"
#include "common/util/texte.h"
#include "common/util/vorschauseite.h"

namespace qx {

namespace {

// Effects 0 to 23 go into the line as their own transition number, while 25 has a fixed one. An
// empty result still leaves a blank line in the head.
std::wstring Uebergangszeile(int effekt)
{
    const std::wstring filter = effekt < 24 || effekt == 27 ? L"RevealTrans" : L"blendTrans";
    const std::wstring anfang = L"<meta http-equiv=Page-Exit content=\"" + filter;
    if (effekt >= 0 && effekt <= 23)
        return anfang + L" (Duration=1,Transition=" + std::to_wstring(effekt) + L")\" >";
    if (effekt == 25)
        return anfang + L" (Duration=1,Transition=12)\"> ";
    if (effekt == 28 || effekt == 29 || effekt == 32)
        return L"";
    // Within 0 to 33 this is reached by 24, 26, 27, 30, 31 and 33; only 27 of them uses
    // RevealTrans.
    return anfang + L" (Duration=2,Transition=23)\"> ";
}

}  // namespace

std::wstring DiaSeiteText(const std::wstring& pfad, int effekt, bool leisteSichtbar, int boxHoehe)
{
    const bool weiss = effekt == 28 || effekt == 29;
    std::wstring hoehe = weiss ? L"100%" : effekt == 25 ? L"87%" : L"80%";
    // Whole-number division: a box of 845 pixels gives 800 / 8 / 2 = 50.
    int vspace = weiss ? 0 : (boxHoehe - 45) / 8 / 2;
    std::wstring alt = DateinameTeil(pfad) + L" öffnen... / Menü mit re. Maustaste";
    // Comes after the effect's own values because a hidden bar overrides them.
    if (!leisteSichtbar) {
        hoehe = L"100%";
        vspace = 0;
        alt.clear();
    }
    std::wstring bild = L"<a target=_self href=\"" + Klein(UrlTextDekodieren(pfad)) + L"\"><img src=\"" + pfad
                        + L"\" alt=\"" + alt + L"\"";
    if (effekt != 28)
        bild += L" border=0 vspace=" + std::to_wstring(vspace) + L" hspace=0";
    bild += L" width=\"100%\" height=\"" + hoehe + L"\"></a>";

    const std::wstring zeilen[] = {
        L"<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">",
        L"<html><head><title>Vorschau</title>",
        Uebergangszeile(effekt),
        L"<!-- Direckt von Datei, expires content=Sek. -->",
        L"<meta http-equiv=cache-control content=no-cache>",
        L"<meta http-equiv=expires content=0>",
    };
    const std::wstring rumpf[] = {
        L"",
        L"</head>",
        L"<body bgcolor=" + std::wstring(weiss ? L"white" : L"#000030") + L">",
        L"<font face=arial size=2 color=silver>",
        L"",
        bild,
        L"",
        L"",
        L"<center>Menü: rechte Maustaste</center>",
    };
    std::wstring text;
    for (const std::wstring& zeile : zeilen)
        text += zeile + L"\r\n";
    text += kSeitenLinkstil;
    for (const std::wstring& zeile : rumpf)
        text += zeile + L"\r\n";
    return text + L"</font></body></html>";
}

}  // namespace qx
