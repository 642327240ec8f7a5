/*
 * Checks how command lines are quoted and split, and how programs are started through the object
 * that Starter() hands out. The recording test queues a result and reads back the calls it made
 * through Starter(). The last three tests start cmd.exe for real: EchterStarter puts the real
 * starter in place for its own lifetime, and Ende takes the process id from the result and fetches
 * the exit code.
 */
#include "common/platform/befehlszeile.h"
#include "common/platform/programmstart.h"
#include "tests/support/arbeitsordner.h"
#include "tests/support/recording_starter.h"
#include "tests/support/warten.h"

#include <gtest/gtest.h>
#include <shellapi.h>

#include <filesystem>
#include <fstream>

namespace {

TEST(Befehlszeile, ArgumentQuotenSurvivesTheCommandLineSplit)
{
    struct Fall {
        std::wstring argument;
        std::wstring gequotet;
    };
    const Fall faelle[] = {
        {L"C:\\Daten\\brief.txt", L"\"C:\\Daten\\brief.txt\""},
        {L"C:\\Program Files\\Mein Programm\\a b.txt", L"\"C:\\Program Files\\Mein Programm\\a b.txt\""},
        {L"C:\\Ordner mit Blank\\", L"\"C:\\Ordner mit Blank\\\\\""},
        {L"C:\\", L"\"C:\\\\\""},
        {L"\\\\server\\freigabe\\x.txt", L"\"\\\\server\\freigabe\\x.txt\""},
        {L"sag \"hallo\"", L"\"sag \\\"hallo\\\"\""},
        {L"a\\\"b", L"\"a\\\\\\\"b\""},
        {L"ende\\\\", L"\"ende\\\\\\\\\""},
        {L"tab\tund ümläut", L"\"tab\tund ümläut\""},
        {L"", L"\"\""},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(testing::Message() << fall.argument);
        const std::wstring gequotet = qx::ArgumentQuoten(fall.argument);
        EXPECT_EQ(gequotet, fall.gequotet);

        // The argument stands second because CommandLineToArgvW reads the program name by simpler
        // rules, without backslash escapes. The word behind it shows that the quoting closes: an
        // open quote would swallow it and give 2 parts instead of 3.
        const std::wstring zeile = L"prog.exe " + gequotet + L" weiter";
        int anzahl = 0;
        wchar_t** teile = CommandLineToArgvW(zeile.c_str(), &anzahl);
        ASSERT_NE(teile, nullptr);
        ASSERT_EQ(anzahl, 3);
        EXPECT_EQ(teile[1], fall.argument);
        EXPECT_STREQ(teile[2], L"weiter");
        LocalFree(teile);
    }
}

TEST(Befehlszeile, TeilenTrenntDasErsteWortAb)
{
    struct Fall {
        std::wstring zeile;
        qx::Befehlsteile teile;
    };
    // Blanks and tabs before the first word go, as do the blanks between the parts, but those at
    // the end stay in Parameter. A missing end quote lets the first word run to the end of the
    // line. Two quotes at the start are an empty first word, so the rest begins right behind them.
    const Fall faelle[] = {
        {L"notepad.exe", {L"notepad.exe", L""}},
        {L"notepad.exe \"C:\\a b.txt\"", {L"notepad.exe", L"\"C:\\a b.txt\""}},
        {L"\"C:\\Program Files\\x.exe\" \"C:\\a b.txt\"", {L"C:\\Program Files\\x.exe", L"\"C:\\a b.txt\""}},
        {L"\"C:\\a b.txt\"", {L"C:\\a b.txt", L""}},
        {L"  \t\"C:\\x.exe\"   /a /b  ", {L"C:\\x.exe", L"/a /b  "}},
        {L"C:\\Program Files\\x.exe", {L"C:\\Program", L"Files\\x.exe"}},
        {L"\"C:\\ohne Ende", {L"C:\\ohne Ende", L""}},
        {L"\"\"C:\\x.exe\" \"C:\\a.txt\"\"", {L"", L"C:\\x.exe\" \"C:\\a.txt\"\""}},
        {L"   ", {L"", L""}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(testing::Message() << fall.zeile);
        const qx::Befehlsteile teile = qx::BefehlszeileTeilen(fall.zeile);
        EXPECT_EQ(teile.Programm, fall.teile.Programm);
        EXPECT_EQ(teile.Parameter, fall.teile.Parameter);
    }
}

TEST(RecordingStarter, RecordsEveryCallAndGivesTheQueuedResults)
{
    RecordingStarter starter;
    // Only the first call takes this result; with nothing queued the next two succeed.
    starter.ErgebnisFolgt(RecordingStarter::Fehlschlag(ERROR_NO_ASSOCIATION, SE_ERR_NOASSOC));

    const StartErgebnis erstes = Starter().ShellAusfuehren(L"open", L"C:\\a b.xyz");
    EXPECT_FALSE(erstes.Erfolg);
    EXPECT_EQ(erstes.ShellCode, SE_ERR_NOASSOC);
    EXPECT_TRUE(Starter().ProzessStarten(L"RunDLL32 shell32.dll,OpenAs_RunDLL C:\\a b.xyz", L"", SW_SHOWMINIMIZED).Erfolg);
    EXPECT_TRUE(Starter().BefehlAusfuehren(L"\"C:\\a b.xyz\"").Erfolg);

    ASSERT_EQ(starter.Aufrufe().size(), 3u);
    EXPECT_EQ(starter.Aufrufe()[0].Art, StartAufruf::Weg::Shell);
    EXPECT_EQ(starter.Aufrufe()[0].Verb, L"open");
    EXPECT_EQ(starter.Aufrufe()[0].Datei, L"C:\\a b.xyz");
    EXPECT_EQ(starter.Aufrufe()[1].Art, StartAufruf::Weg::Prozess);
    EXPECT_EQ(starter.Aufrufe()[1].Anzeige, SW_SHOWMINIMIZED);
    EXPECT_EQ(starter.Aufrufe()[2].Art, StartAufruf::Weg::Befehl);
    EXPECT_EQ(starter.Aufrufe()[2].Befehlszeile, L"\"C:\\a b.xyz\"");
}

// The real starter while it lives, whatever the test program installed.
class EchterStarter {
public:
    // vorher_ is filled before the body runs, so it still sees the starter installed until now.
    // The destructor puts that one back even when an ASSERT leaves the test early.
    EchterStarter() : vorher_(&Starter()) { StarterSetzen(nullptr); }
    ~EchterStarter() { StarterSetzen(vorher_); }

private:
    Programmstarter* vorher_;
};

std::wstring Systemordner()
{
    wchar_t pfad[MAX_PATH];
    GetSystemDirectoryW(pfad, MAX_PATH);
    return pfad;
}

// Waits for a started process and gives its exit code.
DWORD Ende(DWORD prozessId)
{
    const HANDLE prozess = OpenProcess(SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION, FALSE, prozessId);
    // STILL_ACTIVE is 259, which equals none of the exit codes 7, 3 and 5 that the tests expect,
    // so a process that cannot be opened fails the comparison.
    if (!prozess)
        return STILL_ACTIVE;
    // The timeout of 0 only asks for the state. GetExitCodeProcess has to come after the end, as
    // it gives STILL_ACTIVE for a running process.
    EXPECT_TRUE(WartenBis([&] { return WaitForSingleObject(prozess, 0) == WAIT_OBJECT_0; }, "the started program to end"));
    DWORD code = STILL_ACTIVE;
    GetExitCodeProcess(prozess, &code);
    CloseHandle(prozess);
    return code;
}

TEST(EchterStarter, ProzessStartenGivesTheProcessOrThePlatformsError)
{
    EchterStarter echt;
    const std::wstring cmd = qx::ArgumentQuoten(Systemordner() + L"\\cmd.exe");
    const StartErgebnis gestartet = Starter().ProzessStarten(cmd + L" /c exit 7", L"", SW_HIDE);
    ASSERT_TRUE(gestartet.Erfolg);
    EXPECT_EQ(gestartet.Fehler, 0u);
    ASSERT_NE(gestartet.ProzessId, 0u);
    EXPECT_EQ(Ende(gestartet.ProzessId), 7u);

    const StartErgebnis fehlt = Starter().ProzessStarten(L"\"C:\\gibt es nicht\\nirgends.exe\"", L"", SW_HIDE);
    EXPECT_FALSE(fehlt.Erfolg);
    // The folder is missing as well as the file, so either code fits.
    EXPECT_TRUE(fehlt.Fehler == ERROR_FILE_NOT_FOUND || fehlt.Fehler == ERROR_PATH_NOT_FOUND) << fehlt.Fehler;
    EXPECT_EQ(fehlt.ProzessId, 0u);
}

TEST(EchterStarter, ShellAusfuehrenReportsTheShellCodes)
{
    const std::filesystem::path ordner = std::filesystem::temp_directory_path() / L"qx start test";
    std::filesystem::create_directories(ordner);
    const std::filesystem::path ohneProgramm = ordner / L"daten.qxunbekannt";
    std::ofstream(ohneProgramm) << "x";

    EchterStarter echt;
    const StartErgebnis keinProgramm = Starter().ShellAusfuehren(L"open", ohneProgramm.wstring());
    EXPECT_FALSE(keinProgramm.Erfolg);
    EXPECT_EQ(keinProgramm.ShellCode, SE_ERR_NOASSOC);

    const StartErgebnis fehlt = Starter().ShellAusfuehren(L"", (ordner / L"fehlt.exe").wstring());
    EXPECT_FALSE(fehlt.Erfolg);
    EXPECT_EQ(fehlt.Fehler, static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
    EXPECT_EQ(fehlt.ShellCode, SE_ERR_FNF);

    ArbeitsordnerTemp arbeitsordner;
    const StartErgebnis cmd =
        Starter().ShellAusfuehren(L"open", Systemordner() + L"\\cmd.exe", L"/c exit 3", ordner.wstring(), SW_HIDE);
    // The started program got ordner as its working folder; the caller's own must not have moved
    // with it.
    EXPECT_EQ(std::filesystem::current_path(), arbeitsordner.Pfad());
    ASSERT_TRUE(cmd.Erfolg);
    EXPECT_GT(cmd.ShellCode, 32);
    ASSERT_NE(cmd.ProzessId, 0u);
    EXPECT_EQ(Ende(cmd.ProzessId), 3u);
    std::error_code egal;
    std::filesystem::remove_all(ordner, egal);
}

TEST(EchterStarter, BefehlAusfuehrenOpensTheFirstWordWithTheRestAsParameters)
{
    EchterStarter echt;
    const StartErgebnis gestartet =
        Starter().BefehlAusfuehren(qx::ArgumentQuoten(Systemordner() + L"\\cmd.exe") + L" /c exit 5", SW_HIDE);
    ASSERT_TRUE(gestartet.Erfolg);
    ASSERT_NE(gestartet.ProzessId, 0u);
    EXPECT_EQ(Ende(gestartet.ProzessId), 5u);

    // Unquoted, a path with a blank ends at the blank.
    const StartErgebnis ungequotet = Starter().BefehlAusfuehren(L"C:\\gibt es\\nicht.exe", SW_HIDE);
    EXPECT_FALSE(ungequotet.Erfolg);
}

}  // namespace
