/*
 * Checks how the current file, the current folder and the view number are worked out from the main
 * window's controls. AktuelleDatei, AktuellerOrdner and Ansichtsart take no arguments, so each
 * test first puts the controls of the fixture's host into a state and then calls them. Ordnerseite
 * and Explorer switch between the two views; the address line is set separately and serves as the
 * fallback when the visible view names no existing file. Later steps in a test inherit the control
 * state of earlier ones.
 */
#include "common/kit/farbe.h"
#include "common/util/ansicht.h"
#include "common/util/pfade.h"
#include "tests/common/util_testhilfen.h"
#include "tests/support/testhost.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The main window in its folder-page view (File1 shown) or its explorer view.
class AnsichtTest : public testing::Test {
protected:
    TestHost host;
    // Must stay above datei and andere: members are initialised in declaration order, and both
    // create their file through ordner.
    Testordner ordner;
    const std::wstring datei = ordner.Datei(L"Brief.txt");
    const std::wstring andere = ordner.Datei(L"Zweite.txt");

    // A markiert that matches no entry, such as an empty one, sets no ListIndex, so the mark is
    // whatever setting Path leaves. A failed ASSERT_TRUE leaves only this helper; the calling test
    // goes on.
    void Ordnerseite(const std::wstring& pfad, const std::wstring& markiert)
    {
        host.PictureExplo().Visible(false);
        host.File1().Visible(true);
        ASSERT_TRUE(host.File1().Path(pfad));
        for (int i = 0; i < host.File1().ListCount(); ++i)
            if (host.File1().List(i) == markiert)
                host.File1().ListIndex(i);
    }
    // The row shows only the file name; the full path sits in sub-item 9. An empty zeilenpfad adds
    // no row but also removes none, so a test that needs a fresh list clears ListItems first.
    void Explorer(const std::wstring& zeilenpfad)
    {
        host.File1().Visible(false);
        host.PictureExplo().Visible(true);
        if (!zeilenpfad.empty()) {
            kit::ListItem zeile = host.ListView1().ListItems.Add(L"", DateinameTeil(zeilenpfad));
            zeile.SubItems(9, zeilenpfad);
            host.ListView1().SelectedItem(zeile);
        }
    }
    std::wstring OhneSchraegstrich() const { return ordner.Pfad().substr(0, ordner.Pfad().size() - 1); }
};

TEST_F(AnsichtTest, AktuelleDateiAusDerDateiliste)
{
    // The folder comes without its closing backslash, so the expected path needs one put between
    // folder and name. The address line names the other file, which shows that the mark wins.
    Ordnerseite(OhneSchraegstrich(), L"Zweite.txt");
    host.Eingabefeld().Text(datei);
    EXPECT_EQ(AktuelleDatei(), andere);

    // Nothing marked: the address line's file.
    Ordnerseite(OhneSchraegstrich(), L"");
    EXPECT_EQ(AktuelleDatei(), datei);

    // The address is now an existing folder, which does not count as a file.
    host.Eingabefeld().Text(ordner.Pfad());
    EXPECT_EQ(AktuelleDatei(), L"");
}

TEST_F(AnsichtTest, AktuelleDateiImLaufwerkswurzelordnerOhneDoppeltenSchraegstrich)
{
    // The process id keeps test runs going on at the same time from sharing one file in the root
    // folder.
    const std::wstring name = L"qxwurzel_" + std::to_wstring(GetCurrentProcessId()) + L".txt";
    const std::wstring wurzeldatei = L"C:\\" + name;
    HANDLE h = CreateFileW(wurzeldatei.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    CloseHandle(h);
    // A drive root keeps its backslash, so adding another before the name would give two in a row
    // after "C:".
    Ordnerseite(L"C:\\", name);
    EXPECT_EQ(AktuelleDatei(), wurzeldatei);
    EXPECT_EQ(AktuellerOrdner(), L"C:\\");
    // Reached even when the checks above fail, since EXPECT_EQ does not end the test; the root
    // folder is left as it was.
    DeleteFileW(wurzeldatei.c_str());
}

TEST_F(AnsichtTest, AktuelleDateiAusDerDetaillisteOderDerAdresszeile)
{
    Explorer(andere);
    host.Eingabefeld().Text(datei);
    EXPECT_EQ(AktuelleDatei(), andere);

    // A row whose file is gone gives way to the address line.
    host.ListView1().ListItems.Clear();
    Explorer(ordner / L"weg.txt");
    EXPECT_EQ(AktuelleDatei(), datei);

    host.Eingabefeld().Text(L"ARBEITSPLATZ");
    EXPECT_EQ(AktuelleDatei(), L"");

    // No row selected at all.
    host.ListView1().ListItems.Clear();
    host.Eingabefeld().Text(datei);
    EXPECT_EQ(AktuelleDatei(), datei);
}

TEST_F(AnsichtTest, AktuellerOrdnerEndetMitSchraegstrich)
{
    const std::wstring unter = ordner.Ordner(L"Unter");
    Ordnerseite(OhneSchraegstrich(), L"");
    EXPECT_EQ(AktuellerOrdner(), ordner.Pfad());

    struct Fall {
        std::wstring adresse;
        std::wstring erwartet;
    };
    const std::wstring programm = ProgrammOrdner();  // empty when started outside the drives
    // A file gives its folder, and a folder gets exactly one closing backslash whether or not it
    // had one. Anything that does not exist gives the program folder, even weg.txt, whose parent
    // folder does exist.
    const Fall faelle[] = {
        {datei, ordner.Pfad()},
        {unter, unter + L"\\"},
        {unter + L"\\", unter + L"\\"},
        {L"ARBEITSPLATZ", programm},
        {L"PC-FILTER", programm},
        {ordner / L"weg.txt", programm},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(testing::PrintToString(fall.adresse));
        Explorer(L"");
        host.Eingabefeld().Text(fall.adresse);
        EXPECT_EQ(AktuellerOrdner(), fall.erwartet);
    }
}

TEST_F(AnsichtTest, AnsichtsartNachSichtbarenAnsichten)
{
    struct Fall {
        bool liste, explorer;
        const wchar_t* knoten;
        COLORREF listenfarbe;
        int erwartet;
    };
    // The cases fix an order of precedence. A visible list in the button colour gives 4 before all
    // else; then PC-FILTER gives 3, but only with the explorer visible; then a visible list gives
    // 2, the explorer alone 1, and neither 0.
    const Fall faelle[] = {
        {false, false, L"", kit::vbWindowBackground, 0},
        {false, true, L"", kit::vbWindowBackground, 1},
        {false, true, L"C:", kit::vbWindowBackground, 1},
        {false, true, L"PC-FILTER", kit::vbWindowBackground, 3},
        {false, false, L"PC-FILTER", kit::vbWindowBackground, 0},
        {true, false, L"", kit::vbWindowBackground, 2},
        {true, true, L"C:", kit::vbWindowBackground, 2},
        {true, true, L"PC-FILTER", kit::vbWindowBackground, 3},
        {true, false, L"", kit::vbButtonFace, 4},
        {true, true, L"PC-FILTER", kit::vbButtonFace, 4},
        {false, true, L"", kit::vbButtonFace, 1},
    };
    host.TreeView1().Nodes.Add(L"", kit::tvwNext, L"C:", L"C:");
    host.TreeView1().Nodes.Add(L"", kit::tvwNext, L"PC-FILTER", L"PC-FILTER");
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(testing::Message() << fall.liste << fall.explorer << " '"
                                        << testing::PrintToString(std::wstring(fall.knoten)) << "'");
        host.ListView2().Visible(fall.liste);
        host.PictureExplo().Visible(fall.explorer);
        host.ListView2().BackColor(fall.listenfarbe);
        // The host is shared by all cases, so an empty knoten must clear the selection. Otherwise
        // the last case would keep PC-FILTER from the one before it.
        if (*fall.knoten)
            host.TreeView1().SelectedItem(host.TreeView1().Nodes(fall.knoten));
        else
            host.TreeView1().SelectedItem(kit::Node());
        EXPECT_EQ(Ansichtsart(), fall.erwartet);
    }
}

}  // namespace
