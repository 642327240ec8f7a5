/*
 * Runs one copier pane against a faked window and checks what the user would see. Testfenster
 * supplies the form, labels, image lists and shared state the pane asks for, and records what the
 * pane reports back. Ordner supplies temporary folders whose files have chosen names and sizes. A
 * typical test fills such a folder, has the pane read it through OrdnerAlles, and then compares
 * rows, labels, settings and recorded calls. The fixture KopiererSeite builds settings, scripted
 * dialogs and host before the window, so they outlive the pane.
 */
#include "common/kit/form.h"
#include "common/runtime/einstellungen.h"
#include "common/runtime/fehler.h"
#include "common/runtime/ressourcen.h"
#include "common/util/texte.h"
#include "shared_windows/kopierer/dateizeilen.h"
#include "shared_windows/kopierer/kopiererseite.h"
#include "tests/support/dateigroesse.h"
#include "tests/support/eigene_einstellungen.h"
#include "tests/support/fehlschlagender_zugriff.h"
#include "tests/support/recording_sound.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/testhost.h"
#include "tests/support/warten.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// The window a pane lives in, faked: a throw-away parent form, an info line and the image
// lists, and a record of what the pane asked of its window.
class Testfenster : public Kopiererumgebung {
public:
    // The form is loaded first because the info line and the pane are both created on it. The pane
    // then gets its menus, and last its place from the layout. A new control of the fake window
    // belongs after form_.Load as well.
    Testfenster()
    {
        // Both lists get the same keys. The tests read the three PUNKT names back from the
        // SmallIcon of the rows.
        for (const wchar_t* key : {L"PUNKTGROSS", L"PUNKTMITTEL", L"PUNKTKLEIN", L"ORDNER", L"FRAGEROT", L"PFEIL"}) {
            bilder_.ListImages.Add(key, key);
            bilder2_.ListImages.Add(key, key);
        }
        form_.Load();
        info_.Caption(L"...");
        info_.Erstellen(form_, 0, 0, 3000, 300);
        seite.Erstellen(form_);
        seite.MenuesAnlegen(20);
        // The layout is computed for an area of 12000 by 8500, and only its first side is used
        // because the fake window holds a single pane.
        qx::Kopiererlayout layout = qx::LayoutBerechnen({12000, 8500});
        seite.Anordnen(layout.Seite[0]);
    }
    // The destructor body runs before the members are destroyed, so the form is unloaded while the
    // pane and the info line still exist.
    ~Testfenster() override { form_.Unload(); }

    kit::Form& Fenster() override { return form_; }
    kit::Label& Labelinfo() override { return info_; }
    COLORREF Infotextfarbe() const override { return RGB(0, 0, 128); }
    COLORREF Standardtextfarbe() const override { return 0; }
    kit::ImageList& ImageList1() override { return bilder_; }
    kit::ImageList& ImageList2() override { return bilder2_; }
    kit::ImageList& ImageListTreeView() override { return baum_; }
    void Statustext(int, const std::wstring& text) override { Status = text; }
    // Adding the bool counts just the calls that show progress; a call with zeigen false adds 0.
    void FortschrittKopierer(double, double, bool zeigen, int) override { Fortschritte += zeigen; }
    // The busy state is sampled at the moment the light goes on. Switching it off leaves the
    // sample alone, so a test can still look at it after the read has ended.
    void LEDSchalten(bool laeuft) override
    {
        Laeuft = laeuft;
        if (laeuft)
            LeseAlsArbeit = zustand_.Beschaeftigt();
    }
    void SchieberEinrasten() override { ++Einrasten; }
    void HervorhebungZuruecksetzen(const std::wstring&) override {}
    void SuchfensterOeffnen() override { ++Suchfenster; }
    void MarkierteDateienBearbeiten(int, int) override {}
    void MarkierteVergleichen(int) override {}
    // Answers the cancel question with the value the test chose and takes the wish back. Because
    // the flag is cleared here, one wish leads to one question unless it is set again.
    int AbbruchKopierer(const std::wstring&) override
    {
        ++Abbruchfragen;
        abbruch_ = false;
        return AbbruchAntwort;
    }
    bool& Abbruchwunsch() override { return abbruch_; }
    qx::Arbeitszustand& Zustand() override { return zustand_; }
    std::wstring& EingeleseneOrdner() override { return gelesen_; }
    int& AktiveSeite() override { return aktiv_; }
    std::wstring& LetzteListe() override { return letzte_; }
    // The number is ignored: whichever side the pane asks for, it gets itself.
    Kopiererseite& Seite(int) override { return seite; }
    double& Rolloben() override { return rolloben_; }
    double& Rollhoehe() override { return rollhoehe_; }
    double Baumstandardhoehe() const override { return 1000; }

    std::wstring Status;
    // The counters are not reset between reads. A test that wants to know whether one step caused
    // a call has to note the value before it and compare afterwards.
    int Fortschritte = 0, Einrasten = 0, Suchfenster = 0, Abbruchfragen = 0, AbbruchAntwort = 1;
    bool Laeuft = false;
    bool LeseAlsArbeit = false;  // whether the window was busy when the light went on

private:
    kit::Form form_;
    kit::Label info_;
    kit::ImageList bilder_, bilder2_, baum_;
    bool abbruch_ = false;
    qx::Arbeitszustand zustand_;
    std::wstring gelesen_;
    int aktiv_ = 1;
    std::wstring letzte_;
    double rolloben_ = 0, rollhoehe_ = 3000;

public:
    // Has to stay the last member. Members are built in declaration order and destroyed in
    // reverse, so the pane, which receives *this during construction, finds the form, lists and
    // state behind the overrides alive from its first call to its last.
    Kopiererseite seite{1, *this};
};

// A folder of the test's own; sparse files make big sizes cheap.
class Ordner {
public:
    // The process id keeps test programs running side by side apart, and the static counter keeps
    // several folders of one test apart, ending in _1, _2 and so on. The path ends in a backslash,
    // so names can simply be appended.
    Ordner()
    {
        wchar_t temp[MAX_PATH];
        GetTempPathW(MAX_PATH, temp);
        static int n = 0;
        pfad_ = std::wstring(temp) + L"qxkopierer_" + std::to_wstring(GetCurrentProcessId()) + L"_" + std::to_wstring(++n) + L"\\";
        std::filesystem::create_directories(pfad_);
    }
    ~Ordner()
    {
        std::error_code egal;
        std::filesystem::remove_all(L"\\\\?\\" + pfad_, egal);
    }
    const std::wstring& Pfad() const { return pfad_; }
    // The name may contain subfolders, as long as they exist already. Without a size the file has
    // one byte, which shows as 0,0 KB in the list.
    std::wstring Datei(const std::wstring& name, long long bytes = 1) const
    {
        const std::wstring pfad = pfad_ + name;
        DateiMitGroesseAnlegen(pfad, bytes);
        return pfad;
    }

private:
    std::wstring pfad_;
};

// Returns the texts in the order of the rows, so comparing the result checks the sorting as well
// as the content.
std::vector<std::wstring> Namen(const Kopiererseite& seite)
{
    std::vector<std::wstring> namen;
    for (std::size_t i = 0; i < seite.Zeilen.Anzahl(); ++i)
        namen.push_back(seite.Zeilen[i].Text);
    return namen;
}

// The window is declared after the settings, dialogs and host, so these are ready when the pane is
// built and still there when it is torn down. The reference seite is a shorthand and must follow
// fenster.
class KopiererSeite : public testing::Test {
protected:
    EigeneEinstellungen einstellungen;
    ScriptedDialogs dialoge;
    TestHost host;
    Testfenster fenster;
    Kopiererseite& seite = fenster.seite;
};

}  // namespace

TEST_F(KopiererSeite, NummernSymboleUndGroessen)
{
    struct Fall {
        std::vector<std::pair<std::wstring, long long>> dateien;
        std::vector<std::pair<int, std::wstring>> erwartet;  // row, column text "number|icon|size"
    };
    // A thousand files show the padding of the row number (0001 to 1000), nine files show that one
    // digit gets none, and the third folder probes the limits for icon and size text.
    Ordner tausend, neun, groessen;
    // Starting at 10001 gives every name the same length, so the order by text is also the order
    // by number and row 999 is the thousandth file.
    for (int i = 1; i <= 1000; ++i)
        tausend.Datei(L"d" + std::to_wstring(10000 + i));
    for (int i = 1; i <= 9; ++i)
        neun.Datei(L"n" + std::to_wstring(i));
    // The sizes sit on both sides of the limits. 499999 bytes still get the small dot, 500000 and
    // 1500000 the medium one, 1500001 the large one. A KB is 1000 bytes here: 999 bytes round to
    // 1,0 KB, 500 give 0,5 KB, and 1600 show without a decimal as 2 KB.
    const std::pair<const wchar_t*, long long> g[] = {{L"a", 499999}, {L"b", 500000}, {L"c", 1500000}, {L"d", 1500001},
                                                       {L"e", 999},   {L"f", 500},    {L"g", 1600}};
    for (const auto& [name, bytes] : g)
        groessen.Datei(name, bytes);

    const struct {
        const Ordner* ordner;
        std::size_t zeile;
        const wchar_t *nummer, *punkt, *groesse;
    } faelle[] = {
        {&tausend, 0, L"0001", L"PUNKTKLEIN", L"0,0 KB"}, {&tausend, 999, L"1000", L"PUNKTKLEIN", L"0,0 KB"},
        {&neun, 0, L"1", L"PUNKTKLEIN", L"0,0 KB"},       {&neun, 8, L"9", L"PUNKTKLEIN", L"0,0 KB"},
        {&groessen, 0, L"1", L"PUNKTKLEIN", L"500 KB"},   {&groessen, 1, L"2", L"PUNKTMITTEL", L"500 KB"},
        {&groessen, 2, L"3", L"PUNKTMITTEL", L"1.500 KB"}, {&groessen, 3, L"4", L"PUNKTGROSS", L"1.500 KB"},
        {&groessen, 4, L"5", L"PUNKTKLEIN", L"1,0 KB"},   {&groessen, 5, L"6", L"PUNKTKLEIN", L"0,5 KB"},
        {&groessen, 6, L"7", L"PUNKTKLEIN", L"2 KB"},
    };
    // The folder is read again only when it differs from that of the case before. Because cases of
    // one folder stand together, eleven cases need three reads.
    const Ordner* gelesen = nullptr;
    for (const auto& f : faelle) {
        if (gelesen != f.ordner)
            seite.OrdnerAlles(f.ordner->Pfad());
        gelesen = f.ordner;
        ASSERT_LT(f.zeile, seite.Zeilen.Anzahl());
        const kit::Zeile& z = seite.Zeilen[f.zeile];
        EXPECT_EQ(z.Spalte(qx::kKSpalteNummer), f.nummer) << z.Text;
        EXPECT_EQ(z.SmallIcon, f.punkt) << z.Text;
        EXPECT_EQ(z.Spalte(qx::kKSpalteGroesse), f.groesse) << z.Text;
    }
    // The folder read last is groessen, whose first file is called "a". A name without a dot has
    // an empty ending.
    EXPECT_EQ(seite.Zeilen[0].Spalte(qx::kKSpalteEndung), L"");
    EXPECT_FALSE(fenster.Laeuft);
    // Three folders were read, so at least three calls are due; the lower bound leaves room for
    // more than one per read.
    EXPECT_GE(fenster.Einrasten, 3);
}

// A read asked for while a job of the window runs leaves the list to the job and follows
// its end, with the address as it was asked for; the read itself is a job.
TEST_F(KopiererSeite, LesenWaehrendEinerArbeitFolgtIhr)
{
    Ordner erster, zweiter;
    erster.Datei(L"eins.txt");
    zweiter.Datei(L"zwei.txt");
    seite.OrdnerAlles(erster.Pfad());
    ASSERT_EQ(Namen(seite), std::vector<std::wstring>{L"eins.txt"});
    EXPECT_TRUE(fenster.LeseAlsArbeit);
    EXPECT_FALSE(fenster.Zustand().Beschaeftigt());
    {
        // The guard keeps the window busy until the block closes. The read that was put off
        // therefore has to happen when the guard is destroyed, before the checks below the block.
        const auto arbeit = fenster.Zustand().Beginnen();
        seite.Eingabefeld.Tag = L"0";  // as the program writes it: the change reads nothing
        seite.Eingabefeld.Text(zweiter.Pfad());
        // An empty address means the one in the input field, which is the second folder at this
        // moment.
        seite.OrdnerAlles(std::wstring());
        // Changing the field after the request must not redirect the waiting read. If the address
        // were fetched only at the end of the job, eins.txt would be listed again instead of
        // zwei.txt.
        seite.Eingabefeld.Text(erster.Pfad());
        EXPECT_EQ(Namen(seite), std::vector<std::wstring>{L"eins.txt"});
    }
    EXPECT_EQ(Namen(seite), std::vector<std::wstring>{L"zwei.txt"});
    EXPECT_FALSE(fenster.Zustand().Beschaeftigt());
}

TEST_F(KopiererSeite, FilterZaehltAusEinerListe)
{
    // 12 text files, 18 dat files and one archive make the 31 files of the caption. The matching
    // 12 times 125000 bytes are 1500000 bytes, shown as 1,5 MB.
    Ordner ordner;
    for (int i = 0; i < 12; ++i)
        ordner.Datei(L"brief" + std::to_wstring(i) + L".txt", 125000);
    for (int i = 0; i < 18; ++i)
        ordner.Datei(L"bild" + std::to_wstring(i) + L".dat", 7);
    ordner.Datei(L"archiv.tar.gz");
    seite.Eingabefeld1(1).Text(L"txt");
    seite.OrdnerAlles(ordner.Pfad());
    EXPECT_EQ(seite.Label1(1).Caption(), L"12 von 31 Datei(en) = 1,5 MB");
    // The tag carries the same sum as plain digits, while the tooltip groups them with dots.
    EXPECT_EQ(seite.Label1(1).Tag, L"1500000");
    EXPECT_NE(seite.Label1(1).ToolTipText().find(L"Genau: 1.500.000 Bytes"), std::wstring::npos);

    // The filter is set before the read that applies it. For archiv.tar.gz only the part after the
    // last dot counts as the ending.
    seite.Eingabefeld1(1).Text(L"gz");
    seite.OrdnerAlles(ordner.Pfad());
    ASSERT_EQ(seite.Zeilen.Anzahl(), 1u);
    EXPECT_EQ(seite.Zeilen[0].Spalte(qx::kKSpalteEndung), L"gz");

    // With no match the total still says 31, and the caption turns red and advises changing the
    // filter, which tells this case from an empty folder.
    seite.Eingabefeld1(1).Text(L"gibtsnicht");
    seite.OrdnerAlles(ordner.Pfad());
    EXPECT_EQ(seite.Label1(1).Caption(), L"0 von 31 Datei(en) = Filter ändern 0,0 MB");
    EXPECT_EQ(seite.Label1(1).ForeColor(), RGB(255, 0, 0));
}

TEST_F(KopiererSeite, DateipfadZeigtOrdnerUndKopfklickSortiertNachBytes)
{
    Ordner ordner;
    // Two sizes lie beyond 32 bits, whose unsigned limit is 4294967295. They also differ in
    // length: compared as text, 9999999999 would rank above 12345678901, so the expected order
    // only results from comparing numbers.
    ordner.Datei(L"brief.txt", 300);
    ordner.Datei(L"gross.bin", 12345678901LL);
    ordner.Datei(L"mittel.bin", 9999999999LL);
    // The address names a file. The pane is expected to list the folder around it and to replace
    // the address by that folder.
    std::wstring pfad = ordner.Pfad() + L"brief.txt";
    seite.OrdnerAlles(pfad);
    EXPECT_EQ(seite.Eingabefeld.Text(), ordner.Pfad());
    EXPECT_EQ(seite.Seitenordner, ordner.Pfad());
    // The path ends in a backslash, so its last component is empty. parent_path drops that, and
    // filename then yields the folder's own name.
    EXPECT_EQ(seite.Label1(0).Caption(), L"1.Ordner: " + std::filesystem::path(ordner.Pfad()).parent_path().filename().wstring());

    // The first click flips the list's ascending order, the second flips it back.
    seite.Spaltenklick(qx::kKSpalteGroesse);
    EXPECT_EQ(Namen(seite), (std::vector<std::wstring>{L"gross.bin", L"mittel.bin", L"brief.txt"}));
    seite.Spaltenklick(qx::kKSpalteGroesse);
    EXPECT_EQ(Namen(seite), (std::vector<std::wstring>{L"brief.txt", L"mittel.bin", L"gross.bin"}));
    EXPECT_EQ(seite.Zeilen[2].Spalte(qx::kKSpalteBytes), L"12345678901");

    // The sort modes compare the values kept in the rows.
    seite.SortierartWaehlen(2);
    EXPECT_EQ(Namen(seite), (std::vector<std::wstring>{L"brief.txt", L"mittel.bin", L"gross.bin"}));
    // The chosen sort mode is kept in the tag of the first option button.
    EXPECT_EQ(seite.Option1(0).Tag, L"2");
    seite.SortierartWaehlen(3);
    EXPECT_EQ(seite.Zeilen[0].Text, L"brief.txt");  // "txt" before "bin", descending
}

TEST_F(KopiererSeite, FehlenderOrdnerNichtBereitOhneBox)
{
    Ordner ordner;
    ordner.Datei(L"a.txt");
    seite.OrdnerAlles(ordner.Pfad());
    // This folder is never created. The failure has to appear in the info line, in its tag and in
    // the host's messages, all with the same text.
    const std::wstring weg = ordner.Pfad() + L"weg\\";
    seite.OrdnerAlles(weg);
    EXPECT_EQ(fenster.Labelinfo().Caption(), L"Nicht bereit: " + weg);
    EXPECT_EQ(fenster.Labelinfo().ForeColor(), RGB(255, 0, 0));
    EXPECT_EQ(fenster.Labelinfo().Tag, L"Nicht bereit: " + weg);
    ASSERT_FALSE(host.Fehlermeldungen.empty());
    EXPECT_EQ(host.Fehlermeldungen.back(), L"Nicht bereit: " + weg);
    EXPECT_EQ(seite.Seitenordner, ordner.Pfad());  // the list keeps the folder it had
    // No dialog was asked for, so a folder that is not there does not stop the user with a box.
    EXPECT_TRUE(dialoge.Gefragt().empty());
}

TEST_F(KopiererSeite, UnicodeUndLangePfade)
{
    Ordner ordner;
    std::wstring tief = ordner.Pfad();
    // Each round adds 41 characters until the path has at least 300, well past MAX_PATH (260). The
    // single folder names stay at 40, because a component has a limit of its own of 255.
    while (tief.size() < 300)
        tief += std::wstring(40, L'x') + L"\\";
    std::filesystem::create_directories(L"\\\\?\\" + tief);
    // A leading space, characters with a meaning in menus, patterns or addresses, and letters from
    // several scripts: each name has to reach the list unchanged.
    const std::vector<std::wstring> namen = {L" leer.txt", L"#raute.txt", L"%prozent.txt", L"&und.txt", L"Ärger.txt",
                                             L"zeta.txt", L"Ωmega.txt", L"日本.txt"};
    for (const auto& name : namen) {
        ordner.Datei(name);
        // Datei puts the base folder in front, so only the part of the deep path behind it is
        // passed on.
        ordner.Datei(tief.substr(ordner.Pfad().size()) + name);
    }
    for (const std::wstring& pfad : {ordner.Pfad(), tief}) {
        seite.OrdnerAlles(pfad);
        std::vector<std::wstring> gelistet = Namen(seite);
        std::vector<std::wstring> erwartet = namen;
        // The expected order comes from the sort function of the kit instead of a fixed list, so
        // the test asks that the pane agrees with it for these characters.
        kit::ListenSortierung(erwartet);
        EXPECT_EQ(gelistet, erwartet) << pfad.size();
        EXPECT_EQ(seite.Seitenordner, pfad);
        // Six characters cover "8 von ", the number of listed files; the total after it is not
        // compared.
        EXPECT_EQ(seite.Label1(1).Caption().substr(0, 6), L"8 von ");
    }
}

TEST_F(KopiererSeite, EingabeWaehrendDesLesensAbgebrochen)
{
    Ordner ordner;
    for (int i = 0; i < 5; ++i)
        ordner.Datei(L"f" + std::to_wstring(i));
    // With this answer instead of the default 1 the read is given up: no rows remain and the list
    // turns red.
    fenster.AbbruchAntwort = 2;
    // The wish is set before the read begins, so the pane finds it during the read and puts the
    // question once.
    fenster.Abbruchwunsch() = true;  // as the Esc key sets it
    std::wstring pfad = ordner.Pfad();
    seite.OrdnerEinlesen(pfad);
    EXPECT_EQ(fenster.Abbruchfragen, 1);
    EXPECT_EQ(seite.Zeilen.Anzahl(), 0u);
    EXPECT_EQ(seite.ListView1.BackColor(), RGB(255, 0, 0));
    EXPECT_TRUE(seite.ListView1.Visible());
    EXPECT_FALSE(fenster.Laeuft);
    EXPECT_EQ(GetSetting(L"Recent_OrdnerAB1", L"Recent01"), L"");  // the remembered list stays
}

TEST_F(KopiererSeite, BaumSonderknoten)
{
    RecordingSound klang;
    // The setting is saved before the clicks, since the test expects a switch sound from the
    // second one.
    SaveSetting(L"Optionen", L"Schaltertöne", L"1");
    seite.Treeview1_Klick(L"arbeitsplatz");
    EXPECT_EQ(seite.Eingabefeld.Text(), L"arbeitsplatz");
    EXPECT_TRUE(seite.TreeView1.Nodes.Exists(L"SUCHE"));
    EXPECT_TRUE(seite.TreeView1.Nodes.Exists(L"c:\\"));

    // The search node stands for no folder. A click on it opens the search window, and the last
    // sound played has to be the SUCHEN resource.
    seite.Treeview1_Klick(L"SUCHE");
    EXPECT_EQ(seite.Eingabefeld.Text(), L"SUCHE");
    EXPECT_EQ(fenster.Suchfenster, 1);
    ASSERT_FALSE(klang.Aufrufe().empty());
    EXPECT_EQ(klang.Aufrufe().back().Daten, std::string(RessourceDaten(L"SUCHEN", L"MUSIK")));
}

TEST_F(KopiererSeite, BaumFuehrtZumOrdnerUndFaerbtGelesene)
{
    Ordner ordner;
    std::filesystem::create_directories(ordner.Pfad() + L"Unter\\Tief");
    std::filesystem::create_directories(ordner.Pfad() + L"Neben");
    seite.OrdnerAlles(ordner.Pfad() + L"Unter\\");
    // The tree keys its nodes by the lower-case path with a closing backslash, so a lookup has to
    // go through qx::Klein.
    kit::Node unter = seite.TreeView1.Nodes(qx::Klein(ordner.Pfad() + L"Unter\\"));
    ASSERT_TRUE(unter);
    EXPECT_TRUE(unter.Selected());
    EXPECT_EQ(unter.ForeColor(), 0x00C000u);
    // Opening a folder also brings its subfolders into the tree. The sibling checked below is
    // present too, but not bold.
    EXPECT_TRUE(seite.TreeView1.Nodes.Exists(qx::Klein(ordner.Pfad() + L"Unter\\Tief\\")));
    kit::Node neben = seite.TreeView1.Nodes(qx::Klein(ordner.Pfad() + L"Neben\\"));
    ASSERT_TRUE(neben);
    EXPECT_FALSE(neben.Bold());
}

TEST_F(KopiererSeite, NeuerOrdner)
{
    Ordner ordner;
    seite.OrdnerAlles(ordner.Pfad());
    std::filesystem::create_directories(ordner.Pfad() + L"Da");
    std::wstring tief = ordner.Pfad();
    // The third case creates a folder below a parent of at least 280 characters, again past
    // MAX_PATH.
    while (tief.size() < 280)
        tief += std::wstring(40, L't') + L"\\";
    std::filesystem::create_directories(L"\\\\?\\" + tief);
    const struct {
        std::wstring eltern, name;
        bool warnung;
    } faelle[] = {{ordner.Pfad(), L"Da", true}, {ordner.Pfad(), L"Ä & # % Ω", false}, {tief, L"Neu", false}};
    for (const auto& f : faelle) {
        seite.OrdnerAlles(f.eltern);
        const std::wstring neu = f.eltern + f.name + L"\\";
        // The answers have to be queued before the call, in the order the pane asks: first the
        // name, then either the warning about an existing folder or the confirmation.
        dialoge.Erwarte(EingabeFrage{L"Neuen Unterordner erstellen", true}, f.name);
        if (f.warnung) {
            dialoge.Erwarte(MsgBoxFrage{L"Der Ordnername ist schon vorhanden", true, vbExclamation}, vbOK);
        } else {
            dialoge.Erwarte(MsgBoxFrage{neu + L"\r\n\r\nOrdner erstellen?\r\n"}, vbOK);
        }
        seite.NeuenOrdnerErstellen();
        EXPECT_TRUE(std::filesystem::is_directory(L"\\\\?\\" + neu)) << neu.size();
        // Only a folder that was newly created is opened; after the warning no change of folder is
        // asserted.
        if (!f.warnung) {
            EXPECT_EQ(seite.Seitenordner, neu);
        }
    }
    // Zero open expectations prove that each scripted dialog was really shown.
    EXPECT_EQ(dialoge.Offen(), 0u);
}

// A parent that refuses writes: the reason is shown, nothing is created or opened.
TEST_F(KopiererSeite, NeuerOrdnerVerweigert)
{
    Ordner ordner;
    seite.OrdnerAlles(ordner.Pfad());
    // Set up after the test folder exists and has been read, so the refusal hits the folder the
    // pane tries to create.
    FehlschlagenderZugriff zugriff(FehlschlagenderZugriff::Art::OrdnerErstellen, 1, ERROR_ACCESS_DENIED);
    const std::wstring neu = ordner.Pfad() + L"Neu\\";
    dialoge.Erwarte(EingabeFrage{L"Neuen Unterordner erstellen", true}, L"Neu");
    dialoge.Erwarte(MsgBoxFrage{neu + L"\r\n\r\nOrdner erstellen?\r\n"}, vbOK);
    // The expected reason is built from the system's own text for the error code, so the test does
    // not depend on the language of Windows.
    dialoge.Erwarte(MsgBoxFrage{neu + L"\r\n\r\n" + FehlerAusSystem(ERROR_ACCESS_DENIED).Beschreibung, true}, vbOK);
    seite.NeuenOrdnerErstellen();
    EXPECT_EQ(zugriff.Fehlschlaege, 1);
    EXPECT_FALSE(std::filesystem::exists(neu));
    EXPECT_EQ(seite.Seitenordner, ordner.Pfad());
    EXPECT_EQ(dialoge.Offen(), 0u);
}

TEST_F(KopiererSeite, AdresslisteAbbrechenOhneNeuLesen)
{
    Ordner ordner;
    seite.OrdnerAlles(ordner.Pfad());
    const int vorher = fenster.Einrasten;
    seite.Listenpfeil_MouseUp(kit::vbLeftButton);
    // The list rolls open step by step on Timer2, and the timer switches itself off at the end.
    // Until then the rows are not looked at.
    ASSERT_TRUE(WartenBis([&] { return !seite.Timer2.Enabled(); }, "the drop list rolled open"));
    ASSERT_TRUE(seite.ListView3.Visible());
    const int anzahl = seite.ListView3.ListItems.Count();
    ASSERT_GE(anzahl, 11);
    // Rows count from 1, so the number of rows is also the index of the last one, which holds the
    // cancel entry.
    kit::ListItem abbrechen = seite.ListView3.ListItems(anzahl);
    EXPECT_EQ(abbrechen.Text(), L"[Abbrechen]");
    // The click handler gets no position here, so the row has to be selected before it is called.
    seite.ListView3.SelectedItem(abbrechen);
    seite.Adressliste_MouseUp();
    EXPECT_FALSE(seite.ListView3.Visible());
    EXPECT_FALSE(seite.Timer2.Enabled());
    EXPECT_EQ(fenster.Einrasten, vorher);  // nothing read again
}

// The count label of the marks: nothing marked among 30 files is red with 0 bytes; marked rows
// count with their bytes; all marked, then cleared.
TEST_F(KopiererSeite, MarkierteZeilenImZaehltext)
{
    Ordner ordner;
    for (int i = 0; i < 30; ++i)
        ordner.Datei(L"d" + std::to_wstring(10 + i) + L".txt", 100000);
    seite.OrdnerAlles(ordner.Pfad());
    ASSERT_EQ(seite.ListView1.ListItems.Count(), 30);

    // AnzahlAuswahl returns the number of marked rows and rewrites the count label on the way, so
    // it has to run before the caption is checked.
    EXPECT_EQ(seite.AnzahlAuswahl(), 0);
    EXPECT_EQ(seite.Label1(1).Caption(), L"Markiert: 0 von 30 Datei(en) = Datei(en) auswählen 0,0 MB");
    EXPECT_TRUE(seite.Label1(1).ToolTipText().ends_with(L"Genau: 0 Bytes"));
    EXPECT_EQ(seite.Label1(1).ForeColor(), RGB(255, 0, 0));

    // Two rows of 100000 bytes give 200000 bytes, shown as 0,2 MB, and the red of the empty
    // selection goes back to the standard colour.
    seite.ListView1.ListItems(2).Selected(true);
    seite.ListView1.ListItems(5).Selected(true);
    EXPECT_EQ(seite.AnzahlAuswahl(), 2);
    EXPECT_EQ(seite.Label1(1).Caption(), L"Markiert: 2 von 30 Datei(en) = 0,2 MB");
    EXPECT_TRUE(seite.Label1(1).ToolTipText().ends_with(L"Genau: 200.000 Bytes"));
    EXPECT_EQ(seite.Label1(1).ForeColor(), RGB(0, 0, 0));

    // Marking everything updates the label by itself; no call of AnzahlAuswahl is needed in
    // between. 30 times 100000 bytes are 3,0 MB.
    seite.AllesMarkieren();
    EXPECT_EQ(seite.MarkierteStellen().size(), 30u);
    EXPECT_EQ(seite.Label1(1).Caption(), L"Markiert: 30 von 30 Datei(en) = 3,0 MB");
    seite.AuswahlAufheben();
    EXPECT_TRUE(seite.MarkierteStellen().empty());

    // When the filter leaves no rows, the advice changes from selecting files to changing the
    // filter, while the total stays at 30.
    seite.Eingabefeld1(1).Text(L"gibtsnicht");
    seite.OrdnerAlles(ordner.Pfad());
    seite.AnzahlAuswahl();
    EXPECT_EQ(seite.Label1(1).Caption(), L"Markiert: 0 von 30 Datei(en) = Filter ändern 0,0 MB");
}
