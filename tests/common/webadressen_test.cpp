/*
 * Checks the syntax test for web addresses against a table of good and bad strings, then the way
 * from a stored setting to an opened address. The second test puts a recorder in place of real
 * program starts and compares what it collected. The settings and recorder objects are created
 * first, since the calls after them depend on both.
 */
#include "common/runtime/einstellungen.h"
#include "common/util/webadressen.h"
#include "tests/support/eigene_einstellungen.h"
#include "tests/support/recording_starter.h"

#include <gtest/gtest.h>

namespace {

TEST(Webadressen, OnlyWellFormedHttpAndHttpsAddressesPass)
{
    // Many bad rows break one part of an otherwise good address: an empty host, a doubled dot, an
    // empty port, or a port of six digits, which is above 65535.
    const struct {
        const wchar_t* adresse;
        bool gueltig;
    } faelle[] = {
        {L"https://www.trelmark.de/", true},
        {L"HTTP://www.trelmark.de", true},
        {L"https://www.trelmark.de:8080/Trelmark/software/zelqor_entpacken_.zip", true},
        {L"https://host/pfad?a=1&b=2#teil", true},
        {L"http://", false},
        {L"https://", false},
        {L"https:///pfad", false},
        {L"https://.host/", false},
        {L"https://ho..st/", false},
        {L"https://host:/", false},
        {L"https://host:123456/", false},
        {L"https://host\\pfad", false},
        {L"https://host/pfad mit blank", false},
        {L"https://host/\"&calc", false},
        {L"https://host/<script>", false},
        {L"https://hö.st/", false},
        {L"https://host/a\tb", false},
        {L"ftp://host/", false},
        {L"file:///c:/windows/system32/calc.exe", false},
        {L"javascript:alert(1)", false},
        {L"calc.exe", false},
        {L"c:\\windows\\notepad.exe", false},
        {L" https://host/", false},
        {L"", false},
    };
    for (const auto& fall : faelle)
        EXPECT_EQ(qx::WebadresseGueltig(fall.adresse), fall.gueltig) << fall.adresse;
}

TEST(Webadressen, TheMakersAddressesAreSettingsAndOpenWithTheShellsOpen)
{
    EigeneEinstellungen einstellungen;
    RecordingStarter starter;
    EXPECT_EQ(HerstellerWebseite(), L"https://www.trelmark.de/");
    EXPECT_EQ(HerstellerDownload(L"zelqor_entpacken_.zip"),
              L"https://www.trelmark.de/Trelmark/software/zelqor_entpacken_.zip");
    // The setting replaces just the front of the address; the fixed folder and the file name are
    // appended to it, so the value ends in a slash.
    SaveSetting(L"Optionen", L"Webserver", L"http://127.0.0.1:8000/");
    EXPECT_EQ(HerstellerDownload(L"p.zip"), L"http://127.0.0.1:8000/Trelmark/software/p.zip");

    EXPECT_TRUE(qx::WebadresseOeffnen(L"https://www.trelmark.de/"));
    // A refused address must not reach the starter, so two attempts leave one recorded call.
    EXPECT_FALSE(qx::WebadresseOeffnen(L"cmd.exe /c calc"));
    // Stops the test here on a wrong count, because the lines below index the first entry.
    ASSERT_EQ(starter.Aufrufe().size(), 1u);
    EXPECT_EQ(starter.Aufrufe()[0].Art, StartAufruf::Weg::Shell);
    EXPECT_EQ(starter.Aufrufe()[0].Verb, L"open");
    EXPECT_EQ(starter.Aufrufe()[0].Datei, L"https://www.trelmark.de/");
    EXPECT_TRUE(starter.Aufrufe()[0].Parameter.empty());
}

}  // namespace
