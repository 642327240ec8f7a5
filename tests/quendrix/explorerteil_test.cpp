/*
 * Drives the main window in its explorer view and checks what its controls, files and launches
 * look like afterwards. The fixture's constructor builds a folder of three files, types its path
 * into the address field and switches the view with Label11_Click, so a further call to that
 * handler inside a test leaves the explorer view again. Tests call the window's event handlers
 * directly instead of sending real input. An answer to a message box has to be queued in `dialoge`
 * before the call that raises the question, and work driven by timers is either ticked by hand or
 * waited for.
 */
#include "common/kit/fenster.h"
#include "common/kit/twips.h"
#include "common/platform/befehlszeile.h"
#include "common/runtime/programm.h"
#include "common/util/laufwerke.h"
#include "common/util/pfade.h"
#include "common/util/textdateien.h"
#include "common/util/texte.h"
#include "quendrix/detailliste/spalten.h"
#include "common/util/vorschauseite.h"
#include "shared_windows/album/form2_diaordner.h"
#include "shared_windows/bildbetrachter/form2.h"
#include "tests/quendrix/hauptfenster_fixture.h"
#include "tests/quendrix/zeilennamen.h"
#include "tests/support/recording_starter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A BMP file of one colour, 24 bits, rows padded to four bytes.
std::string EinfarbigesBmp(int breite, int hoehe, BYTE r, BYTE g, BYTE b)
{
    // Rounds the row length up to a multiple of four. A width of 8 gives 24 bytes, which already
    // fits; a width of 5 gives 15, rounded up to 16.
    const int zeile = (breite * 3 + 3) & ~3;
    // The pixels start after a 14-byte file header and a 40-byte info header, hence 54. The buffer
    // begins as zeros, so header fields not written below stay 0, which for the compression field
    // means uncompressed. The 8 by 4 picture of the fixture comes to 54 + 24 * 4 = 150 bytes.
    std::string daten(54 + zeile * hoehe, '\0');
    // Writes a number with its lowest byte first, as the format demands. The value 54 in four
    // bytes becomes 36 00 00 00 in hexadecimal.
    auto wort = [&](std::size_t stelle, std::uint32_t wert, int bytes) {
        for (int i = 0; i < bytes; ++i)
            daten[stelle + i] = static_cast<char>((wert >> (8 * i)) & 0xFF);
    };
    daten[0] = 'B';
    daten[1] = 'M';
    wort(2, static_cast<std::uint32_t>(daten.size()), 4);
    // Offset of the pixel data from the start of the file, then the size of the info header. Both
    // must agree with the 54 used for the buffer and for the pixel positions.
    wort(10, 54, 4);
    wort(14, 40, 4);
    wort(18, breite, 4);
    wort(22, hoehe, 4);
    wort(26, 1, 2);
    wort(28, 24, 2);
    for (int y = 0; y < hoehe; ++y)
        for (int x = 0; x < breite; ++x) {
            // A positive height in the header means that rows are stored bottom up. With one
            // colour throughout, the row order makes no difference here; a picture with a pattern
            // would need y reversed.
            const std::size_t stelle = 54 + y * zeile + x * 3;
            // The format stores each pixel as blue, green, red, the reverse of the parameter
            // order.
            daten[stelle] = static_cast<char>(b);
            daten[stelle + 1] = static_cast<char>(g);
            daten[stelle + 2] = static_cast<char>(r);
        }
    return daten;
}

// Sets the last write time of an existing file to noon UTC on the given day and leaves its
// creation and access times as they are. OPEN_EXISTING means the file has to be written first,
// which is why the fixture passes the path returned by basis.Datei.
void AenderungSetzen(const std::wstring& pfad, WORD jahr, WORD monat, WORD tag)
{
    // The third field is the day of the week, which SystemTimeToFileTime ignores, so 0 will do for
    // any date.
    const SYSTEMTIME zeit{jahr, monat, 0, tag, 12, 0, 0, 0};
    FILETIME ft{};
    SystemTimeToFileTime(&zeit, &ft);
    HANDLE h = CreateFileW(pfad.c_str(), FILE_WRITE_ATTRIBUTES, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    SetFileTime(h, nullptr, nullptr, &ft);
    CloseHandle(h);
}

// The main window in its explorer view on a folder of files of known sizes and times.
class Explorerteil : public HauptfensterTest {
protected:
    // Members are constructed before this body runs, so `starter` is already in place when
    // Starten() brings up the window. The files must exist before the address is set and the view
    // switched, because the list is expected to show them.
    Explorerteil()
    {
        Starten();
        // The trailing backslash lets the tests append a file name directly.
        ordner = basis.Ordner(L"Fotos") + L"\\";
        // The three files rank differently by size and by date: rot.bmp, klein.txt, gross.txt by
        // size, but klein.txt, rot.bmp, gross.txt by date. Tests below rely on both orders, so a
        // changed size or day has to keep them.
        AenderungSetzen(basis.Datei(L"Fotos\\klein.txt", std::string(2 * 1024, 'k')), 2021, 3, 1);
        AenderungSetzen(basis.Datei(L"Fotos\\gross.txt", std::string(10 * 1024, 'g')), 2023, 7, 9);
        AenderungSetzen(basis.Datei(L"Fotos\\rot.bmp", EinfarbigesBmp(8, 4, 255, 0, 0)), 2022, 1, 5);
        form1->Eingabefeld().Text(ordner);
        form1->Label11_Click();
    }

    kit::ListView& Liste() { return form1->ListView1(); }

    std::vector<std::wstring> Namen() { return qxtest::Zeilennamen(Liste()); }
    // Looks a row up by its name, since sorting moves rows and an index would not stay with its
    // file.
    kit::ListItem Zeile(const std::wstring& name) { return qxtest::ZeileNamens(Liste(), name); }

    RecordingStarter starter;
    std::wstring ordner;
};

TEST_F(Explorerteil, GroesseSortiertNachBytesUndEinZweiterKlickKehrtUm)
{
    form1->Listeeinlesen();
    using Namensliste = std::vector<std::wstring>;
    // The sizes are 150, 2048 and 10240 bytes. Compared as shown text, "10 KB" would come before
    // "2 KB"; klein.txt ahead of gross.txt therefore proves that bytes are compared.
    const Namensliste aufsteigend{L"rot.bmp", L"klein.txt", L"gross.txt"};
    const Namensliste absteigend{L"gross.txt", L"klein.txt", L"rot.bmp"};
    // Reading the details leaves the order ascending: the first click turns it.
    form1->ListView1_ColumnClick(2);
    EXPECT_EQ(Namen(), absteigend);
    // The arrow is read from header 1 although the handler was given 2 for the same column.
    // ICONPFEILOBEN goes with the descending order and ICONPFEILUNTEN with the ascending one.
    EXPECT_EQ(Liste().ColumnHeaders(1).Icon(), L"ICONPFEILOBEN");
    EXPECT_EQ(Zeile(L"gross.txt").SubItems(qx::kSpalteGroesse), L"10 KB");
    form1->ListView1_ColumnClick(2);
    EXPECT_EQ(Namen(), aufsteigend);
    EXPECT_EQ(Liste().ColumnHeaders(1).Icon(), L"ICONPFEILUNTEN");
}

TEST_F(Explorerteil, OrdnerSpalteSchliesstUndOeffnetDieSpalten)
{
    // Reading the details first gives the columns a width, so that the click has something to
    // close.
    form1->Listeeinlesen();
    ASSERT_GT(Liste().ColumnHeaders(2).Width(), 0);
    // The direction is remembered because the click on the folder column changes the sort key but
    // must leave ascending or descending as it was.
    const int reihenfolge = Liste().SortOrder();
    form1->ListView1_ColumnClick(10);
    EXPECT_EQ(Liste().ColumnHeaders(2).Width(), 0);
    EXPECT_EQ(Liste().SortKey(), qx::kSpalteOrdner);
    EXPECT_EQ(Liste().SortOrder(), reihenfolge);
    // The second click brings back the width, and the details are still filled in: 2048 bytes read
    // as "2 KB".
    form1->ListView1_ColumnClick(10);
    EXPECT_GT(Liste().ColumnHeaders(2).Width(), 0);
    EXPECT_EQ(Zeile(L"klein.txt").SubItems(qx::kSpalteGroesse), L"2 KB");
}

TEST_F(Explorerteil, MarkierenInBeidenAnsichten)
{
    // The file is named by its full path, while the row it selects carries just the file name.
    // Marking also plays a sound.
    form1->Markieren(ordner + L"klein.txt");
    ASSERT_TRUE(Liste().SelectedItem());
    EXPECT_EQ(Liste().SelectedItem().Text(), L"klein.txt");
    EXPECT_TRUE(Gespielt(L"standard"));

    form1->Label11_Click();  // the simple list
    ASSERT_TRUE(form1->File1().Visible());
    // Capitals in the request show that the match ignores case; the list still reports the name in
    // its own spelling.
    form1->Markieren(ordner + L"GROSS.TXT");
    EXPECT_EQ(form1->File1().FileName(), L"gross.txt");
}

TEST_F(Explorerteil, LetzteAenderungWaehltDieNeuesteDatei)
{
    // The explorer view has to come first, because the fixture starts there and Label11_Click is
    // called once, on the second pass. In both views gross.txt must win with its date of 9 July
    // 2023.
    for (bool explorer : {true, false}) {
        SCOPED_TRACE(explorer ? "explorer view" : "simple list");
        if (!explorer)
            form1->Label11_Click();
        form1->letzteÄnderung();
        EXPECT_EQ(form1->Eingabefeld().Text(), ordner + L"gross.txt");
        if (explorer) {
            ASSERT_TRUE(Liste().SelectedItem());
            EXPECT_EQ(Liste().SelectedItem().Text(), L"gross.txt");
        } else {
            EXPECT_EQ(form1->File1().FileName(), L"gross.txt");
        }
    }
}

TEST_F(Explorerteil, VorschauSchreibtEineSeiteUndZeigtSie)
{
    // Both previews go to this one path, so the page of the second file replaces that of the
    // first.
    const std::wstring seite = ProgrammTempOrdner(Programm().Produktname) + qx::kVorschauseiteDetails;
    for (const wchar_t* name : {L"klein.txt", L"rot.bmp"}) {
        Liste().SelectedItem(Zeile(name));
        // The second argument is the vertical position of the click in twips; the position of the
        // preview picture is checked against it below.
        form1->ListView1_MouseUp(kit::vbLeftButton, 600);
    }
    // One page, of the second file.
    EXPECT_EQ(Testordner::Inhalt(seite), qx::Ansi(qx::VorschauseiteText(ordner + L"rot.bmp") + L"\r\n"));
    EXPECT_EQ(form1->Explorer.WebBrowser2->Tag, seite);
    EXPECT_EQ(form1->Explorer.WebBrowser2->LocationURL(), seite);
    EXPECT_TRUE(form1->PictureWeb1.Visible());
    EXPECT_TRUE(form1->ImageExplo.Visible());
    EXPECT_TRUE(form1->ImageExplo.Picture());
    EXPECT_EQ(form1->Eingabefeld().Text(), ordner + L"rot.bmp");

    // The preview picture has room at the left of the list, centred on the click, and its
    // container draws it.
    const kit::Image& vorschau = form1->ImageExplo;
    ASSERT_GT(vorschau.Width(), 0);
    // The preview keeps a 4 to 3 shape in whole numbers. A width of 400 would give a height of 300
    // and, for the click at 600, a top of 450.
    EXPECT_EQ(vorschau.Height(), vorschau.Width() * 3 / 4);
    EXPECT_EQ(vorschau.Top(), 600 - vorschau.Height() / 2);
    // The list begins exactly where the picture ends, so the two share the width without a gap or
    // overlap.
    EXPECT_EQ(Liste().Left(), vorschau.Left() + vorschau.Width());
    EXPECT_EQ(form1->LabelExplo.Width(), vorschau.Width());
    const RECT flaeche = vorschau.PixelRechteck();
    HDC schirm = GetDC(nullptr);
    HDC speicher = CreateCompatibleDC(schirm);
    // The bitmap is made from the screen's device context. A fresh memory context holds a
    // monochrome bitmap, and one made to match it could not hold red. The extra pixel each way
    // makes the far edge of the picture fit.
    HBITMAP leinwand = CreateCompatibleBitmap(schirm, flaeche.right + 1, flaeche.bottom + 1);
    ReleaseDC(nullptr, schirm);
    HGDIOBJ alt = SelectObject(speicher, leinwand);
    // WM_PRINTCLIENT has the container paint its client area into the given context, so the result
    // doesn't depend on the window being uncovered on the screen.
    SendMessageW(form1->PictureExplo().hWnd(), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(speicher), PRF_CLIENT);
    EXPECT_EQ(GetPixel(speicher, (flaeche.left + flaeche.right) / 2, (flaeche.top + flaeche.bottom) / 2), RGB(255, 0, 0));
    // The old bitmap goes back first, because a bitmap still selected into a context can't be
    // deleted.
    SelectObject(speicher, alt);
    DeleteObject(leinwand);
    DeleteDC(speicher);

    // The stand-in shows the picture scaled into the view.
    HDC bild = form1->PictureWeb1.hDC();
    // The size is in twips and GetPixel wants pixels, so it is converted before halving. The
    // centre lies inside a picture scaled into the view, whatever margin its shape leaves at the
    // sides.
    const int mitteX = kit::TwipsZuPixelX(form1->PictureWeb1.ScaleWidth()) / 2;
    const int mitteY = kit::TwipsZuPixelY(form1->PictureWeb1.ScaleHeight()) / 2;
    EXPECT_EQ(GetPixel(bild, mitteX, mitteY), RGB(255, 0, 0));

    // A file that is no picture: its icon and name, and a click on it opens it.
    Liste().SelectedItem(Zeile(L"klein.txt"));
    form1->ListView1_MouseUp(kit::vbLeftButton, 600);
    // Reads the same point of the same context again: the red of the earlier picture must be gone
    // once a text file is previewed.
    EXPECT_NE(GetPixel(bild, mitteX, mitteY), RGB(255, 0, 0));
    form1->PictureWeb1.MouseUp(kit::vbLeftButton, 0, 100, 100);
    ASSERT_FALSE(starter.Aufrufe().empty());
    // The program part of the recorded command line is the file itself. Both sides are put in
    // lower case, as Windows paths don't depend on case.
    EXPECT_EQ(qx::Klein(qx::BefehlszeileTeilen(starter.Aufrufe().back().Befehlszeile).Programm), qx::Klein(ordner + L"klein.txt"));
}

TEST_F(Explorerteil, VorschauansichtFragtVorHttpAdressen)
{
    // The preview's web view asks before a web address; cancelled, it stays where it was.
    dialoge.Erwarte(MsgBoxFrage{L"http://beispiel.de/", true}, vbCancel);
    // The question comes up inside this call, so its answer had to be queued beforehand.
    form1->Explorer.WebBrowser2->Navigate(L"http://beispiel.de/");
    EXPECT_NE(form1->Explorer.WebBrowser2->LocationURL(), L"http://beispiel.de/");
}

TEST_F(Explorerteil, ZurueckZurueckVorFuehrtZurDrittenAdresse)
{
    std::vector<std::wstring> adressen;
    basis.Ordner(L"Verlauf");
    for (const wchar_t* name : {L"a", L"b", L"c", L"d"}) {
        // Visits a, b, c and d in turn, which puts them at adressen[0] to adressen[3] with d as
        // the current address.
        adressen.push_back(basis.Ordner(std::wstring(L"Verlauf\\") + name));
        form1->Aktualisieren(adressen.back());
    }
    // From d, two steps back lead to c and then b, and one step forward returns to c.
    form1->mnuRückwärts_Click();
    EXPECT_EQ(form1->Eingabefeld().Text(), adressen[2]);
    form1->mnuRückwärts_Click();
    EXPECT_EQ(form1->Eingabefeld().Text(), adressen[1]);
    form1->mnuVorwärts_Click();
    EXPECT_EQ(form1->Eingabefeld().Text(), adressen[2]);
    EXPECT_EQ(form1->File1().Path(), adressen[2]);
    // ListZ holds what lies ahead of the current address. After the step forward to c, d alone is
    // left there.
    EXPECT_EQ(form1->Explorer.Verlauf.ListZ, std::vector<std::wstring>{adressen[3]});
    EXPECT_TRUE(form1->Menues.mnuVorwärts.Enabled());

    const auto zurueck = form1->RecentRückwärtsVorwärts(L"-");
    ASSERT_EQ(zurueck.size(), 12u);
    // The backward list starts with the current address c itself, not with the one before it; the
    // forward list starts with the next address, d. Text holds a number and the folder's own name,
    // Tag the full path to go to.
    EXPECT_EQ(zurueck[0].Text, L"1. c");
    EXPECT_EQ(zurueck[1].Text, L"2. b");
    EXPECT_EQ(zurueck[2].Text, L"3. a");
    EXPECT_EQ(zurueck[2].Tag, adressen[0]);
    EXPECT_EQ(form1->RecentRückwärtsVorwärts(L"+")[0].Text, L"1. d");
}

TEST_F(Explorerteil, UeberschriftImEditorUndSpeichernFragtEinmal)
{
    form1->Label11_Click();  // the page view
    form1->Aktualisieren(ordner);
    ASSERT_FALSE(form1->Text2.Visible());
    // The heading is shown either by the label or by the editor Text2. A click on the label swaps
    // them, so just one of the two is visible at a time.
    form1->Labeltext2.Click();
    EXPECT_TRUE(form1->Text2.Visible());
    EXPECT_FALSE(form1->Labeltext2.Visible());
    form1->Text2.Click();
    // A COLORREF holds blue, green and red from high to low, so this is 80, FF, 80: a light green.
    EXPECT_EQ(form1->Label5.BackColor(), static_cast<COLORREF>(0x0080FF80));
    form1->Text2.Text(L"Urlaub am Meer");
    // Typing reaches both labels at once, without waiting for the editor to be closed.
    EXPECT_EQ(form1->Labeltext2.Caption(), L"Urlaub am Meer");
    EXPECT_EQ(form1->Labeltext2b.Caption(), L"Urlaub am Meer");
    form1->Labeltext2.Click();
    EXPECT_FALSE(form1->Text2.Visible());
    EXPECT_TRUE(form1->Labeltext2.Visible());

    dialoge.Erwarte(MsgBoxFrage{L"Inhalts-Liste im selben Ordner speichern?", true}, vbYes);
    form1->MenuSpeichern(L"");
    EXPECT_EQ(dialoge.Gefragt().size(), 1u);
    // The page is saved beside the listed files, and the heading typed above has to be in it.
    EXPECT_NE(Testordner::Inhalt(ordner + L"anfang-quendrix.html").find("Urlaub am Meer"), std::string::npos);
}

TEST_F(Explorerteil, Label4SchaltetCheck1)
{
    // The starting value is read instead of assumed, so the test holds whether the box begins
    // checked or not.
    const int vorher = form1->Check1.Value();
    form1->Label4.Click();
    EXPECT_NE(form1->Check1.Value(), vorher);
    form1->Label4.Click();
    EXPECT_EQ(form1->Check1.Value(), vorher);
}

TEST_F(Explorerteil, RolladenOeffnetInDreiUndSchliesstInZweiSchritten)
{
    const std::wstring ziel = basis.Ordner(L"Ziel");
    // The panel grows by 1000 twips a tick and stops at this height: 1000, 2000, then 2500 instead
    // of 3000.
    form1->Rolladenhöhe = 2500;
    form1->Rolladen(L"+");
    form1->Listen.Timer2.Enabled(false);  // the test takes the ticks itself
    std::vector<int> hoehen;
    for (int tick = 0; tick < 3; ++tick) {
        form1->Listen.Timer2.Timer();
        hoehen.push_back(form1->ListView2().Height());
    }
    ASSERT_EQ(hoehen.size(), 3u);
    // Fifteen twips are one pixel at 96 dpi, which leaves room for heights rounded to whole
    // pixels.
    EXPECT_NEAR(hoehen[0], 1000, 15);
    EXPECT_NEAR(hoehen[1], 2000, 15);
    EXPECT_NEAR(hoehen[2], 2500, 15);
    EXPECT_TRUE(Gespielt(L"einblenden"));

    form1->ListView2().ListItems.Clear();
    kit::ListItem zeile = form1->ListView2().ListItems.Add(L"", L"Ziel");
    // The click takes the folder to open from this sub-item, not from the visible text.
    zeile.SubItems(1, ziel);
    form1->ListView2().SelectedItem(zeile);
    form1->ListView2_MouseUp(kit::vbLeftButton, 0, 0);
    EXPECT_EQ(form1->Eingabefeld().Text(), ziel);
    // Choosing a row starts the closing, so the timer is stopped once more before the test ticks
    // it by hand.
    form1->Listen.Timer2.Enabled(false);
    form1->Listen.Timer2.Timer();
    // Closing takes off 1000 as well: 2500 becomes 1500. The next tick hides the panel instead of
    // leaving it at 500.
    EXPECT_NEAR(form1->ListView2().Height(), 1500, 15);
    EXPECT_TRUE(form1->ListView2().Visible());
    form1->Listen.Timer2.Timer();
    EXPECT_FALSE(form1->ListView2().Visible());
    // The file list may follow the chosen folder with a delay, so the test waits for it, ignoring
    // case in the path.
    EXPECT_TRUE(WartenBis([&] { return qx::GleichOhneGross(form1->File1().Path(), ziel); }, "the chosen folder"));
}

TEST_F(Explorerteil, InfoLaufwerkeNenntCMitFreiemPlatz)
{
    form1->InfoLaufwerke();
    const kit::MenuArray& eintraege = form1->Menues.mnuInfoSpeicherplatten;
    // Entry 0 stays hidden and the drives begin at index 1, hence the start of the loop below.
    EXPECT_FALSE(eintraege(0).Visible());
    // The volume name is asked from the system, so the expected text fits whichever machine runs
    // the test.
    const std::wstring anfang = L"(C:) " + qx::Datentraegername(L"C:") + L"  [";
    bool gefunden = false;
    for (int i = 1; i <= eintraege.UBound(); ++i)
        if (eintraege(i).Tag == L"C:") {
            gefunden = true;
            const std::wstring text = eintraege(i).Caption();
            EXPECT_EQ(text.substr(0, anfang.size()), anfang);
            EXPECT_TRUE(text.ends_with(L" KB frei]")) << std::string(text.begin(), text.end());
        }
    EXPECT_TRUE(gefunden);
    EXPECT_TRUE(form1->Menues.mnuSchriftgrößeExplo.Enabled());

    form1->mnuInfoSpeicherplatten_Click(1);
    ASSERT_FALSE(starter.Aufrufe().empty());
    EXPECT_EQ(starter.Aufrufe().back().Verb, L"properties");
    // The first entry needn't be drive C, so the expected root is built from that entry's own Tag.
    EXPECT_EQ(starter.Aufrufe().back().Datei, eintraege(1).Tag + L"\\");
}

TEST_F(Explorerteil, AlbumUndDiashowBekommenDieAdresse)
{
    form1->Eingabefeld().Text(ordner + L"rot.bmp");
    form1->AlbumfensterZeigen();
    auto& album = kit::Fenster<Form2_DiaOrdner>();
    // The activation reads the start entry: its folder, with the file marked (beside other
    // tests the window may not get the foreground).
    if (!album.Tag.empty())
        album.Form_Activate();
    EXPECT_TRUE(album.Tag.empty());
    const kit::ListItem gewaehlt = album.ListView1.SelectedItem();
    ASSERT_TRUE(gewaehlt);
    EXPECT_EQ(gewaehlt.Text(), L"rot.bmp");
    EXPECT_EQ(album.Text1.Text(), ordner + L"rot.bmp");
    EXPECT_EQ(album.Text3.Text(), L"*.*bmp");
    EXPECT_TRUE(album.Visible());
    album.Unload();

    form1->DiashowZeigen();
    auto& betrachter = kit::Fenster<Form2>();
    // The address names rot.bmp, yet the show opens with gross.txt, first by name in the folder.
    // The status bar still shows the address handed over.
    EXPECT_EQ(betrachter.Image1.Tag, ordner + L"gross.txt") << "the first entry of the address's folder";
    EXPECT_EQ(betrachter.StatusBar1.Panels(1).Text(), ordner + L"rot.bmp");
    EXPECT_EQ(betrachter.Caption(), Programm().Produktname + L" - Diashow");
    betrachter.Unload();
}

TEST_F(Explorerteil, OeffnenOhneMarkierteDateiFragtNachEinerMarkierung)
{
    form1->Eingabefeld().Text(ordner);
    // Several rows may be selected at once. Clearing one and asking again continues until no
    // selected row is left.
    for (kit::ListItem gewaehlt = Liste().SelectedItem(); gewaehlt; gewaehlt = Liste().SelectedItem())
        gewaehlt.Selected(false);
    dialoge.Erwarte(MsgBoxFrage{L"Erst eine Datei markieren.", false, vbQuestion}, vbOK);
    form1->mnuDateiöffnen_Click();

    Liste().SelectedItem(Zeile(L"klein.txt"));
    // No question is queued for this call, since a selected file is opened straight away.
    form1->mnuDateiöffnen_Click();
    ASSERT_FALSE(starter.Aufrufe().empty());
    EXPECT_EQ(qx::Klein(qx::BefehlszeileTeilen(starter.Aufrufe().back().Befehlszeile).Programm), qx::Klein(ordner + L"klein.txt"));
}

}  // namespace

namespace {

TEST_F(Explorerteil, AdresszeileFolgtDerEingabe)
{
    form1->Eingabefeld().Text(ordner + L"klein.txt");
    EXPECT_EQ(form1->Buch, ordner + L"klein.txt");
    EXPECT_EQ(form1->Adresszeile.Text(), ordner + L"klein.txt");
    EXPECT_FALSE(form1->LabelZ.Font().Bold);
    // Three hundred characters on top of the folder make the address long, which the label signals
    // in bold blue.
    form1->Eingabefeld().Text(ordner + std::wstring(300, L'x'));
    EXPECT_TRUE(form1->LabelZ.Font().Bold);
    EXPECT_EQ(form1->LabelZ.ForeColor(), RGB(0, 0, 255));

    // The editor for long addresses: closing it drops the line breaks typed into it.
    form1->LabelZ.Click();
    EXPECT_TRUE(form1->Adresszeile.Visible());
    EXPECT_TRUE(Gespielt(L"einblenden"));
    // Enter in the editor while a file is current offers the rename command.
    dialoge.Erwarte(MsgBoxFrage{L"Umschalten zur Funktion ''Umbenennen...''?", false,
                                vbOKCancel | vbQuestion | vbDefaultButton2},
                    vbCancel);
    // With the line breaks taken out, this text joins up to the plain path of gross.txt, the
    // address expected after closing.
    form1->Adresszeile.Text(ordner + L"\r\ngross.txt\r\n");
    form1->LabelZ.Click();
    EXPECT_FALSE(form1->Adresszeile.Visible());
    EXPECT_EQ(form1->Eingabefeld().Text(), ordner + L"gross.txt");
}

TEST_F(Explorerteil, EingabetasteFragtNachDemProgrammordner)
{
    const std::wstring programme = SpezialordnerPfad(CSIDL_PROGRAM_FILES, false, true).value_or(L"");
    ASSERT_FALSE(programme.empty());
    dialoge.Erwarte(MsgBoxFrage{L"Meinen Sie den Ordner mit Programmen\r\n''Programme'' = ''" + programme + L"''?", false,
                                vbOKCancel | vbQuestion | vbDefaultButton2},
                    vbOK);
    form1->Eingabefeld().Text(L"c:\\Programme\\gibtsnicht");
    form1->Eingabefeld_KeyUp(VK_RETURN);
    // Only the start of the typed path is exchanged for the real program folder; the rest,
    // \gibtsnicht, is kept even though no such entry is expected to exist.
    EXPECT_EQ(form1->Eingabefeld().Text(), programme + L"\\gibtsnicht");
}

TEST_F(Explorerteil, ListenpfeilFuelltDasLeereFeldMitDerOeffnenListe)
{
    // The panel is emptied and hidden first, so that the rows and the visibility checked below
    // come from the click.
    form1->ListView2().ListItems.Clear();
    form1->ListView2().Visible(false);
    form1->AdresspfeilB_Click();
    EXPECT_TRUE(WartenBis([&] { return form1->ListView2().Visible(); }, "the list panel"));
    EXPECT_GT(form1->ListView2().ListItems.Count(), 0);
    EXPECT_EQ(form1->Listen.mnuRecentMenü.Tag, L"3");
}

}  // namespace
