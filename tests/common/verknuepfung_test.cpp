/*
 * Checks writing, reading and resolving shortcut files, then the program's own icons on the
 * desktop, in the start menu and in autostart. The tests write real .lnk files and read them back;
 * one file comes from the shell's link object instead, so reading is also checked against a file
 * the tested writer did not make. Message boxes are scripted in the order in which the calls ask
 * them, and sounds are recorded and compared with the program's resources. The icon tests work in
 * the shell's special folders rather than in a Testordner, so they delete their shortcuts
 * themselves.
 */
#include "common/dialogs/dialoge.h"
#include "common/runtime/einstellungen.h"
#include "common/runtime/programm.h"
#include "common/runtime/ressourcen.h"
#include "common/util/pfade.h"
#include "common/util/texte.h"
#include "common/util/verknuepfungen.h"
#include "tests/common/util_testhilfen.h"
#include "tests/support/eigene_einstellungen.h"
#include "tests/support/recording_sound.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/shellbestaetigung.h"

#include <gtest/gtest.h>
#include <shlobj.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// The shortcut files in a folder, by name.
std::vector<std::wstring> Verknuepfungsnamen(const std::wstring& ordner)
{
    std::vector<std::wstring> namen;
    // The comparison below is case-sensitive, so a file ending in ".LNK" is not listed. A missing
    // folder makes the iterator throw, which fails the test.
    for (const auto& eintrag : std::filesystem::directory_iterator(ordner))
        if (eintrag.path().extension() == L".lnk")
            namen.push_back(eintrag.path().filename().wstring());
    // The iterator promises no order; sorting gives the same list on every file system.
    std::sort(namen.begin(), namen.end());
    return namen;
}

// Copies the bytes of a sound resource so that they can be compared with the data of a recorded
// call.
std::string Klangdaten(const wchar_t* name) { return std::string(RessourceDaten(name, L"MUSIK")); }

// Reduces the recorded calls to their sound data, in the order played. Comparing the whole list
// thus checks which sounds came, how many and in what order.
std::vector<std::string> Gespielt(const RecordingSound& klang)
{
    std::vector<std::string> daten;
    for (const auto& aufruf : klang.Aufrufe())
        daten.push_back(aufruf.Daten);
    return daten;
}

// Whether a shortcut points to the running program. The test program lies outside every
// drive, where the platform keeps only the end of its path reliably.
bool ZeigtAufsProgramm(const std::wstring& lnk)
{
    // Both sides are lowercased because paths ignore case. The leading backslash makes the whole
    // file name count: a program "abc.exe" is not matched by a target ending in "xabc.exe".
    return qx::Klein(VerknuepfungZiel(lnk)).ends_with(qx::Klein(L"\\" + Programm().ExeName + L".exe"));
}

// A folder that cannot be determined comes back as an empty string.
std::wstring Shellordner(int csidl) { return SpezialordnerPfad(csidl, true, false).value_or(L""); }

// A shortcut written by the platform's shell link object with every field set.
void FremdeVerknuepfung(const std::wstring& lnk, const std::wstring& ziel)
{
    IShellLinkW* link = nullptr;
    // ASSERT leaves just this helper, not the calling test, and needs the void return type. COM
    // has to be initialised on this thread beforehand, as nothing here does it.
    ASSERT_HRESULT_SUCCEEDED(
        CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW, reinterpret_cast<void**>(&link)));
    link->SetPath(ziel.c_str());
    link->SetWorkingDirectory(L"C:\\Arbeit");
    // The quotes and the blank show whether the arguments come back unchanged.
    link->SetArguments(L"/a \"b c\"");
    link->SetDescription(L"Beschreibung");
    link->SetShowCmd(SW_SHOWMINNOACTIVE);
    IPersistFile* datei = nullptr;
    // Saving belongs to a second interface of the same object, which holds its own reference and
    // needs its own Release.
    ASSERT_HRESULT_SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&datei)));
    // EXPECT rather than ASSERT, so that both references are released even when saving fails.
    EXPECT_HRESULT_SUCCEEDED(datei->Save(lnk.c_str(), TRUE));
    datei->Release();
    link->Release();
}

// Target and working folder go in with an environment variable and must come back expanded. The
// later steps cover replacing a file and failing to write one.
TEST(Verknuepfung, SchreibenUndLesen)
{
    Testordner ordner;
    const std::wstring ziel = ordner.Datei(L"a b.txt");
    // The value ends in a backslash, so the variable followed directly by "a b.txt" gives the full
    // path of the file made above.
    const Umgebung umgebung(L"QX_VERKNUEPFUNGSORDNER", ordner.Pfad());
    const std::wstring lnk = ordner / L"x.lnk";

    ASSERT_TRUE(qx::VerknuepfungSchreiben(lnk, L"%QX_VERKNUEPFUNGSORDNER%a b.txt", L"%QX_VERKNUEPFUNGSORDNER%"));
    const Verknuepfungsinhalt inhalt = VerknuepfungLesen(lnk);
    EXPECT_EQ(inhalt.Ziel, ziel);
    EXPECT_EQ(inhalt.Arbeitsordner, ordner.Pfad());
    EXPECT_EQ(inhalt.Argumente, L"");
    EXPECT_EQ(inhalt.Beschreibung, L"");
    EXPECT_EQ(VerknuepfungZiel(lnk), ziel);
    // Window style 4 in the file's header (the show command at offset 0x3C).
    const std::string bytes = Testordner::Inhalt(lnk);
    // Guards the substr below, which throws when it starts beyond the end. The field fills the
    // offsets 0x3C to 0x3F, so more than 0x40 bytes are enough.
    ASSERT_GT(bytes.size(), 0x40u);
    // The number is stored with its lowest byte first. The length 4 must be given, since a string
    // built from the literal alone would stop at the first zero byte.
    EXPECT_EQ(bytes.substr(0x3C, 4), std::string("\x04\0\0\0", 4));

    // Written again in place: the file is replaced.
    const std::wstring anderes = ordner.Datei(L"c.txt");
    // The same .lnk path with another target: reading must now give the new one and nothing of the
    // first.
    ASSERT_TRUE(qx::VerknuepfungSchreiben(lnk, anderes, ordner.Pfad()));
    EXPECT_EQ(VerknuepfungZiel(lnk), anderes);

    // A folder that does not exist: nothing written.
    EXPECT_FALSE(qx::VerknuepfungSchreiben(ordner / L"fehlt\\y.lnk", ziel, ordner.Pfad()));
    EXPECT_FALSE(DateiVorhanden(ordner / L"fehlt\\y.lnk"));
}

// Reads a shortcut with all fields set, one with a very long target, and two paths from which no
// shortcut can be read.
TEST(Verknuepfung, LesenGibtJedesFeld)
{
    Testordner ordner;
    const std::wstring ziel = ordner.Datei(L"ziel.txt");
    FremdeVerknuepfung(ordner / L"voll.lnk", ziel);
    const Verknuepfungsinhalt inhalt = VerknuepfungLesen(ordner / L"voll.lnk");
    EXPECT_EQ(inhalt.Arbeitsordner, L"C:\\Arbeit");
    EXPECT_EQ(inhalt.Ziel, ziel);
    EXPECT_EQ(inhalt.Argumente, L"/a \"b c\"");
    EXPECT_EQ(inhalt.Beschreibung, L"Beschreibung");
    EXPECT_NE(inhalt.Fensterart, 0);  // Wine reads every show command back as 1

    // A target longer than 255 characters is not cut.
    std::wstring tief = ordner.Pfad();
    // Ordner puts the test folder in front of the name, so substr cuts that prefix off first. Each
    // round adds 29 characters, the last one starting below 200, so the loop ends at no more than
    // 228 and leaves room for a file name.
    while (tief.size() < 200)
        tief = ordner.Ordner(tief.substr(ordner.Pfad().size()) + L"Unterordner-mit-langem-Namen") + L"\\";
    // Fills up to exactly 258 characters: with a folder path of 210, that is 44 times "n" plus the
    // 4 of ".txt". This is above 255 and still fits MAX_PATH, which is 260 with the terminating
    // zero.
    const std::wstring lang = tief + std::wstring(258 - tief.size() - 4, L'n') + L".txt";
    ASSERT_EQ(lang.size(), 258u);
    // The target file is never created; writing the shortcut must succeed all the same.
    ASSERT_TRUE(qx::VerknuepfungSchreiben(ordner / L"lang.lnk", lang, tief));
    EXPECT_EQ(VerknuepfungZiel(ordner / L"lang.lnk"), lang);

    // No shortcut there, or a file that is none: every field empty.
    ordner.Datei(L"kaputt.lnk", "keine Verknuepfung");
    // A missing file and one with foreign content must give the same empty result, without an
    // exception.
    for (const std::wstring& pfad : {ordner / L"fehlt.lnk", ordner / L"kaputt.lnk"}) {
        SCOPED_TRACE(pfad);
        const Verknuepfungsinhalt leer = VerknuepfungLesen(pfad);
        EXPECT_EQ(leer.Ziel, L"");
        EXPECT_EQ(leer.Arbeitsordner, L"");
        // Zero stands for "nothing read", which is why the filled shortcut above is expected to
        // give any other value.
        EXPECT_EQ(leer.Fensterart, 0);
    }
}

// Paths ending in .lnk, in either case, give the target. Other paths come back unchanged, even
// "ohne", which does not exist. A missing .lnk gives an empty string, not its own path.
TEST(Verknuepfung, AufloesenNurBeiDerEndungLnk)
{
    Testordner ordner;
    const std::wstring ziel = ordner.Datei(L"ziel.txt");
    ASSERT_TRUE(qx::VerknuepfungSchreiben(ordner / L"klein.lnk", ziel, ordner.Pfad()));
    ASSERT_TRUE(qx::VerknuepfungSchreiben(ordner / L"GROSS.LNK", ziel, ordner.Pfad()));
    struct Fall {
        std::wstring pfad;
        std::wstring ergebnis;
    } const faelle[] = {
        {ordner / L"klein.lnk", ziel},
        {ordner / L"GROSS.LNK", ziel},
        {ordner / L"ohne", ordner / L"ohne"},
        {ordner / L"ziel.txt", ziel},
        {ordner / L"fehlt.lnk", L""},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.pfad);
        EXPECT_EQ(VerknuepfungAufloesen(fall.pfad), fall.ergebnis);
    }
}

// Read shortcuts of opened files: one per file, in the folder of the setting.
TEST(Verknuepfung, LeseverknuepfungenImOrdnerDerGelesenenTitel)
{
    EigeneEinstellungen einstellungen;
    Testordner ordner;
    const std::wstring gelesen = ordner.Ordner(L"Gelesen");
    SaveSetting(L"Optionen", L"OrdnerGeleseneTitel", gelesen);
    ordner.Ordner(L"Eins");
    ordner.Ordner(L"Zwei");
    const std::wstring eins = ordner.Datei(L"Eins\\bild.jpg");
    const std::wstring zwei = ordner.Datei(L"Zwei\\bild.jpg");

    // No question in this mode: an unscripted one would fail the test.
    EXPECT_EQ(VerknuepfungErstellen(eins, true, L""), gelesen + L"\\bild.jpg.lnk");
    // The existing shortcut already points to this file, so its name is used again instead of a
    // new one being made.
    EXPECT_EQ(VerknuepfungErstellen(eins, true, L""), gelesen + L"\\bild.jpg.lnk");  // the same file again
    // The other file of the same name: its folder in brackets, "\\" as "_", ":" dropped.
    const std::wstring tag = qx::ErsetzenAlle(qx::ErsetzenAlle(ordner.Pfad() + L"Zwei", L"\\", L"_"), L":", L"");
    const std::wstring klammer = gelesen + L"\\bild.jpg [" + tag + L"].lnk";
    EXPECT_EQ(VerknuepfungErstellen(zwei, true, L""), klammer);

    // Three calls so far, but two files: the repeated call added none.
    EXPECT_EQ(Verknuepfungsnamen(gelesen).size(), 2u);
    EXPECT_EQ(VerknuepfungZiel(gelesen + L"\\bild.jpg.lnk"), eins);
    EXPECT_EQ(VerknuepfungZiel(klammer), zwei);
    // The working folder is that of the opened file, with its closing backslash, not the folder
    // that holds the shortcut.
    EXPECT_EQ(VerknuepfungLesen(gelesen + L"\\bild.jpg.lnk").Arbeitsordner, ordner.Pfad() + L"Eins\\");

    // A given folder replaces the read-files folder.
    const std::wstring anders = ordner.Ordner(L"Anders");
    // The first shortcut in "Gelesen" does not matter here: names are compared within the folder
    // given, so the plain name is free.
    EXPECT_EQ(VerknuepfungErstellen(eins, true, anders), anders + L"\\bild.jpg.lnk");
    EXPECT_EQ(VerknuepfungZiel(anders + L"\\bild.jpg.lnk"), eins);
}

// Made on request beside the file: asked first, a second one gets the time in its name.
TEST(Verknuepfung, AufWunschNebenDerDatei)
{
    Testordner ordner;
    const std::wstring datei = ordner.Datei(L"brief.txt");
    const std::wstring frage =
        L"brief.txt.lnk\r\nDurch ein Anklicken der Link-Datei wird die Verknüpfung von Programm und Datei geöffnet "
        L"(Link, *.lnk).\r\n\r\nTipp: Die Verknüpfungsdatei kann wie andere Dateien umbenannt, kopiert oder gelöscht "
        L"werden. (Programme und Dokumente bleiben unberührt)\r\n\r\nDie kleine Verknüpfungsdatei mit der Endung *.lnk "
        L"erstellen? (1 KB)\r\n";
    // With OK and Cancel, the second button is Cancel, so pressing Enter makes no file.
    const int knoepfe = vbOKCancel | vbQuestion | vbDefaultButton2;
    ScriptedDialogs dialoge;
    // One expected question for each of the three calls below, answered Cancel, OK, OK. The text
    // is the same each time, even when the shortcut exists already.
    dialoge.Erwarte(MsgBoxFrage{frage, false, knoepfe, L"Verknüpfung erstellen"}, vbCancel);
    dialoge.Erwarte(MsgBoxFrage{frage, false, knoepfe, L"Verknüpfung erstellen"}, vbOK);
    dialoge.Erwarte(MsgBoxFrage{frage, false, knoepfe, L"Verknüpfung erstellen"}, vbOK);

    // Cancel gives an empty path and must leave the folder without a shortcut.
    EXPECT_EQ(VerknuepfungErstellen(datei, false, L""), L"");
    EXPECT_TRUE(Verknuepfungsnamen(ordner.Pfad()).empty());

    EXPECT_EQ(VerknuepfungErstellen(datei, false, L""), ordner / L"brief.txt.lnk");
    const std::wstring zweite = VerknuepfungErstellen(datei, false, L"");
    EXPECT_TRUE(zweite.starts_with(ordner / L"brief.txt_")) << testing::PrintToString(zweite);
    // The time cannot be known beforehand, so the length is compared with a sample. It fits any
    // moment because weekday, date and time have a fixed width.
    EXPECT_EQ(zweite.size(), (ordner / L"brief.txt_Di 2024-03-05 14.07.09.lnk").size());
    EXPECT_EQ(VerknuepfungZiel(zweite), datei);
    EXPECT_EQ(Verknuepfungsnamen(ordner.Pfad()).size(), 2u);
}

// The shortcut data must name the running program. The path is compared without regard to case,
// and the working folder has no closing backslash, unlike the one of a file's shortcut above.
TEST(Verknuepfung, Programmverknuepfung)
{
    EigeneEinstellungen einstellungen;
    const Verknuepfungsdaten daten = Programmverknuepfung();
    EXPECT_EQ(daten.Name, einstellungen.Produkt() + L".lnk");
    wchar_t selbst[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, selbst, MAX_PATH);
    EXPECT_TRUE(qx::GleichOhneGross(daten.Ziel, selbst)) << testing::PrintToString(daten.Ziel);
    EXPECT_EQ(daten.Ziel, daten.Arbeitsordner + L"\\" + Programm().ExeName + L".exe");
}

// The three questions about the program shortcut: Yes writes it, No deletes it to the
// recycle bin, Cancel leaves it.
TEST(Verknuepfung, SymbolFragenErstellenUndEntfernen)
{
    // One row per place: the function that asks, the shell folder where its shortcut belongs, and
    // the sentences for an icon found or missing. The same steps run for each row.
    struct Ort {
        const char* name;
        void (*fragen)();
        int csidl;
        std::wstring gefunden;
        std::wstring fehlt;
    } const orte[] = {
        {"Desktop", DesktopSymbolFragen, CSIDL_DESKTOPDIRECTORY,
         L"Das Programm-Symbol (Icon) wurde dem Bildschirm (Desktop) gefunden.",
         L"Das Programm-Symbol (Icon) wurde NICHT auf dem Bildschirm (Desktop) gefunden."},
        {"Startmenue", StartmenueSymbolFragen, CSIDL_STARTMENU, L"Das Programm-Symbol (Icon) wurde im Start-Menü gefunden.",
         L"Das Programm-Symbol (Icon) wurde NICHT im Start-Menü gefunden."},
        {"Autostart", AutostartSymbolFragen, CSIDL_STARTUP,
         L"Das Programm-Symbol (Icon) wurde im Start-Menü > Programme > Autostart gefunden.",
         L"Das Programm-Symbol (Icon) wurde NICHT im Start-Menü > Programme > Autostart gefunden."},
    };
    EigeneEinstellungen einstellungen;
    ShellBestaetigung bestaetigung;  // the shell confirms the move to the recycle bin
    // The third button is Cancel, so the default answer changes nothing.
    const int knoepfe = vbYesNoCancel | vbQuestion | vbDefaultButton3 | vbMsgBoxSetForeground;
    for (const auto& ort : orte) {
        SCOPED_TRACE(ort.name);
        const std::wstring pfad = Shellordner(ort.csidl) + L"\\" + einstellungen.Produkt() + L".lnk";
        // Builds the full question from the shortcut's path and the sentence for its present
        // state.
        const auto frage = [&](const std::wstring& zustand) {
            return pfad + L"\r\n\r\n" + zustand + L"\r\n\r\nJa = Symbol erstellen\r\n\r\nNein = Symbol entfernen\r\n";
        };
        RecordingSound klang;
        {
            ScriptedDialogs dialoge;
            // The answers follow the four calls below: Cancel leaves the icon missing, Yes writes
            // it, Cancel keeps it, No removes it. The sentence changes from missing to found after
            // Yes, because the file is looked up anew at each call.
            dialoge.Erwarte(MsgBoxFrage{frage(ort.fehlt), false, knoepfe, einstellungen.Produkt()}, vbCancel);
            dialoge.Erwarte(MsgBoxFrage{frage(ort.fehlt), false, knoepfe}, vbYes);
            dialoge.Erwarte(MsgBoxFrage{frage(ort.gefunden), false, knoepfe}, vbCancel);
            dialoge.Erwarte(MsgBoxFrage{frage(ort.gefunden), false, knoepfe}, vbNo);
            ort.fragen();
            EXPECT_FALSE(DateiVorhanden(pfad));
            ort.fragen();
            // ASSERT, since the remaining two questions expect the icon to be there.
            ASSERT_TRUE(DateiVorhanden(pfad));
            EXPECT_TRUE(ZeigtAufsProgramm(pfad));
            ort.fragen();
            EXPECT_TRUE(DateiVorhanden(pfad));
            ort.fragen();
            EXPECT_FALSE(DateiVorhanden(pfad));
        }
        // Two sounds for four questions: one for writing, one for deleting, none for the two
        // cancelled. The recorder is new in each round, so rounds do not add up.
        EXPECT_EQ(Gespielt(klang), (std::vector<std::string>{Klangdaten(L"blubb"), Klangdaten(L"papierkorb")}));
        // Leaves the shell folder clean for later tests if the removal above failed.
        DeleteFileW(pfad.c_str());
    }
}

TEST(Verknuepfung, SymbolErstellenErsetztDasVorhandene)
{
    EigeneEinstellungen einstellungen;
    Testordner ordner;
    const std::wstring pfad = Shellordner(CSIDL_DESKTOPDIRECTORY) + L"\\" + einstellungen.Produkt() + L".lnk";
    // Puts a shortcut to another file in the icon's place. The check after the call can then
    // succeed only if it was replaced.
    ASSERT_TRUE(qx::VerknuepfungSchreiben(pfad, ordner.Datei(L"alt.txt"), ordner.Pfad()));
    DesktopSymbolErstellen();
    EXPECT_TRUE(ZeigtAufsProgramm(pfad));
    DeleteFileW(pfad.c_str());

    StartmenueSymbolErstellen();
    AutostartSymbolErstellen();
    for (const int csidl : {CSIDL_STARTMENU, CSIDL_STARTUP}) {
        const std::wstring lnk = Shellordner(csidl) + L"\\" + einstellungen.Produkt() + L".lnk";
        EXPECT_TRUE(ZeigtAufsProgramm(lnk)) << testing::PrintToString(lnk);
        DeleteFileW(lnk.c_str());
    }
}

// Goes through the three states of the entry in the programs folder: missing, directly in it, and
// in a subfolder. The sounds are collected over all of them.
TEST(Verknuepfung, StartmenueEintragPruefen)
{
    EigeneEinstellungen einstellungen;
    ShellBestaetigung bestaetigung;  // the shell confirms the move to the recycle bin
    const std::wstring programme = Shellordner(CSIDL_PROGRAMS);
    const std::wstring direkt = programme + L"\\" + einstellungen.Produkt() + L".lnk";
    const std::wstring fehlt = L"Der Eintrag in der Software-Liste fehlt. Siehe in '' >Start > Programme''.\r\n\r\n"
                               L"Programm merken?\r\n";
    const int knoepfe = vbOKCancel | vbQuestion | vbDefaultButton2;
    RecordingSound klang;
    {
        // Missing: asked at every check, with or without the delete question; OK writes it.
        ScriptedDialogs dialoge;
        // Cancel, Cancel, OK for the three calls below; the first two must leave the entry
        // missing.
        dialoge.Erwarte(MsgBoxFrage{fehlt, false, knoepfe, einstellungen.Produkt()}, vbCancel);
        dialoge.Erwarte(MsgBoxFrage{fehlt, false, knoepfe, einstellungen.Produkt()}, vbCancel);
        dialoge.Erwarte(MsgBoxFrage{fehlt, false, knoepfe, einstellungen.Produkt()}, vbOK);
        StartmenueEintragPruefen(false);
        StartmenueEintragPruefen(true);
        EXPECT_FALSE(DateiVorhanden(direkt));
        StartmenueEintragPruefen(false);
        ASSERT_TRUE(DateiVorhanden(direkt));
        EXPECT_TRUE(ZeigtAufsProgramm(direkt));
    }
    {
        // Found without the delete question: nothing asked.
        ScriptedDialogs dialoge;
        StartmenueEintragPruefen(false);
    }
    // The direct entry has to go first, so that the one in the subfolder is the entry found next.
    DeleteFileW(direkt.c_str());

    // Found deeper in the tree: the delete question names it; OK deletes it.
    const std::wstring unterordner = programme + L"\\" + einstellungen.Produkt() + L" Ordner";
    CreateDirectoryW(unterordner.c_str(), nullptr);
    const std::wstring tief = unterordner + L"\\" + einstellungen.Produkt() + L".lnk";
    ASSERT_TRUE(qx::VerknuepfungSchreiben(tief, Programmverknuepfung().Ziel, Programmverknuepfung().Arbeitsordner));
    {
        const std::wstring loeschen = L"Dieser Eintrag wurde gefunden: \r\n" + tief
                                      + L"\r\n\r\nDiesen Merk-Eintrag in der Start-Programme-Liste löschen?";
        ScriptedDialogs dialoge;
        // Cancel keeps the entry and OK deletes it, so the second call must ask the same question
        // again.
        dialoge.Erwarte(MsgBoxFrage{loeschen, false, knoepfe, einstellungen.Produkt()}, vbCancel);
        dialoge.Erwarte(MsgBoxFrage{loeschen, false, knoepfe, einstellungen.Produkt()}, vbOK);
        StartmenueEintragPruefen(true);
        EXPECT_TRUE(DateiVorhanden(tief));
        StartmenueEintragPruefen(true);
        EXPECT_FALSE(DateiVorhanden(tief));
    }
    // Of all the calls above, just the one writing and the one deletion make a sound.
    EXPECT_EQ(Gespielt(klang), (std::vector<std::string>{Klangdaten(L"blubb"), Klangdaten(L"papierkorb")}));
    DeleteFileW(tief.c_str());
    // Removes an empty folder only, so the shortcut is deleted before it.
    RemoveDirectoryW(unterordner.c_str());
}

}  // namespace
