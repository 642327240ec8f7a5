#include "common/util/blockleser.h"
#include "common/util/listenschlange.h"
#include "common/util/ordnerlauf.h"
#include "tests/common/util_testhilfen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include <winioctl.h>
#include <string>
#include <vector>

namespace {

TEST(Blockmuster, SterneFragezeichenZiffernUndKlammern)
{
    const struct {
        const wchar_t* muster;
        const char* text;
        bool passt;
    } faelle[] = {
        {L"*.txt*", "c:\\a\\b.txt", true},
        {L"*.txt*", "c:\\a\\b.tx", false},
        {L"*c:*fil*ter*.txt*", "c:\\x\\filmter.txt", true},
        {L"*c:*fil*ter*.txt*", "c:\\x\\ter.fil.txt", false},
        {L"*a?c*", "xxabcxx", true},
        {L"*a?c*", "xxacxx", false},
        {L"*#.txt*", "datei7.txt", true},
        {L"*#.txt*", "dateix.txt", false},
        {L"*[1]*", "bild[1].jpg", true},  // brackets stand for themselves
        {L"*[1]*", "bild1.jpg", false},
        {L"abc", "abc", true},
        {L"abc", "abcd", false},
        {L"a*c", "abbbc", true},
        {L"a*c", "abbbcd", false},
        {L"ab*bc", "abc", false},  // the two ends must not overlap
        {L"**", "", true},
        {L"*straße*", "c:\\stra\xdf" "e\\x", true},
        {L"*.txt*", "zeile eins\r\nc:\\a.txt\r\nzeile drei", true},  // a block passes when a line does
        // The text in its own case: each byte counts as the code page lowers it.
        {L"*.txt*", "C:\\A\\B.TXT", true},
        {L"*\x00e4pfel*", "C:\\\xc4PFEL\\X", true},  // Ä lowers to ä
        {L"*\x00e4pfel*", "C:\\APFEL", false},
        {L"*\x0161*\x00ff*", "\x8a \x9f", true},  // Š and Ÿ lower to š and ÿ
        {L"*stra\x00df" L"e*", "STRASSE", false},  // ß is no "ss"
        {L"c:*", "C:\\x", true},                    // a fixed start
        {L"c:*", "XC:\\", false},
        {L"*.txt", "A.TXT", true},                   // a fixed end
        {L"*.txt", "A.TXT\r\n", false},
        {L"?abc*", "XABC", true},
        {L"*abc?", "ABC", false},
        {L"*abc?", "ABCD", true},
        {L"#*", "7X", true},
        {L"#*", "X7", false},
        {L"*zielbericht*.txt*", "ZIELBERICH.TXT ZielBericht.Txt", true},  // a near miss before the hit
        {L"*zielbericht*.txt*", "ZielBericht.doc", false},
        {L"*a?c*", "A?C", true},
        {L"*a#c*", "A1C", true},
        {L"*a#c*", "A#C", false},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(testing::Message() << fall.text);
        EXPECT_EQ(qx::Blockmuster(fall.muster).Passt(fall.text), fall.passt);
    }
}

// The search takes 64 and 16 bytes a step: a piece at every place from the start past those
// steps is found there, behind bytes that look like its start or that are nothing like it.
TEST(Teilsuche, ErsteStelleAnJederStelle)
{
    const qx::Teilsuche ziel("zielbericht", false);
    for (const char fuell : {'.', 'Z', 'z'}) {
        for (std::size_t vorn = 0; vorn < 150; ++vorn) {
            SCOPED_TRACE(testing::Message() << fuell << vorn);
            const std::string text = std::string(vorn, fuell) + "ZIELbericht" + std::string(vorn % 7, '.');
            EXPECT_EQ(ziel.Finden(text), vorn);
            EXPECT_EQ(ziel.Finden(text, vorn + 1), std::string::npos);
            EXPECT_EQ(ziel.Finden(text.substr(0, text.size() - vorn % 7 - 1)), std::string::npos);
        }
    }
    // Without placeholders "?" and "#" stand for themselves.
    EXPECT_EQ(qx::Teilsuche("a?c", false).Finden("ABC A?C"), 4u);
    EXPECT_EQ(qx::Teilsuche("a?c", true).Finden("ABC A?C"), 0u);
    EXPECT_EQ(qx::Teilsuche("", false).Finden("abc", 2), 2u);
}

TEST(Blockmuster, KleinschreibungDerCodepage)
{
    std::string klein;
    qx::AnsiKlein("C:\\\xc4PFEL\\\xd6L.TXT", klein);
    EXPECT_EQ(klein, "c:\\\xe4pfel\\\xf6l.txt");
}

TEST(AnsiAngenaehert, ZeichenAusserhalbDerCodepageWerdenErsetztUndGemeldet)
{
    bool ersetzt = true;
    EXPECT_EQ(qx::AnsiAngenaehert(L"C:\\\x00c4pfel", &ersetzt), "C:\\\xc4pfel");
    EXPECT_FALSE(ersetzt);
    const std::string ersatz = qx::AnsiAngenaehert(L"C:\\\x0142\x00f3d\x017a \x4e2d", &ersetzt);
    EXPECT_TRUE(ersetzt);
    EXPECT_EQ(ersatz.size(), 8u);  // one byte a character
}

class Blockleser : public testing::Test {
protected:
    // Every line the reader gives with that block size.
    std::vector<std::string> Zeilen(const std::string& inhalt, std::size_t block, const std::string& ende = "\r\n")
    {
        const std::wstring pfad = ordner.Datei(L"liste.txt", inhalt);
        qx::Blockleser leser(pfad, block, ende);
        std::vector<std::string> zeilen;
        while (leser.Naechster())
            leser.Zeilen([&](std::string_view zeile) {
                zeilen.emplace_back(zeile);
                return true;
            });
        return zeilen;
    }
    Testordner ordner;
};

// However the blocks cut the file, every line comes once and whole, also a line longer than
// a block and a line end cut between its two characters.
TEST_F(Blockleser, JedeZeileEinmalUndGanz)
{
    const std::string lang(250, 'x');
    const std::string inhalt = "kopf\r\nc:\\a\\" + lang + ".txt\r\nc:\\b.txt\r\n\r\nc:\\c.txt";
    const std::vector<std::string> erwartet = {"kopf", "c:\\a\\" + lang + ".txt", "c:\\b.txt", "", "c:\\c.txt"};
    for (const std::size_t block : {1u, 2u, 5u, 7u, 64u, 100u, 263u, 10000u}) {
        SCOPED_TRACE(block);
        EXPECT_EQ(Zeilen(inhalt, block), erwartet);
    }
    // A file that ends in its line end has no empty line after it; the blocks fill it exactly.
    EXPECT_EQ(Zeilen("ab\r\ncd\r\n", 4), (std::vector<std::string>{"ab", "cd"}));
    EXPECT_EQ(Zeilen("ab\ncd", 3, "\n"), (std::vector<std::string>{"ab", "cd"}));
    EXPECT_TRUE(Zeilen("", 10).empty());
}

TEST_F(Blockleser, UeberlangeZeileWirdAusgelassen)
{
    const std::string riesig(qx::Blockleser::kLaengsteZeile + 5000, 'y');
    const auto zeilen = Zeilen("a\r\n" + riesig + "\r\nb\r\n", 10000);
    EXPECT_TRUE(zeilen == (std::vector<std::string>{"a", "b"})) << zeilen.size() << " lines";
}

TEST_F(Blockleser, BlockzahlAufgerundet)
{
    qx::Blockleser leser(ordner.Datei(L"l.txt", std::string(25, 'z')), 10, "\r\n");
    ASSERT_TRUE(leser.Offen());
    EXPECT_EQ(leser.Bloecke(), 3);
    int n = 0;
    while (leser.Naechster())
        EXPECT_EQ(leser.Nummer(), ++n);
    EXPECT_EQ(n, 3);
    EXPECT_FALSE(qx::Blockleser(ordner / L"fehlt.txt", 10, "\n").Offen());
}

class Ordnerlauf : public testing::Test {
protected:
    Ordnerlauf()
    {
        ordner.Ordner(L"b");
        ordner.Ordner(L"b\\c");
        ordner.Ordner(L"a");
        ordner.Datei(L"b\\c\\tief.txt");
        ordner.Datei(L"a\\eins.txt");
        ordner.Datei(L"a\\zwei.doc");
        ordner.Datei(L"oben.txt");
    }

    // The folders in the order the walk visits them, relative to the fixture.
    std::vector<std::wstring> Besucht(qx::Ordnerschlange& schlange, const std::wstring& muster,
                                      std::vector<std::wstring>* dateien = nullptr)
    {
        std::vector<std::wstring> besucht;
        schlange.Hinzufuegen({ordner.Pfad()});
        qx::Laufmeldungen meldungen;
        meldungen.Ordner = [&](const std::wstring& o) {
            besucht.push_back(o.substr(ordner.Pfad().size()));
            return true;
        };
        meldungen.Eintrag = [&](const std::wstring& o, const WIN32_FIND_DATAW& e) {
            if (dateien && !qx::IstOrdner(e))
                dateien->push_back(o.substr(ordner.Pfad().size()) + e.cFileName);
            return true;
        };
        EXPECT_TRUE(qx::OrdnerDurchlaufen(schlange, muster, meldungen));
        return besucht;
    }
    Testordner ordner;
};

TEST_F(Ordnerlauf, TiefeZuerstOderEbeneFuerEbene)
{
    qx::Ordnerstapel stapel;
    std::vector<std::wstring> dateien;
    const auto tief = Besucht(stapel, L"*.txt", &dateien);
    // Depth first in listing order: a folder's subfolders before its later siblings.
    ASSERT_EQ(tief.size(), 4u);
    EXPECT_EQ(tief[0], L"");
    const std::size_t b = tief[1] == L"b\\" ? 1 : 2;
    EXPECT_EQ(tief[b + 1], L"b\\c\\");
    std::sort(dateien.begin(), dateien.end());
    EXPECT_EQ(dateien, (std::vector<std::wstring>{L"a\\eins.txt", L"b\\c\\tief.txt", L"oben.txt"}));

    qx::Ordnerreihe reihe;
    const auto eben = Besucht(reihe, L"*");
    ASSERT_EQ(eben.size(), 4u);
    EXPECT_EQ(eben[3], L"b\\c\\");
}

// The queue sorts its folders in with keys; they come out in the order the sorted list box
// gives the same texts, also where case, umlauts, hyphens and digits decide.
TEST(Listenschlange, FolgeDerSortiertenListe)
{
    const std::vector<std::wstring> ordner = {
        L"C:\\b\\",      L"c:\\B\\",      L"C:\\a-b\\",     L"C:\\ab\\",       L"C:\\a b\\",
        L"C:\\\x00c4rger\\", L"C:\\Arger\\",  L"C:\\zebra\\",   L"C:\\10\\",       L"C:\\9\\",
        L"C:\\it's\\",   L"C:\\its\\",    L"C:\\stra\x00df" L"e\\", L"C:\\strasse\\", L"C:\\a\\b\\",
    };
    kit::ListBox vorlage, liste;
    vorlage.Sorted = liste.Sorted = true;
    liste.AddItem(L"C:\\m\\");  // an entry from before the queue
    qx::Listenschlange schlange(liste);
    schlange.Hinzufuegen({ordner.begin(), ordner.begin() + 7});
    schlange.Hinzufuegen({ordner.begin() + 7, ordner.end()});
    vorlage.AddItem(L"C:\\m\\");
    for (const std::wstring& o : ordner)
        vorlage.AddItem(o);
    std::vector<std::wstring> erwartet, genommen;
    for (int i = 0; i < vorlage.ListCount(); ++i)
        erwartet.push_back(vorlage.List(i));
    for (std::wstring o; schlange.Nehmen(o);)
        genommen.push_back(o);
    EXPECT_EQ(genommen, erwartet);
}

// A junction (a mount point) to its own parent folder: a folder entry the walk lists but
// does not enter, so the walk ends.
bool Verbindung(const std::wstring& link, const std::wstring& ziel)
{
    if (!CreateDirectoryW(link.c_str(), nullptr))
        return false;
    HANDLE h = CreateFileW(link.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                           FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return false;
    const std::wstring nt = L"\\??\\" + ziel;
    std::vector<BYTE> puffer(sizeof(DWORD) + 2 * sizeof(WORD) + 4 * sizeof(WORD) + (nt.size() + 2) * sizeof(wchar_t));
    auto* kopf = reinterpret_cast<DWORD*>(puffer.data());
    kopf[0] = IO_REPARSE_TAG_MOUNT_POINT;
    auto* w = reinterpret_cast<WORD*>(puffer.data() + sizeof(DWORD));
    w[0] = static_cast<WORD>(puffer.size() - 8);  // data length
    w[1] = 0;
    w[2] = 0;                                                     // substitute name offset
    w[3] = static_cast<WORD>(nt.size() * sizeof(wchar_t));        // substitute name length
    w[4] = static_cast<WORD>((nt.size() + 1) * sizeof(wchar_t));  // print name offset
    w[5] = 0;                                                     // print name length
    std::memcpy(&w[6], nt.c_str(), (nt.size() + 1) * sizeof(wchar_t));
    DWORD n = 0;
    const bool ok = DeviceIoControl(h, FSCTL_SET_REPARSE_POINT, puffer.data(), static_cast<DWORD>(puffer.size()), nullptr,
                                    0, &n, nullptr);
    CloseHandle(h);
    return ok && (GetFileAttributesW(link.c_str()) & FILE_ATTRIBUTE_REPARSE_POINT);
}

TEST_F(Ordnerlauf, VerbindungZumOberordnerWirdNichtBetreten)
{
    const std::wstring link = ordner / L"a\\zurueck";
    if (!Verbindung(link, ordner.Pfad()))
        GTEST_SKIP() << "the platform makes no junctions here (error " << GetLastError() << ")";
    qx::Ordnerreihe reihe;
    int eintraege = 0;
    bool linkGesehen = false;
    reihe.Hinzufuegen({ordner.Pfad()});
    qx::Laufmeldungen meldungen;
    meldungen.Eintrag = [&](const std::wstring&, const WIN32_FIND_DATAW& e) {
        linkGesehen |= std::wstring(e.cFileName) == L"zurueck";
        return ++eintraege < 1000;
    };
    EXPECT_TRUE(qx::OrdnerDurchlaufen(reihe, L"*", meldungen));
    EXPECT_TRUE(linkGesehen);
    EXPECT_EQ(eintraege, 8);
    RemoveDirectoryW(link.c_str());
}

}  // namespace
