/*
 * Checks the logic of the detailed file list without a window: the icon for a kind of file, column
 * widths and cell texts, the rows, the search patterns and the ranking by a filter. A row starts
 * with what its name tells, gets size, time and type from DetailsEintragen or DetailsEinlesen, and
 * ZeilenRangieren then gives it a rank and sorts the list by it. Both loops call back with the row
 * index, which the tests use to stop them or to change the list under them. Helper functions build
 * the dates, details and lists the cases share.
 */
#include "common/kit/farbe.h"
#include "quendrix/detailliste/dateiart.h"
#include "quendrix/detailliste/detailzeile.h"
#include "quendrix/detailliste/listsuche.h"
#include "quendrix/detailliste/spalten.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Narrows character by character, which is enough for the plain ASCII texts of the cases; it
// serves the failure messages, not the comparisons.
std::string Schmal(const std::wstring& text) { return std::string(text.begin(), text.end()); }

FILETIME Ortszeit(WORD jahr, WORD monat, WORD tag, WORD stunde, WORD minute)
{
    // The third field is the weekday, which SystemTimeToFileTime ignores, so 0 will do. The texts
    // expected later are local time, therefore the time is turned into UTC with the machine's own
    // zone.
    SYSTEMTIME lokal{jahr, monat, 0, tag, stunde, minute, 0, 0};
    FILETIME ortszeit{}, utc{};
    SystemTimeToFileTime(&lokal, &ortszeit);
    LocalFileTimeToFileTime(&ortszeit, &utc);
    return utc;
}

qx::Dateidetails Details(unsigned long long bytes, const wchar_t* typ)
{
    // Describes a file that exists, changed on 29 February 2024 at 13:05 local time; a case about
    // a vanished file resets Vorhanden afterwards.
    qx::Dateidetails details;
    details.Vorhanden = true;
    details.Bytes = bytes;
    details.Geaendert = Ortszeit(2024, 2, 29, 13, 5);
    details.Typname = std::make_shared<const std::wstring>(typ);
    return details;
}

// Every column's text of a row, column 1 first.
std::vector<std::wstring> Spalten(const kit::Zeile& zeile)
{
    // The index counts from 0, so column 1 is Spalte(0) and the last of the ten is Spalte(9).
    std::vector<std::wstring> texte;
    for (int k = 0; k < qx::kSpaltenAnzahl; ++k)
        texte.push_back(zeile.Spalte(k));
    return texte;
}

// Upper and lower case count the same, and an extension that is not in the table ends at ICONGELB.
TEST(Dateiart, NachEndungAusDerArttabelle)
{
    const struct {
        const wchar_t* endung;
        const wchar_t* symbol;
    } faelle[] = {
        {L"jpeg", L"ICONBILD"},     {L"JPG", L"ICONBILD"},     {L"exe", L"ICONPROGRAMM"}, {L"xls", L"ICONTABELLE"},
        {L"dll", L"ICONROT"},       {L"mp3", L"ICONTON"},      {L"html", L"ICONTEXT"},    {L"htm", L"ICONTEXT"},
        {L"xyz", L"ICONGELB"},      {L"", L"ICONGELB"},
        // A plain substring search: a piece of an extension takes the class of the marker before it.
        {L"pe", L"ICONBILD"},       {L"ml", L"ICONTEXT"},      {L"xe", L"ICONPROGRAMM"},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(Schmal(fall.endung));
        EXPECT_EQ(std::wstring(qx::ArtsymbolNachEndung(fall.endung)), fall.symbol);
    }
}

// The rules look for words anywhere in the type name, so several can fit and their order decides.
// Without a known size the icon is ICONFRAGE.
TEST(Dateiart, NachTypnameErsteRegelGewinnt)
{
    const struct {
        const wchar_t* typ;
        bool groesseUnbekannt;
        const wchar_t* symbol;
    } faelle[] = {
        {L"Microsoft Word-Dokument", false, L"ICONTEXT"},
        {L"Textdatei", false, L"ICONTEXT"},
        {L"JPEG Image", false, L"ICONBILD"},
        {L"Windows Media Audio", false, L"ICONTON"},
        {L"BMP-Datei", false, L"ICONBILD"},
        {L"Grafik", false, L"ICONBILD"},
        {L"Wave-Sound", false, L"ICONTON"},
        {L"MPEG-Video", false, L"ICONTON"},
        {L"Excel-Tabelle", false, L"ICONTABELLE"},
        {L"Anwendung", false, L"ICONPROGRAMM"},
        {L"Anwendungserweiterung", false, L"ICONGELB"},  // only the whole word counts
        {L"ZIP-Archiv", false, L"ICONGELB"},
        {L"", true, L"ICONFRAGE"},
        // "txt" within a media type name: the text rule comes first.
        {L"Media text", false, L"ICONTEXT"},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(Schmal(fall.typ));
        EXPECT_EQ(std::wstring(qx::ArtsymbolNachTyp(fall.typ, fall.groesseUnbekannt)), fall.symbol);
    }
}

TEST(Dateiart, Systemendungen)
{
    // Here the whole extension has to fit, in any case of letters. "ll" and "d" are pieces of dll
    // and "dll.ini" is two entries in one; a plain substring search like the one for the icons
    // could let them through.
    for (const wchar_t* ja : {L"dll", L"VXD", L"ini", L"vbp", L"Sys"})
        EXPECT_TRUE(qx::IstSystemendung(ja)) << Schmal(ja);
    for (const wchar_t* nein : {L"", L"ll", L"txt", L"dll.ini", L"exe", L"d"})
        EXPECT_FALSE(qx::IstSystemendung(nein)) << Schmal(nein);
}

TEST(Detailspalten, BreitenDerBeidenSaetze)
{
    // A width of 0 keeps a column in the list without showing it, so column numbers are the same
    // in both sets. The last column has 20000 in both, whatever the width of the list.
    EXPECT_EQ(qx::Spaltenbreiten(true, 30000), (std::vector<int>{3800, 1000, 2000, 800, 0, 0, 0, 2000, 0, 20000}));
    // The name column of the full set never gets narrower than 2,000.
    EXPECT_EQ(qx::Spaltenbreiten(true, 7000)[0], 2000);
    EXPECT_EQ(qx::Spaltenbreiten(false, 7000), (std::vector<int>{6300, 0, 0, 0, 0, 0, 0, 0, 0, 20000}));
    // ASSERT ends the test here if the count is wrong, because the lines below index up to 9.
    ASSERT_EQ(qx::Spaltenkoepfe().size(), 10u);
    EXPECT_STREQ(qx::Spaltenkoepfe()[0].Text, L"Einlesen...");
    EXPECT_TRUE(qx::Spaltenkoepfe()[1].Rechtsbuendig);
    EXPECT_STREQ(qx::Spaltenkoepfe()[9].Text, L"Ordner");
}

TEST(Detailspalten, ZellenTexte)
{
    EXPECT_EQ(qx::GroesseKB(0), L"0 KB");
    // Rounded to whole KB: 511 / 1024 is just under a half and gives 0, while 1536 / 1024 = 1.5
    // gives 2. The 5368709120 below does not fit into 32 bits, so the size has to stay 64 bits
    // wide all the way.
    EXPECT_EQ(qx::GroesseKB(511), L"0 KB");
    EXPECT_EQ(qx::GroesseKB(1536), L"2 KB");
    EXPECT_EQ(qx::GroesseKB(1048576), L"1.024 KB");
    EXPECT_EQ(qx::GroesseKB(5368709120ULL), L"5.242.880 KB");
    // Numbers are padded with zeros to a fixed length so that their order as text is their order
    // as numbers; unpadded, "10" would come before "9".
    EXPECT_EQ(qx::Laufnummer(1), L"0000000000000001");
    EXPECT_EQ(qx::Rang(1), L"000000000001");
    // The rank without a match is the first number that needs the twelfth digit. The highest rank
    // below it, 99999999999, becomes 099999999999 and still sorts before it.
    EXPECT_EQ(qx::Rang(qx::RangOhneTreffer), L"100000000000");
    // Matches sort before every row without a match.
    EXPECT_LT(qx::Rang(99999999999LL), qx::Rang(qx::RangOhneTreffer));

    SYSTEMTIME lokal{2024, 2, 4, 29, 13, 5, 0, 0};  // Thursday, 29 February 2024, 13:05
    FILETIME ortszeit{}, utc{};
    ASSERT_TRUE(SystemTimeToFileTime(&lokal, &ortszeit));
    ASSERT_TRUE(LocalFileTimeToFileTime(&ortszeit, &utc));
    EXPECT_EQ(qx::AenderungText(utc), L"2024-02-29 13:05 Do");
}

TEST(Detailzeile, DieOrdnerlesungFuelltNurDieBilligenSpalten)
{
    // The folder ends in a backslash, since the last column is folder and name with nothing put
    // between them.
    const auto ordner = std::make_shared<const std::wstring>(L"C:\\Bilder\\");
    const auto foto = qx::Dateizeile(ordner, L"Foto 2010.JPG", 12, L"");
    EXPECT_EQ(Spalten(*foto), (std::vector<std::wstring>{L"Foto 2010.JPG", L"", L"", L"jpg", L"", L"", L"0000000000000012", L"",
                                                         L"ICONBILD", L"C:\\Bilder\\Foto 2010.JPG"}));
    EXPECT_EQ(foto->SmallIcon, L"ICONBILD");
    // The tag is the name, an "@" and then the time of change, which is still missing here. The
    // list search runs over this text.
    EXPECT_EQ(foto->TagText(), L"Foto 2010.JPG@");
    EXPECT_EQ(foto->ForeColor, kit::vbWindowText);
    EXPECT_FALSE(foto->Bold);

    const auto ohne = qx::Dateizeile(ordner, L"README", 1, L"");
    EXPECT_EQ(ohne->Spalte(qx::kSpalteEndung), L"");
    EXPECT_EQ(ohne->SmallIcon, L"ICONGELB");

    // Remembered entries ("@"-joined, lower case) are green and bold.
    const auto gemerkt = qx::Dateizeile(ordner, L"Foto 2010.JPG", 1, L"c:\\x.txt@c:\\bilder\\foto 2010.jpg@");
    EXPECT_EQ(gemerkt->ForeColor, qx::kMarkiert);
    EXPECT_TRUE(gemerkt->Bold);
    // The path c:\bilder\foto 2010 is only the beginning of the remembered one. The "@" at the end
    // of an entry has to follow directly, or a file would be marked for a longer name.
    EXPECT_FALSE(qx::Dateizeile(ordner, L"Foto 2010", 1, L"c:\\bilder\\foto 2010.jpg@")->Bold);

    // A text set on a made column holds until it is set again.
    foto->SpalteSetzen(qx::kSpalteNummer, L"eigene");
    EXPECT_EQ(foto->Spalte(qx::kSpalteNummer), L"eigene");
    EXPECT_EQ(foto->Spalte(qx::kSpalteOrdner), L"C:\\Bilder\\Foto 2010.JPG");
}

TEST(Detailzeile, DetailsAufAbruf)
{
    const auto ordner = std::make_shared<const std::wstring>(L"C:\\Daten\\");
    // The type name of treiber.dll alone would give ICONGELB, yet its icon is ICONROT, so the
    // extension counts as well. For the vanished file a type is passed in, but the column must
    // stay empty: nothing about a missing file is shown as known.
    const struct {
        const char* fall;
        const wchar_t* name;
        bool vorhanden;
        unsigned long long bytes;
        const wchar_t* typ;
        std::vector<std::wstring> spalten;  // columns 2 to 9
        COLORREF farbe;
    } faelle[] = {
        {"Bild", L"Urlaub.JPG", true, 1536, L"JPEG Image",
         {L"2 KB", L"2024-02-29 13:05 Do", L".JPG", L"1536", L"", L"0000000000000007", L"JPEG Image", L"ICONBILD"},
         kit::vbWindowText},
        {"Systemdatei grau", L"treiber.dll", true, 3000, L"Anwendungserweiterung",
         {L"3 KB", L"2024-02-29 13:05 Do", L".dll", L"3000", L"", L"0000000000000007", L"Anwendungserweiterung", L"ICONROT"},
         kit::vbGrayText},
        {"verschwunden", L"weg.txt", false, 0, L"Textdokument",
         {L"?", L"?", L".txt", L"", L"", L"0000000000000007", L"", L"ICONFRAGE"}, kit::vbWindowText},
        {"ohne Endung", L"Makefile", true, 0, L"Datei",
         {L"0 KB", L"2024-02-29 13:05 Do", L"", L"0", L"", L"0000000000000007", L"Datei", L"ICONGELB"}, kit::vbWindowText},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.fall);
        auto zeile = qx::Dateizeile(ordner, fall.name, 3, L"");
        zeile->Rangzahl = 5;  // a rank of an earlier filter goes
        qx::Dateidetails details = Details(fall.bytes, fall.typ);
        details.Vorhanden = fall.vorhanden;
        // The row was made with number 3 and gets 7 here; the expected column shows 7, so the
        // number passed with the details replaces the first one.
        qx::DetailsEintragen(*zeile, details, 7, L"");
        const std::vector<std::wstring> spalten = Spalten(*zeile);
        // Leaves out the name in front and the full path at the end, which the details do not
        // change; what remains is columns 2 to 9.
        EXPECT_EQ(std::vector<std::wstring>(spalten.begin() + 1, spalten.end() - 1), fall.spalten);
        EXPECT_EQ(zeile->SmallIcon, fall.spalten.back());
        EXPECT_EQ(zeile->ForeColor, fall.farbe);
        // The second expected text is the time of change, so the tag grows to
        // "Urlaub.JPG@2024-02-29 13:05 Do", and for the vanished file to "weg.txt@?".
        EXPECT_EQ(zeile->TagText(), std::wstring(fall.name) + L"@" + fall.spalten[1]);
    }
    // Marked after the details too, also over the grey of a system file.
    auto dll = qx::Dateizeile(ordner, L"Treiber.dll", 1, L"");
    qx::DetailsEintragen(*dll, Details(10, L"x"), 1, L"c:\\daten\\treiber.dll@");
    EXPECT_EQ(dll->ForeColor, qx::kMarkiert);
    EXPECT_TRUE(dll->Bold);
}

// A list of detail rows named as given, in that order.
std::unique_ptr<kit::ListenModell> Liste(const std::vector<std::wstring>& namen)
{
    auto zeilen = std::make_unique<kit::ListenModell>();
    const auto ordner = std::make_shared<const std::wstring>(L"C:\\nirgends\\");
    // Numbers the rows from 1 in the order given.
    long long nummer = 0;
    for (const std::wstring& name : namen)
        zeilen->Hinzufuegen(qx::Dateizeile(ordner, name, ++nummer, L""));
    return zeilen;
}

std::vector<std::wstring> Reihenfolge(const kit::ListenModell& zeilen)
{
    // Name and rank with a space between them, so a row that has no rank yet reads "c.jpg " with
    // the space at its end.
    std::vector<std::wstring> namen;
    for (std::size_t i = 0; i < zeilen.Anzahl(); ++i)
        namen.push_back(zeilen[i].Text + L" " + zeilen[i].Spalte(qx::kSpalteRang));
    return namen;
}

// For runs that are to go through to the end: the loops ask this before they handle a row, and
// true would stop them there.
const qx::Anhalten nie = [](std::size_t) { return false; };

TEST(Rangfolge, TrefferNachObenBlasseZeilenNachUnten)
{
    // In the last case b.jpg and d.jpg get ranks 1 and 2, while a.png and c.png share the rank
    // without a match. The sort has to be stable so that a.png stays before c.png.
    const struct {
        const char* fall;
        std::vector<std::wstring> namen;
        const wchar_t* filter;
        long long treffer;
        std::vector<std::wstring> danach;
        bool umgestellt;
    } faelle[] = {
        {"Treffer zuerst: nichts bewegt", {L"a.jpg", L"b.jpg", L"c.png"}, L";*.jpg*", 2,
         {L"a.jpg 000000000001", L"b.jpg 000000000002", L"c.png 100000000000"}, false},
        {"kein Treffer", {L"a.jpg", L"b.jpg"}, L";*.txt*", 0, {L"a.jpg 100000000000", L"b.jpg 100000000000"}, false},
        {"Treffer hinter blassen Zeilen", {L"a.png", L"b.jpg", L"c.png", L"d.jpg"}, L";*.jpg*", 2,
         {L"b.jpg 000000000001", L"d.jpg 000000000002", L"a.png 100000000000", L"c.png 100000000000"}, true},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.fall);
        auto zeilen = Liste(fall.namen);
        zeilen->Sorted(true);
        // Read after Sorted(true), so that a difference later comes from the ranking. Stand must
        // change when rows moved and must not when the order was right already.
        const std::uint64_t stand = zeilen->Stand();
        const qx::Rangfolge folge = qx::ZeilenRangieren(*zeilen, qx::Listsuchmuster(L"*", fall.filter), 0x00C000, nie);
        EXPECT_EQ(folge.Ende, qx::Schleifenende::Fertig);
        EXPECT_EQ(folge.Treffer, fall.treffer);
        EXPECT_EQ(Reihenfolge(*zeilen), fall.danach);
        EXPECT_EQ(zeilen->SortKey(), qx::kSpalteRang);
        EXPECT_EQ(zeilen->Stand() != stand, fall.umgestellt);
        for (std::size_t i = 0; i < zeilen->Anzahl(); ++i) {
            // After the sort the matches fill the first places, so the index alone tells a match
            // from a pale row. A match has the icon of its kind, a pale row none.
            const bool treffer = static_cast<long long>(i) < fall.treffer;
            EXPECT_EQ((*zeilen)[i].ForeColor, treffer ? COLORREF{0x00C000} : qx::kBlasseZeile);
            EXPECT_EQ((*zeilen)[i].SmallIcon, treffer ? (*zeilen)[i].Spalte(qx::kSpalteArt) : L"");
        }
    }
}

TEST(Rangfolge, AngehaltenOderUnterDerSchleifeGeaendert)
{
    // Stopped at the third row: the rows done keep their rank, the list is still sorted by it.
    auto zeilen = Liste({L"a.png", L"b.jpg", L"c.jpg", L"d.jpg"});
    zeilen->Sorted(true);
    const qx::Rangfolge angehalten = qx::ZeilenRangieren(*zeilen, qx::Listsuchmuster(L"*", L";*.jpg*"), 0,
                                                          [](std::size_t i) { return i == 2; });
    EXPECT_EQ(angehalten.Ende, qx::Schleifenende::Angehalten);
    EXPECT_EQ(angehalten.Treffer, 1);
    // a.png and b.jpg were done before the stop. The other two have no rank, and an empty text
    // sorts before any digit, so they come first, then the match, then the pale row.
    EXPECT_EQ(Reihenfolge(*zeilen), (std::vector<std::wstring>{L"c.jpg ", L"d.jpg ", L"b.jpg 000000000001",
                                                                L"a.png 100000000000"}));

    // Another command fills the list while the loop lets messages run: its rows stay as made.
    auto liste = Liste({L"a.jpg", L"b.jpg", L"c.jpg"});
    const qx::Rangfolge geaendert = qx::ZeilenRangieren(*liste, qx::Listsuchmuster(L"*", L";*.jpg*"), 0, [&](std::size_t i) {
        // Row a.jpg is ranked by now. The new list has three rows again, so the loop cannot notice
        // the change by counting; it must neither rank the new rows nor sort them.
        if (i == 1) {
            liste->Leeren();
            for (const wchar_t* name : {L"x.jpg", L"y.jpg", L"z.jpg"})
                liste->Hinzufuegen(qx::Dateizeile(nullptr, name, 1, L""));
        }
        return false;
    });
    EXPECT_EQ(geaendert.Ende, qx::Schleifenende::ZeilenGeaendert);
    EXPECT_EQ(Reihenfolge(*liste), (std::vector<std::wstring>{L"x.jpg ", L"y.jpg ", L"z.jpg "}));
    EXPECT_EQ(liste->SortKey(), 0);

    // The details loop stops the same way.
    auto details = Liste({L"a.txt", L"b.txt", L"c.txt"});
    // Removing row 0 before b.txt is read moves the rows up: index 1 is now c.txt. Going on by
    // index would skip b.txt, so the loop ends instead.
    EXPECT_EQ(qx::DetailsEinlesen(*details, L"", [&](std::size_t i) {
                  if (i == 1)
                      details->Entfernen(0);
                  return false;
              }),
              qx::Schleifenende::ZeilenGeaendert);
    ASSERT_EQ(details->Anzahl(), 2u);
    EXPECT_EQ((*details)[1].Text, L"c.txt");
    EXPECT_EQ((*details)[1].Spalte(qx::kSpalteGroesse), L"");  // not read: the loop stopped before it
    // A stop before the first row is reported as Angehalten too, not as a finished run.
    EXPECT_EQ(qx::DetailsEinlesen(*details, L"", [](std::size_t) { return true; }), qx::Schleifenende::Angehalten);
}

TEST(Listsuche, MusterAusDateimusterUndNamensfilter)
{
    // A pattern is the name in lower case with its spaces turned into "*", then "*", one file
    // pattern from the list split at ";", and "*" again: "foto" + "*" + "*.jpg*" + "*" is
    // "foto**.jpg**". The file pattern "*.*" is shortened to "*", which gives "urlaub*2010***"
    // below.
    EXPECT_EQ(qx::Listsuchmuster(L"foto", L";*.jpg*"), (std::vector<std::wstring>{L"foto**.jpg**"}));
    EXPECT_EQ(qx::Listsuchmuster(L"*", L";*.jpg;*.png*"), (std::vector<std::wstring>{L"***.jpg*", L"***.png**"}));
    EXPECT_EQ(qx::Listsuchmuster(L"Urlaub 2010", L";*.*"), (std::vector<std::wstring>{L"urlaub*2010***"}));
}

TEST(Listsuche, WelcheZeilenTreffen)
{
    // The "*" at the end of a pattern covers the "@" and the time behind the name, so a row fits
    // with or without details. One fitting pattern is enough: test.png fails *.jpg but passes
    // *.png. Words of the name filter may have other text between them, as in "Urlaub im Juli
    // 2010".
    const struct {
        const wchar_t* name;
        const wchar_t* endungen;
        const wchar_t* tag;
        bool trifft;
    } faelle[] = {
        {L"foto", L";*.jpg*", L"Foto 2010.jpg@", true},
        {L"foto", L";*.jpg*", L"test.png@", false},
        {L"foto", L";*.jpg*", L"urlaub.JPG@", false},
        {L"*", L";*.jpg;*.png*", L"test.png@", true},
        {L"urlaub 2010", L";*.*", L"Urlaub im Juli 2010.jpg@", true},
        {L"urlaub 2010", L";*.*", L"Urlaub 2011.jpg@", false},
        {L"*", L";*.*", L"README@", true},  // "*.*" also takes names without a dot
        {L"*", L";*.*", L"a.txt@2024-01-01 10:00 Mo", true},
        {L"*", L";*.txt*", L"a.txt@2024-01-01 10:00 Mo", true},
        {L"*", L";*.txt*", L"a.doc@2024-01-01 10:00 Mo", false},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(Schmal(std::wstring(fall.name) + L" | " + fall.endungen + L" | " + fall.tag));
        EXPECT_EQ(qx::ListsucheTrifft(fall.tag, qx::Listsuchmuster(fall.name, fall.endungen)), fall.trifft);
    }
}

TEST(Listsuche, PfadstufenVonDerWurzelAbwaerts)
{
    // Each level is the path up to and including one of its backslashes, so the last one is the
    // path itself and a space does not split a name.
    EXPECT_EQ(qx::Pfadstufen(L"C:\\"), (std::vector<std::wstring>{L"C:\\"}));
    EXPECT_EQ(qx::Pfadstufen(L"C:\\a\\b c\\"), (std::vector<std::wstring>{L"C:\\", L"C:\\a\\", L"C:\\a\\b c\\"}));
    EXPECT_TRUE(qx::Pfadstufen(L"").empty());
}

}  // namespace
