#include "zelqor/dienste/galeriealbum.h"

#include "common/runtime/format.h"
#include "common/util/seitentext.h"
#include "common/util/texte.h"

#include <cstdio>

namespace zelqor {
namespace {

constexpr wchar_t kCrLf[] = L"\r\n";

std::wstring Dreistellig(long k)
{
    wchar_t text[16];
    std::swprintf(text, 16, L"%03ld", k);
    return text;
}

// A link target: the file address the preview opens, escaped as every page does.
std::wstring Ziel(const std::wstring& pfad) { return L"\"file:///" + qx::LinkZiel(pfad) + L"\""; }

}  // namespace

std::vector<std::pair<std::wstring, std::wstring>> GalerieAlbumseiten(const Galeriealbum& album,
                                                                      const std::function<bool()>& abbrechen)
{
    const long n = album.ProSeite > 0 ? album.ProSeite : 1;
    const long anzahl = static_cast<long>(album.Namen.size());
    const long seiten = (anzahl + n - 1) / n;
    auto seitenpfad = [&](long k) { return album.Basis + Dreistellig(k) + L".html"; };
    const std::wstring& p = album.Produkt;

    std::wstring kopf;
    for (const std::wstring& zeile :
         {L"<!-- autom. erzeugt vom Programm " + p + L" -->", std::wstring(L"<html>"), std::wstring(L"<head>"),
          L"<title>" + p + L" [Album]</title>", std::wstring(L"<style type=text/css>"), std::wstring(L"<!--"),
          std::wstring(L"A:link {font-family: verdana; color: limegreen; text-decoration: none;}"),
          std::wstring(L"A:visited {font-family: verdana;color: SlateGray; text-decoration: none;}"),
          std::wstring(L"A:active {font-family: verdana;color: red; text-decoration: none;}"),
          std::wstring(L"A:hover {font-family: verdana;color: navy; text-decoration: underline; background:yellow}"),
          std::wstring(L"//-->"), std::wstring(L"</style>"), std::wstring(L"</head>"), std::wstring(L"<body text=black>"),
          std::wstring(L"<font face=arial size=3>"), std::wstring(L"<h2>"),
          qx::ZeilenumbruecheErsetzen(p + L" - Album", L"<br>\r\n"), std::wstring(L"</h2>"),
          std::to_wstring(anzahl) + L" Dateien, Filter <font color=#" + album.Farbe + L">" + qx::HtmlText(album.Muster) +
              L"</font><br>",
          L"<font color=limegreen> Ordner: </font><font color=limegreen>" + qx::HtmlText(album.Ordner) +
              L"</font><br><font size=1 color=silver>Einstellungen Bilder pro Seite:" + std::to_wstring(album.ProSeite) +
              L"</font><br>",
          L"<font size=1 color=silver title=" + p + L"_ist_NICHT_verantwortlich_fuer_die_Inhalte>&copy; " +
              std::to_wstring(album.Jetzt.wYear) + L" Erstellt mit " + p,
          FormatDatum(album.Jetzt, L"Ddd dd.mm.yyyy") + L" Uhrzeit " + FormatDatum(album.Jetzt, L"hh:mm") + L"</font><br>",
          std::wstring(), std::wstring(L"<font color=silver>Im SELBEN Fenster öffnen:</font><br>")})
        kopf += zeile + kCrLf;

    std::wstring index;
    for (long k = 1; k <= seiten; ++k)
        index += L"- <a _self href=" + Ziel(seitenpfad(k)) + L" title=Albumseite><b> " + std::to_wstring(k) +
                 L" </b></a>" + kCrLf;
    if (anzahl % n != 0)
        index += std::wstring(L"-") + kCrLf;

    std::vector<std::pair<std::wstring, std::wstring>> ergebnis;
    std::wstring eintraege;
    for (long i = 0; i < anzahl; ++i) {
        if (abbrechen && abbrechen())
            return {};
        const std::wstring& name = album.Namen[static_cast<size_t>(i)];
        const std::wstring vollbild = album.Ordner + qx::ErsetzenAlle(qx::Klein(name), L"mini", L"");
        eintraege += L"<a  target=_self href=" + Ziel(vollbild) + L"><img src=" + Ziel(album.Ordner + name) +
                     L" alt=\"" + qx::HtmlText(name) + L"\" border=1 vspace=5 hspace=5 width=120 height=90></a>" + kCrLf;
        if ((i + 1) % n != 0 && i + 1 != anzahl)
            continue;
        const long k = i / n + 1;
        const std::wstring navigation = L"<h2 align=right><a target=_self href=" + Ziel(seitenpfad(k - 1)) +
                                        L"> &#171; </a><font color=#" + album.Farbe + L"> " + std::to_wstring(k) +
                                        L" </font><a target=_self href=" + Ziel(seitenpfad(k + 1)) +
                                        L"> &#187; </a></h2>";
        ergebnis.emplace_back(seitenpfad(k), kopf + index + kCrLf + navigation + kCrLf + eintraege + L"<br>" + kCrLf +
                                                 kCrLf + navigation + kCrLf + L"</font>" + kCrLf + L"</body>" + kCrLf +
                                                 L"</html>");
        eintraege.clear();
    }
    return ergebnis;
}

std::wstring Albumfarbe()
{
    const long long wert = Zufallszahl(1, 255) + 256 * Zufallszahl(1, 255) + 65536 * Zufallszahl(1, 255);
    wchar_t text[16];
    std::swprintf(text, 16, L"%llX", wert);
    return text;
}

}  // namespace zelqor
