/*
 * Checks how rows of found files become one collecting copy: the target folder's name, the paired
 * lists of sources and targets, and the report afterwards. The lists are texts whose entries each
 * end in NUL, and Teile splits them for comparison. Existence and the wish to stop reach
 * SammellisteBilden as callbacks, so no case touches the disk.
 */
#include "shared_windows/suche/sammelkopie.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

// von marks the start of the next entry. After the last NUL it must equal the length; a tail
// without NUL would leave it short and fail the check. An empty text gives no entries and passes.
std::vector<std::wstring> Teile(const std::wstring& liste)
{
    std::vector<std::wstring> teile;
    std::size_t von = 0;
    for (std::size_t nul = liste.find(L'\0'); nul != std::wstring::npos; nul = liste.find(L'\0', von)) {
        teile.push_back(liste.substr(von, nul - von));
        von = nul + 1;
    }
    EXPECT_EQ(von, liste.size()) << "every entry ends in NUL";
    return teile;
}

// The date is joined to the chosen path without a backslash, so the target lies beside "D:\Fotos",
// not inside it. The result ends in a backslash because the targets are built by appending to it.
TEST(Sammelkopie, ZielordnerFolgtDemGewaehltenOrdnerDirekt)
{
    EXPECT_EQ(qx::Sammelordner(L"D:\\Fotos", L"2011-05-04-Mi"), L"D:\\Fotos2011-05-04-Mi\\");
    // A drive root chosen: the rule's own result.
    EXPECT_EQ(qx::Sammelordner(L"D:\\", L"2011-05-04-Mi"), L"D:\\2011-05-04-Mi\\");
}

// Which rows become copies and where each goes.
TEST(Sammelkopie, QuellenUndZieleDerZeilen)
{
    const std::set<std::wstring> weg{L"C:\\a\\weg.jpg"};
    const auto vorhanden = [&](const std::wstring& pfad) { return !weg.count(pfad); };
    const std::wstring ziel = L"D:\\Fotos2011-05-04-Mi\\";
    // A target is ziel plus the name of the file's own folder plus the file name; for a drive root
    // the letter without its colon stands in for the folder. Two sources may therefore share one
    // target, and both stay in the list.
    const struct {
        const char* fall;
        std::vector<std::wstring> pfade;
        std::vector<std::wstring> quellen, ziele;
        int fehlend;
    } faelle[] = {
        {"files of two folders under their parent's name",
         {L"C:\\a\\Urlaub\\1.jpg", L"C:\\b\\Feier\\2.jpg", L"C:\\b\\Feier\\3.jpg"},
         {L"C:\\a\\Urlaub\\1.jpg", L"C:\\b\\Feier\\2.jpg", L"C:\\b\\Feier\\3.jpg"},
         {ziel + L"Urlaub\\1.jpg", ziel + L"Feier\\2.jpg", ziel + L"Feier\\3.jpg"},
         0},
        {"empty rows and folder rows skipped", {L"", L"C:\\a\\", L"C:\\a\\x.txt"}, {L"C:\\a\\x.txt"}, {ziel + L"a\\x.txt"}, 0},
        {"files directly in the chosen folder skipped, case-blind", {L"d:\\fotos\\1.jpg", L"D:\\Fotos\\Alt\\1.jpg"},
         {L"D:\\Fotos\\Alt\\1.jpg"}, {ziel + L"Alt\\1.jpg"}, 0},
        {"same name in folders of the same name: one target, the copy numbers it",
         {L"C:\\x\\Bilder\\a.jpg", L"E:\\y\\Bilder\\a.jpg"},
         {L"C:\\x\\Bilder\\a.jpg", L"E:\\y\\Bilder\\a.jpg"},
         {ziel + L"Bilder\\a.jpg", ziel + L"Bilder\\a.jpg"},
         0},
        {"a vanished file is left out and counted", {L"C:\\a\\weg.jpg", L"C:\\a\\da.jpg"}, {L"C:\\a\\da.jpg"},
         {ziel + L"a\\da.jpg"}, 1},
        {"a drive root's file goes under the drive letter", {L"E:\\bild.jpg"}, {L"E:\\bild.jpg"}, {ziel + L"E\\bild.jpg"}, 0},
        {"nothing", {}, {}, {}, 0},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.fall);
        const qx::Sammelliste liste = qx::SammellisteBilden(fall.pfade, L"D:\\Fotos", ziel, vorhanden);
        // Sources and targets belong together by position, so both lists must keep the order of
        // the rows.
        EXPECT_EQ(Teile(liste.Quellen), fall.quellen);
        EXPECT_EQ(Teile(liste.Ziele), fall.ziele);
        // Only listed files count here. A vanished file goes into Fehlend, while empty rows,
        // folder rows and files already in the chosen folder appear in neither number.
        EXPECT_EQ(liste.Dateien, static_cast<int>(fall.quellen.size()));
        EXPECT_EQ(liste.Fehlend, fall.fehlend);
    }
    // Stopped at the second row: nothing to copy.
    const qx::Sammelliste halb = qx::SammellisteBilden({L"C:\\a\\1.jpg", L"C:\\a\\2.jpg"}, L"D:\\Fotos", ziel, vorhanden,
                                                       [](std::size_t fertig, std::size_t) { return fertig < 1; });
    // The callback answers false once fertig reaches 1, and the result carries the stop in
    // Abgebrochen.
    EXPECT_TRUE(halb.Abgebrochen);
}

// The report after the copy names what did not arrive and counts what was gone; nothing
// when all arrived; a long list is cut.
TEST(Sammelkopie, BerichtNenntNichtKopierteUndFehlende)
{
    // 21 paths are one more than the report lists.
    std::vector<std::wstring> viele;
    for (int i = 1; i <= 21; ++i)
        viele.push_back(L"C:\\a\\" + std::to_wstring(i) + L".jpg");
    std::wstring zwanzig;
    // The expected text names the first 20 only; the heading still says 21, and "..." stands for
    // the rest.
    for (int i = 0; i < 20; ++i)
        zwanzig += viele[i] + L"\r\n";
    // Each part appears only when it has something to report, and a blank line separates them when
    // both do.
    const struct {
        const char* fall;
        std::vector<std::wstring> nichtKopiert;
        int fehlend;
        std::wstring bericht;
    } faelle[] = {
        {"all copied", {}, 0, L""},
        {"one copy missing", {L"C:\\a\\1.jpg"}, 0, L"1 Datei(en) nicht kopiert:\r\nC:\\a\\1.jpg\r\n"},
        {"files gone", {}, 2, L"2 Datei(en) nicht gefunden\r\n(Umbenannt, verschoben, gelöscht...?)"},
        {"both", {L"C:\\a\\1.jpg"}, 1,
         L"1 Datei(en) nicht kopiert:\r\nC:\\a\\1.jpg\r\n\r\n1 Datei(en) nicht gefunden\r\n(Umbenannt, verschoben, gelöscht...?)"},
        {"more than twenty", viele, 0, L"21 Datei(en) nicht kopiert:\r\n" + zwanzig + L"...\r\n"},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.fall);
        EXPECT_EQ(qx::Sammelbericht(fall.nichtKopiert, fall.fehlend), fall.bericht);
    }
}

}  // namespace
