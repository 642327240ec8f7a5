/*
 * Checks how free memory becomes a text and a low-memory warning. The text tests use fixed figures
 * first and then the machine's own. The status tests pass free bytes straight in and watch two
 * things that outlast a call: the mark in a status bar panel's tag and the host's error list. The
 * mark decides whether a shortage adds an entry.
 */
#include "common/util/systemstatus.h"
#include "tests/support/testhost.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>

namespace {

constexpr ULONGLONG MB = 1024ull * 1024;

TEST(Arbeitsspeicher, InfotextMitDreiZeilen)
{
    MEMORYSTATUSEX status{};
    status.dwLength = sizeof(status);
    status.dwMemoryLoad = 37;
    status.ullTotalPhys = 16ull * 1024 * MB;  // above 4 GB
    // 1536 MB and 512 KB make 1536.5 MB, which the text rounds up to 1.537; the KB figure is
    // exact, 1536 * 1024 + 512 = 1.573.376.
    status.ullAvailPhys = 1536 * MB + 512 * 1024;
    EXPECT_EQ(qx::SpeicherInfotext(status),
              L"belegter Speicher: 37 %\r\n"
              L"RAM Arbeitsspeicher: 16.384 MB  (16.777.216 KB)\r\n"
              L"RAM Frei: 1.537 MB (1.573.376 KB)\r\n");
}

TEST(Arbeitsspeicher, InfotextDerMaschine)
{
    MEMORYSTATUSEX status{};
    status.dwLength = sizeof(status);
    ASSERT_TRUE(GlobalMemoryStatusEx(&status));
    const std::wstring text = ArbeitsspeicherPruefen(false);
    EXPECT_TRUE(std::regex_match(text, std::wregex(L"belegter Speicher: \\d+ %\r\n"
                                                   L"RAM Arbeitsspeicher: [\\d.]+ MB  \\([\\d.]+ KB\\)\r\n"
                                                   L"RAM Frei: [\\d.]+ MB \\([\\d.]+ KB\\)\r\n")))
        << testing::PrintToString(text);
    EXPECT_EQ(ArbeitsspeicherPruefen(true), L"0");
}

class SpeicherImStatusTest : public testing::Test {
protected:
    TestHost host;
    // Returns a reference, so a test can plant a mark as well as read it.
    std::wstring& Merker() { return host.StatusBar1().Panels(4).Tag; }
};

TEST_F(SpeicherImStatusTest, EinEintragJeEngpass)
{
    struct Schritt {
        ULONGLONG frei;
        const wchar_t* ergebnis;
        const wchar_t* merker;
        size_t eintraege;
    };
    // The rounded megabytes decide: 2 MB + 400 KB is about 2.4, counts as 2 and is low.
    const Schritt schritte[] = {
        {3 * MB, L"0", L"", 0},
        {2 * MB + 600 * 1024, L"0", L"", 0},  // 2.6 MB shows as 3
        {2 * MB, L"1", L"1", 1},
        {1 * MB, L"1", L"1", 1},              // the same low episode
        {2 * MB + 400 * 1024, L"1", L"1", 1},
        {100 * MB, L"0", L"", 1},             // over: the mark goes
        {0, L"1", L"1", 2},                   // a new episode
    };
    // The steps share one host, so their order matters: the mark and entries left by one are where
    // the next begins.
    for (const Schritt& s : schritte) {
        SCOPED_TRACE(s.frei);
        EXPECT_EQ(qx::SpeicherImStatus(s.frei), s.ergebnis);
        EXPECT_EQ(Merker(), s.merker);
        EXPECT_EQ(host.Fehlermeldungen.size(), s.eintraege);
    }
    ASSERT_EQ(host.Fehlermeldungen.size(), 2u);
    const std::wregex form(L"(\\d) MB\\.  Vorsicht: Arbeitsspeicher im roten Bereich\\. Zahl der Anwendungen "
                           L"reduzieren \\(Programme\\)\\.\\d\\d:\\d\\d:\\d\\dh");
    std::wsmatch treffer;
    ASSERT_TRUE(std::regex_match(host.Fehlermeldungen[0], treffer, form)) << testing::PrintToString(host.Fehlermeldungen[0]);
    EXPECT_EQ(treffer[1].str(), L"2");
    ASSERT_TRUE(std::regex_match(host.Fehlermeldungen[1], treffer, form));
    EXPECT_EQ(treffer[1].str(), L"0");
}

TEST_F(SpeicherImStatusTest, FremderMerkerVerhindertDenEintrag)
{
    // A mark that is neither empty nor "1" also holds back the entry, yet the shortage is still
    // returned and the mark becomes "1".
    Merker() = L"x";
    EXPECT_EQ(qx::SpeicherImStatus(MB), L"1");
    EXPECT_TRUE(host.Fehlermeldungen.empty());
    EXPECT_EQ(Merker(), L"1");
}

}  // namespace
