/*
 * Checks how remembered programs turn into menu texts, and what happens when those menu entries
 * fire. One test calls the text function directly. The others share a window fixture: they write
 * the settings a test needs, call Starten so that the menus are filled from them, put a file in
 * the address line and trigger an entry. Starts land in a recording starter and questions are
 * answered from a scripted queue, so an answer has to be queued before the action that asks for
 * it. What the window wrote is then read back from settings, menu tags, shortcuts and the browser
 * page.
 */
#include "tests/quendrix/menuefenster.h"

#include "common/kit/controls/menu.h"
#include "common/platform/befehlszeile.h"
#include "common/util/programmstarter.h"
#include "common/util/verknuepfungen.h"
#include "common/util/versionsinfo.h"
#include "quendrix/programme/programmliste.h"
#include "quendrix/seiten/auswahlseite.h"

#include <windows.h>

#include <functional>
#include <optional>

namespace {

// Copies character by character without any encoding, so it suits ASCII text only. That is enough
// for trace labels and for searching the written page for a test path.
std::string Schmal(const std::wstring& text) { return std::string(text.begin(), text.end()); }

// ---- Entry texts of the slots -------------------------------------------------

TEST(Programmplaetze, TexteVorgabenUndDoppelteNamen)
{
    // Index 0 of both lists is slot 1. An empty path means the slot falls back to its default
    // name, and texte needs one entry for each path. The mark [**] goes to the later slot whose
    // base name, without extension, already occurs in an earlier slot's name: prog.com after
    // prog.exe, Excel.exe in slot 9 after the default Excel in slot 4, and prog inside Superprog.
    // Case counts, so WINWORD.EXE in slot 1 leaves the default Winword in slot 3 unmarked.
    struct Fall {
        const char* name;
        std::vector<std::wstring> pfade;
        std::vector<std::wstring> texte;
    } const faelle[] = {
        {"alle leer",
         std::vector<std::wstring>(8),
         {L"Winword", L"Wordpad", L"Winword [**]", L"Excel", L"Pbrush", L"Kodakimg", L"", L""}},
        {"Pfade zeigen Namen und Ordner",
         {L"C:\\Office12\\WINWORD.EXE", L"D:\\Tools\\ed.exe", L"", L"C:\\wurzel.exe"},
         {L"WINWORD.EXE  [Office12]", L"ed.exe  [Tools]", L"Winword", L"wurzel.exe  [C:]"}},
        {"gleicher Grundname im spaeteren Platz",
         {L"", L"", L"", L"", L"", L"", L"C:\\A\\prog.exe", L"D:\\B\\prog.com", L"C:\\Office\\Excel.exe"},
         {L"Winword", L"Wordpad", L"Winword [**]", L"Excel", L"Pbrush", L"Kodakimg", L"prog.exe  [A]",
          L"prog.com  [B] [**]", L"Excel.exe  [Office] [**]"}},
        {"Gross und klein zaehlen verschieden",
         {L"C:\\A\\PROG.exe", L"C:\\B\\prog.exe"},
         {L"PROG.exe  [A]", L"prog.exe  [B]"}},
        {"ein Name als Teil eines frueheren",
         {L"C:\\A\\Superprog.exe", L"C:\\B\\prog.exe"},
         {L"Superprog.exe  [A]", L"prog.exe  [B] [**]"}},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const auto plaetze = qx::Programmplaetze(fall.pfade);
        // The loop below indexes both lists with i, so a different length has to end the test
        // here.
        ASSERT_EQ(plaetze.size(), fall.texte.size());
        for (size_t i = 0; i < plaetze.size(); ++i) {
            SCOPED_TRACE(i + 1);
            EXPECT_EQ(plaetze[i].Text, fall.texte[i]);
            // The tag carries the full path, or the bare default without the [**] mark. Slots 7
            // and 8 of the first case have no default, so their tag is empty as well.
            const std::wstring tag = fall.pfade[i].empty() ? qx::ProgrammVorgabe(static_cast<int>(i) + 1) : fall.pfade[i];
            EXPECT_EQ(plaetze[i].Tag, tag);
        }
    }
    // Defaults exist for slots 1 to 6. The numbers just outside that range give an empty text
    // instead of failing.
    EXPECT_EQ(qx::ProgrammVorgabe(0), L"");
    EXPECT_EQ(qx::ProgrammVorgabe(7), L"");
}

// ---- The program menus of the main window --------------------------------------

class Programmmenue : public MenueFenster {
protected:
    static std::wstring Titel(int nr, const kit::MenuArray& feld) { return feld(nr).Caption(); }

    // The file the main window counts as current: named in the address line.
    void Aktuell(const std::wstring& datei) { form1->Eingabefeld().Text(datei); }

    // The shortcut keeps the whole file name including its extension: brief.txt is looked up as
    // brief.txt.lnk in the folder gelesen, and the result is the path that the shortcut points to.
    std::wstring Leseverknuepfung(const std::wstring& datei) const
    {
        return VerknuepfungZiel(gelesen + L"\\" + DateinameTeil(datei) + L".lnk");
    }
};

// With vbOKCancel the second button is Cancel, so simply confirming the default starts nothing.
constexpr int kStartknoepfe = vbOKCancel | vbQuestion | vbDefaultButton2 | vbMsgBoxSetForeground;

TEST_F(Programmmenue, LeereSlotsZeigenDieVorgaben)
{
    // No slot is written beforehand, so every caption checked below comes from the defaults.
    Starten();
    const wchar_t* const erwartet[] = {L"&1. Winword", L"&2. Wordpad", L"&3. Winword [**]",
                                       L"&4. Excel",   L"&5. Pbrush",  L"&6. Kodakimg"};
    // Index 0 is the browser entry and 1 to 20 are the slots. The loop reads up to index 20, so
    // this must hold first.
    ASSERT_EQ(form1->mnuBearbeitenMit.UBound(), 20);
    EXPECT_EQ(form1->mnuBearbeitenMit(0).Caption(), L"Öffnen mit Browser");
    EXPECT_TRUE(form1->mnuBearbeitenMit(0).Visible());
    for (int nr = 1; nr <= 20; ++nr) {
        SCOPED_TRACE(nr);
        const kit::Menu& programm = form1->mnuBearbeitenMit(nr);
        const kit::Menu& merken = form1->mnuÖffnenMitProgramm(nr);
        const kit::Menu& kopie = form1->mnuProgramme2Liste(nr);
        // Slots 1 to 6 have a default and show it. Slots 7 to 20 disappear from the programs menu
        // but stay visible as LEER in the remember submenu, because an empty slot must still be
        // selectable as a place to store a program.
        if (nr <= 6) {
            EXPECT_EQ(programm.Caption(), erwartet[nr - 1]);
            EXPECT_TRUE(programm.Visible());
            EXPECT_EQ(programm.Tag, qx::ProgrammVorgabe(nr));
            // The remember caption wraps the finished program caption, so number, access key and
            // mark carry over: "&3. Winword [**]" becomes "> &3. Winword [**]...".
            EXPECT_EQ(merken.Caption(), L"> " + programm.Caption() + L"...");
        } else {
            EXPECT_FALSE(programm.Visible());
            EXPECT_EQ(programm.Tag, L"");
            EXPECT_EQ(merken.Caption(), L"> &" + std::to_wstring(nr) + L". LEER...");
            EXPECT_EQ(merken.Tag, L"");
        }
        EXPECT_TRUE(merken.Visible());
        // The copy must agree with the programs menu in caption, tag and visibility for used and
        // empty slots alike.
        EXPECT_EQ(kopie.Caption(), programm.Caption());
        EXPECT_EQ(kopie.Tag, programm.Tag);
        EXPECT_EQ(kopie.Visible(), programm.Visible());
    }
    // The browser is not a slot that can be overwritten, so index 0 is hidden here and has no
    // share in the item count of 21 below.
    EXPECT_FALSE(form1->mnuÖffnenMitProgramm(0).Visible());
    EXPECT_EQ(form1->mnuProgramme2Liste(0).Caption(), L"Öffnen mit Browser");
    EXPECT_EQ(form1->mnuBearbeitenMit(0).ShortcutTaste(), static_cast<UINT>(VK_F7));
    EXPECT_EQ(form1->mnuBearbeitenMit(1).ShortcutTaste(), static_cast<UINT>(VK_F2));
    EXPECT_EQ(form1->mnuBearbeitenMit(2).ShortcutTaste(), static_cast<UINT>(VK_F9));
    // The remember submenu holds the 20 slots and the list entry.
    EXPECT_EQ(GetMenuItemCount(form1->mnuÖffnenMit.hMenu()), 21);
    EXPECT_TRUE(form1->FehlermeldungEN.empty());
}

TEST_F(Programmmenue, GemerkteProgrammeUndDoppelteGrundnamen)
{
    // Two programs with the same file name in different folders. The folder in brackets tells them
    // apart, and the later slot still gets the mark because only the name is compared.
    const std::wstring ed = basis.Datei(L"ed.exe");
    const std::wstring zweites = basis.Ordner(L"Zwei") + L"\\ed.exe";
    SaveSetting(L"Recent_Programme", L"Recent01", ed);
    SaveSetting(L"Recent_Programme", L"Recent09", zweites);
    Starten();
    // Pfad ends with a backslash. The appended x takes the place of a file name, so the last
    // folder in the text is the test folder itself.
    const std::wstring ordner = LetzterOrdnername(basis.Pfad() + L"x");
    EXPECT_EQ(form1->mnuBearbeitenMit(1).Caption(), L"&1. ed.exe  [" + ordner + L"]");
    EXPECT_EQ(form1->mnuBearbeitenMit(1).Tag, ed);
    // Slot 9 has no default and is visible only because a path is remembered there. Its mark comes
    // from slot 1, although the slots between them hold other names.
    EXPECT_EQ(form1->mnuBearbeitenMit(9).Caption(), L"&9. ed.exe  [Zwei] [**]");
    EXPECT_TRUE(form1->mnuBearbeitenMit(9).Visible());
    EXPECT_EQ(form1->mnuÖffnenMitProgramm(9).Caption(), L"> &9. ed.exe  [Zwei] [**]...");
    EXPECT_EQ(form1->mnuÖffnenMitProgramm(9).Tag, zweites);
    EXPECT_EQ(form1->mnuProgramme2Liste(9).Tag, zweites);
    // Slot 3's default no longer meets its twin in slot 1.
    EXPECT_EQ(form1->mnuBearbeitenMit(3).Caption(), L"&3. Winword");
}

// Opening the current file with a slot's program, from the programs menu and from its
// copy under "&Bearbeiten".
TEST_F(Programmmenue, AktuelleDateiMitSlotOeffnen)
{
    // The starter only records the call, so this program never runs.
    const std::wstring programm = L"C:\\Programme\\Editor\\ed.exe";
    SaveSetting(L"Recent_Programme", L"Recent08", programm);
    const std::wstring datei = basis.Datei(L"brief.txt");
    Starten();
    for (kit::MenuArray* feld : {&form1->mnuBearbeitenMit, &form1->mnuProgramme2Liste}) {
        SCOPED_TRACE(feld == &form1->mnuBearbeitenMit ? "Programme" : "Bearbeiten");
        // Both passes use the same file. The recent list, its menu and the shortcut are cleared
        // first, otherwise the second pass could succeed on what the first one left behind.
        DeleteSetting(L"Recent_Liste");
        form1->Recent_einlesen(3);
        DeleteFileW((gelesen + L"\\brief.txt.lnk").c_str());
        // The starter keeps its calls across passes, so each start is checked relative to this
        // count.
        const size_t vorher = starter.Aufrufe().size();
        Aktuell(datei);
        (*feld)(8).Ausloesen();

        ASSERT_EQ(starter.Aufrufe().size(), vorher + 1);
        const StartAufruf& aufruf = starter.Aufrufe().back();
        EXPECT_EQ(aufruf.Art, StartAufruf::Weg::Befehl);
        // Splitting the command line shows that the slot's path is the program and the file is its
        // single argument, in quotes so that blanks in a path do not break it apart.
        EXPECT_EQ(qx::BefehlszeileTeilen(aufruf.Befehlszeile), (qx::Befehlsteile{programm, L"\"" + datei + L"\""}));
        EXPECT_EQ(GetSetting(L"Recent_Liste", L"Recent01"), datei);
        // Index 1 is the first recent file, so an upper bound of 1 means the file was entered
        // exactly once.
        ASSERT_EQ(form1->mnuRecent.UBound(), 1);
        EXPECT_EQ(form1->mnuRecent(1).Tag, datei);
        EXPECT_EQ(Leseverknuepfung(datei), datei);
    }
    EXPECT_TRUE(dialoge.Gefragt().empty());
}

// Without a usable file the user is asked first; OK starts the program alone, Cancel
// starts nothing.
TEST_F(Programmmenue, OhneDateiOderMitProgrammdateiWirdGefragt)
{
    const std::wstring programm = L"C:\\Programme\\Editor\\ed.exe";
    SaveSetting(L"Recent_Programme", L"Recent08", programm);
    // The capital extension shows that a program file is recognised in any case.
    const std::wstring exe = basis.Datei(L"werkzeug.EXE");
    const std::wstring keineDatei = L"Keine Datei markiert.\r\n\r\nProgramm ohne Datei starten?\r\n";
    const std::wstring exeFrage = L"Eine Datei mit der Endung ''*.exe'' ist selbst ein Programm. Datei doppelklicken."
                                  L"\r\n\r\nProgramm ohne Datei starten?\r\n";
    // The address decides the question: a program file gives the hint about *.exe, while an empty
    // address or a file that does not exist gives the question for no marked file. Each question
    // is tried with Cancel, and two of the rows with OK.
    struct Fall {
        std::wstring adresse;
        std::wstring frage;
        int antwort;
    } const faelle[] = {
        {exe, exeFrage, vbCancel},
        {exe, exeFrage, vbOK},
        {L"", keineDatei, vbCancel},
        {basis / L"fehlt.txt", keineDatei, vbOK},
    };
    Starten();
    for (const auto& fall : faelle) {
        SCOPED_TRACE(Schmal(fall.adresse) + (fall.antwort == vbOK ? " OK" : " Abbrechen"));
        const size_t vorher = starter.Aufrufe().size();
        Aktuell(fall.adresse);
        // Text, buttons and title are queued before the entry fires, since the question is asked
        // while the entry is being handled.
        dialoge.Erwarte(MsgBoxFrage{fall.frage, false, kStartknoepfe, einstellungen.Produkt()}, fall.antwort);
        form1->mnuBearbeitenMit(8).Ausloesen();
        if (fall.antwort == vbCancel) {
            EXPECT_EQ(starter.Aufrufe().size(), vorher);
            continue;
        }
        ASSERT_EQ(starter.Aufrufe().size(), vorher + 1);
        // After OK the argument part is empty. Even the existing werkzeug.EXE in the address line
        // is not handed to the program.
        EXPECT_EQ(qx::BefehlszeileTeilen(starter.Aufrufe().back().Befehlszeile), (qx::Befehlsteile{programm, L""}));
    }
    // None of the four rows opened a file, so the recent list must still be empty.
    EXPECT_EQ(GetSetting(L"Recent_Liste", L"Recent01"), L"");
}

TEST_F(Programmmenue, BrowserOhneUndMitDatei)
{
    const std::wstring datei = basis.Datei(L"bild.png");
    Starten();

    // Without a file the browser gets a bare start address through the shell, and no question is
    // asked, unlike with the slots.
    Aktuell(L"");
    form1->mnuBearbeitenMit(0).Ausloesen();
    ASSERT_EQ(starter.Aufrufe().size(), 1u);
    EXPECT_EQ(starter.Aufrufe()[0].Art, StartAufruf::Weg::Shell);
    EXPECT_EQ(starter.Aufrufe()[0].Datei, L"http:\\\\");
    EXPECT_EQ(klang.Aufrufe().size(), 1u);

    Aktuell(datei);
    form1->mnuBearbeitenMit(0).Ausloesen();
    ASSERT_EQ(starter.Aufrufe().size(), 2u);
    EXPECT_EQ(starter.Aufrufe()[1].Art, StartAufruf::Weg::Befehl);
    EXPECT_EQ(qx::AuswahlseitePfad(), temp + L"Quendrix.html");
    // The command line is nothing but the quoted path of the page. The image itself is not
    // started; the page names it in its title and carries its full path in a title attribute.
    EXPECT_EQ(starter.Aufrufe()[1].Befehlszeile, L"\"" + qx::AuswahlseitePfad() + L"\"");
    const std::string seite = Testordner::Inhalt(qx::AuswahlseitePfad());
    EXPECT_NE(seite.find("<title>bild.png</title>"), std::string::npos);
    EXPECT_NE(seite.find(Schmal(L"title=\"" + datei + L"\"")), std::string::npos);
    // Going through the page counts as opening the file: recent list, menu and shortcut are
    // updated just as with a slot program.
    EXPECT_EQ(GetSetting(L"Recent_Liste", L"Recent01"), datei);
    EXPECT_EQ(form1->mnuRecent(1).Tag, datei);
    EXPECT_EQ(Leseverknuepfung(datei), datei);
    EXPECT_EQ(klang.Aufrufe().size(), 2u);
    EXPECT_TRUE(dialoge.Gefragt().empty());
}

// The program starter's fallback "Im Browser öffnen" reaches the main window's page.
TEST_F(Programmmenue, StarterFallbackOeffnetDieAuswahlseite)
{
    const std::wstring datei = basis.Datei(L"unbekannt.xyz");
    Starten();
    // Two failures are queued because the starter makes two attempts before it asks. The third
    // call, after Yes, has no failure queued and opens the page.
    starter.ErgebnisFolgt(RecordingStarter::Fehlschlag(ERROR_NO_ASSOCIATION, 31));
    starter.ErgebnisFolgt(RecordingStarter::Fehlschlag(ERROR_NO_ASSOCIATION, 31));
    dialoge.Erwarte(MsgBoxFrage{L"Format noch nicht erkannt.", true}, vbYes);
    ProgrammMitDateiStarten(L"", datei);
    ASSERT_EQ(starter.Aufrufe().size(), 3u);
    EXPECT_EQ(starter.Aufrufe()[2].Befehlszeile, L"\"" + qx::AuswahlseitePfad() + L"\"");
    EXPECT_NE(Testordner::Inhalt(qx::AuswahlseitePfad()).find("unbekannt.xyz</a>"), std::string::npos);
    EXPECT_EQ(form1->mnuRecent(1).Tag, datei);
}

// Remembering a program in a slot: the questions and what each answer writes.
TEST_F(Programmmenue, ProgrammMerken)
{
    const std::wstring prog = basis.Datei(L"prog.exe");
    const std::wstring anderes = basis.Datei(L"anderes.exe");
    // prog already sits in slot 2. That is why the questions below begin with the note that it was
    // remembered before, and why slot 7 ends up as a second entry for it.
    SaveSetting(L"Recent_Programme", L"Recent02", prog);
    const std::wstring schonGemerkt = L"Die Programmdatei war schon gemerkt.\r\n\r\n";
    // Builds the first question for slot 7. Its default is the second button, Nein, so confirming
    // without reading leads to the file dialog rather than to a write.
    auto ersteFrage = [&](const std::wstring& vorspann, const std::wstring& pfad) {
        return MsgBoxFrage{vorspann + pfad + L"\r\n\r\nJa = Diese Datei in den Programm-Merkplatz 7\r\n\r\n"
                                                L"Nein = Ordner der Programmdatei anzeigen mit Programm-Auswahl?",
                           false, vbYesNoCancel | vbQuestion | vbDefaultButton2};
    };
    const MsgBoxFrage schonEingetragen{L"Die Auswahl ist schon eingetragen.\r\nZusätzlich eintragen?", false,
                                       vbOKCancel | vbInformation | vbDefaultButton2};
    // The version text comes from DateiVersionsInfo for the same path, so the expected question
    // follows whatever that function reports for the test file.
    auto kurzinfo = [](const std::wstring& pfad) {
        return MsgBoxFrage{L"Kurzinfo:\r\n" + DateiVersionsInfo(pfad, false)
                               + L"\r\n\r\nHinweis: Vorsicht bei ausführbaren Programmen. Ist der Hersteller oder das "
                                 L"Programm bekannt?\r\nProgramm-Name merken?",
                           false, vbOKCancel | vbQuestion | vbDefaultButton2, L"Merken"};
    };
    // Folder and proposed name are taken from the path handed to the call: the test folder and
    // prog.exe.
    const DateiFrage dateidialog{false, L"Merken. Ein Bearbeitungs-Programm auswählen...",
                                 L"Programm (*.exe)|*.exe|Alle Dateien (*.*)|*.*|", basis.Pfad(), std::wstring(L"prog.exe")};
    Starten();

    // Each script queues the answers in the order the questions appear. Nein leads to the file
    // dialog; a choice that is already in a slot brings the question about a second entry; then
    // the version info asks for the last OK. Ja skips all of that and writes at once, and any
    // Cancel ends the chain with slot 7 empty.
    struct Fall {
        const char* name;
        std::function<void()> skript;
        std::wstring geschrieben;  // Recent07 afterwards
    } const faelle[] = {
        {"schon gemerkt, Nein, gleiche Wahl, zweimal OK",
         [&] {
             dialoge.Erwarte(ersteFrage(schonGemerkt, prog), vbNo);
             dialoge.Erwarte(dateidialog, DateiAuswahl{prog, 1});
             dialoge.Erwarte(schonEingetragen, vbOK);
             dialoge.Erwarte(kurzinfo(prog), vbOK);
         },
         prog},
        {"schon eingetragen, Abbrechen",
         [&] {
             dialoge.Erwarte(ersteFrage(schonGemerkt, prog), vbNo);
             dialoge.Erwarte(dateidialog, DateiAuswahl{prog, 1});
             dialoge.Erwarte(schonEingetragen, vbCancel);
         },
         L""},
        {"Kurzinfo abgebrochen",
         [&] {
             // anderes is in no slot, so the question about a second entry is left out and the
             // version info follows the dialog directly.
             dialoge.Erwarte(ersteFrage(schonGemerkt, prog), vbNo);
             dialoge.Erwarte(dateidialog, DateiAuswahl{anderes, 1});
             dialoge.Erwarte(kurzinfo(anderes), vbCancel);
         },
         L""},
        {"Dateiauswahl abgebrochen",
         [&] {
             dialoge.Erwarte(ersteFrage(schonGemerkt, prog), vbNo);
             dialoge.Erwarte(dateidialog, std::nullopt);
         },
         L""},
        {"erste Frage abgebrochen", [&] { dialoge.Erwarte(ersteFrage(schonGemerkt, prog), vbCancel); }, L""},
        {"Ja schreibt sofort", [&] { dialoge.Erwarte(ersteFrage(schonGemerkt, prog), vbYes); }, prog},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        // The first case writes slot 7. Deleting the value is not enough, because the menus keep
        // their old content until Programm_Liste reads the settings again.
        DeleteSetting(L"Recent_Programme", L"Recent07");
        form1->Programm_Liste();
        fall.skript();
        form1->SpeicherplatzöffnenmitProgramm(7, prog);
        // No answer may be left over. This is what proves that the chain ran through the whole
        // script and did not stop earlier.
        EXPECT_EQ(dialoge.Offen(), 0u);
        EXPECT_EQ(GetSetting(L"Recent_Programme", L"Recent07"), fall.geschrieben);
        // Slot 7 has no default, so without a stored path it must be hidden again.
        EXPECT_EQ(form1->mnuBearbeitenMit(7).Visible(), !fall.geschrieben.empty());
        EXPECT_EQ(form1->mnuBearbeitenMit(7).Tag, fall.geschrieben);
    }
    // The last case stored prog in slot 7, so its caption carries the mark for the same name in
    // slot 2, and slot 2 itself keeps its entry.
    EXPECT_NE(form1->mnuBearbeitenMit(7).Caption().find(L"[**]"), std::wstring::npos);
    EXPECT_EQ(GetSetting(L"Recent_Programme", L"Recent02"), prog);
    EXPECT_TRUE(starter.Aufrufe().empty());
}

// The remember entries take the address line's text only when it names a program; the
// dialog then starts in its folder, else in the folder of the slot's program.
TEST_F(Programmmenue, MerkenAusDerAdresszeile)
{
    const std::wstring neu = basis.Ordner(L"Neu") + L"\\neu.exe";
    const std::wstring bisher = basis.Ordner(L"Bisher") + L"\\alt.exe";
    SaveSetting(L"Recent_Programme", L"Recent09", bisher);
    Starten();

    // The first row names a program, so folder and proposed name come from the address. In the
    // second row text.txt is ignored: the dialog starts in Bisher, the folder of slot 9's program,
    // and proposes no name.
    struct Fall {
        std::wstring adresse;
        std::wstring ordner;     // the dialog's start folder
        std::wstring dateiname;  // the name it proposes
        std::wstring beschriftung;  // the remember submenu's caption once "&Programme" opens
    } const faelle[] = {
        {neu, basis.Pfad() + L"Neu\\", L"neu.exe", L"Programm ''neu.exe'' merken in..."},
        {basis / L"text.txt", basis.Pfad() + L"Bisher\\", L"",
         L"Programm merken in...   (aus aktueller Adresszeile [Format*.exe]. Tipp: PC-Filter)"},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(Schmal(fall.adresse));
        form1->Eingabefeld().Text(fall.adresse);
        // The submenu's caption is set when its parent opens, so the parent has to fire after the
        // address changes and before the caption is read.
        form1->mnuProgramme.Ausloesen();
        EXPECT_EQ(form1->mnuÖffnenMit.Caption(), fall.beschriftung);
        // The dialog is cancelled in both rows, since only its start values matter. Slot 9 must
        // therefore still hold its old path at the end.
        dialoge.Erwarte(DateiFrage{false, {}, {}, fall.ordner, fall.dateiname}, std::nullopt);
        form1->mnuÖffnenMitProgramm(9).Ausloesen();
        EXPECT_EQ(dialoge.Offen(), 0u);
    }
    EXPECT_EQ(GetSetting(L"Recent_Programme", L"Recent09"), bisher);
}

// "Prgramm auswählen...": the chosen program becomes the address, then the remember
// submenu pops up so the user picks the slot.
TEST_F(Programmmenue, ProgrammWaehlenZeigtDieMerkplaetze)
{
    const std::wstring prog = basis.Datei(L"wahl.exe");
    Starten();
    std::vector<HMENU> gezeigt;
    // Takes the place of the real popup, which would wait for a user. It notes the menu handle and
    // returns 0, so no slot gets picked.
    kit::PopupAnzeigeSetzen([&](HMENU menu, HWND, POINT, UINT) {
        gezeigt.push_back(menu);
        return 0;
    });
    // One pass with a chosen file and one with a cancelled dialog; the empty optional stands for
    // Cancel.
    for (const std::optional<std::wstring>& wahl : {std::optional<std::wstring>(prog), std::optional<std::wstring>()}) {
        SCOPED_TRACE(wahl ? "gewaehlt" : "abgebrochen");
        notiert->Aktualisiert.clear();
        gezeigt.clear();
        dialoge.Erwarte(DateiFrage{false, L"Ein Programm (*.exe) auswählen...",
                                   L"Programme(*.exe)|*.exe|Nur-Text (*.txt)|*.txt|Alle Dateien (*.*)|*.*|", {},
                                   std::wstring(L"eine beliebige Datei markieren")},
                        wahl ? std::optional<DateiAuswahl>(DateiAuswahl{*wahl, 1}) : std::nullopt);
        form1->mnuProgrammwählen.Ausloesen();
        // Only a choice changes the address. After Cancel no update may be reported.
        ASSERT_EQ(notiert->Aktualisiert.size(), wahl ? 1u : 0u);
        if (wahl) {
            EXPECT_EQ(notiert->Aktualisiert[0].Adresse, prog);
        }
        // The submenu pops up exactly once in both passes, so cancelling the file dialog does not
        // suppress it.
        EXPECT_EQ(gezeigt, std::vector<HMENU>{form1->mnuÖffnenMit.hMenu()});
    }
    // The hook refers to the local vector gezeigt, so it must be removed before that vector goes
    // out of scope.
    kit::PopupAnzeigeSetzen(nullptr);
}

// "Öffnen mit..." hands the current file to the system's choice of a program; a shortcut
// opens in the text editor.
TEST_F(Programmmenue, OeffnenMitAnderemProgramm)
{
    const std::wstring text = basis.Datei(L"notiz.txt");
    // The capital extension shows that a shortcut is recognised in any case.
    const std::wstring verknuepfung = basis.Datei(L"ziel.LNK");
    Starten();
    // The kind of start differs by file: a shortcut goes to notepad as a command with its path in
    // quotes, any other file goes as a process to the system dialog with its path unquoted at the
    // end. In the row with an empty command line, weg is not compared.
    struct Fall {
        std::wstring adresse;
        StartAufruf::Weg weg;
        std::wstring befehlszeile;  // empty: nothing started, the hint is shown
    } const faelle[] = {
        {L"", StartAufruf::Weg::Befehl, L""},
        {verknuepfung, StartAufruf::Weg::Befehl, L"notepad \"" + verknuepfung + L"\""},
        {text, StartAufruf::Weg::Prozess, L"RunDLL32 shell32.dll,OpenAs_RunDLL " + text},
    };
    // Two menu entries lead to the same action, so each runs through all rows.
    for (kit::Menu* eintrag : {&form1->mnuEinstellungFormatProgramm, &form1->mnuÖffnenMit2}) {
        for (const auto& fall : faelle) {
            SCOPED_TRACE(Schmal(eintrag->Caption() + L" " + fall.adresse));
            const size_t vorher = starter.Aufrufe().size();
            Aktuell(fall.adresse);
            // The hint is queued only for the row without a file; the other rows must start
            // something without asking.
            if (fall.befehlszeile.empty())
                dialoge.Erwarte(MsgBoxFrage{L"Zuerst eine Datei markieren.", false, vbInformation}, vbOK);
            eintrag->Ausloesen();
            if (fall.befehlszeile.empty()) {
                EXPECT_EQ(starter.Aufrufe().size(), vorher);
                continue;
            }
            ASSERT_EQ(starter.Aufrufe().size(), vorher + 1);
            EXPECT_EQ(starter.Aufrufe().back().Art, fall.weg);
            EXPECT_EQ(starter.Aufrufe().back().Befehlszeile, fall.befehlszeile);
        }
    }
}

}  // namespace
