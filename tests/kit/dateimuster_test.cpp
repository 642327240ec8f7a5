/*
 * Checks the parts a file list is built from: matching a name against one pattern or a list of
 * patterns, choosing files by their attributes, and sorting. The first three work on tables of
 * inputs and expected answers. Sorting is compared with a real Windows list box filled with the
 * same texts, so the system's own order decides.
 */
#include "common/kit/controls/dateimuster.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One row for both tables; the pattern column holds a single pattern or a list divided by
// semicolons.
struct MusterFall {
    const wchar_t* muster;
    const wchar_t* name;
    bool passt;
};

// The platform's rules for "*", "?" and ".", as a file list box applies them.
const MusterFall kMusterFaelle[] = {
    {L"*.*", L"README", true},  // "*.*" takes names without a dot too
    {L"*.*", L"a.txt", true},
    {L"*.*", L".profil", true},
    {L"*.", L"README", true},  // "*." takes only names without a dot
    {L"*.", L"a.txt", false},
    {L"*.txt", L"A.TXT", true},
    {L"*.txt", L"a.b.txt", true},
    {L"*.txt", L"a.txt.bak", false},
    {L"*.txt", L"a.txtx", false},
    {L"*.htm", L"index.html", false},
    {L"*", L"ohne punkt", true},
    {L"foto*.jpg*", L"Foto 2010.jpg", true},
    {L"foto*.jpg*", L"foto.jpg.bak", true},
    {L"foto*.jpg*", L"foto.jpeg", false},
    {L"foto*.jpg*", L"urlaub foto.jpg", false},
    {L"*urlaub*2010*", L"Urlaub 2010.jpg", true},
    {L"a?c", L"abc", true},
    {L"a?c", L"ac", false},
    {L"a??", L"a", true},  // "?" takes no character at the end of the name
    {L"a??", L"ab", true},
    {L"a??", L"abcd", false},
    {L"a??.txt", L"a.txt", true},  // ... nor before a dot
    {L"a??.txt", L"abc.txt", true},
    {L"a?.txt", L"a.b.txt", false},
    {L"[Mini]*.*", L"[Mini]Bild 1.bmp", true},  // brackets are plain characters
    {L"[Mini]*.*", L"MiniBild.bmp", false},
    {L"ä*.txt", L"Äpfel.txt", true},
};

TEST(Dateimuster, MatchesNamesAsThePlatform)
{
    // "*.htm" must refuse "index.html". A search by the file system can find it through the short
    // 8.3 name, so the matcher has to look at the long name alone.
    for (const MusterFall& fall : kMusterFaelle) {
        SCOPED_TRACE(testing::Message() << "Muster " << testing::PrintToString(std::wstring(fall.muster)) << ", Name "
                                        << testing::PrintToString(std::wstring(fall.name)));
        EXPECT_EQ(kit::Dateimuster(fall.muster).Passt(fall.name), fall.passt);
    }
}

// A leading semicolon makes an empty first piece. It is passed over while other pieces exist:
// ";*.txt;*.htm" takes "x.htm" by its last piece but not "README".
const MusterFall kListenFaelle[] = {
    {L";*.txt;*.htm", L"x.htm", true},
    {L";*.txt;*.htm", L"x.TXT", true},
    {L";*.txt;*.htm", L"x.doc", false},
    {L";*.txt;*.htm", L"README", false},  // an empty piece matches nothing
    {L";foto*.jpg;foto*.png*", L"Foto 2010.jpg", true},
    {L";foto*.jpg;foto*.png*", L"foto.png.alt", true},
    {L";foto*.jpg;foto*.png*", L"urlaub.png", false},
    {L";*.*", L"README", true},
    {L"*.txt;;", L"a.txt", true},
    {L";", L"alles.doc", true},  // no piece at all: every name
    {L"", L"alles.doc", true},
};

TEST(Dateimuster, PatternListsMatchAnyNonEmptyPiece)
{
    for (const MusterFall& fall : kListenFaelle) {
        SCOPED_TRACE(testing::Message() << "Liste " << testing::PrintToString(std::wstring(fall.muster)) << ", Name "
                                        << testing::PrintToString(std::wstring(fall.name)));
        // With no piece left, as for ";" or an empty list, there is no restriction and the name
        // passes.
        EXPECT_EQ(kit::Musterliste(fall.muster).Passt(fall.name), fall.passt);
    }
}

TEST(Dateimuster, AttributeFlagsChooseFilesAsVB)
{
    struct Fall {
        const char* was;
        kit::Dateiattribute flags;
        DWORD attribute;
        bool gezeigt;
    };
    // By default normal, archive and read-only files are shown, hidden and system files are not.
    const kit::Dateiattribute standard;
    kit::Dateiattribute alle;
    alle.Hidden = alle.System = true;
    kit::Dateiattribute ohneNormal;
    ohneNormal.Normal = false;
    kit::Dateiattribute ohneSchreibschutz;
    ohneSchreibschutz.ReadOnly = false;
    // One missing flag is enough to drop a file: hidden plus archive stays out by default,
    // although archive alone is shown. Turning Normal off drops the plain file but keeps the one
    // marked archive.
    const Fall faelle[] = {
        {"normal", standard, FILE_ATTRIBUTE_NORMAL, true},
        {"archive", standard, FILE_ATTRIBUTE_ARCHIVE, true},
        {"hidden by default", standard, FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE, false},
        {"system by default", standard, FILE_ATTRIBUTE_SYSTEM, false},
        {"read-only by default", standard, FILE_ATTRIBUTE_READONLY, true},
        {"hidden system with both flags", alle, FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM, true},
        {"read-only without its flag", ohneSchreibschutz, FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_ARCHIVE, false},
        {"archive without Normal", ohneNormal, FILE_ATTRIBUTE_ARCHIVE, true},
        {"plain without Normal", ohneNormal, FILE_ATTRIBUTE_NORMAL, false},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.was);
        EXPECT_EQ(fall.flags.Zeigt(fall.attribute), fall.gezeigt);
    }
}

TEST(Dateimuster, SortsAsASortedListBox)
{
    // Mixes case, umlauts, digits, blanks and punctuation, where a comparison by character codes
    // would give another order: "Alpha" belongs before "beta", and "Äpfel" would land behind
    // "zebra".
    const std::vector<std::wstring> texte = {L"beta", L"Alpha", L"_unter", L"10", L"9", L"Äpfel", L"zebra",
                                             L"Apfel", L"a b", L"ab", L"Ölfarbe", L"~tilde", L"C.txt", L"c-txt"};
    std::vector<std::wstring> sortiert = texte;
    kit::ListenSortierung(sortiert);

    // The list box sorts as texts are added. It is created without a parent and without the
    // visible style, so nothing appears on the screen.
    HWND liste = CreateWindowExW(0, L"LISTBOX", L"", WS_POPUP | LBS_SORT | LBS_HASSTRINGS, 0, 0, 100, 100, nullptr,
                                 nullptr, GetModuleHandleW(nullptr), nullptr);
    ASSERT_TRUE(liste);
    for (const auto& text : texte)
        SendMessageW(liste, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
    std::vector<std::wstring> vomSteuerelement;
    for (int i = 0; i < static_cast<int>(texte.size()); ++i) {
        // LB_GETTEXT is given no buffer size, so the buffer must hold the longest text; a longer
        // test text needs to stay below 64 characters.
        wchar_t puffer[64] = {};
        SendMessageW(liste, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(puffer));
        vomSteuerelement.emplace_back(puffer);
    }
    DestroyWindow(liste);
    EXPECT_EQ(sortiert, vomSteuerelement);
    // The comparison function must agree with the sorted order for each pair of neighbours; equal
    // texts are allowed.
    for (size_t i = 1; i < sortiert.size(); ++i)
        EXPECT_LE(kit::ListenVergleich(sortiert[i - 1], sortiert[i]), 0) << i;
}

}  // namespace
