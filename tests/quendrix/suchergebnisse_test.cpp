/*
 * Tests the result list of the folder search, from plain helper functions up to real mouse clicks.
 * The first tests check column widths, sort columns, padded numbers and row details without a
 * window. The fixture then opens the search window through the main window and puts hits straight
 * into the list's model, so no search has to run. Some tests call the form's handlers directly;
 * the ErgebnislisteExklusiv tests click at screen positions and wait for the effect, which needs
 * the window in front.
 */
#include "common/runtime/format.h"
#include "common/util/leeresfarbbild.h"
#include "common/util/pfade.h"
#include "common/util/texte.h"
#include "shared_windows/webansicht/webansicht.h"
#include "shared_windows/kopierer/form2_ordnerdateien.h"
#include "shared_windows/suche/ergebnisdetails.h"
#include "shared_windows/suche/form3_ordnersuche.h"
#include "shared_windows/suche/suchlayout.h"
#include "shared_windows/suche/suchtexte.h"
#include "tests/quendrix/hauptfenster_fixture.h"
#include "tests/support/eingabe.h"

#include <gtest/gtest.h>

#include <commctrl.h>

namespace {

TEST(Ergebnisansichten, BreitenUndSortierspalteJeAnsicht)
{
    using B = std::array<int, 11>;
    const struct {
        int ansicht, LW;
        // Entry 0 is column 1. In view 3 a width of 12000 gives R = 3700, so column 2 gets 1233
        // and column 3 gets 2467. In views 6 and 7 column 2 takes what the others leave: 8000 -
        // 800 - 2500 - 800 = 3900.
        B breiten;
        // Counted from 0, with -1 for no sorting. View 7 sorts by 5, which is column 6 with width
        // 0: it holds the length padded with zeros, while column 7 beside it shows the readable
        // size.
        int sortierspalte;
    } faelle[] = {
        // R = LW - 8300, split in thirds.
        {3, 12000, B{800, 1233, 2467, 500, 500, 0, 1000, 2500, 2000, 0, 500}, -1},
        // R below 500: columns 2 and 8 get 500, column 3 none.
        {3, 8700, B{800, 500, 0, 500, 500, 0, 1000, 500, 2000, 0, 500}, -1},
        {4, 8000, B{800, 6000, 0, 0, 0, 0, 0, 0, 0, 0, 20000}, 1},
        {5, 8000, B{800, 0, 30000, 0, 0, 0, 0, 0, 0, 0, 800}, 2},
        {6, 8000, B{800, 3900, 0, 0, 0, 0, 0, 2500, 0, 0, 800}, 7},
        // Too narrow: no width below 0.
        {6, 3000, B{800, 0, 0, 0, 0, 0, 0, 2500, 0, 0, 800}, 7},
        {7, 8000, B{800, 4400, 0, 0, 0, 0, 2000, 0, 0, 0, 800}, 5},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(qx::Spaltenbreiten(f.ansicht, f.LW), f.breiten) << "view " << f.ansicht << ", width " << f.LW;
        EXPECT_EQ(qx::Sortierspalte(f.ansicht), f.sortierspalte) << "view " << f.ansicht;
    }
    for (const int ansicht : {1, 2})
        EXPECT_EQ(qx::Sortierspalte(ansicht), -1);
}

TEST(Ergebnisdetails, SchluesselUndSuchwort)
{
    const struct {
        const wchar_t* text;
        int breite;
        // Empty when the text is not a number. Surplus zeros are dropped, so 007 at width 2
        // becomes 07, but digits that count are kept even beyond the width, as with 1234.
        std::optional<std::wstring> erwartet;
    } schluessel[] = {
        {L"7", 3, L"007"},   {L"", 3, L"000"},       {L"250", 3, L"250"}, {L"1234", 3, L"1234"},
        {L"007", 2, L"07"}, {L"Nicht gefunden", 3, std::nullopt},
    };
    for (const auto& s : schluessel)
        EXPECT_EQ(qx::Aufgefuellt(s.text, s.breite), s.erwartet) << qx::Ansi(s.text);
    // The digit count of the highest number is the width its list needs: 250 hits take three
    // places, 001 to 250.
    EXPECT_EQ(qx::Stellenzahl(250), 3);
    EXPECT_EQ(qx::Stellenzahl(9), 1);
    EXPECT_EQ(qx::Detailsuchwort(L"*.JPG"), L".jpg");
    EXPECT_EQ(qx::Detailsuchwort(L"ab*Urlaub*x"), L"urlaub");
    // The parts beside the star have one and two characters, and neither is taken as the search
    // word.
    EXPECT_EQ(qx::Detailsuchwort(L"a*bc"), L"");
}

// Turns a local time into the UTC value a file carries, so the expected texts do not depend on the
// time zone of the machine. LocalFileTimeToFileTime uses the daylight saving setting in force now,
// not that of the date, so the display has to convert back in the same way.
FILETIME Ortszeit(WORD jahr, WORD monat, WORD tag, WORD stunde, WORD minute)
{
    // The third field is the day of the week, which SystemTimeToFileTime ignores.
    SYSTEMTIME st{jahr, monat, 0, tag, stunde, minute, 0, 0};
    FILETIME lokal{}, utc{};
    SystemTimeToFileTime(&st, &lokal);
    LocalFileTimeToFileTime(&lokal, &utc);
    return utc;
}

TEST(Ergebnisdetails, ZeilenJeArt)
{
    const auto typ = std::make_shared<const std::wstring>(L"JPEG-Bild");
    const qx::Dateidetails bild{true, 1500, Ortszeit(2011, 5, 4, 14, 30), typ};
    // Default values stand for a file that was not found.
    const qx::Dateidetails fehlt{};

    kit::Zeile datei = qx::Trefferzeile(7, L"C:\\Fotos\\Urlaub\\bild.jpg", false);
    qx::DetailsErgaenzen(datei, 3, L"urlaub", bild);
    EXPECT_EQ(datei.Text, L"007");
    EXPECT_EQ(datei.SubItems[2], L"000");  // an empty key becomes zeros
    EXPECT_EQ(datei.SubItems[3], L"007");
    // Twelve digits make the order of the texts the order of the sizes. Index 4 of this vector is
    // SubItems(5) of the list view and column 6 on screen.
    EXPECT_EQ(datei.SubItems[4], L"000000001500");
    // 1500 / 1024 is about 1.46, so the size is rounded up to whole kilobytes.
    EXPECT_EQ(datei.SubItems[5], L"2 KB");
    EXPECT_EQ(datei.SubItems[6], L"2011-05-04 14:30 Mi");
    EXPECT_EQ(datei.SubItems[7], L"JPEG-Bild");
    EXPECT_EQ(datei.SubItems[0], L"bild.jpg");

    // A folder gets no details; its text is the part of the path that holds the word.
    kit::Zeile ordner = qx::Trefferzeile(12, L"C:\\Daten\\Urlaub2011\\Bilder\\", true);
    // The filled details are passed here as well, so the empty columns below show that the kind of
    // row decides, not the data.
    qx::DetailsErgaenzen(ordner, 3, L"urlaub", bild);
    EXPECT_EQ(ordner.SubItems[0], L"urlaub2011");
    EXPECT_EQ(ordner.SubItems[2], L"012");
    for (int spalte = 4; spalte <= 7; ++spalte)
        EXPECT_EQ(ordner.SubItems[spalte], L"") << spalte;

    // A shortcut gets its icon; a vanished file empty details, also where a fill wrote before.
    kit::Zeile verknuepfung = qx::Trefferzeile(3, L"C:\\a\\Start.LNK", false);
    qx::DetailsErgaenzen(verknuepfung, 2, L"", bild);
    EXPECT_EQ(verknuepfung.SmallIcon, L"1KB");
    qx::DetailsErgaenzen(verknuepfung, 2, L"", fehlt);
    for (int spalte = 4; spalte <= 7; ++spalte)
        EXPECT_EQ(verknuepfung.SubItems[spalte], L"") << spalte;

    // A message row keeps its text and gets nothing.
    kit::Zeile meldung;
    // Built without Trefferzeile, so SubItems is empty. The fill must neither index into it nor
    // make it grow.
    meldung.Text = L"Nicht gefunden mit Filter x";
    qx::DetailsErgaenzen(meldung, 3, L"", bild);
    EXPECT_EQ(meldung.Text, L"Nicht gefunden mit Filter x");
    EXPECT_TRUE(meldung.SubItems.empty());
}

class Ergebnisliste : public HauptfensterTest {
protected:
    // Also runs after a failed assertion, so the window, which the fixture holds by reference,
    // does not stay open for the next test.
    ~Ergebnisliste() override
    {
        if (suche.Loaded())
            suche.Unload();
    }
    // The main window has to be started first, since it is what opens the search window. A failed
    // ASSERT_TRUE leaves just this helper; the calling test goes on.
    void Oeffnen()
    {
        Starten();
        form1->OrdnersucheZeigen();
        ASSERT_TRUE(suche.Loaded());
    }
    // Hits in the order found: each new one on top, as the search shows them.
    void Treffer(const std::vector<std::pair<std::wstring, bool>>& pfade)
    {
        kit::ListenModell& modell = suche.ListView2.Modell();
        // Stays alive to the end of the method and so spans the adding of all rows.
        kit::ListenModell::Massenaenderung aenderung(modell);
        std::vector<kit::Zeile> zeilen;
        for (const auto& [pfad, ordner] : pfade)
            zeilen.push_back(qx::Trefferzeile(static_cast<std::int64_t>(zeilen.size() + 1), pfad, ordner));
        // Added from the last to the first: the last path given has the highest number and becomes
        // row 1, the first path ends up at the bottom.
        for (auto z = zeilen.rbegin(); z != zeilen.rend(); ++z)
            modell.Hinzufuegen(*z);
    }
    // Columns count from 1: column 1 is the row's text, column n is SubItems(n - 1). The texts
    // come in the order shown, from top to bottom.
    std::vector<std::wstring> Spalte(int spalte) const
    {
        std::vector<std::wstring> texte;
        for (int i = 1; i <= suche.ListView2.ListItems.Count(); ++i)
            texte.push_back(spalte == 1 ? suche.ListView2.ListItems(i).Text() : suche.ListView2.ListItems(i).SubItems(spalte - 1));
        return texte;
    }
    // Declared before suche, so TMP already points to the test's own folder when the window object
    // is fetched.
    const Umgebung eigenerTemp{L"TMP", basis.Ordner(L"temp")};
    Form3_Ordnersuche& suche = kit::Fenster<Form3_Ordnersuche>();
};

// 250 hits: numbered "001" to "250" by the fill; a click on column 1 sorts them in either
// direction, each click reversing.
TEST_F(Ergebnisliste, DreistelligeNummernSortierenInFundreihenfolge)
{
    Oeffnen();
    std::vector<std::pair<std::wstring, bool>> pfade;
    for (int i = 1; i <= 250; ++i)
        pfade.emplace_back(basis.Pfad() + L"fehlt" + std::to_wstring(i) + L".txt", false);
    Treffer(pfade);
    suche.ErgebnisDetailsErgaenzen();
    std::vector<std::wstring> erwartet;
    // Row 1 holds the last hit, so the numbers run from 250 down to 001.
    for (int i = 250; i >= 1; --i)
        erwartet.push_back(FormatZahl(i, L"000"));
    EXPECT_EQ(Spalte(1), erwartet);
    // The fill is finished when the call returns: nothing is running and the progress bar is gone.
    EXPECT_FALSE(suche.Laeuft());
    EXPECT_FALSE(suche.ProgressBar1.Visible());

    suche.ListView2_ColumnClick(1);
    const std::vector<std::wstring> erste = Spalte(1);
    suche.ListView2_ColumnClick(1);
    const std::vector<std::wstring> zweite = Spalte(1);
    std::vector<std::wstring> aufsteigend(erwartet.rbegin(), erwartet.rend());
    // The direction of the first click is left open, but the second must give the reverse. The
    // padding matters here, as the text 10 would otherwise sort before 2.
    EXPECT_TRUE((erste == erwartet && zweite == aufsteigend) || (erste == aufsteigend && zweite == erwartet));
}

// Sorting by size: folders (no length) first when ascending; each "Größe" reverses. The fill
// runs once, for the first of these views.
TEST_F(Ergebnisliste, GroesseSortiertUndKehrtUm)
{
    Oeffnen();
    const std::wstring klein = basis.Datei(L"klein.txt", "x"), gross = basis.Datei(L"gross.txt", std::string(5000, 'g'));
    Treffer({{gross, false}, {basis.Pfad(), true}, {klein, false}});
    suche.Command3_MouseUp(3, kit::vbLeftButton);
    // The fill put klein on top, so finding the 5000 bytes in row 1 shows that the click has both
    // read the details and sorted, largest first.
    EXPECT_EQ(suche.ListView2.ListItems(1).SubItems(5), L"000000005000");
    const std::vector<std::wstring> erste = Spalte(3);
    suche.Command3_MouseUp(3, kit::vbLeftButton);
    const std::vector<std::wstring> zweite = Spalte(3);
    const std::vector<std::wstring> auf{basis.Pfad(), klein, gross}, ab{gross, klein, basis.Pfad()};
    EXPECT_TRUE((erste == auf && zweite == ab) || (erste == ab && zweite == auf));
    // These are the widths of view 7. The tolerance of 15 allows for rounding to whole pixels, as
    // a pixel is 15 twips at 96 dpi.
    EXPECT_NEAR(suche.ListView2.ColumnHeaders(7).Width(), 2000, 15);
    EXPECT_EQ(suche.ListView2.ColumnHeaders(8).Width(), 0);
}

// Column 11 switches between views 2 and 3 without reading the details.
TEST_F(Ergebnisliste, Spalte11WechseltOhneDetails)
{
    Oeffnen();
    const std::wstring datei = basis.Datei(L"a.txt", "abc");
    Treffer({{datei, false}});
    suche.ErgebnisSpalten(2);
    suche.ListView2_ColumnClick(11);
    // Column 8 holds the change time. It is 2500 wide in view 3 and 0 in view 2, so its width
    // tells which view is on.
    EXPECT_NEAR(suche.ListView2.ColumnHeaders(8).Width(), 2500, 15);
    EXPECT_EQ(suche.ListView2.ColumnHeaders(11).Text(), L"weniger");
    EXPECT_EQ(suche.ListView2.ListItems(1).SubItems(5), L"");
    suche.ListView2_ColumnClick(11);
    EXPECT_EQ(suche.ListView2.ColumnHeaders(8).Width(), 0);
    EXPECT_EQ(suche.ListView2.ColumnHeaders(11).Text(), L"mehr");
    EXPECT_FALSE(suche.ListView2.Sorted());
}

using ErgebnislisteExklusiv = Ergebnisliste;

// As a user: "- Details +" fills and shows the details, the header of column 11 hides them
// again, the button "Größe" sorts by the length.
TEST_F(ErgebnislisteExklusiv, DetailsUndSortierungPerKlick)
{
    Oeffnen();
    const std::wstring klein = basis.Datei(L"klein.txt", "x"), gross = basis.Datei(L"gross.txt", std::string(5000, 'g'));
    Treffer({{klein, false}, {gross, false}, {basis.Pfad(), true}});
    suche.ErgebnisSpalten(2);
    // Windows may refuse to bring a window to the front, so the request is repeated until it
    // holds. The clicks below go to screen positions and would otherwise hit whatever lies on top.
    ASSERT_TRUE(WartenBis([&] {
        SetForegroundWindow(suche.hWnd());
        return GetForegroundWindow() == suche.hWnd();
    }, "the search window in front"));
    // Clicks the middle of a control. The rectangle is converted from the search window's client
    // area, so this works for controls that lie directly in that window.
    const auto klicken = [&](const kit::Control& control) {
        const RECT r = control.PixelRechteck();
        POINT mitte{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
        ClientToScreen(suche.hWnd(), &mitte);
        MausKlick(mitte);
    };

    klicken(suche.Label1);
    // The width alone is not enough: the texts are compared next, so the fill must have ended too.
    ASSERT_TRUE(WartenBis([&] { return suche.ListView2.ColumnHeaders(8).Width() >= 30 && !suche.Laeuft(); },
                          "the details shown"));
    EXPECT_EQ(Spalte(6), (std::vector<std::wstring>{L"", L"000000005000", L"000000000001"}));
    // Three hits need one digit, so the numbers get no zeros in front.
    EXPECT_EQ(Spalte(1), (std::vector<std::wstring>{L"3", L"2", L"1"}));

    const HWND kopf = ListView_GetHeader(suche.ListView2.hWnd());
    RECT feld{};
    // The header counts from 0, so item 10 is column 11. The rectangle is relative to the header
    // control, which is why kopf is used for the conversion to the screen.
    ASSERT_TRUE(Header_GetItemRect(kopf, 10, &feld));
    POINT mitte{(feld.left + feld.right) / 2, (feld.top + feld.bottom) / 2};
    ClientToScreen(kopf, &mitte);
    MausKlick(mitte);
    ASSERT_TRUE(WartenBis([&] { return suche.ListView2.ColumnHeaders(8).Width() == 0; }, "the details hidden"));
    EXPECT_EQ(suche.ListView2.ColumnHeaders(11).Text(), L"mehr");

    klicken(suche.Command3(3));
    ASSERT_TRUE(WartenBis([&] { return suche.ListView2.Sorted() && suche.ListView2.SortKey() == 5; }, "sorted by size"));
    const std::vector<std::wstring> auf{basis.Pfad(), klein, gross}, ab{gross, klein, basis.Pfad()};
    // The expected order follows the direction the list reports, as either is allowed after the
    // first click.
    EXPECT_EQ(Spalte(3), suche.ListView2.SortOrder() == kit::lvwAscending ? auf : ab);
    EXPECT_NEAR(suche.ListView2.ColumnHeaders(7).Width(), 2000, 15);

    // The first column's header sorts by the row numbers.
    ASSERT_TRUE(Header_GetItemRect(kopf, 0, &feld));
    POINT nummer{(feld.left + feld.right) / 2, (feld.top + feld.bottom) / 2};
    ClientToScreen(kopf, &nummer);
    MausKlick(nummer);
    ASSERT_TRUE(WartenBis([&] { return suche.ListView2.SortKey() == 0 && !suche.Laeuft(); }, "sorted by number"));
    const std::vector<std::wstring> zahlen = Spalte(1);
    EXPECT_TRUE(zahlen == (std::vector<std::wstring>{L"1", L"2", L"3"}) || zahlen == (std::vector<std::wstring>{L"3", L"2", L"1"}));
}

// A picture of one colour under that name in the fixture folder.
std::wstring Farbbild(const Testordner& basis, const std::wstring& name, COLORREF farbe)
{
    const std::wstring ziel = basis / name;
    // Each copy has a name of its own, by which the path box and the preview page can be checked.
    // FALSE lets the copy replace an existing file.
    CopyFileW(qx::LeeresFarbbild(farbe).c_str(), ziel.c_str(), FALSE);
    return ziel;
}

// The preview: a folder shows the red picture while the path box shows the folder; the
// arrows stop at the ends and turn red there; the slide show started on the last row ends
// itself after three clock seconds; Esc hides the preview and the next step shows it again.
TEST_F(Ergebnisliste, VorschauBlaetternUndDia)
{
    Oeffnen();
    const std::wstring blau = Farbbild(basis, L"blau 1.bmp", RGB(0, 0, 255));
    const std::wstring gruen = Farbbild(basis, L"gruen.bmp", RGB(0, 255, 0));
    // Treffer reverses the order: the folder is row 1, blau row 2 and gruen row 3.
    Treffer({{gruen, false}, {blau, false}, {basis.Pfad(), true}});
    ASSERT_EQ(suche.ListView2.ListItems(1).SubItems(2), basis.Pfad());
    suche.ListView2.SelectedItem(suche.ListView2.ListItems(1));
    suche.Command3_MouseUp(7, kit::vbLeftButton);
    EXPECT_TRUE(suche.PictureWeb1.Visible());
    EXPECT_TRUE(suche.PictureWebMenu1.Visible());
    EXPECT_EQ(suche.Text1.Text(), basis.Pfad());
    // The browser control's Tag holds the path of the page written for the preview, so the test
    // can read which picture the page names.
    const std::wstring seite = suche.WebBrowser1->Tag;
    EXPECT_TRUE(seite.ends_with(L"~VorschaufensterDateiSuche.html"));
    EXPECT_NE(Testordner::Inhalt(seite).find("LeeresFarbbild.bmp"), std::string::npos);

    // Row 1 has no row before it: the selection stays and button 5 turns red until a step
    // succeeds.
    suche.NaechsteDateiZeigen(L"-");
    EXPECT_EQ(suche.ListView2.SelectedItem().Index(), 1);
    EXPECT_EQ(suche.CommandWeb1(5).BackColor(), RGB(255, 0, 0));
    suche.NaechsteDateiZeigen(L"+");
    EXPECT_EQ(suche.Text1.Text(), blau);
    EXPECT_NE(Testordner::Inhalt(seite).find(qx::Ansi(blau)), std::string::npos);
    EXPECT_EQ(suche.CommandWeb1(5).BackColor(), kit::vbButtonFace);
    suche.NaechsteDateiZeigen(L"+");
    // The step before reached row 3, so this one finds no further row and turns button 4 red.
    suche.NaechsteDateiZeigen(L"+");
    EXPECT_EQ(suche.ListView2.SelectedItem().Index(), 3);
    EXPECT_EQ(suche.Text1.Text(), gruen);
    EXPECT_EQ(suche.CommandWeb1(4).BackColor(), RGB(255, 0, 0));

    suche.CommandWeb1_MouseUp(1, kit::vbLeftButton);
    EXPECT_TRUE(suche.TimerDia1.Enabled());
    ASSERT_TRUE(WartenBis([&] { return !suche.TimerDia1.Enabled(); }, "the slide show ended on the last row"));
    EXPECT_EQ(suche.CommandWeb1(1).BackColor(), kit::vbButtonFace);
    EXPECT_EQ(suche.ListView2.SelectedItem().Index(), 3);

    // Two steps back from row 3 lead to row 1, which leaves the slide show rows to go on to.
    suche.NaechsteDateiZeigen(L"-");
    suche.NaechsteDateiZeigen(L"-");
    suche.CommandWeb1_MouseUp(1, kit::vbLeftButton);
    int taste = VK_ESCAPE;
    suche.Form_KeyUp(taste, 0);
    EXPECT_FALSE(suche.PictureWeb1.Visible());
    ASSERT_TRUE(WartenBis([&] { return suche.PictureWeb1.Visible(); }, "the next step shown"));
    // Row 2 shows that Esc hid the preview but left the slide show running, which stepped on from
    // row 1. Button 0 then ends both.
    EXPECT_EQ(suche.ListView2.SelectedItem().Index(), 2);
    suche.CommandWeb1_MouseUp(0, kit::vbLeftButton);
    EXPECT_FALSE(suche.TimerDia1.Enabled());
    EXPECT_FALSE(suche.PictureWeb1.Visible());
}

// As a user: a row clicked, "Vorschau": its picture fills the preview; the down arrow shows
// the next one; "Dia" steps on by itself; "Abbrechen" closes the preview.
TEST_F(ErgebnislisteExklusiv, VorschauPerKlick)
{
    Oeffnen();
    const std::wstring blau = Farbbild(basis, L"blau 1.bmp", RGB(0, 0, 255));
    const std::wstring gruen = Farbbild(basis, L"gruen.bmp", RGB(0, 255, 0));
    const std::wstring rot = Farbbild(basis, L"rot.bmp", RGB(255, 0, 0));
    Treffer({{rot, false}, {gruen, false}, {blau, false}});
    suche.ErgebnisSpalten(2);
    ASSERT_TRUE(WartenBis([&] {
        SetForegroundWindow(suche.hWnd());
        return GetForegroundWindow() == suche.hWnd();
    }, "the search window in front"));
    // The container is passed in because the preview's buttons lie in PictureWebMenu1 and their
    // rectangles are relative to it, not to the search window.
    const auto klicken = [&](const kit::Control& control, HWND behaelter) {
        const RECT r = control.PixelRechteck();
        POINT mitte{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
        ClientToScreen(behaelter, &mitte);
        MausKlick(mitte);
    };
    // Reads the pixel from the screen itself, so it shows what the browser control has really
    // painted. The screen's device context has to be released after each reading, as the waiting
    // loops call this repeatedly.
    const auto farbeInDerMitte = [&] {
        RECT r{};
        GetWindowRect(suche.PictureWeb1.hWnd(), &r);
        HDC schirm = GetDC(nullptr);
        const COLORREF farbe = GetPixel(schirm, (r.left + r.right) / 2, (r.top + r.bottom) / 2);
        ReleaseDC(nullptr, schirm);
        return farbe;
    };

    RECT zeile{};
    ASSERT_TRUE(ListView_GetItemRect(suche.ListView2.hWnd(), 0, &zeile, LVIR_LABEL));
    POINT punkt{(zeile.left + zeile.right) / 2, (zeile.top + zeile.bottom) / 2};
    ClientToScreen(suche.ListView2.hWnd(), &punkt);
    MausKlick(punkt);
    // Nothing may be selected yet while waiting, so the item is tested before its index is read.
    ASSERT_TRUE(WartenBis([&] { return suche.ListView2.SelectedItem() && suche.ListView2.SelectedItem().Index() == 1; },
                          "the first row marked"));
    klicken(suche.Command3(7), suche.hWnd());
    ASSERT_TRUE(WartenBis([&] { return suche.PictureWeb1.Visible() && farbeInDerMitte() == RGB(0, 0, 255); },
                          "the blue picture in the preview"));
    EXPECT_EQ(suche.Text1.Text(), blau);

    klicken(suche.CommandWeb1(4), suche.PictureWebMenu1.hWnd());
    ASSERT_TRUE(WartenBis([&] { return farbeInDerMitte() == RGB(0, 255, 0); }, "the green picture in the preview"));
    EXPECT_EQ(suche.Text1.Text(), gruen);

    klicken(suche.CommandWeb1(1), suche.PictureWebMenu1.hWnd());
    // No click comes between, so the change to red is the slide show's own step.
    ASSERT_TRUE(WartenBis([&] { return farbeInDerMitte() == RGB(255, 0, 0); }, "the slide show's next picture"));
    EXPECT_EQ(suche.Text1.Text(), rot);

    klicken(suche.CommandWeb1(0), suche.PictureWebMenu1.hWnd());
    ASSERT_TRUE(WartenBis([&] { return !suche.PictureWeb1.Visible(); }, "the preview closed"));
    EXPECT_FALSE(suche.TimerDia1.Enabled());
}

// As a user: a click on ">>ABKopierer 1.Ordnerpfad" hands the path box's folder to the
// copier's first pane, and the label keeps its border.
TEST_F(ErgebnislisteExklusiv, PfadPerKlickAnDenKopierer)
{
    Oeffnen();
    suche.Text1.Text(basis.Pfad());
    ASSERT_TRUE(WartenBis([&] {
        SetForegroundWindow(suche.hWnd());
        return GetForegroundWindow() == suche.hWnd();
    }, "the search window in front"));
    const RECT r = suche.Label7(6).PixelRechteck();
    POINT mitte{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    ClientToScreen(suche.hWnd(), &mitte);
    MausKlick(mitte);
    Form2_OrdnerDateien& kopierer = kit::Fenster<Form2_OrdnerDateien>();
    // Loaded is asked first, because the reference to the copier's window can be had before the
    // click has opened it.
    ASSERT_TRUE(WartenBis([&] { return kopierer.Loaded() && kopierer.Eingabefeld.Text() == basis.Pfad(); },
                          "the path in the copier's first pane"));
    EXPECT_EQ(suche.Label7(6).BorderStyle, 1);
    // The fixture's destructor unloads just the search window, so the copier has to be closed
    // here.
    kopierer.Unload();
}

}  // namespace
