/*
 * Checks the builders of an HTML slide show by the text they return: page names, addresses, the
 * finished page, colour words and web paths. The page tests share a fixture helper that makes the
 * list of names, derives one page's addresses from it, adds the link block when there is more than
 * one page and splits the page into lines. The checks then name a line by its index, so an added
 * or dropped line shifts the expectations after it, and the block's length depends on the number
 * of pages. The colour and path tests need no page.
 */
#include "common/util/texte.h"
#include "shared_windows/album/diafarben.h"
#include "shared_windows/album/diaschauseite.h"
#include "shared_windows/album/webpfade.h"
#include "tests/common/util_testhilfen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::wstring> Zeilen(const std::wstring& text) { return qx::Teilen(text, L"\r\n"); }

TEST(Diaschaunamen, BreiteUndNummernAusDemErstenNamen)
{
    // The number is at least as wide as in the first name and wide enough for the last page: 1500
    // pages widen 001 to 0001, while 12 pages from dia005 keep three digits and end at 5 + 12 - 1
    // = 16. A name without digits starts at 1.
    struct Fall {
        const wchar_t* erster;
        const wchar_t* endung;
        int n;
        const wchar_t* erste;
        const wchar_t* letzte;
        int nummer;
    } faelle[] = {
        {L"Diaschau001.htm", L"htm", 12, L"diaschau001.htm", L"diaschau012.htm", 1},
        {L"diaschau001.htm", L"htm", 1500, L"diaschau0001.htm", L"diaschau1500.htm", 1},
        {L"dia.htm", L"htm", 12, L"dia01.htm", L"dia12.htm", 1},
        {L"dia005.htm", L"htm", 12, L"dia005.htm", L"dia016.htm", 5},
        {L"Show.HTM", L"HTM", 1, L"show1.htm", L"show1.htm", 1},
    };
    for (const Fall& f : faelle) {
        const auto namen = qx::DiaschauNamen(f.erster, f.endung, f.n);
        // Has to stop here on a wrong count, as front() and back() on an empty list are undefined.
        ASSERT_EQ(int(namen.Namen.size()), f.n) << f.erster;
        EXPECT_EQ(namen.Namen.front(), f.erste) << f.erster;
        EXPECT_EQ(namen.Namen.back(), f.letzte) << f.erster;
        EXPECT_EQ(namen.Erste, f.nummer) << f.erster;
    }
    EXPECT_TRUE(qx::DiaschauNamen(L"diaschau001.htm", L"htm", 0).Namen.empty());
}

TEST(Diaschaunamen, NurHtmUndHtmlFragenNicht)
{
    for (const wchar_t* endung : {L"htm", L"HTM", L"html", L"Html"})
        EXPECT_FALSE(qx::EndungErfragen(endung)) << endung;
    for (const wchar_t* endung : {L"", L"h", L"tm", L"txt", L"htmx"})
        EXPECT_TRUE(qx::EndungErfragen(endung)) << endung;
}

class Diaschauseite : public testing::Test {
protected:
    // i counts from 0 while the page shows i + 1; n is read from the fixture, so a test sets it
    // before the call.
    std::vector<std::wstring> Seite(int i, bool test, bool endlos, qx::Diaschauwerte werte = {})
    {
        const auto namen = qx::DiaschauNamen(L"diaschau001.htm", L"htm", n);
        // For i = 4 the picture is Foto Nr#5.JPG: its # has to come out as %23, as a browser takes
        // what follows a bare # for a fragment, and its capitals show the change to lower case.
        auto a = qx::DiaseitenAdressen(namen, i, L"Foto Nr#" + std::to_wstring(i + 1) + L".JPG", test,
                                       L"C:\\Fotos\\Urlaub\\", L"C:\\Temp\\Quendrix\\", L"../index.htm",
                                       L"C:\\Fotos\\index.htm", endlos);
        if (n > 1)
            a.Block = qx::DiaschauLinkblock(namen, test, L"C:\\Temp\\Quendrix\\", n);
        return Zeilen(qx::Diaschauseite(werte, a, i + 1, n));
    }
    int n = 12;
};

TEST_F(Diaschauseite, SeiteFuenfImAlbumlaufNurMitRelativenAdressen)
{
    const auto z = Seite(4, false, false);
    // The block fills the indexes 46 to 60: one line of frame, the 12 links at 47 to 58 and two
    // more lines of frame.
    ASSERT_EQ(z.size(), 50u + 12u + 3u) << "50 lines, the block's 12 links and its 3 lines of frame";
    EXPECT_EQ(z[0], L"<!doctype html public \"-//W3C//DTD HTML 4.0 Transitional//EN\">");
    EXPECT_EQ(z[4], L"<title>Diaschau 5 von 12 </title>");
    EXPECT_EQ(z[9], L"<meta http-equiv=\"Refresh\" content=\"4; URL=diaschau006.htm\">");
    EXPECT_EQ(z[11], L"<meta http-equiv=Page-Exit content=\"blendTrans(Duration=1,Transition=12)\">");
    EXPECT_EQ(z[15], L"<body bgcolor=\"white\" text=\"silver\" link=\"silver\" alink=\"SlateGray\" vlink=\"silver\">");
    EXPECT_EQ(z[19], L"<p>&nbsp;</p>");
    EXPECT_EQ(z[25], L"<a target=_self href=\"foto nr%235.jpg\">");
    EXPECT_EQ(z[31], L"<br><a href=\"diaschau004.htm\" title=Rückwärts><font size=5>&#171;</font></a> Automatische "
                     L"Diaschau 5 von 12 <a href=\"diaschau006.htm\" title=Vorwärts><font size=5>&#187;</font></a></font>");
    EXPECT_EQ(z[35], L"<a target=\"_top\" href=\"../index.htm\" title=\"Abbrechen\">");
    EXPECT_EQ(z[46], L"<font size=3>");
    EXPECT_EQ(z[47], L"<a href=\"diaschau001.htm\">-1-</a>");
    EXPECT_EQ(z[58], L"<a href=\"diaschau012.htm\">-12-</a>");
    EXPECT_EQ(z.back(), L"</html>");
    for (const auto& zeile : z)
        EXPECT_EQ(zeile.find(L"file:"), std::wstring::npos) << zeile;
}

TEST_F(Diaschauseite, TestlaufNurMitDateiadressenUndSchleife)
{
    const auto z = Seite(11, true, false);
    EXPECT_EQ(z[9], L"<meta http-equiv=\"Refresh\" content=\"4; URL=file:///C:/Fotos/index.htm\">")
        << "the last page without the loop refreshes to the cancel target";
    // Three spellings of a file address occur: the picture in lower case with slashes, the block's
    // links with the folder as passed in, and the Refresh with slashes but its capitals kept.
    EXPECT_EQ(z[25], L"<a target=_self href=\"file:///c:/fotos/urlaub/foto nr%2312.jpg\">");
    EXPECT_EQ(z[47], L"<a href=\"file:///C:\\Temp\\Quendrix\\diaschau001.htm\">-1-</a>");
    EXPECT_EQ(Seite(11, true, true)[9],
              L"<meta http-equiv=\"Refresh\" content=\"4; URL=file:///C:/Temp/Quendrix/diaschau001.htm\">");
    // The back link wraps from page 1 to page 12 even with the loop off, unlike the Refresh of the
    // last page.
    EXPECT_NE(Seite(0, true, false)[31].find(L"file:///C:/Temp/Quendrix/diaschau012.htm"), std::wstring::npos)
        << "page 1's back link points to page n";
}

TEST_F(Diaschauseite, EinBildUndDieTexteDesNutzers)
{
    n = 1;
    qx::Diaschauwerte werte;
    werte.Hoehe = L"90";
    werte.Ueberschrift = L"<b>DiaBild</b>";
    werte.Unterschrift = L"&quot;Ende&quot;";
    werte.Zufall = true;
    werte.Weich = false;
    werte.Programmzeile = L"2026 Software: Quendrix (x.test)";
    werte.Dank = L"Gemacht mit Quendrix, x.test";
    const auto z = Seite(0, false, false, werte);
    ASSERT_EQ(z.size(), 51u) << "no link block: one empty line";
    EXPECT_EQ(z[9], L"<meta http-equiv=\"Refresh\" content=\"4; URL=../index.htm\">");
    EXPECT_EQ(z[11], L"<meta http-equiv=Page-Exit content=\"RevealTrans(Duration=1,Transition=23)\">");
    // DiaBild in the heading gives way to the picture's name as the address spells it, with %23,
    // and the user's tags stay.
    EXPECT_EQ(z[19], L"<center><b>foto nr%231.jpg</b></center>");
    EXPECT_NE(z[31].find(L"href=\"diaschau001.htm\" title=Rückwärts"), std::wstring::npos);
    EXPECT_EQ(z[42], L"\"Ende\"<br>");
    EXPECT_EQ(z[46], L"");
    EXPECT_EQ(z[47], L"<br><font size=1 color=silver title=\"Gemacht mit Quendrix, x.test\">&copy; 2026 Software: "
                     L"Quendrix (x.test)</font>");
    EXPECT_EQ(Seite(0, false, false, qx::Diaschauwerte{.Hoehe = L"90"})[19], L"");
}

TEST_F(Diaschauseite, DieVorschauOhneRefreshUndLinks)
{
    // The Refresh attribute's value is changed so that a browser no longer acts on it; Vorher is
    // set so that there is a link to lose.
    const std::wstring seite = qx::DiaseiteDeaktiviert(qx::Diaschauseite({}, {.Vorher = L"a.htm"}, 1, 1));
    EXPECT_NE(seite.find(L"http-equiv=\"DeaktiviertRefresh\""), std::wstring::npos);
    EXPECT_EQ(seite.find(L"href="), std::wstring::npos);
}

TEST(Diafarben, WoerterNamenUndZahlen)
{
    // farbe holds a colour for a word, a name or a plain number: 8421504 is 0x808080, hence 128
    // for each part. A text with # gets capitals but no colour.
    struct Fall {
        const wchar_t* text;
        const wchar_t* neu;
        std::optional<COLORREF> farbe;
    } faelle[] = {
        {L"grün", L"#008000", RGB(0, 128, 0)},
        {L"weiss", L"#FFFFFF", RGB(255, 255, 255)},
        {L"Rot", L"#FF0000", RGB(255, 0, 0)},
        {L"darkblue", L"#00008B", RGB(0, 0, 139)},
        {L"8421504", L"#808080", RGB(128, 128, 128)},
        {L"#FF0000", L"#FF0000", std::nullopt},
        {L"#ff0000", L"#FF0000", std::nullopt},
        {L"hellblau", L"HELL16711680", std::nullopt},
        {L"", L"", std::nullopt},
    };
    for (const Fall& f : faelle) {
        const qx::Diafarbe d = qx::DiaFarbeUebersetzen(f.text);
        EXPECT_EQ(d.Text, f.neu) << f.text;
        EXPECT_EQ(d.Farbe, f.farbe) << f.text;
    }
    EXPECT_EQ(qx::DiaFarbeFuerSeite(L"#FF0000"), L"#ff0000");
    EXPECT_EQ(qx::DiaFarbeFuerSeite(L"HELL16711680"), L"HELL16711680");
}

TEST(Webpfade, RelativeAdressenGanzeOrdnernamen)
{
    const std::wstring album = L"C:\\Fotos\\Urlaub\\";
    // Relative addresses reach folders below the album and those above it; C:\x.htm lies two
    // levels up. A sibling such as Ab stays absolute, and so does UrlaubAlt, whose path merely
    // begins with the same letters.
    struct Fall {
        const wchar_t* eingabe;
        const wchar_t* adresse;
    } faelle[] = {
        {L"index.htm", L"index.htm"},
        {L"Index.HTM", L"index.htm"},
        {L"C:\\Fotos\\Urlaub\\sub\\x.htm", L"sub/x.htm"},
        {L"sub/x.htm", L"sub/x.htm"},
        {L"C:\\Fotos\\x.htm", L"../x.htm"},
        {L"C:\\x.htm", L"../../x.htm"},
        {L"../x.htm", L"../x.htm"},
        {L"C:\\Fotos\\Ab\\x.htm", L"c:/fotos/ab/x.htm"},
        {L"C:\\Fotos\\UrlaubAlt\\x.htm", L"c:/fotos/urlaubalt/x.htm"},
        {L"D:\\Web\\x.htm", L"d:/web/x.htm"},
        {L"http://x.test/x.htm", L"http://x.test/x.htm"},
        {L"", L""},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(qx::File_RelativpfadfürWeb(album, f.eingabe), f.adresse) << f.eingabe;
}

TEST(Webpfade, AbsolutePfadeVomAlbumordner)
{
    Testordner ordner;
    const std::wstring album = ordner.Ordner(L"Album") + L"\\";
    const std::wstring da = ordner.Datei(L"da.htm");
    EXPECT_EQ(qx::File_WebdateiNACHPfadabsolut(album, L"sub/x.htm"), album + L"sub\\x.htm");
    EXPECT_EQ(qx::File_WebdateiNACHPfadabsolut(album, L"../x.htm"), ordner / L"x.htm");
    EXPECT_EQ(qx::File_WebdateiNACHPfadabsolut(album, da), da);
    // Nothing is expected at this path, so the bare name in lower case is joined to the album,
    // while da, a file made for the test, comes back unchanged.
    EXPECT_EQ(qx::File_WebdateiNACHPfadabsolut(album, L"Q:\\Weg\\X.htm"), album + L"x.htm");
    EXPECT_EQ(qx::File_WebdateiNACHPfadabsolut(L"", L"x.htm"), L"");
    EXPECT_EQ(qx::File_WebdateiNACHPfadabsolut(album, L""), L"");
}

}  // namespace
