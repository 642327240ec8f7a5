/*
 * Checks how drives are labelled, given a picture and probed. The tests of labels, info texts and
 * path parts pass in made-up values and touch no drive. The test of the machine's own drives needs
 * a C: that is a fixed disk and at least one unused letter from D to Y. The last test looks for
 * entries in a folder of its own.
 */
#include "common/util/laufwerke.h"
#include "tests/common/util_testhilfen.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <optional>
#include <string>

namespace {

using qx::Laufwerksart;

// The volume name and the share are the same in each row, so the result shows which one the drive
// type picks: the share for a network drive, the volume name for hard disk, CD and RAM disk, a
// fixed word for the rest. Among removable drives the letter A: makes it a floppy. A music CD
// changes only the picture.
TEST(Laufwerke, BeschriftungUndBildJeArt)
{
    const struct {
        Laufwerksart art;
        const wchar_t* laufwerk;
        bool musikCD;
        const wchar_t* beschriftung;
        const wchar_t* bild;
    } faelle[] = {
        {Laufwerksart::Wechselplatte, L"A:", false, L"Diskette", L"ICONDISKETTE"},
        {Laufwerksart::Wechselplatte, L"E:", false, L"Wechselplatte", L"ICONDISKETTE"},
        {Laufwerksart::Festplatte, L"C:", false, L"SYSTEM", L"ICONFESTPLATTE"},
        {Laufwerksart::Netzwerk, L"N:", false, L"\\\\server\\teil", L"ICONNETZWERK"},
        {Laufwerksart::CD, L"D:", false, L"SYSTEM", L"ICONCD"},
        {Laufwerksart::CD, L"D:", true, L"SYSTEM", L"ICONCDMUSIK"},
        {Laufwerksart::RAMDisk, L"R:", false, L"SYSTEM", L"ICONRAMDISK"},
        {Laufwerksart::Unbekannt, L"U:", false, L"Unbekannt", L"ICONDISKETTE"},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(static_cast<int>(fall.art));
        EXPECT_EQ(qx::Laufwerksbeschriftung(fall.art, fall.laufwerk, L"SYSTEM", L"\\\\server\\teil"), fall.beschriftung);
        EXPECT_EQ(std::wstring(qx::Laufwerksbild(fall.art, fall.musikCD)), fall.bild);
    }
    // A drive without a disc has no volume name: the tree says so.
    EXPECT_EQ(qx::Laufwerkstext(L"d:\\", qx::Laufwerksbeschriftung(Laufwerksart::CD, L"d:", L"", L"")),
              L"(D:)  [Nicht bereit]");
    // The letter is shown in capitals and the backslash is dropped.
    EXPECT_EQ(qx::Laufwerkstext(L"c:\\", L"System"), L"(C:)  [System]");
}

TEST(Laufwerke, InfoTextJeArt)
{
    const struct {
        Laufwerksart art;
        // Zero and no value differ: 0 is a drive that answers but has no room, nullopt one that is
        // not ready. Removable and network drives ignore it here.
        std::optional<unsigned long long> frei;
        const wchar_t* text;
    } faelle[] = {
        {Laufwerksart::Wechselplatte, 1024, L"Wechselplatte"},
        {Laufwerksart::Netzwerk, 1024, L"\\\\server\\teil"},
        {Laufwerksart::Festplatte, 5000ULL * 1024 * 1024, L"SYSTEM  [5.120.000 KB frei]"},
        {Laufwerksart::Festplatte, 2048, L"SYSTEM  [2 KB frei]"},
        {Laufwerksart::CD, 0, L"SYSTEM  [0 KB frei]"},
        {Laufwerksart::CD, std::nullopt, L" [Nicht bereit]"},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(static_cast<int>(fall.art));
        EXPECT_EQ(qx::Laufwerksinfo(fall.art, L"SYSTEM", L"\\\\server\\teil", fall.frei), fall.text);
    }
}

// Takes the first two characters as they stand, without changing case. A network path therefore
// gives just its two backslashes.
TEST(Laufwerke, LaufwerksteilEinesPfads)
{
    EXPECT_EQ(qx::Laufwerksteil(L"C:\\Daten\\a.txt"), L"C:");
    EXPECT_EQ(qx::Laufwerksteil(L"d:"), L"d:");
    EXPECT_EQ(qx::Laufwerksteil(L"\\\\server\\teil\\x"), L"\\\\");
    EXPECT_EQ(qx::Laufwerksteil(L""), L"");
}

TEST(Laufwerke, DieLaufwerkeDerMaschine)
{
    const std::vector<std::wstring> wurzeln = qx::Laufwerkswurzeln();
    ASSERT_NE(std::find(wurzeln.begin(), wurzeln.end(), L"C:\\"), wurzeln.end());
    const auto c = qx::LaufwerkBeschreiben(L"C:\\");
    ASSERT_TRUE(c);
    EXPECT_EQ(c->Art, Laufwerksart::Festplatte);
    EXPECT_EQ(std::wstring(c->Bild), L"ICONFESTPLATTE");
    EXPECT_EQ(c->Beschriftung, qx::Datentraegername(L"c:"));
    EXPECT_TRUE(qx::LaufwerkVorhanden(L"c:"));
    EXPECT_TRUE(qx::LaufwerkBereit(L"C:\\"));
    EXPECT_FALSE(qx::LaufwerkVorhanden(L""));

    // A letter the machine does not have.
    const DWORD belegt = GetLogicalDrives();
    // Bit 0 of the mask is A, so Y is bit 24. The search runs from Y down to D and stops at the
    // first letter not in use.
    wchar_t frei = 0;
    for (wchar_t b = L'Y'; b > L'C' && !frei; --b)
        if (!(belegt & (1u << (b - L'A'))))
            frei = b;
    ASSERT_NE(frei, 0);
    const std::wstring ohne = std::wstring(1, frei) + L":";
    EXPECT_FALSE(qx::LaufwerkBeschreiben(ohne + L"\\"));
    EXPECT_FALSE(qx::LaufwerkVorhanden(ohne));
    EXPECT_FALSE(qx::LaufwerkBereit(ohne));
    EXPECT_EQ(qx::Datentraegername(ohne), L"");
}

TEST(Laufwerke, EintragVorhandenZaehltVersteckteUndNichtDiePunkte)
{
    Testordner ordner;
    // A new folder still holds "." and "..", which match this pattern and must not count as
    // entries.
    EXPECT_FALSE(qx::EintragVorhanden(ordner / L"*.*"));
    const std::wstring datei = ordner / L"versteckt.cda";
    // Hidden from the start, so the checks below show that hidden files are found.
    HANDLE h = CreateFileW(datei.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_HIDDEN, nullptr);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    CloseHandle(h);
    EXPECT_TRUE(qx::EintragVorhanden(ordner / L"*.*"));
    EXPECT_TRUE(qx::EintragVorhanden(ordner / L"*.cda"));
    EXPECT_FALSE(qx::EintragVorhanden(ordner / L"*.txt"));
}

}  // namespace
