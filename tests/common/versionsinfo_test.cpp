/*
 * Checks the version description of a file in two steps: first the pure formatting from given
 * values and dates, then reading a real version block. For the latter the test program is copied
 * into a Testordner, and the expected text is built with the formatter tested before. Files
 * without a version block must give a fixed sentence.
 */
#include "common/runtime/format.h"
#include "common/runtime/programm.h"
#include "common/util/groessen.h"
#include "common/util/versionsinfo.h"
#include "tests/common/util_testhilfen.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <string>

namespace {

// The values are filled by position, in the order of the lines in the text: the fourth, "intern",
// appears after "Interner Name".
const qx::Versionswerte kWerte = {L"Firma", L"Beschreibung", L"1.2.3.4", L"intern", L"(c)", L"orig.exe",
                                  L"Produkt", L"1.2"};

TEST(DateiVersionsInfo, TextAusDenWerten)
{
    EXPECT_EQ(qx::VersionsText(kWerte, L"Montag 04.03.2024", L"Dienstag 05.03.2024", false),
              L"Firmenname: Firma\r\n"
              L"Kommentar: Beschreibung\r\n"
              L"Produktversion: 1.2.3.4\r\n"
              L"Interner Name: intern\r\n"
              L"Warenzeichen: (c)\r\n"
              L"Original Dateiname: orig.exe\r\n"
              L"Produktname: Produkt\r\n"
              L"Version des Produkts: 1.2\r\n"
              L"Datei: Montag 04.03.2024\r\n"
              L"\r\n"
              L"Heute: Dienstag 05.03.2024\r\n");
    // The short form keeps the product version alone; the dates passed in do not appear.
    EXPECT_EQ(qx::VersionsText(kWerte, L"x", L"y", true), L"Produktversion: 1.2.3.4\r\n");
    // Empty values keep their label and line end.
    EXPECT_EQ(qx::VersionsText({}, L"", L"", true), L"Produktversion: \r\n");
}

TEST(DateiVersionsInfo, Schluessel)
{
    // Language and code page become four uppercase hex digits each, padded with zeros: 1200 is
    // 0x04B0, which gives "0407" and "04B0".
    EXPECT_EQ(qx::VersionsSchluessel(0x0407, 1200), L"040704B0");
    EXPECT_EQ(qx::VersionsSchluessel(0x0409, 0x04E4), L"040904E4");
    EXPECT_EQ(qx::VersionsSchluessel(0, 0), L"00000000");
    EXPECT_EQ(qx::VersionsSchluessel(0xFFFF, 0xFFFF), L"FFFFFFFF");
}

// A copy of the test program, which carries the version block of Quendrix. The program
// itself lies outside every drive; Wine reaches it as "\\?\\unix\\...".
std::wstring ProgrammKopie(const Testordner& ordner)
{
    wchar_t selbst[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, selbst, MAX_PATH);
    std::wstring quelle = selbst;
    // Paths with a drive letter or two leading backslashes are usable as they are; others get the
    // prefix.
    if (!quelle.starts_with(L"\\\\") && quelle.find(L':') == std::wstring::npos)
        quelle = L"\\\\?\\" + quelle;
    const std::wstring kopie = ordner / L"Programm mit Version.exe";
    // EXPECT, because ASSERT cannot be used in a function that returns a value. The path is
    // returned even if copying failed.
    EXPECT_TRUE(CopyFileW(quelle.c_str(), kopie.c_str(), FALSE)) << testing::PrintToString(quelle);
    return kopie;
}

TEST(DateiVersionsInfo, VersionsblockEinesProgramms)
{
    Testordner ordner;
    const std::wstring programm = ProgrammKopie(ordner);
    SYSTEMTIME heute{};
    GetLocalTime(&heute);
    const std::wstring version = L"1.0.0";  // the project version the block carries
    const qx::Versionswerte werte = {L"Trelmark", L"Quendrix Ordner und Dateien", version, L"Quendrix", L"© Trelmark",
                                     L"Quendrix.exe", L"Quendrix", version};
    // Since both sides share the formatter, this checks the values read from the block and the two
    // dates: the file's own and today's.
    EXPECT_EQ(DateiVersionsInfo(programm, false),
              qx::VersionsText(werte, DateiDatumText(programm, L"dddd dd/mm/yyyy"),
                               FormatDatum(heute, L"dddd dd/mm/yyyy"), false));
    EXPECT_EQ(DateiVersionsInfo(programm, true), L"Produktversion: " + version + L"\r\n");
}

TEST(DateiVersionsInfo, OhneVersionsblock)
{
    Testordner ordner;
    const std::wstring text = ordner.Datei(L"ohne.exe", "kein Programm");
    // A file that is no program and one that does not exist give the same sentence, in the long
    // and the short form.
    for (const std::wstring& pfad : {text, ordner / L"fehlt.exe"}) {
        SCOPED_TRACE(pfad);
        EXPECT_EQ(DateiVersionsInfo(pfad, false), L"Keine genauere Produkt-Beschreibung vorhanden!");
        EXPECT_EQ(DateiVersionsInfo(pfad, true), L"Keine genauere Produkt-Beschreibung vorhanden!");
    }
}

}  // namespace
