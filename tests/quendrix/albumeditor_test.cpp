#include "shared_windows/album/form2_diaordner.h"
#include "tests/quendrix/hauptfenster_fixture.h"
#include "tests/support/recording_starter.h"

#include "common/kit/fenster.h"
#include "common/util/pfade.h"
#include "common/util/texte.h"

#include <string>

namespace {

class AlbumEditor : public HauptfensterTest {
protected:
    void SetUp() override
    {
        Starten();
        ordner = basis.Ordner(L"Urlaub") + L"\\";
        for (int i = 1; i <= 61; ++i) {
            wchar_t name[16];
            swprintf(name, 16, L"bild%02d.jpg", i);
            std::string bytes(1000, 'x');
            HANDLE h = CreateFileW((ordner + name).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
            DWORD n = 0;
            WriteFile(h, bytes.data(), 1000, &n, nullptr);
            CloseHandle(h);
        }
        for (const wchar_t* name : {L"a.txt", L"b.txt", L"c.txt"})
            TextdateiSchreiben(ordner + name, L"x", true);
    }

    void TearDown() override
    {
        if (kit::Fenster<Form2_DiaOrdner>().Loaded())
            kit::Fenster<Form2_DiaOrdner>().Unload();
    }

    Form2_DiaOrdner& Oeffnen()
    {
        form1->Eingabefeld().Text(ordner);
        form1->AlbumfensterZeigen();
        auto& album = kit::Fenster<Form2_DiaOrdner>();
        // The window reads its start entry when it becomes active; beside other tests it
        // may not get the foreground.
        if (!album.Tag.empty())
            album.Form_Activate();
        EXPECT_TRUE(WartenBis([&] { return album.ListView1.ListItems.Count() > 0; }, "the folder in the list"));
        return album;
    }

    static void Klick(Listenknopf& knopf, int button = kit::vbLeftButton) { knopf.MouseUp(button, 0, 0, 0); }

    std::wstring ordner;
};

}  // namespace

// "*.jpg" over 61 pictures and 3 texts: the counts, the album button, the caption; the
// temporary album writes three pages into the temp folder and opens the first.
TEST_F(AlbumEditor, FiltertZaehltUndZeigtDasAlbum)
{
    RecordingStarter starter;
    Form2_DiaOrdner& album = Oeffnen();
    album.Text3.Text(L"*.jpg");
    Klick(album.Command1(4));
    EXPECT_EQ(album.ListView1.ListItems.Count(), 61);
    EXPECT_EQ(album.Label3.Caption(), L"Filter: 61 von 64 Dateien, 3 S. 0,1 MB");
    EXPECT_EQ(album.Label4.Caption(), L"3 Seiten");
    EXPECT_EQ(album.Command1(2).Caption(), L"&Album  (3 S.)");
    EXPECT_EQ(album.Caption(), L"Album: Urlaub  - " + Programm().Produktname);
    EXPECT_EQ(album.ListView1.ListItems(1).SmallIcon(), L"PUNKTKLEIN");

    Klick(album.Command1(2));
    const std::wstring basis = qx::Klein(qx::MitSchraegstrich(ProgrammTempOrdner(L"")) + L"album_" + Programm().Produktname + L"_");
    for (const wchar_t* nummer : {L"001", L"002", L"003"})
        EXPECT_TRUE(DateiVorhanden(basis + nummer + L".html")) << nummer;
    EXPECT_FALSE(DateiVorhanden(basis + L"004.html"));
    ASSERT_FALSE(starter.Aufrufe().empty());
    const StartAufruf& start = starter.Aufrufe().back();
    EXPECT_NE((start.Datei + start.Befehlszeile).find(L"_001.html"), std::wstring::npos);
    for (const wchar_t* nummer : {L"001", L"002", L"003"})
        DeleteFileW((basis + nummer + L".html").c_str());
}

// Saving into the folder: both questions answered OK, pages under the base name, the filter
// widened by them, the first page marked and offered to Open-with.
TEST_F(AlbumEditor, SpeichertInDenOrdner)
{
    RecordingStarter starter;
    Form2_DiaOrdner& album = Oeffnen();
    album.Text3.Text(L"*.jpg");
    Klick(album.Command1(4));
    dialoge.Erwarte(MsgBoxFrage{L"Albumseiten erstellen und in den Ordner speichern?", true}, vbOK);
    dialoge.Erwarte(MsgBoxFrage{L"Albumdateien in diesen Ordner speichern?", true}, vbOK);
    Klick(album.Command1(11));
    const std::wstring name = qx::Klein(L"albumseite_" + Programm().Produktname + L"_001.html");
    EXPECT_TRUE(DateiVorhanden(ordner + name));
    EXPECT_EQ(album.Text3.Text(), L"*.jpg;Albumseite_" + Programm().Produktname + L"_*.htm*");
    const kit::ListItem gewaehlt = album.ListView1.SelectedItem();
    ASSERT_TRUE(gewaehlt);
    EXPECT_EQ(qx::Klein(gewaehlt.Text()), name);
    ASSERT_FALSE(starter.Aufrufe().empty());
    EXPECT_NE(starter.Aufrufe().back().Befehlszeile.find(L"OpenAs_RunDLL"), std::wstring::npos);
}

// Pictures per page: whole numbers from 1 only; more than 100 asks first.
TEST_F(AlbumEditor, BilderProSeiteEingeben)
{
    Form2_DiaOrdner& album = Oeffnen();
    for (const wchar_t* falsch : {L"0", L"abc", L"-3", L"0.5"}) {
        dialoge.Erwarte(EingabeFrage{L"Anzahl eingeben:"}, std::wstring(falsch));
        dialoge.Erwarte(MsgBoxFrage{L"Fehler. Abbruch", true}, vbOK);
        album.Label2.Click();
        EXPECT_EQ(GetSetting(L"Optionen", L"AlbumbilderproSeite"), L"") << falsch;
    }
    dialoge.Erwarte(EingabeFrage{L"Anzahl eingeben:"}, std::wstring(L"100"));
    album.Label2.Click();
    EXPECT_EQ(GetSetting(L"Optionen", L"AlbumbilderproSeite"), L"100");
    dialoge.Erwarte(EingabeFrage{L"Anzahl eingeben:"}, std::wstring(L"101"));
    dialoge.Erwarte(MsgBoxFrage{L"Übernehmen?", true}, vbOK);
    album.Label2.Click();
    EXPECT_EQ(GetSetting(L"Optionen", L"AlbumbilderproSeite"), L"101");
    EXPECT_EQ(album.Label2.Caption(), L"1 Seite = 101 Bilder");
}

// The page mark frames one caption once after two switches; closing stores the three keys
// and removes the preview page.
TEST_F(AlbumEditor, SeitenwechselUndSchliessen)
{
    Form2_DiaOrdner& album = Oeffnen();
    album.AlbumDiaSeiteZeigen(2);
    album.AlbumDiaSeiteZeigen(2);
    EXPECT_EQ(album.mnuAlbumDiaSeite2.Caption(), L">2.Diaschau-erstellen<");
    EXPECT_EQ(album.mnuAlbumDiaSeite1.Caption(), L"1.Album");
    album.AlbumDiaSeiteZeigen(1);
    EXPECT_EQ(album.mnuAlbumDiaSeite1.Caption(), L">1.Album<");
    album.ListView1.SelectedItem(album.ListView1.ListItems(1));
    Klick(album.Command1(8));
    const std::wstring vorschau = qx::MitSchraegstrich(ProgrammTempOrdner(Programm().Produktname)) + L"~VorschaufensterAlbum.html";
    EXPECT_TRUE(DateiVorhanden(vorschau));
    album.Unload();
    EXPECT_FALSE(DateiVorhanden(vorschau));
    EXPECT_EQ(qx::Klein(qx::MitSchraegstrich(GetSetting(L"Optionen", L"LetzerAlbumOrdner"))), qx::Klein(ordner));
    EXPECT_EQ(GetSetting(L"Optionen", L"LetzerAlbumFilter"), L"*.*");
    EXPECT_EQ(GetSetting(L"Optionen", L"LetzerAlbumFilterSchalter"), L"0");
}
