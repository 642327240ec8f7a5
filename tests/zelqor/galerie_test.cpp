/*
 * Fills the gallery with copies of known colours and then drives the menu commands that read,
 * clear, mark, delete, copy, publish or select them. Speichern puts each picture into the cache as
 * two files, the picture and its Mini twin, so file counts there are twice the picture counts.
 * Clicks go straight to the gallery's mouse handler, and Markiermodus decides whether a click
 * marks a place or selects it. Commands that ask something run against answers queued in dialoge
 * in the order of the questions. The checks compare the gallery's places with the files on disk
 * and with the settings.
 */
#include "common/kit/fenster.h"
#include "common/runtime/einstellungen.h"
#include "common/runtime/programm.h"
#include "common/util/pfade.h"
#include "common/util/texte.h"
#include "tests/support/papierkorb.h"
#include "tests/support/shellbestaetigung.h"
#include "shared_windows/album/form2_diaordner.h"
#include "tests/zelqor/schnappschuss_fixture.h"
#include "zelqor/bild/pixelbild.h"
#include "zelqor/galerie/cachenamen.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <shlobj.h>

namespace {

class Galerie : public SchnappschussTest {
protected:
    void SetUp() override { Starten(); }

    // Stores n copies of one colour each, as snapshots do.
    void Speichern(int n)
    {
        for (int i = 0; i < n; ++i) {
            // The factor runs from 1 to 15, so the greys go from 0x101010 to 0xF0F0F0 and no
            // channel spills into the next; the 16th copy has the colour of the first again. Place
            // 2 therefore holds 0x202020, which the selection test relies on.
            form1->KopieSetzen(zelqor::Pixelbild(70, 35, 0x101010u * static_cast<uint32_t>(i % 15 + 1)));
            form1->Bildergalerie(0);
        }
    }

    // Counts the files directly in the folder, Mini twins included, but not those in subfolders.
    // The iterator throws if the folder does not exist.
    size_t DateienIn(const std::wstring& ordner) const
    {
        size_t n = 0;
        for (const auto& eintrag : std::filesystem::directory_iterator(ordner))
            n += eintrag.is_regular_file() ? 1 : 0;
        return n;
    }

    void Klicken(int platz) { form1->Galerie.PlatzMouseUp(platz, kit::vbLeftButton, 0, 0, 0); }

    // Marking mode on, and the places marked.
    void Markieren(std::initializer_list<int> plaetze)
    {
        // Set directly, which skips the question the delete command asks before it turns marking
        // on. It must come before the clicks, since without it a click selects the picture.
        form1->Markiermodus = -1;
        for (int platz : plaetze)
            Klicken(platz);
    }
};

TEST_F(Galerie, ReadingTheLastPicturesOfTheCache)
{
    Speichern(30);
    ASSERT_EQ(DateienIn(Cache()), 60u);
    // Fewer pictures than asked for: all of them, and the grid still counts the 49 kept places.
    form1->mnuLetzeBildereinlesen.Ausloesen();
    // Reading replaces what the gallery held: the 30 stored pictures fill 30 places again, not 60.
    EXPECT_EQ(form1->Bildpos, 30);
    // The count includes element 0, so 49 places give 50.
    EXPECT_EQ(form1->Galerie.Count(), 50);
    EXPECT_EQ(form1->Caption(), L"Einlesen beendet");
    EXPECT_EQ(form1->Toolbar1.Buttons(L"LED").Caption(), L"30 von 30");
    for (int i = 1; i <= 30; ++i) {
        const auto& platz = form1->Galerie(i);
        EXPECT_TRUE(DateiVorhanden(platz.Tag)) << i;
        // A place read from the cache has the twin's path in Miniatur, and Tag names the full
        // picture worked out from the twin's name. The tip carries the twin's name here, unlike
        // after a snapshot, where it names the full picture.
        EXPECT_EQ(platz.Tag, zelqor::VollbildAusMini(Cache(), DateinameTeil(platz.Miniatur)));
        EXPECT_EQ(platz.ToolTipText, std::to_wstring(i) + L". " + DateinameTeil(platz.Miniatur));
        EXPECT_FALSE(platz.Bild.Leer());
    }
    // The places may become visible after the command has returned, so the test waits for the last
    // one.
    ASSERT_TRUE(WartenBis([&] { return form1->Galerie(49).Visible; }, "the 49th gallery place"));
    EXPECT_EQ(form1->Galerie(8).Left, form1->Galerie(1).Left);  // 7 columns

    // 60 pictures need 60 places: 8 columns.
    Speichern(30);
    form1->mnuCache(0).Ausloesen();
    EXPECT_EQ(form1->Bildpos, 60);
    EXPECT_EQ(form1->Galerie.Count(), 61);
    ASSERT_TRUE(WartenBis([&] { return form1->Galerie(60).Visible; }, "the 60th gallery place"));
    // 60 places do not fit into 7 by 7, but they fit into 8 by 8; place 9 then begins the second
    // row.
    EXPECT_EQ(form1->Galerie(9).Left, form1->Galerie(1).Left);
    EXPECT_GT(form1->Galerie(8).Left, form1->Galerie(1).Left);
}

// A number below 0 typed for the last pictures reads all of them, as a text that is no
// number does: no empty places counted.
TEST_F(Galerie, ANegativeCountOfLastPicturesReadsAll)
{
    Speichern(3);
    for (const wchar_t* eingabe : {L"-4", L"keine Zahl"}) {
        SCOPED_TRACE(qx::Ansi(eingabe));
        dialoge.Erwarte(MsgBoxFrage{.Text = L"Nein = Eine Zahl eingeben...", .Teiltext = true}, vbNo);
        dialoge.Erwarte(EingabeFrage{.Prompt = L"Eine Zahl eingeben:"}, std::wstring(eingabe));
        form1->LetzteBilderFragen();
        EXPECT_EQ(form1->Bildpos, 3);
        EXPECT_EQ(form1->Toolbar1.Buttons(L"LED").Caption(), L"3 von 3");
    }
}

TEST_F(Galerie, AReadingLaysTheGridOutBeforeItEnds)
{
    Speichern(5);
    form1->LetzteBilderEinlesen(0, L"");
    // No input waits here, so the grid does not wait for the timer.
    EXPECT_FALSE(form1->Timer2.Enabled());
    for (int i = 1; i <= 5; ++i) {
        EXPECT_TRUE(form1->Galerie(i).Visible) << i;
        EXPECT_GT(form1->Galerie(i).Width, 0) << i;
    }
    EXPECT_GT(form1->Galerie(2).Left, form1->Galerie(1).Left);
}

TEST_F(Galerie, ClearingKeepsTheFilesAndFortyNinePlaces)
{
    Speichern(52);
    // 52 pictures exceed the 49 kept places, so clearing has to remove places and not only empty
    // them: 53 elements become 50.
    EXPECT_EQ(form1->Galerie.Count(), 53);
    dialoge.Erwarte(MsgBoxFrage{.Text = L"Bilder-Galerie leeren? (Die Kopien bleiben im Cache erhalten)\r\n"}, vbOK);
    form1->mnuBildergalerielöschen.Ausloesen();
    EXPECT_EQ(form1->Galerie.Count(), 50);
    EXPECT_EQ(form1->Bildpos, 0);
    EXPECT_TRUE(form1->Galerie(1).Tag.empty());
    EXPECT_EQ(DateienIn(Cache()), 104u);
}

TEST_F(Galerie, MarkingAndUnmarkingAPictureOfAnotherFolder)
{
    const std::wstring ordner = basis.Ordner(L"fotos") + L"\\";
    // These files have no Mini twins, and the two colours tell the pictures apart: green at place
    // 2 after unmarking shows that b.bmp was loaded again.
    zelqor::BmpSpeichern(ordner + L"a.bmp", zelqor::Pixelbild(20, 10, 0xFF0000));
    zelqor::BmpSpeichern(ordner + L"b.bmp", zelqor::Pixelbild(20, 10, 0x00FF00));
    form1->LetzteBilderEinlesen(0, ordner + L"a.bmp");
    ASSERT_EQ(form1->Bildpos, 2);
    EXPECT_EQ(form1->Galerie(1).Tag, ordner + L"a.bmp");  // its own thumbnail
    Markieren({2});
    EXPECT_TRUE(form1->Galerie(2).Bild.Leer());
    Klicken(2);
    EXPECT_FALSE(form1->Galerie(2).Bild.Leer());
    EXPECT_EQ(form1->Galerie(2).Bild.at(0, 0), 0x00FF00u);
}

TEST_F(Galerie, DeletingThreeMarkedPicturesSendsSixFilesToTheRecycleBin)
{
    Speichern(5);
    std::vector<std::wstring> weg;
    // The paths are collected before the deletion, because a deleted place loses its Tag.
    for (int i : {1, 3, 4}) {
        weg.push_back(form1->Galerie(i).Tag);
        weg.push_back(zelqor::MiniPfad(form1->Galerie(i).Tag));
    }
    dialoge.Erwarte(MsgBoxFrage{.Text = L"Markieren?", .Teiltext = true}, vbYes);
    // With marking off the command only offers to turn it on; the second call below does the
    // deleting.
    form1->mnuBilderlöschen.Ausloesen();
    ASSERT_EQ(form1->Markiermodus, -1);
    for (int i : {1, 3, 4})
        Klicken(i);
    dialoge.Erwarte(MsgBoxFrage{.Text = L"Löschen?...", .Teiltext = true}, vbYes);
    dialoge.Erwarte(MsgBoxFrage{.Text = L"3 Bilder + Minikopien (=6)\r\nDie markierten Bilder in der Galerie löschen?\r\n"},
                    vbOK);
    {
        ShellBestaetigung bestaetigung;
        form1->mnuBilderlöschen.Ausloesen();
    }
    for (const std::wstring& datei : weg) {
        EXPECT_FALSE(DateiVorhanden(datei)) << std::string(datei.begin(), datei.end());
        EXPECT_TRUE(papierkorb::Enthaelt(datei)) << std::string(datei.begin(), datei.end());
    }
    // 10 files less 3 pictures and 3 twins.
    EXPECT_EQ(DateienIn(Cache()), 4u);
    EXPECT_EQ(form1->Markiermodus, 0);
    EXPECT_TRUE(form1->Galerie(1).Tag.empty());
    EXPECT_FALSE(form1->Galerie(1).Bild.Leer());  // the "deleted" picture
    EXPECT_FALSE(form1->Galerie(2).Tag.empty());
    EXPECT_TRUE(Gespielt(L"PAPIERKORB"));
}

TEST_F(Galerie, CopyingThreeMarkedPicturesDeliversAllThree)
{
    Speichern(4);
    const std::wstring ziel = basis.Ordner(L"ziel");
    Markieren({1, 2, 4});
    // No leads to the folder dialog; Yes would take the folder stored in Zielordner.
    dialoge.Erwarte(MsgBoxFrage{.Text = L"Ja = In diesen Ordner kopieren", .Teiltext = true}, vbNo);
    dialoge.Erwarte(OrdnerFrage{.Titel = L"Markieren Sie einen Ordner für die markierten Bilder:"}, ziel);
    dialoge.Erwarte(MsgBoxFrage{.Text = L"3 Bilder ", .Teiltext = true}, vbOK);
    dialoge.Erwarte(MsgBoxFrage{.Text = L"Nach dem Kopieren markierte Bilddateien mit Minibildern in der Gallerie löschen?"},
                    vbNo);
    form1->mnuBilderVerschieben.Ausloesen();
    for (int i : {1, 2, 4})
        EXPECT_TRUE(DateiVorhanden(ziel + L"\\" + DateinameTeil(form1->Galerie(i).Tag))) << i;
    // Only the pictures are copied, not their twins. The folder goes into the settings with a
    // closing backslash, though it was chosen without one.
    EXPECT_EQ(DateienIn(ziel + L"\\"), 3u);
    EXPECT_EQ(GetSetting(L"Optionen", L"Zielordner"), ziel + L"\\");
    EXPECT_EQ(form1->Markiermodus, 0);
    EXPECT_FALSE(form1->Galerie(1).Bild.Leer());  // shows the "copied" picture
}

// Only copies found at the names the copy really used count: into the pictures' own folder
// the copy is refused, and a copy that failed beside a file of its name is a failure, with
// no offer to delete the originals.
TEST_F(Galerie, CopyingCountsOnlyTheCopiesMade)
{
    Speichern(2);
    const std::wstring bild = form1->Galerie(1).Tag;
    Markieren({1});
    SaveSetting(L"Optionen", L"Zielordner", Cache());
    dialoge.Erwarte(MsgBoxFrage{.Text = L"Ja = In diesen Ordner kopieren", .Teiltext = true}, vbYes);
    dialoge.Erwarte(MsgBoxFrage{.Text = L"Das ist der Ordner der Bilder selbst.", .Teiltext = true}, vbOK);
    form1->BildXKopieren(L"");
    EXPECT_EQ(DateienIn(Cache()), 4u);
    // The mark outlives the refusal, and the second part needs it: BildXKopieren runs again there
    // without marking anew.
    EXPECT_NE(form1->Markiermodus, 0);

    const std::wstring ziel = basis.Ordner(L"ziel") + L"\\";
    basis.Datei(L"ziel\\" + DateinameTeil(bild), "alt");
    SaveSetting(L"Optionen", L"Zielordner", ziel);
    // Share mode 0 keeps others from opening the picture while this handle is open, so the copy
    // fails although a file of that name already lies in the target. The handle is closed before
    // the files are checked.
    const HANDLE sperre = CreateFileW(bild.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(sperre, INVALID_HANDLE_VALUE);
    dialoge.Erwarte(MsgBoxFrage{.Text = L"Ja = In diesen Ordner kopieren", .Teiltext = true}, vbYes);
    dialoge.Erwarte(MsgBoxFrage{.Text = L"1 Bilder ", .Teiltext = true}, vbOK);
    dialoge.Erwarte(MsgBoxFrage{.Text = L"Fehler. Nachsehen im Zielordner? Tipp: Papierkorb."}, vbCancel);
    form1->BildXKopieren(L"");
    CloseHandle(sperre);
    // The old file keeps its content, so its mere presence did not count as a copy.
    EXPECT_EQ(DateienIn(ziel), 1u);
    EXPECT_EQ(Testordner::Inhalt(ziel + DateinameTeil(bild)), "alt");
    EXPECT_TRUE(DateiVorhanden(bild));
    EXPECT_EQ(DateienIn(Cache()), 4u);
}

TEST_F(Galerie, CopyingIntoTheWindowsFolderIsRefused)
{
    Speichern(2);
    Markieren({1});
    const std::wstring windows = SpezialordnerPfad(CSIDL_WINDOWS, false, true).value_or(L"");
    // The Windows folder and the root of its drive: the first three characters of C:\Windows are
    // C:\.
    for (const std::wstring& ziel : {windows, windows.substr(0, 3)}) {
        SaveSetting(L"Optionen", L"Zielordner", ziel);
        dialoge.Erwarte(MsgBoxFrage{.Text = L"Ja = In diesen Ordner kopieren", .Teiltext = true}, vbYes);
        dialoge.Erwarte(MsgBoxFrage{.Text = L"Systembereiche. Der Vorgang wird vorsichtshalber abgebrochen.",
                                    .Teiltext = true},
                        vbOK);
        form1->BildXKopieren(L"");
    }
    EXPECT_FALSE(DateiVorhanden(windows + L"\\" + DateinameTeil(form1->Galerie(1).Tag)));
}

// The desktop wallpaper as the system keeps it for the user.
std::wstring Hintergrundbild()
{
    wchar_t wert[MAX_PATH + 1] = L"";
    DWORD groesse = sizeof wert;
    // A failed read gives a text no wallpaper has, so it cannot pass for the empty value that
    // stands for no picture. RegGetValueW ends the string with a zero itself.
    if (RegGetValueW(HKEY_CURRENT_USER, L"Control Panel\\Desktop", L"Wallpaper", RRF_RT_REG_SZ, nullptr, wert,
                     &groesse) != ERROR_SUCCESS)
        return L"(none)";
    return wert;
}

TEST_F(Galerie, WallpaperOfTheSelectedPictureAndNone)
{
    Speichern(2);
    Klicken(2);
    const std::wstring bild = form1->Galerie(2).Tag;
    dialoge.Erwarte(
        MsgBoxFrage{.Text = bild + L"\r\n\r\n\r\nJa = Das markierte Bild als Bildschirm-Hintergrund (Desktop) setzen?",
                    .Teiltext = true},
        vbYes);
    form1->mnuHintergrundbild(0).Ausloesen();
    // Compared in lower case, because Windows paths ignore case and the stored spelling may
    // differ.
    EXPECT_TRUE(qx::Klein(Hintergrundbild()) == qx::Klein(bild)) << std::string(bild.begin(), bild.end());
    EXPECT_TRUE(form1->Visible());
    dialoge.Erwarte(MsgBoxFrage{.Text = L"Ja = Bildschirm-Hintergrund (Desktop) ohne Bild?", .Teiltext = true}, vbYes);
    form1->mnuHintergrundbild(1).Ausloesen();
    EXPECT_EQ(Hintergrundbild(), L"");
}

TEST_F(Galerie, TheCacheAlbumHasAHundredEntriesAPage)
{
    Speichern(150);
    // The command opens the first page through the starter, so the result of that start is queued
    // beforehand.
    starter.ErgebnisFolgt(RecordingStarter::Erfolg());
    form1->mnuSpeichernalsAlbum.Ausloesen();
    // This local hides the fixture's test folder of the same name. The pages go to a system
    // folder, which is why each is deleted after it is read.
    const std::wstring basis = qx::Klein(SystemordnerPfad(2) + L"album_" + Programm().Produktname + L"_");
    for (const auto& [seite, eintraege] : {std::pair{1, 100}, std::pair{2, 50}}) {
        const std::wstring pfad = basis + (seite == 1 ? L"001" : L"002") + L".html";
        const std::string text = Testordner::Inhalt(pfad);
        EXPECT_EQ(text.rfind("<!-- autom. erzeugt vom Programm " + std::string(Programm().Produktname.begin(),
                                                                               Programm().Produktname.end()) + " -->\r\n",
                             0),
                  0u);
        size_t n = 0;
        for (size_t stelle = text.find("<img src="); stelle != std::string::npos; stelle = text.find("<img src=", stelle + 1))
            ++n;
        EXPECT_EQ(n, static_cast<size_t>(eintraege)) << seite;
        DeleteFileW(pfad.c_str());
    }
    // The first page is opened.
    ASSERT_FALSE(starter.Aufrufe().empty());
    EXPECT_NE(starter.Aufrufe().back().Befehlszeile.find(L"001.html"), std::wstring::npos);
}

TEST_F(Galerie, DeletingTheCacheTakesEveryBitmapAndNothingElse)
{
    Speichern(3);
    // A file that is no bitmap: of the 7 files in the cache only this one may remain.
    basis.Datei(L"cache\\notiz.txt");
    dialoge.Erwarte(MsgBoxFrage{.Text = L"Alle Bilder im Cache und die Bilder-Galerie löschen?", .Teiltext = true}, vbOK);
    {
        ShellBestaetigung bestaetigung;
        form1->mnuCache(2).Ausloesen();
    }
    EXPECT_EQ(DateienIn(Cache()), 1u);
    EXPECT_TRUE(DateiVorhanden(Cache() + L"notiz.txt"));
    EXPECT_EQ(form1->Bildpos, 0);
}

TEST_F(Galerie, SelectingAThumbnailMakesItTheCurrentCopy)
{
    Speichern(3);
    Klicken(2);
    EXPECT_EQ(form1->AuswahlBild, 2);
    EXPECT_EQ(form1->Text2.Text(), form1->Galerie(2).Tag);
    EXPECT_EQ(form1->Picture1.Tag, form1->Galerie(2).Tag);
    EXPECT_EQ(form1->Kopie.at(0, 0), 0x202020u);
    EXPECT_TRUE(form1->Shape3.Visible());
}

}  // namespace

// The album editor opened from the gallery reads the cache folder, under the running program's name.
TEST_F(Galerie, TheAlbumEditorShowsTheCacheFolder)
{
    Speichern(2);
    form1->GalerieAlbumfensterZeigen();
    // This is the instance kit shares, not one of the test's own, so it is unloaded at the end and
    // does not stay open for later tests.
    auto& album = kit::Fenster<Form2_DiaOrdner>();
    // The activation reads the start entry; beside other tests the window may not get the foreground.
    if (!album.Tag.empty())
        album.Form_Activate();
    EXPECT_TRUE(WartenBis([&] { return album.ListView1.ListItems.Count() >= 2; }, "the cache's pictures in the album"));
    EXPECT_EQ(album.Caption(), L"Album: cache  - " + Programm().Produktname);
    EXPECT_EQ(album.Text2.Text(), L"Albumseite_" + Programm().Produktname + L"_");
    album.Unload();
}
