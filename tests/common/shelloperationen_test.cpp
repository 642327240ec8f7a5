/*
 * Runs copying, moving, renaming and deleting into the recycle bin on real files in test folders.
 * Four tests first pin the helpers that build flags, path lists and numbered names. The
 * ShellOperation tests then pass one path or a list made by Liste, compare the returned code and
 * look at the disk for the outcome. Within a test the steps build on each other, so their order
 * matters.
 */
#include "common/util/shelloperationen.h"

#include "tests/common/util_testhilfen.h"
#include "tests/support/papierkorb.h"
#include "tests/support/shellbestaetigung.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

namespace {

using namespace std::string_literals;

// True for files and folders. From 260 characters on the path gets the prefix that lifts the
// MAX_PATH limit; such a path is taken literally, so it has to be absolute and use backslashes.
bool Vorhanden(const std::wstring& pfad)
{
    const std::wstring lang = pfad.size() >= MAX_PATH ? L"\\\\?\\" + pfad : pfad;
    return GetFileAttributesW(lang.c_str()) != INVALID_FILE_ATTRIBUTES;
}

std::wstring Liste(std::initializer_list<std::wstring> pfade)
{
    // Each path ends in a null and the list in one more: a and b give a, 0, b, 0, 0. A wstring
    // keeps nulls inside.
    std::wstring liste;
    for (const std::wstring& pfad : pfade)
        liste += pfad + L'\0';
    return liste + L'\0';
}

// The folder has to come with its final backslash, as * is put straight behind it. A folder that
// cannot be searched gives an empty list, too.
std::vector<std::wstring> Namen(const std::wstring& ordner)
{
    std::vector<std::wstring> namen;
    WIN32_FIND_DATAW eintrag;
    const HANDLE suche = FindFirstFileW((ordner + L"*").c_str(), &eintrag);
    if (suche == INVALID_HANDLE_VALUE)
        return namen;
    do
        if (eintrag.cFileName != L"."s && eintrag.cFileName != L".."s)
            namen.push_back(eintrag.cFileName);
    while (FindNextFileW(suche, &eintrag));
    FindClose(suche);
    // The search promises no order, so the names are sorted for comparison; ( comes before the
    // dot, and a(1).txt therefore before a.txt.
    std::sort(namen.begin(), namen.end());
    return namen;
}

TEST(ShellFlags, FolgenDerTabelleMitMehrerenZielenNurBeiMehrerenZielen)
{
    using qx::Shellart;
    // Several targets add 0x0001. Mode 2 adds 0x0280 to copying, moving and renaming (0x0028
    // becomes 0x02A8) but 0x0080 to deleting (0x0040 becomes 0x00C0). For deleting, mode 0 gives
    // the same as mode 2.
    struct Fall {
        Shellart art;
        int modus;
        bool mehrere;
        unsigned flags;
    } const faelle[] = {
        {Shellart::Kopieren, 1, true, 0x0029},    {Shellart::Kopieren, 2, true, 0x02A9},
        {Shellart::Kopieren, 2, false, 0x02A8},   {Shellart::Verschieben, 1, false, 0x0028},
        {Shellart::Verschieben, 2, true, 0x02A9}, {Shellart::Umbenennen, 1, false, 0x0028},
        {Shellart::Umbenennen, 2, false, 0x02A8}, {Shellart::Loeschen, 1, false, 0x0040},
        {Shellart::Loeschen, 2, false, 0x00C0},   {Shellart::Loeschen, 0, false, 0x00C0},
    };
    for (const auto& fall : faelle)
        EXPECT_EQ(qx::ShellFlags(fall.art, fall.modus, fall.mehrere), fall.flags)
            << static_cast<int>(fall.art) << " modus " << fall.modus;
}

TEST(DoppelNullListe, ErgaenztWasFehlt)
{
    // Only the missing nulls are added: two, one or none. The s suffix keeps nulls within a
    // literal, where a plain one would end at the first.
    EXPECT_EQ(DoppelNullListe(L"a"), L"a\0\0"s);
    EXPECT_EQ(DoppelNullListe(L"a\0"s), L"a\0\0"s);
    EXPECT_EQ(DoppelNullListe(L"a\0b\0\0"s), L"a\0b\0\0"s);
    EXPECT_EQ(DoppelNullListe(L""), L"\0\0"s);
}

TEST(Pfadliste, TeiltAnNullUndNimmtDenSchraegstrichVorNull)
{
    // The final backslash goes, except behind a drive: C: without it would mean the current folder
    // of that drive.
    EXPECT_EQ(qx::Pfadliste(L"C:\\a\\\0C:\\b.txt\0\0"s), (std::vector<std::wstring>{L"C:\\a", L"C:\\b.txt"}));
    EXPECT_EQ(qx::Pfadliste(L"C:\\a\\"), (std::vector<std::wstring>{L"C:\\a"}));
    EXPECT_EQ(qx::Pfadliste(L"C:\\\0"s), (std::vector<std::wstring>{L"C:\\"}));
    EXPECT_TRUE(qx::Pfadliste(L"\0\0"s).empty());
}

TEST(NummerierterName, ZahlVorDerLetztenEndung)
{
    // The number goes before the last dot, or to the end when there is none. A number already
    // there stays: a(1).txt becomes a(1)(1).txt, not a(2).txt.
    struct Fall {
        std::wstring name;
        int j;
        std::wstring erwartet;
    } const faelle[] = {
        {L"a.txt", 1, L"a(1).txt"},
        {L"archiv.tar.gz", 2, L"archiv.tar(2).gz"},
        {L"README", 3, L"README(3)"},
        {L"a(1).txt", 1, L"a(1)(1).txt"},
    };
    for (const auto& fall : faelle)
        EXPECT_EQ(qx::NummerierterName(fall.name, fall.j), fall.erwartet);
    const std::wstring lang = std::wstring(240, L'x') + L".txt";
    // 244 characters and (7) would make 247, so the name is cut in the middle: 110 characters, the
    // 5 of [...] and 110 more are 225. The end survives, and with it number and extension.
    const std::wstring gekuerzt = qx::NummerierterName(lang, 7);
    EXPECT_EQ(gekuerzt.size(), 225u);
    EXPECT_EQ(gekuerzt.substr(110, 5), L"[...]");
    EXPECT_TRUE(gekuerzt.ends_with(L"x(7).txt"));
}

class ShellOperation : public testing::Test {
protected:
    Testordner basis;
    ShellBestaetigung bestaetigung;
    // A variable, because InPapierkorbLoeschen writes the mode it used back into it.
    int modus = 2;
};

TEST_F(ShellOperation, KopierenUndVerschiebenUeberschreibenNieUndBenennenZusammenstoesseUm)
{
    for (const bool verschieben : {false, true}) {
        SCOPED_TRACE(verschieben ? "verschieben" : "kopieren");
        Testordner ordner;
        const std::wstring quelle = ordner.Ordner(L"quelle") + L"\\";
        const std::wstring ziel = ordner.Ordner(L"ziel") + L"\\";
        ordner.Datei(L"quelle\\a.txt", "neu a");
        ordner.Datei(L"quelle\\b.txt", "neu b");
        ordner.Datei(L"ziel\\a.txt", "alt a");
        ordner.Datei(L"ziel\\a(1).txt", "alt a1");
        const std::wstring quellen = Liste({quelle + L"a.txt", quelle + L"b.txt"});
        std::vector<std::wstring> kopien;
        // In these tests the last flag is false where the target is a folder and true where it is
        // the full name of the new file.
        const int ergebnis = verschieben ? ShellVerschieben(quellen, ziel, modus, false)
                                         : ShellKopieren(quellen, ziel, modus, false, &kopien);
        EXPECT_EQ(ergebnis, 0);
        if (!verschieben) {
            // a.txt and a(1).txt are taken, so the copy becomes a(2).txt; kopien names the results
            // in the order of the sources.
            EXPECT_EQ(kopien, (std::vector<std::wstring>{ziel + L"a(2).txt", ziel + L"b.txt"}));
        }
        EXPECT_EQ(Namen(ziel), (std::vector<std::wstring>{L"a(1).txt", L"a(2).txt", L"a.txt", L"b.txt"}));
        EXPECT_EQ(Testordner::Inhalt(ziel + L"a.txt"), "alt a");
        EXPECT_EQ(Testordner::Inhalt(ziel + L"a(1).txt"), "alt a1");
        EXPECT_EQ(Testordner::Inhalt(ziel + L"a(2).txt"), "neu a");
        EXPECT_EQ(Testordner::Inhalt(ziel + L"b.txt"), "neu b");
        EXPECT_EQ(Namen(quelle).size(), verschieben ? 0u : 2u);
    }
}

TEST_F(ShellOperation, FehlerfaelleVerlierenNichtsUndMeldenKeinenErfolg)
{
    const std::wstring quelle = basis.Ordner(L"q") + L"\\";
    const std::wstring ziel = basis.Ordner(L"z") + L"\\";
    basis.Ordner(L"q\\innen");
    basis.Datei(L"q\\a.txt", "a");
    basis.Datei(L"z\\schreibgeschuetzt.txt", "alt");
    basis.Datei(L"q\\schreibgeschuetzt.txt", "neu");
    SetFileAttributesW((ziel + L"schreibgeschuetzt.txt").c_str(), FILE_ATTRIBUTE_READONLY);

    // The same file onto itself: a copy gets a numbered name, a move does nothing.
    EXPECT_EQ(ShellKopieren(quelle + L"a.txt", quelle + L"a.txt", modus, true), 0);
    EXPECT_EQ(Testordner::Inhalt(quelle + L"a(1).txt"), "a");
    EXPECT_EQ(ShellVerschieben(quelle + L"a.txt", quelle + L"a.txt", modus, true), 0);
    EXPECT_EQ(Testordner::Inhalt(quelle + L"a.txt"), "a");

    // A folder into itself.
    EXPECT_EQ(ShellVerschieben(basis / L"q", quelle + L"innen", modus, false), qx::kZielImQuellordner);
    EXPECT_EQ(ShellKopieren(basis / L"q", quelle + L"innen", modus, false), qx::kZielImQuellordner);
    EXPECT_TRUE(Vorhanden(quelle + L"a.txt"));
    EXPECT_EQ(Namen(quelle + L"innen\\").size(), 0u);

    // A read-only target keeps its contents; the copy takes another name.
    EXPECT_EQ(ShellKopieren(quelle + L"schreibgeschuetzt.txt", ziel, modus, false), 0);
    EXPECT_EQ(Testordner::Inhalt(ziel + L"schreibgeschuetzt.txt"), "alt");
    EXPECT_EQ(Testordner::Inhalt(ziel + L"schreibgeschuetzt(1).txt"), "neu");

    // A source that vanished.
    EXPECT_NE(ShellKopieren(quelle + L"weg.txt", ziel, modus, false), 0);
    EXPECT_NE(ShellVerschieben(quelle + L"weg.txt", ziel, modus, false), 0);
    EXPECT_FALSE(Vorhanden(ziel + L"weg.txt"));
    // Beside one that is there: that one is copied all the same, and the result says what is missing.
    std::vector<std::wstring> kopien;
    EXPECT_EQ(ShellKopieren(Liste({quelle + L"weg.txt", quelle + L"a.txt"}), ziel, modus, false, &kopien),
              ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(Testordner::Inhalt(ziel + L"a.txt"), "a");
    // A source that failed keeps its place as an empty string, so each entry still belongs to the
    // source at the same position.
    EXPECT_EQ(kopien, (std::vector<std::wstring>{L"", ziel + L"a.txt"}));
    // Without this, the check for a.txt after the locked move would find the copy made here.
    DeleteFileW((ziel + L"a.txt").c_str());

    // A source locked by another program stays where it is.
    const HANDLE sperre = CreateFileW((quelle + L"a.txt").c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                      OPEN_EXISTING, 0, nullptr);
    // Share mode 0 lets nobody else open the file, not even to delete it. Without the lock the
    // next two calls could succeed, hence ASSERT.
    ASSERT_NE(sperre, INVALID_HANDLE_VALUE);
    EXPECT_NE(ShellVerschieben(quelle + L"a.txt", ziel, modus, false), 0);
    EXPECT_NE(InPapierkorbLoeschen(quelle + L"a.txt", modus), 0);
    // Closed before the contents are read, as the lock would keep out the reader too.
    CloseHandle(sperre);
    EXPECT_EQ(Testordner::Inhalt(quelle + L"a.txt"), "a");
    EXPECT_FALSE(Vorhanden(ziel + L"a.txt"));

    // Nothing asked, nothing done.
    EXPECT_EQ(ShellKopieren(L"", ziel, modus, false), 0);
    EXPECT_EQ(InPapierkorbLoeschen(L"\0\0"s, modus), 0);
    // A rename with a pattern makes no call.
    EXPECT_EQ(ShellUmbenennen(quelle + L"*.txt", quelle + L"b.txt", modus), 0);
    EXPECT_TRUE(Vorhanden(quelle + L"a.txt"));
}

TEST_F(ShellOperation, BesondereNamenReisenUnversehrt)
{
    const std::wstring quelle = basis.Ordner(L"q") + L"\\";
    const std::wstring ziel = basis.Ordner(L"z") + L"\\";
    for (const wchar_t* name : {L"Größe äöü.txt", L"a&b.txt", L"#1.txt", L"50%.txt", L" vorn blank.txt", L".punkt"}) {
        SCOPED_TRACE(std::string(name, name + wcslen(name)));
        basis.Datei(std::wstring(L"q\\") + name, "inhalt");
        EXPECT_EQ(ShellKopieren(quelle + name, ziel, modus, false), 0);
        EXPECT_EQ(ShellVerschieben(ziel + name, quelle + L"verschoben " + name, modus, true), 0);
        EXPECT_EQ(Testordner::Inhalt(quelle + L"verschoben " + name), "inhalt");
        EXPECT_EQ(InPapierkorbLoeschen(quelle + name, modus), 0);
        EXPECT_FALSE(Vorhanden(quelle + name));
        EXPECT_TRUE(papierkorb::Enthaelt(quelle + name));
    }
}

TEST_F(ShellOperation, PfadeUeberMaxPath)
{
    std::wstring tief = basis.Pfad();
    std::vector<std::wstring> ebenen;
    // Each level adds 61 characters. From a base of 50 the lengths are 111, 172, 233, 294 and 355,
    // so five levels are made. The prefix lets the folders reach beyond MAX_PATH.
    for (wchar_t buchstabe = L'a'; tief.size() < 300; ++buchstabe) {
        tief += std::wstring(60, buchstabe) + L"\\";
        CreateDirectoryW((L"\\\\?\\" + tief).c_str(), nullptr);
        // Deepest first, because RemoveDirectoryW takes only empty folders.
        ebenen.insert(ebenen.begin(), L"\\\\?\\" + tief);
    }
    const std::wstring datei = tief + L"lang.txt";
    ASSERT_GT(datei.size(), 300u);
    const HANDLE h = CreateFileW((L"\\\\?\\" + datei).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    DWORD geschrieben = 0;
    WriteFile(h, "lang", 4, &geschrieben, nullptr);
    CloseHandle(h);

    EXPECT_EQ(ShellKopieren(datei, tief, modus, false), 0);
    EXPECT_TRUE(Vorhanden(tief + L"lang(1).txt"));
    EXPECT_EQ(ShellUmbenennen(tief + L"lang(1).txt", tief + L"umbenannt.txt", modus), 0);
    EXPECT_EQ(ShellVerschieben(tief + L"umbenannt.txt", basis.Pfad(), modus, false), 0);
    EXPECT_EQ(Testordner::Inhalt(basis / L"umbenannt.txt"), "lang");
    EXPECT_FALSE(Vorhanden(tief + L"umbenannt.txt"));
    // With umbenannt.txt moved out, this is the last file in the deep folders; it has to go before
    // they can be removed.
    EXPECT_EQ(InPapierkorbLoeschen(datei, modus), 0);
    EXPECT_FALSE(Vorhanden(datei));
    // The test folder's clean-up cannot walk paths this long.
    for (const std::wstring& ebene : ebenen)
        EXPECT_TRUE(RemoveDirectoryW(ebene.c_str()));
}

TEST_F(ShellOperation, LoeschenLegtInDenPapierkorb)
{
    const std::wstring a = basis.Datei(L"loeschen a.txt");
    const std::wstring b = basis.Datei(L"loeschen b.txt");
    const std::wstring ordner = basis.Ordner(L"Ordner mit Schraegstrich") + L"\\";
    basis.Datei(L"Ordner mit Schraegstrich\\drin.txt");

    modus = 7;  // any mode but 1 is mode 2: files only
    EXPECT_EQ(InPapierkorbLoeschen(Liste({a, b}), modus), 0);
    EXPECT_EQ(modus, 2);
    EXPECT_FALSE(Vorhanden(a));
    EXPECT_FALSE(Vorhanden(b));
    EXPECT_TRUE(papierkorb::Enthaelt(a));
    EXPECT_TRUE(papierkorb::Enthaelt(b));
    EXPECT_FALSE(bestaetigung.Beantwortet().empty());

    // A folder given with its final "\\" is deleted as the folder.
    modus = 1;
    // Mode 1 here, as mode 2 is for files only.
    EXPECT_EQ(InPapierkorbLoeschen(ordner, modus), 0);
    EXPECT_FALSE(Vorhanden(ordner));
    EXPECT_TRUE(papierkorb::Enthaelt(basis / L"Ordner mit Schraegstrich"));
}

}  // namespace
