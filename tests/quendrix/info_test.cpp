/*
 * Checks the text of the program information box, then drives the main window's info, Explorer and
 * uninstall-help calls with scripted message boxes and a recording process starter. The text test
 * hands fixed values straight to the formatter and needs no window. The window tests start the
 * program in SetUp, queue the expected boxes with their answers before the call, and then look at
 * the recorded starts, the error list or the stored settings.
 */
#include "tests/quendrix/hauptfenster_fixture.h"
#include "tests/support/recording_starter.h"

#include "common/platform/befehlszeile.h"
#include "common/runtime/format.h"
#include "quendrix/info/programminfo.h"

#include <string>

namespace {

quendrix::Programmangaben Angaben()
{
    quendrix::Programmangaben p;
    p.Produktname = L"Quendrix";
    p.Version = L"1.2.3";
    p.Firmenname = L"Trelmark";
    p.Jahr = 2026;
    p.Programmdatei = L"C:\\Programme\\Quendrix\\Quendrix.exe";
    p.Geaendert.wYear = 2026;
    p.Geaendert.wMonth = 3;
    p.Geaendert.wDay = 4;
    // A multiple of 1024, so the size comes out whole: 9876 * 1024 bytes are expected as "9.876
    // KB".
    p.Bytes = 9876ull * 1024;
    // 3723 seconds = 1 * 3600 + 2 * 60 + 3, expected as 01:02:03.
    p.Laufzeit = 3723;
    return p;
}

}  // namespace

TEST(ProgrammInfoText, ZeilenDerInfobox)
{
    const std::wstring text = quendrix::ProgrammInfoText(Angaben());
    // The pieces must match exactly, with "\n" and "\r\n" mixed as they stand, so a changed line
    // end fails the test. The path goes in with capitals and is expected in lower case.
    for (const wchar_t* teil : {L"Produktname: \r\nQuendrix  V. 1.2.3\r\n(c) 2026 Trelmark\n\nQuendrix = Bearbeitung",
                                L"(wie im Internet)\n- Mit diesem",
                                L"- Filtern, Merken, Umbenennen, Album, Öffnen.\r\n\n- Alternative",
                                L"Verzeichnis: \r\nc:\\programme\\quendrix\\quendrix.exe\r\n\r\nLetzte Änderung: 04.03.2026\r\n",
                                L"Dateigröße: 9.876 KB\r\nKleine Veränderungen: Febr. 2009\r\n\r\n",
                                L"Dieses Programm läuft seit 01:02:03   (vergangene Zeit in hh:mm:ss)\r\n"}) {
        EXPECT_NE(text.find(teil), std::wstring::npos) << std::string(text.begin(), text.end());
    }
}

namespace {

class Programminfo : public HauptfensterTest {
protected:
    void SetUp() override { Starten(); }
};

}  // namespace

TEST_F(Programminfo, InfoboxMitTitelUndSymbol)
{
    dialoge.Erwarte(MsgBoxFrage{L"Produktname: \r\n" + Programm().Produktname + L"  V. ", true, vbInformation, L"Info"},
                    vbOK);
    form1->ProgrammInfoZeigen();
}

// Three tries: explorer with the quoted path, with the short path, explorer.exe of the
// Windows folder; when all fail, one error-list entry.
TEST_F(Programminfo, OrdnerExplorerOeffnenVersuchtDreimal)
{
    RecordingStarter starter;
    const std::wstring ordner = basis.Ordner(L"Mit Blank") + L"\\";
    form1->OrdnerExplorerOeffnen(ordner);
    ASSERT_EQ(starter.Aufrufe().size(), 1u);
    EXPECT_EQ(starter.Aufrufe()[0].Befehlszeile, L"explorer " + qx::ArgumentQuoten(ordner));

    const StartErgebnis fehlschlag{false, ERROR_FILE_NOT_FOUND, 2, 0};
    // One failure is queued for each try. With the successful start above, the recorder then holds
    // 1 + 3 = 4 calls.
    for (int i = 0; i < 3; ++i)
        starter.ErgebnisFolgt(fehlschlag);
    // Emptied first, so the texts found below can only come from this call.
    form1->FehlermeldungEN.clear();
    form1->OrdnerExplorerOeffnen(ordner);
    ASSERT_EQ(starter.Aufrufe().size(), 4u);
    EXPECT_EQ(starter.Aufrufe()[3].Art, StartAufruf::Weg::Prozess);
    EXPECT_NE(starter.Aufrufe()[3].Befehlszeile.find(L"\\explorer.exe "), std::wstring::npos);
    EXPECT_NE(form1->FehlermeldungEN.find(L"53 = "), std::wstring::npos);
    EXPECT_NE(form1->FehlermeldungEN.find(L" Datei oder Programm. "), std::wstring::npos);

    // An empty folder falls back to the program's own path, with a backslash added before quoting.
    form1->OrdnerExplorerOeffnen(L"");
    EXPECT_EQ(starter.Aufrufe().back().Befehlszeile, L"explorer " + qx::ArgumentQuoten(Programm().Pfad + L"\\"));
}

TEST_F(Programminfo, DeinstallierenAbbrechenAendertNichts)
{
    // Stored beforehand: that it survives shows that Cancel ends the help before any settings are
    // deleted.
    SaveSetting(L"Optionen", L"Bleibt", L"1");
    dialoge.Erwarte(MsgBoxFrage{quendrix::DeinstallierenFrage(Programm().Produktname), false,
                                vbOKCancel | vbExclamation | vbDefaultButton2 | vbMsgBoxSetForeground,
                                Programm().Produktname + L" - Löschen"},
                    vbCancel);
    form1->DeinstallierenHilfe();
    EXPECT_EQ(GetSetting(L"Optionen", L"Bleibt", L""), L"1");
}

// Without any shortcut the help still deletes the settings, plays its sound and asks the
// second question; Cancel keeps the program open.
TEST_F(Programminfo, DeinstallierenOhneVerknuepfungen)
{
    DeleteFileW(Startmenueeintrag().c_str());
    SaveSetting(L"Optionen", L"Weg", L"1");
    dialoge.Erwarte(MsgBoxFrage{L"Alternative Deinstallationshilfe:", true}, vbOK);
    dialoge.Erwarte(MsgBoxFrage{L"Der Eintrag in der Software-Liste fehlt.", true}, vbCancel);
    dialoge.Erwarte(MsgBoxFrage{L"Einträge wurden gelöscht. ", true, vbOKCancel | vbQuestion | vbDefaultButton2 |
                                vbMsgBoxSetForeground},
                    vbCancel);
    form1->DeinstallierenHilfe();
    // The default differs from the stored "1", so getting it back proves that the entry is gone.
    EXPECT_EQ(GetSetting(L"Optionen", L"Weg", L"geloescht"), L"geloescht");
    EXPECT_TRUE(Gespielt(L"PAPIERKORB"));
    EXPECT_TRUE(form1->Loaded());
    // Puts a file back at the start menu path emptied above, so later tests find one there.
    TextdateiSchreiben(Startmenueeintrag(), L"", true);
}
