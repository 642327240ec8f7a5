#include "common/kit/controls/listbox.h"
#include "common/util/listenschlange.h"
#include "common/util/textdateien.h"
#include "common/util/texte.h"
#include "quendrix/suchliste/filtersuche.h"
#include "quendrix/suchliste/listensuche.h"
#include "quendrix/suchliste/suchmaschinenliste.h"
#include "tests/common/util_testhilfen.h"
#include "tests/quendrix/golden.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

namespace {

// A small tree: files in the root and in folders two levels deep, one hidden file, a name
// holding ".exe" inside, and a name the code page cannot hold.
class Suchliste : public testing::Test {
protected:
    Suchliste()
    {
        baum.Ordner(L"Programme");
        baum.Ordner(L"Programme\\Werkzeug");
        baum.Ordner(L"Texte");
        baum.Ordner(L"Leer");
        baum.Datei(L"liesmich.txt");
        baum.Datei(L"Programme\\setup.exe");
        baum.Datei(L"Programme\\setup.exe.bak");
        baum.Datei(L"Programme\\Werkzeug\\Werkzeug.EXE");
        baum.Datei(L"Programme\\Werkzeug\\hilfe.txt");
        baum.Datei(L"Texte\\Brief.txt");
        baum.Datei(L"Texte\\\x00c4pfel.doc");
        SetFileAttributesW(baum.Datei(L"Texte\\versteckt.txt").c_str(), FILE_ATTRIBUTE_HIDDEN);
    }

    struct Geschrieben {
        qx::Listenschreibung Ergebnis;
        std::vector<std::wstring> Zeilen;  // the file's lines, the fixture's folder as "<W>\"
    };

    Geschrieben Schreiben(const std::wstring& filter, const std::function<bool(bool)>& abbrechen = {})
    {
        kit::ListBox liste;
        liste.Sorted = true;
        qx::Listenschlange schlange(liste);
        qx::Schreibmeldungen meldungen;
        meldungen.Abbrechen = abbrechen;
        const std::wstring datei = ablage / L"Suchmaschine.txt";
        Geschrieben g;
        g.Ergebnis = qx::SuchlisteSchreiben(datei, {baum.Pfad()}, filter, schlange, L"Quendrix", meldungen);
        EXPECT_EQ(liste.ListCount(), g.Ergebnis.Abgebrochen ? liste.ListCount() : 0);
        const std::wstring text = qx::AusAnsi(Testordner::Inhalt(datei));
        EXPECT_EQ(text.substr(text.size() - 2), L"\r\n");
        for (const std::wstring& zeile : qx::Teilen(text.substr(0, text.size() - 2), L"\r\n"))
            g.Zeilen.push_back(qx::ErsetzenAlle(zeile, baum.Pfad(), L"<W>\\"));
        return g;
    }

    Testordner baum, ablage;
};

const std::wregex kKopf(L"Suchmaschine: Quendrix  Liste automatisch erstellt am (Mo|Di|Mi|Do|Fr|Sa|So) "
                        L"\\d\\d\\.\\d\\d\\.\\d{4}  \\d\\d:\\d\\d Uhr");

std::wregex Schluss(int ordner, int dateien)
{
    return std::wregex(L"Suchmaschine\\. Liste automatisch erstellt am (Mo|Di|Mi|Do|Fr|Sa|So) \\d\\d\\.\\d\\d\\.\\d{4}  "
                       L"\\d\\d:\\d\\d Uhr\\. Ordner " +
                       std::to_wstring(ordner) + L", Dateien " + std::to_wstring(dateien) + L"  Dauer:\\d+ Sekunden");
}

// Without a filter: every folder as a line with "\" and every file, in the order of the
// golden file (the walk's folders in the sorted queue's order, entries in listing order);
// the walk is handed the fixture as its only root.
TEST_F(Suchliste, OhneFilterWieDieVorlage)
{
    const Geschrieben g = Schreiben(L"");
    ASSERT_GE(g.Zeilen.size(), 2u);
    EXPECT_TRUE(std::regex_match(g.Zeilen.front(), kKopf)) << g.Zeilen.front();
    EXPECT_TRUE(std::regex_match(g.Zeilen.back(), Schluss(4, 8))) << g.Zeilen.back();
    const std::vector<std::wstring> pfade(g.Zeilen.begin() + 1, g.Zeilen.end() - 1);
    const std::wstring vorlage = qx::AusAnsi(Testordner::Inhalt(qxtest::GoldenPfad(L"suchmaschine_ohne_filter.txt")));
    EXPECT_EQ(pfade, qx::Teilen(vorlage.substr(0, vorlage.size() - 2), L"\r\n"));
    EXPECT_EQ(g.Ergebnis.Ordner, 4);
    EXPECT_EQ(g.Ergebnis.Dateien, 8);
    EXPECT_EQ(g.Ergebnis.Ersetzt, 0);
}

// The filter ".exe" keeps the files whose lower-case name holds it anywhere, and no folder.
TEST_F(Suchliste, FilterIstEinTeiltextDesNamens)
{
    const Geschrieben g = Schreiben(L".EXE");
    EXPECT_TRUE(std::regex_match(g.Zeilen.back(), Schluss(4, 3))) << g.Zeilen.back();
    const std::vector<std::wstring> pfade(g.Zeilen.begin() + 1, g.Zeilen.end() - 1);
    std::vector<std::wstring> sortiert = pfade;
    std::sort(sortiert.begin(), sortiert.end());
    EXPECT_EQ(sortiert, (std::vector<std::wstring>{L"<W>\\Programme\\Werkzeug\\Werkzeug.EXE", L"<W>\\Programme\\setup.exe",
                                                    L"<W>\\Programme\\setup.exe.bak"}));
}

TEST_F(Suchliste, NamenAusserhalbDerCodepageWerdenGezaehlt)
{
    baum.Datei(L"Texte\\\x0141\x00f3d\x017a.txt");
    const Geschrieben g = Schreiben(L"");
    EXPECT_EQ(g.Ergebnis.Ersetzt, 1);
    EXPECT_EQ(g.Ergebnis.Dateien, 9);
}

TEST_F(Suchliste, AbbrechenEndetDenLauf)
{
    int frage = 0;
    const Geschrieben g = Schreiben(L"", [&](bool) { return ++frage == 4; });
    EXPECT_TRUE(g.Ergebnis.Abgebrochen);
    EXPECT_TRUE(g.Ergebnis.Geschrieben);
    EXPECT_TRUE(std::regex_match(g.Zeilen.back(), Schluss(static_cast<int>(g.Ergebnis.Ordner),
                                                          static_cast<int>(g.Ergebnis.Dateien))));
}

TEST(Lesemuster, MusterAlternativenUndVorfilter)
{
    const struct {
        const wchar_t* a;
        const wchar_t* b;
        const wchar_t* muster;
        std::vector<std::wstring> alternativen;
        const char* vorfilter;
        bool ganz;
    } faelle[] = {
        {L"*", L"*.*", L"***.**", {}, "", true},
        {L"*", L"*.txt", L"***.txt*", {}, "", false},
        {L"C:\\Programme*", L"*.EXE", L"*c:\\programme**.exe*", {}, "c:\\programme", false},
        {L"*ab*Brief*", L"*.txt", L"**ab*brief**.txt*", {}, "brief", false},
        // Without a trailing ";" the extension filter makes no alternative that takes every name.
        {L"*", L"*.txt;*.doc", L"***.txt;*.doc*", {L"****.txt*", L"****.doc*"}, "", false},
        {L"*", L"*.txt;;*.doc;", L"***.txt;;*.doc;*", {L"****.txt*", L"****.doc*"}, "", false},
        {L"*", L";", L"**;*", {L"****"}, "", false},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(testing::Message() << std::string(fall.a, fall.a + wcslen(fall.a)));
        const qx::Lesemuster m = qx::LesemusterBilden(fall.a, fall.b);
        EXPECT_EQ(m.Muster, fall.muster);
        EXPECT_EQ(m.Alternativen, fall.alternativen);
        EXPECT_EQ(m.Vorfilter, fall.vorfilter);
        EXPECT_EQ(m.GanzeListe, fall.ganz);
    }
    EXPECT_TRUE(qx::FilterZuKurz(L"*", L"*.*"));
    EXPECT_TRUE(qx::FilterZuKurz(L"*x*", L"*.d"));
    EXPECT_FALSE(qx::FilterZuKurz(L"*", L"*.txt;"));
}

TEST(Lesemuster, PasstMitAlternativenUndUnlesbaremMuster)
{
    const qx::Lesemuster zwei = qx::LesemusterBilden(L"*", L"*.txt;*.doc");
    EXPECT_TRUE(qx::LesemusterPasst(zwei, L"c:\\a\\b.doc"));
    EXPECT_TRUE(qx::LesemusterPasst(zwei, L"c:\\a\\b.txt"));
    EXPECT_FALSE(qx::LesemusterPasst(zwei, L"c:\\a\\b.pdf"));
    // A pattern the wildcard test cannot take counts as a match.
    EXPECT_TRUE(qx::LesemusterPasst(qx::LesemusterBilden(L"*[ab", L"*.txt"), L"c:\\x.pdf"));
    EXPECT_TRUE(qx::LesemusterPasst(qx::LesemusterBilden(L"*[ab]", L"*.txt"), L"c:\\b.txt"));
}

const std::wstring kKopfzeile = L"Suchmaschine: Quendrix  Liste automatisch erstellt am Mo 01.01.2024  10:00 Uhr";

// A list with header and trailer, and the path lines given.
std::wstring Liste(Testordner& ordner, const std::vector<std::wstring>& zeilen)
{
    std::wstring text = kKopfzeile + L"\r\n";
    for (const std::wstring& zeile : zeilen)
        text += zeile + L"\r\n";
    text += L"Suchmaschine. Liste automatisch erstellt am Mo 01.01.2024  10:00 Uhr. Ordner 1, Dateien 2  Dauer:0 Sekunden";
    return ordner.Datei(L"Suchmaschine.txt", qx::Ansi(text + L"\r\n"));
}

// Lines that fill the first 10,000-byte block and put the given line across its border.
std::vector<std::wstring> UeberDieGrenze(const std::wstring& zeile, std::size_t ueberstand)
{
    std::vector<std::wstring> zeilen;
    const std::size_t ziel = qx::kListenblock - (zeile.size() - ueberstand);  // where the line begins
    std::size_t bytes = kKopfzeile.size() + 2;
    for (int i = 0; bytes + 40 < ziel; ++i) {
        zeilen.push_back(L"c:\\fuell\\datei" + std::to_wstring(100000 + i) + L".dat");
        bytes += zeilen.back().size() + 2;
    }
    zeilen.push_back(L"c:\\" + std::wstring(ziel - bytes - 9, L'f') + L".dat");
    zeilen.push_back(zeile);
    return zeilen;
}

TEST(Listenleser, GanzeListeUndBlockmodus)
{
    Testordner ordner;
    const std::wstring lang = L"c:\\lang\\" + std::wstring(400, L'x') + L"\\Bericht.txt";
    std::vector<std::wstring> zeilen = UeberDieGrenze(lang, 200);
    zeilen.push_back(L"c:\\texte\\");
    zeilen.push_back(L"c:\\texte\\brief.doc");
    const std::wstring pfad = Liste(ordner, zeilen);

    std::vector<std::wstring> gefunden;
    std::vector<long long> nummern;
    const auto lesen = [&](const wchar_t* a, const wchar_t* b) {
        gefunden.clear();
        nummern.clear();
        EXPECT_TRUE(qx::ListeLesen(pfad, qx::LesemusterBilden(a, b), L"\r\n", {},
                                   [&](const std::wstring& zeile, long long nummer) {
                                       gefunden.push_back(zeile);
                                       nummern.push_back(nummer);
                                   }));
    };
    lesen(L"*", L"*.*");  // every path line, counted, no header or trailer
    EXPECT_EQ(gefunden.size(), zeilen.size());
    EXPECT_EQ(nummern.back(), static_cast<long long>(zeilen.size()));
    EXPECT_EQ(gefunden.back(), L"c:\\texte\\brief.doc");

    lesen(L"*bericht*", L"*.txt");  // the line across the block border, once and whole
    EXPECT_EQ(gefunden, std::vector<std::wstring>{lang});
    EXPECT_EQ(nummern, std::vector<long long>{1});

    lesen(L"*texte*", L"*.txt;*.doc");
    EXPECT_EQ(gefunden, std::vector<std::wstring>{L"c:\\texte\\brief.doc"});
}

TEST(PCFilter, MusterBekommtSterneUndKleinschreibung)
{
    const struct {
        const wchar_t* ein;
        const wchar_t* aus;
    } faelle[] = {{L"*.TXT", L"*.txt*"}, {L"brief", L"*brief*"}, {L"*x*", L"*x*"}, {L"*", L"**"}, {L"[1]", L"*[1]*"}};
    for (const auto& fall : faelle)
        EXPECT_EQ(qx::PCFiltermuster(fall.ein), fall.aus);
}

class PCFilterSuche : public testing::Test {
protected:
    qx::PCFilterErgebnis Suchen(const std::wstring& muster, long grenze, bool name = false)
    {
        pfade.clear();
        return qx::PCFilterDurchsuchen(liste, muster, grenze, L"", L"", name, {}, {}, [&](const std::wstring& pfad) {
            pfade.push_back(pfad);
            return true;
        });
    }
    Testordner ordner;
    std::wstring liste;
    std::vector<std::wstring> pfade;
};

TEST_F(PCFilterSuche, GrenzeDoppelteUndKopfzeilen)
{
    std::vector<std::wstring> zeilen;
    for (int i = 1; i <= 40; ++i)
        zeilen.push_back(L"c:\\bilder\\Foto" + std::to_wstring(i) + L".jpg");
    zeilen.push_back(L"C:\\Bilder\\foto1.JPG");  // the same path in other case
    zeilen.push_back(L"c:\\bilder\\[1].jpg");
    zeilen.push_back(L"c:\\quendrix\\liste.txt");
    liste = Liste(ordner, zeilen);

    auto ergebnis = Suchen(L"*.jpg", 30);
    EXPECT_TRUE(ergebnis.GrenzeErreicht);
    EXPECT_EQ(ergebnis.Treffer, 30);
    EXPECT_EQ(pfade.size(), 30u);

    ergebnis = Suchen(L"foto1.", 0);  // the same path in other case comes once
    EXPECT_EQ(pfade, std::vector<std::wstring>{L"c:\\bilder\\Foto1.jpg"});

    Suchen(L"[1]", 0);  // brackets stand for themselves
    EXPECT_EQ(pfade, std::vector<std::wstring>{L"c:\\bilder\\[1].jpg"});

    Suchen(L"quendrix", 0);  // the header names the program but holds no "\"
    EXPECT_EQ(pfade, std::vector<std::wstring>{L"c:\\quendrix\\liste.txt"});
    Suchen(L"quendrix", 0, true);  // with the name test the folder alone is not enough
    EXPECT_TRUE(pfade.empty());
}

// A name with characters outside the code page finds only the lines where the list holds
// the same replacement "?", not every line.
TEST_F(PCFilterSuche, ZeichenAusserhalbDerCodepageFindenNurIhrenErsatz)
{
    liste = Liste(ordner, {L"c:\\a\\日本.txt", L"c:\\b\\ab.txt", L"c:\\c\\фото.jpg", L"c:\\d\\x.txt"});
    const struct {
        const wchar_t* muster;
        std::vector<std::wstring> pfade;
    } faelle[] = {
        {L"日本", {L"c:\\a\\??.txt", L"c:\\c\\????.jpg"}},
        {L"*фото*", {L"c:\\c\\????.jpg"}},
        {L"ω", {L"c:\\a\\??.txt", L"c:\\c\\????.jpg"}},
        {L"?.txt", {L"c:\\a\\??.txt", L"c:\\b\\ab.txt", L"c:\\d\\x.txt"}},  // a typed "?" stays one character
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(qx::Ansi(fall.muster));
        Suchen(fall.muster, 0);
        EXPECT_EQ(pfade, fall.pfade);
    }
}

// A path longer than the overlap whose line ends across a block border is found once, whole.
TEST_F(PCFilterSuche, LangeZeileUeberDerBlockgrenze)
{
    const std::wstring lang = L"c:\\tief\\" + std::wstring(600, L'o') + L"\\ziel.txt";
    for (const std::size_t ueberstand : {1u, 100u, 300u, 599u}) {
        SCOPED_TRACE(ueberstand);
        liste = Liste(ordner, UeberDieGrenze(lang, ueberstand));
        Suchen(L"ziel.txt", 0);
        EXPECT_EQ(pfade, std::vector<std::wstring>{lang});
    }
}

// Lines in capitals and with umlauts, across the block border or in the block after it,
// are found as the lower-case pattern says.
TEST_F(PCFilterSuche, SchreibungUndUmlauteUeberDerBlockgrenze)
{
    const std::wstring lang = L"C:\\TIEF\\" + std::wstring(300, L'O') + L"\\\x00c4PFEL Bericht.TXT";
    const struct {
        const wchar_t* muster;
        bool treffer;
    } faelle[] = {
        {L"*\x00e4pfel*", true}, {L"\x00c4pfel bericht.txt", true}, {L"*.txt", true},
        {L"*bericht.doc", false}, {L"*apfel*", false}, {L"*.TXT*", true},
    };
    for (const std::size_t ueberstand : {1u, 20u, 250u}) {
        liste = Liste(ordner, UeberDieGrenze(lang, ueberstand));
        for (const auto& fall : faelle) {
            SCOPED_TRACE(testing::Message() << ueberstand << " " << qx::Ansi(fall.muster));
            Suchen(fall.muster, 0, true);
            EXPECT_EQ(pfade, fall.treffer ? std::vector<std::wstring>{lang} : std::vector<std::wstring>{});
        }
    }
}

TEST(Filtersuche, MusterListe)
{
    EXPECT_EQ(qx::FiltersucheMuster(L";*.txt;*.doc"), (std::vector<std::wstring>{L"*.txt", L"*.doc"}));
    EXPECT_EQ(qx::FiltersucheMuster(L"*.a;;*.b"), std::vector<std::wstring>{L"*.a"});
    EXPECT_TRUE(qx::FiltersucheMuster(L"").empty());
    EXPECT_EQ(qx::FiltersucheErgebnis(3, 2, L"*.txt"),
              L"Ergebnis: 3 Dateien (0 KB) aus dem Ordner mit 2 Unterordnern.  Filter = *.txt");
}

// Two patterns walk the tree twice: files count per pattern, folders once; hidden files are
// found, folders never listed.
TEST_F(Suchliste, OrdnerbaumMitZweiMustern)
{
    qx::Baumzaehler zaehler;
    std::vector<std::wstring> dateien;
    qx::Baummeldungen meldungen;
    meldungen.Datei = [&](const std::wstring& pfad) { dateien.push_back(pfad.substr(baum.Pfad().size())); };
    for (const wchar_t* muster : {L"*.txt", L"*.doc"})
        EXPECT_TRUE(qx::OrdnerbaumDurchsuchen(baum.Pfad(), muster, zaehler, meldungen));
    EXPECT_EQ(zaehler.Dateien, 5);
    EXPECT_EQ(zaehler.Ordner.size(), 5u);  // the start folder and its four folders
    std::sort(dateien.begin(), dateien.end());
    EXPECT_EQ(dateien, (std::vector<std::wstring>{L"Programme\\Werkzeug\\hilfe.txt", L"Texte\\Brief.txt",
                                                   L"Texte\\versteckt.txt", L"Texte\\\x00c4pfel.doc",
                                                   L"liesmich.txt"}));
}

}  // namespace
