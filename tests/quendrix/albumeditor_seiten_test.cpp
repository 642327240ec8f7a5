/*
 * Writes whole albums into a test folder and checks the HTML files that come out. Each writing
 * test takes the album from Grundalbum, passes it through EditoralbumAufbauen to AlbumSchreiben,
 * and compares the returned page count and the files on disk with what it expects. Some pages are
 * compared in full with golden files, after Fest has replaced the folder's path; others are
 * searched for single pieces of text. The last test checks the preview texts directly, without an
 * album.
 */
#include "shared_windows/album/albumseiten_editor.h"
#include "tests/common/util_testhilfen.h"
#include "tests/quendrix/golden.h"

#include "common/util/pfade.h"
#include "common/util/textdateien.h"
#include "common/util/texte.h"
#include "common/util/vorschauseite.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>

namespace {

// Gives the tests one album with fixed product, year and clock time, so that a page can match its
// golden file byte for byte. The pictures are names only; no picture file is created.
qx::Editoralbum Grundalbum(const Testordner& t, int bilder, long proSeite, bool temporaer)
{
    qx::Editoralbum e;
    e.Produkt = L"Quendrix";
    e.Firma = L"Trelmark";
    e.Jahr = 2026;
    e.Zeit = SYSTEMTIME{2026, 12, 4, 17, 14, 5, 0, 0};
    e.Temporaer = temporaer;
    e.Zielordner = t.Pfad();
    e.Basis = temporaer ? L"Album_Quendrix_" : L"Albumseite_Quendrix_";
    e.Bilderordner = L"C:\\Bilder\\Urlaub 2026\\";
    e.Titel = L"Urlaub\r\n<b>2026</b>";
    e.Hintergrund = L"#FFFFFF";
    e.Reihenfolge = L"Sortieren von A bis Z";
    e.Muster = L"*.jpg*";
    // Three more than the pictures, so the folder's file count and the album's picture count
    // cannot be mistaken for each other.
    e.OrdnerDateien = bilder + 3;
    e.ProSeite = proSeite;
    // Equal to the number of names, which stands for the whole list; a test for marked rows raises
    // it afterwards.
    e.Listenzeilen = bilder;
    e.Farbe = L"ABCDEF";
    e.Macher = {L"https://www.example.org/", L"example.org", L"Software von www.example.org"};
    for (int i = 1; i <= bilder; ++i) {
        wchar_t name[32];
        swprintf(name, 32, L"bild%02d.jpg", i);
        e.Namen.push_back(name);
    }
    return e;
}

std::string Seite(const Testordner& t, const std::wstring& name) { return Testordner::Inhalt(qx::Klein(t / name)); }

size_t Anzahl(const std::string& text, const std::string& teil)
{
    size_t n = 0;
    // Resumes one character after each hit, so overlapping hits would count too.
    for (size_t i = text.find(teil); i != std::string::npos; i = text.find(teil, i + 1))
        ++n;
    return n;
}

// The page with the folder of the test made fixed.
std::string Fest(std::string text, const Testordner& t)
{
    // The search uses the lower-case path because the pages hold it that way. The golden files
    // contain "ziel\" at these places.
    return qx::Ansi(qx::ErsetzenAlle(qx::AusAnsi(text), qx::Klein(t.Pfad()), L"ziel\\"));
}

}  // namespace

// 61 pictures at 30 a page from the temp folder: three pages, three links and the closing
// "-", file addresses, one picture on page 3 with its links to pages 2 and 4.
TEST(AlbumEditorSeiten, TemporaeresAlbumMitEinundsechzigBildern)
{
    Testordner t;
    const qx::Albumergebnis r = qx::AlbumSchreiben(qx::EditoralbumAufbauen(Grundalbum(t, 61, 30, true)));
    EXPECT_EQ(r.Seiten, 3);
    EXPECT_EQ(r.ErsteSeite, qx::Klein(t / L"album_quendrix_001.html"));
    for (const wchar_t* name : {L"album_quendrix_001.html", L"album_quendrix_002.html", L"album_quendrix_003.html"})
        EXPECT_TRUE(DateiVorhanden(qx::Klein(t / name))) << name;
    // 61 pictures fill 30, 30 and 1; the link to page 4 on the last page does not mean that such a
    // file is written.
    EXPECT_FALSE(DateiVorhanden(qx::Klein(t / L"album_quendrix_004.html")));
    const std::string drei = Seite(t, L"album_quendrix_003.html");
    EXPECT_EQ(Fest(drei, t), Testordner::Inhalt(qxtest::GoldenPfad(L"albumeditor_temp003.html")));
    EXPECT_EQ(Anzahl(drei, "<img src="), 1u);
    EXPECT_EQ(Anzahl(Seite(t, L"album_quendrix_001.html"), "<img src=\"file:///c:\\bilder\\urlaub 2026\\bild"), 30u);
    // The back link is written on the first page as well and simply counts down, hence number 000.
    EXPECT_NE(Seite(t, L"album_quendrix_001.html").find("album_quendrix_000.html\"> &#171; </a>"), std::string::npos);
}

// An album in the folder: bare names, the title with its line breaks, "<p>" in place of the
// information lines, the credit and the footer.
TEST(AlbumEditorSeiten, AlbumImOrdner)
{
    Testordner t;
    const qx::Albumergebnis r = qx::AlbumSchreiben(qx::EditoralbumAufbauen(Grundalbum(t, 3, 30, false)));
    EXPECT_EQ(r.Seiten, 1);
    EXPECT_EQ(Fest(Seite(t, L"albumseite_quendrix_001.html"), t),
              Testordner::Inhalt(qxtest::GoldenPfad(L"albumeditor_ordner001.html")));
}

// Page lists, frames and digits by the rows, the pictures per page and the frame setting.
TEST(AlbumEditorSeiten, SeitenlisteRahmenUndStellen)
{
    // The text in "enthalten" must stand on the first page and the one in "fehlt" must not. 60
    // pictures at 30 a page make exactly 2 pages, with no empty third. The frame "x" writes no
    // size at all, "FxF" writes 100 %. With 1000 pages the numbers grow to four digits throughout,
    // so the first page is 0001 and no three-digit name may appear.
    const struct {
        int bilder;
        long proSeite;
        long listenzeilen;
        const wchar_t* rahmen;
        long seiten;
        const char* enthalten;
        const char* fehlt;
        const wchar_t* erste;
    } faelle[] = {
        {60, 30, 60, L"120x90", 2, "border=1 vspace=5 hspace=5 width=120 height=90></a>", "\r\n-\r\n", L"album_quendrix_001.html"},
        {61, 30, 61, L"x", 3, "border=1 vspace=5 hspace=5></a>", "width=", L"album_quendrix_001.html"},
        {2, 30, 2, L"FxF", 1, "hspace=5 width=\"100%\" height=\"100%\"></a>", "width=120", L"album_quendrix_001.html"},
        // 30 marked among 100 rows: the marked ones only, one page.
        {30, 30, 100, L"120x90", 1, "title=Albumseite><b> 1 </b></a>\r\n\r\n", "<b> 2 </b>", L"album_quendrix_001.html"},
        {1000, 1, 1000, L"120x90", 1000, "album_quendrix_1000.html", "album_quendrix_001.html", L"album_quendrix_0001.html"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::to_string(f.bilder) + " / " + std::to_string(f.proSeite));
        // A new folder for each case, so that pages of an earlier case cannot satisfy the checks.
        Testordner t;
        qx::Editoralbum e = Grundalbum(t, f.bilder, f.proSeite, true);
        e.Listenzeilen = f.listenzeilen;
        e.RahmenHxB = f.rahmen;
        const qx::Albumergebnis r = qx::AlbumSchreiben(qx::EditoralbumAufbauen(e));
        EXPECT_EQ(r.Seiten, f.seiten);
        EXPECT_EQ(r.ErsteSeite, qx::Klein(t / f.erste));
        const std::string seite = Seite(t, f.erste);
        EXPECT_NE(seite.find(f.enthalten), std::string::npos);
        EXPECT_EQ(seite.find(f.fehlt), std::string::npos);
    }
}

// A page that cannot be replaced stays as it was and is not counted.
TEST(AlbumEditorSeiten, GesperrteSeiteBleibtGanz)
{
    Testordner t;
    const std::wstring erste = qx::Klein(t / L"albumseite_quendrix_001.html");
    t.Datei(L"albumseite_quendrix_001.html", "alt");
    // Sharing for reading alone keeps others from writing, deleting or replacing the file while
    // this handle is open, so page 1 must fail.
    HANDLE sperre = CreateFileW(erste.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(sperre, INVALID_HANDLE_VALUE);
    const qx::Albumergebnis r = qx::AlbumSchreiben(qx::EditoralbumAufbauen(Grundalbum(t, 40, 30, false)));
    CloseHandle(sperre);
    // 40 pictures make two pages, of which just the second gets written. The error from page 1
    // must survive that later success.
    EXPECT_EQ(r.Seiten, 1);
    EXPECT_NE(r.Fehler.Nummer, 0);
    EXPECT_EQ(Testordner::Inhalt(erste), "alt");
    EXPECT_TRUE(DateiVorhanden(qx::Klein(t / L"albumseite_quendrix_002.html")));
}

TEST(AlbumEditorSeiten, VorschauSeiten)
{
    const std::string seite = qx::Ansi(qx::AlbumVorschauseiteText(L"C:\\Bilder\\Foto Ä.JPG"));
    EXPECT_EQ(seite, Testordner::Inhalt(qxtest::GoldenPfad(L"albumeditor_vorschau.html")));
    // A line break between an opening and a closing tag becomes "<br>", while the one before the
    // tag stays a plain line break.
    const std::wstring titel = qx::TitelVorschauseite(L"Oben\r\n<font face=arial>A\r\nB</font>", L"#FFFFFF");
    EXPECT_NE(titel.find(L"\r\nOben\r\n<font face=arial>A<br>B</font>\r\n</body></html>"), std::wstring::npos);
    EXPECT_NE(titel.find(L"<body text=black bgcolor=#FFFFFF >"), std::wstring::npos);
    // Without tags the title keeps its line breaks unchanged.
    const std::wstring schlicht = qx::TitelVorschauseite(L"A\r\nB", L"#000000");
    EXPECT_NE(schlicht.find(L"\r\nA\r\nB\r\n</body>"), std::wstring::npos);
}
