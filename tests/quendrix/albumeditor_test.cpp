#include "shared_windows/album/form2_diaordner.h"
#include "shared_windows/diaschau/form2_diafenster.h"
#include "tests/quendrix/hauptfenster_fixture.h"
#include "tests/support/eingabe.h"
#include "tests/support/recording_starter.h"

#include "common/kit/fenster.h"
#include "common/runtime/format.h"
#include "common/util/pfade.h"
#include "common/util/textdateien.h"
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
        JetztUhrSetzen(nullptr);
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

// The title preview, the file preview and the slide-show preview ask before they connect to
// a web address; Cancel keeps them off it.
TEST_F(AlbumEditor, WebansichtenFragenVorWebadressen)
{
    Form2_DiaOrdner& album = Oeffnen();
    for (qx::Webansicht* ansicht : {album.WebBrowser1.get(), album.WebBrowser2.get(), album.WebBrowserAutoDia.get()}) {
        ASSERT_TRUE(ansicht && ansicht->BeforeNavigate2);
        dialoge.Erwarte(MsgBoxFrage{L"http://beispiel.de/\r\n\r\nVerbindungsaufbau erlauben?\r\n", false}, vbCancel);
        bool cancel = false;
        ansicht->BeforeNavigate2(L"http://beispiel.de/", cancel);
        EXPECT_TRUE(cancel);
    }
}

namespace {

SYSTEMTIME testuhr{2026, 12, 5, 18, 10, 0, 0, 0};
SYSTEMTIME Testuhr() { return testuhr; }

}  // namespace

// The auto-advance steps one row every third new clock second and stops after the last
// row, giving its button back the face colour and colouring the next button red.
TEST_F(AlbumEditor, DiaWeiterJedeDritteSekundeBisZumEnde)
{
    Form2_DiaOrdner& album = Oeffnen();
    album.Text3.Text(L"bild01.jpg;bild02.jpg;bild03.jpg");
    Klick(album.Command1(4));
    ASSERT_EQ(album.ListView1.ListItems.Count(), 3);
    album.ListView1.SelectedItem(album.ListView1.ListItems(1));
    Klick(album.Command1(8));
    JetztUhrSetzen(Testuhr);
    testuhr.wSecond = 0;
    Klick(album.CommandWeb1(1));
    ASSERT_TRUE(album.TimerDia1.Enabled());
    const int erwartet[] = {1, 1, 2, 2, 2, 3, 3, 3, 3};  // the selected row after each new second
    for (int sekunde = 0; sekunde < 9; ++sekunde) {
        testuhr.wSecond = static_cast<WORD>(sekunde);
        EXPECT_TRUE(WartenBis([&] { return album.TimerDia1.Tag == FormatDatum(testuhr, L"hh:nn:ss") || !album.TimerDia1.Enabled(); },
                              "the timer at the new second"));
        ASSERT_TRUE(album.ListView1.SelectedItem());
        EXPECT_EQ(album.ListView1.SelectedItem().Index(), erwartet[sekunde]) << sekunde;
    }
    EXPECT_FALSE(album.TimerDia1.Enabled());
    EXPECT_EQ(album.CommandWeb1(1).BackColor(), static_cast<COLORREF>(kit::vbButtonFace));
    EXPECT_EQ(album.CommandWeb1(4).BackColor(), RGB(255, 0, 0));
}

// The slide-show window opens maximized over the screen: alone.
class AlbumEditorDiaExklusiv : public AlbumEditor {};

// The slide button opens the slide-show window on the album folder, playing the list from
// its selected row.
TEST_F(AlbumEditorDiaExklusiv, DiaknopfOeffnetDasDiafensterAufDerGewaehltenZeile)
{
    Form2_DiaOrdner& album = Oeffnen();
    album.Text3.Text(L"bild01.jpg;bild02.jpg;bild03.jpg");
    Klick(album.Command1(4));
    ASSERT_EQ(album.ListView1.ListItems.Count(), 3);
    album.ListView1.SelectedItem(album.ListView1.ListItems(2));
    Klick(album.Command1(9));
    auto& dia = kit::Fenster<Form2_DiaFenster>();
    EXPECT_TRUE(WartenBis([&] { return dia.Loaded() && !dia.AlbumOrdner.empty(); }, "the slide-show window"));
    EXPECT_EQ(dia.AlbumOrdner, album.AlbumOrdner);
    EXPECT_EQ(dia.AlbumListe, &album.ListView1);
    EXPECT_EQ(dia.LabelPosInfo.Caption(), L"2 von 3  bild02.jpg");
    dia.Unload();
}

// As a user: the slide button clicked with the mouse opens the slide-show window on the
// selected row.
TEST_F(AlbumEditorDiaExklusiv, DiaknopfPerMausklick)
{
    Form2_DiaOrdner& album = Oeffnen();
    album.Text3.Text(L"bild01.jpg;bild02.jpg;bild03.jpg");
    Klick(album.Command1(4));
    ASSERT_EQ(album.ListView1.ListItems.Count(), 3);
    album.ListView1.SelectedItem(album.ListView1.ListItems(3));
    ASSERT_TRUE(WartenBis([&] {
        SetForegroundWindow(album.hWnd());
        return GetForegroundWindow() == album.hWnd();
    }, "the album editor in front"));
    MausKlick(FensterMitte(album.Command1(9).hWnd()));
    auto& dia = kit::Fenster<Form2_DiaFenster>();
    ASSERT_TRUE(WartenBis([&] { return dia.Loaded() && dia.LabelPosInfo.Caption() == L"3 von 3  bild03.jpg"; },
                          "the slide-show window on the selected row"));
    EXPECT_EQ(dia.AlbumOrdner, album.AlbumOrdner);
    dia.Unload();
}

// A start entry naming a file the filter leaves out widens the filter by its extension, reads
// the folder and marks the file; a folder as start entry leaves the filter alone.
TEST_F(AlbumEditor, StarteintragErweitertDenFilterUndMarkiert)
{
    Form2_DiaOrdner& album = Oeffnen();
    album.Text3.Text(L"*.png");
    Klick(album.Command1(4));
    EXPECT_EQ(album.ListView1.ListItems.Count(), 0);
    album.Tag = ordner + L"bild07.jpg";
    album.Form_Activate();
    EXPECT_EQ(album.Text3.Text(), L"*.png;*.jpg");
    EXPECT_EQ(album.ListView1.ListItems.Count(), 61);
    ASSERT_TRUE(album.ListView1.SelectedItem());
    EXPECT_EQ(album.ListView1.SelectedItem().Text(), L"bild07.jpg");
    EXPECT_TRUE(album.Tag.empty());

    album.Tag = ordner;
    album.Form_Activate();
    EXPECT_EQ(album.Text3.Text(), L"*.png;*.jpg");
    EXPECT_TRUE(album.Tag.empty());
}

// Esc before a read: the read's first cancel check asks; Cancel stops it with the rows read so
// far (none) and a red cancel hint, OK reads on to the end.
TEST_F(AlbumEditor, EscWaehrendDesEinlesensFragt)
{
    Form2_DiaOrdner& album = Oeffnen();
    const struct {
        int antwort;
        int zeilen;
        bool abbruch;
    } faelle[] = {{vbCancel, 0, true}, {vbOK, 64, false}};
    for (const auto& fall : faelle) {
        int esc = VK_ESCAPE;
        album.Form_KeyUp(esc, 0);
        dialoge.Erwarte(MsgBoxFrage{L"Der Vorgang wurde durch eine Eingabe unterbrochen.", true}, fall.antwort);
        album.Labelinfo.Click();
        EXPECT_EQ(album.ListView1.ListItems.Count(), fall.zeilen) << fall.antwort;
        EXPECT_EQ(album.Labelinfo.Caption().find(L"Abbruch") != std::wstring::npos, fall.abbruch) << fall.antwort;
        EXPECT_EQ(album.Labelinfo.ForeColor() == RGB(255, 0, 0), fall.abbruch) << fall.antwort;
        EXPECT_FALSE(album.Abbrechen);
    }
}

// The title editor: OK keeps the title as the last one and shows it in the preview page;
// Cancel puts the accepted title back, closes the editor and removes the preview page.
TEST_F(AlbumEditor, TitelEditorOkUndAbbrechen)
{
    Form2_DiaOrdner& album = Oeffnen();
    const std::wstring vorschau = qx::MitSchraegstrich(ProgrammTempOrdner(Programm().Produktname)) + L"~VorschauAlbumTitel.html";
    Klick(album.Command1(6));
    ASSERT_TRUE(album.PictureTitel.Visible());
    album.Text4.Text(L"Urlaub<br>2026");
    Klick(album.CommandTitel(2));
    EXPECT_EQ(GetSetting(L"Optionen", L"letzteAlbumWebTitel"), L"Urlaub<br>2026");
    EXPECT_NE(TextdateiLesen(vorschau, 0).value_or(L"").find(L"Urlaub<br>2026"), std::wstring::npos);

    album.Text4.Text(L"verworfen");
    Klick(album.CommandTitel(3));
    EXPECT_FALSE(album.PictureTitel.Visible());
    EXPECT_EQ(album.Text4.Text(), L"Urlaub<br>2026");
    EXPECT_FALSE(DateiVorhanden(vorschau));
}

// Esc while the roller rolls open stops the roll, so the roller stays hidden.
TEST_F(AlbumEditor, EscHaeltDenRolladenAn)
{
    Form2_DiaOrdner& album = Oeffnen();
    Klick(album.Command4(0));
    EXPECT_TRUE(album.ListView3.Visible());
    EXPECT_TRUE(album.Timer2.Enabled());
    int esc = VK_ESCAPE;
    album.Form_KeyUp(esc, 0);
    EXPECT_FALSE(album.ListView3.Visible());
    EXPECT_FALSE(album.Timer2.Enabled());
}

// A click on "Neu einlesen?" for another folder with Del pressed right after it, before the
// read began: the read starts anyway and asks about the waiting key; the key deletes
// nothing meanwhile, and the list shows the other folder whole.
using AlbumEditorExklusiv = AlbumEditor;

TEST_F(AlbumEditorExklusiv, NeuEinlesenMitWartenderTasteLoeschtNichts)
{
    Form2_DiaOrdner& album = Oeffnen();
    const std::wstring anderer = basis.Ordner(L"Feier") + L"\\";
    for (const wchar_t* name : {L"x.txt", L"y.txt"})
        TextdateiSchreiben(anderer + name, L"x", true);
    ASSERT_TRUE(WartenBis([&] {
        SetForegroundWindow(album.hWnd());
        return GetForegroundWindow() == album.hWnd();
    }, "the album editor in front"));
    kit::ListItem erste = album.ListView1.ListItems(1);
    const std::wstring datei = ordner + erste.Text();
    album.ListView1.SelectedItem(erste);
    album.ListView1.SetFocus();
    ASSERT_TRUE(WartenBis([&] { return GetFocus() == album.ListView1.hWnd(); }, "the list's focus"));
    album.Text1.Text(anderer);

    dialoge.Erwarte(MsgBoxFrage{L"Der Vorgang wurde durch eine Eingabe unterbrochen.", true}, vbOK);
    const RECT feld = album.Label3.PixelRechteck();
    POINT punkt{(feld.left + feld.right) / 2, (feld.top + feld.bottom) / 2};
    ClientToScreen(album.hWnd(), &punkt);
    MausKlick(punkt);
    TasteDruecken(VK_DELETE);
    ASSERT_TRUE(WartenBis([&] { return dialoge.Offen() == 0 && album.ListView1.ListItems.Count() == 2; },
                          "the other folder in the list"));
    EXPECT_TRUE(DateiVorhanden(datei));
    EXPECT_EQ(album.ListView1.ListItems(1).Text() + L" " + album.ListView1.ListItems(2).Text(), L"x.txt y.txt");
    EXPECT_TRUE(qx::GleichOhneGross(album.AlbumOrdner, anderer)) << qx::Ansi(album.AlbumOrdner);
}
