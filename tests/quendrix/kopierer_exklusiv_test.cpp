#include "common/kit/fenster.h"
#include "shared_windows/kopierer/form2_ordnerdateien.h"
#include "tests/quendrix/hauptfenster_fixture.h"
#include "tests/support/eingabe.h"

#include <commctrl.h>

namespace {

POINT Mitte(HWND fenster, RECT r)
{
    POINT p{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    ClientToScreen(fenster, &p);
    return p;
}

POINT Mitte(const kit::Control& control)
{
    RECT r;
    GetWindowRect(control.hWnd(), &r);
    return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

class KopiererExklusiv : public HauptfensterTest {
protected:
    ~KopiererExklusiv() override { kit::FensterVerwerfen(); }
};

}  // namespace

// The toolbar key opens the copier; its sort buttons answer clicks as the user gives them.
TEST_F(KopiererExklusiv, WerkzeugtasteOeffnetDenKopiererUndSortierknoepfeWirken)
{
    Starten();
    kit::Toolbar& leiste = form1->Toolbar1;
    const int stelle = leiste.Buttons(L"ABKopierer").Index();
    ASSERT_GT(stelle, 0);
    RECT knopf{};
    ASSERT_TRUE(SendMessageW(leiste.hWnd(), TB_GETITEMRECT, stelle - 1, reinterpret_cast<LPARAM>(&knopf)));
    SetForegroundWindow(form1->hWnd());
    MausKlick(Mitte(leiste.hWnd(), knopf));

    Form2_OrdnerDateien& kopierer = kit::Fenster<Form2_OrdnerDateien>();
    ASSERT_TRUE(WartenBis([&] { return kopierer.Loaded() && kopierer.Aktiviert && kopierer.Visible(); },
                          "the copier opened by the toolbar key"));
    EXPECT_EQ(kopierer.Caption(), L"ABKopierer - " + Programm().Produktname);
    EXPECT_EQ(kopierer.WindowState(), kit::vbMaximized);
    ASSERT_TRUE(WartenBis([&] { return IsWindowVisible(kopierer.Option1b(2).hWnd()) != FALSE; }, "pane 2's buttons"));

    SetForegroundWindow(kopierer.hWnd());
    MausKlick(Mitte(kopierer.Option1b(2)));
    EXPECT_TRUE(WartenBis([&] { return kopierer.Option1b(0).Tag == L"2"; }, "pane 2 sorted by size"));
    EXPECT_EQ(kopierer.Option1b(2).BackColor(), kit::SystemFarbe(COLOR_INFOBK));

    dialoge.Erwarte(MsgBoxFrage{L"Kleine Info zu Bit und Byte", true}, vbOK);
    MausKlick(Mitte(kopierer.Option1(2)), true);
    EXPECT_TRUE(WartenBis([&] { return dialoge.Offen() == 0; }, "the size information box"));
    EXPECT_EQ(kopierer.Option1(0).Tag, L"0");  // a right click sorts nothing
}
