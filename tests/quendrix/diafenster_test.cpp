/*
 * Checks the slide show on two levels: the pure rules for alpha steps, wipe sizes, slider rows and
 * helper programs, and the real window with its overlay. The fixture writes picture files to a
 * test folder, lists them in an album list and opens the window on that list. Tests then call the
 * window's handlers directly and read the result from the selected row, the labels, the stored
 * settings and the page file the browser points to. Both windows take the time from the fixture's
 * own clock, so a show moves on only when a test advances it. Settings, list and selection must be
 * ready before the window is shown.
 */
#include "common/kit/fenster.h"
#include "common/kit/twips.h"
#include "common/runtime/einstellungen.h"
#include "common/runtime/format.h"
#include "common/runtime/programm.h"
#include "common/util/fenstereffekte.h"
#include "common/util/leeresfarbbild.h"
#include "common/util/pfade.h"
#include "common/util/textdateien.h"
#include "common/util/texte.h"
#include "shared_windows/diaschau/form2_diafenster.h"
#include "shared_windows/diaschau/effekte.h"
#include "shared_windows/diaschau/form2_diafenstertrans.h"
#include "shared_windows/diaschau/ueberblendung.h"
#include "tests/common/util_testhilfen.h"
#include "tests/quendrix/albumliste.h"
#include "tests/quendrix/testbilder.h"
#include "tests/support/eigene_einstellungen.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/testhost.h"
#include "tests/support/warten.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

namespace {

TEST(Ueberblendung, VorwaertsAufUndAbRueckwaertsNurAb)
{
    // The expected run has 50 values from 5 to 250, the peak 254, then 50 values from 249 down to
    // 4, which makes 101. The tick after alpha 4 returns Ende and adds no value.
    std::vector<int> erwartet;
    for (int a = 5; a <= 250; a += 5)
        erwartet.push_back(a);
    erwartet.push_back(254);
    for (int a = 249; a >= 4; a -= 5)
        erwartet.push_back(a);

    qx::Ueberblendung blende;
    blende.Starten(1);
    std::vector<int> alphas;
    int uebergaben = 0;
    for (auto s = blende.Weiter(); s != qx::Ueberblendung::Schritt::Ende; s = blende.Weiter()) {
        alphas.push_back(blende.Alpha());
        // The comparison counts as 0 or 1, so this adds up the ticks that hand the slide over.
        // Exactly one is expected in a whole fade.
        uebergaben += s == qx::Ueberblendung::Schritt::Uebergabe;
        // Stops the test if the fade never reports its end; otherwise the loop would run for ever.
        ASSERT_LT(alphas.size(), 200u);
    }
    EXPECT_EQ(alphas, erwartet);
    EXPECT_EQ(uebergaben, 1);
    EXPECT_EQ(alphas.size(), 101u) << "51 ticks up, 51 down, the last of which ends the fade";

    // 0 and -1 behave alike: the fade starts at its peak, so the first tick already hands the
    // slide over at 254 and the second shows 249.
    for (int plusMinus : {0, -1}) {
        blende.Starten(plusMinus);
        EXPECT_EQ(blende.Weiter(), qx::Ueberblendung::Schritt::Uebergabe) << "the new slide at once";
        EXPECT_EQ(blende.Alpha(), 254);
        EXPECT_EQ(blende.Weiter(), qx::Ueberblendung::Schritt::Zeigen);
        EXPECT_EQ(blende.Alpha(), 249);
    }
}

// One step is a hundredth of the full area, here 10 across and 5 down. Modes 1 and 2 shrink width
// and height, 3 and 4 grow them, and 0 changes nothing. Shrinking stops at 1, so 5 wide becomes 1
// and not -5; growing stops at the full size, so 995 becomes 1000 and not 1005.
TEST(Ueberblendung, WischerSchrumpftUndWaechstInHundertstelnInnerhalbDerFlaeche)
{
    const SIZE innen{1000, 500};
    struct Fall {
        int modus;
        SIZE vorher, nachher;
    } faelle[] = {
        {0, {1000, 500}, {1000, 500}}, {1, {1000, 500}, {990, 500}}, {1, {5, 500}, {1, 500}},
        {2, {1000, 500}, {1000, 495}}, {2, {1000, 3}, {1000, 1}},    {3, {1, 500}, {11, 500}},
        {3, {995, 500}, {1000, 500}},  {4, {1000, 1}, {1000, 6}},    {4, {1000, 498}, {1000, 500}},
    };
    for (const Fall& f : faelle) {
        const SIZE s = qx::WischerSchritt(f.modus, f.vorher, innen);
        EXPECT_EQ(s.cx, f.nachher.cx) << f.modus << " " << f.vorher.cx;
        EXPECT_EQ(s.cy, f.nachher.cy) << f.modus << " " << f.vorher.cy;
    }
}

TEST(DiaFensterRegeln, HilfsprogrammSchieberUndEffektnummer)
{
    // Both strings must outlive the table below, because its third case keeps the pointer from
    // prog.c_str().
    const std::wstring prog = L"C:\\Programme\\", sys = L"C:\\Windows\\System32\\";
    struct Fall {
        const wchar_t* einstellung;
        std::set<std::wstring> vorhanden;
        std::wstring ergebnis;
    } faelle[] = {
        {L"D:\\Werkzeug\\zeig.exe", {L"D:\\Werkzeug\\zeig.exe"}, L"D:\\Werkzeug\\zeig.exe"},
        {L"D:\\fehlt.exe", {prog + L"zelqor\\zelqor.exe", sys + L"notepad.exe"}, prog + L"zelqor\\zelqor.exe"},
        {prog.c_str(), {sys + L"write.exe", sys + L"mspaint.exe"}, sys + L"write.exe"},
        {L"", {}, sys + L"mspaint.exe"},
    };
    // The configured program wins if it exists, then the one in the program folder, then
    // write.exe, then mspaint.exe. The last is returned even when nothing exists, so the result is
    // never empty here. The third case configures a bare folder, which the lookup does not report
    // as present, so it falls through to write.exe.
    for (const Fall& f : faelle)
        EXPECT_EQ(qx::Hilfsprogramm(f.einstellung, prog, sys, [&](const std::wstring& p) { return f.vorhanden.count(p) > 0; }),
                  f.ergebnis)
            << f.einstellung;

    // A bar of 10,500 twips with a slider of 500 and 10 rows: a step of 1,000.
    struct Schieber {
        // The position is divided by the step and rounded: 600 gives row 1, 4400 gives 4 and 9999
        // gives 10. Less than half a step from the left edge gives 0, no row, while a negative
        // position counts as row 1. Beyond the end, the last row holds.
        double links;
        int zeile;
    } schieber[] = {{-100, 1}, {0, 0}, {400, 0}, {600, 1}, {4400, 4}, {9999, 10}, {10001, 10}};
    for (const Schieber& s : schieber)
        EXPECT_EQ(qx::SchieberZeile(s.links, 10500, 500, 10), s.zeile) << s.links;
    EXPECT_EQ(qx::SchieberZeile(100, 10500, 500, 0), 0) << "an empty list selects nothing";

    // The number is padded to two digits, with three blanks before it and a dot after it.
    EXPECT_EQ(qx::EffektNummer(5), L"   05.");
    EXPECT_EQ(qx::EffektNummer(33), L"   33.");
}

// The slide-show window on a folder of two pictures, a damaged "picture" and a text file;
// its clocks count seconds by a clock the test moves. The window opens maximized over the
// screen, so these run alone.
class DiaFensterExklusiv : public testing::Test {
protected:
    DiaFensterExklusiv()
    {
        testbilder::Bmp(ordner / L"a.bmp", 40, 30, 0x3366CC);
        testbilder::Jpeg(ordner / L"b.jpg", 64, 48);
        // The name says JPEG but the content is plain text, so the file passes by its extension
        // and fails only when decoded.
        ordner.Datei(L"c kaputt.jpg", "kein Bild");
        ordner.Datei(L"d.txt", "Text");
        liste.Load();
        for (const wchar_t* name : {L"a.bmp", L"b.jpg", L"c kaputt.jpg", L"d.txt"})
            liste.ListView1.ListItems.Add(L"", name);
        liste.ListView1.SelectedItem(liste.ListView1.ListItems(1));
        // A zeroed SYSTEMTIME has month 0 and day 0, which is no valid date. The time of day stays
        // at 00:00:00.
        uhr.wYear = 2026;
        uhr.wMonth = 1;
        uhr.wDay = 1;
    }
    // Runs before the members are destroyed. The window holds a pointer to the list view and both
    // clocks read this fixture, so the windows are unloaded first and the list last.
    ~DiaFensterExklusiv() override
    {
        kit::Fenster<Form2_DiaFenster>().Unload();
        kit::Fenster<Form2_DiaFensterTrans>().Unload();
        liste.Unload();
    }

    // As the album editor opens it.
    Form2_DiaFenster& Oeffnen(int effekt, const wchar_t* sekunden = L"2")
    {
        // Effect and duration are stored before Show, because the window takes them from the
        // settings when it opens.
        SaveSetting(L"Optionen", L"DiaFensterÜbergangseffekt", std::to_wstring(effekt));
        SaveSetting(L"Optionen", L"DiaFensterDauerSekunden", sekunden);
        auto& dia = kit::Fenster<Form2_DiaFenster>();
        auto& trans = kit::Fenster<Form2_DiaFensterTrans>();
        // The lambda captures the fixture and reads uhr at each call, so a later change to uhr
        // reaches both windows without setting the hook again.
        dia.Uhr = trans.Uhr = [this] { return uhr; };
        trans.EingabeWartet = [] { return false; };
        dia.AlbumListe = &liste.ListView1;
        dia.PictureWeb1.Tag = ordner.Pfad();
        dia.Show();
        // Show alone is not enough: the album folder is filled in by the activation, and the tests
        // rely on the state that follows it.
        EXPECT_TRUE(WartenBis([&] { return dia.Loaded() && !dia.AlbumOrdner.empty(); }, "the activation"));
        return dia;
    }

    int Zeile() const
    {
        // Rows count from 1, so 0 can stand for no selection.
        const kit::ListItem z = liste.ListView1.SelectedItem();
        return z ? z.Index() : 0;
    }
    // The picture the page of the window's browser shows.
    static std::wstring Gezeigt(Form2_DiaFenster& dia)
    {
        // LocationURL is a plain file path here. The page's file is read and the picture's path
        // taken from its source, so this checks what was written, not what was drawn.
        return qx::SeitenBild(qx::AusAnsi(Testordner::Inhalt(dia.WebBrowser2->LocationURL())));
    }
    // The overlay's fade run to its end tick by tick, as its timer runs it; false when it
    // does not end.
    static bool FadeZuEnde(Form2_DiaFensterTrans& trans)
    {
        // A full forward fade shows 101 alphas and needs one more tick to end, so 300 leaves ample
        // room and still stops a fade that hangs.
        for (int tick = 0; trans.Timer1.Enabled() && tick < 300; ++tick)
            trans.Timer1_Timer();
        return !trans.Timer1.Enabled();
    }
    // One clock second on; waits until the timer has taken it.
    void Sekunde(const kit::Timer& timer)
    {
        // Seconds carry into minutes but minutes do not carry into hours, which is enough for the
        // few seconds a test advances.
        if (++uhr.wSecond == 60) {
            uhr.wSecond = 0;
            ++uhr.wMinute;
        }
        const std::wstring text = FormatDatum(uhr, L"hh:mm:ss");
        // The timer writes the time it has handled into its Tag, so a match means this second was
        // taken. A stopped timer writes no more, hence the second condition: the tick that ends a
        // show, or a call after it, must not wait in vain.
        EXPECT_TRUE(WartenBis([&] { return timer.Tag == text || !timer.Enabled(); }, "the clock's tick"));
    }

    // Members are built in this order and destroyed in reverse, so the test's own settings exist
    // before the host, dialogs, folder and list and outlast them.
    EigeneEinstellungen einstellungen;
    TestHost host;
    ScriptedDialogs dialoge;
    Testordner ordner;
    Albumliste liste;
    SYSTEMTIME uhr{};
};

TEST_F(DiaFensterExklusiv, OeffnetAufDerGewaehltenZeileMitDemGespeichertenEffekt)
{
    auto& dia = Oeffnen(28);
    EXPECT_EQ(dia.Caption(), L"DiaFenster - " + Programm().Produktname);
    EXPECT_EQ(dia.Übergangseffekt, 28);
    EXPECT_EQ(dia.PictureMenuText.Text(), L"2");
    EXPECT_EQ(dia.WebBrowser2->LocationURL(),
              ProgrammTempOrdner(Programm().Produktname) + L"~VorschaufensterAlbum.html");
    EXPECT_EQ(Gezeigt(dia), ordner / L"a.bmp");
    const std::wstring seite = qx::AusAnsi(Testordner::Inhalt(dia.WebBrowser2->LocationURL()));
    // The third line of the page is where the transition tag stands for effects that have one, as
    // the effect list test shows for effect 5.
    EXPECT_EQ(qx::Teilen(seite, L"\r\n")[2], L"") << "effect 28 has no transition";
    EXPECT_NE(seite.find(L"height=\"100%\""), std::wstring::npos);
    EXPECT_EQ(dia.CommandWeb1(6).Caption(), L"Effekt 28");
    EXPECT_EQ(dia.LabelPosInfo.Caption(), L"1 von 4  a.bmp");
    EXPECT_EQ(dia.Labelschieber.Caption(), L"1");
    // Row n stands for effect n - 1: rows 1 to 34 are effects 0 to 33, and row 35 is the cancel
    // entry. Effect 28 is therefore found on row 29.
    EXPECT_EQ(dia.ComboListView1.ListItems.Count(), 35);
    EXPECT_EQ(dia.ComboListView1.ListItems(29).ForeColor(), COLORREF(49152)) << "the current effect green";

    // Stepping stops at both ends; the end's button turns red.
    dia.SchalterKlick(0, kit::vbLeftButton);
    EXPECT_EQ(Zeile(), 1);
    EXPECT_EQ(dia.CommandWeb1(0).BackColor(), RGB(255, 0, 0));
    // Three clicks go from row 1 to row 4; the fourth must leave the selection there.
    for (int i = 0; i < 4; ++i)
        dia.SchalterKlick(7, kit::vbLeftButton);
    EXPECT_EQ(Zeile(), 4);
    EXPECT_EQ(Gezeigt(dia), ordner / L"d.txt");
    EXPECT_EQ(dia.CommandWeb1(7).BackColor(), RGB(255, 0, 0));
    EXPECT_EQ(dia.CommandWeb1(0).BackColor(), GetSysColor(COLOR_BTNFACE));
}

TEST_F(DiaFensterExklusiv, EinDiaVonNSekundenBleibtNPlusEinsUndDieSchauEndetAufDerLetztenZeile)
{
    auto& dia = Oeffnen(25, L"2");
    EXPECT_NE(Testordner::Inhalt(dia.WebBrowser2->LocationURL()).find("height=\"87%\""), std::string::npos);
    dia.SchalterKlick(2, kit::vbLeftButton);
    ASSERT_TRUE(dia.TimerDia1.Enabled());
    const std::wstring start = FormatDatum(uhr, L"hh:mm:ss");
    // The first tick carries the start time. Waiting for it and then zeroing the count gives the
    // loop below a known start, whether or not that tick was counted.
    ASSERT_TRUE(WartenBis([&] { return dia.TimerDia1.Tag == start; }, "the first tick"));
    dia.DiaSekunden = 0;
    for (int zeile = 2; zeile <= 4; ++zeile) {
        // With 2 seconds set, the first and second clock seconds leave the row as it is and the
        // third moves on.
        for (int s = 0; s < 2; ++s) {
            Sekunde(dia.TimerDia1);
            EXPECT_EQ(Zeile(), zeile - 1) << s;
        }
        Sekunde(dia.TimerDia1);
        EXPECT_EQ(Zeile(), zeile);
        EXPECT_EQ(Gezeigt(dia), ordner / dia.AlbumListe->ListItems(zeile).Text());
    }
    EXPECT_TRUE(dia.TimerDia1.Enabled());
    // The last slide also gets its full time before the timer stops. Once it has stopped, Sekunde
    // returns at once.
    for (int s = 0; s < 3; ++s)
        Sekunde(dia.TimerDia1);
    EXPECT_FALSE(dia.TimerDia1.Enabled()) << "the show ends on the last row";
    EXPECT_EQ(Zeile(), 4);
    EXPECT_EQ(dia.CommandWeb1(7).BackColor(), RGB(255, 0, 0));
}

TEST_F(DiaFensterExklusiv, EffektlisteAbbrechenAendertNichtsEineZeileSetztDenEffekt)
{
    auto& dia = Oeffnen(28);
    dia.SchalterKlick(6, kit::vbLeftButton);
    ASSERT_TRUE(dia.ComboListView1.Visible());
    EXPECT_EQ(dia.CommandWeb1(6).BackColor(), RGB(0, 255, 0));
    // The handler goes by the selected row and not by the mouse position, which is 0, 0 in both
    // calls here, so the selection has to be set first.
    dia.ComboListView1.SelectedItem(dia.ComboListView1.ListItems(35));
    dia.ComboListView1.MouseUp(kit::vbLeftButton, 0, 0, 0);
    EXPECT_FALSE(dia.ComboListView1.Visible());
    EXPECT_EQ(dia.Übergangseffekt, 28);
    EXPECT_EQ(GetSetting(L"Optionen", L"DiaFensterÜbergangseffekt"), L"28");

    dia.SchalterKlick(6, kit::vbLeftButton);
    dia.ComboListView1.SelectedItem(dia.ComboListView1.ListItems(6));
    dia.ComboListView1.MouseUp(kit::vbLeftButton, 0, 0, 0);
    EXPECT_EQ(dia.Übergangseffekt, 5);
    EXPECT_EQ(GetSetting(L"Optionen", L"DiaFensterÜbergangseffekt"), L"5");
    // Choosing an effect rewrites the page at once, and the effect's number appears in it as the
    // transition number.
    EXPECT_EQ(qx::Teilen(qx::AusAnsi(Testordner::Inhalt(dia.WebBrowser2->LocationURL())), L"\r\n")[2],
              L"<meta http-equiv=Page-Exit content=\"RevealTrans (Duration=1,Transition=5)\" >");
}

TEST_F(DiaFensterExklusiv, EscMitVerborgenerLeisteZeigtSieEscDanachSchliesst)
{
    auto& dia = Oeffnen(28);
    // Calls the key handlers directly, down and then up, so the window needs neither focus nor the
    // foreground.
    auto taste = [&](int vk) {
        int k = vk;
        dia.Form_KeyDown(k, 0);
        dia.Form_KeyUp(k, 0);
    };
    taste(VK_F11);
    EXPECT_FALSE(dia.PictureMenu.Visible());
    EXPECT_EQ(dia.PictureWeb1.Height(), dia.ScaleHeight()) << "the slide fills the window";
    taste(VK_ESCAPE);
    EXPECT_TRUE(dia.PictureMenu.Visible());
    EXPECT_TRUE(dia.Loaded());
    taste(VK_END);
    EXPECT_EQ(Zeile(), 4);
    taste(VK_HOME);
    EXPECT_EQ(Zeile(), 1);
    // Typed but not confirmed in any way: closing the window is what stores the duration.
    dia.PictureMenuText.Text(L"7");
    taste(VK_ESCAPE);
    EXPECT_FALSE(dia.Loaded());
    EXPECT_EQ(GetSetting(L"Optionen", L"DiaFensterDauerSekunden"), L"7");
    EXPECT_EQ(GetSetting(L"Optionen", L"DiaFensterÜbergangseffekt"), L"28");
}

// The overlay's fade, logged alpha by alpha.
TEST_F(DiaFensterExklusiv, UeberblendungVorUndZurueckMitIhremAlphaVerlauf)
{
    auto& dia = Oeffnen(33);
    auto& trans = kit::Fenster<Form2_DiaFensterTrans>();
    // Opening the window already runs a fade. It has to end before the log is attached, or its
    // alphas would mix with those of the click.
    ASSERT_TRUE(WartenBis([&] { return !trans.Timer1.Enabled(); }, "the first slide shown"));
    std::vector<int> alphas;
    trans.AlphaGesetzt = [&](int a) { alphas.push_back(a); };

    dia.SchalterKlick(7, kit::vbLeftButton);
    EXPECT_EQ(Zeile(), 2);
    EXPECT_EQ(dia.Tag, L"2");
    EXPECT_EQ(trans.PictureWischer.BackColor(), RGB(0, 0, 10)) << "effect 33 fades through near black";
    ASSERT_TRUE(WartenBis([&] { return !trans.Timer1.Enabled(); }, "the fade's end"));
    ASSERT_EQ(alphas.size(), 101u);
    EXPECT_EQ(alphas.front(), 5);
    // Index 50 is the 51st value, the peak, after 50 values from 5 to 250.
    EXPECT_EQ(alphas[50], 254);
    EXPECT_EQ(alphas.back(), 4);
    EXPECT_FALSE(trans.Visible()) << "hidden after the fade";
    EXPECT_EQ(Gezeigt(dia), ordner / L"b.jpg") << "the slide handed to the window below";
    EXPECT_EQ(qx::SeitenBild(qx::AusAnsi(Testordner::Inhalt(trans.WebBrowser2->LocationURL()))), ordner / L"b.jpg");

    // Back from row 1: the last row at once, then only the fade out.
    dia.ZeileWaehlen(1);
    // The log still holds the forward fade, which would spoil the count of the next one.
    alphas.clear();
    dia.SchalterKlick(0, kit::vbLeftButton);
    EXPECT_EQ(Zeile(), 4);
    ASSERT_TRUE(WartenBis([&] { return !trans.Timer1.Enabled(); }, "the fade's end"));
    ASSERT_FALSE(alphas.empty());
    // The backward fade has no rising half: 254 and then 249 down to 4 make 51 values.
    EXPECT_EQ(alphas.front(), 254);
    EXPECT_EQ(alphas.size(), 51u);
    EXPECT_EQ(dia.Caption(), L"4. " + ordner / L"d.txt");
}

TEST_F(DiaFensterExklusiv, BildmodusZeigtNichtLesbareDateienAlsMeldungUndLaeuftWeiter)
{
    auto& dia = Oeffnen(32, L"1");
    auto& trans = kit::Fenster<Form2_DiaFensterTrans>();
    ASSERT_TRUE(WartenBis([&] { return !trans.Timer1.Enabled(); }, "the first slide"));
    EXPECT_TRUE(trans.Image1.Picture()) << "a.bmp decoded";
    EXPECT_FALSE(dia.PictureWeb1.Visible());
    EXPECT_TRUE(dia.Image1.Picture()) << "handed over";
    // The second click follows without waiting for the fade started by the first, so stepping must
    // also work during a fade.
    dia.SchalterKlick(7, kit::vbLeftButton);
    dia.SchalterKlick(7, kit::vbLeftButton);
    EXPECT_EQ(Zeile(), 3);
    EXPECT_FALSE(trans.Image1.Picture());
    EXPECT_EQ(dia.Label1.Caption(), L"3. c kaputt.jpg\r\nEffekt oder Filter ändern für Bildformate: *.jpg;*.bmp");
    ASSERT_TRUE(WartenBis([&] { return !trans.Timer1.Enabled(); }, "the fade runs all the same"));

    // The counter hidden by the user keeps the number in its Tag.
    dia.Label1.Click();
    // With the counter hidden, stepping back to row 2 must change only the Tag. The caption stays
    // three blanks until the next click copies the number back.
    dia.SchalterKlick(0, kit::vbLeftButton);
    EXPECT_EQ(dia.Label1.Caption(), L"   ");
    EXPECT_EQ(dia.Label1.Tag, L" 2 ");
    dia.Label1.Click();
    EXPECT_EQ(dia.Label1.Caption(), L" 2 ");

    // The show clock runs on past the last row to the first.
    dia.SchalterKlick(2, kit::vbLeftButton);
    ASSERT_TRUE(trans.Timer2.Enabled());
    // Read only after the show has started, since the check below asks just for a change of row.
    // With 1 second set, two clock seconds are due before the next slide.
    const int vorher = Zeile();
    Sekunde(trans.Timer2);
    Sekunde(trans.Timer2);
    EXPECT_TRUE(WartenBis([&] { return Zeile() != vorher; }, "the next slide"));
}

// Damaged files under each effect of a range: the window and its overlay go on; a file of
// no bytes is shown as the white picture, and effect 32 names each file it cannot show.
class DiaFensterBeschaedigtExklusiv : public DiaFensterExklusiv, public testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(DiaFensterBeschaedigtExklusiv, DateienInJedemEffekt)
{
    // This one starts as a whole JPEG and is then shortened, so it begins like a real picture,
    // unlike the text file named .bmp.
    ASSERT_TRUE(testbilder::Jpeg(ordner / L"kurz.jpg", 200, 200));
    testbilder::Kuerzen(ordner / L"kurz.jpg", 300);
    ordner.Datei(L"leer.jpg", "");
    // The header claims 60,000 by 60,000, or 3.6 billion pixels, which is more than a signed
    // 32-bit integer holds, and no pixel data follows.
    testbilder::BmpKopfOhnePixel(ordner / L"riesig.bmp", 60000, 60000);
    ordner.Datei(L"text.bmp", "Das ist kein Bild.");
    const wchar_t* namen[] = {L"kurz.jpg", L"leer.jpg", L"riesig.bmp", L"text.bmp"};
    // Replaces the fixture's rows before the window opens, so the page and the position text are
    // built from these four files alone.
    liste.ListView1.ListItems.Clear();
    for (const wchar_t* name : namen)
        liste.ListView1.ListItems.Add(L"", name);
    liste.ListView1.SelectedItem(liste.ListView1.ListItems(1));
    auto& dia = Oeffnen(28);
    auto& trans = kit::Fenster<Form2_DiaFensterTrans>();
    for (int effekt = GetParam().first; effekt <= GetParam().second; ++effekt) {
        // Set directly on the open window, so one window goes through the whole range;
        // ZeileWaehlen then starts each effect from row 1.
        dia.Übergangseffekt = effekt;
        dia.ZeileWaehlen(1);
        // Four clicks on four rows: a fading effect goes 2, 3, 4 and back to 1, while the others
        // reach 4 and stay there.
        for (int schritt = 2; schritt <= 5; ++schritt) {
            dia.SchalterKlick(7, kit::vbLeftButton);
            if (effekt > 28)
                ASSERT_TRUE(FadeZuEnde(trans)) << effekt;
            const int zeile = Zeile();
            // Row 1, the shortened JPEG, is left out of this check; the other three must each be
            // named with row number and file name.
            if (effekt == 32 && zeile > 1)
                EXPECT_EQ(dia.Label1.Caption(), std::to_wstring(zeile) + L". " + namen[zeile - 1]
                                                    + L"\r\nEffekt oder Filter ändern für Bildformate: *.jpg;*.bmp");
            // Row 2 is the file of no bytes. The page then points to the generated white picture
            // instead of the file itself.
            if (effekt == 28 && zeile == 2)
                EXPECT_EQ(Gezeigt(dia), qx::LeeresFarbbild(RGB(255, 255, 255)));
        }
        EXPECT_EQ(Zeile(), effekt > 28 ? 1 : 4) << effekt << ": the fading effects wrap, the others stop";
        EXPECT_TRUE(dia.Loaded());
    }
}

// The page effects, the zoom and the fades, each group a test of its own.
INSTANTIATE_TEST_SUITE_P(Effekte, DiaFensterBeschaedigtExklusiv,
                         testing::Values(std::pair{0, 28}, std::pair{29, 29}, std::pair{30, 31},
                                         std::pair{32, qx::kEffekte - 1}));

}  // namespace
