#include "tests/quendrix/hauptfenster_fixture.h"

#include "common/kit/fenster.h"
#include "shared_windows/bildbetrachter/form2.h"
#include "tests/quendrix/testbilder.h"
#include "tests/support/bildschirmfoto.h"
#include "tests/support/eingabe.h"
#include "tests/support/eingabefolge.h"

#include <string>

namespace {

class BildbetrachterNutzerExklusiv : public HauptfensterTest {};

// "Diashow..." in the menu "Ansicht" opens the viewer on the address's folder; the arrow
// keys step through its entries.
TEST_F(BildbetrachterNutzerExklusiv, DiashowAusDemMenueUndPfeiltasten)
{
    const std::wstring ordner = basis.Ordner(L"Fotos") + L"\\";
    testbilder::Bmp(ordner + L"a.bmp", 320, 200, 0x3366CC);
    testbilder::Jpeg(ordner + L"b.jpg", 640, 480);
    basis.Datei(L"Fotos\\c kaputt.jpg", "kein Bild");
    Starten();
    form1->Aktualisieren(ordner);
    SetForegroundWindow(form1->hWnd());
    ASSERT_TRUE(WartenBis([&] { return GetForegroundWindow() == form1->hWnd(); }, "the main window in front"));

    // Alt and then A open "Ansicht" on its first entry; up from there wraps to its last
    // entries: the three window places, "Schaltertöne", "Diashow...".
    Tasten menue({{VK_MENU}, {'A'}, {VK_UP}, {VK_UP}, {VK_UP}, {VK_UP}, {VK_UP}, {VK_RETURN}});
    auto& betrachter = kit::Fenster<Form2>();
    ASSERT_TRUE(WartenBis([&] { return betrachter.Loaded() && betrachter.Visible() && betrachter.WebBrowser2; },
                          "the viewer"));
    // The Enter released over the new window does not step it on.
    ASSERT_TRUE(WartenBis([&] { return betrachter.Image1.Tag == ordner + L"a.bmp"; }, "the folder's first entry"))
        << betrachter.Image1.Tag << " " << betrachter.File1.ListCount() << " " << betrachter.ComboDia(1).ListCount();
    EXPECT_EQ(betrachter.StatusBar1.Panels(2).Text(), L"3 von 3");

    SetForegroundWindow(betrachter.hWnd());
    ASSERT_TRUE(WartenBis([&] { return GetForegroundWindow() == betrachter.hWnd(); }, "the viewer in front"));
    {
        Tasten rechts({{VK_RIGHT}});
        EXPECT_TRUE(WartenBis([&] { return betrachter.Image1.Tag == ordner + L"b.jpg"; }, "the next entry"));
    }
    Bildschirmfoto(L"bildbetrachter");
    {
        Tasten rechts({{VK_RIGHT}});
        EXPECT_TRUE(WartenBis([&] { return betrachter.Image1.Tag == ordner + L"c kaputt.jpg"; }, "the damaged entry"));
    }
    Bildschirmfoto(L"bildbetrachter_kaputt");
    Tasten links({{VK_LEFT}, {VK_LEFT}, {VK_LEFT}});  // before the first comes the last
    EXPECT_TRUE(WartenBis([&] { return betrachter.Image1.Tag == ordner + L"a.bmp"; }, "the first entry"));
    EXPECT_TRUE(WartenBis([&] { return betrachter.Image1.Tag == ordner + L"c kaputt.jpg"; }, "the last entry"));

    // The bar's next button wraps to the first entry.
    {
        Mausklick weiter(FensterMitte(betrachter.CommandDia(3).hWnd()));
        EXPECT_TRUE(WartenBis([&] { return betrachter.Image1.Tag == ordner + L"a.bmp"; }, "the first entry again"));
    }

    // The bar's last, middle and first buttons.
    for (const auto& [knopf, eintrag] : {std::pair{4, L"c kaputt.jpg"}, std::pair{2, L"b.jpg"}, std::pair{0, L"a.bmp"}}) {
        Mausklick klick(FensterMitte(betrachter.CommandDia(knopf).hWnd()));
        EXPECT_TRUE(WartenBis([&] { return betrachter.Image1.Tag == ordner + eintrag; }, "the button's entry"));
    }

    // The right button on the shown picture copies it: Yes puts it on the clipboard.
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    CloseClipboard();
    dialoge.Erwarte(MsgBoxFrage{L"Ja = Das Bild im Originalformat kopieren", true}, vbYes);
    MausKlick(FensterMitte(betrachter.PictureWeb.hWnd()), true);
    EXPECT_TRUE(WartenBis([&] { return IsClipboardFormatAvailable(CF_DIB) != FALSE; }, "the picture on the clipboard"));

    // The show button starts the show; Esc stops it and hides the bar.
    {
        Mausklick schau(FensterMitte(betrachter.CommandDia(5).hWnd()));
        EXPECT_TRUE(WartenBis([&] { return betrachter.TimerDia.Enabled(); }, "the show running"));
    }
    SetForegroundWindow(betrachter.hWnd());
    Tasten esc({{VK_ESCAPE}});
    EXPECT_TRUE(WartenBis([&] { return !betrachter.TimerDia.Enabled() && !betrachter.FrameDia.Visible(); },
                          "the show stopped and the bar hidden"));
    betrachter.Unload();
}

}  // namespace
