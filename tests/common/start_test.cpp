/*
 * Checks the texts and names prepared around a program start: the warning for program and system
 * files, the quoted command line and the names of shortcuts. Most cases sit in tables of input and
 * expected result, with SCOPED_TRACE naming the row that fails. The qx functions for warnings and
 * shortcut names get their surroundings as arguments, such as a Windows folder, a version callback
 * or a map of shortcuts, so these cases need no real files. StartWarnung itself is run against the
 * real Windows folder and the test program.
 */
#include "common/util/befehlszeile.h"
#include "common/util/leseverknuepfung.h"
#include "common/util/startwarnung.h"
#include "common/util/versionsinfo.h"

#include <gtest/gtest.h>
#include <shellapi.h>
#include <windows.h>

#include <map>
#include <string>
#include <vector>

namespace {

// Opening of the block for .exe files; the path, the question, the version text and a closing
// sentence follow it.
const std::wstring kExeBlock = L"Vorsicht!\r\nProgramm-Datei (*.exe).\r\n";
const std::wstring kSystemdatei = L"Achtung Systemdatei!\r\nEmpfehlung: Abbrechen [x]\r\n";

// The last extension decides the block, whatever its case, so a.bat.txt gets no warning. Trailing
// dots and blanks do not hide an extension, yet the text shows the path as given: "setup.exe."
// keeps its dot. The line for the Windows folder comes first and can stand alone, as for win.ini;
// the files under Temp do not get it.
TEST(StartWarnung, Bloecke)
{
    struct Fall {
        const wchar_t* pfad;
        std::wstring warnung;
    } const faelle[] = {
        {L"C:\\Daten\\brief.txt", L""},
        {L"C:\\Daten\\ohne", L""},
        {L"C:\\Daten\\setup.EXE",
         kExeBlock + L"C:\\Daten\\setup.EXE\r\n\r\nHersteller bekannt?\r\n\r\nFirmenname: X\r\n"
                     L"\r\nNur gewünschte Programme ausführen.\r\n"},
        {L"C:\\Daten\\start.bat", kSystemdatei},
        {L"C:\\Daten\\start.bat . ", kSystemdatei},  // the system opens it as start.bat
        {L"C:\\Daten\\treiber.OCA", kSystemdatei},
        {L"C:\\Daten\\setup.exe.",
         kExeBlock + L"C:\\Daten\\setup.exe.\r\n\r\nHersteller bekannt?\r\n\r\nFirmenname: X\r\n"
                     L"\r\nNur gewünschte Programme ausführen.\r\n"},
        {L"C:\\Daten\\notiz.om", L""},  // not a whole extension of the list
        {L"C:\\Daten\\a.bat.txt", L""},
        {L"C:\\Windows\\System32\\kernel32.dll", L"Bereich System-Ordner: C:\\Windows\\System32\\kernel32.dll\r\n" + kSystemdatei},
        {L"c:\\WINDOWS\\win.ini", L"Bereich System-Ordner: c:\\WINDOWS\\win.ini\r\n"},
        {L"C:\\Windows\\Temp\\x.txt", L""},
        {L"C:\\Windows\\Temp\\x.dll", kSystemdatei},
    };
    int versionsfragen = 0;
    const auto version = [&](const std::wstring&) {
        ++versionsfragen;
        // This version text brings its own line end and the warning adds another, hence the blank
        // line before the closing sentence.
        return std::wstring(L"Firmenname: X\r\n");
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.pfad);
        EXPECT_EQ(qx::StartWarnungText(fall.pfad, L"C:\\Windows", version), fall.warnung);
    }
    EXPECT_EQ(versionsfragen, 2);  // only the ".exe" files ask for their version
}

TEST(StartWarnung, AlleDreiBloeckeInDieserReihenfolge)
{
    // "V" has no line end, so here the closing sentence follows directly on the next line.
    const std::wstring warnung =
        qx::StartWarnungText(L"C:\\Windows\\notepad.exe", L"C:\\Windows", [](const std::wstring&) { return L"V"; });
    EXPECT_EQ(warnung, L"Bereich System-Ordner: C:\\Windows\\notepad.exe\r\n" + kExeBlock
                           + L"C:\\Windows\\notepad.exe\r\n\r\nHersteller bekannt?\r\n\r\nV\r\nNur gewünschte Programme ausführen.\r\n");
}

TEST(StartWarnung, MitDemWindowsOrdnerUndDerVersionDesSystems)
{
    wchar_t windows[MAX_PATH] = {};
    GetWindowsDirectoryW(windows, MAX_PATH);
    const std::wstring pfad = std::wstring(windows) + L"\\win.ini";
    // An .ini file has no block of its own, so the folder line is the whole warning and shows that
    // the real Windows folder was used.
    EXPECT_EQ(StartWarnung(pfad), L"Bereich System-Ordner: " + pfad + L"\r\n");
    EXPECT_EQ(StartWarnung(L"C:\\Daten\\brief.txt"), L"");

    // A program file carries its own version text in the warning.
    wchar_t selbst[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, selbst, MAX_PATH);
    const std::wstring warnung = StartWarnung(selbst);
    // The expected version text is read from the same file, so no fixed version is needed here.
    // The test program must lie outside the Windows folder, or the folder line would come first.
    EXPECT_TRUE(warnung.starts_with(kExeBlock + selbst + L"\r\n\r\nHersteller bekannt?\r\n\r\n"
                                    + DateiVersionsInfo(selbst, false)))
        << testing::PrintToString(warnung);
}

// The file is always quoted, the program only if a blank remains after trailing blanks are cut:
// "notepad " stays bare. Quotes already present are not doubled, and a file of just two quotes
// counts as none. A backslash before the closing quote would escape it, so the one ending a folder
// path is doubled.
TEST(Befehlszeile, Quoting)
{
    struct Fall {
        const wchar_t* programm;
        const wchar_t* datei;
        const wchar_t* zeile;
    } const faelle[] = {
        {L"notepad", L"C:\\a b\\c.txt", L"notepad \"C:\\a b\\c.txt\""},
        {L"C:\\Program Files\\x\\p.exe", L"C:\\c.txt", L"\"C:\\Program Files\\x\\p.exe\" \"C:\\c.txt\""},
        {L"C:\\Program Files\\x\\p.exe ", L"C:\\c.txt", L"\"C:\\Program Files\\x\\p.exe\" \"C:\\c.txt\""},
        {L"notepad ", L"C:\\c.txt", L"notepad \"C:\\c.txt\""},
        {L"\"C:\\x y\\p.exe\"", L"C:\\c.txt", L"\"C:\\x y\\p.exe\" \"C:\\c.txt\""},
        {L"", L"C:\\c.txt", L"\"C:\\c.txt\""},
        {L"C:\\x y\\p.exe", L"", L"\"C:\\x y\\p.exe\""},
        {L"", L"", L""},
        {L"explorer", L"C:\\Ordner mit Blank\\", L"explorer \"C:\\Ordner mit Blank\\\\\""},
        {L"notepad", L"\"C:\\a b.txt\"", L"notepad \"C:\\a b.txt\""},
        {L"notepad", L"\"\"", L"notepad"},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.zeile);
        EXPECT_EQ(qx::Befehlszeile(fall.programm, fall.datei), fall.zeile);
    }
}

// The system's own splitting gives the program one argument: the file as given.
TEST(Befehlszeile, DateiKommtAlsEinArgumentAn)
{
    const wchar_t* dateien[] = {
        L"C:\\a b\\c d.txt", L"C:\\Ordner mit Blank\\", L"C:\\", L"D:\\x\\\\", L"C:\\100% & #1\\ä ö.txt",
    };
    for (const wchar_t* datei : dateien) {
        SCOPED_TRACE(datei);
        int anzahl = 0;
        wchar_t** argumente = CommandLineToArgvW(qx::Befehlszeile(L"C:\\Program Files\\p.exe", datei).c_str(), &anzahl);
        ASSERT_NE(argumente, nullptr);
        // Guards the access to argumente[1]; a blank outside the quotes would give more than two
        // arguments.
        ASSERT_EQ(anzahl, 2);
        EXPECT_STREQ(argumente[0], L"C:\\Program Files\\p.exe");
        EXPECT_STREQ(argumente[1], datei);
        // The pointer array and its strings are one block, so a single LocalFree releases both.
        LocalFree(argumente);
    }
}

// A fake folder of shortcuts: name -> target.
struct Verknuepfungen {
    std::map<std::wstring, std::wstring> ziele;
    std::wstring Name(const std::wstring& pfad, const std::wstring& zielordner) const
    {
        // at() throws for an unknown name, so the target may only be asked for after the existence
        // test has said yes.
        return qx::LeseverknuepfungName(
            pfad, zielordner, [&](const std::wstring& name) { return ziele.count(name) > 0; },
            [&](const std::wstring& name) { return ziele.at(name); });
    }
};

// A taken name is reused if its shortcut already leads to the same file, ignoring case. Otherwise
// the file's folder is added in brackets, C:\Neu\Bilder becoming C_Neu_Bilder, and if that is
// taken too, the folder one level up. A root has no level above it, so C:\a.jpg ends with [C_]
// even when that name is in use.
TEST(Leseverknuepfung, Namen)
{
    // Ends in a backslash, while the folder is passed without one below: the separator is added
    // when missing.
    const std::wstring g = L"T:\\Gelesen\\";
    const std::wstring datei = L"C:\\Neu\\Bilder\\a.jpg";
    struct Fall {
        const char* name;
        std::wstring pfad;
        std::map<std::wstring, std::wstring> vorhanden;
        std::wstring ergebnis;
    } const faelle[] = {
        {"frei", datei, {}, g + L"a.jpg.lnk"},
        {"dieselbe Datei, andere Schreibung", datei, {{g + L"a.jpg.lnk", L"c:\\neu\\BILDER\\A.JPG"}}, g + L"a.jpg.lnk"},
        {"anderes Ziel: Ordner in Klammern", datei, {{g + L"a.jpg.lnk", L"D:\\a.jpg"}}, g + L"a.jpg [C_Neu_Bilder].lnk"},
        {"auch belegt: Ordner eine Ebene hoeher", datei,
         {{g + L"a.jpg.lnk", L"D:\\a.jpg"}, {g + L"a.jpg [C_Neu_Bilder].lnk", L"E:\\C\\Neu\\Bilder\\a.jpg"}},
         g + L"a.jpg [C_Neu].lnk"},
        {"Klammername zeigt schon auf diese Datei", datei,
         {{g + L"a.jpg.lnk", L"D:\\a.jpg"}, {g + L"a.jpg [C_Neu_Bilder].lnk", datei}}, g + L"a.jpg [C_Neu_Bilder].lnk"},
        {"Datei in der Wurzel", L"C:\\a.jpg", {{g + L"a.jpg.lnk", L"D:\\a.jpg"}}, g + L"a.jpg [C_].lnk"},
        {"Wurzel, beide belegt", L"C:\\a.jpg",
         {{g + L"a.jpg.lnk", L"D:\\a.jpg"}, {g + L"a.jpg [C_].lnk", L"E:\\a.jpg"}}, g + L"a.jpg [C_].lnk"},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        EXPECT_EQ((Verknuepfungen{fall.vorhanden}.Name(fall.pfad, L"T:\\Gelesen")), fall.ergebnis);
    }
}

TEST(Leseverknuepfung, LangerNameWirdGekuerzt)
{
    const std::wstring name(240, L'n');
    const std::wstring pfad = L"C:\\Sehr langer Ordner\\" + name;
    Verknuepfungen v{{{L"T:\\" + name + L".lnk", L"D:\\anders"}}};
    EXPECT_EQ(v.Name(pfad, L"T:\\"), L"T:\\" + name.substr(0, 230) + L" [C_Sehr l].lnk");
}

TEST(Leseverknuepfung, ZeitName)
{
    // wDayOfWeek stays 0, which means Sunday, yet "Di" is expected: the weekday has to come from
    // the date. The time uses dots because a file name cannot hold colons.
    SYSTEMTIME zeit{};
    zeit.wYear = 2024;
    zeit.wMonth = 3;
    zeit.wDay = 5;
    zeit.wHour = 14;
    zeit.wMinute = 7;
    zeit.wSecond = 9;
    EXPECT_EQ(qx::VerknuepfungZeitName(L"C:\\Neu\\a.jpg", L"C:\\Neu", zeit), L"C:\\Neu\\a.jpg_Di 2024-03-05 14.07.09.lnk");
}

}  // namespace
