/*
 * Drives a form and its child controls with direct calls and window messages, then checks the
 * logged events and the state of the real windows. The handlers of Protokollform and the Click
 * callbacks of its controls append to one string vector, so a test can read back both which events
 * ran and in which order. Controls come into being in Form_Load, so a test has to call Load or
 * Show before it touches them. The last test works on instances handed out by kit::Fenster instead
 * of a local form.
 */
#include "common/kit/controls/commandbutton.h"
#include "common/kit/controls/label.h"
#include "common/kit/fenster.h"
#include "common/kit/form.h"
#include "common/kit/twips.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A form that records its events.
class Protokollform : public kit::Form {
public:
    // Event names in call order; QueryUnload also carries its mode, as in "QueryUnload 1".
    std::vector<std::string> ereignisse;
    // Copied into cancel on each QueryUnload; a nonzero value keeps the form loaded.
    int abbrechenBeiQueryUnload = 0;

    // As members, the controls are destroyed before the kit::Form base they were attached to.
    kit::Label Label1;
    kit::CommandButton Command1;

    void Form_Load() override
    {
        ereignisse.push_back("Load");
        Label1.Erstellen(*this, 120, 120, 1500, 300);
        Label1.Caption(L"Größe");
        Label1.Click = [this] { ereignisse.push_back("Label1_Click"); };
        Command1.Erstellen(*this, 120, 600, 1500, 450);
        Command1.Caption(L"&OK");
        Command1.Click = [this] { ereignisse.push_back("Command1_Click"); };
    }
    void Form_Activate() override { ereignisse.push_back("Activate"); }
    void Form_QueryUnload(int& cancel, int mode) override
    {
        ereignisse.push_back("QueryUnload " + std::to_string(mode));
        cancel = abbrechenBeiQueryUnload;
    }
    void Form_Unload(int&) override { ereignisse.push_back("Unload"); }
};

// The second Load must leave no trace, hence a single "Load" in the log. "Activate" is absent
// because the form is never shown.
TEST(Form, LoadsOnceAndUnloadsWithItsMode)
{
    Protokollform form;
    form.Load();
    form.Load();
    ASSERT_TRUE(form.Loaded());
    EXPECT_TRUE(form.Unload());
    EXPECT_FALSE(form.Loaded());
    EXPECT_EQ(form.ereignisse, (std::vector<std::string>{"Load", "QueryUnload 1", "Unload"}));
}

TEST(Form, CancelInQueryUnloadKeepsTheFormLoaded)
{
    Protokollform form;
    form.abbrechenBeiQueryUnload = 1;
    form.Show();
    // SendMessageW returns after the message has been handled, so the log can be checked at once.
    // Closing the window this way reports mode 0, whereas Unload from code reports 1.
    SendMessageW(form.hWnd(), WM_CLOSE, 0, 0);
    EXPECT_TRUE(form.Loaded());
    // QueryUnload being the last entry also proves that Form_Unload did not run after the cancel.
    EXPECT_EQ(form.ereignisse.back(), "QueryUnload 0");
    form.abbrechenBeiQueryUnload = 0;
    EXPECT_TRUE(form.Unload());
}

TEST(Form, PlacementIsInTwips)
{
    Protokollform form;
    form.Load();
    form.Move(0, 0, 6000, 4500);
    // A window has whole pixels, so the width read back may be off by up to one pixel's worth of
    // twips. At 96 dpi a pixel is 15 twips and 6000 twips are 400 pixels.
    EXPECT_NEAR(form.Width(), 6000, kit::TwipsProPixelX());
    EXPECT_NEAR(form.Height(), 4500, kit::TwipsProPixelY());
    RECT r;
    GetWindowRect(form.hWnd(), &r);
    EXPECT_EQ(r.right - r.left, kit::TwipsZuPixelX(6000));
}

TEST(Form, ReflectsButtonClicksAndRoutesClicksToWindowlessLabels)
{
    Protokollform form;
    form.Show();
    SendMessageW(form.Command1.hWnd(), BM_CLICK, 0, 0);
    // The label has no window to send to, so its click goes to the form in client pixels, two
    // pixels inside the label's rectangle.
    const RECT r = form.Label1.PixelRechteck();
    const LPARAM punkt = MAKELPARAM(r.left + 2, r.top + 2);
    SendMessageW(form.hWnd(), WM_LBUTTONDOWN, MK_LBUTTON, punkt);
    SendMessageW(form.hWnd(), WM_LBUTTONUP, 0, punkt);
    // A click outside the label reaches no control.
    SendMessageW(form.hWnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(r.right + 40, r.bottom + 40));
    SendMessageW(form.hWnd(), WM_LBUTTONUP, 0, MAKELPARAM(r.right + 40, r.bottom + 40));
    // Counts the two click entries alone, since Show puts events of its own into the same log.
    int labelKlicks = 0, knopfKlicks = 0;
    for (const auto& e : form.ereignisse) {
        labelKlicks += e == "Label1_Click";
        knopfKlicks += e == "Command1_Click";
    }
    EXPECT_EQ(labelKlicks, 1);
    EXPECT_EQ(knopfKlicks, 1);
    form.Unload();
}

TEST(Form, ControlPropertiesSurviveAndMirrorTheWindow)
{
    Protokollform form;
    form.Show();
    form.Command1.Enabled(false);
    EXPECT_FALSE(IsWindowEnabled(form.Command1.hWnd()));
    form.Command1.Visible(false);
    EXPECT_FALSE(IsWindowVisible(form.Command1.hWnd()));
    form.Command1.Caption(L"Übernehmen");
    EXPECT_EQ(form.Command1.Caption(), L"Übernehmen");
    form.Command1.Move(300, 300, 3000, 600);
    RECT r;
    GetWindowRect(form.Command1.hWnd(), &r);
    // GetWindowRect gives screen coordinates; the difference of two edges does not depend on where
    // the form stands.
    EXPECT_EQ(r.right - r.left, kit::TwipsZuPixelX(3000));
    form.Unload();
}

// The form's pointer comes from the same table as the controls': every pointer, not only
// the hourglass; vbDefault leaves the window's own cursor.
TEST(Form, MousePointerSetsTheCursorOverTheClientArea)
{
    struct Fall {
        int zeiger;
        const wchar_t* cursor;
    };
    const Fall faelle[] = {
        {kit::vbArrow, IDC_ARROW}, {kit::vbCrosshair, IDC_CROSS}, {kit::vbHourglass, IDC_WAIT},
        {kit::vbSizeWE, IDC_SIZEWE}, {kit::vbCustom, IDC_ARROW},
    };
    Protokollform form;
    form.Show();
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.zeiger);
        form.MousePointer(f.zeiger);
        // Clears the cursor first, so that a match below must come from handling WM_SETCURSOR and
        // not from the previous round.
        SetCursor(nullptr);
        EXPECT_TRUE(SendMessageW(form.hWnd(), WM_SETCURSOR, reinterpret_cast<WPARAM>(form.hWnd()),
                                 MAKELPARAM(HTCLIENT, WM_MOUSEMOVE)));
        // The predefined cursors are shared, so loading one again yields the same handle and
        // handles can be compared.
        EXPECT_EQ(GetCursor(), LoadCursorW(nullptr, f.cursor));
    }
    const HCURSOR eigener = LoadCursorW(nullptr, IDC_HELP);
    // The loop ended with vbCustom, which showed the arrow for want of an icon. That pointer is
    // still set, so the icon takes effect without another MousePointer call.
    form.MouseIcon(eigener);
    SendMessageW(form.hWnd(), WM_SETCURSOR, reinterpret_cast<WPARAM>(form.hWnd()), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    EXPECT_EQ(GetCursor(), eigener);
    form.MousePointer(kit::vbDefault);
    SetCursor(nullptr);
    SendMessageW(form.hWnd(), WM_SETCURSOR, reinterpret_cast<WPARAM>(form.hWnd()), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    EXPECT_EQ(GetCursor(), nullptr) << "vbDefault leaves the cursor to the window's class, which has none";
    form.Unload();
}

// The registry's windows start afresh after it dropped them: a later test sees neither
// the member state nor the window an earlier one left behind.
TEST(Form, RegistryWindowsStartAfreshAfterTheRegistryDroppedThem)
{
    auto& vorher = kit::Fenster<Protokollform>();
    EXPECT_EQ(&vorher, &kit::Fenster<Protokollform>());
    vorher.Show();
    vorher.Tag = L"vom letzten Test";
    // The handle is copied now, so the check after the drop needs nothing from vorher.
    const HWND altesFenster = vorher.hWnd();

    kit::FensterVerwerfen();

    EXPECT_FALSE(IsWindow(altesFenster));
    auto& nachher = kit::Fenster<Protokollform>();
    // Asking the registry for a window does not load it; the single "Load" below comes from the
    // explicit call.
    EXPECT_FALSE(nachher.Loaded());
    EXPECT_EQ(nachher.Tag, L"");
    EXPECT_TRUE(nachher.ereignisse.empty());
    nachher.Load();
    EXPECT_EQ(nachher.ereignisse, (std::vector<std::string>{"Load"}));
    // Leaves no registry window behind for the tests that follow.
    kit::FensterVerwerfen();
}

}  // namespace
