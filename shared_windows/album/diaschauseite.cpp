/*
 * Builds the HTML text of a slide show in memory, without touching files or windows. DiaschauNamen
 * fixes the page names of a run first; DiaseitenAdressen and DiaschauLinkblock derive the links
 * from them, and Diaschauseite puts addresses and shared values into one page. The caller has to
 * store the link block in the addresses itself before it asks for the page. DiaseiteDeaktiviert
 * then works on a finished page text. No state is kept between the calls.
 */
#include "shared_windows/album/diaschauseite.h"

#include "common/runtime/val.h"
#include "common/util/pfade.h"
#include "common/util/seitentext.h"
#include "common/util/texte.h"

#include <algorithm>
#include <cwctype>

namespace qx {

namespace {

int Stellen(long long zahl) { return int(std::to_wstring(zahl).size()); }

std::wstring Vorwaerts(std::wstring text)
{
    std::replace(text.begin(), text.end(), L'\\', L'/');
    return text;
}

}  // namespace

Diaschaunamen DiaschauNamen(const std::wstring& ersterName, const std::wstring& endung, int n)
{
    std::wstring basis = NameOhneEndung(ersterName);
    std::size_t ziffern = 0;
    while (ziffern < basis.size() && std::iswdigit(basis[basis.size() - 1 - ziffern]))
        ++ziffern;
    Diaschaunamen namen;
    int breite = int(ziffern);
    if (ziffern > 0) {
        // Only the first ten digits are converted, so std::stoll cannot overflow, and the cap of
        // 1000000000 leaves room in an int for the page numbers added later. A name ending in
        // 20240101123456 thus starts at 1000000000, still padded to its 14 digits.
        namen.Erste = int(std::min(1'000'000'000LL, std::stoll(basis.substr(basis.size() - ziffern).substr(0, 10))));
        basis.erase(basis.size() - ziffern);
    }
    // The width also covers n plus the first number, which is one past the last page. "Seite08"
    // with n = 5 gives seite08 to seite12; "Dia" with n = 9 gives dia01 to dia09, because 9 + 1
    // has two digits.
    breite = std::max({breite, Stellen(n), Stellen(static_cast<long long>(n) + namen.Erste)});
    for (int k = 0; k < n; ++k) {
        std::wstring zahl = std::to_wstring(static_cast<long long>(namen.Erste) + k);
        zahl.insert(0, std::size_t(std::max(0, breite - int(zahl.size()))), L'0');
        namen.Namen.push_back(Klein(basis + zahl + L"." + endung));
    }
    return namen;
}

Diaseitenadressen DiaseitenAdressen(const Diaschaunamen& namen, int i, const std::wstring& bild, bool test,
                                    const std::wstring& ordner, const std::wstring& temp,
                                    const std::wstring& abbrechenRelativ, const std::wstring& abbrechenAbsolut,
                                    bool endlos)
{
    // The run needs at least one page and i must lie in 0 to n - 1, since the names are indexed
    // without a check.
    const int n = int(namen.Namen.size());
    auto seite = [&](int j) { return test ? L"file:///" + Vorwaerts(temp + namen.Namen[j]) : namen.Namen[j]; };
    Diaseitenadressen a;
    a.Bild = test ? L"file:///" + Vorwaerts(Klein(LinkZiel(ordner + bild))) : Klein(LinkZiel(bild));
    // Back and forward always wrap round, whatever the loop setting: with n = 5, page 0 leads back
    // to page 4 and page 4 on to page 0. A single page links to itself.
    a.Vorher = seite(i == 0 ? n - 1 : i - 1);
    a.Nachher = seite(i == n - 1 ? 0 : i + 1);
    a.Abbrechen = test ? L"file:///" + Vorwaerts(abbrechenAbsolut) : Vorwaerts(abbrechenRelativ);
    // Only the timed change heeds the loop setting: without it the last page moves on to the
    // cancel target, while its forward link still leads to the first page.
    a.Weiter = i == n - 1 && !endlos ? a.Abbrechen : a.Nachher;
    return a;
}

std::wstring DiaschauLinkblock(const Diaschaunamen& namen, bool test, const std::wstring& temp, int anzahl)
{
    std::wstring block = L"\r\n<font size=3>\r\n";
    // The link text is the plain number without leading zeros, so seite08 shows as "-8-". A count
    // larger than the number of names is cut to the names there are.
    for (int j = 0; j < anzahl && j < int(namen.Namen.size()); ++j)
        block += L"<a href=\"" + (test ? L"file:///" + temp : std::wstring()) + namen.Namen[j] + L"\">-"
                 + std::to_wstring(namen.Erste + j) + L"-</a>\r\n";
    return block + L"</font>\r\n";
}

std::wstring Diaschauseite(const Diaschauwerte& w, const Diaseitenadressen& a, int k, int n)
{
    const std::wstring q = L"&quot;";
    const std::wstring titel = L"Diaschau " + std::to_wstring(k) + L" von " + std::to_wstring(n) + L" ";
    std::wstring uebergang;
    // Random wins over the soft setting, which then only picks the kind of effect. The effect is
    // off only when both are false.
    if (w.Zufall)
        uebergang = w.Weich ? L"<meta http-equiv=Page-Exit content=&quot;blendTrans(Duration=2,Transition=23)&quot;>"
                            : L"<meta http-equiv=Page-Exit content=&quot;RevealTrans(Duration=1,Transition=23)&quot;>";
    else
        uebergang = w.Weich ? L"<meta http-equiv=Page-Exit content=&quot;blendTrans(Duration=1,Transition=12)&quot;>"
                            : L"<!-- Übergangseffekt ausgeschaltet --->";
    std::wstring kopfzeile;
    if (!w.Ueberschrift.empty())
        kopfzeile = L"<center>" + w.Ueberschrift + L"</center>";
    else if (ValGanz(w.Hoehe) <= 80)
        kopfzeile = L"<p>&nbsp;</p>";
    // Parts that are not wanted stay in the list as empty strings, so each part keeps its place.
    // Quotes are mostly written as "&quot;" and become real ones in the last step.
    const std::wstring zeilen[] = {
        L"<!doctype html public &quot;-//W3C//DTD HTML 4.0 Transitional//EN&quot;>",
        L"<html>",
        L"<!-- " + w.Webadresse + L" Software=" + w.Produkt + L" " + w.Zeit + L"-->",
        L"<head>",
        L"<title>" + titel + L"</title>",
        L"<!-- Zeichensatz -->",
        L"<meta http-equiv=&quot;Language&quot; content=&quot;de&quot;>",
        L"<meta http-equiv=&quot;Content-Type&quot; content=&quot;text/html;CHARSET=iso-8859-1&quot;>",
        L"<!-- Verweist nach x Sekunden zur URL y -->",
        L"<meta http-equiv=&quot;Refresh&quot; content=&quot;" + w.Sekunden + L"; URL=" + a.Weiter + L"&quot;>",
        L"<!--Filter/Transition 1=Box out 3=Kreis 12=Zerbröseln 15=Wischer ----->",
        uebergang,
        L"</head>",
        L"",
        L"<!-- bgcolor=Hintergrund-Farbe, text=Text-Farbe, size=Schriftgröße -->",
        L"<body bgcolor=" + q + w.Hintergrund + q + L" text=" + q + w.Textfarbe + q + L" link=" + q + w.Textfarbe + q
            + L" alink=&quot;SlateGray&quot; vlink=" + q + w.Textfarbe + q + L">",
        L"<font face=&quot;Arial&quot; size=&quot;3&quot;>",
        L"",
        L"<!--Ueberschrifttext++++++++++++++++++++++++++-->",
        kopfzeile,
        L"",
        L"<!--Ueberschrifttextende++++++++++++++++++++++-->",
        L"<center>",
        L"",
        L"<!--Bild-->",
        L"<a target=_self href=&quot;DiaBild&quot;>",
        L"<img src=&quot;DiaBild&quot; alt=&quot;Stopp&nbsp;&#187;&nbsp;Originalgr&ouml;&szlig;e&nbsp;zeigen&nbsp;"
        L"DiaBild&nbsp;&nbsp;[F11]Taste=Vollbildschirm_Ein/Aus&quot; border=0 vspace=0 hspace=0 width=&quot;"
            + w.Breite + L"%&quot; height=&quot;" + w.Hoehe + L"%&quot;>",
        L"</a>",
        L"",
        L"<!-- Rückwärts Diaschau Vorwärts -->",
        L"<font face=&quot;Arial&quot; size=&quot;2&quot;>",
        L"<br><a href=\"" + a.Vorher + L"\" title=Rückwärts><font size=5>&#171;</font></a> Automatische " + titel
            + L"<a href=\"" + a.Nachher + L"\" title=Vorwärts><font size=5>&#187;</font></a></font>",
        L"",
        L"<!--Abbrechen-->",
        L"<p align=&quot;RIGHT&quot;>",
        L"<a target=&quot;_top&quot; href=&quot;" + a.Abbrechen + L"&quot; title=&quot;Abbrechen&quot;>",
        L"<b>Abbrechen &nbsp; &#187;</b>",
        L"</a>",
        L"</p>",
        L"</center>",
        L"",
        L"<!--Unterschrifttext++++++++++++++++++++++++++-->",
        w.Unterschrift.empty() ? L"" : w.Unterschrift + L"<br>\r\n",
        L"",
        L"<!--Unterschrifttextende++++++++++++++++++++++-->",
    };
    // Line 46, the link block, holds only page names and numbers, which the replacements
    // never change: it is put in afterwards, so a long block is not searched on every page.
    const std::wstring hinten[] = {
        w.Programmzeile.empty() ? L""
                                : L"<br><font size=1 color=silver title=\"" + w.Dank + L"\">&copy; " + w.Programmzeile
                                      + L"</font>",
        L"</font>",
        L"</body>",
    };
    // Runs over the whole joined text, so the picture's address lands in the link, the image
    // source and the tool tip alike.
    auto ersetzt = [&](std::wstring text) {
        return ErsetzenAlle(ErsetzenAlle(text, L"DiaBild", a.Bild), L"&quot;", L"\"");
    };
    std::wstring text;
    for (const std::wstring& zeile : zeilen)
        text += zeile + L"\r\n";
    std::wstring ende;
    for (const std::wstring& zeile : hinten)
        ende += zeile + L"\r\n";
    return ersetzt(std::move(text)) + a.Block + L"\r\n" + ersetzt(std::move(ende) + L"</html>");
}

std::wstring DiaseiteDeaktiviert(const std::wstring& seite)
{
    // The browser does not know "DeaktiviertRefresh" and so never moves on, and an anchor without
    // href is no link. The renaming also reaches the link block, as it works on the finished page.
    return ErsetzenAlle(ErsetzenAlle(seite, L"Refresh", L"DeaktiviertRefresh"), L"href=", L"title=");
}

bool EndungErfragen(const std::wstring& endung)
{
    const std::wstring klein = Klein(endung);
    return klein != L"htm" && klein != L"html";
}

}  // namespace qx
