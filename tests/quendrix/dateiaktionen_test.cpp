/*
 * Runs the main window's commands for copying, deleting, renaming, new folders, shortcuts and file
 * size on small real files. The usual path is to show a folder and mark entries, queue the answers
 * to the expected boxes in their order, call the menu handler, and then compare disk, lists,
 * settings and message texts. Copying and renaming keep state between calls in the settings: the
 * last target folder and the last pair of old and new path. Marks must be set after the window's
 * timers have run out, because a later reading of the folder would drop them.
 */
#include "common/kit/farbe.h"
#include "common/runtime/einstellungen.h"
#include "common/util/ansicht.h"
#include "common/util/pfade.h"
#include "common/util/texte.h"
#include "common/util/textdateien.h"
#include "common/util/verknuepfungen.h"
#include "quendrix/detailliste/spalten.h"
#include "tests/quendrix/hauptfenster_fixture.h"
#include "tests/support/papierkorb.h"
#include "tests/support/recording_starter.h"
#include "tests/support/shellbestaetigung.h"
#include "tests/support/warten.h"

#include <gtest/gtest.h>

#include <shlobj.h>

#include <string>
#include <vector>

namespace {

// Also true for folders, as these have attributes too. A path whose attributes cannot be read
// counts as absent.
bool Vorhanden(const std::wstring& pfad) { return GetFileAttributesW(pfad.c_str()) != INVALID_FILE_ATTRIBUTES; }

// Cuts each character to one byte, which is enough for the failure messages it is used in but not
// for comparing texts with umlauts.
std::string Schmal(const std::wstring& text) { return std::string(text.begin(), text.end()); }

// The main window on a folder "Quelle" of a few files, in its simple file list.
class Dateiaktion : public HauptfensterTest {
protected:
    Dateiaktion()
    {
        Starten();
        // Ends with a backslash, so the tests append file names directly.
        quelle = basis.Ordner(L"Quelle") + L"\\";
        // The contents name the file itself, so a copy can be traced to its source whatever name
        // it was given. The tests rely on these four files in their "2 von 4" counts.
        for (const wchar_t* name : {L"a.txt", L"b.txt", L"c.txt", L"d.doc"})
            basis.Datei(std::wstring(L"Quelle\\") + name, "Inhalt von " + std::string(name, name + wcslen(name)));
    }

    // The start-up and the second layout pass have run: no timer reads the folder anew.
    void Ruhe()
    {
        // A failed wait leaves this helper, not the calling test, which then goes on with the
        // timers still running.
        ASSERT_TRUE(WartenBis([&] { return !form1->TimerStarten.Enabled() && !form1->Timer3.Enabled(); },
                              "the start-up and the second layout pass"));
    }

    // Reads the folder (or a file's folder) and marks the named entries of the file list;
    // the address line names the last of them, as after the user's clicks.
    void Markieren(const std::wstring& adresse, const std::vector<std::wstring>& namen)
    {
        form1->Aktualisieren(adresse);
        Ruhe();
        kit::FileListBox& liste = form1->File1();
        // Sets each entry to marked or unmarked, so earlier marks go and an empty list of names
        // clears the selection. Names are compared with their case; one that is not in the list is
        // passed over silently.
        for (int i = 0; i < liste.ListCount(); ++i)
            liste.Selected(i, std::find(namen.begin(), namen.end(), liste.List(i)) != namen.end());
        // Without a current file the address line stays as Aktualisieren left it.
        if (!AktuelleDatei().empty())
            form1->Eingabefeld().Text(AktuelleDatei());
    }

    // Questions whose texts only need to hold a part.
    void Erwarte(const std::wstring& teil, int antwort) { dialoge.Erwarte(MsgBoxFrage{teil, true}, antwort); }

    std::wstring quelle;
};

TEST_F(Dateiaktion, KopierenGibtDemZusammenstossDieNaechsteZahlUndZeigtIhnVorher)
{
    // Two names for a.txt are taken in the target, so its copy must become a(2).txt, while b.txt
    // is free and keeps its name.
    const std::wstring ziel = basis.Ordner(L"Ziel") + L"\\";
    basis.Datei(L"Ziel\\a.txt", "alt");
    basis.Datei(L"Ziel\\a(1).txt", "alt 1");
    // The last target as the user once chose it: its case and without "\".
    SaveSetting(L"Optionen", L"LetzterKopierpfad", basis.Pfad() + L"ZIEL");

    // Cancel at the clash list: nothing is copied yet.
    Markieren(quelle, {L"a.txt", L"b.txt"});
    dialoge.Erwarte(MsgBoxFrage{L"Folgende Datei-Namen sind im Zielordner schon vorhanden:", true,
                                vbOKCancel | vbQuestion | vbDefaultButton2, L"Kopiervorbereitung"},
                    vbCancel);
    // With -1 the command goes straight to the remembered target. With 0, as in the tests below,
    // it first asks for the folder.
    form1->mnuKopiereninOrdner_Click(-1);
    EXPECT_FALSE(Vorhanden(ziel + L"a(2).txt"));
    EXPECT_FALSE(Vorhanden(ziel + L"b.txt"));
    // The clash list names a.txt with its number and leaves out b.txt, which does not clash.
    EXPECT_NE(dialoge.Gefragt().back().Text.find(L"1. a.txt\r\n"), std::wstring::npos);
    EXPECT_EQ(dialoge.Gefragt().back().Text.find(L"b.txt"), std::wstring::npos);

    // The marks survived the Cancel, so the command can run again without Markieren.
    Erwarte(L"Folgende Datei-Namen sind im Zielordner schon vorhanden:", vbOK);
    dialoge.Erwarte(MsgBoxFrage{L"Im Ziel-Ordner nachsehen?", false, vbOKCancel | vbInformation | vbDefaultButton2,
                                L"Kopiervorgang beendet"},
                    vbOK);
    form1->mnuKopiereninOrdner_Click(-1);
    EXPECT_EQ(Testordner::Inhalt(ziel + L"a(2).txt"), "Inhalt von a.txt");
    EXPECT_EQ(Testordner::Inhalt(ziel + L"b.txt"), "Inhalt von b.txt");
    // The files that were there before keep their contents: a clash leads to a new name, not to
    // overwriting.
    EXPECT_EQ(Testordner::Inhalt(ziel + L"a.txt"), "alt");
    EXPECT_EQ(Testordner::Inhalt(ziel + L"a(1).txt"), "alt 1");
    EXPECT_EQ(Testordner::Inhalt(quelle + L"a.txt"), "Inhalt von a.txt");
    // The path was saved as "ZIEL" without a backslash and comes back in lower case with one, the
    // form later calls and the check list use.
    EXPECT_EQ(GetSetting(L"Optionen", L"LetzterKopierpfad"), qx::Klein(ziel));

    // The view went to the target and marks the two verified copies; no check list.
    EXPECT_TRUE(qx::GleichOhneGross(qx::MitSchraegstrich(form1->File1().Path()), ziel));
    std::vector<std::wstring> markiert;
    for (int i = 0; i < form1->File1().ListCount(); ++i)
        if (form1->File1().Selected(i))
            markiert.push_back(form1->File1().List(i));
    // The marks are on the new names, a(2).txt instead of the a.txt that was there before.
    EXPECT_EQ(markiert, (std::vector<std::wstring>{L"a(2).txt", L"b.txt"}));
    EXPECT_FALSE(form1->ListView2().Visible());
}

TEST_F(Dateiaktion, KopieImSelbenOrdnerUndKontrollliste)
{
    // Into the source folder: after OK every copy gets a number and the view goes to the
    // first one without asking.
    Markieren(quelle, {L"c.txt"});
    // No to the current folder leads on to the folder choice, which here answers with the source
    // folder itself.
    dialoge.Erwarte(MsgBoxFrage{L"\r\nJa = ... in diesen Ordner kopieren?", true}, vbNo);
    dialoge.Erwarte(OrdnerFrage{L"Kopiere Datei(en) nach:"}, quelle);
    // Source and target being the same folder brings a question of its own. After it comes the
    // ordinary clash list, because the source file occupies its own name.
    Erwarte(L"In den selben Ordner kopieren?", vbOK);
    Erwarte(L"1. c.txt", vbOK);
    form1->mnuKopiereninOrdner_Click(0);
    EXPECT_EQ(Testordner::Inhalt(quelle + L"c(1).txt"), "Inhalt von c.txt");
    // The address line is expected on the new copy although no "Im Ziel-Ordner nachsehen?" was
    // answered.
    EXPECT_TRUE(qx::GleichOhneGross(form1->Eingabefeld().Text(), quelle + L"c(1).txt")) << Schmal(form1->Eingabefeld().Text());

    // Cancel at the look into the target: the source folder shows no copy, so the check
    // list follows.
    const std::wstring ziel = basis.Ordner(L"Ziel2") + L"\\";
    SaveSetting(L"Optionen", L"LetzterKopierpfad", ziel);
    Markieren(quelle, {L"d.doc"});
    // The window stays in the source folder after this Cancel, so the copy cannot be shown by
    // marks. The check list is offered even though the copy succeeded.
    Erwarte(L"Im Ziel-Ordner nachsehen?", vbCancel);
    dialoge.Erwarte(MsgBoxFrage{L"Fehlerliste zeigen?", false, vbOKCancel | vbInformation | vbDefaultButton2,
                                L"Kopiervorgang beendet"},
                    vbOK);
    form1->mnuKopiereninOrdner_Click(-1);
    EXPECT_TRUE(Vorhanden(ziel + L"d.doc"));
    kit::ListView& liste = form1->ListView2();
    // One heading, one row for the file and one row with the total. The rows are counted from 1,
    // so the file is row 2.
    ASSERT_EQ(liste.ListItems.Count(), 3);
    EXPECT_EQ(liste.ListItems(1).Text(),
              L"Kontroll-Liste für Zielordner " + qx::Klein(ziel) + L"  (Rot = Fehler!?, Blau = umbenannt(x))");
    EXPECT_EQ(liste.ListItems(2).Text(), L"1. d.doc");
    // The second column holds the full target path, built from the lower-case folder and the name
    // as planned.
    EXPECT_EQ(liste.ListItems(2).SubItems(1), qx::Klein(ziel) + L"d.doc");
    EXPECT_EQ(liste.ListItems(3).Text(), L"1 von 1 Dateien kopiert.");
    EXPECT_TRUE(liste.Visible());
}

TEST_F(Dateiaktion, KopierenVerweigertOhneZielOderAuswahl)
{
    Markieren(quelle, {});
    dialoge.Erwarte(MsgBoxFrage{L"\r\nJa = ... in diesen Ordner kopieren?", true}, vbNo);
    // No value stands for a cancelled folder choice. The command then reports a missing target and
    // ends before it looks at the selection.
    dialoge.Erwarte(OrdnerFrage{}, std::nullopt);
    dialoge.Erwarte(MsgBoxFrage{L"Zielordner fehlt? (verschoben, umbenannt, gelöscht?). Kopieren abgebrochen", false,
                                vbInformation},
                    vbOK);
    form1->mnuKopiereninOrdner_Click(0);
    // Nothing marked.
    SaveSetting(L"Optionen", L"LetzterKopierpfad", basis.Ordner(L"Z"));
    // The target exists now, so the command gets as far as the selection and stops there, as
    // nothing is marked.
    dialoge.Erwarte(MsgBoxFrage{L"0 Filter-Dateien.\r\n\r\nTipp: Filter ändern\r\nAbbruch", false, vbInformation}, vbOK);
    form1->mnuKopiereninOrdner_Click(-1);
    // An empty list.
    form1->Aktualisieren(basis.Ordner(L"leer"));
    // A folder without files has its own message, distinct from a list in which nothing is marked.
    dialoge.Erwarte(MsgBoxFrage{L"Leere Liste.\r\n\r\nTipp: Filter ändern", false, vbInformation}, vbOK);
    form1->mnuKopiereninOrdner_Click(-1);
    // After the refusal the whole text of the field is selected, so that typing replaces it at
    // once.
    EXPECT_EQ(form1->Text1b().SelLength(), static_cast<int>(form1->Text1b().Text().size()));
}

TEST_F(Dateiaktion, KopierenInDerExploreransichtMarktDieKopien)
{
    const std::wstring ziel = basis.Ordner(L"Ziel") + L"\\";
    // Makes b.txt clash, so the target ends up with three files: the old b.txt, a.txt and
    // b(1).txt.
    basis.Datei(L"Ziel\\b.txt", "alt");
    SaveSetting(L"Optionen", L"LetzterKopierpfad", ziel);
    form1->Eingabefeld().Text(quelle);
    // From here the marks are set in ListView1, not in File1 as Markieren does, so the loop below
    // does its work for this view.
    form1->Label11_Click();
    Ruhe();
    kit::ListView& liste = form1->ListView1();
    // The rows count from 1. Rows other than the two wanted are unmarked explicitly, as switching
    // the view may leave a selection.
    for (int i = 1; i <= liste.ListItems.Count(); ++i)
        liste.ListItems(i).Selected(liste.ListItems(i).Text() == L"a.txt" || liste.ListItems(i).Text() == L"b.txt");
    // b.txt is the second marked file and keeps the number 2, although it is the first and sole
    // clash.
    Erwarte(L"2. b.txt", vbOK);
    Erwarte(L"Im Ziel-Ordner nachsehen?", vbOK);
    form1->mnuKopiereninOrdner_Click(-1);
    std::vector<std::wstring> markiert;
    // The reference still names the same list, but after the OK it holds the rows of the target
    // folder.
    for (int i = 1; i <= liste.ListItems.Count(); ++i) {
        const kit::ListItem zeile = liste.ListItems(i);
        // The icon tells new copies from files that were there before; rows without it are passed
        // over.
        if (zeile.SmallIcon() != L"ICONKOPIEREN")
            continue;
        markiert.push_back(zeile.Text());
        EXPECT_TRUE(zeile.Selected());
        // A COLORREF keeps blue in the highest of its three bytes, so 0x800000 is dark blue, not
        // dark red.
        EXPECT_EQ(zeile.ForeColor(), static_cast<COLORREF>(0x800000));
    }
    // Two of the three files in the target carry the icon.
    EXPECT_EQ(markiert.size(), 2u);
    EXPECT_EQ(Testordner::Inhalt(ziel + L"b(1).txt"), "Inhalt von b.txt");
    EXPECT_EQ(Testordner::Inhalt(ziel + L"b.txt"), "alt");
}

TEST_F(Dateiaktion, EineQuelleVerschwindetZwischenListeUndTat)
{
    ShellBestaetigung bestaetigung;
    const std::wstring ziel = basis.Ordner(L"Ziel") + L"\\";
    SaveSetting(L"Optionen", L"LetzterKopierpfad", ziel);

    // Copy: the file that is gone shows red in the check list; the other one arrives.
    Markieren(quelle, {L"a.txt", L"b.txt"});
    // Deleted behind the window's back: the list still shows b.txt as marked, so the command
    // starts with a path that no longer exists.
    DeleteFileW((quelle + L"b.txt").c_str());
    Erwarte(L"Im Ziel-Ordner nachsehen?", vbOK);
    // One copy could not be confirmed, so this question follows even after the look into the
    // target.
    Erwarte(L"Fehlerliste zeigen?", vbCancel);
    form1->mnuKopiereninOrdner_Click(-1);
    EXPECT_EQ(Testordner::Inhalt(ziel + L"a.txt"), "Inhalt von a.txt");
    EXPECT_FALSE(Vorhanden(ziel + L"b.txt"));
    kit::ListView& liste = form1->ListView2();
    // Heading, two files and the total. The rows are filled in although the question about the
    // list was cancelled, so they can be read here.
    ASSERT_EQ(liste.ListItems.Count(), 4);
    EXPECT_EQ(liste.ListItems(3).Text(), L"2. b.txt");
    // The missing file keeps its place as number 2 and gets the question icon.
    EXPECT_EQ(liste.ListItems(3).SmallIcon(), L"ICONFRAGE");
    // The total sets the confirmed copies against the files asked for, not against the files still
    // there.
    EXPECT_EQ(liste.ListItems(4).Text(), L"1 von 2 Dateien kopiert.");
    EXPECT_NE(form1->FehlermeldungEN.find(L" Kopieren von "), std::wstring::npos);

    // Delete: nothing is counted that was not there.
    Markieren(quelle, {L"c.txt", L"d.doc"});
    DeleteFileW((quelle + L"d.doc").c_str());
    // a.txt, c.txt and d.doc remain in the list, as b.txt was removed above. The question still
    // counts the vanished d.doc as marked.
    Erwarte(L"2 von 3 Dateien ausgewählt.", vbOK);
    form1->mnuListlöschen_Click();
    // c.txt alone was really deleted, so the 2 of the question becomes 1. The 3 is the number of
    // files before the deletion.
    EXPECT_EQ(form1->StatusBar1().Panels(1).Text(), L"1 von 3 Dateien wurden GELÖSCHT!");
    EXPECT_FALSE(Vorhanden(quelle + L"c.txt"));
    EXPECT_EQ(Testordner::Inhalt(quelle + L"a.txt"), "Inhalt von a.txt");

    // Rename: the file of the address line is gone.
    form1->Aktualisieren(quelle + L"a.txt");
    Ruhe();
    form1->mnuUmbenennen_Click();
    // The file goes after the rename bar has opened, so a check made at opening would not be
    // enough; Command1_Click has to look again.
    DeleteFileW((quelle + L"a.txt").c_str());
    form1->Text4.Text(L"neu");
    // The message names the full old path, and no new file may appear under the new name.
    Erwarte(L"Nicht gefunden!\r\n\r\n" + quelle + L"a.txt\r\nVerschoben, umbenannt, gelöscht?", vbOK);
    form1->Command1_Click();
    EXPECT_FALSE(Vorhanden(quelle + L"neu.txt"));
    EXPECT_EQ(GetSetting(L"Optionen", L"Neu"), L"");
}

TEST_F(Dateiaktion, LoeschenLegtDieMarkiertenInDenPapierkorbUndZaehltWasWegIst)
{
    ShellBestaetigung bestaetigung;
    Markieren(quelle, {L"a.txt", L"b.txt"});
    dialoge.Erwarte(MsgBoxFrage{L"\r\n\r\nTipp: Auswahl nach Filter.\r\n\r\n2 von 4 Dateien ausgewählt.\r\nTipp: "
                                L"Papierkorb > Menü > Wiederherstellen > Neu einlesen\r\n\r\nLöschen?...",
                                true, vbOKCancel | vbQuestion | vbDefaultButton2,
                                einstellungen.Produkt() + L"  -  Dateien löschen?"},
                    vbOK);
    form1->mnuListlöschen_Click();
    // The question begins with the numbered list of the marked files; the expected part above
    // covers what comes after it.
    EXPECT_TRUE(dialoge.Gefragt().back().Text.starts_with(L"1. a.txt\r\n2. b.txt"));
    EXPECT_FALSE(Vorhanden(quelle + L"a.txt"));
    EXPECT_FALSE(Vorhanden(quelle + L"b.txt"));
    // The files must be found in the recycle bin under their old paths, so a plain removal would
    // fail here.
    EXPECT_TRUE(papierkorb::Enthaelt(quelle + L"a.txt"));
    EXPECT_TRUE(papierkorb::Enthaelt(quelle + L"b.txt"));
    // The total is the one before the deletion, 4, while the list below is already down to 2.
    EXPECT_EQ(form1->StatusBar1().Panels(1).Text(), L"2 von 4 Dateien wurden GELÖSCHT!");
    EXPECT_EQ(form1->File1().ListCount(), 2);
    EXPECT_TRUE(Gespielt(L"papierkorb"));

    // A locked file is reported and not counted (the shell stops at it: it comes last here).
    const HANDLE sperre = CreateFileW((quelle + L"d.doc").c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                      OPEN_EXISTING, 0, nullptr);
    Markieren(quelle, {L"c.txt", L"d.doc"});
    Erwarte(L"2 von 2 Dateien ausgewählt.", vbOK);
    form1->mnuListlöschen_Click();
    // The handle was opened without sharing, which blocks reading as well as deleting. It must be
    // closed before the contents of d.doc are read.
    CloseHandle(sperre);
    EXPECT_FALSE(Vorhanden(quelle + L"c.txt"));
    EXPECT_EQ(Testordner::Inhalt(quelle + L"d.doc"), "Inhalt von d.doc");
    // c.txt went before the shell met the lock, so one of two is reported.
    EXPECT_EQ(form1->StatusBar1().Panels(1).Text(), L"1 von 2 Dateien wurden GELÖSCHT!");
    // The failure is recorded with the full path of the locked file.
    EXPECT_NE(form1->FehlermeldungEN.find(L" Löschen  " + quelle + L"d.doc"), std::wstring::npos) << Schmal(form1->FehlermeldungEN);
}

TEST_F(Dateiaktion, LoeschenWarntFragtUndTutNichtsBeiOffenerUmbenennleiste)
{
    // The extension is in capitals to show that the warning for programs does not depend on case.
    basis.Datei(L"Quelle\\setup.EXE");
    Markieren(quelle, {L"setup.EXE"});
    dialoge.Erwarte(MsgBoxFrage{L"Achtung Systemordner oder Programme!", true,
                                vbOKCancel | vbExclamation | vbDefaultButton2 | vbMsgBoxSetForeground,
                                einstellungen.Produkt() + L" - Vorsicht!"},
                    vbCancel);
    form1->mnuListlöschen_Click();
    EXPECT_TRUE(Vorhanden(quelle + L"setup.EXE"));

    // With nothing marked the command ends with a notice and asks nothing about deleting.
    Markieren(quelle, {});
    dialoge.Erwarte(MsgBoxFrage{L"**.*\r\n\r\nEs sind keine Filter-Dateien in der Liste.\r\n\r\nTipp: Auswahl nach Filter.",
                                false, vbQuestion},
                    vbOK);
    form1->mnuListlöschen_Click();

    Markieren(quelle, {L"a.txt"});
    // The open rename bar blocks deleting: the marked file stays, and no answer is queued for the
    // call that follows.
    form1->mnuUmbenennen_Click();
    form1->mnuListlöschen_Click();  // nothing asked
    EXPECT_TRUE(Vorhanden(quelle + L"a.txt"));
}

TEST_F(Dateiaktion, PapierkorbOeffnetDenOrdnerDerShell)
{
    RecordingStarter starter;
    form1->mnuPapierkorb_Click();
    ASSERT_EQ(starter.Aufrufe().size(), 1u);
    // The "::{...}" form names a shell folder by its class identifier, so Explorer can open it
    // without a path on disk.
    EXPECT_EQ(starter.Aufrufe()[0].Befehlszeile, L"explorer ::{645FF040-5081-101B-9F08-00AA002F954E}");
    EXPECT_TRUE(Gespielt(L"blubb"));
}

// Every rename, undo and new folder adds its path to the program folder's search list.
TEST_F(Dateiaktion, UmbenennenRueckgaengigUndNeuerOrdner)
{
    // Started outside the drives, the program has no folder of its own: the list is found
    // in the working folder then.
    ASSERT_EQ(ProgrammOrdner(), L"");
    // The list is written relative to the working folder, so the test's own folder has to be the
    // working folder during the renames.
    const Arbeitsordner arbeitsordner(basis.Pfad());
    const std::wstring suchliste = basis / L"Suchmaschine.txt";
    // Returns the text after the last line break, once the closing break is cut off: "a\r\nb\r\n"
    // becomes "a\r\nb" and gives "b". With one line there is no break left, and the text is taken
    // from its start. For an absent or empty list the length wraps around, but substr clamps it
    // and the result is empty.
    const auto letzteZeile = [&] {
        const std::wstring text = TextdateiLesen(suchliste, 0).value_or(L"");
        const std::wstring ohneEnde = text.substr(0, text.size() - 2);
        return ohneEnde.substr(ohneEnde.rfind(L"\r\n") == std::wstring::npos ? 0 : ohneEnde.rfind(L"\r\n") + 2);
    };
    const std::wstring bericht = basis.Datei(L"Quelle\\Bericht.txt", "bericht");
    form1->Aktualisieren(bericht);
    form1->mnuUmbenennen_Click();
    EXPECT_TRUE(form1->Frame1.Visible());
    // The name is split over two fields; the dot belongs to the extension.
    EXPECT_EQ(form1->Text4.Text(), L"Bericht");
    EXPECT_EQ(form1->Text4b.Text(), L".txt");
    form1->Text4.Text(L"Neu");
    form1->Command1_Click();
    EXPECT_EQ(Testordner::Inhalt(quelle + L"Neu.txt"), "bericht");
    EXPECT_FALSE(Vorhanden(bericht));
    // Both full paths are kept, as undo needs nothing else to find the file and its former name.
    EXPECT_EQ(GetSetting(L"Optionen", L"Alt"), bericht);
    EXPECT_EQ(GetSetting(L"Optionen", L"Neu"), quelle + L"Neu.txt");
    EXPECT_EQ(letzteZeile(), quelle + L"Neu.txt");
    EXPECT_TRUE(form1->undo.Visible());

    // Undo renames back and swaps the keys.
    Erwarte(L"\r\n\r\nRückgängig machen?", vbOK);
    form1->mnuRückgängigmachen_Click();
    EXPECT_EQ(Testordner::Inhalt(bericht), "bericht");
    // Since the two paths are swapped, the next undo leads from Bericht.txt to Neu.txt again.
    EXPECT_EQ(GetSetting(L"Optionen", L"Alt"), quelle + L"Neu.txt");
    EXPECT_EQ(GetSetting(L"Optionen", L"Neu"), bericht);
    EXPECT_EQ(letzteZeile(), bericht);

    // Undo again goes forward; when another file took the name meanwhile it stays untouched.
    basis.Datei(L"Quelle\\Neu.txt", "anderer");
    Erwarte(L"\r\n\r\nRückgängig machen?", vbOK);
    // The name Neu.txt is taken by now, so the rename fails with this message after the question
    // was confirmed.
    dialoge.Erwarte(MsgBoxFrage{L"Fehler", false, vbCritical, L"Umbenennen"}, vbOK);
    form1->mnuRückgängigmachen_Click();
    EXPECT_EQ(Testordner::Inhalt(quelle + L"Neu.txt"), "anderer");
    EXPECT_EQ(Testordner::Inhalt(bericht), "bericht");
    // The failed undo leaves the pair of paths as it was, still describing the last rename that
    // worked.
    EXPECT_EQ(GetSetting(L"Optionen", L"Neu"), bericht);

    // A new sub-folder.
    dialoge.Erwarte(EingabeFrage{quelle + L"Neuer Ordner\r\n\r\nEinen neuen UNTER-Ordner erstellen?", false,
                                 L"Neuer Ordner", L"Neuer Ordner"},
                    L"Fotos 2026");
    Erwarte(L"Fotos 2026 als Unter-Ordner erstellen?", vbOK);
    form1->mnuNeuerOrdner_Click();
    EXPECT_TRUE(OrdnerVorhanden(quelle + L"Fotos 2026"));
    // The search list takes new folders too, by full path and without a closing backslash.
    EXPECT_EQ(letzteZeile(), quelle + L"Fotos 2026");
    // The same name again: only the notice.
    form1->Aktualisieren(quelle + L"a.txt");
    // The address is back on a file in Quelle, so the input box proposes a folder below Quelle
    // again.
    dialoge.Erwarte(EingabeFrage{quelle + L"Neuer Ordner", true}, L"Fotos 2026");
    // The notice takes the place of the question whether to create the folder.
    Erwarte(L"Es ist schon ein Ordner mit diesem Namen vorhanden.", vbOK);
    form1->mnuNeuerOrdner_Click();
}

// A search list that cannot be written to leaves the rename as it is; the failure is listed.
TEST_F(Dateiaktion, UnschreibbareSuchlisteKommtInDieFehlerliste)
{
    ASSERT_EQ(ProgrammOrdner(), L"");
    const Arbeitsordner arbeitsordner(basis.Pfad());
    // A folder with the list's name stands in the way, so the list cannot be opened for writing
    // whatever rights the user has.
    basis.Ordner(L"Suchmaschine.txt");
    const std::wstring bericht = basis.Datei(L"Quelle\\Bericht.txt", "bericht");
    form1->Aktualisieren(bericht);
    form1->mnuUmbenennen_Click();
    form1->Text4.Text(L"Neu");
    form1->Command1_Click();
    // The rename has to stand: the entry in the list is an extra step that does not undo it.
    EXPECT_EQ(Testordner::Inhalt(quelle + L"Neu.txt"), "bericht");
    EXPECT_NE(form1->FehlermeldungEN.find(L"Suchmaschine.txt" + quelle + L"Neu.txt"), std::wstring::npos)
        << form1->FehlermeldungEN;
}

TEST_F(Dateiaktion, UmbenennenPrueftNameEndungUndVorhandenes)
{
    const std::wstring bericht = basis.Datei(L"Quelle\\Bericht.txt", "bericht");
    form1->Aktualisieren(bericht);
    form1->mnuUmbenennen_Click();

    // A forbidden character: the message at once and a red field; applying stops.
    Erwarte(L"Folgende Zeichen sind im Dateinamen nicht möglich:", vbOK);
    // Setting the text already checks it, which is why the answer is queued before this line.
    form1->Text4.Text(L"Be?richt");
    EXPECT_EQ(form1->Text4.ForeColor(), RGB(255, 0, 0));
    // Applying checks the name a second time, so the same message comes again and is followed by
    // the abort.
    Erwarte(L"Folgende Zeichen sind im Dateinamen nicht möglich:", vbOK);
    Erwarte(L"Abgebrochen!", vbOK);
    form1->Command1_Click();
    // 231 characters: "abgebrochen" and "Abgebrochen!".
    form1->Text4.Text(std::wstring(231, L'x'));
    // One character more than the 230 allowed. No message is queued for setting the text, so the
    // length is reported when the name is applied.
    Erwarte(L"Abgebrochen!", vbOK);
    form1->Command1_Click();
    EXPECT_TRUE(Gespielt(L"abgebrochen"));
    // Only the case of the extension: the format question, then the name is taken.
    form1->Text4.Text(L"Bericht");
    form1->Text4b.Text(L"TXT");
    Erwarte(L"Achtung! Eine Format-Änderung verändert die Datei-Erkennung.", vbOK);
    // Windows treats Bericht.TXT and Bericht.txt as the same name, so the file itself is found as
    // the one that already exists.
    Erwarte(L"Eine Datei mit diesem Namen existiert schon im Ordner.", vbOK);
    form1->Command1_Click();
    EXPECT_EQ(Testordner::Inhalt(bericht), "bericht");
    EXPECT_EQ(GetSetting(L"Optionen", L"Alt"), L"");
}

TEST_F(Dateiaktion, DesktopVerknuepfungErstellenUndWiederEntfernen)
{
    ShellBestaetigung bestaetigung;
    const std::wstring datei = basis.Datei(L"Quelle\\report.pdf", "pdf");
    const std::wstring lnk = SpezialordnerPfad(CSIDL_DESKTOPDIRECTORY, true, false).value_or(L"") + L"\\report.pdf.lnk";
    // The shortcut lies on the user's desktop, outside the test's folder. One left by an earlier
    // run would turn the first call into the question about removing it.
    DeleteFileW(lnk.c_str());
    form1->Aktualisieren(datei);
    const std::wstring titel = einstellungen.Produkt() + L" - Symbol in Desktop (Bildschirm)";
    const int knoepfe = vbOKCancel | vbQuestion | vbDefaultButton2 | vbMsgBoxSetForeground;
    dialoge.Erwarte(MsgBoxFrage{datei + L"\r\n\r\nEine Verknüpfung mit dem Datei-Namen erstellen?", true, knoepfe, titel},
                    vbOK);
    dialoge.Erwarte(MsgBoxFrage{L"Verknüpfungsdatei im Ordner einsehen?", false, knoepfe, titel}, vbCancel);
    // Index 0 works as a switch: without a shortcut it offers to create one, and with one present
    // it offers to remove it.
    form1->mnuDateiverknüpfungerstellenX_Click(0);
    ASSERT_TRUE(Vorhanden(lnk));
    // Compared without regard to case, as the path read back from the shortcut may be spelled
    // differently.
    EXPECT_TRUE(qx::GleichOhneGross(VerknuepfungZiel(lnk), datei));
    EXPECT_TRUE(Gespielt(L"blubb"));

    dialoge.Erwarte(MsgBoxFrage{lnk + L"\r\n\r\nVerknüpfungs-Symboldatei gefunden.", true, knoepfe, titel}, vbOK);
    form1->mnuDateiverknüpfungerstellenX_Click(0);
    EXPECT_FALSE(Vorhanden(lnk));
    // Removing the shortcut must not touch the file it points to.
    EXPECT_TRUE(Vorhanden(datei));
    EXPECT_TRUE(papierkorb::Enthaelt(lnk));

    // Reading a file that is no shortcut only tells so.
    dialoge.Erwarte(MsgBoxFrage{datei + L"\r\n\r\nKeine Verknüpfungsdatei oder Datei nicht gefunden.", false, vbInformation},
                    vbOK);
    // Index 3 reads a shortcut instead of making one. After the notice the address line still
    // names the same file.
    form1->mnuDateiverknüpfungerstellenX_Click(3);
    EXPECT_EQ(form1->Eingabefeld().Text(), datei);
}

TEST_F(Dateiaktion, DateigroesseUndOrdnerImExplorer)
{
    // 500 bytes are about 0.49 KB, yet the text says 1 KB, so a small file is not shown as 0 KB.
    const std::wstring datei = basis.Datei(L"Quelle\\klein.txt", std::string(500, 'x'));
    form1->Aktualisieren(datei);
    Erwarte(L"\r\n1 KB (500 Byte) Dateigröße\r\n\r\nTipp: Datei-Info mit Taste [F4]", vbOK);
    form1->Dateigröße(L"");
    // The file was written a moment ago, so the word for today is expected instead of a date.
    EXPECT_TRUE(dialoge.Gefragt().back().Text.starts_with(L"klein.txt\r\n\r\nDie Datei wurde zuletzt geändert am: \r\nHeute\r\n"));
    RecordingStarter starter;
    form1->mnuDateiOrdner_Click();
    ASSERT_FALSE(starter.Aufrufe().empty());
    // The quotes keep a path with blanks together, and /select marks the file in the folder
    // instead of opening it.
    EXPECT_EQ(starter.Aufrufe().back().Befehlszeile, L"explorer /e,/select,\"" + datei + L"\"");
}

}  // namespace
