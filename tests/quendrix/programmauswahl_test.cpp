#include "quendrix/programme/programmauswahl.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The rough kind by the first word of the table that the file name holds, and the mark of
// a program in a slot (its file name in the slots' Tags, in any case).
TEST(Programmauswahl, SymbolUndMarkeEinerZeile)
{
    const std::wstring merkplaetze = L"C:\\Programme\\Werkzeug\\TOOL.EXE@Winword@D:\\anders\\mediaplayer.exe@";
    const struct {
        std::wstring text;
        std::wstring symbol;
        bool gemerkt;
    } faelle[] = {
        {L"1. C:\\Corel\\corelphoto.exe", L"ICONBILD", false},         // corel before photo
        {L"2. C:\\Adobe\\photoshopword.exe", L"ICONDOC", false},       // word before photo
        {L"3. C:\\Office\\WINWORD.EXE", L"ICONDOC", false},            // "Winword" in the Tags is no file name
        {L"4. C:\\Office\\excel.exe", L"ICONTABELLE", false},
        {L"5. C:\\Microsoft Office\\outlook.exe", L"ICONDATEI", false},  // only the file name counts
        {L"6. C:\\x\\officesetup.exe", L"ICONDOC", false},
        {L"7. C:\\x\\htmleditor.exe", L"ICONTEXT", false},
        {L"8. C:\\Spieler\\mediaplayer.exe", L"ICONTON", true},        // same name, other folder
        {L"9. C:\\x\\imageview.exe", L"ICONBILD", false},
        {L"10. C:\\x\\picturebox.exe", L"ICONBILD", false},
        {L"11. C:\\x\\calc.exe", L"ICONTABELLE", false},
        {L"12. C:\\x\\mspaintdraw.exe", L"ICONBILD", false},
        {L"13. C:\\x\\studio.exe", L"ICONTON", false},
        {L"14. C:\\x\\videoschnitt.exe", L"ICONTON", false},
        {L"15. C:\\Programme\\Werkzeug\\tool.exe", L"ICONDATEI", true},
        {L"16. C:\\x\\setup.exe.bak", L"ICONDATEI", false},
        {L"17. C:\\Mediathek\\liesmich.txt", L"", false},             // no program
        {L"FERTIG!. Datei: Suchmaschine Programme.txt", L"", false},
        {L"C:\\Ordner.exe\\", L"ICONDATEI", false},                    // an empty name is in no slot
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(std::string(fall.text.begin(), fall.text.end()));
        const quendrix::Programmzeile zeile = quendrix::ProgrammzeileBestimmen(fall.text, merkplaetze);
        EXPECT_EQ(zeile.Symbol, fall.symbol);
        EXPECT_EQ(zeile.Gemerkt, fall.gemerkt);
    }
}

TEST(Programmauswahl, ListentextAusDerDetailliste)
{
    const SYSTEMTIME zeit{2026, 3, 0, 5, 7, 4, 0, 0};  // the weekday field is left to the format
    EXPECT_EQ(quendrix::Programmlistentext({L"C:\\Programme\\a.exe", L"C:\\Programme\\b\\c.exe"}, zeit),
              L"programmauswahl\r\nC:\\Programme\\a.exe\r\nC:\\Programme\\b\\c.exe\r\nDo 05.03.2026 07:04");
    EXPECT_EQ(quendrix::Programmlistentext({}, zeit), L"programmauswahl\r\nDo 05.03.2026 07:04");
}

}  // namespace
