/*
 * Checks the copier's batch operations, partly through pure functions that split lists, build
 * names and join records, partly with real files on disk. A plan pairs sources with targets and
 * renders them as the NUL lists that DateienStapel takes. The zero-based positions in Erledigt are
 * the kind that Teil and ZielePruefen expect, and a plan can also become a journal row from which
 * undo and redo are worked out. Disk tests share a fixture with two folders, a and b, and write
 * their files first, because path sets and batches see the folders as they stand.
 */
#include "common/runtime/fehler.h"
#include "common/runtime/format.h"
#include "shared_windows/kopierer/dateistapel.h"
#include "shared_windows/kopierer/undojournal.h"
#include "shared_windows/kopierer/verschiebeplan.h"
#include "shared_windows/kopierer/vorgaenge.h"
#include "tests/support/fehlschlagender_zugriff.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Two folders of the test's own, with files written by name.
class KopiererStapelordner : public testing::Test {
protected:
    // The process id separates test processes and the counter n separates fixture objects within
    // one, so each test gets folders of its own. Both end in a backslash because paths are formed
    // by plain concatenation.
    KopiererStapelordner()
    {
        static int n = 0;
        wchar_t temp[MAX_PATH];
        GetTempPathW(MAX_PATH, temp);  // ends in "\\"
        const std::wstring basis = std::wstring(temp) + L"qxstapel_" + std::to_wstring(GetCurrentProcessId()) + L"_" +
                                   std::to_wstring(++n) + L"\\";
        a = basis + L"a\\";
        b = basis + L"b\\";
        fs::create_directories(a);
        fs::create_directories(b);
        basis_ = basis;
    }
    // Attributes are cleared first, since tests leave read-only files behind and these can resist
    // deletion. Walking from the prefixed root gives prefixed entries, so paths beyond 260
    // characters are reached as well.
    ~KopiererStapelordner() override
    {
        std::error_code egal;
        for (const auto& eintrag : fs::recursive_directory_iterator(Lang(basis_), egal))
            SetFileAttributesW(eintrag.path().c_str(), FILE_ATTRIBUTE_NORMAL);
        fs::remove_all(Lang(basis_), egal);
    }

    // The prefix lifts the MAX_PATH limit but also turns off path normalisation, so pfad must be
    // absolute, use backslashes and hold no "." or ".." parts.
    static std::wstring Lang(const std::wstring& pfad) { return L"\\\\?\\" + pfad; }
    // Binary mode makes the size on disk equal inhalt.size(), which the size checks rely on. The
    // temporary stream closes at the end of the statement, so the next step finds the file
    // complete.
    static void Schreiben(const std::wstring& pfad, const std::string& inhalt)
    {
        std::ofstream(fs::path(Lang(pfad)), std::ios::binary) << inhalt;
    }
    // A missing file reads as an empty string, just like an empty one, so absence is checked with
    // Da.
    static std::string Lesen(const std::wstring& pfad)
    {
        std::ifstream datei(fs::path(Lang(pfad)), std::ios::binary);
        return {std::istreambuf_iterator<char>(datei), std::istreambuf_iterator<char>()};
    }
    static bool Da(const std::wstring& pfad) { return fs::exists(fs::path(Lang(pfad))); }

    // The list form of the operations: each path followed by NUL, closed by a second NUL.
    static std::wstring Liste(const std::wstring& ordner, const std::vector<std::wstring>& namen)
    {
        // The NUL is added as a character, since a literal L"\0" would append nothing. Without
        // names the result is a single NUL.
        std::wstring liste;
        for (const std::wstring& name : namen)
            liste += ordner + name + L'\0';
        return liste + L'\0';
    }

    std::wstring a, b;

private:
    std::wstring basis_;
};

}  // namespace

TEST(KopiererStapel, ListenformUndNamen)
{
    using V = std::vector<std::wstring>;
    // Lists with inner NULs need an explicit length; built from the bare literal, the string would
    // end at the first one.
    EXPECT_EQ(qx::StapelEintraege(std::wstring(L"a\0b\0\0", 5)), (V{L"a", L"b"}));
    EXPECT_EQ(qx::StapelEintraege(L"a\r\nb\r\n"), (V{L"a", L"b"}));
    // Three NULs between the names give one empty entry, and a list of only two NULs gives one
    // empty entry rather than none.
    EXPECT_EQ(qx::StapelEintraege(std::wstring(L"a\0\0\0b\0\0", 7)), (V{L"a", L"", L"b"}));
    EXPECT_EQ(qx::StapelEintraege(std::wstring(L"\0\0", 2)), V{L""});

    // With .doc the name has 244 characters. The suffix " Kopie (3)" takes 10, so the stem is cut
    // from 240 to 230 and the result is 244 long again.
    const std::wstring lang(240, L'x');
    const struct {
        std::wstring name;
        int j;
        std::wstring kopie;
    } kopien[] = {
        {L"a.txt", 1, L"a Kopie (1).txt"},
        {L"a.txt", 2, L"a Kopie (2).txt"},
        {L"archiv.tar.gz", 1, L"archiv.tar Kopie (1).gz"},
        {L"x", 1, L"x Kopie (1)"},  // no final dot: the file system would drop it
        {lang + L".doc", 3, std::wstring(230, L'x') + L" Kopie (3).doc"},
    };
    for (const auto& f : kopien)
        EXPECT_EQ(qx::KopieName(f.name, f.j), f.kopie) << f.name.size();
    // The extension starts at the last dot of the name itself; the dots in the stamp play no part.
    EXPECT_EQ(qx::DatumsName(L"A.TXT", L"2026-12-18 Fr.04.05.06"), L"A 2026-12-18 Fr.04.05.06.TXT");
    EXPECT_EQ(qx::DatumsName(L"x", L"2026-12-18 Fr.04.05.06"), L"x 2026-12-18 Fr.04.05.06");
}

// Names given in one operation never collide with the folder or with each other.
TEST(KopiererStapel, FreieNamenImZiel)
{
    // The set is input and output at once: a name handed out is entered, which is why the second
    // identical call below moves on from (2) to (3).
    qx::Pfadmenge belegt;
    for (const wchar_t* name : {L"A.TXT", L"a Kopie (1).txt", L"A 2026-12-18 Fr.04.05.06.TXT"})
        belegt.Hinzufuegen(std::wstring(L"D:\\z\\") + name);
    EXPECT_EQ(qx::FreieKopie(L"D:\\z\\", L"a.txt", belegt), L"a Kopie (2).txt");
    EXPECT_EQ(qx::FreieKopie(L"D:\\z\\", L"a.txt", belegt), L"a Kopie (3).txt");
    EXPECT_EQ(qx::FreierDatumsname(L"D:\\z\\", L"A.TXT", L"2026-12-18 Fr.04.05.06", belegt),
              L"A 2026-12-18 Fr.04.05.06 Kopie (1).TXT");
    EXPECT_EQ(qx::FreierDatumsname(L"D:\\z\\", L"b.txt", L"2026-12-18 Fr.04.05.06", belegt), L"b 2026-12-18 Fr.04.05.06.txt");
    // The name given out one call earlier is found in another spelling, so the set records it and
    // compares without regard to case.
    EXPECT_TRUE(belegt.Enthaelt(L"d:\\z\\b 2026-12-18 fr.04.05.06.txt"));
}

TEST(KopiererStapel, SystembereicheWerdenErkannt)
{
    // Every entry ends in a backslash, so "C:\Program Files\" is no prefix of "C:\Program Files
    // (x86)\". Case is ignored, and the results carry the spelling of the tested folder, not of
    // this list.
    const std::vector<std::wstring> system{L"c:\\", L"C:\\Program Files\\", L"C:\\Program Files (x86)\\",
                                           L"c:\\windows\\"};
    const struct {
        std::wstring ordner, verweigert;
    } faelle[] = {
        {L"C:\\Windows\\System32\\drivers\\", L"C:\\Windows\\"},
        {L"C:\\", L"C:\\"},
        {L"C:\\Program Files\\Quendrix\\", L"C:\\Program Files\\"},
        {L"C:\\Program Files (x86)\\", L"C:\\Program Files (x86)\\"},
        {L"C:\\Windows\\Temp\\", L""},
        {L"D:\\Daten\\tmp\\x\\", L""},
        {L"D:\\", L""},
        {L"C:\\Users\\", L""},
        {L"\\\\server\\c$\\", L""},
        {L"", L""},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(qx::Systembereich(f.ordner, system), f.verweigert) << std::string(f.ordner.begin(), f.ordner.end());
}

// Copy and move never overwrite what the target holds (hidden files, other case); what
// fails is listed with its reason and leaves the source; the pairs done are named.
TEST_F(KopiererStapelordner, KopierenUndVerschiebenUeberschreibenNichts)
{
    // One batch covers three situations: a.txt meets A.TXT, h.txt meets a hidden system file, and
    // the read-only c.txt has no counterpart and must still be copied.
    Schreiben(a + L"a.txt", "neu");
    Schreiben(a + L"h.txt", "neu");
    Schreiben(a + L"c.txt", "c");
    Schreiben(b + L"A.TXT", "alt");
    Schreiben(b + L"h.txt", "versteckt");
    // Attributes follow the writing, because a read-only file can no longer be opened for writing.
    SetFileAttributesW((b + L"h.txt").c_str(), FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM);
    SetFileAttributesW((a + L"c.txt").c_str(), FILE_ATTRIBUTE_READONLY);

    const std::vector<std::wstring> namen{L"a.txt", L"h.txt", L"c.txt"};
    qx::Stapelergebnis kopie = qx::DateienStapel(Liste(a, namen), Liste(b, namen), qx::kKopieren, {});
    // Position 2 is c.txt. The two clashes are skipped without an entry in Fehler, so an occupied
    // target does not count as a failure.
    EXPECT_EQ(kopie.Erledigt, std::vector<std::size_t>{2});
    EXPECT_TRUE(kopie.Fehler.empty());
    EXPECT_EQ(Lesen(b + L"A.TXT"), "alt");
    EXPECT_EQ(Lesen(b + L"h.txt"), "versteckt");
    EXPECT_EQ(Lesen(b + L"c.txt"), "c");

    Schreiben(a + L"d.txt", "d");
    // The 1 picks the first move. The object is created only now, so the copies above ran without
    // it.
    FehlschlagenderZugriff verweigert(FehlschlagenderZugriff::Art::Verschieben, 1, ERROR_ACCESS_DENIED);
    qx::Stapelergebnis zug = qx::DateienStapel(Liste(a, {L"d.txt"}), Liste(b, {L"d.txt"}), qx::kVerschieben, {});
    EXPECT_TRUE(zug.Erledigt.empty());
    EXPECT_EQ(zug.LetzterFehler, static_cast<DWORD>(ERROR_ACCESS_DENIED));
    EXPECT_EQ(zug.Fehler, a + L"d.txt-" + b + L"d.txt, " + FehlerAusSystem(ERROR_ACCESS_DENIED).Beschreibung + L'\0');
    EXPECT_EQ(Lesen(a + L"d.txt"), "d");
    EXPECT_FALSE(Da(b + L"d.txt"));
}

// The disk fills at the third file: two copies stay, the third is listed and not there.
TEST_F(KopiererStapelordner, VolleFestplatteBeimDrittenFile)
{
    const std::vector<std::wstring> namen{L"1.txt", L"2.txt", L"3.txt"};
    for (const std::wstring& name : namen)
        Schreiben(a + name, "x");
    // The 3 picks the third copy, so positions 0 and 1 succeed and position 2 meets the full disk.
    FehlschlagenderZugriff voll(FehlschlagenderZugriff::Art::Kopieren, 3, ERROR_DISK_FULL);
    const qx::Stapelergebnis ergebnis = qx::DateienStapel(Liste(a, namen), Liste(b, namen), qx::kKopieren, {});
    EXPECT_EQ(ergebnis.Erledigt, (std::vector<std::size_t>{0, 1}));
    EXPECT_NE(ergebnis.Fehler.find(a + L"3.txt-" + b + L"3.txt, "), std::wstring::npos);
    EXPECT_TRUE(Da(b + L"2.txt"));
    EXPECT_FALSE(Da(b + L"3.txt"));
}

// A cancel before the third of five files: two done, the rest untouched, the batch says so.
TEST_F(KopiererStapelordner, AbbruchLaesstDenRestUnberuehrt)
{
    std::vector<std::wstring> namen;
    for (int i = 1; i <= 5; ++i) {
        namen.push_back(std::to_wstring(i) + L".txt");
        Schreiben(a + namen.back(), "x");
    }
    int gefragt = 0;
    qx::Stapelrueckmeldung rueckmeldung;
    // This relies on one question before each file: questions 1 and 2 let positions 0 and 1 move,
    // question 3 stops before position 2. Asking more often would shift the stop.
    rueckmeldung.Abbrechen = [&] { return ++gefragt == 3; };
    const qx::Stapelergebnis ergebnis = qx::DateienStapel(Liste(a, namen), Liste(b, namen), qx::kVerschieben, rueckmeldung);
    EXPECT_TRUE(ergebnis.Abgebrochen);
    EXPECT_EQ(ergebnis.Erledigt, (std::vector<std::size_t>{0, 1}));
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(Da(a + namen[i]), i >= 2) << i;
}

// Delete removes listed files for good, read-only ones too; a path not in the folder's
// listing does nothing and reports nothing. Rename works on long and Unicode names.
TEST_F(KopiererStapelordner, LoeschenUndUmbenennen)
{
    Schreiben(a + L"r.txt", "r");
    SetFileAttributesW((a + L"r.txt").c_str(), FILE_ATTRIBUTE_READONLY);
    // Deleting needs no targets, so the second list is the single NUL of an empty Liste.
    qx::Stapelergebnis weg = qx::DateienStapel(Liste(a, {L"r.txt", L"fehlt.txt"}), Liste(a, {}), qx::kLoeschen, {});
    EXPECT_EQ(weg.Erledigt, std::vector<std::size_t>{0});
    EXPECT_TRUE(weg.Fehler.empty());
    EXPECT_FALSE(Da(a + L"r.txt"));

    std::wstring tief = a;
    // Each round adds 41 characters until the path has at least 270 and so exceeds MAX_PATH (260),
    // while each folder name stays at 40, well below the 255 allowed for one.
    while (tief.size() < 270)
        tief += std::wstring(40, L't') + L"\\";
    fs::create_directories(fs::path(Lang(tief)));
    // The first old name begins with a blank; trimming it would make the batch miss the file.
    const std::vector<std::wstring> alt{L" Ä & # % Ω.txt", L"b.txt"}, neu{L"Ä & # % Ω 01.txt", L"b 02.txt"};
    for (const std::wstring& name : alt)
        Schreiben(tief + name, "u");
    // The lists carry plain paths without the prefix from Lang, so coping with the length is left
    // to the batch.
    const qx::Stapelergebnis umbenannt = qx::DateienStapel(Liste(tief, alt), Liste(tief, neu), qx::kUmbenennen, {});
    EXPECT_EQ(umbenannt.Erledigt, (std::vector<std::size_t>{0, 1}));
    for (std::size_t i = 0; i < alt.size(); ++i) {
        EXPECT_FALSE(Da(tief + alt[i]));
        EXPECT_EQ(Lesen(tief + neu[i]), "u");
    }
}

// The info line: the mode word first, then the place of every tenth file only, and the size
// of a file over 10,000,000 bytes.
TEST_F(KopiererStapelordner, InfozeileZeigtDenFortgang)
{
    Schreiben(a + L"erste.txt", "1");
    Schreiben(a + L"zweite.txt", "2");
    std::vector<std::wstring> infos;
    qx::Stapelrueckmeldung rueckmeldung;
    rueckmeldung.Info = [&](const std::wstring& text) { infos.push_back(text); };
    qx::DateienStapel(Liste(a, {L"erste.txt", L"zweite.txt"}), Liste(b, {L"erste.txt", L"zweite.txt"}), qx::kKopieren,
                      rueckmeldung);
    // The second file is small and not a tenth one, so it passes without a message. The leading
    // number is the count of files already handled.
    EXPECT_EQ(infos, (std::vector<std::wstring>{L"Kopieren. Bitte warten...  Abbruch mit [Esc]",
                                                L"0 von 2 Bitte warten... erste.txt"}));

    {
        // One byte at offset 11,999,999 makes the file exactly 12,000,000 bytes long. The braces
        // close the stream before the batch moves the file.
        std::ofstream gross(fs::path(Lang(a + L"gross.bin")), std::ios::binary);
        gross.seekp(12000000 - 1);
        gross.put('x');
    }
    infos.clear();
    qx::DateienStapel(Liste(a, {L"gross.bin"}), Liste(b, {L"gross.bin"}), qx::kVerschieben, rueckmeldung);
    ASSERT_EQ(infos.size(), 2u);
    // A MB is 1,000,000 bytes here, hence 12.0; units of 1,048,576 would give 11.4.
    EXPECT_EQ(infos[1], L"0 von 1 Bitte warten... " + FormatZahl(12.0, L"###,###0.0") + L" MB > gross.bin");
    EXPECT_TRUE(Da(b + L"gross.bin"));
}

// The history record of a copy from pane 1: ten fields, the lists keep their NULs.
TEST(KopiererStapel, VerlaufseintragEinerKopie)
{
    qx::Verlaufsdaten d;
    d.Zeit = L"2026-12-18 04:05:06 Fr";
    d.Vorgang = 1;
    d.Ordner1 = L"C:\\a\\";
    // Ten characters of path and two NULs make 12; fields 2 and 5 are checked for these closing
    // NULs.
    d.Quellen = std::wstring(L"C:\\a\\x.txt\0\0", 12);
    d.Filter1 = L"*.*";
    d.Ordner1b = L"C:\\b\\";
    d.Ziele = std::wstring(L"C:\\b\\x.txt\0\0", 12);
    d.Filter1b = L"*.txt";
    d.Links1_Rechts2 = 1;
    std::vector<std::wstring> felder;
    const std::wstring eintrag = qx::Verlaufseintrag(d);
    // Searching by position passes over NULs inside a field. The bar can separate fields because
    // Windows file names cannot contain it; the last field has none after it and is taken to the
    // end.
    for (std::size_t anfang = 0;;) {
        const std::size_t ende = eintrag.find(L'|', anfang);
        felder.push_back(eintrag.substr(anfang, ende == std::wstring::npos ? ende : ende - anfang));
        if (ende == std::wstring::npos)
            break;
        anfang = ende + 1;
    }
    ASSERT_EQ(felder.size(), 10u);
    EXPECT_EQ(felder[0], L"2026-12-18 04:05:06 Fr Datei(en) kopieren");
    EXPECT_TRUE(felder[2].ends_with(std::wstring(2, L'\0')));
    EXPECT_TRUE(felder[5].ends_with(std::wstring(2, L'\0')));
    EXPECT_EQ(felder[7], L"1");
    EXPECT_EQ(felder[8], L"1");
    EXPECT_EQ(felder[9], L"");
}

// The lists of a move or copy: the question counts the clashes (any case, hidden files);
// "No" gives the target's own file its dated name in its own spelling; the main batch takes
// only what the source holds and gives clashing names their first free " Kopie (j)" name.
TEST_F(KopiererStapelordner, PlanDerKopieMitKlaengen)
{
    Schreiben(a + L"a.txt", "neu");
    Schreiben(a + L"h.txt", "h");
    Schreiben(a + L"n", "n");
    Schreiben(b + L"A.TXT", "alt");
    Schreiben(b + L"a Kopie (1).txt", "1");
    Schreiben(b + L"h.txt", "versteckt");
    SetFileAttributesW((b + L"h.txt").c_str(), FILE_ATTRIBUTE_HIDDEN);
    const std::vector<qx::Markierte> markiert{{L"a.txt", 3}, {L"h.txt", 1}, {L"n", 1}, {L"weg.txt", 0}, {L"", 0}};
    qx::Pfadmenge S, Z;
    S.OrdnerEinlesen(a);
    Z.OrdnerEinlesen(b);

    // The blank entry is not counted but weg.txt is, giving 4, and the sum is 3 + 1 + 1 + 0 = 5.
    // Clashing names appear as they were marked, not as the target spells them.
    const qx::Vorzaehlung zahl = qx::VorgangZaehlen(markiert, b, Z);
    EXPECT_EQ(zahl.Anzahl, 4);
    EXPECT_EQ(zahl.Klaenge, 2);
    EXPECT_EQ(zahl.Klangnamen, L"a.txt\r\nh.txt\r\n");
    EXPECT_EQ(zahl.Summe, 5u);

    // Working on a copy keeps names entered for the dated plan from influencing HauptPlan below.
    qx::Pfadmenge Z2 = Z;
    const qx::Stapelplan datum = qx::DatumsPlan(markiert, b, Z2, [] { return std::wstring(L"2026-12-18 Fr.04.05.06"); });
    EXPECT_EQ(datum.Quellen, (std::vector<std::wstring>{b + L"A.TXT", b + L"h.txt"}));
    EXPECT_EQ(datum.Ziele, (std::vector<std::wstring>{b + L"A 2026-12-18 Fr.04.05.06.TXT", b + L"h 2026-12-18 Fr.04.05.06.txt"}));
    // The sizes are those of the target's own files, "alt" with 3 bytes and "versteckt" with 9,
    // not the marked ones, where h.txt has 1.
    EXPECT_EQ(datum.Bytes, (std::vector<unsigned long long>{3, 9}));

    // weg.txt drops out because S lacks it. For a.txt the plain name and (1) are both taken in Z,
    // so (2) follows, while n is free and keeps its name.
    const qx::Stapelplan plan = qx::HauptPlan(markiert, a, b, S, Z);
    EXPECT_EQ(plan.Quellen, (std::vector<std::wstring>{a + L"a.txt", a + L"h.txt", a + L"n"}));
    EXPECT_EQ(plan.Ziele, (std::vector<std::wstring>{b + L"a Kopie (2).txt", b + L"h Kopie (1).txt", b + L"n"}));
    EXPECT_EQ(plan.Quellliste(), a + L"a.txt" + L'\0' + a + L"h.txt" + L'\0' + a + L"n" + L'\0' + L'\0');
    // Each size has a leading blank and its own NUL, and one more NUL closes the list: 3 * 3 + 1 =
    // 10 characters.
    EXPECT_EQ(plan.Groessenliste(), std::wstring(L" 3\0 1\0 1\0\0", 10));
    EXPECT_EQ(plan.Teil({2}).Ziele, std::vector<std::wstring>{b + L"n"});
}

// After a batch the disk tells what arrived: a pair not carried out, or a target with
// another size, is not counted and is named.
TEST_F(KopiererStapelordner, ZielePruefenZaehltVomDatentraeger)
{
    qx::Stapelplan plan;
    for (const wchar_t* name : {L"1.txt", L"2.txt", L"3.txt"})
        plan.Anfuegen(a + name, b + name, 2);
    // Both are passed as done below, but 2.txt has 6 bytes instead of the planned 2. 3.txt is
    // neither written nor passed as done.
    Schreiben(b + L"1.txt", "xx");
    Schreiben(b + L"2.txt", "anders");
    const qx::Zielpruefung pruefung = qx::ZielePruefen(plan, {0, 1});
    EXPECT_EQ(pruefung.Bestaetigt, std::vector<std::wstring>{b + L"1.txt"});
    // The literal is split because \0 directly before the 3 would be read as the octal escape \03.
    // Bare names with their NULs make 6 + 6 = 12 characters.
    EXPECT_EQ(pruefung.Offen, std::wstring(L"2.txt\0" L"3.txt\0", 12));
}

// Journal rows: the block at the end of a list, the undo button's text, and what playing
// a row back does. A copy's undo deletes only copies still as the copy left them.
TEST_F(KopiererStapelordner, JournalBlockKnopftextUndRueckschritt)
{
    Schreiben(a + L"x.txt", "x");
    Schreiben(a + L"y.txt", "y");
    Schreiben(b + L"x.txt", "x");
    Schreiben(b + L"y.txt", "y");
    qx::Stapelplan plan;
    plan.Anfuegen(a + L"x.txt", b + L"x.txt", 1);
    plan.Anfuegen(a + L"y.txt", b + L"y.txt", 1);
    const qx::Journalzeile kopie = qx::JournalzeileAus(plan, L"id2", qx::kKopieren, L"*.*", L"*", 1, false);
    EXPECT_EQ(kopie.Quelldatei, a + L"x.txt\r\n" + a + L"y.txt\r\n\r\n");
    EXPECT_EQ(kopie.FileLen, L" 1\r\n 1\r\n\r\n");
    EXPECT_EQ(kopie.Ersetzen, L"");

    // vier keeps the block id2 of kopie and differs in Ersetzen and Funktion; alt differs only in
    // its block.
    qx::Journalzeile alt = kopie, vier = kopie;
    alt.BlockNr = L"id1";
    vier.Ersetzen = L"4";
    vier.Funktion = L"0";
    const qx::Journal liste{alt, vier, kopie};
    // The range is half-open: the last row has id2, shared by positions 1 and 2, hence {1, 3}.
    // With alt last, its id1 stands alone.
    EXPECT_EQ(qx::Journalblock(liste), (std::pair<std::size_t, std::size_t>{1, 3}));
    EXPECT_EQ(qx::Journalblock({vier, alt}), (std::pair<std::size_t, std::size_t>{1, 2}));
    EXPECT_EQ(qx::Journalblock({}), (std::pair<std::size_t, std::size_t>{0, 0}));

    // If both journals have a row, the undo row decides, as with 1 and 3. A Funktion without a
    // text of its own, such as 7, is shown as it is.
    const struct {
        std::wstring undo, redo, text;
    } knoepfe[] = {
        {L"0", L"", L"Verschieben rückgängig machen?"}, {L"1", L"3", L"Kopieren rückgängig machen?"},
        {L"", L"3", L"NeuName wiederherstellen?"},       {L"", L"2", L"Löschen siehe Papierkorb"},
        {L"", L"7", L"7"},
    };
    for (const auto& k : knoepfe) {
        qx::Journal undo, redo;
        if (!k.undo.empty())
            undo.push_back(qx::Journalzeile{.Funktion = k.undo});
        if (!k.redo.empty())
            redo.push_back(qx::Journalzeile{.Funktion = k.redo});
        EXPECT_EQ(qx::Undoknopftext(undo, redo), k.text);
    }
    EXPECT_EQ(qx::Undoknopftext({}, {}), L"");

    // The copy grows from the recorded 1 byte to 10, so undo has to keep it.
    Schreiben(b + L"y.txt", "bearbeitet");
    const qx::Rueckschritt weg = qx::RueckschrittPlanen(kopie, true);
    EXPECT_EQ(weg.Modus, qx::kLoeschen);
    EXPECT_EQ(weg.Von, b + L"x.txt" + L'\0' + L'\0');
    EXPECT_EQ(weg.Behalten, std::vector<std::wstring>{b + L"y.txt"});
    const qx::Rueckschritt wieder = qx::RueckschrittPlanen(kopie, false);
    EXPECT_EQ(wieder.Modus, qx::kKopieren);
    EXPECT_EQ(wieder.Nach, plan.Zielliste());
    // Undoing a move swaps the two lists. The edited y.txt is included here, unlike in the copy's
    // undo, which would delete it.
    const qx::Rueckschritt zurueck = qx::RueckschrittPlanen(vier, true);
    EXPECT_EQ(zurueck.Modus, qx::kVerschieben);
    EXPECT_EQ(zurueck.Von, plan.Zielliste());
    EXPECT_EQ(zurueck.Nach, plan.Quellliste());

    // The folder stands once above its numbered names. The flag picks the closing question: true
    // asks about undoing, false about redoing.
    const std::wstring frage = qx::Rueckfrage(kopie, true);
    EXPECT_TRUE(frage.starts_with(L"Quelle:\r\n" + a + L"\r\n1. x.txt\r\n2. y.txt")) << std::string(frage.begin(), frage.end());
    EXPECT_NE(frage.find(L"Ziel:\r\n" + b + L"\r\n"), std::wstring::npos);
    EXPECT_TRUE(frage.ends_with(L"\r\n\r\nKopieren rückgängig machen?\r\n"));
    EXPECT_TRUE(qx::Rueckfrage(vier, false).ends_with(L"Verschieben wiederherstellen?\r\n"));
    EXPECT_EQ(qx::Rueckfrage(qx::Journalzeile{.Funktion = L"2"}, true), L"");
}
