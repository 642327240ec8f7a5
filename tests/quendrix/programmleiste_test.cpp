#include "quendrix/programme/programmleiste.h"

#include <gtest/gtest.h>

#include <set>

namespace {

const qx::Programmordner kOrdner{L"C:\\windows", L"C:\\Programme", L"C:\\windows\\system32", L"C:\\Temp\\Quendrix\\"};

std::vector<std::wstring> Pfade(const std::vector<qx::Leistenprogramm>& leiste)
{
    std::vector<std::wstring> pfade;
    for (const auto& p : leiste)
        pfade.push_back(p.Pfad);
    return pfade;
}

// With defaults off and nothing stored, the toolbar shows the browser's sample document
// only; stored paths are taken unchecked and labelled by their file name; a path stored
// twice gets one button at its lower slot.
TEST(Programmleiste, OhneVorgabenNurDerBrowser)
{
    const auto nichts = [](const std::wstring&) { return false; };
    auto leiste = qx::Programmleiste({}, false, kOrdner, nichts);
    ASSERT_EQ(leiste.size(), 1u);
    EXPECT_EQ(leiste[0].Pfad, L"C:\\Temp\\Quendrix\\datei.htm");
    EXPECT_EQ(leiste[0].Label, qx::kBrowserLabel);
    EXPECT_TRUE(leiste[0].Musterdokument);

    std::vector<std::wstring> gespeichert(21);
    gespeichert[3] = L"D:\\Werkzeug\\Edit.exe";
    gespeichert[9] = L"d:\\werkzeug\\edit.EXE";
    gespeichert[12] = L"D:\\Fehlt\\weg.exe";
    leiste = qx::Programmleiste(gespeichert, false, kOrdner, nichts);
    EXPECT_EQ(Pfade(leiste), (std::vector<std::wstring>{L"C:\\Temp\\Quendrix\\datei.htm", L"D:\\Werkzeug\\Edit.exe",
                                                        L"D:\\Fehlt\\weg.exe"}));
    EXPECT_EQ(leiste[1].Platz, 3);
    EXPECT_EQ(leiste[1].Label, L"Edit.exe");
    EXPECT_FALSE(leiste[1].Musterdokument);
    EXPECT_EQ(qx::Leistentipp(leiste[1]), L"3.Edit.exe ...mit Datei öffnen. Werkzeug");
}

// With defaults on, every sample document gets its own button; a default program whose
// file is missing gets none.
TEST(Programmleiste, VorgabenMitMusterdokumentenUndVorhandenenProgrammen)
{
    const std::set<std::wstring> da = {L"C:\\windows\\system32\\notepad.exe", L"C:\\windows\\notepad.exe"};
    const auto leiste = qx::Programmleiste({}, true, kOrdner, [&](const std::wstring& p) { return da.count(p) > 0; });
    ASSERT_EQ(leiste.size(), 9u);
    const wchar_t* const endungen[] = {L"htm", L"doc", L"rtf", L"txt", L"xls", L"bmp", L"jpg"};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(leiste[static_cast<size_t>(i)].Pfad, std::wstring(L"C:\\Temp\\Quendrix\\datei.") + endungen[i]);
        EXPECT_TRUE(leiste[static_cast<size_t>(i)].Musterdokument);
    }
    EXPECT_EQ(leiste[5].Label.substr(0, 5), L"Bild ");
    EXPECT_EQ(leiste[6].Label.substr(0, 5), L"Bild ");
    EXPECT_EQ(leiste[7].Platz, 12);
    EXPECT_EQ(leiste[7].Label, L"notepad.exe");
    EXPECT_EQ(leiste[8].Platz, 20);
}

}  // namespace
