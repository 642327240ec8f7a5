/*
 * Exercises the menu entries and keys of the main form that reach outside the program: shortcuts,
 * web pages, other programs, the cache folder and a photo of the window. Each test calls Starten
 * before it uses form1, queues the answers to the coming dialogs in dialoge, triggers the entry
 * and then looks at the result. Starts of programs and pages are read from starter, while
 * shortcuts and pictures are checked as files on the disk.
 */
#include "common/runtime/einstellungen.h"
#include "common/runtime/programm.h"
#include "common/util/pfade.h"
#include "common/util/texte.h"
#include "common/util/verknuepfungen.h"
#include "tests/support/papierkorb.h"
#include "tests/zelqor/schnappschuss_fixture.h"
#include "zelqor/bild/bildablage.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

class Desktop : public SchnappschussTest {
protected:
    // If the special folder can't be determined, the path begins with the backslash and has no
    // folder in front.
    static std::wstring Verknuepfung(int csidl)
    {
        return SpezialordnerPfad(csidl, true, false).value_or(L"") + L"\\" + Programm().Produktname + L".lnk";
    }
    // Counts the files directly in the cache folder; subfolders are neither counted nor entered.
    size_t DateienImCache() const
    {
        size_t anzahl = 0;
        for (const auto& eintrag : std::filesystem::directory_iterator(Cache()))
            anzahl += eintrag.is_regular_file() ? 1 : 0;
        return anzahl;
    }
    // The addresses the shell was asked to open.
    std::vector<std::wstring> Geoeffnet() const
    {
        // Starts by command line are left out here, so a test that expects both kinds also checks
        // the size of starter.Aufrufe().
        std::vector<std::wstring> adressen;
        for (const StartAufruf& aufruf : starter.Aufrufe())
            if (aufruf.Art == StartAufruf::Weg::Shell)
                adressen.push_back(aufruf.Verb + L" " + aufruf.Datei);
        return adressen;
    }
    // Asks Windows for the window's actual style rather than relying on a property of the form.
    bool Topmost() const { return (GetWindowLongPtrW(form1->hWnd(), GWL_EXSTYLE) & WS_EX_TOPMOST) != 0; }
};

TEST_F(Desktop, DesktopAndStartupShortcutsToggleAndAreDeletedAtOnce)
{
    Starten();
    struct Fall {
        kit::Menu& eintrag;
        int csidl;
    };
    for (const Fall& fall : {Fall{form1->mnuDesktop, CSIDL_DESKTOPDIRECTORY}, Fall{form1->mnuAutostart, CSIDL_STARTUP}}) {
        const std::wstring lnk = Verknuepfung(fall.csidl);
        // The entry toggles: a shortcut left from an earlier run would make the first trigger
        // delete it instead of creating it.
        DeleteFileW(lnk.c_str());
        fall.eintrag.Ausloesen();
        ASSERT_TRUE(DateiVorhanden(lnk));
        EXPECT_TRUE(qx::Klein(VerknuepfungZiel(lnk)).ends_with(L".exe"));
        // The check mark is brought up to date here, not by the trigger, so this must run before
        // Checked is read.
        form1->MenuBearbeiten();
        EXPECT_TRUE(fall.eintrag.Checked());
        fall.eintrag.Ausloesen();
        EXPECT_FALSE(DateiVorhanden(lnk));
        // Deleted at once means that the shortcut doesn't turn up in the recycle bin either.
        EXPECT_FALSE(papierkorb::Enthaelt(lnk));
        form1->MenuBearbeiten();
        EXPECT_FALSE(fall.eintrag.Checked());
    }
}

TEST_F(Desktop, StartMenuEntryInASubfolderIsFoundAndDeletedAtOnceANewOneGoesToTheTop)
{
    Starten();
    // Without the entry at the top, the one in the subfolder is the one left to be found.
    DeleteFileW(Startmenueeintrag().c_str());
    const std::wstring unterordner = SpezialordnerPfad(CSIDL_PROGRAMS, true, false).value_or(L"") + L"\\" +
                                     Programm().Produktname + L" Ordner";
    CreateDirectoryW(unterordner.c_str(), nullptr);
    const std::wstring tief = unterordner + L"\\" + Programm().Produktname + L".lnk";
    // Written with the target and working folder of the program's own shortcut.
    ASSERT_TRUE(qx::VerknuepfungSchreiben(tief, Programmverknuepfung().Ziel, Programmverknuepfung().Arbeitsordner));
    // Drops the sounds recorded so far, so that the check for silence below covers just the two
    // triggers that follow.
    klang.Vergessen();

    dialoge.Erwarte(MsgBoxFrage{.Text = L"Dieser Eintrag wurde gefunden: \r\n" + tief +
                                        L"\r\n\r\nDiesen Merk-Eintrag in der Start-Programme-Liste löschen?",
                                .Titel = Programm().Produktname},
                    vbOK);
    form1->mnuStartmenü.Ausloesen();
    EXPECT_FALSE(DateiVorhanden(tief));
    EXPECT_FALSE(papierkorb::Enthaelt(tief));

    // The first trigger deleted the entry, so the second finds none and offers to create it.
    // Teiltext lets the expectation give only a part of the message.
    dialoge.Erwarte(MsgBoxFrage{.Text = L"Der Eintrag in der Software-Liste fehlt.", .Teiltext = true}, vbOK);
    form1->mnuStartmenü.Ausloesen();
    EXPECT_TRUE(DateiVorhanden(Startmenueeintrag()));
    EXPECT_TRUE(klang.Aufrufe().empty());
    // Windows removes only an empty folder, which this one is since the shortcut was deleted.
    RemoveDirectoryW(unterordner.c_str());
}

TEST_F(Desktop, EveryExitAsksForAMissingStartMenuEntry)
{
    Starten();
    DeleteFileW(Startmenueeintrag().c_str());
    // Cancel declines the entry but not the exit: the form is unloaded and the shortcut stays
    // missing.
    dialoge.Erwarte(MsgBoxFrage{.Text = L"Der Eintrag in der Software-Liste fehlt.", .Teiltext = true}, vbCancel);
    form1->Menuleiste_ObenUnten(L"Beenden");
    EXPECT_FALSE(form1->Loaded());
    EXPECT_FALSE(DateiVorhanden(Startmenueeintrag()));
}

TEST_F(Desktop, HelpLoadsTheRichTextIntoPageFourAndLeavesNoFileInTheCache)
{
    Starten();
    form1->mnuHilfe.Ausloesen();
    EXPECT_EQ(form1->Seiteaktuell, 4);
    EXPECT_TRUE(form1->RichTextBox1.Visible());
    EXPECT_EQ(form1->Caption(), L"Hilfe -  [Esc]=Abbrechen");
    EXPECT_NE(form1->RichTextBox1.Text().find(L"Schaltertöne"), std::wstring::npos);
    // Rich text begins with an opening brace, so the control word is found at position 1, not 0.
    EXPECT_EQ(form1->RichTextBox1.TextRTF().find("\\rtf"), 1u);
    EXPECT_EQ(DateienImCache(), 0u);
}

TEST_F(Desktop, WebPagesOpenOnlyWellFormedAddressesThroughTheShell)
{
    Starten();
    form1->mnuHomepageX(0).Ausloesen();
    ASSERT_EQ(Geoeffnet(), std::vector<std::wstring>{L"open https://www.trelmark.de/"});
    // A topmost window would lie over the page just opened, so the form has to give up that style.
    EXPECT_FALSE(Topmost());

    // A bare program name, a file address, an address with a quotation mark, a script and an empty
    // text. The empty one must not fall back to the standard page.
    for (const wchar_t* schlecht : {L"calc.exe", L"file:///c:/windows/system32/calc.exe", L"https://x\" & calc",
                                    L"javascript:alert(1)", L""}) {
        SaveSetting(L"Optionen", L"Webseite", schlecht);
        form1->mnuHomepageX(0).Ausloesen();
    }
    // The one start left is that of the first click; none of the five settings added another.
    EXPECT_EQ(Geoeffnet().size(), 1u);
}

TEST_F(Desktop, UpdateInstructionsCancelKeepsTheProgramOkEndsItThenOpensTheDownloadAndTheDocuments)
{
    Starten();
    const std::wstring titel = Programm().Produktname + L" - neuere Programm-Version installieren...";
    dialoge.Erwarte(MsgBoxFrage{.Text = L"Beenden und neueres Programm holen?", .Teiltext = true, .Titel = titel},
                    vbCancel);
    form1->mnuHomepageX(1).Ausloesen();
    EXPECT_TRUE(form1->Loaded());
    EXPECT_TRUE(starter.Aufrufe().empty());

    dialoge.Erwarte(MsgBoxFrage{.Text = L"Produktname: " + Programm().Produktname, .Teiltext = true}, vbOK);
    form1->mnuHomepageX(1).Ausloesen();
    EXPECT_FALSE(form1->Loaded());
    // The size is asserted first because the second start is read by its index below.
    ASSERT_EQ(starter.Aufrufe().size(), 2u);
    EXPECT_EQ(Geoeffnet(), std::vector<std::wstring>{L"open https://www.trelmark.de/Trelmark/software/" +
                                                     qx::Klein(Programm().Produktname) + L"_entpacken_.zip"});
    // This start is a command line, so Geoeffnet doesn't list it; it names the documents folder.
    EXPECT_NE(starter.Aufrufe()[1].Befehlszeile.find(EigeneDateienOrdner()), std::wstring::npos);
}

TEST_F(Desktop, F2OpensTheCurrentCopyWrittenToTheCacheWithItsProgram)
{
    Starten();
    form1->KopieSetzen(zelqor::Pixelbild(20, 10, 0x00FF8000));
    int taste = VK_F2;
    form1->Form_KeyUp(taste, 0);
    ASSERT_EQ(starter.Aufrufe().size(), 1u);
    std::wstring datei = starter.Aufrufe()[0].Befehlszeile;
    // The path may stand in quotation marks, which have to go before it is compared and opened as
    // a file.
    std::erase(datei, L'"');
    EXPECT_TRUE(datei.starts_with(Cache())) << std::string(datei.begin(), datei.end());
    EXPECT_TRUE(datei.ends_with(L".bmp"));
    const auto bild = zelqor::BildLesen(datei);
    ASSERT_TRUE(bild);
    // All 32 bits are compared, so the top byte must come back as 0 too.
    EXPECT_EQ(bild->at(5, 5), 0x00FF8000u);
    EXPECT_FALSE(Topmost());
}

TEST_F(Desktop, AlternativeProgramIsChosenFirstAndOpensTheCopyTheNextTime)
{
    Starten();
    const std::wstring programm = basis.Datei(L"bildprogramm.exe");
    dialoge.Erwarte(DateiFrage{.Titel = L"Ein Bild-Bearbeitungs-Programm auswählen",
                               .Filter = L"Programm (*.exe)|*.exe|Alle Dateien (*.*)|*.*|",
                               .Ordner = L"c:\\programme\\",
                               .Dateiname = L""},
                    DateiAuswahl{programm, 1});
    form1->mnuAlternativprogramm.Ausloesen();
    EXPECT_EQ(GetSetting(L"Optionen", L"Programm2", L""), programm);
    // The first trigger only chooses and stores the program. The copy is opened by the next one,
    // when the setting exists.
    EXPECT_TRUE(starter.Aufrufe().empty());
    EXPECT_TRUE(Gespielt(L"BLUBB"));

    form1->KopieSetzen(zelqor::Pixelbild(4, 4, 0));
    form1->mnuAlternativprogramm.Ausloesen();
    ASSERT_EQ(starter.Aufrufe().size(), 1u);
    const std::wstring& befehl = starter.Aufrufe()[0].Befehlszeile;
    // The program comes first without quotation marks, then a space and the file from the cache.
    EXPECT_TRUE(befehl.starts_with(programm + L" ")) << std::string(befehl.begin(), befehl.end());
    EXPECT_NE(befehl.find(Cache()), std::wstring::npos);

    // The setting's chooser starts in the chosen program's folder; Cancel keeps it.
    dialoge.Erwarte(DateiFrage{.Ordner = basis.Pfad(), .Dateiname = programm}, std::nullopt);
    form1->mnuÖffnenMitProgramm.Ausloesen();
    EXPECT_EQ(form1->mnuAlternativprogramm.Tag, programm);
}

TEST_F(Desktop, MovingTheCacheTakesItsFilesAndTheSettingAlong)
{
    Starten();
    basis.Datei(L"cache\\a.bmp");
    basis.Datei(L"cache\\Mini a.bmp");
    const std::wstring neu = basis.Pfad() + L"neu";
    CreateDirectoryW(neu.c_str(), nullptr);
    // The answers are queued in the order of the dialogs: the folder, copy or move, then two
    // confirmations. vbNo chooses moving, which is why the old folder must be empty afterwards.
    dialoge.Erwarte(OrdnerFrage{.Titel = L"Wählen Sie einen neuen Cache-Ordner aus:"}, neu);
    dialoge.Erwarte(MsgBoxFrage{.Text = L"Cache-Dateien in den neuen Zielordner:\r\n" + neu +
                                        L"\\\r\n\r\nJa = kopieren\r\n\r\nNein = verschieben\r\n",
                                .Titel = Programm().Produktname + L" - Cache-Ordner"},
                    vbNo);
    dialoge.Erwarte(MsgBoxFrage{.Text = L"Weiter?", .Teiltext = true}, vbOK);
    dialoge.Erwarte(MsgBoxFrage{.Text = L"Zielordner", .Teiltext = true}, vbOK);
    form1->mnuCacheVerschieben.Ausloesen();
    EXPECT_TRUE(DateiVorhanden(neu + L"\\a.bmp"));
    EXPECT_TRUE(DateiVorhanden(neu + L"\\Mini a.bmp"));
    EXPECT_EQ(DateienImCache(), 0u);
    // The chosen folder has no backslash at its end; the form, the setting and the input field all
    // hold it with one.
    EXPECT_EQ(form1->OrdnerBilderTemp, neu + L"\\");
    EXPECT_EQ(GetSetting(L"Optionen", L"OrdnerBilderTemp", L""), neu + L"\\");
    EXPECT_EQ(form1->Eingabefeld().Text(), neu + L"\\");

    // Cancel in the question changes nothing.
    dialoge.Erwarte(OrdnerFrage{}, Cache());
    dialoge.Erwarte(MsgBoxFrage{.Text = L"Cache-Dateien", .Teiltext = true}, vbCancel);
    form1->mnuCacheVerschieben.Ausloesen();
    EXPECT_EQ(form1->OrdnerBilderTemp, neu + L"\\");
}

// The photo of the active window copies the screen and uses the clipboard.
using DesktopExklusiv = Desktop;

// The alias gives this test a suite name of its own, by which a filter can select it or leave it
// out.
TEST_F(DesktopExklusiv, CtrlOnePhotographsTheActiveWindowWithoutAQuestion)
{
    Starten();
    SetForegroundWindow(form1->hWnd());
    // Windows may bring the window forward with a delay or refuse, and the photo is of the window
    // in front, so the test waits for it.
    ASSERT_TRUE(WartenBis([&] { return GetForegroundWindow() == form1->hWnd(); }, "the window in front"));
    RECT rahmen{};
    GetWindowRect(form1->hWnd(), &rahmen);
    int taste = '1';
    // The 2 is the state of the Ctrl key.
    form1->Form_KeyUp(taste, 2);
    EXPECT_FALSE(Topmost());
    ASSERT_EQ(Geoeffnet().size(), 1u);
    const std::wstring datei = starter.Aufrufe()[0].Datei;
    EXPECT_TRUE(datei.starts_with(ProgrammTempOrdner(Programm().Produktname)));
    const auto foto = zelqor::BildLesen(datei);
    ASSERT_TRUE(foto);
    // The photo takes in the whole window with its frame and title bar, as GetWindowRect measures
    // it.
    EXPECT_EQ(foto->breite, rahmen.right - rahmen.left);
    EXPECT_EQ(foto->hoehe, rahmen.bottom - rahmen.top);
    const auto ablage = zelqor::BildAusZwischenablage();
    ASSERT_TRUE(ablage);
    EXPECT_EQ(ablage->breite, foto->breite);
    // The photo lies in the program's temporary folder, not in the cache, so the test removes it
    // itself.
    DeleteFileW(datei.c_str());
}

}  // namespace
