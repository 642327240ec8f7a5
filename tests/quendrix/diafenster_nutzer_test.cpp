#include "common/kit/fenster.h"
#include "common/kit/twips.h"
#include "common/runtime/einstellungen.h"
#include "common/util/textdateien.h"
#include "shared_windows/diaschau/form2_diafenster.h"
#include "shared_windows/diaschau/form2_diafenstertrans.h"
#include "shared_windows/webansicht/webansicht.h"
#include "tests/common/util_testhilfen.h"
#include "tests/quendrix/albumliste.h"
#include "tests/quendrix/testbilder.h"
#include "tests/support/bildschirmfoto.h"
#include "tests/support/eigene_einstellungen.h"
#include "tests/support/eingabe.h"
#include "tests/support/eingabefolge.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/testhost.h"
#include "tests/support/warten.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

POINT Mitte(HWND fenster)
{
    RECT r{};
    GetWindowRect(fenster, &r);
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

// The middle of a row (from 1) of a list view on the screen.
POINT Zeilenmitte(const kit::ListView& liste, int zeile)
{
    RECT r{};
    r.left = LVIR_BOUNDS;
    SendMessageW(liste.hWnd(), LVM_GETITEMRECT, zeile - 1, reinterpret_cast<LPARAM>(&r));
    POINT p{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    ClientToScreen(liste.hWnd(), &p);
    return p;
}

// A point of a windowless control of the bar on the screen, x and y in the bar's twips.
POINT Leistenpunkt(const Form2_DiaFenster& dia, int x, int y)
{
    POINT p{kit::TwipsZuPixelX(x), kit::TwipsZuPixelY(y)};
    ClientToScreen(dia.PictureMenu.hWnd(), &p);
    return p;
}

class DiaFensterNutzerExklusiv : public testing::Test {
protected:
    DiaFensterNutzerExklusiv()
    {
        testbilder::Bmp(ordner / L"a.bmp", 320, 200, 0x3366CC);
        testbilder::Jpeg(ordner / L"b.jpg", 640, 480);
        ordner.Datei(L"c kaputt.jpg", "kein Bild");
        liste.Load();
        for (const wchar_t* name : {L"a.bmp", L"b.jpg", L"c kaputt.jpg"})
            liste.ListView1.ListItems.Add(L"", name);
        liste.ListView1.SelectedItem(liste.ListView1.ListItems(1));
    }
    ~DiaFensterNutzerExklusiv() override
    {
        kit::Fenster<Form2_DiaFenster>().Unload();
        kit::Fenster<Form2_DiaFensterTrans>().Unload();
        liste.Unload();
    }
    int Zeile() const
    {
        const kit::ListItem z = liste.ListView1.SelectedItem();
        return z ? z.Index() : 0;
    }
    // The file the slide page shows.
    std::wstring Gezeigt(const Form2_DiaFenster& dia) const
    {
        return qx::SeitenBild(qx::AusAnsi(Testordner::Inhalt(dia.WebBrowser2->LocationURL())));
    }
    // As the album editor opens it, in front.
    Form2_DiaFenster& Oeffnen(int effekt)
    {
        SaveSetting(L"Optionen", L"DiaFensterÜbergangseffekt", std::to_wstring(effekt));
        auto& dia = kit::Fenster<Form2_DiaFenster>();
        dia.AlbumListe = &liste.ListView1;
        dia.PictureWeb1.Tag = ordner.Pfad();
        dia.Show();
        SetForegroundWindow(dia.hWnd());
        EXPECT_TRUE(WartenBis([&] { return GetForegroundWindow() == dia.hWnd() && !dia.AlbumOrdner.empty(); },
                              "the slide-show window in front"));
        return dia;
    }

    EigeneEinstellungen einstellungen;
    TestHost host;
    ScriptedDialogs dialoge;
    Testordner ordner;
    Albumliste liste;
};

// The user steps with the arrow keys, picks an effect from the list with the mouse and
// leaves with Esc.
TEST_F(DiaFensterNutzerExklusiv, PfeiltasteEffektwahlMitDerMausUndEsc)
{
    auto& dia = Oeffnen(28);
    {
        Tasten rechts({{VK_RIGHT}});
        EXPECT_TRUE(WartenBis([&] { return Zeile() == 2; }, "the next row"));
    }
    EXPECT_EQ(qx::SeitenBild(qx::AusAnsi(Testordner::Inhalt(dia.WebBrowser2->LocationURL()))), ordner / L"b.jpg");
    Bildschirmfoto(L"diafenster");

    {
        Mausklick effekt(Mitte(dia.CommandWeb1(6).hWnd()));
        EXPECT_TRUE(WartenBis([&] { return dia.ComboListView1.Visible(); }, "the effect list"));
    }
    Bildschirmfoto(L"diafenster_effekte");
    {
        Mausklick zeile(Zeilenmitte(dia.ComboListView1, 25));  // effect 24
        EXPECT_TRUE(WartenBis([&] { return dia.Übergangseffekt == 24; }, "the chosen effect"));
    }
    EXPECT_FALSE(dia.ComboListView1.Visible());
    EXPECT_EQ(dia.CommandWeb1(6).Caption(), L"Effekt 24");
    EXPECT_EQ(Zeile(), 2) << "the current row shown again with the new effect";

    SetForegroundWindow(dia.hWnd());
    Tasten esc({{VK_ESCAPE}});
    EXPECT_TRUE(WartenBis([&] { return !dia.Loaded(); }, "the window closed"));
    EXPECT_EQ(GetSetting(L"Optionen", L"DiaFensterÜbergangseffekt"), L"24");
}

// The bar's keys and buttons as the user uses them: F11 hides the bar and Esc brings it
// back, End and Home jump, the step buttons stop at the end (turning red), the show button
// starts the slide clock and F1 stops it.
TEST_F(DiaFensterNutzerExklusiv, LeisteTastenUndKnoepfe)
{
    auto& dia = Oeffnen(28);
    {
        Tasten f11({{VK_F11}});
        EXPECT_TRUE(WartenBis([&] { return !dia.PictureMenu.Visible(); }, "the bar hidden"));
    }
    {
        Tasten esc({{VK_ESCAPE}});
        EXPECT_TRUE(WartenBis([&] { return dia.PictureMenu.Visible(); }, "the bar back"));
    }
    EXPECT_TRUE(dia.Loaded());
    {
        Tasten ende({{VK_END}});
        EXPECT_TRUE(WartenBis([&] { return Zeile() == 3; }, "the last row"));
    }
    {
        Tasten anfang({{VK_HOME}});
        EXPECT_TRUE(WartenBis([&] { return Zeile() == 1; }, "the first row"));
    }
    for (int zeile = 2; zeile <= 3; ++zeile) {
        Mausklick weiter(Mitte(dia.CommandWeb1(7).hWnd()));
        EXPECT_TRUE(WartenBis([&] { return Zeile() == zeile; }, "the next row"));
    }
    EXPECT_TRUE(WartenBis([&] { return dia.CommandWeb1(7).BackColor() == RGB(255, 0, 0); }, "the end's button red"));
    {
        Mausklick zurueck(Mitte(dia.CommandWeb1(0).hWnd()));
        EXPECT_TRUE(WartenBis([&] { return Zeile() == 2; }, "the row before"));
    }
    {
        Mausklick schau(Mitte(dia.CommandWeb1(2).hWnd()));
        EXPECT_TRUE(WartenBis([&] { return dia.TimerDia1.Enabled(); }, "the slide clock running"));
    }
    SetForegroundWindow(dia.hWnd());
    Tasten f1({{VK_F1}});
    EXPECT_TRUE(WartenBis([&] { return !dia.TimerDia1.Enabled(); }, "the slide clock stopped"));
}

// In picture mode the user hides the slide counter by clicking it; the number stays kept.
TEST_F(DiaFensterNutzerExklusiv, ZaehlerImBildmodusPerKlickAusUndEin)
{
    auto& dia = Oeffnen(32);
    auto& trans = kit::Fenster<Form2_DiaFensterTrans>();
    ASSERT_TRUE(WartenBis([&] { return trans.Loaded() && !trans.Timer1.Enabled() && dia.Label1.Visible(); },
                          "the first slide and its counter"));
    const std::wstring zahl = dia.Label1.Caption();
    // Two points of the label, apart by more than a double click allows.
    auto punkt = [&](int viertel) {
        POINT p{kit::TwipsZuPixelX(dia.Label1.Left() + dia.Label1.Width() * viertel / 4),
                kit::TwipsZuPixelY(dia.Label1.Top() + dia.Label1.Height() / 2)};
        ClientToScreen(dia.hWnd(), &p);
        return p;
    };
    ASSERT_GT(punkt(3).x - punkt(1).x, GetSystemMetrics(SM_CXDOUBLECLK));
    {
        Mausklick aus(punkt(1));
        EXPECT_TRUE(WartenBis([&] { return dia.Label1.Tag == zahl; }, "the counter hidden"));
    }
    EXPECT_EQ(dia.Label1.Caption(), L"   ");
    Mausklick ein(punkt(3));
    EXPECT_TRUE(WartenBis([&] { return dia.Label1.Caption() == zahl; }, "the counter shown again"));
}

// A fading show: the first Esc ends the show and its overlay, the second the window.
TEST_F(DiaFensterNutzerExklusiv, UeberblendeteSchauEndetMitZweimalEsc)
{
    auto& dia = Oeffnen(30);
    auto& trans = kit::Fenster<Form2_DiaFensterTrans>();
    {
        Tasten f1({{VK_F1}});
        EXPECT_TRUE(WartenBis([&] { return trans.Loaded() && trans.Timer2.Enabled(); }, "the show running"));
    }
    EXPECT_TRUE(WartenBis([&] { return !trans.Timer1.Enabled(); }, "the first fade over"));
    Bildschirmfoto(L"diafenster_ueberblendung");
    SetForegroundWindow(dia.hWnd());
    {
        Tasten esc({{VK_ESCAPE}});
        EXPECT_TRUE(WartenBis([&] { return !trans.Loaded(); }, "the overlay gone"));
    }
    EXPECT_TRUE(dia.Loaded());
    EXPECT_TRUE(dia.PictureMenu.Visible());
    SetForegroundWindow(dia.hWnd());
    Tasten esc({{VK_ESCAPE}});
    EXPECT_TRUE(WartenBis([&] { return !dia.Loaded(); }, "the window closed"));
}

// "[Abbrechen]", the effect list's last row, clicked: the list closes, the effect, the
// button's caption and colour and the stored effect stay as they were.
TEST_F(DiaFensterNutzerExklusiv, EffektlisteAbbrechenMitDerMaus)
{
    auto& dia = Oeffnen(28);
    const std::string seite = Testordner::Inhalt(dia.WebBrowser2->LocationURL());
    {
        Mausklick effekt(Mitte(dia.CommandWeb1(6).hWnd()));
        EXPECT_TRUE(WartenBis([&] { return dia.ComboListView1.Visible(); }, "the effect list"));
    }
    ASSERT_EQ(dia.ComboListView1.ListItems.Count(), 35);
    const kit::ListItem abbrechen = dia.ComboListView1.ListItems(35);
    ASSERT_EQ(abbrechen.SubItems(1), L"[Abbrechen]");
    const POINT zeile = Zeilenmitte(dia.ComboListView1, 35);
    RECT liste{};
    GetWindowRect(dia.ComboListView1.hWnd(), &liste);
    ASSERT_TRUE(PtInRect(&liste, zeile)) << "the last row in sight without scrolling";
    {
        Mausklick klick(zeile);
        EXPECT_TRUE(WartenBis([&] { return !dia.ComboListView1.Visible(); }, "the effect list closed"));
    }
    EXPECT_EQ(dia.Übergangseffekt, 28);
    EXPECT_EQ(dia.CommandWeb1(6).Caption(), L"Effekt 28");
    EXPECT_EQ(dia.CommandWeb1(6).BackColor(), GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(GetSetting(L"Optionen", L"DiaFensterÜbergangseffekt"), L"28");
    EXPECT_EQ(Zeile(), 1);
    EXPECT_EQ(Testordner::Inhalt(dia.WebBrowser2->LocationURL()), seite) << "the slide not written again";
    Bildschirmfoto(L"diafenster_effekt_abbrechen");
}

// The slider dragged with the mouse (pressed on it beside the line that marks its middle,
// moved in steps, released) selects the row it stands for and shows that row's file: a
// middle row, past the last place the last row, past the left end the first.
TEST_F(DiaFensterNutzerExklusiv, SchieberMitDerMausGezogen)
{
    auto& dia = Oeffnen(28);
    kit::Label& schieber = dia.Labelschieber;
    const int breite = schieber.Width(), griff = breite / 4;
    const int schritt = (dia.PictureMenu.Width() - breite) / 3;
    ASSERT_GT(schritt, breite) << "a bar wide enough for the steps";
    const struct {
        int links;  // where the slider's left edge is dragged, in the bar's twips
        int zeile;
        const wchar_t* datei;
    } faelle[] = {
        {2 * schritt, 2, L"b.jpg"},
        {dia.ImageMenu.Width() - breite * 3 / 4, 3, L"c kaputt.jpg"},
        {-griff, 1, L"a.bmp"},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.zeile);
        const int y = schieber.Top() + schieber.Height() / 2;
        const POINT von = Leistenpunkt(dia, schieber.Left() + griff, y);
        const POINT nach = Leistenpunkt(dia, fall.links + griff, y);
        Senden({Mauseingabe(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, von)});
        Halten();
        Senden({Mauseingabe(MOUSEEVENTF_LEFTDOWN)});
        EXPECT_TRUE(WartenBis([&] { return schieber.BorderStyle == 1 && dia.FrameLinie.Visible(); }, "the drag begun"));
        for (int teil = 1; teil <= 4; ++teil) {
            Senden({Mauseingabe(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE,
                                POINT{von.x + (nach.x - von.x) * teil / 4, von.y + (nach.y - von.y) * teil / 4})});
            Halten(std::chrono::milliseconds(50));
        }
        EXPECT_TRUE(WartenBis([&] { return std::abs(schieber.Left() - fall.links) <= 2 * kit::TwipsProPixelX(); },
                              "the slider following the mouse"));
        if (fall.zeile == 2)
            Bildschirmfoto(L"diafenster_schieber");
        Senden({Mauseingabe(MOUSEEVENTF_LEFTUP)});
        EXPECT_TRUE(WartenBis([&] { return Zeile() == fall.zeile && schieber.BorderStyle == 0; }, "the row of the slider"));
        EXPECT_TRUE(WartenBis([&] { return Gezeigt(dia) == ordner / fall.datei; }, "the row's file shown"));
        EXPECT_EQ(schieber.Caption(), std::to_wstring(fall.zeile));
        EXPECT_EQ(dia.LabelPosInfo.Caption(), std::to_wstring(fall.zeile) + L" von 3  " + fall.datei);
        EXPECT_NEAR(schieber.Left(), fall.zeile * (dia.PictureMenu.Width() - breite) / 3, 1)
            << "the slider on its row's place";
    }
}

}  // namespace
