/*
 * Covers a status bar from the pure calculation of panel widths to the native window. The first
 * test needs no window; the others load a form with four panels and a hidden progress bar, change
 * it through the wrapper and read the result back with SB_ and tooltip messages. Panels are
 * numbered from 1 and measured in twips, while the native parts are numbered from 0 and measured
 * in pixels, so panel 2 is part 1. Clicks travel from the bar to the form as WM_NOTIFY and end in
 * the form's log.
 */
#include "common/kit/controls/progressbar.h"
#include "common/kit/controls/statusbar.h"
#include "common/kit/form.h"
#include "common/kit/twips.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(Panelbreiten, FixedContentAndSpringPanelsShareTheBar)
{
    using kit::Panelmass;
    const struct {
        const char* fall;
        int gesamt;
        // The values of a panel are its width, its minimum width, its sizing mode and the width of
        // its contents, in pixels.
        std::vector<Panelmass> panels;
        // A spring gets what the other panels leave: 600 - 100 - 150 = 350. Two springs in 601 get
        // 300 and 301. The minimum still holds when space is short, so 300 - 250 = 50 becomes 200
        // and the panels together exceed the bar; without a minimum the spring shrinks to 0, never
        // below.
        std::vector<int> erwartet;
    } faelle[] = {
        {"fixed widths stay", 500, {{100, 0, kit::sbrNoAutoSize, 0}, {50, 0, kit::sbrNoAutoSize, 0}}, {100, 50}},
        {"MinWidth wins over a smaller width", 500, {{40, 90, kit::sbrNoAutoSize, 0}}, {90}},
        {"a spring takes the rest", 600, {{0, 0, kit::sbrSpring, 0}, {100, 0, kit::sbrNoAutoSize, 0}, {150, 0, kit::sbrNoAutoSize, 0}}, {350, 100, 150}},
        {"two springs share, the last takes the odd pixel", 601, {{0, 0, kit::sbrSpring, 0}, {0, 0, kit::sbrSpring, 0}}, {300, 301}},
        {"a spring keeps its MinWidth", 300, {{0, 200, kit::sbrSpring, 0}, {250, 0, kit::sbrNoAutoSize, 0}}, {200, 250}},
        {"contents fit the text", 500, {{10, 0, kit::sbrContents, 120}, {10, 100, kit::sbrContents, 80}}, {120, 100}},
        {"no room left for a spring", 100, {{300, 0, kit::sbrNoAutoSize, 0}, {0, 0, kit::sbrSpring, 0}}, {300, 0}},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.fall);
        EXPECT_EQ(kit::Panelbreiten(fall.gesamt, fall.panels), fall.erwartet);
    }
}

// The main window's bar: folder (spring), date, time, status light.
class Leistenform : public kit::Form {
public:
    kit::StatusBar StatusBar1;
    kit::ProgressBar ProgressBar1;
    std::vector<std::wstring> klicks;

    void Form_Load() override
    {
        Move(0, 0, 9000, 6000);
        // Of these measurements the height is what counts: the bar places itself at the bottom and
        // spans the client area.
        StatusBar1.Erstellen(*this, 0, 0, 0, 375);
        auto& ordner = StatusBar1.Panels.Add(0, L"Ordner", L"C:\\Daten");
        ordner.AutoSize(kit::sbrSpring);
        ordner.ToolTipText(L"Klick Ordner");
        StatusBar1.Panels.Add(0, L"Datum", L"Mo 01.01.2024").Width(1800);
        auto& uhr = StatusBar1.Panels.Add(0, L"Uhr", L"12:00:00");
        uhr.Width(1200);
        uhr.Alignment(kit::sbrCenter);
        // This panel has no key, so the tests address it by its position, 4.
        StatusBar1.Panels.Add(0, L"", L"").Width(600);
        // The click entry holds position and key, the double click entry below just the position,
        // so the log tells the two events apart.
        StatusBar1.PanelClick = [this](kit::Panel& p) { klicks.push_back(L"Click " + std::to_wstring(p.Index()) + L" " + p.Key()); };
        StatusBar1.PanelDblClick = [this](kit::Panel& p) { klicks.push_back(L"DblClick " + std::to_wstring(p.Index())); };
        // Hidden before creation, so the bar does not cover the first panel until a test shows it.
        ProgressBar1.Visible(false);
        ProgressBar1.Erstellen(*this, 0, 0, 1000, 200);
    }
};

// Returns the right edge of each part in pixels. The returned count is used as the length of the
// array, so the bar may have at most 16 parts.
std::vector<int> Kanten(const kit::StatusBar& leiste)
{
    int kanten[16] = {};
    const int anzahl = static_cast<int>(SendMessageW(leiste.hWnd(), SB_GETPARTS, 16, reinterpret_cast<LPARAM>(kanten)));
    return std::vector<int>(kanten, kanten + anzahl);
}

// Counts parts from 0. SB_GETTEXTW is given no buffer size, so the text must fit into 255
// characters plus the terminator.
std::wstring TeilText(const kit::StatusBar& leiste, int teil)
{
    wchar_t text[256] = {};
    SendMessageW(leiste.hWnd(), SB_GETTEXTW, static_cast<WPARAM>(teil), reinterpret_cast<LPARAM>(text));
    return text;
}

TEST(StatusBar, SitsAtTheBottomWithPanelWidthsInTwips)
{
    Leistenform form;
    form.Load();
    auto& leiste = form.StatusBar1;
    RECT client;
    GetClientRect(form.hWnd(), &client);
    RECT r;
    GetWindowRect(leiste.hWnd(), &r);
    // GetWindowRect gives screen coordinates; converting both corners makes them comparable with
    // the client rectangle.
    MapWindowPoints(nullptr, form.hWnd(), reinterpret_cast<POINT*>(&r), 2);
    EXPECT_EQ(r.bottom, client.bottom);
    EXPECT_EQ(r.right - r.left, client.right);
    EXPECT_EQ(r.bottom - r.top, kit::TwipsZuPixelY(375));
    EXPECT_EQ(leiste.Top(), form.ScaleHeight() - 375);

    // The fixed panels need 3600 twips. At 15 twips per pixel that is 120 + 80 + 40 = 240 pixels,
    // and the spring gets the rest. The 120 and 200 in the expected edges rely on that scale.
    const int feder = client.right - kit::TwipsZuPixelX(1800 + 1200 + 600);
    EXPECT_EQ(Kanten(leiste), (std::vector<int>{feder, feder + 120, feder + 200, client.right}));
    EXPECT_EQ(leiste.Panels(1).Width(), kit::PixelZuTwipsX(feder));
    EXPECT_EQ(leiste.Panels(L"Datum").Width(), 1800);
    // Finds "Uhr" although the case differs. Its left edge is the spring's width plus the 1800 of
    // the date panel.
    EXPECT_EQ(leiste.Panels(L"uhr").Left(), kit::PixelZuTwipsX(feder) + 1800);
    EXPECT_THROW(leiste.Panels(L"Fehlt"), std::out_of_range);
    EXPECT_THROW(leiste.Panels(5), std::out_of_range);

    EXPECT_EQ(TeilText(leiste, 0), L"C:\\Daten");
    leiste.Panels(2).Text(L"Di 02.01.2024");
    EXPECT_EQ(TeilText(leiste, 1), L"Di 02.01.2024");
    // A leading tab is how the native control is told to centre a text, so it is part of what
    // comes back.
    EXPECT_EQ(TeilText(leiste, 2), L"\t12:00:00");

    // A wider window widens the spring panel and keeps the bar at the bottom.
    form.Move(0, 0, 12000, 7000);
    // The rectangle read earlier is out of date after the move.
    GetClientRect(form.hWnd(), &client);
    EXPECT_EQ(leiste.Top(), form.ScaleHeight() - 375);
    EXPECT_EQ(Kanten(leiste).back(), client.right);
    // The fixed panels keep their 3600 twips, so the spring takes up the whole gain.
    EXPECT_EQ(leiste.Panels(1).Width(), kit::PixelZuTwipsX(client.right) - 3600);
    form.Unload();
}

TEST(StatusBar, ClicksOnAPanelNameThatPanel)
{
    Leistenform form;
    form.Show();
    auto& leiste = form.StatusBar1;
    // Builds the notification the bar would send to its parent. dwItemSpec holds the part counted
    // from 0, so 1 stands for panel 2.
    NMMOUSE maus{};
    maus.hdr.hwndFrom = leiste.hWnd();
    maus.hdr.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID(leiste.hWnd()));
    maus.hdr.code = NM_CLICK;
    maus.dwItemSpec = 1;
    SendMessageW(form.hWnd(), WM_NOTIFY, maus.hdr.idFrom, reinterpret_cast<LPARAM>(&maus));
    maus.hdr.code = NM_DBLCLK;
    maus.dwItemSpec = 3;
    SendMessageW(form.hWnd(), WM_NOTIFY, maus.hdr.idFrom, reinterpret_cast<LPARAM>(&maus));
    maus.hdr.code = NM_CLICK;
    maus.dwItemSpec = static_cast<DWORD_PTR>(-1);  // beside the panels
    SendMessageW(form.hWnd(), WM_NOTIFY, maus.hdr.idFrom, reinterpret_cast<LPARAM>(&maus));

    // A real click in the middle of the time panel.
    const std::vector<int> kanten = Kanten(leiste);
    // The third part lies between edges 1 and 2. The point is relative to the bar, which receives
    // the mouse messages and sends the notification itself.
    const LPARAM punkt = MAKELPARAM((kanten[1] + kanten[2]) / 2, 5);
    SendMessageW(leiste.hWnd(), WM_LBUTTONDOWN, MK_LBUTTON, punkt);
    SendMessageW(leiste.hWnd(), WM_LBUTTONUP, 0, punkt);
    // Four clicks give three entries, because the one beside the panels raises nothing.
    EXPECT_EQ(form.klicks, (std::vector<std::wstring>{L"Click 2 Datum", L"DblClick 4", L"Click 3 Uhr"}));
    form.Unload();
}

TEST(StatusBar, BevelPictureSimpleModeAndPanelRemoval)
{
    Leistenform form;
    form.Load();
    auto& leiste = form.StatusBar1;
    leiste.Panels(2).Bevel(kit::sbrRaised);
    leiste.Panels(3).Bevel(kit::sbrNoBevel);
    // The result carries the text length in its low word and the drawing style in its high word.
    EXPECT_EQ(HIWORD(SendMessageW(leiste.hWnd(), SB_GETTEXTLENGTHW, 1, 0)), SBT_POPOUT);
    EXPECT_EQ(HIWORD(SendMessageW(leiste.hWnd(), SB_GETTEXTLENGTHW, 2, 0)), SBT_NOBORDERS);

    HBITMAP led = CreateBitmap(16, 16, 1, 32, nullptr);
    leiste.Panels(4).Picture(led);
    EXPECT_NE(leiste.Panels(4).Picture(), nullptr);
    // A bitmap went in, but what comes back is an icon handle, the same one the native part shows.
    EXPECT_EQ(reinterpret_cast<HICON>(SendMessageW(leiste.hWnd(), SB_GETICON, 3, 0)), leiste.Panels(4).Picture());
    // The cast selects the icon overload; a bare nullptr would fit the bitmap one equally well.
    leiste.Panels(4).Picture(static_cast<HICON>(nullptr));
    EXPECT_EQ(SendMessageW(leiste.hWnd(), SB_GETICON, 3, 0), 0);
    DeleteObject(led);

    leiste.Style(kit::sbrSimple);
    leiste.SimpleText(L"Bitte warten...");
    EXPECT_TRUE(SendMessageW(leiste.hWnd(), SB_ISSIMPLE, 0, 0));
    leiste.Style(kit::sbrNormal);
    EXPECT_FALSE(SendMessageW(leiste.hWnd(), SB_ISSIMPLE, 0, 0));

    leiste.Panels.Remove(2);
    EXPECT_EQ(leiste.Panels.Count(), 3);
    // The time panel moves up from 3 to 2 and takes its centred text along.
    EXPECT_EQ(leiste.Panels(2).Key(), L"Uhr");
    EXPECT_EQ(Kanten(leiste).size(), 3u);
    EXPECT_EQ(TeilText(leiste, 1), L"\t12:00:00");
    form.Unload();
}

// A panel's tip is a tool of the form's tip control over the panel's rectangle (the bar's own
// tips keep a form from staying topmost under Wine); it follows the layout and goes with the panel.
TEST(StatusBar, PanelTipsAreToolsOfTheFormOverThePanels)
{
    Leistenform form;
    form.Load();
    auto& leiste = form.StatusBar1;
    EXPECT_FALSE(GetWindowLongW(leiste.hWnd(), GWL_STYLE) & SBARS_TOOLTIPS);
    ASSERT_NE(form.TippFenster(), nullptr);
    // A snapshot of one tool. It does not follow later changes, so it has to be fetched again
    // after a layout change.
    struct Werkzeug {
        bool da = false;
        std::wstring text;
        RECT rect{};
    };
    // A tool is identified by the bar's window together with the panel's position counted from 1.
    // The message returns FALSE if there is no such tool, which leaves da false.
    auto werkzeug = [&](UINT_PTR id) {
        wchar_t text[80] = {};
        TTTOOLINFOW info{sizeof(info)};
        info.hwnd = leiste.hWnd();
        info.uId = id;
        info.lpszText = text;
        Werkzeug w;
        w.da = SendMessageW(form.TippFenster(), TTM_GETTOOLINFOW, 0, reinterpret_cast<LPARAM>(&info)) != 0;
        w.text = text;
        w.rect = info.rect;
        return w;
    };
    // Counts from 0, so the tool with id 1 belongs over part 0.
    auto teilRechteck = [&](int teil) {
        RECT r{};
        SendMessageW(leiste.hWnd(), SB_GETRECT, static_cast<WPARAM>(teil), reinterpret_cast<LPARAM>(&r));
        return r;
    };

    auto gleich = [](RECT a, RECT b) { return EqualRect(&a, &b) != FALSE; };
    Werkzeug ordner = werkzeug(1);
    ASSERT_TRUE(ordner.da);
    EXPECT_EQ(ordner.text, L"Klick Ordner");
    EXPECT_TRUE(gleich(ordner.rect, teilRechteck(0)));
    // The date panel has no tip text yet, so no tool exists for it.
    EXPECT_FALSE(werkzeug(2).da);

    // A wider window widens the spring panel and its tool; the date panel gets a tip.
    form.Move(0, 0, 12000, 7000);
    leiste.Panels(L"Datum").ToolTipText(L"Datum");
    ordner = werkzeug(1);
    EXPECT_TRUE(gleich(ordner.rect, teilRechteck(0)));
    EXPECT_EQ(werkzeug(2).text, L"Datum");
    EXPECT_TRUE(gleich(werkzeug(2).rect, teilRechteck(1)));

    // Removing the first panel moves the date panel's tip to the first part.
    leiste.Panels.Remove(1);
    // The ids follow the positions: the date panel's tool changes from 2 to 1, and no tool may
    // stay behind under 2.
    EXPECT_EQ(werkzeug(1).text, L"Datum");
    EXPECT_FALSE(werkzeug(2).da);
    // An empty text takes the tool away instead of leaving an empty tip.
    leiste.Panels(1).ToolTipText(L"");
    EXPECT_FALSE(werkzeug(1).da);
    form.Unload();
}

TEST(StatusBar, ProgressBarLaidOverPanelOneIsOnTop)
{
    Leistenform form;
    form.Show();
    auto& leiste = form.StatusBar1;
    auto& balken = form.ProgressBar1;
    // The position is derived from the laid-out status bar, so this has to come after the form is
    // shown; the values are twips.
    balken.Move(0, leiste.Top() + 40, leiste.Panels(1).Width() - 20, leiste.Height() - 40);
    balken.Visible(true);
    const RECT r = balken.PixelRechteck();
    const POINT mitte{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    // Both controls cover this point, so the answer shows which one lies on top.
    EXPECT_EQ(ChildWindowFromPointEx(form.hWnd(), mitte, CWP_SKIPINVISIBLE), balken.hWnd());
    balken.Visible(false);
    // Without CWP_SKIPINVISIBLE the hidden progress bar could still be returned here.
    EXPECT_EQ(ChildWindowFromPointEx(form.hWnd(), mitte, CWP_SKIPINVISIBLE), leiste.hWnd());
    form.Unload();
}

}  // namespace
