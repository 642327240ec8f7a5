/*
 * Checks that a toolbar's button list and the native toolbar window stay in step, whichever of the
 * two a change starts from. Leistenform supplies two bars and logs their events as strings; the
 * tests then change buttons through the kit and read the window with TB_ messages, or send
 * messages to the window or its form and read the kit and the log. The native messages count
 * places from 0 while the button list counts from 1, so the same button has two numbers
 * throughout. Functions installed in place of the popup menu and the customise dialog let those
 * paths run without a user.
 */
#include "common/kit/controls/imagelist.h"
#include "common/kit/controls/menu.h"
#include "common/kit/controls/toolbar.h"
#include "common/kit/form.h"
#include "common/kit/twips.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Texte = std::vector<std::wstring>;

// Returns a 16 x 16 bitmap filled with one colour; the caller owns it and must delete it.
HBITMAP Bild(COLORREF farbe)
{
    HDC schirm = GetDC(nullptr);
    // Made compatible with the screen, because a new memory DC holds a monochrome bitmap and would
    // yield a monochrome one.
    HBITMAP bild = CreateCompatibleBitmap(schirm, 16, 16);
    HDC dc = CreateCompatibleDC(schirm);
    HGDIOBJ alt = SelectObject(dc, bild);
    RECT r{0, 0, 16, 16};
    SetDCBrushColor(dc, farbe);
    FillRect(dc, &r, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
    // The bitmap has to leave the DC before it is handed out: a bitmap still selected into a DC
    // cannot be selected into another one or deleted.
    SelectObject(dc, alt);
    DeleteDC(dc);
    ReleaseDC(nullptr, schirm);
    return bild;
}

// The order counts: the tests address buttons by the places that follow from it. The strings serve
// as picture key, button key, caption and tool tip at once.
const wchar_t* const kSchluessel[] = {L"Notizen", L"Drucken", L"Zurueck", L"Vorwaerts", L"Liste"};

// Two toolbars as the main window has them: keyed buttons with pictures, a
// separator, drop-down and check buttons.
class Leistenform : public kit::Form {
public:
    kit::ImageList ImageList1a;
    kit::Toolbar Toolbar1;
    kit::Toolbar Toolbar2;
    std::vector<std::wstring> ereignisse;

    void Form_Load() override
    {
        Move(0, 0, 9000, 6000);
        for (const wchar_t* key : kSchluessel) {
            HBITMAP bild = Bild(RGB(0, 128, 0));
            ImageList1a.ListImages.Add(key, bild);
            // Bild passes ownership to its caller, so the bitmap is released in the same pass.
            DeleteObject(bild);
        }
        Toolbar1.Erstellen(*this, 0, 0, 0, 0);
        Toolbar1.ImageList(&ImageList1a);
        // Runs after the image list is attached, since the buttons name their pictures by key.
        Aufbauen();
        Toolbar2.Erstellen(*this, 0, 0, 0, 0);
        Toolbar2.Buttons.Add(0, L"Menue2", L"Menue");
        Toolbar1.ButtonClick = [this](kit::Button& b) { ereignisse.push_back(L"Click " + b.Key()); };
        Toolbar1.ButtonDropDown = [this](kit::Button& b) { ereignisse.push_back(L"DropDown " + b.Key()); };
        Toolbar1.ButtonMenuClick = [this](kit::ButtonMenu& m) {
            ereignisse.push_back(L"Menu " + m.Parent().Key() + L" " + m.Key() + L" " + m.Tag);
        };
        Toolbar1.DblClick = [this] { ereignisse.push_back(L"DblClick"); };
        Toolbar1.Change = [this] { ereignisse.push_back(L"Change"); };
    }

    // The standard arrangement: Notizen, Drucken | Zurueck, Vorwaerts, Liste.
    void Aufbauen()
    {
        // Emptying the bar first lets a test call this again to get the standard order back after
        // a customisation.
        Toolbar1.Buttons.Clear();
        for (const wchar_t* key : kSchluessel) {
            const std::wstring k = key;
            const int stil = k == L"Zurueck" || k == L"Vorwaerts" ? kit::tbrDropdown
                             : k == L"Liste"                      ? kit::tbrCheck
                                                                  : kit::tbrDefault;
            auto& knopf = Toolbar1.Buttons.Add(0, k, k, stil, k);
            knopf.ToolTipText = k;
            // The separator makes six buttons out of five keys. Counted from 1, "Strich" is 3,
            // "Zurueck" 4 and "Liste" 6; in native messages they are 2, 3 and 5.
            if (k == L"Drucken")
                Toolbar1.Buttons.Add(0, L"Strich", L"", kit::tbrSeparator);
        }
    }

    // The buttons in the window, by caption ("|" for a separator); the button list
    // must agree.
    Texte Reihenfolge()
    {
        // Reads the window and the button list separately and compares them on each call, so a
        // test that checks the order also checks that both agree. The window yields captions and
        // the list yields keys; this only matches while a button's caption equals its key, as
        // Aufbauen sets it up.
        Texte fenster, liste;
        HWND h = Toolbar1.hWnd();
        for (int i = 0; i < static_cast<int>(SendMessageW(h, TB_BUTTONCOUNT, 0, 0)); ++i) {
            TBBUTTON tb{};
            SendMessageW(h, TB_GETBUTTON, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&tb));
            wchar_t text[64] = {};
            // TB_GETBUTTONTEXTW expects the command id, not the place. The text is asked for only
            // for real buttons; a separator is entered as "|".
            if (!(tb.fsStyle & BTNS_SEP))
                SendMessageW(h, TB_GETBUTTONTEXTW, static_cast<WPARAM>(tb.idCommand), reinterpret_cast<LPARAM>(text));
            fenster.push_back(tb.fsStyle & BTNS_SEP ? L"|" : text);
        }
        for (int i = 1; i <= Toolbar1.Buttons.Count(); ++i) {
            auto& knopf = Toolbar1.Buttons(i);
            liste.push_back(knopf.Style() == kit::tbrSeparator ? L"|" : knopf.Key());
        }
        EXPECT_EQ(fenster, liste);
        return fenster;
    }
};

// Command id of the button at a place counted from 0.
int IdVon(const kit::Toolbar& leiste, int stelle)
{
    // The id belongs to the button, not to the place: after buttons are moved, inserted or
    // removed, the same place may give another id, so it has to be read again.
    TBBUTTON tb{};
    SendMessageW(leiste.hWnd(), TB_GETBUTTON, static_cast<WPARAM>(stelle), reinterpret_cast<LPARAM>(&tb));
    return tb.idCommand;
}

TEST(Toolbar, ButtonsAreFoundByKeyAndPlaceWithTheirCaptionsAndPictures)
{
    Leistenform form;
    form.Load();
    auto& leiste = form.Toolbar1;
    EXPECT_EQ(leiste.Buttons.Count(), 6);
    EXPECT_EQ(SendMessageW(leiste.hWnd(), TB_BUTTONCOUNT, 0, 0), 6);
    EXPECT_EQ(leiste.Buttons(L"drucken").Index(), 2) << "keys compare without case";
    EXPECT_EQ(leiste.Buttons(4).Key(), L"Zurueck");
    EXPECT_THROW(leiste.Buttons(L"Fehlt"), std::out_of_range);
    EXPECT_THROW(leiste.Buttons(7), std::out_of_range);
    EXPECT_THROW(leiste.Buttons.Add(0, L"LISTE"), std::invalid_argument);

    // Place 3 counted from 0 is the button that Buttons(4) names above.
    const int id = IdVon(leiste, 3);
    wchar_t text[64] = {};
    SendMessageW(leiste.hWnd(), TB_GETBUTTONTEXTW, static_cast<WPARAM>(id), reinterpret_cast<LPARAM>(text));
    EXPECT_STREQ(text, L"Zurueck");
    TBBUTTONINFOW info{sizeof(info)};
    info.dwMask = TBIF_IMAGE | TBIF_STYLE;
    SendMessageW(leiste.hWnd(), TB_GETBUTTONINFOW, static_cast<WPARAM>(id), reinterpret_cast<LPARAM>(&info));
    EXPECT_EQ(info.iImage, form.ImageList1a.IndexVon(L"Zurueck"));
    EXPECT_TRUE(info.fsStyle & BTNS_DROPDOWN);

    // Inserting before a place and removing keep both lists in step.
    leiste.Buttons.Add(1, L"Erster", L"Erster");
    EXPECT_EQ(form.Reihenfolge(), (Texte{L"Erster", L"Notizen", L"Drucken", L"|", L"Zurueck", L"Vorwaerts", L"Liste"}));
    leiste.Buttons.Remove(L"Erster");
    // With "Erster" gone again, place 3 is the separator, so the expected order has no "|".
    leiste.Buttons.Remove(3);
    EXPECT_EQ(form.Reihenfolge(), (Texte{L"Notizen", L"Drucken", L"Zurueck", L"Vorwaerts", L"Liste"}));
    form.Unload();
}

TEST(Toolbar, ClicksReachButtonClickWithTheButtonsKey)
{
    Leistenform form;
    form.Show();
    auto& leiste = form.Toolbar1;
    // A WM_COMMAND from the toolbar, as the control sends it.
    SendMessageW(form.hWnd(), WM_COMMAND, MAKEWPARAM(IdVon(leiste, 0), BN_CLICKED),
                 reinterpret_cast<LPARAM>(leiste.hWnd()));
    // A real click in the middle of the check button "Liste".
    RECT r;
    // Place 5 from 0 is "Liste". The rectangle is in the toolbar's client coordinates, the same
    // ones the mouse messages carry.
    SendMessageW(leiste.hWnd(), TB_GETITEMRECT, 5, reinterpret_cast<LPARAM>(&r));
    const LPARAM mitte = MAKELPARAM((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    // The native toolbar reports a click only when the button is released over the item that was
    // pressed, so both messages are needed.
    SendMessageW(leiste.hWnd(), WM_LBUTTONDOWN, MK_LBUTTON, mitte);
    SendMessageW(leiste.hWnd(), WM_LBUTTONUP, 0, mitte);
    EXPECT_EQ(form.ereignisse, (Texte{L"Click Notizen", L"Click Liste"}));
    EXPECT_EQ(leiste.Buttons(L"Liste").Value(), kit::tbrPressed) << "the check button stays pressed";
    // A disabled button sends nothing.
    leiste.Buttons(L"Liste").Enabled(false);
    SendMessageW(leiste.hWnd(), WM_LBUTTONDOWN, MK_LBUTTON, mitte);
    SendMessageW(leiste.hWnd(), WM_LBUTTONUP, 0, mitte);
    // Still the two entries from before: the click at the same point added nothing.
    EXPECT_EQ(form.ereignisse.size(), 2u);
    // r still holds the rectangle of "Liste", the last button, so 200 pixels to the right of it is
    // bare toolbar. A double click there belongs to no button and is reported by the bar itself.
    SendMessageW(leiste.hWnd(), WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(r.right + 200, 2));
    EXPECT_EQ(form.ereignisse.back(), L"DblClick");
    form.Unload();
}

TEST(Toolbar, StateOfButtonsReachesTheWindow)
{
    Leistenform form;
    form.Show();
    auto& leiste = form.Toolbar1;
    HWND h = leiste.hWnd();
    auto& drucken = leiste.Buttons(L"Drucken");
    auto& zurueck = leiste.Buttons(L"Zurueck");
    // Taken once and used throughout the test, since hiding, disabling or renaming the button
    // leaves its id alone. Place 1 from 0 is "Drucken".
    const int id = IdVon(leiste, 1);
    const int linksZurueck = zurueck.Left();

    drucken.Visible(false);
    EXPECT_TRUE(SendMessageW(h, TB_ISBUTTONHIDDEN, id, 0));
    EXPECT_LT(zurueck.Left(), linksZurueck) << "the next buttons move into the gap";
    drucken.Visible(true);
    EXPECT_FALSE(SendMessageW(h, TB_ISBUTTONHIDDEN, id, 0));
    EXPECT_EQ(zurueck.Left(), linksZurueck);

    drucken.Enabled(false);
    EXPECT_FALSE(SendMessageW(h, TB_ISBUTTONENABLED, id, 0));
    // Works on a disabled button too: code may press what the user cannot. The native counterpart
    // is the checked state.
    drucken.Value(kit::tbrPressed);
    EXPECT_TRUE(SendMessageW(h, TB_ISBUTTONCHECKED, id, 0));
    EXPECT_EQ(drucken.Value(), kit::tbrPressed);
    drucken.Value(kit::tbrUnpressed);
    EXPECT_FALSE(SendMessageW(h, TB_ISBUTTONCHECKED, id, 0));

    // A button made wider, as the menu button is raised to 500 twips.
    auto& liste = leiste.Buttons(L"Liste");
    liste.Width(1500);
    EXPECT_EQ(liste.Width(), 1500);
    EXPECT_GT(liste.Left() + liste.Width(), linksZurueck);

    // Captions come and go; the tool tip is answered from the button.
    drucken.Caption(L"");
    wchar_t text[64] = L"x";
    // The message returns the text length, or -1 if the button has no text; both count as an empty
    // caption.
    EXPECT_LE(SendMessageW(h, TB_GETBUTTONTEXTW, id, reinterpret_cast<LPARAM>(text)), 0);
    drucken.Caption(L"Druck");
    SendMessageW(h, TB_GETBUTTONTEXTW, id, reinterpret_cast<LPARAM>(text));
    EXPECT_STREQ(text, L"Druck");
    EXPECT_EQ(drucken.Index(), 2);
    // Builds the notification the control would send when the mouse rests on the button, and gives
    // it to the form, the toolbar's parent. The text must arrive in the supplied buffer. It is
    // still "Drucken" although the caption is now "Druck", because ToolTipText is separate.
    NMTBGETINFOTIPW tipp{};
    wchar_t tipptext[80] = {};
    tipp.hdr = {h, static_cast<UINT_PTR>(GetDlgCtrlID(h)), TBN_GETINFOTIPW};
    tipp.pszText = tipptext;
    tipp.cchTextMax = 80;
    tipp.iItem = id;
    SendMessageW(form.hWnd(), WM_NOTIFY, tipp.hdr.idFrom, reinterpret_cast<LPARAM>(&tipp));
    EXPECT_STREQ(tipptext, L"Drucken");
    form.Unload();
}

TEST(Toolbar, BarsStackAtTheTopAndCloseUpWhenOneIsHidden)
{
    Leistenform form;
    form.Show();
    auto& eins = form.Toolbar1;
    auto& zwei = form.Toolbar2;
    EXPECT_EQ(eins.Top(), 0);
    EXPECT_EQ(eins.Width(), form.ScaleWidth());
    EXPECT_GE(eins.Height(), eins.ButtonHeight());
    // The second bar begins where the first ends, so hiding the first moves it to 0 and showing
    // the first pushes it down again.
    EXPECT_EQ(zwei.Top(), eins.Height());
    eins.Visible(false);
    EXPECT_EQ(zwei.Top(), 0);
    eins.Visible(true);
    EXPECT_EQ(zwei.Top(), eins.Height());
    form.Move(0, 0, 12000, 6000);
    // The bars follow the form's new width without a call from the test.
    EXPECT_EQ(zwei.Width(), form.ScaleWidth());
    form.Unload();
}

TEST(Toolbar, NarrowToolbarWrapsOnlyWhenWrappable)
{
    Leistenform form;
    form.Show();
    auto& leiste = form.Toolbar1;
    // Measured while the form is 9000 twips wide, as the reference for one row. After narrowing to
    // 3000 the bar has to be higher than this, and with wrapping off exactly this again.
    const int eineZeile = leiste.Height();
    form.Move(0, 0, 3000, 6000);
    auto& letzter = leiste.Buttons(leiste.Buttons.Count());
    EXPECT_GT(leiste.Height(), eineZeile) << "the buttons wrap into rows";
    EXPECT_GT(letzter.Top(), 0);
    EXPECT_EQ(form.Toolbar2.Top(), leiste.Height());

    // Not wrappable: one row, the buttons that do not fit lie beyond the right edge.
    leiste.Wrappable(false);
    EXPECT_EQ(leiste.Height(), eineZeile);
    EXPECT_GE(letzter.Left() + letzter.Width(), leiste.Width());
    EXPECT_EQ(form.Toolbar2.Top(), eineZeile);
    form.Unload();
}

TEST(Toolbar, DropDownFillsItsMenuAndReportsTheChosenEntry)
{
    Leistenform form;
    form.Show();
    auto& leiste = form.Toolbar1;
    // Replaces the handler from Form_Load. It empties and refills the menu while the drop-down is
    // being handled, so the entries have to be read after it returns.
    leiste.ButtonDropDown = [&](kit::Button& knopf) {
        form.ereignisse.push_back(L"DropDown " + knopf.Key());
        knopf.ButtonMenus.Clear();
        for (int i = 1; i <= 3; ++i) {
            auto& eintrag = knopf.ButtonMenus.Add(0, knopf.Key() + std::to_wstring(i), L"Ordner " + std::to_wstring(i));
            eintrag.Tag = L"C:\\Ordner" + std::to_wstring(i);
        }
        // Hidden entries are left out of the popup, so three entries give a menu of two.
        knopf.ButtonMenus(2).Visible = false;
    };
    Texte gezeigt;
    // Stands in for the real popup, which would wait for a user. It records the texts offered and
    // returns the choice counted from 1 among the entries shown: 2 means "Ordner 3" here, because
    // "Ordner 2" is hidden. Mapping by the place in ButtonMenus would wrongly report "Vorwaerts2".
    kit::PopupAnzeigeSetzen([&](HMENU menu, HWND, POINT, UINT) {
        for (int i = 0; i < GetMenuItemCount(menu); ++i) {
            wchar_t text[64] = {};
            GetMenuStringW(menu, static_cast<UINT>(i), text, 64, MF_BYPOSITION);
            gezeigt.push_back(text);
        }
        return 2;  // the second entry shown
    });
    NMTOOLBARW auf{};
    auf.hdr = {leiste.hWnd(), static_cast<UINT_PTR>(GetDlgCtrlID(leiste.hWnd())), static_cast<UINT>(TBN_DROPDOWN)};
    // Place 4 from 0 is "Vorwaerts", one of the two drop-down buttons.
    auf.iItem = IdVon(leiste, 4);
    EXPECT_EQ(SendMessageW(form.hWnd(), WM_NOTIFY, auf.hdr.idFrom, reinterpret_cast<LPARAM>(&auf)), TBDDRET_DEFAULT);
    // The function holds references to this test's locals, so it must be taken out before they go.
    kit::PopupAnzeigeSetzen(nullptr);
    EXPECT_EQ(gezeigt, (Texte{L"Ordner 1", L"Ordner 3"}));
    EXPECT_EQ(form.ereignisse, (Texte{L"DropDown Vorwaerts", L"Menu Vorwaerts Vorwaerts3 C:\\Ordner3"}));
    form.Unload();
}

// A registry place of its own for each test run.
class Ablage {
public:
    // The process id keeps test runs at the same time apart, and the destructor removes the key
    // with all below it, also when an ASSERT leaves the test early.
    Ablage() : pfad_(L"Software\\VB and VBA Program Settings\\KitTest" + std::to_wstring(GetCurrentProcessId())) {}
    ~Ablage() { RegDeleteTreeW(HKEY_CURRENT_USER, pfad_.c_str()); }
    const std::wstring& Pfad() const { return pfad_; }

private:
    std::wstring pfad_;
};

TEST(Toolbar, CustomisedArrangementIsSavedAndRestoredAfterARebuild)
{
    Leistenform form;
    form.Show();
    auto& leiste = form.Toolbar1;
    Ablage ablage;
    EXPECT_FALSE(leiste.RestoreToolbar(ablage.Pfad(), L"Symbolleiste", L"Toolbar1")) << "nothing stored yet";
    EXPECT_EQ(leiste.Buttons.Count(), 6);

    // The user moves "Liste" to the front and takes "Drucken" off.
    kit::ToolbarAnpassungSetzen([](kit::Toolbar& t) {
        // The second place depends on the first step. Moving 5 to 0 gives Liste, Notizen, Drucken,
        // |, Zurueck, Vorwaerts, so "Drucken" now stands at 2 and is the one deleted.
        SendMessageW(t.hWnd(), TB_MOVEBUTTON, 5, 0);
        SendMessageW(t.hWnd(), TB_DELETEBUTTON, 2, 0);
    });
    leiste.Customize();
    kit::ToolbarAnpassungSetzen(nullptr);
    const Texte angepasst{L"Liste", L"Notizen", L"|", L"Zurueck", L"Vorwaerts"};
    EXPECT_EQ(form.Reihenfolge(), angepasst);
    // Two changes inside one customisation raise a single Change.
    EXPECT_EQ(form.ereignisse, (Texte{L"Change"}));
    EXPECT_EQ(leiste.Buttons(L"Drucken").Index(), 0) << "off the toolbar, still known by its key";
    ASSERT_TRUE(leiste.SaveToolbar(ablage.Pfad(), L"Symbolleiste", L"Toolbar1"));

    // The toolbar is built anew in its standard order, then the stored one returns.
    form.Aufbauen();
    // After the rebuild "Liste" is back at place 5. Its rectangle is fetched only now, as the
    // earlier arrangement had it elsewhere.
    RECT r;
    SendMessageW(leiste.hWnd(), TB_GETITEMRECT, 5, reinterpret_cast<LPARAM>(&r));
    const LPARAM mitte = MAKELPARAM((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    SendMessageW(leiste.hWnd(), WM_LBUTTONDOWN, MK_LBUTTON, mitte);  // the user presses "Liste"
    SendMessageW(leiste.hWnd(), WM_LBUTTONUP, 0, mitte);
    EXPECT_EQ(form.Reihenfolge(), (Texte{L"Notizen", L"Drucken", L"|", L"Zurueck", L"Vorwaerts", L"Liste"}));
    ASSERT_TRUE(leiste.RestoreToolbar(ablage.Pfad(), L"Symbolleiste", L"Toolbar1"));
    EXPECT_EQ(form.Reihenfolge(), angepasst);
    // The stored arrangement has no "Drucken", so restoring takes it off the rebuilt bar and five
    // of six buttons remain.
    EXPECT_EQ(leiste.Buttons.Count(), 5);
    EXPECT_EQ(leiste.Buttons(1).Value(), kit::tbrPressed) << "restored buttons keep their state";
    wchar_t text[64] = {};
    // Place 3 from 0 in the restored order Liste, Notizen, |, Zurueck, Vorwaerts.
    SendMessageW(leiste.hWnd(), TB_GETBUTTONTEXTW, static_cast<WPARAM>(IdVon(leiste, 3)), reinterpret_cast<LPARAM>(text));
    EXPECT_STREQ(text, L"Zurueck");

    // A click on a restored button still names it.
    form.ereignisse.clear();
    EXPECT_EQ(leiste.Buttons(L"Drucken").Index(), 0);
    // Place 0 is now "Liste"; the id is read after the restore, so it is the one the window uses
    // at present.
    SendMessageW(form.hWnd(), WM_COMMAND, MAKEWPARAM(IdVon(leiste, 0), BN_CLICKED), reinterpret_cast<LPARAM>(leiste.hWnd()));
    EXPECT_EQ(form.ereignisse, (Texte{L"Click Liste"}));
    form.Unload();
}

}  // namespace
