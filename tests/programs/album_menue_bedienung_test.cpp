#include "common/dialogs/dialoge.h"
#include "common/runtime/utf8.h"
#include "tests/support/programmbedienung.h"
#include "tests/support/warten.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

// The album entries of the main window's file menu, opened through the menu bar with the
// mouse as a user opens them.
namespace {

using P = Programmbedienung;

std::string Inhalt(const std::wstring& pfad)
{
    std::ifstream datei(std::filesystem::path(pfad), std::ios::binary);
    return {std::istreambuf_iterator<char>(datei), std::istreambuf_iterator<char>()};
}

bool Vorhanden(const std::wstring& pfad) { return GetFileAttributesW(pfad.c_str()) != INVALID_FILE_ATTRIBUTES; }

// The file menu's entry of the temporary album, naming the pictures per page.
std::wstring Cacheeintrag(const std::wstring& anzahl)
{
    return L"Album" + std::wstring(15, L' ') + L"Einstellungen Anzahl Bilder: " + anzahl;
}

class AlbumMenueBedienungExklusiv : public testing::Test {
protected:
    // 13 pictures in a folder of the fixture, read into the main window's list.
    void SetUp() override
    {
        for (int i = 1; i <= 13; ++i) {
            wchar_t name[32];
            swprintf(name, 32, L"fotos\\Foto%02d.JPG", i);
            programm.Datei(name, "x");
        }
        ordner = programm.Ordner() + L"\\fotos";
        wchar_t puffer[MAX_PATH] = L"";
        GetTempPathW(MAX_PATH, puffer);
        temp = puffer;
        for (const wchar_t* seite : {L"album-quendrix001.html", L"album-quendrix002.html"})
            DeleteFileW((temp + seite).c_str());
        ASSERT_TRUE(programm.Starten());
        ASSERT_TRUE(programm.Eingeben(P::MitTipp(L"Eingabe + Abschlußtaste / Menü"), ordner));
        programm.Taste(VK_RETURN);
        EXPECT_TRUE(WartenBis(
            [&] {
                for (const P::Ort& ort : programm.Orte())
                    if (ort.Gezeigt && ort.Tipp == L"Neu einlesen / Liste" && ort.Caption.find(L"fotos") != std::wstring::npos)
                        return true;
                return false;
            },
            "the folder read"));
    }

    void TearDown() override
    {
        for (const wchar_t* seite : {L"album-quendrix001.html", L"album-quendrix002.html"})
            DeleteFileW((temp + seite).c_str());
    }

    // How often the program started (recorded) a file whose command line holds the text.
    int Starts(const std::wstring& teil)
    {
        int n = 0;
        for (const P::Protokollzeile& zeile : programm.Protokoll())
            if (!zeile.empty() && zeile[0] == L"Start" && zeile.back().find(teil) != std::wstring::npos)
                ++n;
        return n;
    }

    P programm;
    std::wstring ordner;
    std::wstring temp;
};

// Pictures per page: a refused number is answered with the error and changes nothing, a
// number taken shows in the menu and splits the temporary album (F8's entry) into pages of
// that many pictures in the temp folder, linked by file addresses; the first page is opened.
TEST_F(AlbumMenueBedienungExklusiv, BilderProSeiteUndTemporaeresAlbum)
{
    const std::wstring frage = L"Anzahl Bilder pro Albumseite.";
    programm.Antwort(L"InputBox", frage, L"0");
    programm.Antwort(L"MsgBox", L"Eingabe-Fehler.", vbOK);
    ASSERT_TRUE(programm.Menue({L"Datei", L"Einstellungen", L"Album: Bilder pro Seite..."}));
    EXPECT_TRUE(WartenBis([&] { return programm.Protokolliert({L"Frage", L"MsgBox", L"Eingabe-Fehler."}); }, "the refusal"));
    ASSERT_TRUE(programm.Menue({L"Datei", Cacheeintrag(L"30")})) << "the number kept";
    const std::wstring erste = temp + L"album-quendrix001.html", zweite = temp + L"album-quendrix002.html";
    EXPECT_TRUE(WartenBis([&] { return Starts(L"album-quendrix001.html") == 1; }, "the album opened"));
    EXPECT_NE(Inhalt(erste).find("Foto13.JPG"), std::string::npos) << "one page";
    EXPECT_FALSE(Vorhanden(zweite));

    programm.Antwort(L"InputBox", frage, L"12");
    ASSERT_TRUE(programm.Menue({L"Datei", L"Einstellungen", L"Album: Bilder pro Seite..."}));
    ASSERT_TRUE(programm.Menue({L"Datei", Cacheeintrag(L"12")}));
    EXPECT_TRUE(WartenBis([&] { return Starts(L"album-quendrix001.html") == 2; }, "the album opened again"));
    EXPECT_NE(Inhalt(zweite).find("Foto13.JPG"), std::string::npos);
    const std::string seite = Inhalt(erste);
    EXPECT_NE(seite.find("Foto12.JPG"), std::string::npos);
    EXPECT_EQ(seite.find("Foto13.JPG"), std::string::npos) << "twelve pictures on the first page";
    EXPECT_NE(seite.find("file:///"), std::string::npos) << "the pictures linked by their addresses";
    programm.Bildschirmfoto(L"hauptfenster_album_temp");
}

// "Album speichern unter...": the album goes beside the pictures under the chosen name with
// bare links, the list turns to its first page; chosen again, the name taken gets "_" once
// the user accepts the free name.
TEST_F(AlbumMenueBedienungExklusiv, AlbumSpeichernUnterInDenOrdner)
{
    const std::wstring wahl = ordner + L"\\Album-Quendrix.html";
    programm.Antwort(L"DateiSpeichern", L"Album speichern", wahl);
    ASSERT_TRUE(programm.Menue({L"Datei", L"Album speichern unter..."}));
    const std::wstring erste = ordner + L"\\album-quendrix001.html";
    EXPECT_TRUE(WartenBis([&] { return Inhalt(erste).find("Foto13.JPG") != std::string::npos; }, "the album in the folder"));
    EXPECT_NE(Inhalt(erste).find("href=\"foto01.jpg\"><img src=\"foto01.jpg\""), std::string::npos);
    EXPECT_EQ(Inhalt(erste).find("file:///"), std::string::npos);
    EXPECT_TRUE(WartenBis(
        [&] {
            const auto zeile = programm.Finden(P::MitTipp(L"Eingabe + Abschlußtaste / Menü"));
            return zeile && zeile->Caption.ends_with(L"album-quendrix001.html");
        },
        "the address line on the first page"));

    programm.Antwort(L"DateiSpeichern", L"Album speichern", wahl);
    programm.Antwort(L"MsgBox", L"Album-Quendrix_.html\r\nDieser Name ist noch frei. Übernehmen?", vbOK);
    ASSERT_TRUE(programm.Menue({L"Datei", L"Album speichern unter..."}));
    EXPECT_TRUE(WartenBis([&] { return Inhalt(ordner + L"\\album-quendrix_001.html").find("Foto13.JPG") != std::string::npos; },
                          "the second album under the free name"));
    programm.Bildschirmfoto(L"hauptfenster_album_gespeichert");
}

}  // namespace
