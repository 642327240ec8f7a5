/*
 * Exercises a rich text box on a shown form: parsing and producing RTF, formatting a selection,
 * saving and loading files, and the change event. The usual pattern is to set the text, select a
 * range with SelStart and SelLength, and then read or set a format, which applies to that
 * selection. Where formats have to survive a transfer, a second box or an emptied one receives the
 * RTF, so nothing left over from the source can satisfy the check.
 */
#include "common/kit/controls/richtextbox.h"
#include "common/kit/form.h"

#include <richedit.h>

#include <gtest/gtest.h>

#include <string>

namespace {

class RichTextBoxTest : public testing::Test {
protected:
    void SetUp() override
    {
        form.Show();
        box.Erstellen(form, 100, 100, 5000, 3000);
        wchar_t temp[MAX_PATH];
        GetTempPathW(MAX_PATH, temp);
        // The process id keeps test runs going on at the same time from sharing a file.
        pfad = std::wstring(temp) + L"kit_rtf_" + std::to_wstring(GetCurrentProcessId()) + L".rtf";
    }
    void TearDown() override { DeleteFileW(pfad.c_str()); }

    bool AllesFett(kit::RichTextBox& b)
    {
        b.SelStart(0);
        b.SelLength(static_cast<int>(b.Text().size()));
        return b.SelBold();
    }

    // Declared before box, so box is destroyed first, while the form it was created on still
    // exists.
    kit::Form form;
    kit::RichTextBox box;
    std::wstring pfad;
};

TEST_F(RichTextBoxTest, RtfWithoutFormatsIsNotBold)
{
    // Rich text without \plain takes the default format, which is the control's font.
    box.TextRTF("{\\rtf1\\ansi Hallo {\\b fett} Welt}");
    EXPECT_EQ(box.Text(), L"Hallo fett Welt");
    box.SelStart(0);
    box.SelLength(5);
    EXPECT_FALSE(box.SelBold());
    EXPECT_EQ(box.SelFontName(), box.Font().Name);
    // "Hallo " takes six characters, so 6 to 9 is "fett".
    box.SelStart(6);
    box.SelLength(4);
    EXPECT_TRUE(box.SelBold());
}

TEST_F(RichTextBoxTest, RtfRoundTripKeepsTextAndFormats)
{
    box.Text(L"Programm-Infos\r\nGröße: 12 KB");
    box.SelStart(0);
    box.SelLength(14);
    box.SelBold(true);
    box.SelFontSize(16);
    const std::string rtf = box.TextRTF();
    // Searching backwards from position 0 can match at the very start or not at all, which makes
    // this a prefix test.
    EXPECT_EQ(rtf.rfind("{\\rtf", 0), 0u);

    kit::RichTextBox zweite;
    zweite.Erstellen(form, 100, 3200, 5000, 1000);
    zweite.TextRTF(rtf);
    EXPECT_EQ(zweite.Text(), L"Programm-Infos\r\nGröße: 12 KB");
    zweite.SelStart(0);
    zweite.SelLength(14);
    EXPECT_TRUE(zweite.SelBold());
    EXPECT_DOUBLE_EQ(zweite.SelFontSize(), 16);
    // The line break occupies positions 14 and 15 of the text, so 16 is the "G" of the unformatted
    // second line.
    zweite.SelStart(16);
    zweite.SelLength(5);
    EXPECT_FALSE(zweite.SelBold());
}

TEST_F(RichTextBoxTest, SelectedRichTextInsertsAtTheCaretOfAnotherBox)
{
    // Blocks formatted one by one and joined, as a print preview is built.
    box.FontBold(true);
    box.Text(L"Überschrift\r\n");
    box.SelStart(0);
    box.SelLength(static_cast<int>(box.Text().size()));
    // Taken before the font goes back to normal, so the string itself has to carry the bold.
    const std::string kopf = box.SelRTF();
    box.FontBold(false);
    box.Text(L"1. a.txt\r\n");
    box.SelStart(0);
    box.SelLength(static_cast<int>(box.Text().size()));
    const std::string liste = box.SelRTF();

    box.Text(L"");
    box.SelRTF(kopf);
    // Puts the caret behind the heading; the second block is inserted there instead of replacing
    // anything.
    box.SelStart(static_cast<int>(box.Text().size()));
    box.SelRTF(liste);
    EXPECT_EQ(box.Text(), L"Überschrift\r\n1. a.txt\r\n");
    box.SelStart(0);
    box.SelLength(5);
    EXPECT_TRUE(box.SelBold());
    // In the text the second line starts at 13 (11 letters plus the line break), so five
    // characters from 14 lie inside "1. a.txt".
    box.SelStart(14);
    box.SelLength(5);
    EXPECT_FALSE(box.SelBold());
}

TEST_F(RichTextBoxTest, SavesAndLoadsRtfAndText)
{
    box.Text(L"Notizen: Größe");
    box.SelStart(0);
    box.SelLength(7);
    box.SelColor(RGB(0, 0, 255));
    ASSERT_TRUE(box.SaveFile(pfad));
    kit::RichTextBox zweite;
    zweite.Erstellen(form, 100, 3200, 5000, 1000);
    ASSERT_TRUE(zweite.LoadFile(pfad));
    EXPECT_EQ(zweite.Text(), L"Notizen: Größe");
    zweite.SelStart(0);
    zweite.SelLength(3);
    EXPECT_EQ(zweite.SelColor(), RGB(0, 0, 255));

    // Writes over the RTF file saved above, so the byte check also shows that the old contents are
    // gone.
    ASSERT_TRUE(box.SaveFile(pfad, kit::rtfText));
    // Share mode 0 makes the open fail if SaveFile still held the file; nothing would be read and
    // the comparison below would fail.
    HANDLE datei = CreateFileW(pfad.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    char bytes[64] = {};
    DWORD gelesen = 0;
    ReadFile(datei, bytes, sizeof(bytes), &gelesen, nullptr);
    CloseHandle(datei);
    // The final "e" is written as \x65 because a hex escape takes in every hex digit that follows,
    // so "\xDFe" would be read as one number.
    EXPECT_EQ(std::string(bytes, gelesen), "Notizen: Gr\xF6\xDF\x65");  // code page 1252
    ASSERT_TRUE(zweite.LoadFile(pfad, kit::rtfText));
    EXPECT_EQ(zweite.Text(), L"Notizen: Größe");
}

TEST_F(RichTextBoxTest, FailedLoadOrSaveKeepsWhatWasThere)
{
    box.Text(L"bleibt");
    EXPECT_FALSE(box.LoadFile(pfad + L".gibtsnicht"));
    EXPECT_EQ(box.Text(), L"bleibt");
    EXPECT_FALSE(box.SaveFile(L"C:\\gibtsnicht\\ordner\\x.rtf"));

    // A target that cannot be replaced (a folder) stays, and no half-written file is left.
    ASSERT_TRUE(CreateDirectoryW(pfad.c_str(), nullptr));
    EXPECT_FALSE(box.SaveFile(pfad, kit::rtfText));
    EXPECT_TRUE(GetFileAttributesW(pfad.c_str()) & FILE_ATTRIBUTE_DIRECTORY);
    WIN32_FIND_DATAW daten;
    // The pattern matches the folder itself and any leftover whose name begins with the same path,
    // so a count of 1 means the folder alone.
    HANDLE rest = FindFirstFileW((pfad + L"*").c_str(), &daten);
    int gefunden = 0;
    if (rest != INVALID_HANDLE_VALUE) {
        do
            ++gefunden;
        while (FindNextFileW(rest, &daten));
        FindClose(rest);
    }
    EXPECT_EQ(gefunden, 1);
    // TearDown calls DeleteFileW, which cannot remove a folder.
    RemoveDirectoryW(pfad.c_str());
}

TEST_F(RichTextBoxTest, ChangeAndLongTexts)
{
    int aenderungen = 0;
    box.Change = [&] { ++aenderungen; };
    box.TextRTF("{\\rtf1 eins}");
    box.Text(L"zwei");
    SendMessageW(box.hWnd(), WM_CHAR, L'x', 1);
    // One change for the RTF, one for the text and one for the typed character.
    EXPECT_EQ(aenderungen, 3);
    std::wstring lang;  // more than the control's default limit of 32767 characters
    // Each line has at least 43 characters, so the text passes 86,000.
    for (int i = 0; i < 2000; ++i)
        lang += L"Eine Zeile des Hilfetextes, lang genug: " + std::to_wstring(i) + L"\r\n";
    box.Text(lang);
    EXPECT_EQ(box.Text().size(), lang.size());
    box.Locked(true);
    box.SelStart(0);
    // A locked box ignores typing, so the length stays the same.
    SendMessageW(box.hWnd(), WM_CHAR, L'x', 1);
    EXPECT_EQ(box.Text().size(), lang.size());
}

}  // namespace
