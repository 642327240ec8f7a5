#include "common/kit/fenster.h"
#include "shared_windows/kopierer/form2_ordnerdateien.h"
#include "tests/quendrix/hauptfenster_fixture.h"
#include "tests/support/eingabe.h"
#include "tests/support/testhost.h"

#include <commctrl.h>

#include <filesystem>
#include <fstream>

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

// The middle of a windowless control, or of one inside another window, on the screen.
POINT Mitte(const kit::Control& control, HWND behaelter)
{
    return Mitte(behaelter, control.PixelRechteck());
}

// The middle of a list row on the screen.
POINT Zeilenmitte(kit::ListView& liste, int zeile)
{
    RECT r{LVIR_LABEL};
    SendMessageW(liste.hWnd(), LVM_GETITEMRECT, static_cast<WPARAM>(zeile - 1), reinterpret_cast<LPARAM>(&r));
    return Mitte(liste.hWnd(), r);
}

class KopiererExklusiv : public HauptfensterTest {
protected:
    ~KopiererExklusiv() override { kit::FensterVerwerfen(); }
};

// The copier alone over a test host, with two folders of the test's own.
class KopiererBedienungExklusiv : public ProgrammfensterTest {
protected:
    KopiererBedienungExklusiv() { host.Buch = basis.Pfad(); }
    ~KopiererBedienungExklusiv() override { kit::FensterVerwerfen(); }

    Form2_OrdnerDateien& Oeffnen()
    {
        Form2_OrdnerDateien& f = kit::Fenster<Form2_OrdnerDateien>();
        f.Show();
        EXPECT_TRUE(WartenBis([&] { return f.Aktiviert && IsWindowVisible(f.CommandK(0).hWnd()); },
                              "the copier shown"));
        f.OrdnerAlles1(links);
        f.OrdnerAlles1b(rechts);
        SetForegroundWindow(f.hWnd());
        return f;
    }

    TestHost host;
    std::wstring links = basis.Ordner(L"links") + L"\\", rechts = basis.Ordner(L"rechts") + L"\\";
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

// A row marked by a click, copied by the button between the panes, taken back by the undo
// button. (The edit menu is driven in the built program: its own loop would run inside this
// test's pump.)
TEST_F(KopiererBedienungExklusiv, KopierenUndRueckgaengigDurchKlicks)
{
    std::ofstream(std::filesystem::path(links + L"a.txt")) << "a";
    Form2_OrdnerDateien& f = Oeffnen();
    ASSERT_EQ(f.ListView1.ListItems.Count(), 1);
    // A click that closed something of another window first is given again, as a user would.
    for (int versuch = 0; versuch < 3 && !f.ListView1.ListItems(1).Selected(); ++versuch) {
        MausKlick(Zeilenmitte(f.ListView1, 1));
        (void)WartenBis([&] { return f.ListView1.ListItems(1).Selected(); }, "the row marked by the click",
                        std::chrono::milliseconds(10000));
    }
    ASSERT_TRUE(WartenBis([&] { return f.ListView1.ListItems(1).Selected(); }, "the row marked by the click"));
    // The release of the button counts the marks; a click given before that ends asks whether
    // to go on.
    ASSERT_TRUE(WartenBis([&] { return f.Label1(1).Caption().starts_with(L"Markiert: 1 von"); }, "the mark counted"));

    dialoge.Erwarte(MsgBoxFrage{L"1 Datei(en)", true}, vbOK);
    MausKlick(Mitte(f.CommandK(0)));
    EXPECT_TRUE(WartenBis([&] { return std::filesystem::exists(rechts + L"a.txt") && f.PictureLED.Tag == L"0"; },
                          "the copy made by the button"));
    EXPECT_EQ(f.ListView1b.ListItems(1).SmallIcon(), L"ICONKOPIERER");

    ASSERT_TRUE(WartenBis([&] { return f.CommandK(2).Enabled(); }, "the undo button enabled by the timer"));
    // The pointer over the undo button names what it takes back.
    Senden({Mauseingabe(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, Mitte(f.CommandK(2)))});
    EXPECT_TRUE(WartenBis([&] { return f.Labelinfo_.Caption() == L"Kopieren rückgängig machen?"; },
                          "the undo button's hint in the info line"));
    dialoge.Erwarte(MsgBoxFrage{L"Kopieren rückgängig machen?\r\n", true}, vbOK);
    MausKlick(Mitte(f.CommandK(2)));
    EXPECT_TRUE(WartenBis([&] { return !std::filesystem::exists(rechts + L"a.txt") && f.PictureLED.Tag == L"0"; },
                          "the copy taken back by the undo button"));
    EXPECT_TRUE(f.ListViewUndo.empty());
    EXPECT_EQ(f.ListViewRedo.size(), 1u);
}

// The info line shows its last report when clicked; the address field's arrow rolls the drop
// list open, and a click on its "[Abbrechen]" row closes it.
TEST_F(KopiererBedienungExklusiv, InfozeileUndAdresslisteDurchKlicks)
{
    Form2_OrdnerDateien& f = Oeffnen();
    f.Labelinfo_.Tag = L"3 von 4";
    dialoge.Erwarte(MsgBoxFrage{L"3 von 4\r\n\r\nTipp:", true}, vbOK);
    // Near its left end: the divider between the panes reaches down over its middle.
    RECT info = f.Labelinfo_.PixelRechteck();
    info.right = info.left + 40;
    MausKlick(Mitte(f.hWnd(), info));
    EXPECT_TRUE(WartenBis([&] { return dialoge.Offen() == 0; }, "the info line's report"));

    MausKlick(Mitte(f.Seite(1).Adresspfeil, f.Picture5.hWnd()));
    ASSERT_TRUE(WartenBis([&] { return f.ListView3.Visible(); },
                          "the drop list rolled open"));
    ASSERT_TRUE(WartenBis([&] { return !f.Seite(1).Timer2.Enabled(); }, "the roll ended"));
    const int letzte = f.ListView3.ListItems.Count();
    ASSERT_EQ(f.ListView3.ListItems(letzte).Text(), L"[Abbrechen]");
    f.ListView3.ListItems(letzte).EnsureVisible();
    MausKlick(Zeilenmitte(f.ListView3, letzte));
    EXPECT_TRUE(WartenBis([&] { return !f.ListView3.Visible(); }, "the drop list closed by its last row"));
}
