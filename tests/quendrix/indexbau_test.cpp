/*
 * Builds index lists from a small made-up drive and checks both files the build writes: the full
 * list of folders with their files, and the short list of first-level folders. Bauen fills a build
 * order with the drive, the exclusions and two callbacks, one asked whether to go on and one told
 * about each main folder; Zeilen reads a finished list back in a form that does not depend on
 * where the drive lies. The tests cover the usual build, one without exclusions, and builds that
 * end early or fail. The last one checks the exclusion set and the closing line on their own,
 * without a drive.
 */
#include "common/util/textdateien.h"
#include "common/util/texte.h"
#include "shared_windows/suche/indexbau.h"
#include "tests/common/util_testhilfen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <regex>
#include <string>
#include <vector>

namespace {

// A small drive: files in the root, a system-like folder to leave out, an empty folder, two
// levels below "Pro", and a root file named like a left-out folder.
class Indexbau : public testing::Test {
protected:
    Indexbau()
    {
        // The standard build must come to 4 folders (Aaa, Leer, Pro, Pro\Tief) and 5 files. The
        // root is listed but not counted as a folder; "Windows" with its file and the root file
        // "Recycled" are left out. Whoever adds an entry here has to adjust those counts and the
        // expected lists.
        laufwerk.Datei(L"wurzel.txt");
        laufwerk.Ordner(L"Windows");
        laufwerk.Datei(L"Windows\\system.dll");
        laufwerk.Ordner(L"Pro");
        laufwerk.Ordner(L"Pro\\Tief");
        laufwerk.Datei(L"Pro\\Tief\\unten.txt");
        // Created before "a.txt", so the order of creation is not the alphabetical one.
        laufwerk.Datei(L"Pro\\b.txt");
        laufwerk.Datei(L"Pro\\a.txt");
        laufwerk.Ordner(L"Leer");
        laufwerk.Ordner(L"Aaa");
        laufwerk.Datei(L"Aaa\\\x00c4pfel.doc");
        laufwerk.Datei(L"Recycled");
    }

    // By default the build is never told to stop and leaves out the standard folders; with
    // standard false the exclusions stay empty. The entries in baum are appended, so a second call
    // in one test adds to those of the first.
    qx::Indexbauergebnis Bauen(std::function<bool()> weiter = [] { return true; }, bool standard = true)
    {
        qx::Indexbauauftrag auftrag;
        auftrag.Pfad = index;
        auftrag.PfadHauptOrdnerliste = hauptliste;
        auftrag.Produkt = L"Quendrix";
        auftrag.Laufwerke = {laufwerk.Pfad()};
        // One folder is given with a final backslash and one without, as both forms are allowed.
        // "Programme" does not exist on this drive, which must not disturb the build.
        if (standard)
            auftrag.Ausschluss = qx::Ausschlussmenge(laufwerk.Pfad(), laufwerk / L"Windows\\", laufwerk / L"Programme");
        auftrag.Weiter = std::move(weiter);
        // An empty folder text stands for the root itself, so the root's own path is noted in that
        // case.
        auftrag.Hauptordner = [this](const std::wstring& wurzel, const std::wstring& ordner) {
            baum.push_back(ordner.empty() ? wurzel : ordner);
        };
        return qx::IndexlisteErstellen(auftrag);
    }

    // The list's lines with the drive's path as "<L>\".
    std::vector<std::wstring> Zeilen(const std::wstring& datei) const
    {
        // The list is ANSI text and is turned into wide characters first, so that a name such as
        // "Äpfel.doc" can be compared. As the text ends in a line break, splitting leaves an empty
        // last element.
        const std::wstring text = qx::AusAnsi(Testordner::Inhalt(datei));
        std::vector<std::wstring> zeilen = qx::Teilen(text, L"\r\n");
        for (std::wstring& zeile : zeilen)
            zeile = qx::ErsetzenAlle(zeile, laufwerk.Pfad(), L"<L>\\");
        return zeilen;
    }

    // Two folders, so that the lists and their ".tmp" file do not turn up in the drive being
    // indexed. They are declared before the two paths below, which are formed from ablage; members
    // are initialised in the order of their declaration.
    Testordner laufwerk, ablage;
    const std::wstring index = ablage / L"Suchmachine.txt";
    const std::wstring hauptliste = ablage / L"SuchmaschineHauptOrdnerliste.txt";
    std::vector<std::wstring> baum;
};

// The time of the build is not fixed, so only its form is checked: a two-letter weekday, then date
// and time with two blanks between them.
const std::wregex kKopf(L"Suchmaschine: Quendrix  Liste automatisch erstellt am (Mo|Di|Mi|Do|Fr|Sa|So) "
                        L"\\d\\d\\.\\d\\d\\.\\d{4}  \\d\\d:\\d\\d Uhr");

TEST_F(Indexbau, StandardlisteOrdnerSortiertDateienInListenfolge)
{
    const qx::Indexbauergebnis ergebnis = Bauen();
    ASSERT_EQ(ergebnis.Ausgang, qx::Indexausgang::Fertig);
    EXPECT_EQ(ergebnis.Ordner, 4);
    EXPECT_EQ(ergebnis.Dateien, 5);
    std::vector<std::wstring> zeilen = Zeilen(index);
    // Opening and closing line and the empty element after the last line break are the least there
    // has to be for the steps below.
    ASSERT_GE(zeilen.size(), 3u);
    EXPECT_TRUE(std::regex_match(zeilen.front(), kKopf)) << qx::Ansi(zeilen.front());
    EXPECT_TRUE(zeilen.back().empty());
    zeilen.pop_back();
    EXPECT_TRUE(std::regex_match(zeilen.back(), std::wregex(L"Suchmaschine: Liste automatisch erstellt am \\w\\w "
                                                            L"\\d\\d\\.\\d\\d\\.\\d{4}  \\d\\d:\\d\\d Uhr\\. Ordner 4, "
                                                            L"Dateien 5  Dauer: \\d+ Sekunden")))
        << qx::Ansi(zeilen.back());
    // The listing order of a folder's files is the platform's; compare them as a set.
    std::vector<std::wstring> mitte(zeilen.begin() + 1, zeilen.end() - 1);
    // Places 6 and 7 of the middle part are "a.txt" and "b.txt" below "Pro". Just these two are
    // sorted; everything else must already stand in the expected order, folders sorted and each
    // followed directly by its own files.
    std::sort(mitte.begin() + 6, mitte.begin() + 8);
    EXPECT_EQ(mitte, (std::vector<std::wstring>{L"<L>\\", L"wurzel.txt", L"<L>\\Aaa\\", L"\x00c4pfel.doc", L"<L>\\Leer\\",
                                                L"<L>\\Pro\\", L"a.txt", L"b.txt", L"<L>\\Pro\\Tief\\", L"unten.txt"}));
    EXPECT_EQ(ergebnis.Bytes, Testordner::Inhalt(index).size());
    // The list is written under this name first, and nothing of it may remain after success.
    EXPECT_EQ(Testordner::Inhalt(index + L".tmp"), "<fehlt>");
}

TEST_F(Indexbau, HauptordnerlisteUndBaum)
{
    ASSERT_EQ(Bauen().Ausgang, qx::Indexausgang::Fertig);
    // Only the root's first-level folders; the order is the platform's.
    std::vector<std::wstring> zeilen = Zeilen(hauptliste);
    // The root, three folders and two empty elements: the file ends in a blank line, and splitting
    // at its line break leaves one more.
    ASSERT_EQ(zeilen.size(), 6u);
    EXPECT_EQ(zeilen[0], L"<L>\\");
    EXPECT_EQ(zeilen[4], L"");
    EXPECT_EQ(zeilen[5], L"");
    std::sort(zeilen.begin() + 1, zeilen.begin() + 4);
    EXPECT_EQ(std::vector<std::wstring>(zeilen.begin() + 1, zeilen.begin() + 4),
              (std::vector<std::wstring>{L"<L>\\Aaa\\", L"<L>\\Leer\\", L"<L>\\Pro\\"}));
    // The root and the three first-level folders; "Pro\Tief" is not reported. The root has to come
    // first, the order of the others is left open.
    ASSERT_EQ(baum.size(), 4u);
    EXPECT_EQ(baum[0], laufwerk.Pfad());
}

TEST_F(Indexbau, AlleOrdnerOhneAusschluss)
{
    ASSERT_EQ(Bauen([] { return true; }, false).Ausgang, qx::Indexausgang::Fertig);
    const std::vector<std::wstring> zeilen = Zeilen(index);
    EXPECT_NE(std::find(zeilen.begin(), zeilen.end(), L"<L>\\Windows\\"), zeilen.end());
    EXPECT_NE(std::find(zeilen.begin(), zeilen.end(), L"system.dll"), zeilen.end());
    EXPECT_NE(std::find(zeilen.begin(), zeilen.end(), L"Recycled"), zeilen.end());
}

// A build that is stopped or cannot write leaves the old lists as they were.
TEST_F(Indexbau, AbbruchUndSchreibfehlerLassenDieAlteListe)
{
    ablage.Datei(L"Suchmachine.txt", "alte Liste\r\n");
    ablage.Datei(L"SuchmaschineHauptOrdnerliste.txt", "alte Hauptliste\r\n");
    const struct {
        const char* fall;
        // The number of the question that gets the first No: with 3, two are answered Yes. The 20
        // has to fall after the walk through the drive but before the end of the writing, so it
        // depends on the size of the drive and on how often the build asks.
        int fragenBisAbbruch;  // 0: never
        bool sperren;
        qx::Indexausgang ausgang;
    } faelle[] = {
        {"im Lauf", 3, false, qx::Indexausgang::Abgebrochen},
        {"beim Schreiben", 20, false, qx::Indexausgang::Abgebrochen},
        {"Schreibfehler", 0, true, qx::Indexausgang::Fehlgeschlagen},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        int fragen = 0;
        // A folder in place of the ".tmp" file makes the write fail.
        if (f.sperren)
            ablage.Ordner(L"Suchmachine.txt.tmp");
        const qx::Indexbauergebnis ergebnis =
            Bauen([&] { return f.fragenBisAbbruch == 0 || ++fragen < f.fragenBisAbbruch; });
        EXPECT_EQ(ergebnis.Ausgang, f.ausgang);
        EXPECT_EQ(Testordner::Inhalt(index), "alte Liste\r\n");
        // Only the index's ".tmp" is blocked, yet the main folder list has to stay as it was too:
        // the lists are replaced together or not at all.
        EXPECT_EQ(Testordner::Inhalt(hauptliste), "alte Hauptliste\r\n");
        if (!f.sperren)
            EXPECT_EQ(Testordner::Inhalt(index + L".tmp"), "<fehlt>");
    }
}

TEST(Indexbauteile, AusschlussmengeUndSchluss)
{
    // Paths are lower-cased and lose their final backslash; three recycle-bin names on the drive's
    // root are added.
    EXPECT_EQ(qx::Ausschlussmenge(L"C:\\", L"C:\\Windows", L"C:\\Program Files\\"),
              (std::vector<std::wstring>{L"c:\\windows", L"c:\\program files", L"c:\\$recycle.bin", L"c:\\recycled",
                                         L"c:\\recycle"}));
    // The weekday field stays 0, which means Sunday, and yet "Mo" is expected: the closing line
    // has to work out the day from the date.
    SYSTEMTIME zeit{};
    zeit.wYear = 2024;
    zeit.wMonth = 1;
    zeit.wDay = 1;
    zeit.wHour = 10;
    // Counts beyond single precision are written whole.
    EXPECT_EQ(qx::IndexlistenSchluss(zeit, 16777217, 123456789012LL, 5),
              L"Suchmaschine: Liste automatisch erstellt am Mo 01.01.2024  10:00 Uhr. Ordner 16777217, Dateien "
              L"123456789012  Dauer: 5 Sekunden");
}

}  // namespace
