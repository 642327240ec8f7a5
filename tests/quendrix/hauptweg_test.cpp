/*
 * Drives Quendrix's main window along its main path: an address is read, the folder's files are
 * filtered, and the contents page is previewed, written and opened. Each test starts from a
 * freshly loaded window and the same small folder, calls the form's own handlers, and then
 * compares what the controls, the recent list, the error list and the disk show. Questions the
 * program will ask have to be queued in the dialog script before the call that raises them,
 * because the call does not return until they are answered. Pages are compared byte for byte with
 * golden files, or searched for the fragment that matters. The tests share no state with one
 * another, but many carry it from step to step, so the order of calls inside a test counts.
 */
#include "quendrix/form1/form1.h"

#include "common/dialogs/dialoge.h"
#include "common/host/hauptfenster.h"
#include "common/runtime/einstellungen.h"
#include "common/runtime/programm.h"
#include "common/runtime/ressourcen.h"
#include "common/util/pfade.h"
#include "common/util/textdateien.h"
#include "common/util/texte.h"
#include "tests/common/util_testhilfen.h"
#include "tests/quendrix/golden.h"
#include "tests/quendrix/hauptfenster_fixture.h"
#include "tests/support/eigene_einstellungen.h"
#include "tests/support/recording_sound.h"
#include "tests/support/recording_starter.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/warten.h"

#include <gtest/gtest.h>

#include <shlobj.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The main window on a settings tree of the test's own, and a folder with a few files.
class Hauptweg : public HauptfensterTest {
protected:
    // Runs anew for each test, as the test framework builds one fixture object per test. The
    // checks here are EXPECT and not ASSERT, since a fatal assertion returns from its function
    // with a value, which a constructor cannot do; a failed start therefore marks the test as
    // failed but lets it run on.
    Hauptweg()
    {
        Starten();
        EXPECT_TRUE(StartAbgeschlossen());
        // Kept with its final backslash so that file names can simply be appended. Where the
        // program stores or shows a folder without it, the tests cut it off with substr(0, size()
        // - 1).
        ordner = basis.Ordner(L"Hauptweg Fixture") + L"\\";
        for (const wchar_t* name : {L"Alpha.TXT", L"beta.txt", L"Gamma & Delta.doc", L"notiz.txt"})
            basis.Datei(std::wstring(L"Hauptweg Fixture\\") + name);
        // Stays empty: it serves both as the folder without files and as a second place to change
        // to.
        leer = basis.Ordner(L"Leer") + L"\\";
    }

    // Reads the entries from index 0 upwards in the order the control holds them, so comparing the
    // result also checks the sorting, not just which names are there.
    std::vector<std::wstring> Liste() const
    {
        std::vector<std::wstring> namen;
        for (int i = 0; i < form1->File1().ListCount(); ++i)
            namen.push_back(form1->File1().List(i));
        return namen;
    }

    // The entries of the error list (each ends in " _").
    long long Fehlereintraege() const { return AnzahlVorkommen(form1->FehlermeldungEN, L" _"); }

    // The golden page with the running test's product and company names in place of
    // "QXPRODUKT" and "QXFIRMA" (each test runs under a product name of its own).
    static std::string GoldeneSeite(const wchar_t* name)
    {
        // Read as raw bytes, so line ends and umlauts of the golden page have to match exactly.
        std::string text = Testordner::Inhalt(qxtest::GoldenPfad(name));
        const std::pair<std::string, std::wstring> ersetzungen[] = {{"QXPRODUKT", Programm().Produktname},
                                                                   {"QXFIRMA", Programm().Firmenname}};
        // Each round searches from the start again until the marker is gone; a product or company
        // name that contained its own marker would keep this loop from ending. The value is
        // narrowed character by character, which keeps codes up to 255 and would garble higher
        // ones.
        for (const auto& [marke, wert] : ersetzungen)
            for (std::size_t stelle; (stelle = text.find(marke)) != std::string::npos;)
                text.replace(stelle, marke.size(), std::string(wert.begin(), wert.end()));
        return text;
    }

    std::wstring ordner, leer;
};

// The second round reads the folder that is already open. Its recent entry has to stay the only
// one, which is why Recent02 is expected empty both times: the address is stored without the
// backslash, so both spellings give one entry.
TEST_F(Hauptweg, EinOrdnerFuelltListeTitelUndZuletztGeoeffnete)
{
    // With and without the final backslash the same folder is read.
    for (const std::wstring& adresse : {ordner, ordner.substr(0, ordner.size() - 1)}) {
        SCOPED_TRACE(std::string(adresse.begin(), adresse.end()));
        form1->Aktualisieren(adresse);
        EXPECT_EQ(form1->File1().Path() + L"\\", ordner);
        EXPECT_EQ(Liste(), (std::vector<std::wstring>{L"Alpha.TXT", L"beta.txt", L"Gamma & Delta.doc", L"notiz.txt"}));
        // A short caption starts a line lower once a design is applied.
        EXPECT_EQ(form1->Label1().Caption(), L"\r\nHauptweg Fixture");
        EXPECT_EQ(form1->Eingabefeld().Text(), ordner.substr(0, ordner.size() - 1));
        EXPECT_EQ(GetSetting(L"Recent_Liste", L"Recent01"), ordner.substr(0, ordner.size() - 1));
        EXPECT_EQ(GetSetting(L"Recent_Liste", L"Recent02"), L"");
        EXPECT_EQ(form1->Gespeichert().Caption(), L"4 von 4 Dateien");
        EXPECT_EQ(form1->Label6.ToolTipText(), ordner + L"Anfang-Quendrix.html...FEHLT (noch).");
        EXPECT_EQ(form1->Text2.Text(), L"Dateien im Ordner");
        EXPECT_FALSE(form1->Textverändert);
    }
}

// The file list goes to the folder of the file, while the input field and the recent list keep the
// full file address, so that picking the recent entry leads back to the file.
TEST_F(Hauptweg, EineDateiadresseLiestIhrenOrdner)
{
    form1->Aktualisieren(ordner + L"beta.txt");
    EXPECT_EQ(form1->File1().Path() + L"\\", ordner);
    EXPECT_EQ(form1->Eingabefeld().Text(), ordner + L"beta.txt");
    EXPECT_EQ(GetSetting(L"Recent_Liste", L"Recent01"), ordner + L"beta.txt");
}

// Filtercheck puts the name pattern in front of each extension pattern, with ";" before each and
// "*" at the end. "b" with "*.txt;*.doc" gives ";b*.txt;b*.doc*"; a "*" meeting another "*" is not
// doubled, and "*.*" gets no further star. The leading ";" leaves an empty first part, which must
// let nothing through, as the "*.pdf" case shows with its empty list. Case does not matter:
// "*.txt" finds "Alpha.TXT".
TEST_F(Hauptweg, FilterLassenNurPassendeDateienDurch)
{
    form1->Aktualisieren(ordner);
    struct Fall {
        const wchar_t* name;
        const wchar_t* endung;
        const wchar_t* muster;
        std::vector<std::wstring> liste;
    } const faelle[] = {
        {L"*", L"*.txt", L";*.txt*", {L"Alpha.TXT", L"beta.txt", L"notiz.txt"}},
        {L"*", L"*.*", L";*.*", {L"Alpha.TXT", L"beta.txt", L"Gamma & Delta.doc", L"notiz.txt"}},
        {L"b", L"*.txt;*.doc", L";b*.txt;b*.doc*", {L"beta.txt"}},
        {L"*", L"*.pdf", L";*.pdf*", {}},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(std::string(fall.muster, fall.muster + wcslen(fall.muster)));
        form1->Text1().Text(fall.name);
        form1->Text1b().Text(fall.endung);
        EXPECT_EQ(form1->Filtercheck(), fall.muster);
        // Called directly, so the result does not depend on when the filter timer started by
        // typing would tick.
        form1->Filtern();
        EXPECT_EQ(form1->File1().Pattern(), fall.muster);
        EXPECT_EQ(Liste(), fall.liste);
    }
    // Two extension patterns put their number in front of the count text.
    form1->Text1().Text(L"*");
    form1->Text1b().Text(L"*.txt;*.doc");
    form1->Filtern();
    EXPECT_EQ(form1->Gespeichert().Caption(), L"2 Filter = 4 von 4 Dateien");
}

// Checks the way without a direct call of Filtern: changing the text only starts TimerFilter, and
// the list changes when that timer has run.
TEST_F(Hauptweg, TippenFiltertNachKurzerZeit)
{
    form1->Aktualisieren(ordner);
    form1->Text1b().Text(L"*.txt");
    EXPECT_TRUE(form1->TimerFilter.Enabled());
    // ASSERT, because until the timer has run the list still holds the unfiltered names and the
    // checks below would say nothing.
    ASSERT_TRUE(WartenBis([&] { return !form1->TimerFilter.Enabled(); }, "the filter timer"));
    EXPECT_EQ(Liste(), (std::vector<std::wstring>{L"Alpha.TXT", L"beta.txt", L"notiz.txt"}));
    // The first number counts the files let through, the second those in the folder: three of the
    // four end in ".txt".
    EXPECT_EQ(form1->Gespeichert().Caption(), L"*Filt*er*:  3 von 4 Dateien");
}

// The page lands on disk under the lower-case name, while the address, the recent list and the
// status bar keep "Anfang-Quendrix.html". Both spellings are checked on purpose; a change to one
// of them must not carry over to the other.
TEST_F(Hauptweg, SpeichernSchreibtDieSeiteUndGehtZuIhr)
{
    const struct {
        const wchar_t* endungen;
        const wchar_t* golden;
        // With "*.*" the new page is itself in the list and gets selected. With "*.txt" the filter
        // hides it, so nothing can be selected and the name is empty.
        const wchar_t* gewaehlt;  // File1's selection afterwards: the new page where it is listed
    } faelle[] = {{L"*.*", L"hauptweg_ordner.html", L"anfang-quendrix.html"}, {L"*.txt", L"hauptweg_txt.html", L""}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(std::string(fall.golden, fall.golden + wcslen(fall.golden)));
        form1->Text1b().Text(fall.endungen);
        form1->Aktualisieren(ordner);
        // The flag true means that the given text needs to be only a part of the question; with
        // false, as in the empty-folder test, the whole text has to match.
        dialoge.Erwarte(MsgBoxFrage{L"Inhalts-Liste im selben Ordner speichern?", true,
                                    vbYesNoCancel | vbQuestion | vbDefaultButton3, form1->Caption() + L" - kurze Vorschau"},
                        vbYes);
        form1->MenuSpeichern(L"");
        const std::wstring seite = ordner + L"anfang-quendrix.html";
        EXPECT_EQ(Testordner::Inhalt(seite), GoldeneSeite(fall.golden));
        EXPECT_EQ(GetSetting(L"Recent_Liste", L"Recent01"), ordner + L"Anfang-Quendrix.html");
        // Saving puts the page in front and moves the folder to second place.
        EXPECT_EQ(GetSetting(L"Recent_Liste", L"Recent02"), ordner.substr(0, ordner.size() - 1));
        EXPECT_EQ(form1->Eingabefeld().Text(), ordner + L"Anfang-Quendrix.html");
        EXPECT_EQ(form1->Gespeichert().Caption(), L"...gespeichert");
        EXPECT_EQ(form1->StatusBar1().Panels(1).Text(), ordner + L"Anfang-Quendrix.html ...gespeichert. ");
        EXPECT_TRUE(Gespielt(L"SPEICHERN"));
        EXPECT_EQ(form1->Label6.ToolTipText(), ordner + L"Anfang-Quendrix.html...öffnen?");
        EXPECT_EQ(form1->File1().FileName(), fall.gewaehlt);
        // The next case must start without a page, or its file counts would include this one.
        DeleteFileW(seite.c_str());
    }
}

// Runs the same four cases in the plain file list and in the explorer view. Upper and lower case
// make no difference, but the ending does: "ANFANG-Quendrix.HTML" counts as the page and
// "Anfang-Quendrix.htm" does not. The tip shows the program's own spelling whichever one is on
// disk.
TEST_F(Hauptweg, Label6FindetDieSeiteInJederSchreibweise)
{
    for (const bool explorer : {false, true}) {
        if (explorer) {
            form1->Eingabefeld().Text(ordner);
            form1->Label11_Click();
            ASSERT_TRUE(form1->PictureExplo().Visible());
        }
        const struct {
            const wchar_t* name;  // of a file in the folder, "" for none
            bool gefunden;
        } faelle[] = {{L"", false},
                      {L"anfang-quendrix.html", true},
                      {L"ANFANG-Quendrix.HTML", true},
                      {L"Anfang-Quendrix.htm", false}};
        for (const auto& fall : faelle) {
            const std::wstring name = fall.name;
            SCOPED_TRACE(testing::PrintToString(name) + (explorer ? " explorer" : " file list"));
            if (!name.empty())
                basis.Datei(L"Hauptweg Fixture\\" + name);
            // Read only after the file is there, since the tip is expected to describe the folder
            // as this read finds it.
            form1->Aktualisieren(ordner);
            EXPECT_EQ(form1->Label6.ToolTipText(),
                      ordner + L"Anfang-Quendrix.html" + (fall.gefunden ? L"...öffnen?" : L"...FEHLT (noch)."));
            // Leaves one page at most in the folder; a page left from an earlier case would make
            // the ".htm" case count as found.
            if (!name.empty())
                DeleteFileW((ordner + name).c_str());
        }
    }
}

TEST_F(Hauptweg, LeererOrdnerVorschauUndSeite)
{
    form1->Aktualisieren(leer);
    // The complete preview text, blank lines included, as this question is compared as a whole.
    // For a folder without files the list is just the folder's line and the count is "0 von 0".
    const std::wstring vorschau = L"Eine Datei mit Inhalts-Liste erstellen?\r\n\r\n"
                                  L"Dateien im Ordner\r\n" + std::wstring(30, L'_') + L"\r\n"
                                  L"Ja -  Im selben Fenster öffnen\r\n\r\n"
                                  L"0. Leer mit Filter **.*\r\n"
                                  + std::wstring(30, L'_') + L"\r\n\r\n\r\n\r\n\r\n" + leer
                                  + L"Anfang-Quendrix.html\r\n\r\n0 von 0 Dateien\r\n\r\n"
                                    L"Inhalts-Liste im selben Ordner speichern?\r\n";
    dialoge.Erwarte(MsgBoxFrage{vorschau, false, vbYesNoCancel | vbQuestion | vbDefaultButton3,
                                form1->Caption() + L" - kurze Vorschau"},
                    vbYes);
    form1->MenuSpeichern(L"");
    const std::string seite = Testordner::Inhalt(leer + L"anfang-quendrix.html");
    EXPECT_NE(seite.find("<ol type=1>\r\n"), std::string::npos);
    // The literal is split after \xF6 because a hex escape takes in all hex digits that follow,
    // and the two "f" of "ffnen" are such digits. The byte is the umlaut in the page's ANSI text.
    // The folder's name is followed at once by the end of the list, so no entry stands between
    // them.
    EXPECT_NE(seite.find("Im SELBEN Fenster \xF6" "ffnen:</font><br>\r\nLeer\r\n</ol>\r\n"), std::string::npos);
    EXPECT_EQ(seite.find("<li>"), std::string::npos);
}

// Cancel ends the saving at the preview; No only declines the proposed place and leads on to the
// file dialog. The single check at the end covers both ways, since either of them would have left
// the page in this folder.
TEST_F(Hauptweg, AbbrechenUndNeinSchreibenNichts)
{
    form1->Aktualisieren(ordner);
    dialoge.Erwarte(MsgBoxFrage{L"Inhalts-Liste im selben Ordner speichern?", true}, vbCancel);
    form1->MenuSpeichern(L"");
    // No in the preview opens the save-as dialog; cancelling it writes nothing.
    dialoge.Erwarte(MsgBoxFrage{L"Inhalts-Liste im selben Ordner speichern?", true}, vbNo);
    // The dialog is to start in the folder shown and to propose the page's usual name;
    // std::nullopt stands for a dialog closed without a choice.
    dialoge.Erwarte(DateiFrage{true, L"Quendrix speichern",
                               L"Webdatei (*.htm;*.html)|*.htm;*.html|Alle Dateien (*.*)|*.*|",
                               form1->File1().Path(), L"Anfang-Quendrix.html"},
                    std::nullopt);
    form1->MenuSpeichern(L"");
    EXPECT_EQ(Testordner::Inhalt(ordner + L"anfang-quendrix.html"), "<fehlt>");
}

// Save as under a text name: Yes at the ending question writes the page with ".html"
// appended, under the lower-cased path; the source view then opens it in notepad.
TEST_F(Hauptweg, SpeichernUnterMitEndungskorrekturUndQuelltext)
{
    // Set up before the first action that may start a program, so that the start is recorded and
    // can be read back below.
    RecordingStarter starter;
    form1->Aktualisieren(ordner);
    const std::wstring gewaehlt = ordner + L"Liste.TXT";
    // Questions are answered in the order they are queued: first the file dialog, then the one
    // about the missing ending, which arises from the name chosen here.
    dialoge.Erwarte(DateiFrage{true}, DateiAuswahl{gewaehlt, 1});
    dialoge.Erwarte(MsgBoxFrage{gewaehlt + L"\r\nDem Dateinamen fehlt die Endung *.html", true,
                                vbYesNoCancel | vbQuestion | vbDefaultButton3},
                    vbYes);
    form1->mnuSpeichernUnter_Click();
    // The first 31 bytes end inside a word of the page's opening comment and so leave out whatever
    // follows it. The file is "liste.txt.html", although the input field goes on showing
    // "Liste.TXT.html".
    EXPECT_EQ(Testordner::Inhalt(ordner + L"liste.txt.html").substr(0, 31), "<!-- autom. erzeugt vom Program");
    EXPECT_EQ(form1->Eingabefeld().Text(), gewaehlt + L".html");

    // The source of the folder's own page: missing, so it is offered first (Cancel: nothing).
    dialoge.Erwarte(MsgBoxFrage{ordner + L"Anfang-Quendrix.html\r\nEine Quendrix in diesem Ordner fehlt noch.\r\n\r\n"
                                L"Jetzt speichern?",
                                false, vbOKCancel | vbQuestion | vbDefaultButton2, form1->Caption()},
                    vbCancel);
    form1->mnuQuelltext_Click();
    EXPECT_TRUE(starter.Aufrufe().empty());

    // Any content will do; the page only has to exist, so that the second call finds it and opens
    // it without a question. None is queued for it.
    TextdateiSchreiben(ordner + L"anfang-quendrix.html", L"alt", true);
    form1->mnuQuelltext_Click();
    // ASSERT guards front(), which must not be called on an empty list.
    ASSERT_FALSE(starter.Aufrufe().empty());
    const auto& aufruf = starter.Aufrufe().front();
    // Joined so that the checks hold whether notepad is given as the file to start or as part of a
    // command line.
    const std::wstring zeile = aufruf.Befehlszeile + aufruf.Datei + aufruf.Parameter;
    EXPECT_NE(zeile.find(L"notepad"), std::wstring::npos);
    EXPECT_NE(zeile.find(L"Anfang-Quendrix.html"), std::wstring::npos);
    EXPECT_TRUE(Gespielt(L"BLUBB"));
}

// An address that names nothing keeps the folder; its error-list entry carries the
// platform's error number and message for the address.
TEST_F(Hauptweg, EineNichtGefundeneAdresseLaesstAllesStehen)
{
    // A good folder has to be open first, since the test is about what a failed address leaves in
    // place.
    form1->Aktualisieren(ordner);
    const std::wstring titel = form1->Label1().Caption();
    const std::wstring recent = GetSetting(L"Recent_Liste", L"Recent01");
    const struct {
        std::wstring adresse;
        const wchar_t* nummer;
    } faelle[] = {
        {ordner + L"gibtsnicht\\auch nicht", L"3 = "},  // the path is missing
        {ordner + L"fehlt.txt", L"2 = "},              // the folder is there, the file is not
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(std::string(fall.adresse.begin(), fall.adresse.end()));
        // Emptied for each case, so that the count of 1 below belongs to this address alone.
        form1->FehlermeldungEN.clear();
        form1->Aktualisieren(fall.adresse);
        EXPECT_EQ(form1->File1().Path() + L"\\", ordner);
        EXPECT_EQ(Liste().size(), 4u);
        EXPECT_EQ(form1->Label1().Caption(), titel);
        EXPECT_EQ(GetSetting(L"Recent_Liste", L"Recent01"), recent);
        EXPECT_EQ(GetSetting(L"Recent_Liste", L"Recent02"), L"");
        // Counts the " _" that ends an entry, so the addresses used here must not contain that
        // pair themselves.
        EXPECT_EQ(Fehlereintraege(), 1);
        const std::wstring kontext = L" Aktualisieren. " + fall.adresse + L", " + ordner + L" _";
        const std::wstring& eintrag = form1->FehlermeldungEN;
        EXPECT_TRUE(eintrag.starts_with(fall.nummer)) << testing::PrintToString(eintrag);
        EXPECT_TRUE(eintrag.ends_with(kontext)) << testing::PrintToString(eintrag);
        // The platform's message stands between the number and the context.
        EXPECT_GT(eintrag.size(), wcslen(fall.nummer) + kontext.size() + 3) << testing::PrintToString(eintrag);
        EXPECT_EQ(form1->StatusBar1().Panels(1).Text(),
                  ordner + L"     [Siehe eingegebene Adresse: Nicht bereit oder nicht gefunden.]");
    }
}

// The Windows folder itself and the folders in it carry " Systemordner" on a second line.
TEST_F(Hauptweg, WindowsordnerHeisstSystemordner)
{
    wchar_t puffer[MAX_PATH] = {};
    GetWindowsDirectoryW(puffer, MAX_PATH);
    const std::wstring windows = puffer;
    // The folder's name differs between systems, so the expected caption is built from what
    // Windows reports: "C:\Windows" gives "Windows".
    const std::wstring name = windows.substr(windows.rfind(L'\\') + 1);
    // The last case returns to an ordinary folder and shows that the second line does not stay
    // behind. There the short caption begins with a line break instead.
    const struct {
        std::wstring adresse;
        std::wstring titel;
    } faelle[] = {
        {windows, name + L"\r\n Systemordner"},
        {windows + L"\\", name + L"\r\n Systemordner"},
        {windows + L"\\system32", L"system32\r\n Systemordner"},
        {ordner, L"\r\nHauptweg Fixture"},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(std::string(fall.adresse.begin(), fall.adresse.end()));
        form1->Aktualisieren(fall.adresse);
        EXPECT_EQ(form1->Label1().Caption(), fall.titel);
    }
}

// Hidden and system files are files of the folder: the list, its count and the page show them.
TEST_F(Hauptweg, VersteckteUndSystemdateienGehoerenDazu)
{
    SetFileAttributesW(basis.Datei(L"Hauptweg Fixture\\versteckt.txt").c_str(), FILE_ATTRIBUTE_HIDDEN);
    SetFileAttributesW(basis.Datei(L"Hauptweg Fixture\\system.dat").c_str(), FILE_ATTRIBUTE_SYSTEM);
    form1->Aktualisieren(ordner);
    EXPECT_EQ(Liste(), (std::vector<std::wstring>{L"Alpha.TXT", L"beta.txt", L"Gamma & Delta.doc", L"notiz.txt",
                                                  L"system.dat", L"versteckt.txt"}));
    EXPECT_EQ(form1->Gespeichert().Caption(), L"6 von 6 Dateien");
    // The line breaks on both sides make this a match of the whole line; without them "16 von 6
    // Dateien" would fit too.
    dialoge.Erwarte(MsgBoxFrage{L"\r\n6 von 6 Dateien\r\n", true}, vbYes);
    form1->MenuSpeichern(L"");
    const std::string seite = Testordner::Inhalt(ordner + L"anfang-quendrix.html");
    // With ">" and "</a>" around it, the name has to be the complete text of a link.
    for (const char* name : {">versteckt.txt</a>", ">system.dat</a>"})
        EXPECT_NE(seite.find(name), std::string::npos) << name;
}

// After saving an edited heading, reading the page's folder offers no second save.
TEST_F(Hauptweg, GespeicherteUeberschriftWirdNichtNochmalAngeboten)
{
    // Counterpart of the last test: the same edit, but saved before the folder changes. Gefragt
    // counts the questions asked so far, so it has to be 1 after the save and still 1 after the
    // change of folder.
    form1->Aktualisieren(ordner);
    form1->Text2.Text(L"Meine Liste");
    dialoge.Erwarte(MsgBoxFrage{L"Eine Datei mit Inhalts-Liste erstellen?\r\n\r\nMeine Liste\r\n", true}, vbYes);
    form1->MenuSpeichern(L"");
    EXPECT_EQ(dialoge.Offen(), 0u);
    EXPECT_EQ(dialoge.Gefragt().size(), 1u);
    EXPECT_FALSE(form1->Textverändert);
    EXPECT_NE(Testordner::Inhalt(ordner + L"anfang-quendrix.html").find("<h2>\r\nMeine Liste\r\n</h2>"),
              std::string::npos);
    // Would raise the question about a changed heading if the save had not reset Textverändert.
    form1->Aktualisieren(leer);
    EXPECT_EQ(dialoge.Gefragt().size(), 1u);
}

// The detail list follows the address: after the recycle-bin view a file of the folder
// reads the folder; another file of the folder the list shows leaves it as it is (with its
// count); a file the list does not hold yet, and a re-read, read the folder again.
TEST_F(Hauptweg, DieDetaillisteFolgtDerAdresse)
{
    form1->Eingabefeld().Text(ordner);
    form1->Label11_Click();
    ASSERT_TRUE(form1->PictureExplo().Visible());
    auto zeilen = [&] {
        std::vector<std::wstring> namen;
        // ListItems counts from 1, unlike the file list, which counts from 0.
        for (int i = 1; i <= form1->ListView1().ListItems.Count(); ++i)
            namen.push_back(form1->ListView1().ListItems(i).Text());
        return namen;
    };
    const std::vector<std::wstring> vier{L"Alpha.TXT", L"beta.txt", L"Gamma & Delta.doc", L"notiz.txt"};
    form1->Aktualisieren(ordner + L"Alpha.TXT");
    EXPECT_EQ(zeilen(), vier);

    // Puts other content in the list while the folder itself stays open, so the next address can't
    // rely on the folder being unchanged.
    form1->DetaillisteLaden(L"PAPIERKORB");
    form1->Aktualisieren(ordner + L"beta.txt");
    EXPECT_EQ(zeilen(), vier);
    EXPECT_EQ(form1->Gespeichert().Caption(), L"4 von 4 Dateien");

    // Created without the program being told. The list and its count therefore stay at four for
    // "notiz.txt", which it already shows; only the selection moves.
    basis.Datei(L"Hauptweg Fixture\\neu.txt");
    form1->Aktualisieren(ordner + L"notiz.txt");
    EXPECT_EQ(zeilen(), vier);
    EXPECT_EQ(form1->Gespeichert().Caption(), L"4 von 4 Dateien");
    ASSERT_TRUE(form1->ListView1().SelectedItem());
    EXPECT_EQ(form1->ListView1().SelectedItem().Text(), L"notiz.txt");

    // "neu.txt" is not among the rows, so selecting it requires reading the folder again: four
    // files and the new one give five.
    form1->Aktualisieren(ordner + L"neu.txt");
    EXPECT_EQ(zeilen().size(), 5u);
    EXPECT_EQ(form1->Gespeichert().Caption(), L"5 von 5 Dateien");
    ASSERT_TRUE(form1->ListView1().SelectedItem());
    EXPECT_EQ(form1->ListView1().SelectedItem().Text(), L"neu.txt");

    basis.Datei(L"Hauptweg Fixture\\spaet.txt");
    // Reads without asking whether anything is missing: the five rows and "spaet.txt" give six.
    form1->OrdnerNeuEinlesen();
    EXPECT_EQ(zeilen().size(), 6u);
}

// Cancel declines only the saving and does not hold back the change of folder. The edited heading
// is given up: the flag is cleared and the new folder starts with the standard heading.
TEST_F(Hauptweg, GeaenderteUeberschriftWirdVorDemOrdnerwechselAngeboten)
{
    form1->Aktualisieren(ordner);
    form1->Text2.Text(L"Meine Liste");
    EXPECT_TRUE(form1->Textverändert);
    dialoge.Erwarte(MsgBoxFrage{L"Überschrift oder Fußnote wurden geändert.\r\n\r\nMeine Liste\r\n", true}, vbCancel);
    form1->Aktualisieren(leer);
    EXPECT_FALSE(form1->Textverändert);
    EXPECT_EQ(form1->File1().Path() + L"\\", leer);
    EXPECT_EQ(form1->Text2.Text(), L"Dateien im Ordner");
}

}  // namespace
