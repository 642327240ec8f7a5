#include "common/kit/twips.h"
#include "shared_windows/webansicht/browserplattform.h"
#include "tests/quendrix/hauptfenster_fixture.h"
#include "tests/support/browserattrappe.h"
#include "tests/support/eingabe.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const MsgBoxFrage kHinweis{L"Die Druckvorschau einer Datei kommt vom Webbrowser des Systems", true, vbInformation};

POINT KnopfMitte(kit::Toolbar& leiste, const std::wstring& key)
{
    const kit::Button& knopf = leiste.Buttons(key);
    POINT mitte{kit::TwipsZuPixelX(knopf.Left() + knopf.Width() / 2), kit::TwipsZuPixelY(knopf.Top() + knopf.Height() / 2)};
    ClientToScreen(leiste.hWnd(), &mitte);
    return mitte;
}

class WebdruckvorschauExklusiv : public HauptfensterTest {};

// The main window with our fake browser control as the platform's control.
class Webdruckvorschau : public HauptfensterTest {
protected:
    ~Webdruckvorschau() override { qx::BrowserplattformSetzen(std::move(vorher)); }

    // Outlives the main window, which the base fixture ends last.
    static inline Browserprotokoll protokoll;
    qx::Browserplattform vorher =
        qx::BrowserplattformSetzen({[] { return false; }, [] { return BrowserattrappeErzeugen(protokoll); }});
};

}  // namespace

// With only the stand-in, the toolbar key and the file menu's entry say that the preview needs the browser.
TEST_F(WebdruckvorschauExklusiv, MitDemErsatzZeigenTasteUndMenueDenHinweis)
{
    Starten();
    ASSERT_FALSE(form1->Explorer.WebBrowser2->Gehostet());
    dialoge.Erwarte(kHinweis, vbOK);
    SetForegroundWindow(form1->hWnd());
    MausKlick(KnopfMitte(form1->Toolbar1, L"Drucken"));
    EXPECT_TRUE(WartenBis([&] { return dialoge.Gefragt().size() == 1; }, "the notice after the click on \"Drucken\""));
    dialoge.Erwarte(kHinweis, vbOK);
    form1->mnuDruckenX_Click(2);
    EXPECT_EQ(dialoge.Gefragt().size(), 2u);
}

// With the control, the address line's file, its escapes decoded, goes into the view and to its print preview.
TEST_F(Webdruckvorschau, MitDemSteuerelementDieVorschauDerAdresse)
{
    Starten();
    ASSERT_TRUE(form1->Explorer.WebBrowser2->Gehostet());
    const std::wstring datei = basis.Datei(L"Brief an Anna.txt");
    form1->Eingabefeld().Text(basis.Pfad() + L"Brief%20an%20Anna.txt");
    protokoll.Navigationen.clear();
    form1->Buttonclick(L"Drucken");
    form1->mnuDruckenX_Click(2);
    EXPECT_EQ(protokoll.Navigationen, (std::vector<std::wstring>{datei, datei}));
    EXPECT_EQ(protokoll.Befehle, (std::vector<OLECMDID>{OLECMDID_PRINTPREVIEW, OLECMDID_PRINTPREVIEW}));
    EXPECT_TRUE(dialoge.Gefragt().empty());
}
