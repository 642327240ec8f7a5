/*
 * Checks texts about file sizes, dates, attributes and folder totals against real files, because
 * the functions under test take paths and look at the disk themselves. Each fixture test gets its
 * own folder below the temp folder, fills it through the helpers, stamps change times where a date
 * matters, and has everything deleted afterwards. Tests whose functions need no disk use plain
 * TEST and skip that work. The expected texts carry German separators and day names.
 */
#include "common/util/groessen.h"

#include "common/runtime/val.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <string>

namespace {

// A double, so that products such as 5 * MiB * 1024 (5,368,709,120) do not overflow an int.
constexpr double MiB = 1024.0 * 1024.0;

// A fresh folder in the temp folder per test, removed with its contents at the end.
class Groessen : public testing::Test {
protected:
    // The process id and the test name together keep test programs that run at the same time out
    // of each other's folders. If the folder cannot be made, or is already there, the ASSERT fails
    // and the test body does not run.
    void SetUp() override
    {
        wchar_t temp[MAX_PATH];
        GetTempPathW(MAX_PATH, temp);
        const char* name = testing::UnitTest::GetInstance()->current_test_info()->name();
        // The narrow test name is widened character by character, which is enough for ASCII names.
        // The closing backslash is stored too, so helpers can append a name directly.
        ordner_ = std::wstring(temp) + L"qx_groessen_" + std::to_wstring(GetCurrentProcessId()) + L"_" +
                  std::wstring(name, name + std::strlen(name)) + L"\\";
        ASSERT_TRUE(CreateDirectoryW(ordner_.c_str(), nullptr));
    }
    void TearDown() override { Entfernen(ordner_); }

    // Deletes depth first, since Windows only removes empty folders. The path must end with a
    // backslash, because the search pattern and the child paths are appended to it as they stand.
    static void Entfernen(const std::wstring& ordner)
    {
        WIN32_FIND_DATAW fund{};
        const HANDLE suche = FindFirstFileW((ordner + L"*").c_str(), &fund);
        if (suche != INVALID_HANDLE_VALUE) {
            do {
                const std::wstring name = fund.cFileName;
                // Without this check the recursion would enter the folder itself again through "."
                // and climb into the temp folder through "..".
                if (name == L"." || name == L"..")
                    continue;
                const std::wstring pfad = ordner + name;
                // A read-only file cannot be deleted, and the AttributText test makes one. The
                // folder check below uses the attributes found by the search, so this reset does
                // not disturb it.
                SetFileAttributesW(pfad.c_str(), FILE_ATTRIBUTE_NORMAL);
                if (fund.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                    Entfernen(pfad + L"\\");
                else
                    DeleteFileW(pfad.c_str());
            } while (FindNextFileW(suche, &fund));
            // Closed before RemoveDirectoryW, as an open search handle can keep the folder in use.
            FindClose(suche);
        }
        RemoveDirectoryW(ordner.c_str());
    }

    // Creates or overwrites a file of exactly this many bytes and returns its full path. The name
    // may contain a subfolder, such as sub\zwei.bin, but that folder must have been made first.
    std::wstring Datei(const std::wstring& name, size_t bytes) const
    {
        const std::wstring pfad = ordner_ + name;
        const HANDLE h = CreateFileW(pfad.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
        // EXPECT instead of ASSERT, because ASSERT returns without a value and cannot stand in a
        // function that returns a string.
        EXPECT_NE(h, INVALID_HANDLE_VALUE);
        const std::string inhalt(bytes, 'x');
        DWORD geschrieben = 0;
        if (bytes > 0)
            WriteFile(h, inhalt.data(), static_cast<DWORD>(bytes), &geschrieben, nullptr);
        CloseHandle(h);
        return pfad;
    }

    std::wstring Unterordner(const std::wstring& name) const
    {
        const std::wstring pfad = ordner_ + name;
        EXPECT_TRUE(CreateDirectoryW(pfad.c_str(), nullptr));
        return pfad;
    }

    // Sets the last change to a local time.
    static void Aendern(const std::wstring& pfad, WORD jahr, WORD monat, WORD tag, WORD stunde, WORD minute,
                        WORD sekunde, WORD milli = 0)
    {
        // The 0 in third place is the weekday, which the conversion ignores.
        SYSTEMTIME ortszeit{jahr, monat, 0, tag, stunde, minute, sekunde, milli}, utc{};
        // File times are stored in UTC. The conversion applies the machine's time zone, with
        // daylight saving as it stood on that date, so the tests can expect the same local time
        // they set.
        ASSERT_TRUE(TzSpecificLocalTimeToSystemTime(nullptr, &ortszeit, &utc));
        FILETIME zeit{};
        SystemTimeToFileTime(&utc, &zeit);
        // FILE_FLAG_BACKUP_SEMANTICS is what lets CreateFileW open a folder; ZeitTexte stamps one.
        // The right to write attributes is all SetFileTime needs.
        const HANDLE h = CreateFileW(pfad.c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                     OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
        // A failure here leaves only this helper; the calling test goes on.
        ASSERT_NE(h, INVALID_HANDLE_VALUE);
        EXPECT_TRUE(SetFileTime(h, nullptr, nullptr, &zeit));
        CloseHandle(h);
    }

    std::wstring ordner_;
};

// Rounds to whole KB, but a file with content never shows less than 1 KB: 1 byte gives 1 KB, 1535
// bytes (1.499) give 1 KB and 1536 (1.5) give 2 KB. An empty file gives the same empty text as a
// missing one.
TEST_F(Groessen, DateiGroesseText)
{
    struct Fall {
        size_t bytes;
        const wchar_t* erwartet;
    } const faelle[] = {
        {0, L""},
        {1, L"1 KB"},
        {999, L"1 KB"},
        {1000, L"1 KB"},                    // 0.98 KB, rounded
        {1535, L"1 KB"},
        {1536, L"2 KB"},
        {10 * 1024 * 1024, L"10.240 KB"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.bytes);
        // The size is part of the name, so the cases do not overwrite one another.
        EXPECT_EQ(DateiGroesseText(Datei(L"d" + std::to_wstring(fall.bytes) + L".bin", fall.bytes)), fall.erwartet);
    }
    EXPECT_EQ(DateiGroesseText(ordner_ + L"fehlt.txt"), L"");
    EXPECT_EQ(DateiGroesseText(Unterordner(L"ordner")), L"");
    // The loop has left files that match this pattern, so the empty text shows that wildcards are
    // refused and not resolved to the first match.
    EXPECT_EQ(DateiGroesseText(ordner_ + L"*.bin"), L"");
}

// Here an empty file and a missing one can be told apart: "0 KB" against an empty text.
TEST_F(Groessen, DateiGroesseKB)
{
    EXPECT_EQ(DateiGroesseKB(Datei(L"leer.txt", 0)), L"0 KB");  // unlike DateiGroesseText
    EXPECT_EQ(DateiGroesseKB(Datei(L"klein.txt", 999)), L"1 KB");
    EXPECT_EQ(DateiGroesseKB(Datei(L"zwei.txt", 2048)), L"2 KB");
    EXPECT_EQ(DateiGroesseKB(ordner_ + L"fehlt.txt"), L"");
}

// With an empty path the size passed in counts. The unit is a word or its number as text: 0 Bytes,
// 1 KB, 2 MB, 3 GB. Results are rounded to whole units, so 3.5 MB becomes 4, and get thousands
// separators. The words are case-sensitive: "kb" is treated as unknown.
TEST(GroesseInEinheit, OhnePfad)
{
    struct Fall {
        double groesse;
        const wchar_t* einheit;
        const wchar_t* erwartet;
    } const faelle[] = {
        {1536, L"KB", L"2"},
        {1536, L"1", L"2"},
        {1234567, L"Bytes", L"1.234.567"},
        {1234567, L"0", L"1.234.567"},
        {3.5 * MiB, L"MB", L"4"},
        {1500 * MiB, L"2", L"1.500"},
        {5 * MiB * 1024, L"GB", L"5"},
        {5 * MiB * 1024, L"3", L"5"},
        {0, L"KB", L"0"},
        {1234567, L"7", L"1234567"},          // any other unit: unformatted
        {1234567, L"kb", L"1234567"},
        {1234567, L"", L"1234567"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(testing::Message() << fall.groesse << " " << fall.einheit);
        EXPECT_EQ(GroesseInEinheit(L"", fall.groesse, fall.einheit), fall.erwartet);
    }
    // The unit can also be passed as a number, with the same results as "1" and "7" in the table.
    EXPECT_EQ(GroesseInEinheit(L"", 1536, 1L), L"2");
    EXPECT_EQ(GroesseInEinheit(L"", 1234567, 7L), L"1234567");
}

// As soon as a path is given, the size argument is ignored: 3072 bytes give 3 KB, not a value made
// from 999. A missing file counts as 0 bytes and does not fall back to the 999.
TEST_F(Groessen, GroesseInEinheitMitPfad)
{
    const std::wstring datei = Datei(L"a.bin", 3072);
    EXPECT_EQ(GroesseInEinheit(datei, 999, L"KB"), L"3");        // the file's size wins
    EXPECT_EQ(GroesseInEinheit(datei, 999, L"Bytes"), L"3.072");
    EXPECT_EQ(GroesseInEinheit(ordner_ + L"fehlt.bin", 999, L"Bytes"), L"0");
    EXPECT_EQ(GroesseInEinheit(ordner_ + L"fehlt.bin", 999, 7L), L"0");
}

// Keeps the given number of characters at each end and puts a mark between them, but only if the
// text is longer than both ends together. With 20 per end, 40 characters stay whole and 41 are
// cut.
TEST(TextMitteKuerzenKlammer, Laengen)
{
    const std::wstring vierzig = L"0123456789abcdefghij" L"ABCDEFGHIJ9876543210";
    const std::wstring einundvierzig = vierzig + L"!";
    EXPECT_EQ(TextMitteKuerzenKlammer(vierzig, 20, false), vierzig);
    // Only the "A" in the middle is lost, and the mark takes its place, so the result (20 + 3 + 20
    // = 43) is longer than the 41 characters that went in.
    EXPECT_EQ(TextMitteKuerzenKlammer(einundvierzig, 20, false),
              L"0123456789abcdefghij...BCDEFGHIJ9876543210!");
    EXPECT_EQ(TextMitteKuerzenKlammer(einundvierzig, 20, true),
              L"0123456789abcdefghij[...]BCDEFGHIJ9876543210!");
    EXPECT_EQ(TextMitteKuerzenKlammer(einundvierzig, 20, false).size(), 43u);
    EXPECT_EQ(TextMitteKuerzenKlammer(std::wstring(1000, L'x'), 300, true).size(), 605u);
    EXPECT_EQ(TextMitteKuerzenKlammer(L"", 20, false), L"");
    // With 0 or a negative count nothing is kept from either end and only the mark remains.
    EXPECT_EQ(TextMitteKuerzenKlammer(L"abc", 0, false), L"...");
    EXPECT_EQ(TextMitteKuerzenKlammer(L"abc", -5, true), L"[...]");
}

// The texts show local time in whole seconds. The 640 milliseconds set below are cut off, not
// rounded up to 09:05:08.
TEST_F(Groessen, ZeitTexte)
{
    const std::wstring datei = Datei(L"zeit.txt", 10);
    Aendern(datei, 2024, 3, 4, 9, 5, 7, 640);
    EXPECT_EQ(DateiZeitText(datei), L"Mo 04.03.2024 09:05:07");
    EXPECT_EQ(DateiDatumTextStandard(datei), L"Mo 04.03.2024 09:05:07");
    // "mm" is the month and "nn" the minute. In the next format the slash stands for the date
    // separator and comes out as a dot.
    EXPECT_EQ(DateiDatumText(datei, L"yyyy-mm-dd hh:nn Ddd"), L"2024-03-04 09:05 Mo");
    EXPECT_EQ(DateiDatumText(datei, L"dd/mm/yyyy"), L"04.03.2024");

    const std::wstring ordner = Unterordner(L"sub");
    Aendern(ordner, 2023, 12, 31, 23, 59, 58);
    EXPECT_EQ(DateiZeitText(ordner), L"So 31.12.2023 23:59:58");
    EXPECT_EQ(DateiDatumTextStandard(ordner), L"");  // files only

    // The pattern would match zeit.txt, which exists, so the empty text shows that it is not
    // resolved.
    for (const std::wstring& fehlt : {ordner_ + L"fehlt.txt", std::wstring(), ordner_ + L"*.txt"}) {
        SCOPED_TRACE(testing::Message() << "\"" << fehlt << "\"");
        EXPECT_EQ(DateiZeitText(fehlt), L"");
        EXPECT_EQ(DateiDatumText(fehlt, L"dd/mm/yyyy"), L"");
        EXPECT_EQ(DateiDatumTextStandard(fehlt), L"");
    }
}

// The text is a number, a space and a word. Only some bits enter the number: FILE_ATTRIBUTE_NORMAL
// shows as 0, and the not-indexed bit disappears, which leaves 32 for an archive file. The word
// depends on the whole number, so 1 + 32 gives "33 " with the space but no word.
TEST(AttributTextAusWert, WoerterNurFuerEinzelneAttribute)
{
    struct Fall {
        DWORD attribute;
        const wchar_t* erwartet;
    } const faelle[] = {
        {0, L"0 Normal"},
        {FILE_ATTRIBUTE_NORMAL, L"0 Normal"},
        {FILE_ATTRIBUTE_READONLY, L"1 Schreibgeschützt"},
        {FILE_ATTRIBUTE_HIDDEN, L"2 Versteckt"},
        {FILE_ATTRIBUTE_SYSTEM, L"4 Systemdatei"},
        {FILE_ATTRIBUTE_DIRECTORY, L"16 Ordner"},
        {FILE_ATTRIBUTE_ARCHIVE, L"32 Seit der letzten Sicherung geändert."},
        {FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED, L"32 Seit der letzten Sicherung geändert."},
        {FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_ARCHIVE, L"33 "},   // a combination has no word
        {FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM, L"6 "},
        {FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN, L"18 "},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.attribute);
        EXPECT_EQ(qx::AttributTextAusWert(fall.attribute), fall.erwartet);
    }
}

TEST_F(Groessen, AttributText)
{
    const std::wstring datei = Datei(L"attr.txt", 1);
    ASSERT_TRUE(SetFileAttributesW(datei.c_str(), FILE_ATTRIBUTE_ARCHIVE));
    EXPECT_EQ(AttributText(datei), L"32 Seit der letzten Sicherung geändert.");
    // A combination: the number only (Wine keeps the archive bit of every file).
    ASSERT_TRUE(SetFileAttributesW(datei.c_str(), FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN));
    // Only bits 1 (read-only) and 2 (hidden) are compared, so an extra archive bit does no harm:
    // 35 & 3 is still 3. The space at the end shows that no word follows.
    const std::wstring text = AttributText(datei);
    EXPECT_EQ(ValGanz(text) & 3, 3) << text;
    EXPECT_EQ(text.back(), L' ') << text;
    SetFileAttributesW(datei.c_str(), FILE_ATTRIBUTE_NORMAL);

    const std::wstring ordner = Unterordner(L"sub");
    EXPECT_EQ(AttributText(ordner), L"16 Ordner");
    EXPECT_EQ(AttributText(ordner + L"\\"), L"16 Ordner");
    EXPECT_EQ(AttributText(ordner_ + L"fehlt.txt"), L"");
    // attr.txt exists and matches, yet a pattern gives an empty text.
    EXPECT_EQ(AttributText(ordner_ + L"attr.*"), L"");
    EXPECT_EQ(AttributText(L""), L"");

    // Without "\" a file does not count, a folder does.
    wchar_t vorher[MAX_PATH];
    // The current folder belongs to the whole process. It is put back at the end, both for later
    // tests and because Windows does not remove a folder that is a process's current one, which
    // would defeat TearDown.
    GetCurrentDirectoryW(MAX_PATH, vorher);
    ASSERT_TRUE(SetCurrentDirectoryW(ordner_.c_str()));
    EXPECT_EQ(AttributText(L"attr.txt"), L"");
    EXPECT_EQ(AttributText(L"sub"), L"16 Ordner");
    SetCurrentDirectoryW(vorher);
}

// Adds up files at all depths: 1,048,576 + 524,288 + 100 = 1,572,964 bytes, shown as 1,5 MB with
// the exact count behind it. The folder may be given with or without a closing backslash.
TEST_F(Groessen, OrdnerGroesseMB)
{
    Datei(L"eins.bin", 1024 * 1024);
    Unterordner(L"sub");
    Datei(L"sub\\zwei.bin", 512 * 1024);
    Unterordner(L"sub\\tiefer");
    Datei(L"sub\\tiefer\\drei.bin", 100);
    EXPECT_EQ(OrdnerGroesseMB(ordner_), L"1,5 MB (1.572.964 Bytes)");
    EXPECT_EQ(OrdnerGroesseMB(ordner_ + L"sub"), L"0,5 MB (524.388 Bytes)");
    EXPECT_EQ(OrdnerGroesseMB(Unterordner(L"leer")), L"0,0 MB (0 Bytes)");
    // A missing folder and a path to a file give the same fixed text, while an empty path gives an
    // empty one.
    EXPECT_EQ(OrdnerGroesseMB(ordner_ + L"fehlt"), L"0 KBytes (nicht vorhanden)");
    EXPECT_EQ(OrdnerGroesseMB(ordner_ + L"eins.bin"), L"0 KBytes (nicht vorhanden)");
    EXPECT_EQ(OrdnerGroesseMB(L""), L"");
}

TEST_F(Groessen, OrdnerGroesseText)
{
    Datei(L"eins.bin", 1024 * 1024);
    Unterordner(L"sub");
    Datei(L"sub\\zwei.bin", 512 * 1024);
    // The folder part of the path counts, with everything below it.
    EXPECT_EQ(OrdnerGroesseText(ordner_ + L"eins.bin"), L"1.536 KB");
    // Without a closing backslash "sub" counts as the last name, so the folder measured is the one
    // above it: 1024 + 512 KB. With the backslash, as in the next check, it is sub itself.
    EXPECT_EQ(OrdnerGroesseText(ordner_ + L"sub"), L"1.536 KB");
    EXPECT_EQ(OrdnerGroesseText(ordner_ + L"sub\\"), L"512 KB");
    EXPECT_EQ(OrdnerGroesseText(ordner_ + L"fehlt\\x.txt"), L"");
    EXPECT_EQ(OrdnerGroesseText(L"ohne_trenner"), L"");

    // A drive root gives the drive's free space.
    ULARGE_INTEGER frei{};
    ASSERT_TRUE(GetDiskFreeSpaceExW(L"C:\\", &frei, nullptr, nullptr));
    const std::wstring text = OrdnerGroesseText(L"C:\\irgendwas.txt");
    // Must stop the test here, as the size minus 3 below would wrap around on a shorter text.
    ASSERT_GT(text.size(), 3u);
    EXPECT_EQ(text.substr(text.size() - 3), L" KB");
    // The dots have to go before std::stod, which would take the first one for a decimal point.
    std::wstring ziffern;
    for (wchar_t c : text.substr(0, text.size() - 3))
        if (c != L'.')
            ziffern += c;
    const double kb = std::stod(ziffern);
    EXPECT_NEAR(kb, frei.QuadPart / 1024.0, 1024.0 * 1024.0);  // within 1 GB of drift
}

// Compares the change times of two files and answers with a sign for the first against the second.
// Milliseconds are ignored: .100 and .900 of the same second are equal. If either file is missing,
// the answer is empty.
TEST_F(Groessen, DateiDatumVergleich)
{
    const std::wstring a = Datei(L"a.txt", 1), b = Datei(L"b.txt", 1);
    Aendern(a, 2024, 5, 1, 12, 0, 0, 100);
    Aendern(b, 2024, 5, 1, 12, 0, 1);
    EXPECT_EQ(DateiDatumVergleich(a, b), L"<");
    EXPECT_EQ(DateiDatumVergleich(b, a), L">");
    EXPECT_EQ(DateiDatumVergleich(a, a), L"=");
    Aendern(b, 2024, 5, 1, 12, 0, 0, 900);  // same second
    EXPECT_EQ(DateiDatumVergleich(a, b), L"=");
    EXPECT_EQ(DateiDatumVergleich(a, ordner_ + L"fehlt.txt"), L"");
    EXPECT_EQ(DateiDatumVergleich(ordner_ + L"fehlt.txt", a), L"");
}

// Counts from the first file to the second, negative if the second is older. An empty unit means
// seconds, and capital letters work too.
TEST_F(Groessen, DateiZeitDifferenz)
{
    const std::wstring sonntag = Datei(L"so.txt", 1), montag = Datei(L"mo.txt", 1);
    const std::wstring samstag = Datei(L"sa.txt", 1), spaeter = Datei(L"spaeter.txt", 1);
    Aendern(sonntag, 2023, 12, 31, 23, 59, 58);
    Aendern(montag, 2024, 1, 1, 0, 0, 1);
    // Both later dates are Saturdays. From 6 January to 20 April 2024 it is 25 + 29 + 31 + 20 =
    // 105 days, or 15 weeks; the month goes from 1 to 4 and the quarter from 1 to 2.
    Aendern(samstag, 2024, 1, 6, 10, 0, 0);
    Aendern(spaeter, 2024, 4, 20, 9, 30, 0);

    struct Fall {
        // References to the path strings above, which must outlive the table.
        const std::wstring& von;
        const std::wstring& bis;
        const wchar_t* einheit;
        long long erwartet;
    } const faelle[] = {
        {sonntag, montag, L"s", 3},
        {sonntag, montag, L"", 3},
        {montag, sonntag, L"s", -3},
        {sonntag, montag, L"n", 1},     // boundaries crossed, not full units
        {sonntag, montag, L"h", 1},
        {sonntag, montag, L"d", 1},
        {sonntag, montag, L"y", 1},
        {sonntag, montag, L"ww", 0},    // weeks begin on Sunday
        {sonntag, montag, L"w", 0},
        {sonntag, montag, L"m", 1},
        {sonntag, montag, L"q", 1},
        {sonntag, montag, L"yyyy", 1},
        {sonntag, montag, L"D", 1},
        {montag, samstag, L"d", 5},
        {montag, samstag, L"ww", 0},
        {samstag, spaeter, L"d", 105},
        {samstag, spaeter, L"w", 15},
        {samstag, spaeter, L"ww", 15},
        {samstag, spaeter, L"m", 3},
        {samstag, spaeter, L"q", 1},
        {spaeter, samstag, L"m", -3},
        {sonntag, montag, L"x", 0},     // unknown interval
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(testing::Message() << fall.von << " -> " << fall.bis << " " << fall.einheit);
        EXPECT_EQ(DateiZeitDifferenz(fall.von, fall.bis, fall.einheit), fall.erwartet);
    }
    // A missing file gives 0, the same as two equal times.
    EXPECT_EQ(DateiZeitDifferenz(sonntag, ordner_ + L"fehlt.txt", L"s"), 0);
}

}  // namespace
