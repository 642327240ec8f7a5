/*
 * Checks the two built programs from outside, first as files on disk and then as running
 * processes. The file tests compare the embedded copy of one program with its separately built
 * file and read version strings through a small helper. The last test launches each program in
 * turn, finds its main window by process id, posts a close message and expects exit code 0. A
 * missing file or value comes back from the helpers as an empty result, which the tests have to
 * check for.
 */
#include "common/runtime/programm.h"
#include "common/util/pfade.h"
#include "common/util/textdateien.h"
#include "tests/support/programmbedienung.h"
#include "tests/support/warten.h"

#include <gtest/gtest.h>
#include <windows.h>
#include <shlobj.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Reads the whole file as raw bytes. A file that cannot be opened gives an empty vector and no
// error, so the caller must rule out empty before comparing.
std::vector<char> Lesen(const std::wstring& pfad)
{
    std::ifstream datei(std::filesystem::path(pfad), std::ios::binary);
    return {std::istreambuf_iterator<char>(datei), std::istreambuf_iterator<char>()};
}

std::wstring Versionswert(const std::wstring& datei, const wchar_t* name)
{
    DWORD handle = 0;
    // The size is 0 when the file has no version information, which leaves the block empty and
    // ends in an empty result.
    std::vector<BYTE> block(GetFileVersionInfoSizeW(datei.c_str(), &handle));
    if (block.empty() || !GetFileVersionInfoW(datei.c_str(), 0, static_cast<DWORD>(block.size()), block.data()))
        return {};
    wchar_t* wert = nullptr;
    UINT laenge = 0;
    const std::wstring abfrage = std::wstring(L"\\StringFileInfo\\040704B0\\") + name;
    if (!VerQueryValueW(block.data(), abfrage.c_str(), reinterpret_cast<void**>(&wert), &laenge) || !wert)
        return {};
    // The value points into block, so it has to be copied into the returned string before block is
    // destroyed.
    return wert;
}

TEST(Programme, QuendrixCarriesZelqorByteForByte)
{
    const auto zelqor = Lesen(Gebaut(L"zelqor\\Zelqor.exe"));
    ASSERT_FALSE(zelqor.empty());
    // Mapped for its resources only: none of the program's code runs.
    HMODULE quendrix = LoadLibraryExW(Gebaut(L"quendrix\\Quendrix.exe").c_str(), nullptr,
                                      LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    ASSERT_NE(quendrix, nullptr);
    HRSRC info = FindResourceW(quendrix, L"zelqor_exe", L"exe");  // names are found regardless of case
    ASSERT_NE(info, nullptr);
    const auto* daten = static_cast<const char*>(LockResource(LoadResource(quendrix, info)));
    // The resource memory belongs to the loaded module, so the bytes are copied before
    // FreeLibrary.
    const std::vector<char> eingebettet(daten, daten + SizeofResource(quendrix, info));
    EXPECT_TRUE(eingebettet == zelqor);
    FreeLibrary(quendrix);
}

TEST(Programme, BothReportTheirNamesFromTheirOwnVersionBlock)
{
    struct Fall {
        const wchar_t* datei;
        const wchar_t* produkt;
    };
    for (const Fall& fall : {Fall{L"quendrix\\Quendrix.exe", L"Quendrix"}, Fall{L"zelqor\\Zelqor.exe", L"Zelqor"}}) {
        SCOPED_TRACE(testing::Message() << std::string(fall.produkt, fall.produkt + wcslen(fall.produkt)));
        const std::wstring pfad = Gebaut(fall.datei);
        EXPECT_EQ(Versionswert(pfad, L"ProductName"), fall.produkt);
        EXPECT_EQ(Versionswert(pfad, L"CompanyName"), L"Trelmark");
        EXPECT_FALSE(Versionswert(pfad, L"FileVersion").empty());
    }
}

// Starts a program, waits for its main window (a splash window has no caption) and
// closes it as a user would.
TEST(Programme, BothStartAndCloseCleanly)
{
    // With their Start-menu entries in place both close without asking for one.
    std::vector<std::wstring> neueEintraege;
    for (const wchar_t* name : {L"\\Quendrix.lnk", L"\\Zelqor.lnk"}) {
        const std::wstring eintrag = SpezialordnerPfad(CSIDL_PROGRAMS, true, false).value_or(L"") + name;
        // Only entries that were missing are created and remembered, so a shortcut the user
        // already had is not deleted at the end.
        if (!DateiVorhanden(eintrag)) {
            TextdateiSchreiben(eintrag, L"", true);
            neueEintraege.push_back(eintrag);
        }
    }
    for (const wchar_t* datei : {L"zelqor\\Zelqor.exe", L"quendrix\\Quendrix.exe"}) {
        SCOPED_TRACE(testing::Message() << (datei[0] == L'z' ? "Zelqor" : "Quendrix"));
        // CreateProcessW may write into its command line, hence a modifiable string. The quotes
        // hold a path with spaces together.
        std::wstring befehl = L"\"" + Gebaut(datei) + L"\"";
        STARTUPINFOW start{sizeof(start)};
        PROCESS_INFORMATION prozess{};
        ASSERT_TRUE(CreateProcessW(nullptr, befehl.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &start, &prozess));
        struct Suche {
            DWORD pid;
            HWND fenster;
        } suche{prozess.dwProcessId, nullptr};
        const auto gefunden = [&] {
            // The callback cannot capture anything, so the wanted process id and the window found
            // travel through suche. Returning FALSE stops at the first match.
            EnumWindows(
                [](HWND hwnd, LPARAM lp) -> BOOL {
                    auto* s = reinterpret_cast<Suche*>(lp);
                    DWORD pid = 0;
                    GetWindowThreadProcessId(hwnd, &pid);
                    // WS_CAPTION is made of two style bits. Comparing with the full mask keeps out
                    // a window that has just a border.
                    if (pid == s->pid && IsWindowVisible(hwnd) && !GetWindow(hwnd, GW_OWNER) &&
                        (GetWindowLongW(hwnd, GWL_STYLE) & WS_CAPTION) == WS_CAPTION) {
                        s->fenster = hwnd;
                        return FALSE;
                    }
                    return TRUE;
                },
                reinterpret_cast<LPARAM>(&suche));
            return suche.fenster != nullptr;
        };
        EXPECT_TRUE(WartenBis(gefunden, "the program's main window"));
        if (suche.fenster)
            PostMessageW(suche.fenster, WM_CLOSE, 0, 0);
        EXPECT_TRUE(WartenBis([&] { return WaitForSingleObject(prozess.hProcess, 0) == WAIT_OBJECT_0; },
                              "the program to end"));
        // Starts at 1 so that a failed query counts as a failed exit.
        DWORD code = 1;
        GetExitCodeProcess(prozess.hProcess, &code);
        EXPECT_EQ(code, 0u);
        // A program that ignored the close message is ended here, so it does not outlive the test.
        if (code == STILL_ACTIVE)
            TerminateProcess(prozess.hProcess, 1);
        CloseHandle(prozess.hThread);
        CloseHandle(prozess.hProcess);
    }
    for (const std::wstring& eintrag : neueEintraege)
        DeleteFileW(eintrag.c_str());
}

}  // namespace
