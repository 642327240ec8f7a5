/*
 * Checks the index page of a folder and the preview text shown before it is saved. The page tests
 * build an Ordnerseite, turn it into bytes with OrdnerseiteText and compare these with golden
 * files, with single lines or, by following the links, with real files in a test folder. The
 * preview tests do the same with OrdnerseiteVorschauText, whose entries part, shortening and
 * closing question depend on the view, the counts and the text lengths. Both functions return an
 * empty optional when the loop control asks them to stop.
 */
#include "quendrix/seiten/ordnerseite.h"

#include "common/util/albumseiten.h"
#include "common/util/pfade.h"
#include "common/util/textdateien.h"
#include "common/util/texte.h"
#include "tests/common/util_testhilfen.h"
#include "tests/quendrix/golden.h"
#include "tests/support/seitenlinks.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// The values hold what the page must treat specially: tags and line breaks in the heading, and
// entries with upper case, &, #, % and an umlaut. They are tied to ordnerseite_eintraege.html, so
// a change here needs a new golden file.
qx::Ordnerseite SeiteMitEintraegen()
{
    qx::Ordnerseite seite;
    seite.Ueberschrift = L"<i>Fotos</i> & Bilder\r\nSommer 2024";
    seite.Fussnote = L"Ende\r\n";
    seite.SelbesFenster = true;
    seite.Namensfilter = L"*";
    seite.Endungsfilter = L"*.*";
    seite.Ordnertitel = L"Ordner: \r\nC:\\Daten\\Fotos & mehr";
    seite.Eintraege = {L"Bild.JPG", L"notiz.txt", L"a&b #1.txt", L"Preis 100% Übersicht.txt"};
    seite.Produktname = L"Quendrix";
    seite.Firmenname = L"Trelmark Software";
    return seite;
}

// The page written as the main window writes it: into the file made ahead under the
// page's name. The written path, or an empty text.
std::wstring Schreiben(const std::wstring& pfad, const std::string& bytes)
{
    // The file object is gone when this function returns, so callers read the file after it has
    // been let go.
    qx::Vorausdatei datei(qx::OrdnerseiteDateipfad(pfad));
    return datei.Schreiben(bytes) == qx::Schreibergebnis::Geschrieben ? datei.Pfad() : std::wstring();
}

// The plain base page: two tests compare it with ordnerseite_leer.html, and others change a copy
// of it. A new value here reaches all of them.
qx::Ordnerseite LeereSeite()
{
    qx::Ordnerseite seite;
    seite.Ueberschrift = L"Dateien im Ordner";
    seite.SelbesFenster = false;
    seite.Namensfilter = L"*";
    seite.Endungsfilter = L".txt";
    seite.Ordnertitel = L"C:\\Leer";
    seite.Produktname = L"Quendrix";
    seite.Firmenname = L"Trelmark Software";
    return seite;
}

// The page goes to disk under its lower-cased name and matches the golden file byte
// for byte (cp1252, CRLF, one final CRLF).
TEST(Ordnerseite, GeschriebeneSeiteGleichtDerGoldenen)
{
    struct Fall {
        const char* name;
        qx::Ordnerseite seite;
        const wchar_t* golden;
    } const faelle[] = {
        {"Eintraege, selbes Fenster", SeiteMitEintraegen(), L"ordnerseite_eintraege.html"},
        {"leere Liste, extra Fenster", LeereSeite(), L"ordnerseite_leer.html"},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Testordner ordner;
        const auto text = qx::OrdnerseiteText(fall.seite);
        ASSERT_TRUE(text.has_value());
        const std::wstring geschrieben = Schreiben(ordner.Pfad() + qx::kOrdnerseiteName, *text);
        // The folder listing gives the name as stored. Opening the file would not do as a check,
        // since Windows finds it under any mix of upper and lower case.
        EXPECT_EQ(qxtest::Namen(ordner.Pfad()), std::vector<std::wstring>{L"anfang-quendrix.html"});
        ASSERT_FALSE(geschrieben.empty());
        const std::string erwartet = Testordner::Inhalt(qxtest::GoldenPfad(fall.golden));
        ASSERT_NE(erwartet, "<fehlt>");
        EXPECT_EQ(Testordner::Inhalt(geschrieben), erwartet);
    }
}

TEST(Ordnerseite, UeberschreibtDieAlteSeite)
{
    Testordner ordner;
    // The old content makes the comparison fail if any of it outlives the write. The old file has
    // the lower-case name while the path below is in mixed case, so both must end up as one file.
    ordner.Datei(L"anfang-quendrix.html", std::string(5000, 'x'));
    const auto text = qx::OrdnerseiteText(LeereSeite());
    ASSERT_TRUE(text.has_value());
    const std::wstring geschrieben = Schreiben(ordner.Pfad() + L"Anfang-Quendrix.html", *text);
    EXPECT_EQ(Testordner::Inhalt(geschrieben), Testordner::Inhalt(qxtest::GoldenPfad(L"ordnerseite_leer.html")));
}

TEST(Ordnerseite, Eintragszeilen)
{
    // The link is lower-cased first and then escaped, while the visible text keeps its case. Ф
    // thus becomes ф and, by its UTF-8 bytes, %D1%84 in the link, but &#1060; in the text.
    // Characters of the code page such as ä stay as they are. A % in a name must become %25, or a
    // browser would read "%23.txt" as "#.txt".
    struct Fall {
        const wchar_t* name;
        bool selbesFenster;
        const wchar_t* zeile;
    } const faelle[] = {
        {L"Bild.JPG", true, L"<font color=silver><li></font> &nbsp;<a target=_self href=\"bild.jpg\" >Bild.JPG</a><br>"},
        {L"ÄRGER.TXT", false, L"<font color=silver><li></font> &nbsp;<a target=_new href=\"ärger.txt\" >ÄRGER.TXT</a><br>"},
        {L"Q&A #2 50%.txt", true,
         L"<font color=silver><li></font> &nbsp;<a target=_self href=\"q&amp;a %232 50%25.txt\" >Q&amp;A #2 50%.txt</a><br>"},
        {L"%23.txt", true, L"<font color=silver><li></font> &nbsp;<a target=_self href=\"%2523.txt\" >%23.txt</a><br>"},
        {L"x&copy.jpg", true,
         L"<font color=silver><li></font> &nbsp;<a target=_self href=\"x&amp;copy.jpg\" >x&amp;copy.jpg</a><br>"},
        {L"ФОТО ω.jpg", true,
         L"<font color=silver><li></font> &nbsp;<a target=_self href=\"%D1%84%D0%BE%D1%82%D0%BE %CF%89.jpg\" >"
         L"&#1060;&#1054;&#1058;&#1054; &#969;.jpg</a><br>"},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        EXPECT_EQ(qx::OrdnerseiteEintragszeile(fall.name, fall.selbesFenster), fall.zeile);
        // The page holds the same line in its bytes, ASCII name or not.
        auto seite = LeereSeite();
        seite.SelbesFenster = fall.selbesFenster;
        seite.Eintraege = {fall.name};
        const auto text = qx::OrdnerseiteText(seite);
        ASSERT_TRUE(text.has_value());
        // The line break before and the list's end after the line show that it stands in the page
        // whole and as the last entry.
        EXPECT_NE(text->find("\r\n" + qx::Ansi(fall.zeile) + "\r\n</ol>\r\n"), std::string::npos);
    }
}

// Names that look like entities or lie outside the code page: every link of the index page
// and of an album (bare names and file addresses) leads to its file, read as a browser reads it.
TEST(Seitenlinks, JederLinkFuehrtZuSeinerDatei)
{
    const std::vector<std::wstring> namen = {L"x&copy.jpg", L"R&amp;B.jpg", L"фото.jpg", L"日本 \U0001F600 #1 100%.jpg",
                                             L"Müll.jpg"};
    Testordner ordner;
    for (const auto& name : namen)
        ordner.Datei(name);
    // Writes an album over the five names and returns its first page. Five pictures stay below the
    // 30 of ProSeite, so that page holds them all.
    const auto album = [&](bool dateiadressen) {
        qx::Album a;
        a.Produktname = L"Quendrix";
        a.Ordner = ordner.Pfad();
        a.Basis = L"Album-Quendrix";
        a.Endung = L"html";
        a.ProSeite = 30;
        a.Farbe = L"ABCDEF";
        a.Dateiadressen = dateiadressen;
        // Both album cases write to the same folder, so the second has to replace the first one's
        // page.
        a.Ueberschreiben = true;
        for (const auto& name : namen)
            a.Bilder.push_back({name, dateiadressen ? ordner / name : name, true});
        qx::AlbumSchreiben(a);
        return Testordner::Inhalt(ordner / L"album-quendrix001.html");
    };
    const struct {
        const char* seite;
        std::function<std::string()> schreiben;
        std::size_t linksJeName;
    } faelle[] = {
        {"Ordnerseite",
         [&] {
             // A page that fails gives an empty text and so no links, which the count at the end
             // reports.
             auto seite = LeereSeite();
             seite.Eintraege = namen;
             return qx::OrdnerseiteText(seite).value_or("");
         },
         1},
        {"Album", [&] { return album(false); }, 2},
        {"Album mit Dateiadressen", [&] { return album(true); }, 2},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.seite);
        std::size_t zuDateien = 0;
        for (const auto& ziel : qxtest::Linkziele(fall.schreiben())) {
            ASSERT_TRUE(ziel.has_value());
            std::wstring pfad = *ziel;
            if (pfad.starts_with(L"file:///"))
                pfad = pfad.substr(8);
            else
                pfad = ordner.Pfad() + pfad;
            // Links to the album's own pages are no pictures and must not enter the count.
            if (qx::Klein(pfad).find(L"album-quendrix") != std::wstring::npos)
                continue;
            EXPECT_TRUE(DateiVorhanden(pfad)) << qx::Ansi(pfad);
            ++zuDateien;
        }
        // Without this count a page with no links at all would pass. Five names make 5 links on
        // the index page and 10 in an album.
        EXPECT_EQ(zuDateien, fall.linksJeName * namen.size());
    }
}

TEST(Ordnerseite, UeberschriftMitZeilenumbruechenBleibtWieGetippt)
{
    auto seite = LeereSeite();
    // Both a CRLF and a lone LF turn into a break tag with CRLF, and the typed tags go through
    // unescaped.
    seite.Ueberschrift = L"Zeile 1\r\nZeile <b>2</b>\nZeile 3";
    const auto text = qx::OrdnerseiteText(seite);
    ASSERT_TRUE(text.has_value());
    EXPECT_NE(text->find("<h2>\r\nZeile 1<br>\r\nZeile <b>2</b><br>\r\nZeile 3\r\n</h2>\r\n"), std::string::npos);
}

TEST(Ordnerseite, SchleifeWirdAbgebrochenUndZaehltSchritte)
{
    auto seite = LeereSeite();
    seite.Eintraege.assign(250, L"x.txt");
    int schritte = 0;
    int fragen = 0;
    // The limit of 1000 is never reached: the control is asked once for each of the 250 entries,
    // and steps are reported far more rarely.
    qx::Schleifenkontrolle kontrolle{[&] { return ++fragen > 1000; }, [&] { ++schritte; }};
    EXPECT_TRUE(qx::OrdnerseiteText(seite, kontrolle).has_value());
    EXPECT_EQ(fragen, 250);
    EXPECT_EQ(schritte, 2);

    // The counter stands at 250 after the first run and would never equal 3 without this reset.
    fragen = 0;
    // True comes only at the third question, so the loop has to stop on the first yes and return
    // nothing.
    kontrolle.Abbrechen = [&] { return ++fragen == 3; };
    EXPECT_FALSE(qx::OrdnerseiteText(seite, kontrolle).has_value());
}

TEST(Ordnerseite, HtmlEndung)
{
    // Only the part after the last backslash counts, in either case. It must end in ".htm" or
    // ".html" or hold one of them followed by another dot; "html5" and "xhtml" do not match.
    struct Fall {
        const wchar_t* pfad;
        bool vorhanden;
    } const faelle[] = {
        {L"C:\\Web\\Anfang-Quendrix.html", true},
        {L"C:\\Web\\SEITE.HTM", true},
        {L"C:\\Web\\seite.htm.txt", true},   // ".htm." inside the name
        {L"C:\\Web\\seite.html.bak", true},
        {L"C:\\Web\\seite.txt", false},
        {L"C:\\Web\\seite.xhtml", false},
        {L"C:\\Web\\seite.html5", false},
        {L"C:\\seite.htm\\liste.txt", false},
        {L"", false},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.pfad);
        EXPECT_EQ(qx::HtmlEndungVorhanden(fall.pfad), fall.vorhanden);
    }
    EXPECT_EQ(qx::HtmlEndungFrage(L"C:\\a.txt"), L"C:\\a.txt\r\nDem Dateinamen fehlt die Endung *.html\r\n\r\n"
                                                 L"Der Format-Inhalt bleibt gleich.\r\n\r\nJa = autom. korrigieren?");
}

// A text path with ".html" appended is written under that path, all lower case.
TEST(Ordnerseite, KorrigierterPfadWirdKleinGeschrieben)
{
    Testordner ordner;
    const auto text = qx::OrdnerseiteText(LeereSeite());
    ASSERT_TRUE(text.has_value());
    const std::wstring pfad = ordner.Pfad() + L"Liste.TXT";
    ASSERT_FALSE(qx::HtmlEndungVorhanden(pfad));
    EXPECT_FALSE(Schreiben(pfad + L".html", *text).empty());
    EXPECT_EQ(qxtest::Namen(ordner.Pfad()), std::vector<std::wstring>{L"liste.txt.html"});
}

// The preview text, with the entries part selected by a table.
qx::OrdnerseiteVorschau Vorschau(qx::Listenansicht ansicht, size_t anzahl, size_t gesamt)
{
    // Titel, SelbesFenster and SeiteVorhanden keep their defaults. Later tests rely on these for
    // the standard first line, the "Ja -" line and the closing question.
    qx::OrdnerseiteVorschau vorschau;
    vorschau.Ueberschrift = L"Kopf";
    vorschau.Fussnote = L"Fuss";
    vorschau.Ansicht = ansicht;
    for (size_t i = 1; i <= anzahl; ++i)
        vorschau.Eintraege.push_back(L"e" + std::to_wstring(i));
    // Kept apart from the number of entries, so that a case can list 9 files of 12.
    vorschau.Gesamtzahl = gesamt;
    vorschau.Namensfilter = L"*x";
    vorschau.Endungsfilter = L"*.txt";
    vorschau.Seitenpfad = L"C:\\D\\Anfang-Quendrix.html";
    return vorschau;
}

// The lines between the first line of "_" and the second, after the target line.
std::wstring Eintragsteil(const std::wstring& text)
{
    const std::wstring linie(30, L'_');
    // The text must hold both lines. The first empty line after the upper one ends the target
    // line, and the 4 skips its two line breaks.
    const auto anfang = text.find(L"\r\n\r\n", text.find(linie)) + 4;
    return text.substr(anfang, text.find(linie, anfang) - anfang);
}

TEST(OrdnerseiteVorschau, AuswahlDerEintraege)
{
    using A = qx::Listenansicht;
    // The file list goes by the number of entries: with 10, dots replace only the eighth, and with
    // 9 all are shown. The explorer view shows the first six, dots for the seventh and then the
    // last three by the total. With 9 entries of 12 those would be 10 to 12, which do not exist,
    // so the text ends with the dots.
    struct Fall {
        const char* name;
        A ansicht;
        size_t anzahl, gesamt;
        const wchar_t* teil;
    } const faelle[] = {
        {"Dateiliste 10: 1-7, ..., 9, 10", A::Dateiliste, 10, 10,
         L"1. e1\r\n2. e2\r\n3. e3\r\n4. e4\r\n5. e5\r\n6. e6\r\n7. e7\r\n...\r\n9. e9\r\n10. e10\r\n"},
        {"Dateiliste 9: alle", A::Dateiliste, 9, 30,
         L"1. e1\r\n2. e2\r\n3. e3\r\n4. e4\r\n5. e5\r\n6. e6\r\n7. e7\r\n8. e8\r\n9. e9\r\n"},
        {"Dateiliste leer", A::Dateiliste, 0, 5, L"0. Leer mit Filter *x*.txt\r\n"},
        {"Explorer 10 von 10: 1-6, ..., 8-10", A::Explorer, 10, 10,
         L"1. e1\r\n2. e2\r\n3. e3\r\n4. e4\r\n5. e5\r\n6. e6\r\n...\r\n8. e8\r\n9. e9\r\n10. e10\r\n"},
        {"Explorer 9 von 12: Ende nie erreicht", A::Explorer, 9, 12,
         L"1. e1\r\n2. e2\r\n3. e3\r\n4. e4\r\n5. e5\r\n6. e6\r\n...\r\n"},
        {"Explorer 2 von 2", A::Explorer, 2, 2, L"1. e1\r\n2. e2\r\n"},
        {"Explorer leer", A::Explorer, 0, 4, L"0. Leer mit Filter *x*.txt\r\n"},
        {"andere Ansicht", A::Andere, 3, 3, L""},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const auto text = qx::OrdnerseiteVorschauText(Vorschau(fall.ansicht, fall.anzahl, fall.gesamt));
        ASSERT_TRUE(text.has_value());
        EXPECT_EQ(Eintragsteil(*text), fall.teil);
    }
}

TEST(OrdnerseiteVorschau, GanzerText)
{
    auto vorschau = Vorschau(qx::Listenansicht::Dateiliste, 2, 5);
    vorschau.SelbesFenster = false;
    const std::wstring linie(30, L'_');
    EXPECT_EQ(qx::OrdnerseiteVorschauText(vorschau).value(),
              L"Eine Datei mit Inhalts-Liste erstellen?\r\n\r\nKopf\r\n" + linie
                  + L"\r\nNein -  Im selben Fenster öffnen\r\n\r\n1. e1\r\n2. e2\r\n" + linie
                  + L"\r\n\r\nFuss\r\n\r\n\r\nC:\\D\\Anfang-Quendrix.html\r\n\r\n2 von 5 Dateien\r\n\r\n"
                    L"Inhalts-Liste im selben Ordner speichern?\r\n");

    // A title replaces the standard first line. An existing page replaces the count and the saving
    // question with a warning and the question whether to overwrite.
    vorschau.Titel = L"Überschrift oder Fußnote wurden geändert.";
    vorschau.SeiteVorhanden = true;
    const std::wstring text = qx::OrdnerseiteVorschauText(vorschau).value();
    EXPECT_TRUE(text.starts_with(L"Überschrift oder Fußnote wurden geändert.\r\n\r\nKopf\r\n"));
    EXPECT_TRUE(text.ends_with(
        L"C:\\D\\Anfang-Quendrix.html\r\nDiese ältere Datei ist schon vorhanden!\r\n\r\nÜberschreiben?\r\n"));
}

TEST(OrdnerseiteVorschau, UeberschriftUndFussnoteBei100Gekuerzt)
{
    // Without entries the upper part stays far below 600 characters, so the cut in its middle
    // cannot disturb this check.
    auto vorschau = Vorschau(qx::Listenansicht::Andere, 0, 0);
    vorschau.Ueberschrift = std::wstring(100, L'k');
    vorschau.Fussnote = std::wstring(101, L'f');
    const std::wstring text = qx::OrdnerseiteVorschauText(vorschau).value();
    // The line breaks on both sides fix the length: 100 characters stay whole, while 101 become
    // 100 and three dots.
    EXPECT_NE(text.find(L"\r\n" + std::wstring(100, L'k') + L"\r\n"), std::wstring::npos);
    EXPECT_NE(text.find(L"\r\n" + std::wstring(100, L'f') + L"...\r\n"), std::wstring::npos);
}

// Above 600 characters the upper part keeps its first 300 characters, "[...]" and its
// last 300; the lower part stays whole.
TEST(OrdnerseiteVorschau, LangerTextInDerMitteGekuerzt)
{
    // Nine entries are the most the file list shows without dots, so the expected text can simply
    // name them all. Each line has 87 characters, 783 together, which is enough to pass 600.
    auto vorschau = Vorschau(qx::Listenansicht::Dateiliste, 9, 9);
    for (auto& eintrag : vorschau.Eintraege)
        eintrag += std::wstring(80, L'n');
    std::wstring oben = L"Eine Datei mit Inhalts-Liste erstellen?\r\n\r\nKopf\r\n" + std::wstring(30, L'_')
                        + L"\r\nJa -  Im selben Fenster öffnen\r\n\r\n";
    for (size_t i = 0; i < 9; ++i)
        oben += std::to_wstring(i + 1) + L". " + vorschau.Eintraege[i] + L"\r\n";
    ASSERT_GT(oben.size(), 600u);
    const std::wstring text = qx::OrdnerseiteVorschauText(vorschau).value();
    const std::wstring erwartet = oben.substr(0, 300) + L"[...]" + oben.substr(oben.size() - 300);
    EXPECT_EQ(text.substr(0, erwartet.size()), erwartet);
    // The cut part is followed at once by the second line of underscores, which belongs to the
    // lower part and is not counted in the 600.
    EXPECT_EQ(text.substr(erwartet.size(), 30), std::wstring(30, L'_'));
}

TEST(OrdnerseiteVorschau, Abbruch)
{
    auto vorschau = Vorschau(qx::Listenansicht::Explorer, 20, 20);
    int fragen = 0;
    // The fifth question of 20 entries says stop, and no half-built text may come back. The second
    // member of the control is left empty, as only the question matters here.
    EXPECT_FALSE(qx::OrdnerseiteVorschauText(vorschau, {[&] { return ++fragen == 5; }, {}}).has_value());
}

}  // namespace
