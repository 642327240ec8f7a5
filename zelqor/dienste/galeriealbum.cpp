#include "zelqor/dienste/galeriealbum.h"

#include "common/runtime/format.h"
#include "common/util/seitentext.h"
#include "common/util/texte.h"
#include "zelqor/galerie/cachenamen.h"

namespace zelqor {

qx::Album GalerieAlbum(const Galeriealbum& angaben)
{
    const std::wstring& p = angaben.Produkt;
    qx::Album album;
    album.Produktname = p;
    album.Titel = p + L" [Album]";
    album.Kopfzeilen = {
        L"<h2>",
        qx::ZeilenumbruecheErsetzen(p + L" - Album", L"<br>\r\n"),
        L"</h2>",
        std::to_wstring(angaben.Namen.size()) + L" Dateien, Filter <font color=#" + angaben.Farbe + L">" +
            qx::HtmlText(angaben.Muster) + L"</font><br>",
        L"<font color=limegreen> Ordner: </font><font color=limegreen>" + qx::HtmlText(angaben.Ordner) +
            L"</font><br><font size=1 color=silver>Einstellungen Bilder pro Seite:" + std::to_wstring(angaben.ProSeite) +
            L"</font><br>",
        L"<font size=1 color=silver title=" + p + L"_ist_NICHT_verantwortlich_fuer_die_Inhalte>&copy; " +
            std::to_wstring(angaben.Jetzt.wYear) + L" Erstellt mit " + p,
        FormatDatum(angaben.Jetzt, L"Ddd dd.mm.yyyy") + L" Uhrzeit " + FormatDatum(angaben.Jetzt, L"hh:mm") +
            L"</font><br>",
        L"",
    };
    album.Ordner = qx::Klein(angaben.Seitenordner);
    album.Basis = qx::Klein(L"Album_" + p + L"_");
    album.Endung = L"html";
    album.ProSeite = angaben.ProSeite;
    album.Farbe = angaben.Farbe;
    album.Dateiadressen = true;
    album.Ueberschreiben = true;
    // The thumbnails' folder keeps its case; only the full picture's name is lower case.
    album.Kleinschreibung = false;
    album.SchlussstrichImmer = false;
    album.Bilder.reserve(angaben.Namen.size());
    for (const std::wstring& name : angaben.Namen)
        album.Bilder.push_back({name, VollbildAusMini(angaben.Ordner, name), true, angaben.Ordner + name});
    return album;
}

}  // namespace zelqor
