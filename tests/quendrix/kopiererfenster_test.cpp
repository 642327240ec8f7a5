#include "common/kit/fenster.h"
#include "common/runtime/einstellungen.h"
#include "common/runtime/programm.h"
#include "common/runtime/ressourcen.h"
#include "common/util/pfade.h"
#include "common/util/textdateien.h"
#include "common/util/texte.h"
#include "shared_windows/kopierer/form2_ordnerdateien.h"
#include "tests/quendrix/kopiererfenster_fixture.h"
#include "tests/support/eigene_einstellungen.h"
#include "tests/support/eingabe.h"
#include "tests/support/fehlschlagender_zugriff.h"
#include "tests/support/papierkorb.h"
#include "tests/support/shellbestaetigung.h"
#include "tests/support/recording_sound.h"
#include "tests/support/recording_starter.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/testhost.h"
#include "tests/support/warten.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <utility>

TEST_F(KopiererFenster, ErsteNutzungUndWiederoeffnen)
{
    Oeffnen();
    Form2_OrdnerDateien& f = Fenster();
    EXPECT_EQ(f.Caption(), L"ABKopierer - " + Programm().Produktname);
    EXPECT_EQ(f.WindowState(), kit::vbMaximized);
    EXPECT_EQ(f.Seitenordner1, ordner_);
    EXPECT_EQ(f.Seitenordner1b, ordner_);
    EXPECT_TRUE(f.Option2(1).Value());
    EXPECT_TRUE(f.ListView1.Visible());
    EXPECT_TRUE(f.ListView1b.Visible());

    std::wstring links = ordner_ + L"links\\", rechts = ordner_ + L"rechts\\";
    f.OrdnerAlles1(links);
    f.OrdnerAlles1b(rechts);
    f.Unload();
    EXPECT_EQ(GetSetting(L"Optionen", L"LetzerABKopiererOrdner1"), links);
    std::filesystem::remove(rechts);  // deleted while the window was closed

    Oeffnen();
    EXPECT_EQ(Fenster().Seitenordner1, links);
    EXPECT_EQ(Fenster().Labelinfo_.Caption(), L"Nicht bereit: " + rechts);
    EXPECT_EQ(Fenster().Labelinfo_.ForeColor(), RGB(255, 0, 0));
    EXPECT_TRUE(dialoge.Gefragt().empty());
}

TEST_F(KopiererFenster, DesignDesHauptfensters)
{
    Oeffnen();
    Form2_OrdnerDateien& f = Fenster();
    EXPECT_TRUE(f.Image1.Visible());  // the aluminium background
    SaveSetting(L"Optionen", L"DesignABKopiererEinAus", L"1");
    SaveSetting(L"Optionen", L"Design", L"1");
    f.DesignHintergrundLesen();
    f.Layout();
    EXPECT_FALSE(f.Image1.Visible());  // the host's design picture is empty here
    EXPECT_EQ(f.BackColor(), host.Fenster().BackColor());
    EXPECT_NEAR(f.Label1(0).Left(), f.Image1.Width() * 0.012, 2);
}

TEST_F(KopiererFenster, SchieberRastetEinUndGroesseBringtBeideZurueck)
{
    Oeffnen();
    Form2_OrdnerDateien& f = Fenster();
    f.WindowState(kit::vbNormal);
    f.Move(0, 0, 12000, 9000);
    const int w = f.Labelschieber.Width();
    f.Labelschieber.Left(2 * w);
    f.SchieberEinrasten();
    EXPECT_TRUE(f.TreeView1.Visible());  // exactly twice the width: no snap
    f.Labelschieber.Left(2 * w - 1);
    f.SchieberEinrasten();
    EXPECT_FALSE(f.TreeView1.Visible());
    EXPECT_FALSE(f.ListView1.Visible());
    EXPECT_TRUE(f.TreeView1b.Visible());
    EXPECT_EQ(f.Labelschieber.Left(), -w / 2);
    f.Move(0, 0, 11000, 8500);
    EXPECT_TRUE(WartenBis([&] { return f.TreeView1.Visible(); }, "both panes after a resize"));
    EXPECT_TRUE(f.TreeView1b.Visible());
}

TEST_F(KopiererFenster, FehlermeldungenUndInfozeile)
{
    Oeffnen();
    Form2_OrdnerDateien& f = Fenster();
    host.FehlermeldungEN = L"\r\n\r\n";
    dialoge.Erwarte(MsgBoxFrage{L"Keine Meldung", false, vbInformation}, vbOK);
    f.mnuInfoX.Click(1);

    RecordingStarter starter;
    host.FehlermeldungEN = L"53 = Datei nicht gefunden _";
    f.mnuInfoX.Click(1);
    const std::wstring datei = ProgrammTempOrdner(Programm().Produktname) + L"~Fehlermeldungen.txt";
    ASSERT_TRUE(std::filesystem::exists(datei));
    ASSERT_EQ(starter.Aufrufe().size(), 1u);
    EXPECT_NE(starter.Aufrufe()[0].Befehlszeile.find(L"notepad"), std::wstring::npos);

    f.Labelinfo_.Tag.clear();
    dialoge.Erwarte(MsgBoxFrage{L"Leer. Keine Meldung."}, vbOK);
    f.Labelinfo_Click();
    f.mnuInfoX.Click(0);
    ASSERT_FALSE(host.Aufrufe.empty());
    EXPECT_EQ(host.Aufrufe.back().Name, L"ProgrammInfoZeigen");
}

TEST_F(KopiererFenster, HilfsprogrammWahlAbgebrochen)
{
    Oeffnen();
    RecordingSound klang;
    SaveSetting(L"Optionen", L"Schaltertöne", L"1");
    SaveSetting(L"Optionen", L"HilfsprogrammAB", L"C:\\vorher.exe");
    dialoge.Erwarte(MsgBoxFrage{L"Hilfsprogramm:", true}, vbNo);
    dialoge.Erwarte(MsgBoxFrage{L"Hilfsprogramm aus:", true}, vbNo);
    dialoge.Erwarte(DateiFrage{false, L"Ein Programm (*.exe) auswählen..."}, std::nullopt);
    Fenster().HilfsprogrammStarten(1);
    EXPECT_EQ(GetSetting(L"Optionen", L"HilfsprogrammAB"), L"C:\\vorher.exe");
    ASSERT_FALSE(klang.Aufrufe().empty());
    EXPECT_EQ(klang.Aufrufe().back().Daten, std::string(RessourceDaten(L"ABGEBROCHEN", L"MUSIK")));
}

// The guard names the refused first level and opens nothing on Cancel; a temp folder inside
// the Windows folder and another folder pass.
TEST_F(KopiererFenster, SystembereichWirdVerweigert)
{
    Oeffnen();
    RecordingStarter starter;
    const std::wstring windows = OrdnerVonPfad(SpezialordnerNr(1));
    dialoge.Erwarte(MsgBoxFrage{windows + L"\r\n\r\nSystembereich. Abbruch aus Sicherheitsgründen.", true}, vbCancel);
    EXPECT_TRUE(Fenster().Folder_SystembOrdnerTrueFalse(windows + L"system32\\drivers\\"));
    EXPECT_FALSE(Fenster().Folder_SystembOrdnerTrueFalse(windows + L"Temp\\"));
    EXPECT_FALSE(Fenster().Folder_SystembOrdnerTrueFalse(ordner_));
    EXPECT_FALSE(Fenster().Folder_SystembOrdnerTrueFalse(L""));
    EXPECT_EQ(dialoge.Offen(), 0u);
    EXPECT_TRUE(starter.Aufrufe().empty());
}

// A batch whose target refuses writes: the source stays, the pane's status panel shows the
// red light, the busy light is red and the error list gets one entry naming both folders.
TEST_F(KopiererFenster, StapelMeldetVerweigertesZiel)
{
    Oeffnen();
    Form2_OrdnerDateien& f = Fenster();
    const std::wstring links = ordner_ + L"links\\", rechts = ordner_ + L"rechts\\";
    { std::ofstream(std::filesystem::path(links + L"a.txt")) << "a"; }
    FehlschlagenderZugriff verweigert(FehlschlagenderZugriff::Art::Kopieren, 1, ERROR_ACCESS_DENIED);
    const qx::Stapelergebnis ergebnis = f.File_Verschieb0_Kopier1_Lösch2_Neuname3(
        links + L"a.txt" + L'\0' + L'\0', rechts + L"a.txt" + L'\0' + L'\0', qx::kKopieren, 2);
    EXPECT_TRUE(ergebnis.Erledigt.empty());
    EXPECT_FALSE(ergebnis.Fehler.empty());
    EXPECT_TRUE(std::filesystem::exists(links + L"a.txt"));
    EXPECT_FALSE(std::filesystem::exists(rechts + L"a.txt"));
    EXPECT_NE(f.StatusBar1.Panels(2).Picture(), nullptr);
    EXPECT_EQ(f.PictureLED.Tag, L"1");
    ASSERT_EQ(host.Fehlermeldungen.size(), 1u);
    EXPECT_NE(host.Fehlermeldungen[0].find(L". AB-Kopierer VKLN Kopieren= " + links + L" - " + rechts), std::wstring::npos)
        << std::string(host.Fehlermeldungen[0].begin(), host.Fehlermeldungen[0].end());
}

// Deleting marked files: the files go to the recycle bin, their rows are emptied and marked,
// and the history record holds the sources. Nothing marked: the notice with 0; entries whose
// files went meanwhile: counted, grey, and Cancel ends before anything is deleted.
TEST_F(KopiererFenster, MarkierteDateienInDenPapierkorb)
{
    Oeffnen();
    Form2_OrdnerDateien& f = Fenster();
    std::wstring links = ordner_ + L"links\\";
    for (const wchar_t* name : {L"a.txt", L"b.txt", L"c.txt"})
        std::ofstream(std::filesystem::path(links + name)) << "x";
    f.OrdnerAlles1(links);
    ASSERT_EQ(f.ListView1.ListItems.Count(), 3);

    dialoge.Erwarte(MsgBoxFrage{L"0 Datei(en)\r\n\r\nLeer oder keine Auswahl gefunden.", true}, vbOK);
    f.MarkierteDateienBearbeiten(2, 1);
    EXPECT_EQ(dialoge.Offen(), 0u);

    f.ListView1.ListItems(1).Selected(true);
    f.ListView1.ListItems(3).Selected(true);
    dialoge.Erwarte(MsgBoxFrage{L"2 Datei(en)", true}, vbOK);
    {
        ShellBestaetigung bestaetigung;  // the shell's own question before the recycle bin
        f.MarkierteDateienBearbeiten(2, 1);
    }
    EXPECT_EQ(dialoge.Offen(), 0u);
    for (const wchar_t* name : {L"a.txt", L"c.txt"}) {
        EXPECT_FALSE(std::filesystem::exists(links + name));
        EXPECT_TRUE(papierkorb::Enthaelt(links + name));
    }
    EXPECT_TRUE(std::filesystem::exists(links + L"b.txt"));
    for (int i : {1, 3}) {
        EXPECT_EQ(f.ListView1.ListItems(i).Text(), L"");
        EXPECT_EQ(f.ListView1.ListItems(i).SmallIcon(), L"LOESCHEN");
    }
    EXPECT_EQ(f.ListView1.ListItems(2).Text(), L"b.txt");
    const std::wstring verlauf = GetSetting(L"Recent_MarkierungAB", L"Recent01");
    EXPECT_NE(verlauf.find(L" Datei(en) löschen|"), std::wstring::npos);
    EXPECT_NE(verlauf.find(links + L"a.txt" + L'\0' + links + L"c.txt" + L'\0' + L'\0' + L"|"), std::wstring::npos);
    EXPECT_EQ(f.PictureLED.Tag, L"0");

    std::filesystem::remove(links + L"b.txt");
    f.ListView1.ListItems(2).Selected(true);
    dialoge.Erwarte(MsgBoxFrage{L"1 Datei(en) nicht gefunden", true}, vbCancel);
    f.MarkierteDateienBearbeiten(2, 1);
    EXPECT_EQ(f.ListView1.ListItems(2).SmallIcon(), L"FRAGEROT");
    EXPECT_EQ(f.ListView1.ListItems(2).ForeColor(), kit::vbGrayText);
    EXPECT_EQ(dialoge.Offen(), 0u);
}

// Enter in the pane's address field while a delete of that pane waits for its answer: the
// other folder is read after the delete, so the delete marks the rows it deleted and the
// other folder's file of the same name is listed whole afterwards.
using KopiererFensterExklusiv = KopiererFenster;

namespace {

// Answers as the scripted layer does, but runs aktion first when the next message box comes:
// the code that asked stays held there, as behind an open box, while aktion gives input.
class HaltendeFrage final : public Dialoge {
public:
    HaltendeFrage(ScriptedDialogs& skript, std::function<void()> aktion) : skript_(skript), aktion_(std::move(aktion))
    {
        DialogeSetzen(this);
    }
    ~HaltendeFrage() override { DialogeSetzen(&skript_); }
    HaltendeFrage(const HaltendeFrage&) = delete;
    HaltendeFrage& operator=(const HaltendeFrage&) = delete;

    std::optional<DateiAuswahl> DateiOeffnen(const DateiDialogOptionen& o) override { return skript_.DateiOeffnen(o); }
    std::optional<DateiAuswahl> DateiSpeichern(const DateiDialogOptionen& o) override { return skript_.DateiSpeichern(o); }
    std::optional<std::wstring> OrdnerWaehlen(const std::wstring& titel, const std::wstring& start, bool dateien) override
    {
        return skript_.OrdnerWaehlen(titel, start, dateien);
    }
    std::optional<COLORREF> FarbeWaehlen(COLORREF start, const std::wstring& titel) override
    {
        return skript_.FarbeWaehlen(start, titel);
    }
    std::optional<IconAuswahl> IconWaehlen(const std::wstring& pfad, int index) override
    {
        return skript_.IconWaehlen(pfad, index);
    }
    std::optional<std::wstring> DruckerWaehlen() override { return skript_.DruckerWaehlen(); }

protected:
    int MsgBoxZeigen(const std::wstring& text, int buttons, const std::wstring& titel) override
    {
        if (aktion_)
            std::exchange(aktion_, nullptr)();
        return skript_.MsgBox(text, buttons, titel);
    }
    std::optional<std::wstring> InputBoxZeigen(const std::wstring& prompt, const std::wstring& titel,
                                               const std::wstring& standard) override
    {
        return skript_.InputBox(prompt, titel, standard);
    }

private:
    ScriptedDialogs& skript_;
    std::function<void()> aktion_;
};

}  // namespace

TEST_F(KopiererFensterExklusiv, OrdnerWechselWaehrendDesLoeschensFolgtIhm)
{
    Oeffnen();
    Form2_OrdnerDateien& f = Fenster();
    const std::wstring links = ordner_ + L"links\\", rechts = ordner_ + L"rechts\\";
    for (const std::wstring& ordner : {links, rechts})
        for (const wchar_t* name : {L"a.txt", L"b.txt"})
            std::ofstream(std::filesystem::path(ordner + name)) << "x";
    std::wstring ordner = links;
    f.OrdnerAlles1(ordner);
    ASSERT_EQ(f.ListView1.ListItems.Count(), 2);
    ASSERT_TRUE(WartenBis([&] {
        SetForegroundWindow(f.hWnd());
        return GetForegroundWindow() == f.hWnd();
    }, "the copier in front"));

    bool enter = false;
    const auto taste = f.Eingabefeld.KeyUp;
    f.Eingabefeld.KeyUp = [&](int& t, int shift) {
        if (t == VK_RETURN)
            enter = true;
        taste(t, shift);
    };
    const HaltendeFrage halten(dialoge, [&] {
        f.Eingabefeld.Tag = L"0";
        f.Eingabefeld.Text(rechts);
        MausKlick(FensterMitte(f.Eingabefeld.hWnd()));
        ASSERT_TRUE(WartenBis([&] { return GetFocus() == f.Eingabefeld.hWnd(); }, "the address field's focus"));
        TasteDruecken(VK_END);
        TasteDruecken(VK_RETURN);
        ASSERT_TRUE(WartenBis([&] { return enter; }, "Enter in the address field"));
    });
    dialoge.Erwarte(MsgBoxFrage{L"1 Datei(en)", true}, vbOK);
    f.ListView1.ListItems(1).Selected(true);
    f.ListView1.SetFocus();
    ShellBestaetigung bestaetigung;
    TasteDruecken(VK_DELETE);
    ASSERT_TRUE(WartenBis([&] { return enter && qx::Klein(f.Seitenordner1) == qx::Klein(rechts) && f.PictureLED.Tag == L"0"; },
                          "the delete, then the other folder"))
        << qx::Ansi(f.Seitenordner1) << " / " << qx::Ansi(f.Eingabefeld.Text()) << " / " << enter;
    EXPECT_EQ(dialoge.Offen(), 0u);
    EXPECT_FALSE(std::filesystem::exists(links + L"a.txt"));
    EXPECT_TRUE(papierkorb::Enthaelt(links + L"a.txt"));
    EXPECT_TRUE(std::filesystem::exists(rechts + L"a.txt"));
    ASSERT_EQ(f.ListView1.ListItems.Count(), 2);
    for (int i = 1; i <= 2; ++i)
        EXPECT_NE(f.ListView1.ListItems(i).SmallIcon(), L"LOESCHEN") << i;
    EXPECT_EQ(f.ListView1.ListItems(1).Text() + L" " + f.ListView1.ListItems(2).Text(), L"a.txt b.txt");
}

namespace {

std::string Lesen(const std::wstring& pfad)
{
    std::ifstream datei(std::filesystem::path(pfad), std::ios::binary);
    return {std::istreambuf_iterator<char>(datei), std::istreambuf_iterator<char>()};
}

void Schreiben(const std::wstring& pfad, const std::string& inhalt)
{
    std::ofstream(std::filesystem::path(pfad), std::ios::binary) << inhalt;
}

// Marks the rows of the named files in a pane's list.
void Markieren(kit::ListView& liste, std::initializer_list<const wchar_t*> namen)
{
    for (int i = 1; i <= liste.ListItems.Count(); ++i)
        for (const wchar_t* name : namen)
            if (liste.ListItems(i).Text() == name)
                liste.ListItems(i).Selected(true);
}

std::vector<std::wstring> Dateien(const std::wstring& ordner)
{
    std::vector<std::wstring> namen;
    for (const auto& eintrag : std::filesystem::directory_iterator(ordner))
        namen.push_back(eintrag.path().filename().wstring());
    std::sort(namen.begin(), namen.end());
    return namen;
}

}  // namespace

// Copy a.txt into a pane holding A.TXT: the question counts one clash. Yes gives the copy
// the first free " Kopie (j)" name; No gives A.TXT its dated name in its own spelling and
// copies a.txt under its name, journalled as two rows of one block, the "4" row first.
TEST_F(KopiererFenster, KopieMitKlangJaUndNein)
{
    Oeffnen();
    Form2_OrdnerDateien& f = Fenster();
    std::wstring links = ordner_ + L"links\\", rechts = ordner_ + L"rechts\\";
    Schreiben(links + L"a.txt", "neu");
    Schreiben(rechts + L"A.TXT", "alt");
    Schreiben(rechts + L"a Kopie (1).txt", "1");
    f.OrdnerAlles1(links);
    f.OrdnerAlles1b(rechts);

    Markieren(f.ListView1, {L"a.txt"});
    dialoge.Erwarte(MsgBoxFrage{L"1 Datei(en)", true}, vbYes);
    f.MarkierteDateienBearbeiten(1, 1);
    EXPECT_NE(dialoge.Gefragt().back().Text.find(L"\r\n1 Dateinamen im Ziel schon vorhanden\r\n"), std::wstring::npos);
    EXPECT_TRUE(GetSetting(L"Recent_MarkierungAB", L"Recent01").ends_with(L"|1|1|"));  // no file renamed
    EXPECT_EQ(Lesen(rechts + L"a Kopie (2).txt"), "neu");
    EXPECT_EQ(Lesen(rechts + L"A.TXT"), "alt");
    ASSERT_EQ(f.ListViewUndo.size(), 1u);
    EXPECT_EQ(f.ListViewUndo[0].Funktion, L"1");
    EXPECT_EQ(f.ListViewUndo[0].Zieldatei, rechts + L"a Kopie (2).txt\r\n\r\n");

    Markieren(f.ListView1, {L"a.txt"});
    dialoge.Erwarte(MsgBoxFrage{L"1 Datei(en)", true}, vbNo);
    f.MarkierteDateienBearbeiten(1, 1);
    EXPECT_EQ(Lesen(rechts + L"a.txt"), "neu");
    std::wstring datiert;
    for (const std::wstring& name : Dateien(rechts))
        if (name.starts_with(L"A 2") && name.ends_with(L".TXT"))
            datiert = name;
    ASSERT_FALSE(datiert.empty());
    EXPECT_EQ(Lesen(rechts + datiert), "alt");
    ASSERT_EQ(f.ListViewUndo.size(), 2u);
    EXPECT_EQ(f.ListViewUndo[0].BlockNr, f.ListViewUndo[1].BlockNr);
    EXPECT_EQ(f.ListViewUndo[0].Ersetzen, L"4");
    EXPECT_EQ(f.ListViewUndo[0].Zieldatei, rechts + datiert + L"\r\n\r\n");
    EXPECT_EQ(f.ListViewUndo[1].Funktion, L"1");
    EXPECT_EQ(dialoge.Offen(), 0u);
    EXPECT_EQ(f.Labelinfo_.Caption(), L"...");

    // The history record of the copy from pane 1: ten fields, the lists closed by two NULs.
    const std::wstring verlauf = GetSetting(L"Recent_MarkierungAB", L"Recent01");
    EXPECT_NE(verlauf.find(L" Datei(en) kopieren|" + links + L"|" + links + L"a.txt" + std::wstring(2, L'\0') + L"|"),
              std::wstring::npos);
    EXPECT_NE(verlauf.find(L"|" + rechts + L"a.txt" + std::wstring(2, L'\0') + L"|"), std::wstring::npos);
    EXPECT_TRUE(verlauf.ends_with(L"|1|1|" + rechts + datiert + std::wstring(2, L'\0')));
}

// Both panes on one folder: the question says so; No renames each file to its dated name and
// copies it back, so the dated file keeps the old content; the undo asks once and restores
// the names; Yes then moves beside it under " Kopie (1)".
TEST_F(KopiererFenster, BeideSeitenImSelbenOrdner)
{
    Oeffnen();
    Form2_OrdnerDateien& f = Fenster();
    std::wstring links = ordner_ + L"links\\";
    Schreiben(links + L"x", "x");
    f.OrdnerAlles1(links);
    f.OrdnerAlles1b(links);

    Markieren(f.ListView1, {L"x"});
    dialoge.Erwarte(MsgBoxFrage{L"\r\nVorgang im selben Ordner!", true}, vbNo);
    f.MarkierteDateienBearbeiten(1, 1);
    ASSERT_EQ(Dateien(links).size(), 2u);
    const std::wstring datiert = Dateien(links)[1];
    EXPECT_TRUE(datiert.starts_with(L"x 2")) << std::string(datiert.begin(), datiert.end());
    EXPECT_FALSE(datiert.ends_with(L"."));  // no extension: no final dot
    EXPECT_EQ(Lesen(links + L"x"), "x");
    ASSERT_EQ(f.ListViewUndo.size(), 2u);
    EXPECT_EQ(f.ListViewUndo[1].Zieldatei, links + L"x\r\n\r\n");

    dialoge.Erwarte(MsgBoxFrage{L"Kopieren rückgängig machen?\r\n", true}, vbOK);
    f.Wiederherstellen1x();
    EXPECT_EQ(Dateien(links), std::vector<std::wstring>{L"x"});
    EXPECT_TRUE(f.ListViewUndo.empty());
    EXPECT_EQ(f.ListViewRedo.size(), 2u);

    Markieren(f.ListView1, {L"x"});
    dialoge.Erwarte(MsgBoxFrage{L"\r\nVorgang im selben Ordner!", true}, vbYes);
    f.MarkierteDateienBearbeiten(0, 1);
    EXPECT_EQ(Dateien(links), (std::vector<std::wstring>{L"x Kopie (1)"}));
    EXPECT_EQ(dialoge.Offen(), 0u);
}

// The disk fills at the third of three copies: no part of it stays, the report says "2 von 3"
// and names it, the journal holds the two copies, the red light shows on pane 1's panel.
TEST_F(KopiererFenster, VolleFestplatteBeimDrittenFile)
{
    Oeffnen();
    Form2_OrdnerDateien& f = Fenster();
    std::wstring links = ordner_ + L"links\\", rechts = ordner_ + L"rechts\\";
    for (const wchar_t* name : {L"1.txt", L"2.txt", L"3.txt"})
        Schreiben(links + name, "x");
    f.OrdnerAlles1(links);
    f.OrdnerAlles1b(rechts);
    Markieren(f.ListView1, {L"1.txt", L"2.txt", L"3.txt"});
    FehlschlagenderZugriff voll(FehlschlagenderZugriff::Art::Kopieren, 3, ERROR_DISK_FULL);
    dialoge.Erwarte(MsgBoxFrage{L"3 Datei(en)", true}, vbOK);
    dialoge.Erwarte(MsgBoxFrage{L"2 von 3\r\n\r\nFehlermeldung:\r\n\r\n1. 3.txt", true}, vbOK);
    f.MarkierteDateienBearbeiten(1, 1);
    EXPECT_EQ(Dateien(rechts), (std::vector<std::wstring>{L"1.txt", L"2.txt"}));
    ASSERT_EQ(f.ListViewUndo.size(), 1u);
    EXPECT_EQ(f.ListViewUndo[0].Zieldatei, rechts + L"1.txt\r\n" + rechts + L"2.txt\r\n\r\n");
    EXPECT_EQ(f.Labelinfo_.Caption(), L"Fehlermeldung");
    EXPECT_NE(f.StatusBar1.Panels(1).Picture(), nullptr);
    int neu = 0;
    for (int i = 1; i <= f.ListView1b.ListItems.Count(); ++i)
        neu += f.ListView1b.ListItems(i).Selected() && f.ListView1b.ListItems(i).SmallIcon() == L"ICONKOPIERER";
    EXPECT_EQ(neu, 2);
}

// A move whose target refuses writes keeps its sources, reports them and marks them red.
TEST_F(KopiererFenster, VerschiebenInVerweigertesZiel)
{
    Oeffnen();
    Form2_OrdnerDateien& f = Fenster();
    std::wstring links = ordner_ + L"links\\", rechts = ordner_ + L"rechts\\";
    Schreiben(links + L"a.txt", "a");
    f.OrdnerAlles1(links);
    f.OrdnerAlles1b(rechts);
    Markieren(f.ListView1, {L"a.txt"});
    FehlschlagenderZugriff verweigert(FehlschlagenderZugriff::Art::Verschieben, 1, ERROR_ACCESS_DENIED);
    dialoge.Erwarte(MsgBoxFrage{L"1 Datei(en)", true}, vbOK);
    dialoge.Erwarte(MsgBoxFrage{L"0 von 1\r\n\r\nFehlermeldung:", true}, vbOK);
    f.MarkierteDateienBearbeiten(0, 1);
    EXPECT_EQ(Lesen(links + L"a.txt"), "a");
    EXPECT_TRUE(Dateien(rechts).empty());
    EXPECT_TRUE(f.ListViewUndo.empty());
    EXPECT_NE(dialoge.Gefragt().back().Text.find(L"\r\n1. a.txt\r\n2. "), std::wstring::npos);
    EXPECT_EQ(f.ListView1.ListItems(1).SmallIcon(), L"FRAGEROT");
}

// The undo of a copy deletes the copies for good, but keeps one edited since (red, reported);
// redo copies again, and undo once more acts on the same block.
TEST_F(KopiererFenster, KopieRueckgaengigWiederherstellenRueckgaengig)
{
    Oeffnen();
    Form2_OrdnerDateien& f = Fenster();
    std::wstring links = ordner_ + L"links\\", rechts = ordner_ + L"rechts\\";
    Schreiben(links + L"a.txt", "a");
    Schreiben(links + L"b.txt", "b");
    f.OrdnerAlles1(links);
    f.OrdnerAlles1b(rechts);
    Markieren(f.ListView1, {L"a.txt", L"b.txt"});
    dialoge.Erwarte(MsgBoxFrage{L"2 Datei(en)", true}, vbOK);
    f.MarkierteDateienBearbeiten(1, 1);
    ASSERT_EQ(Dateien(rechts), (std::vector<std::wstring>{L"a.txt", L"b.txt"}));

    f.CommandK_MouseMove(2);
    EXPECT_EQ(f.Labelinfo_.Caption(), L"Kopieren rückgängig machen?");
    Schreiben(rechts + L"b.txt", "bearbeitet");
    dialoge.Erwarte(MsgBoxFrage{L"Kopieren rückgängig machen?\r\n", true}, vbOK);
    dialoge.Erwarte(MsgBoxFrage{L"Fehlermeldung:\r\n\r\n1. ", true}, vbOK);
    f.Wiederherstellen1x();
    EXPECT_EQ(Dateien(rechts), std::vector<std::wstring>{L"b.txt"});
    EXPECT_FALSE(papierkorb::Enthaelt(rechts + L"a.txt"));  // for good, not into the bin
    EXPECT_EQ(Lesen(rechts + L"b.txt"), "bearbeitet");
    ASSERT_EQ(f.ListView1b.ListItems.Count(), 1);
    EXPECT_EQ(f.ListView1b.ListItems(1).SmallIcon(), L"FRAGEROT");
    EXPECT_TRUE(f.ListViewUndo.empty());
    f.CommandK_MouseMove(2);
    EXPECT_EQ(f.Labelinfo_.Caption(), L"Kopieren wiederherstellen?");

    std::filesystem::remove(rechts + L"b.txt");
    dialoge.Erwarte(MsgBoxFrage{L"Kopieren wiederherstellen?\r\n", true}, vbOK);
    f.Wiederherstellen1x();
    EXPECT_EQ(Dateien(rechts), (std::vector<std::wstring>{L"a.txt", L"b.txt"}));
    EXPECT_EQ(f.ListView1b.ListItems(1).SmallIcon(), L"REDO");
    EXPECT_TRUE(f.ListViewRedo.empty());

    // Cancel at the question changes nothing.
    dialoge.Erwarte(MsgBoxFrage{L"Kopieren rückgängig machen?\r\n", true}, vbCancel);
    f.Wiederherstellen1x();
    EXPECT_EQ(Dateien(rechts).size(), 2u);
    dialoge.Erwarte(MsgBoxFrage{L"Kopieren rückgängig machen?\r\n", true}, vbOK);
    f.Wiederherstellen1x();
    EXPECT_TRUE(Dateien(rechts).empty());
    EXPECT_EQ(Dateien(links), (std::vector<std::wstring>{L"a.txt", L"b.txt"}));
    EXPECT_EQ(dialoge.Offen(), 0u);
}

// The undo of a move brings the files back; a name taken meanwhile keeps its file, and the
// file that could not go back stays, red, and is reported.
TEST_F(KopiererFenster, VerschiebenRueckgaengigMitBelegtemNamen)
{
    Oeffnen();
    Form2_OrdnerDateien& f = Fenster();
    std::wstring links = ordner_ + L"links\\", rechts = ordner_ + L"rechts\\";
    Schreiben(links + L"a.txt", "a");
    Schreiben(links + L"b.txt", "b");
    f.OrdnerAlles1(links);
    f.OrdnerAlles1b(rechts);
    Markieren(f.ListView1, {L"a.txt", L"b.txt"});
    dialoge.Erwarte(MsgBoxFrage{L"2 Datei(en)", true}, vbOK);
    f.MarkierteDateienBearbeiten(0, 1);
    EXPECT_TRUE(Dateien(links).empty());
    EXPECT_EQ(f.ListView1.ListItems(1).Text(), L"");  // moved: the row is emptied

    Schreiben(links + L"b.txt", "neu");
    dialoge.Erwarte(MsgBoxFrage{L"Verschieben rückgängig machen?\r\n", true}, vbOK);
    dialoge.Erwarte(MsgBoxFrage{L"Fehlermeldung:", true}, vbOK);
    f.Wiederherstellen1x();
    EXPECT_EQ(Lesen(links + L"a.txt"), "a");
    EXPECT_EQ(Lesen(links + L"b.txt"), "neu");
    EXPECT_EQ(Lesen(rechts + L"b.txt"), "b");
    ASSERT_EQ(f.ListView1b.ListItems.Count(), 1);
    EXPECT_EQ(f.ListView1b.ListItems(1).SmallIcon(), L"FRAGEROT");
    EXPECT_EQ(f.ListView1.ListItems(1).SmallIcon(), L"UNDO");
}
