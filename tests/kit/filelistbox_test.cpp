/*
 * Checks a list of the files in a folder: which names it shows, in what order, when it reads again
 * and which events it raises. A fixture builds a real folder with normal, hidden, system and
 * read-only files and removes it afterwards. Most tests set path, pattern and flags on the list
 * and compare its names; some create a window as well and compare its content. Reading can wait
 * until the entries are asked for, so the order of changes and queries matters.
 */
#include "common/kit/controls/filelistbox.h"
#include "common/kit/form.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// A folder of files with the attributes a file list must tell apart.
class FileListBoxTest : public testing::Test {
protected:
    void SetUp() override
    {
        wchar_t temp[MAX_PATH];
        GetTempPathW(MAX_PATH, temp);
        // Process number and tick count keep the folder apart from those of other runs.
        ordner = std::wstring(temp) + L"kit_dateiliste_" + std::to_wstring(GetCurrentProcessId()) + L"_" +
                 std::to_wstring(GetTickCount64());
        ASSERT_TRUE(CreateDirectoryW(ordner.c_str(), nullptr));
        for (const wchar_t* name : {L"a.txt", L"B.TXT", L"c.htm", L"d.html", L"README", L"Foto 2010.jpg"})
            Datei(name, FILE_ATTRIBUTE_NORMAL);
        Datei(L"versteckt.txt", FILE_ATTRIBUTE_HIDDEN);
        Datei(L"system.dat", FILE_ATTRIBUTE_SYSTEM);
        Datei(L"nur.txt", FILE_ATTRIBUTE_READONLY);
        // A folder named like a text file: it must appear in no list, even where "*.txt" matches.
        CreateDirectoryW((ordner + L"\\unterordner.txt").c_str(), nullptr);
    }
    void TearDown() override
    {
        WIN32_FIND_DATAW daten;
        HANDLE suche = FindFirstFileW((ordner + L"\\*").c_str(), &daten);
        if (suche != INVALID_HANDLE_VALUE) {
            // The search returns its first entry with the handle, so the body runs before the next
            // one is fetched.
            do {
                const std::wstring pfad = ordner + L"\\" + daten.cFileName;
                if (daten.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
                    // Passes over "." and ".."; the folder made in SetUp doesn't start with a dot.
                    if (daten.cFileName[0] != L'.')
                        RemoveDirectoryW(pfad.c_str());
                } else {
                    // DeleteFileW refuses read-only files, so the attributes are reset first.
                    SetFileAttributesW(pfad.c_str(), FILE_ATTRIBUTE_NORMAL);
                    DeleteFileW(pfad.c_str());
                }
            } while (FindNextFileW(suche, &daten));
            // An open search handle would keep the folder from being removed below.
            FindClose(suche);
        }
        RemoveDirectoryW(ordner.c_str());
    }
    void Datei(const std::wstring& name, DWORD attribute)
    {
        // CREATE_NEW fails if the name exists already, so a test can't reuse a file by mistake.
        HANDLE h = CreateFileW((ordner + L"\\" + name).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, attribute,
                               nullptr);
        // A failure here leaves just this helper; the calling test is marked failed but goes on.
        ASSERT_NE(h, INVALID_HANDLE_VALUE) << testing::PrintToString(name);
        CloseHandle(h);
    }
    // Goes through ListCount, so it also brings about a read that is still pending.
    static std::vector<std::wstring> Namen(const kit::FileListBox& liste)
    {
        std::vector<std::wstring> namen;
        for (int i = 0; i < liste.ListCount(); ++i)
            namen.push_back(liste.List(i));
        return namen;
    }

    std::wstring ordner;
};

TEST_F(FileListBoxTest, PatternsChooseFilesAsThePlatformsFileList)
{
    struct Fall {
        const wchar_t* muster;
        std::vector<std::wstring> namen;
    };
    // The names stand in the order of the list, which ignores case: "a.txt" comes before "B.TXT".
    const Fall faelle[] = {
        {L"*.*", {L"a.txt", L"B.TXT", L"c.htm", L"d.html", L"Foto 2010.jpg", L"nur.txt", L"README", L"system.dat",
                  L"versteckt.txt"}},
        {L";*.txt;*.htm", {L"a.txt", L"B.TXT", L"c.htm", L"nur.txt", L"versteckt.txt"}},
        {L"*.", {L"README"}},
        {L";foto*.jpg;foto*.png*", {L"Foto 2010.jpg"}},
        {L"*.htm", {L"c.htm"}},
        {L"*.gibtsnicht", {}},
    };
    kit::FileListBox liste;  // no window: hidden lists are read too
    // With both flags on, the hidden and the system file must appear wherever the pattern takes
    // them.
    liste.Hidden(true);
    liste.System(true);
    ASSERT_TRUE(liste.Path(ordner));
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(fall.muster)));
        // A new pattern takes effect without a call to Refresh.
        liste.Pattern(fall.muster);
        EXPECT_EQ(Namen(liste), fall.namen);
    }
}

TEST_F(FileListBoxTest, HiddenAndSystemFilesOnlyWithTheirFlags)
{
    kit::FileListBox liste;
    ASSERT_TRUE(liste.Path(ordner));
    liste.Pattern(L"*.txt;*.dat");
    // The read-only file is in the list by default, the hidden and the system file are not.
    EXPECT_EQ(Namen(liste), (std::vector<std::wstring>{L"a.txt", L"B.TXT", L"nur.txt"}));
    liste.Hidden(true);
    liste.System(true);
    EXPECT_EQ(Namen(liste),
              (std::vector<std::wstring>{L"a.txt", L"B.TXT", L"nur.txt", L"system.dat", L"versteckt.txt"}));
    liste.ReadOnly(false);
    EXPECT_EQ(Namen(liste), (std::vector<std::wstring>{L"a.txt", L"B.TXT", L"system.dat", L"versteckt.txt"}));
}

// Lists read inside one GemeinsamesEinlesen take the folder from one walk: each still
// chooses by its own pattern and flags, a file made after the walk shows only in a read
// after the scope.
TEST_F(FileListBoxTest, ListsInOneScopeShareOneWalk)
{
    kit::FileListBox gefiltert, alle;
    gefiltert.Pattern(L"*.txt");
    alle.Hidden(true);
    alle.System(true);
    std::vector<std::wstring> einzelnGefiltert, einzelnAlle;
    ASSERT_TRUE(gefiltert.Path(ordner));
    ASSERT_TRUE(alle.Path(ordner));
    // Names read separately before the scope serve as the measure for the shared reading.
    einzelnGefiltert = Namen(gefiltert);
    einzelnAlle = Namen(alle);
    {
        const kit::GemeinsamesEinlesen einmal;
        gefiltert.Refresh();
        // Asks for the names now, so the folder has been walked before the new file is made.
        EXPECT_EQ(Namen(gefiltert), einzelnGefiltert);
        Datei(L"neu.txt", FILE_ATTRIBUTE_NORMAL);
        alle.Refresh();
        // This list hadn't been read inside the scope before, yet it must not see the new file,
        // because it takes its names from the earlier walk.
        EXPECT_EQ(Namen(alle), einzelnAlle);
        EXPECT_FALSE(alle.Aktuell());  // the folder changed after the walk
    }
    alle.Refresh();
    EXPECT_NE(alle.Finden(L"neu.txt"), -1);
    // Exactly one more entry: the new file, and nothing lost or doubled.
    EXPECT_EQ(Namen(alle).size(), einzelnAlle.size() + 1);
}

TEST_F(FileListBoxTest, WindowShowsTheSameListAndSelectionGivesFileName)
{
    kit::Form form;
    kit::FileListBox liste;
    form.Show();
    // Set while there is no window yet; the path follows after the window, so both orders have to
    // work.
    liste.Pattern(L"*.txt");
    liste.Erstellen(form, 100, 100, 3000, 3000);
    std::vector<std::wstring> angeklickt;
    liste.Click = [&] { angeklickt.push_back(liste.FileName()); };
    // The closing backslash is dropped, as the next line shows.
    ASSERT_TRUE(liste.Path(ordner + L"\\"));
    EXPECT_EQ(liste.Path(), ordner);
    const std::vector<std::wstring> erwartet{L"a.txt", L"B.TXT", L"nur.txt"};
    // The steps below rely on these positions, so a wrong list ends the test here.
    ASSERT_EQ(Namen(liste), erwartet);
    ASSERT_EQ(SendMessageW(liste.hWnd(), LB_GETCOUNT, 0, 0), 3);
    wchar_t text[64] = {};
    SendMessageW(liste.hWnd(), LB_GETTEXT, 1, reinterpret_cast<LPARAM>(text));
    EXPECT_STREQ(text, L"B.TXT");

    RECT r{};
    // The rectangle is in the window's client area; a point a little inside it hits the third
    // entry.
    SendMessageW(liste.hWnd(), LB_GETITEMRECT, 2, reinterpret_cast<LPARAM>(&r));
    SendMessageW(liste.hWnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(r.left + 3, r.top + 2));
    SendMessageW(liste.hWnd(), WM_LBUTTONUP, 0, MAKELPARAM(r.left + 3, r.top + 2));
    EXPECT_EQ(angeklickt, (std::vector<std::wstring>{L"nur.txt"}));
    EXPECT_EQ(liste.ListIndex(), 2);
    EXPECT_TRUE(liste.Selected(2));

    // Reading again (a new file) selects nothing and shows the new file.
    Datei(L"neu.txt", FILE_ATTRIBUTE_NORMAL);
    liste.Refresh();
    EXPECT_EQ(liste.ListIndex(), -1);
    EXPECT_EQ(liste.FileName(), L"");
    EXPECT_EQ(SendMessageW(liste.hWnd(), LB_GETCOUNT, 0, 0), 4);
    // "neu.txt" sorts between "B.TXT" and "nur.txt", so it takes position 2 and "nur.txt" moves to
    // 3.
    EXPECT_EQ(liste.List(2), L"neu.txt");
}

TEST_F(FileListBoxTest, PathAndPatternChangesRaiseTheirEventsOnlyWhenTheyChange)
{
    kit::FileListBox liste;
    std::vector<std::string> ereignisse;
    // Logs the count inside the handler, so the list must already be the new one when the event
    // comes.
    liste.PathChange = [&] { ereignisse.push_back("PathChange " + std::to_string(liste.ListCount())); };
    liste.PatternChange = [&] { ereignisse.push_back("PatternChange " + std::to_string(liste.ListCount())); };
    ASSERT_TRUE(liste.Path(ordner));
    ASSERT_TRUE(liste.Path(ordner));  // the same folder again: read, no event
    liste.Pattern(L"*.htm");
    liste.Pattern(L"*.htm");
    // SetUp makes nine files; without the hidden and the system one seven remain, and "*.htm"
    // leaves "c.htm". Setting the same path or pattern again adds nothing.
    EXPECT_EQ(ereignisse, (std::vector<std::string>{"PathChange 7", "PatternChange 1"}));

    // A folder that does not exist leaves the list where it was.
    EXPECT_FALSE(liste.Path(ordner + L"\\gibtsnicht"));
    // An existing file is no folder, so it is refused as well.
    EXPECT_FALSE(liste.Path(ordner + L"\\a.txt"));
    EXPECT_EQ(liste.Path(), ordner);
    EXPECT_EQ(Namen(liste), (std::vector<std::wstring>{L"c.htm"}));
    EXPECT_EQ(ereignisse.size(), 2u);
}

TEST_F(FileListBoxTest, FindenComparesWholeNamesIgnoringCase)
{
    kit::FileListBox liste;
    ASSERT_TRUE(liste.Path(ordner));
    // The column of found names holds the spelling on the disk, which can differ from the one
    // searched for.
    const struct {
        const wchar_t* name;
        const wchar_t* gefunden;  // nullptr: not in the list
    } faelle[] = {
        {L"b.txt", L"B.TXT"}, {L"README", L"README"}, {L"foto 2010.JPG", L"Foto 2010.jpg"},
        {L"d.htm", nullptr},  {L"c.html", nullptr},   {L"", nullptr},
        {L"versteckt.txt", nullptr},  // not listed without the hidden flag
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(fall.name)));
        // A position in the list, or -1 if the name isn't there.
        const int stelle = liste.Finden(fall.name);
        if (fall.gefunden)
            EXPECT_EQ(liste.List(stelle), fall.gefunden);
        else
            EXPECT_EQ(stelle, -1);
    }
}

TEST_F(FileListBoxTest, AktuellUntilTheFolderChanges)
{
    // The folder's time set back a day, so that a change within the clock's step shows.
    auto zurueckstellen = [&] {
        // A folder can be opened as a handle only with the backup flag; the right to write
        // attributes is enough to set its time.
        HANDLE h = CreateFileW(ordner.c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                               nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
        ASSERT_NE(h, INVALID_HANDLE_VALUE);
        FILETIME jetzt;
        GetSystemTimeAsFileTime(&jetzt);
        // Joins the two halves into one 64-bit number, so the subtraction borrows correctly across
        // them.
        ULARGE_INTEGER zeit{{jetzt.dwLowDateTime, jetzt.dwHighDateTime}};
        // File times count steps of 100 nanoseconds: 24 * 3600 seconds * 10000000 is one day.
        zeit.QuadPart -= 864000000000ULL;
        const FILETIME gestern{zeit.LowPart, zeit.HighPart};
        // Null leaves the creation and access times alone; just the time of the last write moves.
        EXPECT_TRUE(SetFileTime(h, nullptr, nullptr, &gestern));
        CloseHandle(h);
    };
    kit::FileListBox liste;
    ASSERT_TRUE(liste.Path(ordner));
    EXPECT_FALSE(liste.Aktuell());  // not read yet
    // The steps build on one another: the second renames the file of the first, the third deletes
    // it under its new name. Their order must stay.
    const struct {
        const char* schritt;
        std::function<void()> aendern;
    } faelle[] = {
        {"new file", [&] { Datei(L"neu.txt", FILE_ATTRIBUTE_NORMAL); }},
        {"renamed", [&] { MoveFileW((ordner + L"\\neu.txt").c_str(), (ordner + L"\\alt.txt").c_str()); }},
        {"deleted", [&] { DeleteFileW((ordner + L"\\alt.txt").c_str()); }},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.schritt);
        // Comes before the reading, so that the list is read while the folder has the old time and
        // the change after it gives a clearly newer one.
        zurueckstellen();
        liste.Refresh();
        // Makes sure the list has really been read; setting the path alone had left it not
        // current.
        liste.ListCount();
        EXPECT_TRUE(liste.Aktuell());
        fall.aendern();
        EXPECT_FALSE(liste.Aktuell());
    }
}

TEST_F(FileListBoxTest, ReadsALargeFolder)
{
    constexpr int kAnzahl = 3000;
    // Created from the highest number down, so the order checked below must come from the list and
    // not from the order of creation.
    for (int i = kAnzahl; i > 0; --i)
        Datei(L"viele" + std::to_wstring(i) + L".dat", FILE_ATTRIBUTE_NORMAL);
    kit::Form form;
    kit::FileListBox liste;
    form.Show();
    liste.Erstellen(form, 100, 100, 3000, 3000);
    // The pattern is in place before the folder is read, so the files from SetUp don't count
    // towards the 3000.
    liste.Pattern(L"viele*.dat");
    ASSERT_TRUE(liste.Path(ordner));
    ASSERT_EQ(liste.ListCount(), kAnzahl);
    EXPECT_EQ(SendMessageW(liste.hWnd(), LB_GETCOUNT, 0, 0), kAnzahl);
    EXPECT_EQ(liste.List(0), L"viele1.dat");
    // Sorted as text, not by number: "viele10.dat" follows "viele1.dat", and "viele2.dat" comes
    // much later.
    EXPECT_EQ(liste.List(1), L"viele10.dat");
    // Far enough from the end that the window can really scroll there; near the end a list box
    // stops earlier.
    liste.TopIndex(100);
    EXPECT_EQ(liste.TopIndex(), 100);
    for (int i = kAnzahl; i > 0; --i) {
        const std::wstring pfad = ordner + L"\\viele" + std::to_wstring(i) + L".dat";
        DeleteFileW(pfad.c_str());
    }
}

}  // namespace
