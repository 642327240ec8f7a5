#include "common/util/albumseiten.h"
#include "common/util/pfade.h"
#include "common/util/textdateien.h"
#include "common/util/texte.h"
#include "tests/common/util_testhilfen.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

namespace {

std::vector<qx::Albumbild> Bilder(int anzahl, int grau = 0)
{
    std::vector<qx::Albumbild> bilder;
    for (int i = 1; i <= anzahl + grau; ++i) {
        const std::wstring name = L"Bild" + std::to_wstring(i) + L".JPG";
        bilder.push_back({name, name, i <= anzahl});
    }
    return bilder;
}

qx::Album Grundalbum(const Testordner& t, int anzahl, long proSeite)
{
    qx::Album album;
    album.Produktname = L"Quendrix";
    album.Firmenname = L"Firma";
    album.Ordner = t.Pfad();
    album.Basis = L"Album-Quendrix";
    album.Endung = L"html";
    album.ProSeite = proSeite;
    album.Farbe = L"ABCDEF";
    album.Bilder = Bilder(anzahl);
    return album;
}

size_t Anzahl(const std::string& text, const std::string& teil)
{
    size_t n = 0;
    for (size_t i = text.find(teil); i != std::string::npos; i = text.find(teil, i + 1))
        ++n;
    return n;
}

std::string Seite(const Testordner& t, const char* nummer)
{
    return Testordner::Inhalt(t / (L"album-quendrix" + std::wstring(nummer, nummer + 3) + L".html"));
}

}  // namespace

// Pages by pictures and pictures per page: each page lists every page, holds its share
// of pictures, and its arrows lead to the pages before and after (which need not exist).
TEST(AlbumSchreiben, SeitenUndSeitenliste)
{
    const struct {
        int bilder;
        long proSeite;
        std::vector<int> jeSeite;
    } faelle[] = {
        {30, 30, {30}},
        {31, 30, {30, 1}},
        {5, 2, {2, 2, 1}},
        {3, 0, {1, 1, 1}},  // below 1 counts as 1
        {3, -4, {1, 1, 1}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::to_string(f.bilder) + " / " + std::to_string(f.proSeite));
        Testordner t;
        const qx::Albumergebnis ergebnis = qx::AlbumSchreiben(Grundalbum(t, f.bilder, f.proSeite));
        EXPECT_EQ(ergebnis.Seiten, static_cast<long>(f.jeSeite.size()));
        EXPECT_EQ(ergebnis.Bilder, f.bilder);
        EXPECT_EQ(ergebnis.ErsteSeite, qx::Klein(t.Pfad() + L"album-quendrix001.html"));
        EXPECT_EQ(ergebnis.Fehler.Nummer, 0);
        for (size_t k = 1; k <= f.jeSeite.size(); ++k) {
            char nummer[4];
            std::snprintf(nummer, sizeof nummer, "%03zu", k);
            const std::string seite = Seite(t, nummer);
            EXPECT_EQ(Anzahl(seite, "<img src="), static_cast<size_t>(f.jeSeite[k - 1])) << k;
            EXPECT_EQ(Anzahl(seite, "title=Albumseite>"), f.jeSeite.size());
            char vor[4], nach[4];
            std::snprintf(vor, sizeof vor, "%03zu", k - 1);
            std::snprintf(nach, sizeof nach, "%03zu", k + 1);
            EXPECT_EQ(Anzahl(seite, std::string("<a target=_self href=\"album-quendrix") + vor + ".html\"> &#171; </a>"), 2u);
            EXPECT_EQ(Anzahl(seite, std::string("<a target=_self href=\"album-quendrix") + nach + ".html\"> &#187; </a>"), 2u);
            EXPECT_NE(seite.find("<font color=#ABCDEF> " + std::to_string(k) + " </font>"), std::string::npos);
            EXPECT_EQ(seite.substr(seite.size() - 18), "</body>\r\n</html>\r\n");
        }
        EXPECT_FALSE(DateiVorhanden(t / L"album-quendrix000.html"));
        char danach[4];
        std::snprintf(danach, sizeof danach, "%03zu", f.jeSeite.size() + 1);
        EXPECT_FALSE(DateiVorhanden(t / (L"album-quendrix" + std::wstring(danach, danach + 3) + L".html")));
    }
}

// Greyed rows keep their places: the pages end by row, the rows past the last shown
// picture give pages without pictures, and the page list counts only pages with pictures.
TEST(AlbumSchreiben, GraueZeilenZeigenKeinBild)
{
    Testordner t;
    qx::Album album = Grundalbum(t, 0, 2);
    album.Bilder = Bilder(3, 2);
    album.Kopfzeilen = {L"#Anzahldateien# Datei(en)"};
    const qx::Albumergebnis ergebnis = qx::AlbumSchreiben(album);
    EXPECT_EQ(ergebnis.Bilder, 3);
    EXPECT_EQ(ergebnis.Seiten, 3);
    EXPECT_EQ(Anzahl(Seite(t, "001"), "<img src="), 2u);
    EXPECT_EQ(Anzahl(Seite(t, "002"), "<img src="), 1u);
    EXPECT_EQ(Anzahl(Seite(t, "003"), "<img src="), 0u);
    EXPECT_EQ(Anzahl(Seite(t, "001"), "title=Albumseite>"), 2u);
    EXPECT_NE(Seite(t, "003").find("\r\n3 Datei(en)\r\n"), std::string::npos);
}

// Links of the two modes: beside the pages, bare lower-cased names; from the temp folder,
// "file:///" addresses of absolute paths. Names are escaped as on the index page.
TEST(AlbumSchreiben, LinksJeNachArt)
{
    Testordner t;
    qx::Album album = Grundalbum(t, 0, 30);
    album.Bilder = {{L"A&B #1 100%.JPG", L"A&B #1 100%.JPG", true}};
    qx::AlbumSchreiben(album);
    const std::string beiDenBildern = Seite(t, "001");
    EXPECT_NE(beiDenBildern.find("<a  target=_self href=\"a&amp;b %231 100%25.jpg\"><img src=\"a&amp;b %231 100%25.jpg\" "
                                 "alt=\"A&amp;B #1 100%.JPG\" border=1 vspace=5 hspace=5 width=120 height=90></a>\r\n"),
              std::string::npos);
    EXPECT_NE(beiDenBildern.find("- <a _self href=\"album-quendrix001.html\" title=Albumseite><b> 1 </b></a>\r\n-\r\n"),
              std::string::npos);

    album.Dateiadressen = true;
    album.Ueberschreiben = true;
    album.Rahmen = {200, 150, 0, 2, 3};
    album.Bilder = {{L"Foto.JPG", L"C:\\Bilder\\Foto.JPG", true}};
    qx::AlbumSchreiben(album);
    const std::string imTemp = Seite(t, "001");
    const std::string ordner = qx::Ansi(qx::Klein(t.Pfad()));
    EXPECT_NE(imTemp.find("<a  target=_self href=\"file:///c:\\bilder\\foto.jpg\"><img src=\"file:///c:\\bilder\\foto.jpg\" "
                          "alt=\"Foto.JPG\" border=0 vspace=2 hspace=3 width=200 height=150></a>"),
              std::string::npos);
    EXPECT_NE(imTemp.find("- <a _self href=\"file:///" + ordner + "album-quendrix001.html\" title=Albumseite>"),
              std::string::npos);
    EXPECT_NE(imTemp.find("<a target=_self href=\"file:///" + ordner + "album-quendrix000.html\"> &#171; </a>"),
              std::string::npos);
    // Every link and source is a file address.
    EXPECT_EQ(Anzahl(imTemp, "href=\""), Anzahl(imTemp, "href=\"file:///"));
    EXPECT_EQ(Anzahl(imTemp, "src=\""), Anzahl(imTemp, "src=\"file:///"));
}

// Beside the pictures an album never writes over a page: an existing page is not listed
// and not written, and its number is not used for a later page.
TEST(AlbumSchreiben, VorhandeneSeiteBleibtUnberuehrt)
{
    Testordner t;
    t.Datei(L"album-quendrix002.html", "alt");
    const qx::Albumergebnis ergebnis = qx::AlbumSchreiben(Grundalbum(t, 5, 2));
    EXPECT_EQ(ergebnis.Seiten, 1);
    EXPECT_EQ(Testordner::Inhalt(t / L"album-quendrix002.html"), "alt");
    EXPECT_FALSE(DateiVorhanden(t / L"album-quendrix003.html"));
    const std::string erste = Seite(t, "001");
    EXPECT_EQ(Anzahl(erste, "title=Albumseite>"), 2u);
    EXPECT_EQ(erste.find("album-quendrix002.html\" title"), std::string::npos);

    // An album shown from the temp folder writes over its earlier pages, longer ones too:
    // each page then holds what a fresh run writes, nothing of the old page.
    t.Datei(L"album-quendrix002.html", std::string(200000, 'x'));
    qx::Album album = Grundalbum(t, 5, 2);
    album.Ueberschreiben = true;
    EXPECT_EQ(qx::AlbumSchreiben(album).Seiten, 3);
    Testordner frisch;
    album.Ordner = frisch.Pfad();
    qx::AlbumSchreiben(album);
    for (const char* nummer : {"001", "002", "003"})
        EXPECT_EQ(Seite(t, nummer), Seite(frisch, nummer)) << nummer;
}

TEST(AlbumSchreiben, FortschrittAlleDreihundertZeilen)
{
    Testordner t;
    std::vector<int> schritte;
    qx::AlbumSchreiben(Grundalbum(t, 1000, 500), [&](int prozent) { schritte.push_back(prozent); });
    EXPECT_EQ(schritte, (std::vector<int>{30, 60, 90}));
}

TEST(AlbumSchreiben, UnbeschreibbareSeiteWirdGemeldet)
{
    Testordner t;
    qx::Album album = Grundalbum(t, 1, 30);
    album.Ordner = t / L"fehlt\\";
    const qx::Albumergebnis ergebnis = qx::AlbumSchreiben(album);
    EXPECT_EQ(ergebnis.Seiten, 0);
    EXPECT_NE(ergebnis.Fehler.Nummer, 0);
}

TEST(Albumfarbe, SechsOderFuenfHexziffernOhneNullen)
{
    for (int i = 0; i < 50; ++i) {
        const std::wstring farbe = qx::Albumfarbe();
        EXPECT_TRUE(std::regex_match(qx::Ansi(farbe), std::regex("[1-9A-F][0-9A-F]{4,5}"))) << qx::Ansi(farbe);
        const unsigned long wert = std::stoul(farbe, nullptr, 16);
        EXPECT_NE(wert & 0xFF, 0u);
        EXPECT_NE((wert >> 8) & 0xFF, 0u);
        EXPECT_NE(wert >> 16, 0u);
    }
}
