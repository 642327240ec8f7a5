#include "common/dialogs/dialoge.h"
#include "tests/support/programmbedienung.h"
#include "tests/support/warten.h"

#include <gtest/gtest.h>

#include <string>

// The copier driven as a user drives it, in the built program: opened by the main window's
// toolbar key, its lists saved into the settings file and reset through the keys of its menu.
namespace {

using P = Programmbedienung;

class KopiererBedienungExklusiv : public testing::Test {
protected:
    // Opens the copier and waits until both panes' first readings wrote their count labels
    // (input during a reading asks whether to go on).
    HWND Oeffnen()
    {
        std::optional<P::Ort> knopf;
        EXPECT_TRUE(WartenBis([&] {
            return (knopf = programm.Finden([](const P::Ort& o) { return o.Klasse == L"Knopf:ABKopierer"; }))
                       .has_value() && knopf->Gezeigt;
        }, "the toolbar key ABKopierer"));
        if (!knopf)
            return nullptr;
        programm.Klicken(*knopf);
        HWND kopierer = nullptr;
        EXPECT_TRUE(WartenBis([&] { return (kopierer = programm.Fenster(L"ABKopierer - ")) != nullptr; }, "the copier"));
        const auto lesungen = [&] {
            int n = 0;
            for (const P::Ort& ort : programm.Orte(kopierer))
                n += ort.Gezeigt && ort.Caption.find(L" Datei(en) =") != std::wstring::npos;
            return n;
        };
        EXPECT_TRUE(WartenBis([&] { return lesungen() == 2; }, "both panes' first readings"));
        EXPECT_TRUE(WartenBis([&] { return GetForegroundWindow() == kopierer; }, "the copier in front"));
        return kopierer;
    }

    // The path the closing question of the save named.
    std::wstring GespeichertIn() const
    {
        for (const P::Protokollzeile& zeile : programm.Protokoll())
            if (zeile.size() > 2 && zeile[0] == L"Frage" && zeile[2].find(L"Gespeichert in") != std::wstring::npos) {
                const std::wstring& text = zeile[2];
                const size_t anfang = text.find(L"Gespeichert in") + 14;
                const size_t ende = text.find(L"Vorgang beendet.");
                std::wstring pfad = text.substr(anfang, ende == std::wstring::npos ? std::wstring::npos : ende - anfang);
                std::erase_if(pfad, [](wchar_t z) { return z == L'\r' || z == L'\n' || z == L' '; });
                return pfad;
            }
        return L"";
    }

    P programm;
};

TEST_F(KopiererBedienungExklusiv, EinstellungenUeberDieMenuetastenGespeichert)
{
    ASSERT_TRUE(programm.Starten());
    ASSERT_NE(Oeffnen(), nullptr);
    programm.Antwort(L"MsgBox", L" Programm-Einstellungen als Datei speichern?", vbOK);
    programm.Antwort(L"MsgBox", L"Gespeichert in", vbCancel);
    // "&Datei" opened, its last entry "Einstellungen..." reached from the top, the submenu
    // opened and its first entry chosen.
    for (WORD taste : {VK_MENU, VK_DOWN, VK_UP, VK_RIGHT, VK_RETURN})
        programm.Taste(taste);
    std::wstring datei;
    ASSERT_TRUE(WartenBis([&] { return !(datei = GespeichertIn()).empty(); }, "the save's closing question"));
    EXPECT_TRUE(datei.ends_with(L"Quendrix-ABKopierer_Einstellungen.txt")) << std::string(datei.begin(), datei.end());
    // A program folder the program cannot name (the build folder reached as a Unix path) leaves
    // the file in its current folder, the fixture folder.
    if (datei.find(L'\\') == std::wstring::npos)
        datei = programm.Ordner() + L"\\" + datei;
    EXPECT_NE(GetFileAttributesW(datei.c_str()), INVALID_FILE_ATTRIBUTES) << std::string(datei.begin(), datei.end());

    // The last entry of the submenu resets the lists; No keeps the file.
    programm.Antwort(L"MsgBox", L"Einstellungen zurück setzen (Neuzustand)", vbNo);
    programm.Antwort(L"MsgBox", L"Fertig", vbOK);
    for (WORD taste : {VK_MENU, VK_DOWN, VK_UP, VK_RIGHT})
        programm.Taste(taste);
    for (int i = 0; i < 6; ++i)
        programm.Taste(VK_DOWN);
    programm.Taste(VK_RETURN);
    EXPECT_TRUE(WartenBis([&] { return programm.Protokolliert({L"Frage", L"MsgBox", L"Fertig"}); }, "the reset's notice"));
    EXPECT_NE(GetFileAttributesW(datei.c_str()), INVALID_FILE_ATTRIBUTES);
    DeleteFileW(datei.c_str());
}

}  // namespace
