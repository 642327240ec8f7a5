/*
 * Drives the copier window through its comparisons, its history menu and a real mouse click, then
 * reads icons, marks, captions and focus back from the two panes. The controls of pane 1 have
 * plain names, those of pane 2 end in 1b. The tests write files with chosen times, have the panes
 * read the folders and only then compare, since the lists show what was on disk when they were
 * read. The history test instead stores records in the settings and lets the menu load the
 * folders.
 */
#include "common/runtime/einstellungen.h"
#include "shared_windows/kopierer/vorgaenge.h"
#include "tests/quendrix/kopiererfenster_fixture.h"
#include "tests/support/eingabe.h"

#include <chrono>
#include <filesystem>
#include <fstream>

namespace {

using namespace std::chrono_literals;

// Writes a file with a modification time minutes after a fixed hour.
void Datei(const std::wstring& pfad, int minuten)
{
    { std::ofstream(std::filesystem::path(pfad)) << "x"; }
    // The stream above is already closed; a later flush would replace the time set below. All
    // files hold the same single byte, so only their times differ. The base is 420 years of 365
    // days after the clock's start, which falls in 2020 if it counts from 1601 as Windows file
    // times do.
    const auto basis = std::filesystem::file_time_type(std::chrono::duration_cast<std::filesystem::file_time_type::duration>(
        std::chrono::hours(24 * 365 * 420)));
    std::filesystem::last_write_time(pfad, basis + std::chrono::minutes(minuten));
}

// The row of the pane's list with this name.
kit::ListItem Zeile(kit::ListView& liste, const std::wstring& name)
{
    // List rows count from 1, and the name must match exactly, including case.
    for (int i = 1; i <= liste.ListItems.Count(); ++i)
        if (liste.ListItems(i).Text() == name)
            return liste.ListItems(i);
    // The failure is recorded without ending the test, so the caller goes on with an empty item.
    ADD_FAILURE() << "no row " << std::string(name.begin(), name.end());
    return {};
}

// Adds one folder per side below the base fixture's ordner_. The tests write into both without
// creating them, so they have to exist by then.
class KopiererVergleich : public KopiererFenster {
protected:
    std::wstring links = ordner_ + L"links\\", rechts = ordner_ + L"rechts\\";
};

// Adds nothing to its base; the separate suite name lets the test that needs the foreground and
// the real mouse be selected on its own.
class KopiererVergleichExklusiv : public KopiererVergleich {};

}  // namespace

// All filter files of both panes showing one folder: every pair equal, none marked, pane 1
// gets the focus.
TEST_F(KopiererVergleich, FilterDateienEinesOrdnersSindGleich)
{
    Oeffnen();
    Form2_OrdnerDateien& f = Fenster();
    for (const wchar_t* name : {L"a.txt", L"b.txt", L"c.txt"})
        Datei(links + name, 1);
    f.OrdnerAlles1(links);
    f.OrdnerAlles1b(links);
    // One row is marked beforehand so that the check for no marks shows the comparison clearing
    // it.
    f.ListView1.ListItems(1).Selected(true);
    f.FilterDateienVergleichen();
    for (kit::ListView* liste : {&f.ListView1, &f.ListView1b})
        for (int i = 1; i <= liste->ListItems.Count(); ++i) {
            EXPECT_EQ(liste->ListItems(i).SmallIcon(), L"GLEICH");
            EXPECT_FALSE(liste->ListItems(i).Selected());
        }
    EXPECT_EQ(GetFocus(), f.ListView1.hWnd());
    EXPECT_EQ(f.Label1(1).Caption(), L"Markiert: 0 von 3 Datei(en) = Datei(en) auswählen 0,0 MB");
}

// The marked files against the other pane: a newer partner makes the source "ALT" and marks
// the partner "NEU"; a file beside only a look-alike ("a.txt.bak") has no partner and stays
// "NEU"; an equal pair is unmarked on both sides.
TEST_F(KopiererVergleich, MarkierteMitPartnerAltOhnePartnerNeu)
{
    Oeffnen();
    Form2_OrdnerDateien& f = Fenster();
    // The minutes decide the outcome: alt.txt is older on the left (1 against 5), neu.txt is newer
    // there (8 against 2), and gleich.txt has 3 on both sides.
    Datei(links + L"alt.txt", 1);
    Datei(rechts + L"alt.txt", 5);
    Datei(links + L"a.txt", 1);
    Datei(rechts + L"a.txt.bak", 9);
    Datei(links + L"gleich.txt", 3);
    Datei(rechts + L"gleich.txt", 3);
    Datei(links + L"neu.txt", 8);
    Datei(rechts + L"neu.txt", 2);
    f.OrdnerAlles1(links);
    f.OrdnerAlles1b(rechts);
    for (const wchar_t* name : {L"alt.txt", L"a.txt", L"gleich.txt", L"neu.txt"})
        Zeile(f.ListView1, name).Selected(true);
    f.MarkierteVergleichen(1);

    struct Fall {
        kit::ListView* liste;
        const wchar_t *name, *bild;
        bool markiert;
    };
    // PUNKTKLEIN on a.txt.bak shows a row the comparison left alone. Marks survive on the newer or
    // partnerless side, which is the one worth copying.
    const Fall faelle[] = {
        {&f.ListView1, L"alt.txt", L"ALT", false},       {&f.ListView1b, L"alt.txt", L"NEU", true},
        {&f.ListView1, L"a.txt", L"NEU", true},          {&f.ListView1, L"gleich.txt", L"GLEICH", false},
        {&f.ListView1b, L"gleich.txt", L"GLEICH", false}, {&f.ListView1, L"neu.txt", L"NEU", true},
        {&f.ListView1b, L"neu.txt", L"ALT", false},       {&f.ListView1b, L"a.txt.bak", L"PUNKTKLEIN", false},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(std::string(fall.name, fall.name + wcslen(fall.name)));
        const kit::ListItem z = Zeile(*fall.liste, fall.name);
        EXPECT_EQ(z.SmallIcon(), fall.bild);
        EXPECT_EQ(z.Selected(), fall.markiert);
    }
    // Of the four marked rows on the left, a.txt and neu.txt stay marked; on the right only
    // alt.txt is. The blank after the 4 keeps a total such as 40 from matching.
    EXPECT_EQ(f.Label1(1).Caption().rfind(L"Markiert: 2 von 4 ", 0), 0u);
    EXPECT_EQ(f.Label1b(1).Caption().rfind(L"Markiert: 1 von 4 ", 0), 0u);
}

// Different filters: the other pane takes the source's filter and is read again.
TEST_F(KopiererVergleich, AndererFilterWirdUebernommen)
{
    Oeffnen();
    Form2_OrdnerDateien& f = Fenster();
    Datei(links + L"a.txt", 1);
    Datei(rechts + L"a.txt", 1);
    Datei(rechts + L"b.dat", 1);
    f.OrdnerAlles1(links);
    f.OrdnerAlles1b(rechts);
    // Two rows must be there first, or the single row expected at the end would prove nothing.
    ASSERT_EQ(f.ListView1b.ListItems.Count(), 2);
    f.Eingabefeld1(1).Text(L"txt");
    // Only pane 1 is read again, so pane 2 still lists b.dat under its old filter when the
    // comparison starts.
    f.OrdnerAlles1(links);
    f.ListView1.ListItems(1).Selected(true);
    f.MarkierteVergleichen(1);
    EXPECT_EQ(f.Eingabefeld1b(1).Text(), L"txt");
    EXPECT_EQ(f.ListView1b.ListItems.Count(), 1);
    EXPECT_EQ(f.ListView1b.ListItems(1).SmallIcon(), L"GLEICH");
}

// "&Verlauf": a rename marks the new names "GEMERKT" in that folder; a move marks the moved
// files in the target pane, which gets the focus; a same-folder copy shows its dated files bold.
TEST_F(KopiererVergleich, VerlaufStelltMarkierungenWiederHer)
{
    Oeffnen();
    Form2_OrdnerDateien& f = Fenster();
    for (const wchar_t* name : {L"neu1.txt", L"neu2.txt", L"anders.txt"})
        Datei(links + name, 1);
    for (const wchar_t* name : {L"m.txt", L"n.txt", L"o.txt"})
        Datei(rechts + name, 1);
    Datei(links + L"kopie 2026.txt", 1);

    // Records go through Verlaufseintrag, so the menu reads the same format the copier's history
    // record has. Filters and the pane number keep their defaults.
    const auto satz = [&](int vorgang, const std::wstring& o1, const std::wstring& quellen, const std::wstring& o2,
                          const std::wstring& ziele, const std::wstring& datiert) {
        qx::Verlaufsdaten d;
        d.Zeit = L"2026-12-18 08:00:00 Fr";
        d.Vorgang = vorgang;
        d.Ordner1 = o1;
        d.Quellen = quellen;
        d.Ordner1b = o2;
        d.Ziele = ziele;
        d.Umbenannte = datiert;
        return qx::Verlaufseintrag(d);
    };
    // A string of one NUL is needed because appending the literal L"\0" would add nothing.
    const std::wstring nul(1, L'\0');
    SaveSetting(L"Recent_MarkierungAB", L"Recent01",
                satz(3, links, links + L"alt1.txt" + nul + links + L"alt2.txt" + nul, links,
                     links + L"neu1.txt" + nul + links + L"neu2.txt" + nul, L""));
    SaveSetting(L"Recent_MarkierungAB", L"Recent02",
                satz(0, links, links + L"m.txt" + nul + links + L"n.txt" + nul, rechts,
                     rechts + L"m.txt" + nul + rechts + L"n.txt" + nul, L""));
    SaveSetting(L"Recent_MarkierungAB", L"Recent03",
                satz(1, links, links + L"anders.txt" + nul, links, links + L"anders(1).txt" + nul,
                     links + L"kopie 2026.txt" + nul + nul));
    // The records must be stored before the menu opens, as its captions are checked right
    // afterwards. Three are stored, so the fourth entry has only a dash.
    f.mnuVerlauf.Ausloesen();
    EXPECT_TRUE(f.mnuMarkierungABX(1).Caption().starts_with(L"1. Markierungen: 2026-12-18 08:00:00 Fr Datei(en) umbenennen   links <> links\t"));
    EXPECT_EQ(f.mnuMarkierungABX(4).Caption(), L"Markierungen: -");

    f.mnuMarkierungABX.Click(1);
    for (const wchar_t* name : {L"neu1.txt", L"neu2.txt"}) {
        EXPECT_EQ(Zeile(f.ListView1, name).SmallIcon(), L"GEMERKT");
        EXPECT_TRUE(Zeile(f.ListView1, name).Selected());
    }
    EXPECT_FALSE(Zeile(f.ListView1, L"anders.txt").Selected());

    f.mnuMarkierungABX.Click(2);
    // No folder was loaded by the test itself, so the click has to bring the record's target
    // folder into pane 2.
    EXPECT_EQ(f.Seitenordner1b, rechts);
    EXPECT_TRUE(Zeile(f.ListView1b, L"m.txt").Selected());
    EXPECT_TRUE(Zeile(f.ListView1b, L"n.txt").Selected());
    EXPECT_FALSE(Zeile(f.ListView1b, L"o.txt").Selected());
    EXPECT_EQ(GetFocus(), f.ListView1b.hWnd());

    f.mnuMarkierungABX.Click(3);
    // This record's target, anders(1).txt, is not on disk; what gets marked is the source
    // anders.txt and the dated file.
    const kit::ListItem datiert = Zeile(f.ListView1, L"kopie 2026.txt");
    EXPECT_TRUE(datiert.Bold());
    EXPECT_EQ(datiert.SmallIcon(), L"GEMERKT");
    EXPECT_TRUE(Zeile(f.ListView1, L"anders.txt").Selected());

    f.mnuMarkierungABX.Click(4);  // no record: every mark cleared
    // Rows must still be present, otherwise zero marks could simply mean an empty list.
    EXPECT_TRUE(f.ListView1.ListItems.Count() > 0);
    EXPECT_EQ(f.Seite(1).MarkierteStellen().size(), 0u);
}

// As the user does it: a right click on the last sort button marks all and counts them.
TEST_F(KopiererVergleichExklusiv, RechtsklickMarkiertAlles)
{
    Oeffnen();
    Form2_OrdnerDateien& f = Fenster();
    Datei(links + L"a.txt", 1);
    Datei(links + L"b.txt", 7);
    f.OrdnerAlles1(links);
    f.OrdnerAlles1b(links);
    // Windows may refuse or delay the change of foreground, so the test waits and stops if it
    // fails; the click would otherwise land in another window.
    SetForegroundWindow(f.hWnd());
    ASSERT_TRUE(WartenBis([&] { return GetForegroundWindow() == f.hWnd(); }, "the copier in front"));

    RECT knopf{};
    // GetWindowRect gives screen coordinates, which a real mouse click needs; the middle of the
    // button is the target.
    GetWindowRect(f.Option1b(5).hWnd(), &knopf);
    MausKlick({(knopf.left + knopf.right) / 2, (knopf.top + knopf.bottom) / 2}, true);
    // Mouse input arrives through the message queue, so the marks and the caption are waited for
    // instead of read at once.
    EXPECT_TRUE(WartenBis([&] { return f.Seite(2).MarkierteStellen().size() == 2; }, "pane 2 all marked"));
    EXPECT_TRUE(WartenBis([&] { return f.Label1b(1).Caption().starts_with(L"Markiert: 2 von 2 "); }, "pane 2's count"));
}
