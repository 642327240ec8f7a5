/*
 * Runs the functions that start programs and open files, and checks what they would launch, ask,
 * play and note. Each test uses the fixture's recording layers: results and answers are queued
 * first, then the function runs, then the recorded calls are compared. A run without a queued
 * result counts as a success. Command lines are often split again before comparing, so the tests
 * check what a program receives and not just the text. Settings, recent list and the folder of
 * read-file shortcuts are shared by all calls within one test, so later checks see the traces of
 * earlier calls.
 */
#include "common/dialogs/dialoge.h"
#include "common/platform/befehlszeile.h"
#include "common/runtime/einstellungen.h"
#include "common/runtime/fehler.h"
#include "common/runtime/ressourcen.h"
#include "common/util/befehlszeile.h"
#include "common/util/pfade.h"
#include "common/util/programmstarter.h"
#include "common/util/startwarnung.h"
#include "common/util/verknuepfungen.h"
#include "tests/common/util_testhilfen.h"
#include "tests/support/eigene_einstellungen.h"
#include "tests/support/recording_sound.h"
#include "tests/support/recording_starter.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/testhost.h"

#include <gtest/gtest.h>
#include <shellapi.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// The arguments a program gets from its command line, as the platform splits it.
std::vector<std::wstring> Argumente(const std::wstring& zeile)
{
    int anzahl = 0;
    wchar_t** teile = CommandLineToArgvW(zeile.c_str(), &anzahl);
    // Copies the strings, because the block they point into is released on the next line.
    std::vector<std::wstring> ergebnis(teile, teile + anzahl);
    LocalFree(teile);
    return ergebnis;
}

// The arguments after the program of a command line as the script host's shell runs it.
std::vector<std::wstring> Dateiargumente(const std::wstring& zeile)
{
    const qx::Befehlsteile teile = qx::BefehlszeileTeilen(zeile);
    // Without this exit a command line without parameters would go on to be split for nothing; the
    // answer is simply no arguments.
    if (teile.Parameter.empty())
        return {};
    // The splitting reads the first word by other rules, as a program name. A stand-alone word in
    // front makes it read the parameters as arguments, and it is removed again below.
    std::vector<std::wstring> argumente = Argumente(L"programm " + teile.Parameter);
    argumente.erase(argumente.begin());
    return argumente;
}

// The recorder keeps the played bytes and no name, so sounds are told apart by comparing them with
// the resource's data.
std::string Klangdaten(const wchar_t* name) { return std::string(RessourceDaten(name, L"MUSIK")); }

// Settings, a test folder with a read-files folder, and the recording layers.
class Starten : public testing::Test {
protected:
    // Runs after all members exist, so the setting can name the folder that gelesen has just
    // created.
    Starten() { SaveSetting(L"Optionen", L"OrdnerGeleseneTitel", gelesen); }
    // Some tests install callbacks that hold references to their local lists. Those lists are gone
    // when the test body ends, so the callbacks are dropped here.
    ~Starten() override { qx::StarteranschlussSetzen({}); }

    // Empty as long as nothing has been noted.
    std::wstring Neueste() const { return GetSetting(L"Recent_Liste", L"Recent00"); }
    // Gives the targets, not the names, of the shortcuts. The order of a directory_iterator is
    // unspecified, so a test expecting more than one target would have to sort them first.
    std::vector<std::wstring> Leseverknuepfungen() const
    {
        std::vector<std::wstring> ziele;
        for (const auto& eintrag : std::filesystem::directory_iterator(gelesen))
            ziele.push_back(VerknuepfungZiel(eintrag.path().wstring()));
        return ziele;
    }
    // Keeps the order of playing, which the tests compare as well.
    std::vector<std::string> Gespielt() const
    {
        std::vector<std::string> daten;
        for (const auto& aufruf : klang.Aufrufe())
            daten.push_back(aufruf.Daten);
        return daten;
    }

    // Members are built in this order and destroyed in reverse. ordner has to stand before gelesen
    // and blankordner, whose initializers use it.
    EigeneEinstellungen einstellungen;
    Testordner ordner;
    const std::wstring gelesen = ordner.Ordner(L"Gelesen");
    const std::wstring blankordner = ordner.Ordner(L"Mit Blank");
    TestHost host;
    RecordingStarter starter;
    RecordingSound klang;
    ScriptedDialogs dialoge;
};

// The host call expected once for each noted file; its absence shows that nothing was noted.
const HostAufruf kVerdichten{L"Recent_speichern", L"3"};

// The first part comes from StartWarnung itself, so these tests check when and how the question is
// asked and do not repeat the warning's wording.
std::wstring Warnfrage(const std::wstring& pfad)
{
    return StartWarnung(pfad) + L"\r\n\r\nUnbekannt? Abbrechen empfohlen.\r\n\r\nProgramm ohne Datei starten?\r\n";
}

// The second button is Cancel, so pressing Enter without reading starts nothing.
constexpr int kWarnknoepfe = vbOKCancel | vbQuestion | vbDefaultButton2;

// Program and system files are shown with the start warning before anything runs;
// Cancel starts nothing and notes nothing.
TEST_F(Starten, StartwarnungAbbrechenStartetNichts)
{
    // The last row is given with trailing dots and a blank, but the question must name the file
    // without them. The rows with a program show that the warning depends on the file, not on what
    // is to open it.
    struct Fall {
        const wchar_t* name;  // created in the test folder
        const wchar_t* gegeben;  // as the caller names it
        const wchar_t* programm;
    } const faelle[] = {
        {L"prog.exe", L"prog.exe", L""},
        {L"prog.exe", L"prog.exe", L"notepad"},
        {L"lauf.bat", L"lauf.bat", L""},
        {L"treiber.DLL", L"treiber.DLL", L"C:\\Program Files\\Editor\\ed.exe"},
        {L"versteckt.exe", L"versteckt.exe. .", L""},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.gegeben);
        const std::wstring pfad = ordner.Datei(fall.name);
        // The answer must be queued before the call, which asks the question while it runs.
        dialoge.Erwarte(MsgBoxFrage{Warnfrage(pfad), false, kWarnknoepfe, einstellungen.Produkt()}, vbCancel);
        ProgrammMitDateiStarten(fall.programm, L"\"" + ordner / fall.gegeben + L"\"");
    }
    // Checked once after the loop, so these cover all rows together: a single start or note in any
    // of them would show.
    EXPECT_TRUE(starter.Aufrufe().empty());
    EXPECT_EQ(Neueste(), L"");
    EXPECT_TRUE(Leseverknuepfungen().empty());
    EXPECT_TRUE(host.Aufrufe.empty());
    EXPECT_TRUE(host.Fehlermeldungen.empty());
    // One sound for each cancelled row, and no other.
    EXPECT_EQ(Gespielt(), std::vector<std::string>(std::size(faelle), Klangdaten(L"abgebrochen")));
}

TEST_F(Starten, StartwarnungOkStartetDieDateiAlsProgramm)
{
    const std::wstring exe = ordner.Datei(L"Mit Blank\\prog.exe");
    // Here the answer is OK, and the file itself is run; the editor passed along is left out.
    dialoge.Erwarte(MsgBoxFrage{Warnfrage(exe), false, kWarnknoepfe}, vbOK);
    ProgrammMitDateiStarten(L"C:\\Program Files\\Editor\\ed.exe", exe);

    ASSERT_EQ(starter.Aufrufe().size(), 1u);
    EXPECT_EQ(starter.Aufrufe()[0].Art, StartAufruf::Weg::Befehl);
    // An empty parameter part shows that the path with its blank was taken as one program name and
    // not split at the blank.
    EXPECT_EQ(qx::BefehlszeileTeilen(starter.Aufrufe()[0].Befehlszeile), (qx::Befehlsteile{exe, L""}));
    // Started as a program, not opened as a file: nothing noted.
    EXPECT_EQ(Neueste(), L"");
    EXPECT_TRUE(Leseverknuepfungen().empty());
    // The first sound belongs to the warning and is played even though the answer is OK; the
    // second one follows for the start.
    EXPECT_EQ(Gespielt(), (std::vector<std::string>{Klangdaten(L"abgebrochen"), Klangdaten(L"blubb")}));
}

// A path with blanks, given in double quotes, reaches the program as one argument, in
// the first run and in the retry; the opened file is noted.
TEST_F(Starten, DateiKommtAlsEinArgumentAn)
{
    // The name also holds an ampersand, which a command interpreter would take as a separator
    // between commands.
    const std::wstring datei = ordner.Datei(L"Mit Blank\\a b & c.txt");
    const wchar_t* programme[] = {L"C:\\Program Files\\Editor\\ed.exe", L"notepad", L"C:\\Program Files\\Editor\\ed.exe  "};
    for (const wchar_t* programm : programme) {
        SCOPED_TRACE(programm);
        // A recorder for each program, so that the calls are counted from zero each time.
        RecordingStarter lauf;
        // Only the first run is told to fail; the retry finds nothing queued and succeeds.
        lauf.ErgebnisFolgt(RecordingStarter::Fehlschlag(ERROR_FILE_NOT_FOUND, SE_ERR_FNF));
        ProgrammMitDateiStarten(programm, L"\"" + datei + L"\"");

        ASSERT_EQ(lauf.Aufrufe().size(), 2u);
        const StartAufruf& erster = lauf.Aufrufe()[0];
        const StartAufruf& zweiter = lauf.Aufrufe()[1];
        EXPECT_EQ(erster.Art, StartAufruf::Weg::Befehl);
        // The third program ends in blanks that the command line does not carry, so the expected
        // name goes through Systemname as well.
        EXPECT_EQ(qx::BefehlszeileTeilen(erster.Befehlszeile).Programm, qx::Systemname(programm));
        EXPECT_EQ(Dateiargumente(erster.Befehlszeile), std::vector<std::wstring>{datei});
        // The retry takes another way than the first run, so its whole line is split here, with
        // the program as argument 0.
        EXPECT_EQ(zweiter.Art, StartAufruf::Weg::Prozess);
        const std::vector<std::wstring> argumente = Argumente(zweiter.Befehlszeile);
        ASSERT_EQ(argumente.size(), 2u);
        EXPECT_EQ(argumente[1], datei);
    }
    EXPECT_EQ(Neueste(), datei);
    // Three runs leave a single shortcut, because the existing one already leads to this file and
    // its name is reused. The host call, in contrast, comes once per run.
    EXPECT_EQ(Leseverknuepfungen(), std::vector<std::wstring>{datei});
    EXPECT_EQ(host.Aufrufe, std::vector<HostAufruf>(std::size(programme), kVerdichten));
    EXPECT_TRUE(host.Fehlermeldungen.empty());
    // The mouse pointer must be back to normal even after a run that failed first.
    EXPECT_EQ(host.Fenster().MousePointer(), kit::vbDefault);
}

TEST_F(Starten, OhneProgrammWirdDieDateiGeoeffnet)
{
    const std::wstring datei = ordner.Datei(L"Mit Blank\\brief.txt");
    ProgrammMitDateiStarten(L"", datei);
    ASSERT_EQ(starter.Aufrufe().size(), 1u);
    // Without a program the path itself is the command, with no parameters.
    EXPECT_EQ(qx::BefehlszeileTeilen(starter.Aufrufe()[0].Befehlszeile), (qx::Befehlsteile{datei, L""}));
    EXPECT_EQ(Neueste(), datei);
    EXPECT_EQ(Gespielt(), std::vector<std::string>{Klangdaten(L"blubb")});
}

TEST_F(Starten, FehlendeDateiWirdGemeldet)
{
    for (const std::wstring& datei : {ordner / L"fehlt.txt", ordner / L"kaputt.lnk"}) {
        SCOPED_TRACE(datei);
        // This shortcut exists but holds plain text, so no target can be read from it. It is
        // reported just like the file that does not exist.
        if (datei.ends_with(L".lnk"))
            ordner.Datei(L"kaputt.lnk", "keine Verknuepfung");
        dialoge.Erwarte(MsgBoxFrage{L"Datei nicht gefunden.", false, vbInformation}, vbOK);
        ProgrammMitDateiStarten(L"notepad", datei);
    }
    EXPECT_TRUE(starter.Aufrufe().empty());
    EXPECT_EQ(Neueste(), L"");
    EXPECT_EQ(Gespielt(), std::vector<std::string>(2, Klangdaten(L"abgebrochen")));
}

// A shortcut opens its target; the warning and the existence test apply to the target.
TEST_F(Starten, VerknuepfungOeffnetIhrZiel)
{
    const std::wstring text = ordner.Datei(L"Mit Blank\\ziel.txt");
    const std::wstring exe = ordner.Datei(L"ziel.exe");
    // Asserted, since a shortcut that was not written would also end in "not found" and let the
    // checks below pass or fail for the wrong reason.
    ASSERT_TRUE(qx::VerknuepfungSchreiben(ordner / L"text.lnk", text, ordner.Pfad()));
    ASSERT_TRUE(qx::VerknuepfungSchreiben(ordner / L"programm.LNK", exe, ordner.Pfad()));
    ASSERT_TRUE(qx::VerknuepfungSchreiben(ordner / L"weg.lnk", ordner / L"weg.txt", ordner.Pfad()));

    ProgrammMitDateiStarten(L"notepad", ordner / L"text.lnk");
    ASSERT_EQ(starter.Aufrufe().size(), 1u);
    // The program receives the target's path, and the recent list notes the target too, not the
    // shortcut.
    EXPECT_EQ(Dateiargumente(starter.Aufrufe()[0].Befehlszeile), std::vector<std::wstring>{text});
    EXPECT_EQ(Neueste(), text);

    dialoge.Erwarte(MsgBoxFrage{Warnfrage(exe), false, kWarnknoepfe}, vbCancel);
    ProgrammMitDateiStarten(L"notepad", ordner / L"programm.LNK");
    dialoge.Erwarte(MsgBoxFrage{L"Datei nicht gefunden.", false, vbInformation}, vbOK);
    ProgrammMitDateiStarten(L"notepad", ordner / L"weg.lnk");
    // Still the one start from the text file: neither the cancelled program nor the missing target
    // added another.
    EXPECT_EQ(starter.Aufrufe().size(), 1u);
}

// When both runs fail, the user picks the browser page, the system's choice of a
// program, or nothing.
TEST_F(Starten, BeideLaeufeScheitern)
{
    const std::wstring datei = ordner.Datei(L"Mit Blank\\daten.xyz");
    const std::wstring frage = L"Format noch nicht erkannt.\r\n\r\n\r\nJa = Im Browser öffnen?\r\n\r\nNein = Programm auswählen.";
    // Queues a failure for the first run and one for the retry; only after both is the question
    // asked.
    const auto scheitern = [](RecordingStarter& lauf) {
        lauf.ErgebnisFolgt(RecordingStarter::Fehlschlag(ERROR_NO_ASSOCIATION, SE_ERR_NOASSOC));
        lauf.ErgebnisFolgt(RecordingStarter::Fehlschlag(ERROR_BAD_EXE_FORMAT, ERROR_BAD_FORMAT));
    };
    // The third button is Cancel, so here too the preselected answer does nothing.
    const MsgBoxFrage erwartet{frage, false, vbYesNoCancel | vbQuestion | vbDefaultButton3, einstellungen.Produkt()};
    {
        SCOPED_TRACE("Abbrechen");
        RecordingStarter lauf;
        scheitern(lauf);
        dialoge.Erwarte(erwartet, vbCancel);
        ProgrammMitDateiStarten(L"", datei);
        EXPECT_EQ(lauf.Aufrufe().size(), 2u);
        EXPECT_EQ(Neueste(), L"");
        EXPECT_TRUE(Leseverknuepfungen().empty());
        EXPECT_TRUE(host.Aufrufe.empty());
        // A single entry, made from the retry's error; the first run's missing association is not
        // listed.
        EXPECT_EQ(host.Fehlermeldungen, std::vector<std::wstring>{FehlerText(FehlerAusWin32(ERROR_BAD_EXE_FORMAT),
                                                                             L" Datei oder Programm. , " + datei)});
        // The host keeps its messages for the whole test, so they are cleared before the next
        // block expects none.
        host.Fehlermeldungen.clear();
    }
    {
        SCOPED_TRACE("Nein: die Auswahl eines Programms");
        RecordingStarter lauf;
        scheitern(lauf);
        // A third failure, for the shell's Open after the answer No. Only this refusal leads on to
        // the dialog for choosing a program; that fourth call has nothing queued and succeeds.
        lauf.ErgebnisFolgt(RecordingStarter::Fehlschlag(ERROR_NO_ASSOCIATION, SE_ERR_NOASSOC));
        dialoge.Erwarte(erwartet, vbNo);
        ProgrammMitDateiStarten(L"", datei);
        ASSERT_EQ(lauf.Aufrufe().size(), 4u);
        const StartAufruf& oeffnen = lauf.Aufrufe()[2];
        EXPECT_EQ(oeffnen.Art, StartAufruf::Weg::Shell);
        EXPECT_EQ(oeffnen.Verb, L"Open");
        EXPECT_EQ(oeffnen.Datei, datei);
        EXPECT_EQ(oeffnen.Anzeige, SW_SHOWNORMAL);
        EXPECT_EQ(oeffnen.Besitzer, nullptr);
        const StartAufruf& auswahl = lauf.Aufrufe()[3];
        EXPECT_EQ(auswahl.Art, StartAufruf::Weg::Prozess);
        // OpenAs_RunDLL takes the rest of the line as the path, so the file follows without quotes
        // despite its blank.
        EXPECT_EQ(auswahl.Befehlszeile, L"RunDLL32 shell32.dll,OpenAs_RunDLL " + datei);
        EXPECT_EQ(Neueste(), datei);
        EXPECT_EQ(Leseverknuepfungen(), std::vector<std::wstring>{datei});
        // One call in total, since the cancelled block before noted nothing.
        EXPECT_EQ(host.Aufrufe, std::vector<HostAufruf>{kVerdichten});
        EXPECT_TRUE(host.Fehlermeldungen.empty());
    }
    {
        SCOPED_TRACE("Ja: die Seite im Browser");
        // The No block left this same file as the newest entry; without clearing it, the check
        // below would pass even if Yes noted nothing.
        SaveSetting(L"Recent_Liste", L"Recent00", L"");
        std::vector<std::wstring> seiten;
        // Only the first callback is set. It gets the file and the name of the list, and takes the
        // place of a third start.
        qx::StarteranschlussSetzen({[&](const std::wstring& d, const std::wstring& a) { seiten.push_back(d + L"|" + a); }, {}});
        RecordingStarter lauf;
        scheitern(lauf);
        dialoge.Erwarte(erwartet, vbYes);
        ProgrammMitDateiStarten(L"", datei);
        EXPECT_EQ(lauf.Aufrufe().size(), 2u);
        EXPECT_EQ(seiten, std::vector<std::wstring>{datei + L"|Recent_Liste"});
        EXPECT_EQ(Neueste(), datei);
        EXPECT_TRUE(host.Fehlermeldungen.empty());
    }
}

TEST_F(Starten, BesuchteAdressen)
{
    std::vector<std::wstring> besucht;
    // Only the second callback is set; it hears of each file that was handed to a program.
    qx::StarteranschlussSetzen({{}, [&](const std::wstring& adresse) { besucht.push_back(adresse); }});
    const std::wstring datei = ordner.Datei(L"a.txt");
    ProgrammMitDateiStarten(L"notepad", datei);
    // No file, so the program still starts, but there is no address to report. Its command line
    // then has neither quotes nor a trailing blank.
    ProgrammMitDateiStarten(L"notepad", L"");
    EXPECT_EQ(besucht, std::vector<std::wstring>{datei});
    EXPECT_EQ(starter.Aufrufe().size(), 2u);
    EXPECT_EQ(starter.Aufrufe()[1].Befehlszeile, L"notepad");
}

// Without questions: a failed run opens the file alone with its associated program.
TEST_F(Starten, ProgrammStarten)
{
    // scheitert fails the first run only. The fallback needs a file: with "ohne Datei" the failed
    // run stays the only one, because there is nothing left to open.
    struct Fall {
        const char* name;
        std::wstring programm;
        std::wstring datei;
        bool scheitert;
        std::vector<std::wstring> zeilen;
    } const faelle[] = {
        {"gelingt", L"C:\\Program Files\\x.exe", L"\"C:\\a b.txt\"", false, {L"\"C:\\Program Files\\x.exe\" \"C:\\a b.txt\""}},
        {"scheitert", L"C:\\Program Files\\x.exe", L"C:\\a b.txt", true,
         {L"\"C:\\Program Files\\x.exe\" \"C:\\a b.txt\"", L"\"C:\\a b.txt\""}},
        {"ohne Datei", L"C:\\x.exe", L"", true, {L"C:\\x.exe"}},
        {"ohne Programm", L"", L"C:\\a b.txt", false, {L"\"C:\\a b.txt\""}},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        RecordingStarter lauf;
        if (fall.scheitert)
            lauf.ErgebnisFolgt(RecordingStarter::Fehlschlag(ERROR_FILE_NOT_FOUND, SE_ERR_FNF));
        ProgrammStarten(fall.programm, fall.datei);
        std::vector<std::wstring> zeilen;
        for (const auto& aufruf : lauf.Aufrufe()) {
            // The fallback also runs as a command here, unlike the retry of
            // ProgrammMitDateiStarten, which starts a process.
            EXPECT_EQ(aufruf.Art, StartAufruf::Weg::Befehl);
            zeilen.push_back(aufruf.Befehlszeile);
        }
        EXPECT_EQ(zeilen, fall.zeilen);
    }
    // This way of starting leaves no entry in the recent list and plays no sound.
    EXPECT_EQ(Neueste(), L"");
    EXPECT_TRUE(Gespielt().empty());
}

TEST_F(Starten, MitStandardprogrammOeffnen)
{
    struct Fall {
        const char* name;
        int shellCode;
        bool oeffnenMit;
        bool ergebnis;
        bool auswahl;  // the system's dialog for choosing a program was started
    } const faelle[] = {
        {"geoeffnet", 42, false, true, false},
        {"kein Programm, Auswahl erlaubt", SE_ERR_NOASSOC, true, true, true},
        {"kein Programm", SE_ERR_NOASSOC, false, false, false},
        {"nicht gefunden", SE_ERR_FNF, true, false, false},
    };
    // No real window; the value only has to arrive unchanged as the owner of the call.
    const HWND fenster = reinterpret_cast<HWND>(0x1234);
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        RecordingStarter lauf;
        // Shell codes above 32 mean success. The Win32 error is the same for every refusal, even
        // for "nicht gefunden", so that row shows that the shell code decides whether the dialog
        // is offered.
        lauf.ErgebnisFolgt({fall.shellCode > 32, fall.shellCode > 32 ? 0u : ERROR_NO_ASSOCIATION, fall.shellCode, 0});
        EXPECT_EQ(MitStandardprogrammOeffnen(L"C:\\a b.xyz", fenster, fall.oeffnenMit, SW_SHOWMAXIMIZED), fall.ergebnis);
        ASSERT_EQ(lauf.Aufrufe().size(), fall.auswahl ? 2u : 1u);
        EXPECT_EQ(lauf.Aufrufe()[0].Verb, L"Open");
        EXPECT_EQ(lauf.Aufrufe()[0].Datei, L"C:\\a b.xyz");
        EXPECT_EQ(lauf.Aufrufe()[0].Besitzer, fenster);
        EXPECT_EQ(lauf.Aufrufe()[0].Anzeige, SW_SHOWMAXIMIZED);
        if (fall.auswahl) {
            EXPECT_EQ(lauf.Aufrufe()[1].Befehlszeile, L"RunDLL32 shell32.dll,OpenAs_RunDLL C:\\a b.xyz");
            // The dialog gets its own show state and does not take over the maximized one of the
            // caller.
            EXPECT_EQ(lauf.Aufrufe()[1].Anzeige, SW_SHOWMINIMIZED);
        }
        // A refused open leaves one entry in the error list.
        const std::vector<std::wstring> eintraege =
            fall.ergebnis ? std::vector<std::wstring>{}
                          : std::vector<std::wstring>{FehlerText(FehlerAusWin32(ERROR_NO_ASSOCIATION),
                                                                 L" Datei oder Programm. Modul7 C:\\a b.xyz")};
        // A started dialog counts as success, so the row with the allowed choice leaves no entry
        // although the open itself was refused.
        EXPECT_EQ(host.Fehlermeldungen, eintraege);
        host.Fehlermeldungen.clear();
    }
}

TEST_F(Starten, ExplorerUndZip)
{
    StartErgebnis gestartet = RecordingStarter::Erfolg();
    // The function returns the process id of the start, so the recorder has to supply a
    // recognizable one.
    gestartet.ProzessId = 4711;
    starter.ErgebnisFolgt(gestartet);
    EXPECT_EQ(ImExplorerZeigen(L"C:\\Mit Blank\\a.txt", true), 4711u);
    // The second argument sets the show state: true shows the window normally, false minimized and
    // without taking the focus.
    ImExplorerZeigen(L"C:\\Mit Blank\\", false);
    ASSERT_EQ(starter.Aufrufe().size(), 2u);
    EXPECT_EQ(starter.Aufrufe()[0].Befehlszeile, L"explorer /e,/select,\"C:\\Mit Blank\\a.txt\"");
    EXPECT_EQ(starter.Aufrufe()[0].Anzeige, SW_SHOWNORMAL);
    EXPECT_EQ(starter.Aufrufe()[1].Anzeige, SW_SHOWMINNOACTIVE);

    RecordingStarter zip;
    // An empty path gives 0 and launches nothing.
    EXPECT_EQ(ZipOeffnenUndSetupZeigen(L""), 0u);
    EXPECT_TRUE(zip.Aufrufe().empty());
    ZipOeffnenUndSetupZeigen(L"C:\\Mit Blank\\paket.zip");
    // The hidden first call depends on this library being present on the system, so the test looks
    // for it in the same way and expects two calls or one.
    const bool zipOrdner = DateiVorhanden(SystemordnerPfad(1) + L"zipfldr.dll");
    ASSERT_EQ(zip.Aufrufe().size(), zipOrdner ? 2u : 1u);
    if (zipOrdner) {
        EXPECT_EQ(zip.Aufrufe()[0].Befehlszeile, L"rundll32.exe zipfldr.dll,RouteTheCall C:\\Mit Blank\\paket.zip");
        EXPECT_EQ(zip.Aufrufe()[0].Anzeige, SW_HIDE);
    }
    // back() is the Explorer call in both cases. The archive is treated like a folder: setup.exe
    // is appended to its path.
    EXPECT_EQ(zip.Aufrufe().back().Befehlszeile, L"explorer /e,/select, \"C:\\Mit Blank\\paket.zip\\setup.exe\"");
    EXPECT_EQ(zip.Aufrufe().back().Anzeige, SW_SHOWNORMAL);
}

// The properties dialog of a file or folder; any other path takes the address line's
// text, which the caller gets back.
TEST_F(Starten, EigenschaftenZeigen)
{
    // Asserted first, because the comparison of the owner further down would prove nothing if both
    // handles were null.
    ASSERT_NE(host.Fenster().hWnd(), nullptr);
    host.Eingabefeld().Text(L"C:\\Adresse");
    struct Fall {
        std::wstring pfad;
        std::wstring gezeigt;
    } const faelle[] = {
        {ordner.Datei(L"Mit Blank\\a.txt"), ordner / L"Mit Blank\\a.txt"},
        {blankordner, blankordner},
        {ordner / L"fehlt.txt", L"C:\\Adresse"},
        {L"", L"C:\\Adresse"},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.pfad);
        RecordingStarter lauf;
        // A copy, since EigenschaftenZeigen takes the path by reference and replaces it when
        // neither a file nor a folder is found.
        std::wstring pfad = fall.pfad;
        EigenschaftenZeigen(pfad);
        EXPECT_EQ(pfad, fall.gezeigt);
        ASSERT_EQ(lauf.Aufrufe().size(), 1u);
        const StartAufruf& aufruf = lauf.Aufrufe()[0];
        EXPECT_EQ(aufruf.Art, StartAufruf::Weg::Shell);
        EXPECT_EQ(aufruf.Verb, L"properties");
        // The path shown is the one handed back, so for the missing file and the empty path the
        // dialog belongs to the address line's text.
        EXPECT_EQ(aufruf.Datei, fall.gezeigt);
        EXPECT_EQ(aufruf.Anzeige, SW_HIDE);
        EXPECT_EQ(aufruf.Besitzer, host.Fenster().hWnd());
    }
}

}  // namespace
