/*
 * Exercises the settings store, which keeps text values in the registry below HKEY_CURRENT_USER,
 * ordered by product, section and key. The product name is shared state that the store calls work
 * on, so the fixture sets one of its own before each test and clears that tree afterwards. Most
 * checks write with SaveSetting and read back through the getters. Where the getters cannot show a
 * difference, such as a key that is gone against one that is merely empty, or a value that is not
 * text, the tests go to the registry directly.
 */
#include "common/runtime/einstellungen.h"

#include "common/runtime/programm.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <string>

namespace {

// Each test works in its own product tree, which it removes at the end.
class Einstellungen : public testing::Test {
protected:
    void SetUp() override
    {
        const auto* info = testing::UnitTest::GetInstance()->current_test_info();
        // The process id keeps two runs at the same time apart, and the test name keeps the tests
        // of one run apart. The test names are plain ASCII, so widening them character by
        // character gives the right text.
        produkt_ = L"QxTest_Einstellungen_" + std::to_wstring(GetCurrentProcessId()) + L"_" +
                   std::wstring(info->name(), info->name() + std::strlen(info->name()));
        ProgrammProduktnameSetzen(produkt_);
    }
    void TearDown() override
    {
        // DeleteAllSettings works on the product that is set at the moment. Tests here switch to
        // other names, so the own name is set again before anything is deleted.
        ProgrammProduktnameSetzen(produkt_);
        DeleteAllSettings();
        // The product key itself has to go, not just the sections below it.
        EXPECT_FALSE(SchluesselDa(L""));
    }

    // Whether the registry key of the product (or of a section below it) exists.
    bool SchluesselDa(const std::wstring& section) const
    {
        // The path is spelled out here rather than taken from the store, so a change of place in
        // the registry makes these tests fail.
        std::wstring pfad = L"Software\\VB and VBA Program Settings\\" + produkt_;
        if (!section.empty())
            pfad += L"\\" + section;
        HKEY hkey = nullptr;
        // Any failure to open counts as absent, not only a missing key.
        if (RegOpenKeyExW(HKEY_CURRENT_USER, pfad.c_str(), 0, KEY_READ, &hkey) != ERROR_SUCCESS)
            return false;
        RegCloseKey(hkey);
        return true;
    }

    std::wstring produkt_;
};

TEST_F(Einstellungen, FehlendesGibtDenStandard)
{
    EXPECT_EQ(GetSetting(L"Optionen", L"Design"), L"");
    EXPECT_EQ(GetSetting(L"Optionen", L"Design", L"4"), L"4");
    SaveSetting(L"Optionen", L"Anderer", L"x");
    EXPECT_EQ(GetSetting(L"Optionen", L"Design", L"4"), L"4");  // section there, key missing
    EXPECT_EQ(GetSetting(L"Fehlt", L"Anderer", L"7"), L"7");    // key name elsewhere
}

TEST_F(Einstellungen, SpeichernUndLesen)
{
    SaveSetting(L"Optionen", L"PfadProgramm", L"C:\\Programme\\Quendrix\\Quendrix.exe");
    EXPECT_TRUE(SchluesselDa(L"Optionen"));
    EXPECT_EQ(GetSetting(L"Optionen", L"PfadProgramm"), L"C:\\Programme\\Quendrix\\Quendrix.exe");

    SaveSetting(L"Optionen", L"PfadProgramm", L"neu");
    // The default differs from both saved texts, so the result shows that the second save replaced
    // the first and that the default was not used.
    EXPECT_EQ(GetSetting(L"Optionen", L"PfadProgramm", L"alt"), L"neu");

    // A stored empty text is a value, not a missing one.
    SaveSetting(L"Optionen", L"Leer", L"");
    EXPECT_EQ(GetSetting(L"Optionen", L"Leer", L"Standard"), L"");

    // 20000 characters take 40000 bytes, so a read through a small fixed buffer would fail or cut
    // the text.
    const std::wstring lang(20000, L'x');
    SaveSetting(L"Optionen", L"Lang", lang);
    EXPECT_EQ(GetSetting(L"Optionen", L"Lang"), lang);

    // NULs inside a value and at its end stay, in reading one value and a whole section.
    for (const std::wstring& mitNul : {std::wstring(L"a\0b", 3), std::wstring(L"a\0b\0\0", 5)}) {
        SaveSetting(L"Nul", L"Wert", mitNul);
        EXPECT_EQ(GetSetting(L"Nul", L"Wert"), mitNul);
        // Both rounds write the same key, so the section holds a single pair and at(0) is the
        // value just saved. The lengths 3 and 5 in the list are needed because a bare literal
        // would end at its first NUL and leave just "a".
        EXPECT_EQ(GetAllSettings(L"Nul").at(0).second, mitNul);
    }
}

TEST_F(Einstellungen, NamenOhneGrossKleinUndMitUmlauten)
{
    SaveSetting(L"Optionen", L"Schaltertöne", L"1");
    SaveSetting(L"Optionen", L"DiaFensterÜbergangseffekt", L"3");
    // Folding the case has to cover letters outside ASCII too: ö matches Ö here, and Ü matches ü
    // below.
    EXPECT_EQ(GetSetting(L"optionen", L"SCHALTERTÖNE"), L"1");
    EXPECT_EQ(GetSetting(L"Optionen", L"Schaltertöne"), L"1");
    EXPECT_EQ(GetSetting(L"OPTIONEN", L"diafensterübergangseffekt"), L"3");
    SaveSetting(L"Recent_Ordner", L"Recent00", L"C:\\Bücher\\Größe €");
    EXPECT_EQ(GetSetting(L"Recent_Ordner", L"recent00"), L"C:\\Bücher\\Größe €");
}

TEST_F(Einstellungen, EinzelnenSchluesselLoeschen)
{
    SaveSetting(L"Optionen", L"A", L"1");
    SaveSetting(L"Optionen", L"B", L"2");
    // The name is given in lower case on purpose: deleting ignores case just as reading does, and
    // B next to it must stay.
    DeleteSetting(L"Optionen", L"a");
    EXPECT_EQ(GetSetting(L"Optionen", L"A", L"weg"), L"weg");
    EXPECT_EQ(GetSetting(L"Optionen", L"B"), L"2");
    DeleteSetting(L"Optionen", L"gibtsnicht");  // nothing happens
    DeleteSetting(L"Fehlt", L"A");
    EXPECT_EQ(GetSetting(L"Optionen", L"B"), L"2");
}

TEST_F(Einstellungen, AbschnittLoeschen)
{
    SaveSetting(L"Recent_Ordner", L"Recent00", L"a");
    SaveSetting(L"Recent_Ordner", L"Recent01", L"b");
    SaveSetting(L"Optionen", L"Design", L"2");
    DeleteSetting(L"Recent_Ordner");
    // Without a key name the whole section goes, including its registry key. GetAllSettings alone
    // could not tell that from a section left empty.
    EXPECT_FALSE(SchluesselDa(L"Recent_Ordner"));
    EXPECT_TRUE(GetAllSettings(L"Recent_Ordner").empty());
    EXPECT_EQ(GetSetting(L"Optionen", L"Design"), L"2");
    DeleteSetting(L"Recent_Ordner");  // a second time: nothing happens
}

TEST_F(Einstellungen, AllesLoeschenNurEigenesProdukt)
{
    SaveSetting(L"Optionen", L"Design", L"2");
    SaveSetting(L"Recent_Dateien", L"Recent00", L"x");

    const std::wstring eigenes = produkt_;
    // The neighbour's name begins with the full name of the own product, so a deletion that
    // matched by prefix would take it along and the check for "9" below would fail.
    ProgrammProduktnameSetzen(eigenes + L"_Nachbar");
    SaveSetting(L"Optionen", L"Design", L"9");
    ProgrammProduktnameSetzen(eigenes);

    DeleteAllSettings();
    EXPECT_FALSE(SchluesselDa(L""));
    EXPECT_EQ(GetSetting(L"Optionen", L"Design", L"0"), L"0");

    ProgrammProduktnameSetzen(eigenes + L"_Nachbar");
    EXPECT_EQ(GetSetting(L"Optionen", L"Design"), L"9");
    // TearDown clears the own product only, so the neighbour's tree has to be removed here while
    // its name is set.
    DeleteAllSettings();
    ProgrammProduktnameSetzen(eigenes);
}

// Empty names never reach the keys above a section or the product.
TEST_F(Einstellungen, LeereNamenBleibenFolgenlos)
{
    SaveSetting(L"Optionen", L"Design", L"2");
    // In the registry an empty subkey name means the key above and an empty value name means a
    // key's default value. Taken literally, these calls could hit more than one setting, so the
    // stored "2" must outlast all three.
    DeleteSetting(L"");
    DeleteSetting(L"", L"Design");
    DeleteSetting(L"Optionen", L"");
    EXPECT_EQ(GetSetting(L"Optionen", L"Design"), L"2");

    SaveSetting(L"", L"Design", L"5");
    SaveSetting(L"Optionen", L"", L"5");
    // The default "s" comes back instead of the "5" saved above, which shows that saving under an
    // empty section or key name stores nothing.
    EXPECT_EQ(GetSetting(L"", L"Design", L"s"), L"s");
    EXPECT_EQ(GetSetting(L"Optionen", L"", L"s"), L"s");
    EXPECT_TRUE(GetAllSettings(L"").empty());

    const std::wstring eigenes = produkt_;
    // With no product name the path would end at the key that the products share. Deleting and
    // saving must both do nothing then: the "7" is not found afterwards, and the own product still
    // has its "2".
    ProgrammProduktnameSetzen(L"");
    DeleteAllSettings();
    SaveSetting(L"Optionen", L"Design", L"7");
    EXPECT_EQ(GetSetting(L"Optionen", L"Design", L"s"), L"s");
    ProgrammProduktnameSetzen(eigenes);
    EXPECT_EQ(GetSetting(L"Optionen", L"Design"), L"2");
}

TEST_F(Einstellungen, AlleEinstellungenEinesAbschnitts)
{
    EXPECT_TRUE(GetAllSettings(L"Recent_Filter").empty());
    SaveSetting(L"Recent_Filter", L"Recent01", L"*.txt");
    SaveSetting(L"Recent_Filter", L"Recent00", L"*.jpg");
    SaveSetting(L"Recent_Filter", L"Recent02", L"");
    const auto paare = GetAllSettings(L"recent_filter");
    ASSERT_EQ(paare.size(), 3u);
    // The store lists values in its own order; every pair must be there once.
    for (const auto& [key, value] : paare)
        EXPECT_EQ(GetSetting(L"Recent_Filter", key, L"?"), value);
    // A semicolon follows each name, so a search for "Recent00;" cannot match a longer name that
    // merely begins that way.
    std::wstring keys;
    for (const auto& paar : paare)
        keys += paar.first + L";";
    for (const wchar_t* key : {L"Recent00;", L"Recent01;", L"Recent02;"})
        EXPECT_NE(keys.find(key), std::wstring::npos) << keys;
}

// Values of every length come whole, and a value that is not text is left out.
TEST_F(Einstellungen, AbschnittMitLangenUndFremdenWerten)
{
    const std::wstring lang(20000, L'y');
    SaveSetting(L"Gemischt", L"Kurz", L"k");
    SaveSetting(L"Gemischt", L"Lang", lang);
    SaveSetting(L"Gemischt", L"Leer", L"");
    const DWORD zahl = 7;
    // SaveSetting stores text, so the number is written straight to the registry, into the section
    // that the saves above have created.
    ASSERT_EQ(RegSetKeyValueW(HKEY_CURRENT_USER,
                              (L"Software\\VB and VBA Program Settings\\" + produkt_ + L"\\Gemischt").c_str(),
                              L"Zahl", REG_DWORD, &zahl, sizeof zahl),
              ERROR_SUCCESS);
    const auto paare = GetAllSettings(L"Gemischt");
    // Four values are stored, but the REG_DWORD one is skipped. The count must hold before the
    // loop, which would pass without a check on an empty list.
    ASSERT_EQ(paare.size(), 3u);
    for (const auto& [key, value] : paare) {
        EXPECT_NE(key, L"Zahl");
        // The last branch stands for the key "Leer", whose value is the empty text.
        EXPECT_EQ(value, key == L"Lang" ? lang : key == L"Kurz" ? L"k" : L"") << key;
    }
}

struct ZahlFall {
    const wchar_t* gespeichert;  // nullptr: not stored
    long standard;
    long erwartet;
};

TEST_F(Einstellungen, ZahlLesen)
{
    // A missing and an empty value both give the default, while text that holds no number gives 0
    // even though the default is 5. Otherwise the leading number counts: "2.5" gives 2, and "&HFF"
    // is read as hexadecimal, 15 * 16 + 15 = 255.
    const ZahlFall faelle[] = {
        {nullptr, 12, 12},
        {L"", 12, 12},
        {L"20", 12, 20},
        {L"0", 12, 0},
        {L"-1", 0, -1},
        {L"12632256", 0, 12632256},
        {L" 3 ", 0, 3},
        {L"abc", 5, 0},       // text without a number reads as 0, as Val does
        {L"2.5", 0, 2},
        {L"&HFF", 0, 255},
    };
    for (const ZahlFall& fall : faelle) {
        SCOPED_TRACE(testing::Message() << (fall.gespeichert ? fall.gespeichert : L"(nicht gespeichert)"));
        // Clears what the row before has stored. Without this, a row with nullptr would read that
        // old value instead of the default.
        DeleteSetting(L"Optionen", L"Zahl");
        if (fall.gespeichert)
            SaveSetting(L"Optionen", L"Zahl", fall.gespeichert);
        EXPECT_EQ(GetSettingZahl(L"Optionen", L"Zahl", fall.standard), fall.erwartet);
    }
}

// A value written by another tool in a non-text form reads as missing.
TEST_F(Einstellungen, NichtTextWertGibtStandard)
{
    // Creates the section key, because RegOpenKeyExW below opens an existing key and does not make
    // one.
    SaveSetting(L"Optionen", L"Anker", L"1");
    HKEY hkey = nullptr;
    const std::wstring pfad = L"Software\\VB and VBA Program Settings\\" + produkt_ + L"\\Optionen";
    ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, pfad.c_str(), 0, KEY_SET_VALUE, &hkey), ERROR_SUCCESS);
    const DWORD wert = 5;
    RegSetValueExW(hkey, L"Dword", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&wert), sizeof wert);
    RegCloseKey(hkey);
    EXPECT_EQ(GetSetting(L"Optionen", L"Dword", L"s"), L"s");
    // The default 9 is expected, not the stored 5: a REG_DWORD is not converted, even when a
    // number is asked for.
    EXPECT_EQ(GetSettingZahl(L"Optionen", L"Dword", 9), 9);
}

}  // namespace
