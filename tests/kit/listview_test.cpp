/*
 * Runs the list view in a real form and compares what the native control reports with what the
 * model and the VB-style items say. Rows go into the form's model, the view is told of the change,
 * and the control gets its texts, selection and check marks from there. Input is imitated with
 * window messages, and the events raised are collected as strings in their order. Native rows and
 * columns count from 0, ListItems and ColumnHeaders from 1, so the tests switch between both.
 */
#include "common/kit/controls/listview.h"
#include "common/kit/form.h"
#include "common/kit/twips.h"

#include <gtest/gtest.h>

#include <commctrl.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace {

// A form with a detail list over a row model it owns, as the windows keep theirs.
class Listenform : public kit::Form {
public:
    // Declared before the view, so it is destroyed after it and the view's pointer to it stays
    // valid for the view's whole life.
    kit::ListenModell zeilen;
    kit::ListView ListView1;
    kit::ImageList ImageList2;
    std::vector<std::wstring> ereignisse;

    // The model and the columns are attached before Erstellen makes the window, so creating the
    // control has to take over what is already there. Sizes are in twips.
    void Form_Load() override
    {
        Move(0, 0, 9000, 6000);
        ListView1.Modell(&zeilen);
        ListView1.ColumnHeaders.Add(L"", L"Name", 3000);
        ListView1.ColumnHeaders.Add(L"", L"Größe", 1500, kit::lvwColumnRight);
        ListView1.ColumnHeaders.Add(L"", L"Ordner", 3000);
        ListView1.FullRowSelect(true);
        ListView1.Erstellen(*this, 0, 0, 8000, 5000);
        ListView1.ItemClick = [this](kit::ListItem item) { ereignisse.push_back(L"ItemClick " + item.Text()); };
        ListView1.Click = [this] { ereignisse.push_back(L"Click"); };
        ListView1.MouseUp = [this](int taste, int, int, int) { ereignisse.push_back(L"MouseUp " + std::to_wstring(taste)); };
        ListView1.ColumnClick = [this](kit::ColumnHeader spalte) {
            ereignisse.push_back(L"ColumnClick " + std::to_wstring(spalte.Index()));
        };
    }

    // Rows "name", size, "c:\\name" under the key "k" & name.
    void Fuellen(const std::vector<std::pair<std::wstring, std::wstring>>& reihen)
    {
        // Lives to the end of the function, so the view is told once after the last row and not
        // for each one.
        kit::ListenModell::Massenaenderung stapel(zeilen);
        for (const auto& [name, groesse] : reihen) {
            kit::Zeile z;
            z.Text = name;
            z.Key = L"k" + name;
            z.SubItems = {groesse, L"c:\\" + name};
            zeilen.Hinzufuegen(std::move(z));
        }
    }

    // Asks the control itself, not the model, so it shows what a user would read. Row and column
    // count from 0, column 1 being the size; texts of 260 characters or more are cut.
    std::wstring Angezeigt(int zeile, int spalte) const
    {
        wchar_t puffer[260] = {};
        ListView_GetItemText(ListView1.hWnd(), zeile, spalte, puffer, 260);
        return puffer;
    }

    std::vector<int> Gewaehlt() const
    {
        std::vector<int> stellen;
        // Starting at -1 includes row 0, and -1 also comes back when no selected row is left. The
        // places come out in ascending order.
        for (int i = ListView_GetNextItem(ListView1.hWnd(), -1, LVNI_SELECTED); i >= 0;
             i = ListView_GetNextItem(ListView1.hWnd(), i, LVNI_SELECTED))
            stellen.push_back(i);
        return stellen;
    }
};

TEST(ListView, ShowsAFilledModelThroughTheControl)
{
    Listenform form;
    form.Show();
    {
        kit::ListenModell::Massenaenderung stapel(form.zeilen);
        // The window already exists here, so this also checks that the control learns the new row
        // count from the single notification at the end of the block.
        form.zeilen.Reservieren(5000);
        for (int i = 0; i < 5000; ++i) {
            kit::Zeile z;
            z.Text = L"Datei" + std::to_wstring(i);
            z.SubItems = {std::to_wstring(i * 3), L"c:\\ordner\\Datei" + std::to_wstring(i)};
            form.zeilen.Hinzufuegen(std::move(z));
        }
    }
    EXPECT_EQ(ListView_GetItemCount(form.ListView1.hWnd()), 5000);
    EXPECT_EQ(form.ListView1.ListItems.Count(), 5000);
    EXPECT_EQ(form.Angezeigt(4321, 0), L"Datei4321");
    // 4321 * 3 = 12963. Row 4321 of the control is ListItems(4322).
    EXPECT_EQ(form.Angezeigt(4321, 1), L"12963");
    EXPECT_EQ(form.Angezeigt(4321, 2), L"c:\\ordner\\Datei4321");
    EXPECT_EQ(form.ListView1.ListItems(4322).SubItems(2), L"c:\\ordner\\Datei4321");

    // Rows added and changed one by one through VB's names show too.
    kit::ListItem neu = form.ListView1.ListItems.Add(L"neu", L"Neue Datei", L"ICONGELB");
    // The list shows only sub-items 1 and 2. The fifth is still kept in the row, and the skipped
    // fourth reads as empty.
    neu.SubItems(5, L"fünf");
    EXPECT_EQ(ListView_GetItemCount(form.ListView1.hWnd()), 5001);
    EXPECT_EQ(neu.Index(), 5001);
    EXPECT_EQ(neu.SubItems(5), L"fünf");
    EXPECT_EQ(neu.SubItems(4), L"");
    EXPECT_EQ(form.Angezeigt(5000, 0), L"Neue Datei");

    form.ListView1.ListItems.Clear();
    EXPECT_EQ(ListView_GetItemCount(form.ListView1.hWnd()), 0);
    form.Unload();
}

TEST(ListView, FindsRowsByKeyAndKeepsKeysUnique)
{
    Listenform form;
    form.Show();
    // The list is not sorted, so the rows stay as b, a, c and "ka" has index 2.
    form.Fuellen({{L"b", L"2"}, {L"a", L"1"}, {L"c", L"3"}});
    EXPECT_EQ(form.ListView1.ListItems(L"ka").Text(), L"a");
    EXPECT_EQ(form.ListView1.ListItems(L"ka").Index(), 2);
    // A rejected key gives an empty handle, which tests as false, just like the lookup of an
    // unknown key below.
    EXPECT_FALSE(form.ListView1.ListItems.Add(L"ka", L"zweites a"));
    EXPECT_FALSE(form.ListView1.ListItems(L"kx"));

    kit::ListItem b = form.ListView1.ListItems(L"kb");
    form.ListView1.ListItems.Remove(L"kb");
    EXPECT_FALSE(form.ListView1.ListItems(L"kb"));
    // A handle of a removed row is empty and reads nothing.
    EXPECT_FALSE(b);
    EXPECT_EQ(b.Text(), L"");
    EXPECT_EQ(b.Index(), 0);
    // Writing through an empty handle changes nothing: the checks below still find a and c, with a
    // moved up to index 1.
    b.Text(L"geändert");
    EXPECT_EQ(form.ListView1.ListItems(L"ka").Index(), 1);
    EXPECT_EQ(ListView_GetItemCount(form.ListView1.hWnd()), 2);
    EXPECT_EQ(form.Angezeigt(0, 0), L"a");

    // FindItem: whole text or its start, case-insensitive, in text or sub-items.
    EXPECT_EQ(form.ListView1.FindItem(L"C:\\C", kit::lvwSubItem).Text(), L"c");
    // Without lvwPartial the whole text has to match, and no sub-item is just "c:\".
    EXPECT_FALSE(form.ListView1.FindItem(L"c:\\", kit::lvwSubItem));
    // The start index counts from 1 and is itself searched: from 1 the first match is a, from 2 it
    // is c.
    EXPECT_EQ(form.ListView1.FindItem(L"c:\\", kit::lvwSubItem, 1, kit::lvwPartial).Text(), L"a");
    EXPECT_EQ(form.ListView1.FindItem(L"c:\\", kit::lvwSubItem, 2, kit::lvwPartial).Text(), L"c");
    // A row taken by its place and removed: the row that moved up into that place is not it.
    form.ListView1.ListItems.Add(L"kd", L"d");
    kit::ListItem zweite = form.ListView1.ListItems(2);
    EXPECT_EQ(zweite.Text(), L"c");
    form.ListView1.ListItems.Remove(2);
    // After the removal d stands at index 2. The handle was taken by place but belongs to the row
    // c, so it becomes empty instead of pointing to d.
    EXPECT_FALSE(zweite);
    EXPECT_EQ(zweite.Index(), 0);
    EXPECT_EQ(form.ListView1.ListItems(L"kd").Index(), 2);
    kit::ListItem a = form.ListView1.ListItems(L"ka");
    form.ListView1.ListItems.Clear();
    EXPECT_FALSE(a);
    form.Unload();
}

// A row that makes its path column and, while it has none, its tag from its name.
struct Pfadzeile : kit::Zeile {
    // Made afresh from Text on each call. A text stored for column 2 would not be seen.
    std::wstring Spalte(int spalte) const override { return spalte == 2 ? L"d:\\" + Text : Zeile::Spalte(spalte); }
    // A tag that was set wins; the made one only fills in while Tag is empty.
    std::wstring TagText() const override { return Tag.empty() ? Text + L"@" : Tag; }
};

TEST(ListView, ShowsAndFindsTheTextsARowMakes)
{
    Listenform form;
    form.Show();
    for (const wchar_t* name : {L"eins", L"zwei"}) {
        // Added through a pointer so that the model keeps a Pfadzeile and calls its overrides.
        auto zeile = std::make_unique<Pfadzeile>();
        zeile->Text = name;
        form.zeilen.Hinzufuegen(std::move(zeile));
    }
    EXPECT_EQ(form.Angezeigt(1, 2), L"d:\\zwei");
    EXPECT_EQ(form.ListView1.ListItems(2).SubItems(2), L"d:\\zwei");
    EXPECT_EQ(form.ListView1.FindItem(L"D:\\ZWEI", kit::lvwSubItem).Text(), L"zwei");
    // No tag is stored in the row. The search has to ask TagText, which makes "zwei@".
    EXPECT_EQ(form.ListView1.FindItem(L"zwei@", kit::lvwTag).Text(), L"zwei");
    kit::ListItem eins = form.ListView1.ListItems(1);
    EXPECT_EQ(eins.Tag(), L"eins@");
    eins.Tag(L"eigen");
    EXPECT_EQ(eins.Tag(), L"eigen");
    form.Unload();
}

TEST(ListView, SelectionStaysWithItsRowsThroughSortsInsertsAndRemovals)
{
    Listenform form;
    form.Show();
    form.ListView1.MultiSelect(true);
    form.Fuellen({{L"d", L"4"}, {L"b", L"2"}, {L"e", L"5"}, {L"a", L"1"}, {L"c", L"3"}});
    form.ListView1.ListItems(L"kb").Selected(true);
    form.ListView1.ListItems(L"ke").Selected(true);
    form.ListView1.SelectedItem(form.ListView1.ListItems(L"kb"));  // only b, focused
    // Selects e again without taking the focus, so two rows are selected while SelectedItem stays
    // b.
    form.ListView1.ListItems(L"ke").Selected(true);

    form.ListView1.SortKey(0);
    form.ListView1.SortOrder(kit::lvwDescending);
    // Turning Sorted on sorts at once by the key and direction set just before. The selected rows
    // e and b then stand at 0 and 3.
    form.ListView1.Sorted(true);  // e d c b a
    EXPECT_EQ(form.Angezeigt(0, 0), L"e");
    EXPECT_EQ(form.Gewaehlt(), (std::vector<int>{0, 3}));
    EXPECT_EQ(form.ListView1.SelectedItem().Text(), L"b");

    // A sorted insert in front moves the selection with its rows.
    form.ListView1.ListItems.Add(L"kf", L"f");  // f e d c b a
    // f goes in at 0 and moves both selected rows down by one, from 0 and 3 to 1 and 4.
    EXPECT_EQ(form.Gewaehlt(), (std::vector<int>{1, 4}));
    form.ListView1.ListItems.Remove(L"kd");  // f e c b a
    // d stood between the two at index 3 or above e's place, so e stays at 1 and only b moves up,
    // from 4 to 3.
    EXPECT_EQ(form.Gewaehlt(), (std::vector<int>{1, 3}));
    EXPECT_TRUE(form.ListView1.ListItems(L"kb").Selected());
    EXPECT_FALSE(form.ListView1.ListItems(L"kc").Selected());
    // Removing a selected row leaves the others selected.
    form.ListView1.ListItems.Remove(L"ke");
    EXPECT_EQ(form.Gewaehlt(), (std::vector<int>{2}));
    EXPECT_EQ(form.ListView1.SelectedItem().Text(), L"b");
    form.Unload();
}

TEST(ListView, BoldAndColouredRowsAreDrawnSo)
{
    Listenform form;
    form.Show();
    form.Fuellen({{L"normal", L"1"}, {L"Titel", L"2"}});
    kit::ListItem titel = form.ListView1.ListItems(L"kTitel");
    titel.Bold(true);
    titel.ForeColor(RGB(255, 0, 0));

    HDC dc = GetDC(form.ListView1.hWnd());
    // Kept so that the font chosen during the notifications can be taken out again before the DC
    // is released.
    HGDIOBJ vorher = GetCurrentObject(dc, OBJ_FONT);
    // Sends the form the notification a list control sends its parent before painting a row, so
    // the form has to pass it on to the view. Returns the answer, the text colour and the weight
    // of the font then selected in the DC.
    auto zeichnen = [&](int zeile) {
        NMLVCUSTOMDRAW cd{};
        cd.nmcd.hdr.hwndFrom = form.ListView1.hWnd();
        cd.nmcd.hdr.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID(form.ListView1.hWnd()));
        cd.nmcd.hdr.code = NM_CUSTOMDRAW;
        cd.nmcd.dwDrawStage = CDDS_ITEMPREPAINT;
        cd.nmcd.hdc = dc;
        cd.nmcd.dwItemSpec = static_cast<DWORD_PTR>(zeile);
        // A value to recognise: if it is still there afterwards, the handler left the row's colour
        // alone.
        cd.clrText = CLR_DEFAULT;
        const LRESULT antwort = SendMessageW(form.hWnd(), WM_NOTIFY, cd.nmcd.hdr.idFrom, reinterpret_cast<LPARAM>(&cd));
        LOGFONTW schrift{};
        GetObjectW(GetCurrentObject(dc, OBJ_FONT), sizeof(schrift), &schrift);
        return std::make_tuple(antwort, cd.clrText, schrift.lfWeight);
    };
    const auto [normalAntwort, normalFarbe, normalGewicht] = zeichnen(0);
    EXPECT_EQ(normalAntwort, CDRF_DODEFAULT);
    EXPECT_EQ(normalFarbe, CLR_DEFAULT);
    const auto [titelAntwort, titelFarbe, titelGewicht] = zeichnen(1);
    // Without this flag the control would not take notice of the font selected for the row.
    EXPECT_TRUE(titelAntwort & CDRF_NEWFONT);
    EXPECT_EQ(titelFarbe, RGB(255, 0, 0));
    EXPECT_GE(titelGewicht, FW_BOLD);
    SelectObject(dc, vorher);
    ReleaseDC(form.ListView1.hWnd(), dc);

    // And when painted: the title row holds red pixels, the normal row none.
    RECT client;
    GetClientRect(form.ListView1.hWnd(), &client);
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), client.right, -client.bottom, 1, 32, BI_RGB};
    void* bits = nullptr;
    HBITMAP bild = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HDC speicher = CreateCompatibleDC(nullptr);
    HGDIOBJ altesBild = SelectObject(speicher, bild);
    // Paints into the memory DC, so the result does not depend on the window being uncovered on
    // the screen.
    SendMessageW(form.ListView1.hWnd(), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(speicher), PRF_CLIENT | PRF_ERASEBKGND);
    // GDI may still hold drawing calls back. They must be finished before the bits are read
    // directly.
    GdiFlush();
    const auto* pixel = static_cast<const std::uint32_t*>(bits);
    auto rotePixel = [&](int zeile) {
        // The label rectangle is cut to the client area, because a row may reach beyond the
        // bitmap. Only pure red counts, which is 0xFF0000 in a pixel although RGB(255, 0, 0) is
        // 0x0000FF as a COLORREF. The mask drops the unused top byte.
        RECT r;
        ListView_GetItemRect(form.ListView1.hWnd(), zeile, &r, LVIR_LABEL);
        int rot = 0;
        for (int y = std::max(0L, r.top); y < std::min(r.bottom, client.bottom); ++y)
            for (int x = std::max(0L, r.left); x < std::min(r.right, client.right); ++x)
                rot += (pixel[y * client.right + x] & 0xFFFFFFu) == 0xFF0000u;
        return rot;
    };
    EXPECT_GT(rotePixel(1), 0);
    EXPECT_EQ(rotePixel(0), 0);
    // The old bitmap goes back first, since a bitmap still selected in a DC cannot be deleted. The
    // pixels belong to it and must not be read after this.
    SelectObject(speicher, altesBild);
    DeleteObject(bild);
    DeleteDC(speicher);
    form.Unload();
}

// The control asks the rows for their check marks; without Checkboxes it shows no boxes.
TEST(ListView, CheckMarksComeFromTheRows)
{
    Listenform form;
    form.Show();
    form.Fuellen({{L"frei", L"1"}, {L"gemerkt", L"2"}});
    // Set while no boxes are shown. The mark stays in the row and appears once Checkboxes is
    // turned on.
    form.ListView1.ListItems(L"kgemerkt").Checked(true);
    // The number of the state image is kept from bit 12 of the item state upwards: 0 is no box, 1
    // the empty one, 2 the checked one.
    const auto kaestchen = [&](int zeile) {
        return ListView_GetItemState(form.ListView1.hWnd(), zeile, LVIS_STATEIMAGEMASK) >> 12;
    };
    EXPECT_EQ(ListView_GetExtendedListViewStyle(form.ListView1.hWnd()) & LVS_EX_CHECKBOXES, 0u);
    EXPECT_EQ(kaestchen(1), 0u);

    form.ListView1.Checkboxes(true);
    EXPECT_NE(ListView_GetExtendedListViewStyle(form.ListView1.hWnd()) & LVS_EX_CHECKBOXES, 0u);
    EXPECT_EQ(kaestchen(0), 1u);  // the empty box
    EXPECT_EQ(kaestchen(1), 2u);  // the checked one
    EXPECT_TRUE(form.ListView1.ListItems(2).Checked());
    form.ListView1.ListItems(2).Checked(false);
    EXPECT_EQ(kaestchen(1), 1u);

    form.ListView1.Checkboxes(false);
    EXPECT_EQ(ListView_GetExtendedListViewStyle(form.ListView1.hWnd()) & LVS_EX_CHECKBOXES, 0u);
    form.Unload();
}

TEST(ListView, ClickOnARowRaisesItemClickWithThatRow)
{
    Listenform form;
    form.Show();
    form.Fuellen({{L"erste", L"1"}, {L"zweite", L"2"}, {L"dritte", L"3"}});
    form.ereignisse.clear();
    RECT r;
    ListView_GetItemRect(form.ListView1.hWnd(), 2, &r, LVIR_LABEL);
    const LPARAM punkt = MAKELPARAM(r.left + 5, (r.top + r.bottom) / 2);
    // The release is posted before the press is sent. The control can wait for further mouse
    // messages while it handles the press, and then finds the release already in the queue.
    PostMessageW(form.ListView1.hWnd(), WM_LBUTTONUP, 0, punkt);
    SendMessageW(form.ListView1.hWnd(), WM_LBUTTONDOWN, MK_LBUTTON, punkt);
    kit::DoEvents();
    // The order matters: MouseUp comes first, then ItemClick with the row, then Click.
    EXPECT_EQ(form.ereignisse, (std::vector<std::wstring>{L"MouseUp 1", L"ItemClick dritte", L"Click"}));
    EXPECT_EQ(form.ListView1.SelectedItem().Text(), L"dritte");

    // A click below the rows is no item click.
    form.ereignisse.clear();
    RECT client;
    GetClientRect(form.ListView1.hWnd(), &client);
    // Five pixels above the lower edge, well below the three rows.
    const LPARAM leer = MAKELPARAM(20, client.bottom - 5);
    PostMessageW(form.ListView1.hWnd(), WM_LBUTTONUP, 0, leer);
    SendMessageW(form.ListView1.hWnd(), WM_LBUTTONDOWN, MK_LBUTTON, leer);
    kit::DoEvents();
    EXPECT_EQ(form.ereignisse, (std::vector<std::wstring>{L"MouseUp 1", L"Click"}));

    // The right button raises MouseUp with the right button once.
    form.ereignisse.clear();
    PostMessageW(form.ListView1.hWnd(), WM_RBUTTONUP, 0, punkt);
    SendMessageW(form.ListView1.hWnd(), WM_RBUTTONDOWN, MK_RBUTTON, punkt);
    kit::DoEvents();
    // 2 is the right button. Neither Click nor ItemClick follows it.
    EXPECT_EQ(form.ereignisse, (std::vector<std::wstring>{L"MouseUp 2"}));
    form.Unload();
}

TEST(ListView, ColumnsKeepTheirWidthsInTwipsAndRaiseColumnClick)
{
    Listenform form;
    form.ImageList2.ListImages.Add(L"ICONPFEILUNTEN", L"GIBTESNICHT");  // no such resource: no picture
    // The screen DC gives the bitmap the display's colours; a new memory DC would make it
    // monochrome.
    HDC schirm = GetDC(nullptr);
    HBITMAP pfeil = CreateCompatibleBitmap(schirm, 16, 16);
    ReleaseDC(nullptr, schirm);
    form.ImageList2.ListImages.Add(L"ICONPFEILOBEN", pfeil);
    // The test gives up its bitmap here, while the picture is still to serve as a header icon
    // below.
    DeleteObject(pfeil);
    form.ListView1.ColumnHeaderIcons(&form.ImageList2);
    form.Show();
    kit::ColumnHeader groesse = form.ListView1.ColumnHeaders(2);
    EXPECT_EQ(groesse.Text(), L"Größe");
    // ColumnHeaders(2) is column 1 of the control.
    EXPECT_EQ(ListView_GetColumnWidth(form.ListView1.hWnd(), 1), kit::TwipsZuPixelX(1500));
    groesse.Width(0);
    EXPECT_EQ(ListView_GetColumnWidth(form.ListView1.hWnd(), 1), 0);
    EXPECT_EQ(groesse.Width(), 0);
    form.ListView1.ColumnHeaders(1).Width(2250);
    // The width goes through whole pixels, so up to one pixel's worth of twips may be lost. At 15
    // twips per pixel 2250 is exactly 150 pixels, at 12 it would be 187.5.
    EXPECT_NEAR(form.ListView1.ColumnHeaders(1).Width(), 2250, kit::TwipsProPixelX());

    HWND kopf = ListView_GetHeader(form.ListView1.hWnd());
    form.ListView1.ColumnHeaders(1).Icon(L"ICONPFEILOBEN");
    HDITEMW hdi{};
    hdi.mask = HDI_FORMAT | HDI_IMAGE;
    Header_GetItem(kopf, 0, &hdi);
    EXPECT_TRUE(hdi.fmt & HDF_IMAGE);
    // The arrow has image index 0 although another entry was added before it: the one without a
    // picture takes up no image.
    EXPECT_EQ(hdi.iImage, 0);
    form.ListView1.ColumnHeaders(1).Icon(L"");
    Header_GetItem(kopf, 0, &hdi);
    // An empty icon name has to remove the image flag as well, or the header would still keep an
    // image for the column.
    EXPECT_FALSE(hdi.fmt & HDF_IMAGE);

    form.ereignisse.clear();
    RECT r;
    Header_GetItemRect(kopf, 2, &r);
    // The middle of the header item, away from its edges, where a press would start to change the
    // width. The release is again posted first.
    const LPARAM punkt = MAKELPARAM((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    PostMessageW(kopf, WM_LBUTTONUP, 0, punkt);
    SendMessageW(kopf, WM_LBUTTONDOWN, MK_LBUTTON, punkt);
    kit::DoEvents();
    // Item 2 of the header is reported with its index counted from 1.
    EXPECT_EQ(form.ereignisse, (std::vector<std::wstring>{L"ColumnClick 3"}));

    form.ListView1.ColumnHeaders.Clear();
    EXPECT_EQ(Header_GetItemCount(kopf), 0);
    EXPECT_EQ(form.ListView1.ColumnHeaders.Count(), 0);
    form.Unload();
}

TEST(ListView, RowsSurviveTheWindowAndTheViewSurvivesItsModel)
{
    Listenform form;
    kit::ListView ohneFenster;
    // Added before there is a window or a model of the form's own, so the view keeps the row
    // itself until Erstellen shows it.
    ohneFenster.ListItems.Add(L"", L"vorher");
    ohneFenster.ColumnHeaders.Add(L"", L"Name", 1500);
    form.Load();
    ohneFenster.Erstellen(form, 0, 0, 3000, 3000);
    EXPECT_EQ(ListView_GetItemCount(ohneFenster.hWnd()), 1);
    EXPECT_EQ(Header_GetItemCount(ListView_GetHeader(ohneFenster.hWnd())), 1);
    {
        // Ends with this block while the view still shows it. The view has to let go of it then
        // and must not read its rows again.
        kit::ListenModell kurzlebig;
        for (const wchar_t* text : {L"eins", L"zwei"}) {
            kit::Zeile zeile;
            zeile.Text = text;
            kurzlebig.Hinzufuegen(std::move(zeile));
        }
        // The control now shows these two rows in place of the view's own one, which is kept
        // aside.
        ohneFenster.Modell(&kurzlebig);
        EXPECT_EQ(ListView_GetItemCount(ohneFenster.hWnd()), 2);
    }
    // The model went first: the view shows its own rows again.
    EXPECT_EQ(ListView_GetItemCount(ohneFenster.hWnd()), 1);
    EXPECT_EQ(ohneFenster.ListItems(1).Text(), L"vorher");
    form.Unload();
}

}  // namespace
