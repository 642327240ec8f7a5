/*
 * Checks the HTML preview pages for pictures, by comparing whole files with stored ones and by
 * searching for single attributes. The Text functions return a page for a path. The Schreiben
 * functions write it to a file, return that file's path and set the caller's variable to the
 * picture shown, so the tests use the path as it stands after the call.
 */
#include "common/util/textdateien.h"
#include "common/util/texte.h"
#include "common/util/vorschauseite.h"
#include "tests/common/util_testhilfen.h"
#include "tests/quendrix/golden.h"

#include <gtest/gtest.h>

namespace {

TEST(Vorschauseite, GleichtDerVorlageByteFuerByte)
{
    Testordner ordner;
    const std::wstring seite = ordner / L"seite.html";
    ASSERT_FALSE(TextdateiSchreiben(seite, qx::VorschauseiteText(L"C:\\Fixture\\Foto Ä.JPG"), true).empty());
    // Both files are read as raw bytes, so encoding and line ends must agree as well as the text.
    EXPECT_EQ(Testordner::Inhalt(seite), Testordner::Inhalt(qxtest::GoldenPfad(L"vorschauseite_foto.html")));
}

TEST(Vorschauseite, LinkDekodiertUndKleinBildquelleUnveraendert)
{
    const std::wstring text = qx::VorschauseiteText(L"D:\\Bilder%20Alt\\Katze%E4.PNG");
    // In the link %20 becomes a blank, %E4 becomes ä and capitals become small. The picture source
    // and the alt text keep escapes and capitals, and the alt text drops the folder.
    EXPECT_NE(text.find(L"href=\"d:\\bilder alt\\katzeä.png\""), std::wstring::npos);
    EXPECT_NE(text.find(L"<img src=\"D:\\Bilder%20Alt\\Katze%E4.PNG\""), std::wstring::npos);
    EXPECT_NE(text.find(L"alt=\"Katze%E4.PNG mehr / re. Maustaste Menü\""), std::wstring::npos);
}

TEST(Vorschauseite, KopiererSeiteGleichtDerVorlageByteFuerByte)
{
    Testordner ordner;
    const std::wstring seite = ordner / L"seite.html";
    // The escapes are decoded for the picture source and the name too, not only the link.
    ASSERT_FALSE(
        TextdateiSchreiben(seite, qx::KopiererVorschauseiteText(L"C:\\Fixture\\Foto%20%C4.JPG"), true).empty());
    EXPECT_EQ(Testordner::Inhalt(seite), Testordner::Inhalt(qxtest::GoldenPfad(L"kopierervorschau_foto.html")));
}

TEST(Vorschauseite, KopiererSeiteZeigtDieDateiOderEinRotesBild)
{
    Testordner ordner;
    const std::wstring bild = ordner.Datei(L"Bild 1.png");
    struct Fall {
        const char* name;
        std::wstring pfad;
        bool bleibt;
    };
    for (const Fall& f : {Fall{"Datei", bild, true}, Fall{"fehlt", ordner / L"weg.png", false}, Fall{"leer", L"", false}}) {
        SCOPED_TRACE(f.name);
        std::wstring pfad = f.pfad;
        const std::wstring seite = qx::KopiererVorschauseiteSchreiben(pfad);
        ASSERT_FALSE(seite.empty());
        EXPECT_TRUE(seite.ends_with(L"\\~VorschaufensterKopieren.html"));
        if (f.bleibt) {
            EXPECT_EQ(pfad, bild);
        } else {
            EXPECT_TRUE(pfad.ends_with(L"\\LeeresFarbbild.bmp"));
            const std::string bytes = Testordner::Inhalt(pfad);
            // The bitmap's two headers take 14 + 40 = 54 bytes, so the first pixel fills bytes 54
            // to 56. The size is checked first because substr throws when it starts past the end.
            // The expected string needs its explicit length 3, as it would otherwise end at the
            // first null byte.
            ASSERT_GT(bytes.size(), 57u);
            // The first pixel (blue, green, red) is red.
            EXPECT_EQ(bytes.substr(54, 3), std::string("\0\0\xFF", 3));
        }
        EXPECT_NE(Testordner::Inhalt(seite).find("<img src=\"" + qx::Ansi(pfad) + "\""), std::string::npos);
    }
}

// The search window's page decodes the path before it looks for the file: "%20" names the
// file with a blank; a missing or empty path shows the red picture.
TEST(Vorschauseite, SuchseiteDekodiertVorDerPruefung)
{
    Testordner ordner;
    const std::wstring bild = ordner.Datei(L"Bild 1.png");
    struct Fall {
        const char* name;
        std::wstring pfad;
        std::wstring gezeigt;  // empty: the red picture
    };
    for (const Fall& f : {Fall{"Blank escaped", ordner / L"Bild%201.png", bild}, Fall{"Datei", bild, bild},
                          Fall{"fehlt", ordner / L"weg.png", L""}, Fall{"leer", L"", L""}}) {
        SCOPED_TRACE(f.name);
        // A copy, since the call writes to it: "Bild%201.png" goes in and "Bild 1.png" comes out.
        std::wstring pfad = f.pfad;
        const std::wstring seite = qx::SuchVorschauseiteSchreiben(pfad);
        ASSERT_TRUE(seite.ends_with(L"\\~VorschaufensterDateiSuche.html"));
        if (!f.gezeigt.empty())
            EXPECT_EQ(pfad, f.gezeigt);
        else
            EXPECT_TRUE(pfad.ends_with(L"\\LeeresFarbbild.bmp"));
        const std::string inhalt = Testordner::Inhalt(seite);
        // The expected page is built from the path after the call, so the comparison holds for the
        // red picture too. Writing adds the closing line break.
        EXPECT_EQ(inhalt, qx::Ansi(qx::AlbumVorschauseiteText(pfad) + L"\r\n"));
        EXPECT_NE(inhalt.find("href=\"" + qx::Ansi(qx::Klein(pfad)) + "\""), std::string::npos);
    }
}

}  // namespace
