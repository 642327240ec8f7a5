#include "common/kit/controls/picturebox.h"
#include "common/kit/form.h"
#include "common/kit/twips.h"
#include "shared_windows/webansicht/browserplattform.h"
#include "shared_windows/webansicht/browserseite.h"
#include "shared_windows/webansicht/navigationsschutz.h"
#include "shared_windows/webansicht/webansicht.h"
#include "tests/common/util_testhilfen.h"
#include "tests/support/browserattrappe.h"
#include "tests/support/eingabe.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/warten.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// EnumChildWindows visits nested windows as well as direct children, so the count covers all
// descendants. The callback captures nothing and gets the counter through the LPARAM; returning
// TRUE keeps the enumeration going.
int Kindfenster(HWND eltern)
{
    int anzahl = 0;
    EnumChildWindows(
        eltern,
        [](HWND, LPARAM zaehler) {
            ++*reinterpret_cast<int*>(zaehler);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&anzahl));
    return anzahl;
}

// A client rectangle starts at 0,0, so comparing those of two windows compares their sizes, not
// their places on the screen.
RECT Innen(HWND fenster)
{
    RECT innen{};
    GetClientRect(fenster, &innen);
    return innen;
}

bool Gleich(const RECT& a, const RECT& b) { return EqualRect(&a, &b) != FALSE; }

// A web view on a picture box of a form of the test's own, with our fake browser control as
// the platform's control and no Wine in sight.
class Webhost : public testing::Test {
protected:
    // Setting a platform hands back the one before it, which is kept for the destructor.
    Webhost()
    {
        form.Show();
        PictureWeb1.Erstellen(form, 100, 100, 4500, 3000);
        vorher = qx::BrowserplattformSetzen({[] { return false; }, [this] { return BrowserattrappeErzeugen(protokoll); }});
    }
    // The body runs before the members go, so the platform function that captured this fixture is
    // replaced while the record it writes to still exists.
    ~Webhost() override { qx::BrowserplattformSetzen(std::move(vorher)); }

    ScriptedDialogs dialoge;
    Testordner basis;
    // Declared before the form and the surface and therefore destroyed after them: a control that
    // ends with its window can still write here.
    Browserprotokoll protokoll;
    kit::Form form;
    kit::PictureBox PictureWeb1;
    qx::Browserplattform vorher;
};

// The same fixture under a second suite name, for the test that needs the foreground window and
// real mouse and key input.
class WebhostExklusiv : public Webhost {};

}  // namespace

// Under Wine the stand-in, elsewhere the control, and the stand-in wherever there is no control.
TEST_F(Webhost, ErsatzUnterWineUndOhneSteuerelementSonstDasSteuerelement)
{
    EXPECT_TRUE(qx::SystemBrowserplattform().UnterWine());  // the tests run under Wine
    const struct {
        bool wine;
        bool steuerelementDa;
        bool gehostet;
    } faelle[] = {
        {true, true, false},
        {true, false, false},
        {false, true, true},
        {false, false, false},
    };
    for (const auto& fall : faelle) {
        // Counts the calls for a control: none under Wine, where the platform is not even asked,
        // and exactly one elsewhere, even if that one yields null.
        int erzeugt = 0;
        qx::BrowserplattformSetzen({[&] { return fall.wine; },
                                    [&]() -> IUnknown* {
                                        ++erzeugt;
                                        return fall.steuerelementDa ? BrowserattrappeErzeugen(protokoll) : nullptr;
                                    }});
        std::unique_ptr<qx::Webansicht> ansicht = qx::WebansichtErstellen(PictureWeb1);
        ASSERT_NE(ansicht, nullptr);
        EXPECT_EQ(ansicht->Gehostet(), fall.gehostet) << fall.wine << fall.steuerelementDa;
        EXPECT_EQ(ansicht->Druckvorschau(), fall.gehostet);
        EXPECT_EQ(erzeugt, fall.wine ? 0 : 1);
        // The view has to end before the count of living controls can be checked.
        ansicht.reset();
        EXPECT_EQ(protokoll.Lebende, 0);
    }
}

TEST_F(Webhost, NavigiertMeldetVorherUndDerSchutzBrichtAb)
{
    std::unique_ptr<qx::Webansicht> ansicht = qx::WebansichtErstellen(PictureWeb1);
    ASSERT_TRUE(ansicht->Gehostet());
    ASSERT_NE(protokoll.Fenster, nullptr);
    EXPECT_EQ(GetParent(protokoll.Fenster), PictureWeb1.hWnd());
    std::vector<std::wstring> gemeldet;
    // The handler notes each address before the guard decides, so refused addresses appear in the
    // list as well.
    ansicht->BeforeNavigate2 = [&](const std::wstring& adresse, bool& cancel) {
        gemeldet.push_back(adresse);
        qx::Navigationsschutz(*ansicht, adresse, cancel);
    };
    const std::wstring seite = basis.Datei(L"seite.html", "<html><body>Seite</body></html>");

    ansicht->Navigate(seite);
    EXPECT_EQ(ansicht->LocationURL(), seite);
    ansicht->Navigate(L"about:blank");
    EXPECT_EQ(ansicht->LocationURL(), L"about:blank");
    // The expected question and its answer are set before Navigate, because the guard asks while
    // the navigation is being announced.
    dialoge.Erwarte(MsgBoxFrage{L"http://beispiel.de/\r\n\r\nVerbindungsaufbau erlauben?\r\n"}, vbCancel);
    ansicht->Navigate(L"http://beispiel.de/");
    // After the refusal the view still reports the page before it, and the control has seen one
    // stop.
    EXPECT_EQ(ansicht->LocationURL(), L"about:blank");
    EXPECT_EQ(protokoll.Stopps, 1);
    dialoge.Erwarte(MsgBoxFrage{L"http://beispiel.de/\r\n\r\nVerbindungsaufbau erlauben?\r\n"}, vbOK);
    ansicht->Navigate(L"http://beispiel.de/");
    EXPECT_EQ(ansicht->LocationURL(), L"http://beispiel.de/");

    // Four addresses were announced but three reached the control: the web address is missing
    // once, for the refused attempt.
    EXPECT_EQ(gemeldet, (std::vector<std::wstring>{seite, L"about:blank", L"http://beispiel.de/", L"http://beispiel.de/"}));
    EXPECT_EQ(protokoll.Navigationen, (std::vector<std::wstring>{seite, L"about:blank", L"http://beispiel.de/"}));
    ansicht->Stop();
    EXPECT_EQ(protokoll.Stopps, 2);
}

TEST_F(Webhost, FolgtDerFlaecheZeigtUnserMenueUndDieDruckvorschau)
{
    std::unique_ptr<qx::Webansicht> ansicht = qx::WebansichtErstellen(PictureWeb1);
    ASSERT_TRUE(ansicht->Gehostet());
    EXPECT_TRUE(Gleich(Innen(protokoll.Fenster), Innen(PictureWeb1.hWnd())));

    // The surface grows: the control follows, and again on Anordnen.
    PictureWeb1.Move(100, 100, 6000, 4000);
    EXPECT_TRUE(Gleich(Innen(protokoll.Fenster), Innen(PictureWeb1.hWnd())));
    // Cleared so that the single entry expected next can only come from Anordnen, which places the
    // control even though the size has not changed.
    protokoll.Lagen.clear();
    ansicht->Anordnen();
    ASSERT_EQ(protokoll.Lagen.size(), 1u);
    EXPECT_TRUE(Gleich(protokoll.Lagen[0], Innen(PictureWeb1.hWnd())));

    // The right button over the page: our menu where the user clicked, the control's own without a handler.
    SendMessageW(protokoll.Fenster, WM_RBUTTONUP, 0, MAKELPARAM(30, 20));
    EXPECT_EQ(protokoll.EigeneMenues, 1);
    std::vector<POINT> menues;
    ansicht->Kontextmenue = [&](int x, int y) { menues.push_back({x, y}); };
    // The message carries pixels but the handler gets twips; at 96 dpi, 30 and 20 pixels become
    // 450 and 300. The count of the control's own menus stays at 1, so just one menu appears per
    // click.
    SendMessageW(protokoll.Fenster, WM_RBUTTONUP, 0, MAKELPARAM(30, 20));
    ASSERT_EQ(menues.size(), 1u);
    EXPECT_EQ(menues[0].x, kit::PixelZuTwipsX(30));
    EXPECT_EQ(menues[0].y, kit::PixelZuTwipsY(20));
    EXPECT_EQ(protokoll.EigeneMenues, 1);

    EXPECT_TRUE(ansicht->Druckvorschau());
    EXPECT_EQ(protokoll.Befehle, (std::vector<OLECMDID>{OLECMDID_PRINTPREVIEW}));
}

// Each view releases the control, the site and the control's window, whether the view or
// the window ends first.
TEST_F(Webhost, DasEndeGibtAllesFrei)
{
    // The same cycle runs with the fake control and with the system's own, as only the fake one
    // keeps a record while the site count and the child windows can be checked for both.
    const std::function<IUnknown*()> steuerelemente[] = {[this] { return BrowserattrappeErzeugen(protokoll); },
                                                        qx::SystemBrowserplattform().Steuerelement};
    for (const auto& steuerelement : steuerelemente) {
        qx::BrowserplattformSetzen({[] { return false; }, steuerelement});
        // The view dies at the end of each pass, so one surface sees 200 views come and go and
        // anything left behind adds up.
        for (int i = 0; i < 200; ++i) {
            std::unique_ptr<qx::Webansicht> ansicht = qx::WebansichtErstellen(PictureWeb1);
            ASSERT_TRUE(ansicht->Gehostet());
            ansicht->Navigate(L"about:blank");
        }
        EXPECT_EQ(qx::Browserseite::Lebende(), 0);
        EXPECT_EQ(Kindfenster(PictureWeb1.hWnd()), 0);
    }
    EXPECT_EQ(protokoll.Lebende, 0);
    EXPECT_EQ(protokoll.MitSeite, 0);

    // The loop leaves the system's control installed; the record counts only the fake one, so that
    // has to be set again.
    qx::BrowserplattformSetzen({[] { return false; }, [this] { return BrowserattrappeErzeugen(protokoll); }});

    kit::Form zweites;
    kit::PictureBox flaeche;
    zweites.Show();
    flaeche.Erstellen(zweites, 0, 0, 3000, 2000);
    std::unique_ptr<qx::Webansicht> ansicht = qx::WebansichtErstellen(flaeche);
    ASSERT_TRUE(ansicht->Gehostet());
    EXPECT_EQ(protokoll.Lebende, 1);
    // Unloading the form ends the window while the view object still exists. Control and site must
    // go at this point, not when the view is destroyed at the end of the test.
    zweites.Unload();
    EXPECT_EQ(protokoll.Lebende, 0);
    EXPECT_EQ(qx::Browserseite::Lebende(), 0);
    ansicht->Navigate(L"about:blank");  // the view outlives its window and does nothing
    EXPECT_EQ(ansicht->LocationURL(), L"");
}

// A click into the page gives it the keys; the focus given to the surface goes on to the page.
TEST_F(WebhostExklusiv, DieSeiteBekommtFokusUndTasten)
{
    std::unique_ptr<qx::Webansicht> ansicht = qx::WebansichtErstellen(PictureWeb1);
    ASSERT_TRUE(ansicht->Gehostet());
    // The click is aimed at a point on the screen, so the form must be in front to receive it.
    SetForegroundWindow(form.hWnd());
    MausKlick(FensterMitte(protokoll.Fenster));
    // Real input arrives later through the message queue, hence the wait. The test stops if the
    // focus does not come, since the key would then go to another window.
    ASSERT_TRUE(WartenBis([&] { return GetFocus() == protokoll.Fenster; }, "the focus in the page"));
    TasteDruecken(VK_F5);
    EXPECT_TRUE(WartenBis([&] { return protokoll.Tasten == std::vector<WPARAM>{VK_F5}; }, "F5 offered to the page"));

    // The focus first leaves the page; otherwise the next call could pass without the surface
    // handing anything on.
    SetFocus(form.hWnd());
    SetFocus(PictureWeb1.hWnd());
    EXPECT_EQ(GetFocus(), protokoll.Fenster);
}

// The platform's own control as this Wine has it (its engine switched off): placed on the
// surface, it goes to a local page and to "about:blank", reports where it is, asks our sink
// before each navigation and obeys a cancel, and leaves nothing behind.
TEST_F(Webhost, DasSteuerelementDerPlattform)
{
    qx::BrowserplattformSetzen({[] { return false; }, qx::SystemBrowserplattform().Steuerelement});
    std::unique_ptr<qx::Webansicht> ansicht = qx::WebansichtErstellen(PictureWeb1);
    ASSERT_TRUE(ansicht->Gehostet());
    // A lower bound, because a real control may nest further windows inside its own and these are
    // counted too.
    EXPECT_GE(Kindfenster(PictureWeb1.hWnd()), 1);
    std::vector<std::wstring> gemeldet;
    ansicht->BeforeNavigate2 = [&](const std::wstring& adresse, bool& cancel) {
        gemeldet.push_back(adresse);
        qx::Navigationsschutz(*ansicht, adresse, cancel);
    };
    const std::wstring seite = basis.Datei(L"seite.html", "<html><body>Seite</body></html>");
    // Compares only the end, since the control may report a local file in another form than the
    // path it was given. The length check comes first: without it the subtraction would wrap
    // around for an address shorter than the ending.
    const auto endetAuf = [&](const std::wstring& ende) {
        const std::wstring& adresse = ansicht->LocationURL();
        return adresse.size() >= ende.size() && adresse.compare(adresse.size() - ende.size(), ende.size(), ende) == 0;
    };

    ansicht->Navigate(seite);
    // Unlike the fake control, this one may arrive after Navigate has returned, so the address is
    // polled.
    EXPECT_TRUE(WartenBis([&] { return endetAuf(L"seite.html"); }, "the local page as the address"));
    ansicht->Navigate(L"about:blank");
    EXPECT_TRUE(WartenBis([&] { return ansicht->LocationURL() == L"about:blank"; }, "about:blank as the address"));
    // A loopback address, so the test does not depend on a network even if the cancel failed.
    const std::wstring web = L"http://127.0.0.1:9/seite.html";
    dialoge.Erwarte(MsgBoxFrage{web + L"\r\n\r\nVerbindungsaufbau erlauben?\r\n"}, vbCancel);
    ansicht->Navigate(web);
    ansicht->Navigate(seite);
    EXPECT_TRUE(WartenBis([&] { return endetAuf(L"seite.html"); }, "the local page after the cancelled address"));
    EXPECT_EQ(gemeldet, (std::vector<std::wstring>{seite, L"about:blank", web, seite}));

    ansicht->Stop();
    ansicht.reset();
    EXPECT_EQ(qx::Browserseite::Lebende(), 0);
    EXPECT_EQ(Kindfenster(PictureWeb1.hWnd()), 0);
}
