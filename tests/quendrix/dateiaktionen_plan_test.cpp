/*
 * Checks the decisions made around copying and renaming: free target names, the shortened clash
 * list, the proof that a copy arrived, refused names and the name of a screen copy. Most of it
 * runs on tables of made-up paths without touching the disk; the confirmation test works on real
 * files. The set of taken paths passes between test and planner in both directions: the test fills
 * it, and KopienPlanen adds the names it hands out.
 */
#include "quendrix/dateiaktionen/bildschirmkopie.h"
#include "quendrix/dateiaktionen/kopierplan.h"
#include "quendrix/dateiaktionen/umbenennung.h"

#include "tests/common/util_testhilfen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Keeps the plan's order, so comparing the result also checks the order of the copies.
std::vector<std::wstring> Zielnamen(const qx::Kopierplan& plan)
{
    std::vector<std::wstring> namen;
    for (const qx::Kopie& kopie : plan.Kopien)
        namen.push_back(kopie.Zielname);
    return namen;
}

TEST(Kopierplan, VorhandeneUndGeplanteNamenBekommenDieNaechsteZahl)
{
    const std::wstring ziel = L"c:\\ziel\\";
    // The number goes before the extension, or to the end when there is no dot: README becomes
    // README(1). In kollisionen the number is the source's place in the list, not a count of
    // clashes, so a clash of the second source alone reads "2. datei.txt". A source without a name
    // yields neither copy nor clash.
    struct Fall {
        const char* name;
        std::vector<std::wstring> vorhanden;
        std::vector<qx::Kopierquelle> quellen;
        std::vector<std::wstring> zielnamen;
        std::wstring kollisionen;
    } const faelle[] = {
        {"zwei Nummern belegt", {L"Datei.txt", L"Datei(1).txt"}, {{L"c:\\q\\Datei.txt", L"Datei.txt"}},
         {L"Datei(2).txt"}, L"\r\n1. Datei.txt"},
        {"Gross und klein gleich", {L"DATEI.TXT"}, {{L"c:\\q\\a.txt", L"a.txt"}, {L"c:\\q\\datei.txt", L"datei.txt"}},
         {L"a.txt", L"datei(1).txt"}, L"\r\n2. datei.txt"},
        {"gleiche Namen aus zwei Ordnern", {}, {{L"c:\\a\\x.doc", L"x.doc"}, {L"c:\\b\\x.doc", L"x.doc"}},
         {L"x.doc", L"x(1).doc"}, L"\r\n2. x.doc"},
        {"ohne Punkt", {L"README"}, {{L"c:\\q\\README", L"README"}}, {L"README(1)"}, L"\r\n1. README"},
        {"ohne Namen", {}, {{L"c:\\q\\", L""}, {L"c:\\q\\b", L"b"}}, {L"b"}, L""},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        // A fresh set for each case, as planning adds names that would otherwise clash in the next
        // one.
        qx::Pfadmenge belegt;
        for (const std::wstring& name : fall.vorhanden)
            belegt.Hinzufuegen(ziel + name);
        const qx::Kopierplan plan = qx::KopienPlanen(fall.quellen, ziel, belegt, [] { return true; });
        EXPECT_EQ(Zielnamen(plan), fall.zielnamen);
        EXPECT_EQ(plan.Kollisionen, fall.kollisionen);
        EXPECT_FALSE(plan.Abgebrochen);
        // Planned names must count as taken at once. That is how x.doc from two folders becomes
        // x.doc and x(1).doc although the target is empty.
        for (const std::wstring& name : fall.zielnamen)
            EXPECT_TRUE(belegt.Enthaelt(ziel + name));
    }
}

TEST(Kopierplan, NachHundertVersuchenWirdGefragt)
{
    const std::wstring ziel = L"c:\\ziel\\";
    qx::Pfadmenge belegt;
    belegt.Hinzufuegen(ziel + L"a.txt");
    // With a.txt and a(1).txt to a(150).txt taken, the first free name is a(151).txt.
    for (int j = 1; j <= 150; ++j)
        belegt.Hinzufuegen(ziel + L"a(" + std::to_wstring(j) + L").txt");
    int gefragt = 0;
    const qx::Kopierplan weiter = qx::KopienPlanen({{L"c:\\q\\a.txt", L"a.txt"}}, ziel, belegt, [&] {
        ++gefragt;
        return true;
    });
    EXPECT_EQ(Zielnamen(weiter), (std::vector<std::wstring>{L"a(151).txt"}));
    // Of the 151 numbers tried, the first hundred pass without a question and the remaining 51 ask
    // once each; one yes does not cover the rest.
    EXPECT_EQ(gefragt, 51);
    // The same set is used again and now holds a(151).txt too. A no drops the whole plan instead
    // of leaving part of it.
    const qx::Kopierplan halt = qx::KopienPlanen({{L"c:\\q\\a.txt", L"a.txt"}}, ziel, belegt, [] { return false; });
    EXPECT_TRUE(halt.Abgebrochen);
    EXPECT_TRUE(halt.Kopien.empty());
}

TEST(Kopierplan, AnzeigelisteZeigtAnfangUndEnde)
{
    std::wstring kurz;
    for (int i = 1; i <= 5; ++i)
        kurz += L"\r\n" + std::to_wstring(i) + L". a.txt";
    // The clash list's leading line break goes; short lists stay whole.
    EXPECT_EQ(qx::AnzeigelisteKuerzen(kurz), kurz.substr(2));
    // About 8900 characters in 200 lines, enough to make the shortening cut out the middle.
    std::wstring lang;
    for (int i = 1; i <= 200; ++i)
        lang += std::to_wstring(i) + L". Datei mit einem recht langen Namen.txt\r\n";
    const std::wstring gekuerzt = qx::AnzeigelisteKuerzen(lang);
    EXPECT_TRUE(gekuerzt.starts_with(L"1. Datei")) << std::string(gekuerzt.begin(), gekuerzt.end());
    // A row of at least fifty dots stands for the part left out; entry 100 falls into it, while
    // entries 1 and 200 stay.
    EXPECT_NE(gekuerzt.find(std::wstring(50, L'.')), std::wstring::npos);
    EXPECT_NE(gekuerzt.find(L"200. Datei"), std::wstring::npos);
    EXPECT_EQ(gekuerzt.find(L"100. Datei"), std::wstring::npos);
}

TEST(Kopierplan, BestaetigtNurGleicheLaengeUndZeit)
{
    Testordner ordner;
    const std::wstring quelle = ordner.Datei(L"q.txt", "inhalt");
    const std::wstring gleich = ordner / L"gleich.txt";
    // CopyFileW carries over the time of the last write, so this copy matches its source in length
    // and time. TRUE refuses to overwrite.
    CopyFileW(quelle.c_str(), gleich.c_str(), TRUE);
    const std::wstring andereZeit = ordner.Datei(L"zeit.txt", "inhalt");
    FILETIME alt{0x10000000, 0x01D00000};
    const HANDLE h = CreateFileW(andereZeit.c_str(), FILE_WRITE_ATTRIBUTES, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    // Changes the last-write time alone; the null pointers leave creation and access time as they
    // are. The contents stay equal, so the time is the one difference.
    SetFileTime(h, nullptr, nullptr, &alt);
    CloseHandle(h);
    const std::wstring kuerzer = ordner.Datei(L"kurz.txt", "in");
    // The two verdicts differ in strictness: vollstaendig asks for the length, bestaetigt for the
    // write time as well. The file with the altered time is therefore complete but not confirmed.
    struct Fall {
        std::wstring ziel;
        bool bestaetigt, vollstaendig;
    } const faelle[] = {
        {gleich, true, true},
        {andereZeit, false, true},
        {kuerzer, false, false},
        {ordner / L"fehlt.txt", false, false},
        {ordner.Pfad(), false, false},  // a folder is no copy
    };
    std::vector<qx::Kopie> kopien;
    for (const auto& fall : faelle)
        kopien.push_back({quelle, L"q.txt", fall.ziel, L""});
    kopien.push_back({ordner / L"weg.txt", L"weg.txt", gleich, L""});  // a source that vanished
    // The verdicts come back in the order of the entries, so index i fits faelle[i] and the
    // vanished source is last.
    const std::vector<bool> bestaetigt = qx::KopienBestaetigen(kopien);
    ASSERT_EQ(bestaetigt.size(), kopien.size());
    for (std::size_t i = 0; i < std::size(faelle); ++i) {
        SCOPED_TRACE(std::string(faelle[i].ziel.begin(), faelle[i].ziel.end()));
        EXPECT_EQ(bestaetigt[i], faelle[i].bestaetigt);
        EXPECT_EQ(qx::KopieVollstaendig(quelle, faelle[i].ziel), faelle[i].vollstaendig);
    }
    EXPECT_FALSE(bestaetigt.back());
}

TEST(Umbenennung, NamensfehlerUndPlan)
{
    // 230 characters are the longest name allowed. The 231 asterisks break both rules and show
    // that the forbidden character is reported first.
    struct Zeichen {
        std::wstring text;
        qx::Namensfehler fehler;
    } const zeichen[] = {
        {L"Bericht", qx::Namensfehler::Keiner},  {L"Be?richt", qx::Namensfehler::Zeichen},
        {L"a\"b", qx::Namensfehler::Zeichen},    {L"a|b", qx::Namensfehler::Zeichen},
        {std::wstring(230, L'x'), qx::Namensfehler::Keiner}, {std::wstring(231, L'x'), qx::Namensfehler::ZuLang},
        {std::wstring(231, L'*'), qx::Namensfehler::Zeichen},
    };
    for (const auto& fall : zeichen)
        EXPECT_EQ(qx::NamensfehlerVon(fall.text), fall.fehler) << fall.text.size();

    // The extension is compared exactly, so .TXT for .txt already counts as a change of format. A
    // missing dot is added: "doc" gives Bericht.doc.
    struct Fall {
        std::wstring basis, endung, neu;
        bool formatwechsel;
    } const faelle[] = {
        {L"Neu", L".txt", L"Neu.txt", false},
        {L"Bericht", L".TXT", L"Bericht.TXT", true},
        {L"Bericht", L"doc", L"Bericht.doc", true},
        {L"Bericht", L"", L"Bericht", true},
        {L"Bericht", L".", L"Bericht.", true},
    };
    for (const auto& fall : faelle) {
        const qx::Umbenennung plan = qx::UmbenennungPlanen(L"C:\\Ordner\\Bericht.txt", fall.basis, fall.endung);
        EXPECT_EQ(plan.AltPfad, L"C:\\Ordner\\Bericht.txt");
        EXPECT_EQ(plan.NeuPfad, L"C:\\Ordner\\" + fall.neu);
        EXPECT_EQ(plan.Formatwechsel, fall.formatwechsel) << std::string(fall.neu.begin(), fall.neu.end());
    }
    // Without an extension before, a lone dot is no change of format.
    EXPECT_FALSE(qx::UmbenennungPlanen(L"C:\\Ordner\\README", L"LIES", L".").Formatwechsel);
}

TEST(Bildschirmkopie, NameMitZweiBlanksWochentagUndUhrzeit)
{
    // The weekday field stays 0, which would be Sunday. The expected "Do" for Thursday must
    // therefore come from the date itself.
    SYSTEMTIME zeit{};
    zeit.wYear = 2026;
    zeit.wMonth = 12;
    zeit.wDay = 17;
    zeit.wHour = 9;
    zeit.wMinute = 5;
    zeit.wSecond = 7;
    // Dots separate the time, as a Windows file name cannot hold colons; all parts are padded to
    // two digits.
    EXPECT_EQ(qx::BildschirmkopieName(zeit), L"~QXBildschirmkopie  2026-12-17 Do 09.05.07h.bmp");
}

}  // namespace
