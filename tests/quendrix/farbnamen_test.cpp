/*
 * Tests the colour grid and the window built on it. The first tests call the grid's functions
 * without a window: building the cells, searching them and converting between hex code, number and
 * RGB text. The later ones run the window, which takes its colour from the setting
 * Recent_FarbenNamen when it loads and writes it back on OK. Cells are numbered from 1, while the
 * vector that holds them starts at 0.
 */
#include "common/kit/fenster.h"
#include "common/runtime/einstellungen.h"
#include "common/runtime/programm.h"
#include "shared_windows/farbnamen/farbraster.h"
#include "shared_windows/farbnamen/form2_farbennamen.h"
#include "tests/support/eigene_einstellungen.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/testhost.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Colour source for the pots that makes every one of them white, so results don't depend on saved
// settings.
COLORREF Weiss(int) { return RGB(255, 255, 255); }

// Collects the numbers, counted from 1, of the cells that match the input in the given field, in
// grid order.
std::vector<int> Treffer(Farbfeld feld, const std::wstring& eingabe)
{
    std::vector<int> nummern;
    for (const Farbzelle& zelle : FarbrasterZellen(Weiss))
        if (ZellePasst(zelle, feld, eingabe))
            nummern.push_back(zelle.Nummer);
    return nummern;
}

}  // namespace

TEST(Farbraster, DreizehnMalDreizehnZellenMitToepfenAmEnde)
{
    // The function is asked for the colour of a pot by its cell number, so 150 here turns up at
    // index 149.
    const auto zellen = FarbrasterZellen([](int n) { return n == 150 ? RGB(1, 2, 3) : RGB(255, 255, 255); });
    ASSERT_EQ(zellen.size(), 169u);
    // The side is the smallest square with room for the 145 named colours: 12 * 12 = 144 is one
    // short, 13 * 13 = 169 fits. The 24 cells left over become the pots.
    EXPECT_EQ(Rasterseite(145), 13);
    EXPECT_EQ(zellen[0].Tipp, L"aliceblue");
    EXPECT_EQ(zellen[0].Tag, L"#f0f8ff");
    EXPECT_EQ(zellen[0].Farbe, 16775408u);
    EXPECT_EQ(zellen[144].Tipp, L"yellowgreen");
    EXPECT_FALSE(zellen[144].Topf);
    EXPECT_TRUE(zellen[145].Topf);
    EXPECT_EQ(zellen[145].Nummer, 146);
    EXPECT_EQ(zellen[145].Tipp, L"Farbtopf > re. Maustaste");
    // Pots write their code in capitals, named cells in small letters, as in #f0f8ff above.
    EXPECT_EQ(zellen[145].Tag, L"#FFFFFF");
    EXPECT_EQ(zellen[149].Farbe, RGB(1, 2, 3));
    EXPECT_EQ(zellen[149].Tag, L"#010203");
    EXPECT_EQ(Topfschluessel(169), L"Recent_FarbenNamen169");
}

TEST(Farbraster, SucheNachNameCodeUndWert)
{
    const std::vector<int> blau = Treffer(FeldName, L"Blue");
    EXPECT_EQ(blau.size(), 20u);  // aliceblue ... steelblue: every name with "blue" in it
    for (int n : blau)
        EXPECT_NE(FarbrasterZellen(Weiss)[static_cast<size_t>(n - 1)].Tipp.find(L"blue"), std::wstring::npos);
    EXPECT_EQ(Treffer(FeldName, L"d?rkblue"), (std::vector<int>{22}));  // a wildcard acts as one
    // The # does not tie the match to the start of the code: 00ff may stand anywhere in it, so
    // #0000ff counts as well as #00ffff.
    const std::vector<int> hex = Treffer(FeldHex, L"#00FF");
    for (int n : hex)
        EXPECT_NE(FarbrasterZellen(Weiss)[static_cast<size_t>(n - 1)].Tag.find(L"00ff"), std::wstring::npos);
    EXPECT_EQ(hex.size(), 7u);
    EXPECT_EQ(Treffer(FeldWert, L"16775408"), (std::vector<int>{1}));
    // The typed digits are part of 16777215, the number of white.
    EXPECT_EQ(Treffer(FeldRgb, L"1677721").size(), 25u);  // white and the 24 white pots
}

TEST(Farbraster, Umrechnungen)
{
    struct Fall {
        std::wstring rgbEingabe;
        std::optional<COLORREF> farbe;
    };
    // Spaces, case and the RGB( ) around the numbers don't matter. A part above 255 is cut to 255,
    // while a letter or a count other than three gives no value.
    for (const Fall& f : std::vector<Fall>{{L"RGB(0, 0, 255)", 16711680u},
                                           {L"rgb(255,0,0)", 255u},
                                           {L" 1 , 2 , 3 ", RGB(1, 2, 3)},
                                           {L"RGB(300,0,0)", 255u},
                                           {L"RGB(a,0,0)", std::nullopt},
                                           {L"RGB(1,2)", std::nullopt},
                                           {L"RGB(1,2,3,4)", std::nullopt}})
        EXPECT_EQ(FarbeAusRgbText(f.rgbEingabe), f.farbe) << f.rgbEingabe;

    // Two digits alone fill the red part, giving 255. Six digits are read as red, green, blue, so
    // #0000FF is pure blue: 255 * 65536 = 16711680.
    EXPECT_EQ(FarbeAusHexEingabe(L"ff"), 255u);
    EXPECT_EQ(FarbeAusHexEingabe(L"#0000FF"), 16711680u);
    EXPECT_EQ(FarbeAusHexEingabe(L"zz"), std::nullopt);

    std::wstring hex = L"#FF0000";
    EXPECT_EQ(Farbe_RGBText(hex), L"RGB(255,0,0)");
    // The argument is rewritten in place: the pairs for red and blue change places, because a
    // COLORREF keeps blue in its highest part.
    EXPECT_EQ(hex, L"&H0000FF");
    std::wstring weiss = L"ffffff";
    EXPECT_EQ(Farbe_RGBText(weiss), L"RGB(255,255,255)");
    EXPECT_EQ(RgbText(RGB(240, 248, 255)), L"RGB(240,248,255)");

    const auto zellen = FarbrasterZellen(Weiss);
    std::wstring text = L"FFFFFF";
    EXPECT_EQ(Farbe_HexVergleichNamezurueck(zellen, text), L"white");
    // The lookup also rewrites its argument, adding the # and using small letters. A code that
    // matches no cell returns an empty name.
    EXPECT_EQ(text, L"#ffffff");
    text = L"#00FFFF";
    EXPECT_EQ(Farbe_HexVergleichNamezurueck(zellen, text), L"aqua");  // the first of its colour
    text = L"#123456";
    EXPECT_EQ(Farbe_HexVergleichNamezurueck(zellen, text), L"");
}

namespace {

class FarbnamenFenster : public testing::Test {
protected:
    void SetUp() override
    {
        // Has to be saved before Load, as the window takes its starting colour from here.
        SaveSetting(L"Recent_FarbenNamen", L"Recent_FarbenNamen", std::to_wstring(RGB(240, 248, 255)));
        fenster().Load();
        fenster().Show();
    }
    // Discards the windows, so that the next test gets a newly built one.
    void TearDown() override { kit::FensterVerwerfen(); }
    static Form2_FarbenNamen& fenster() { return kit::Fenster<Form2_FarbenNamen>(); }
    static std::wstring Uebergabe() { return GetSetting(L"Recent_FarbenNamen", L"Recent_FarbenNamen", L""); }

    EigeneEinstellungen einstellungen;
    ScriptedDialogs dialoge;
    TestHost host;
};

}  // namespace

TEST_F(FarbnamenFenster, ZeigtRasterUndUebergebeneFarbe)
{
    Form2_FarbenNamen& f = fenster();
    EXPECT_EQ(f.Caption(), L"Farbnamen - " + Programm().Produktname);
    EXPECT_EQ(f.CommandFN(0).BackColor(), RGB(240, 248, 255));
    // The labels run from 1 to 169 to match the cell numbers; label 0 exists but stays hidden.
    ASSERT_EQ(f.LabelFN.UBound(), 169);
    EXPECT_FALSE(f.LabelFN(0).Visible());
    EXPECT_TRUE(f.LabelFN(145).Visible());
    EXPECT_EQ(f.LabelFN(145).ToolTipText(), L"yellowgreen");
    EXPECT_EQ(f.LabelFN(146).ToolTipText(), L"Farbtopf > re. Maustaste");
    // The cells fill the grid: 13 across, the last one ends within a cell of the edge.
    const RECT letzte = f.LabelFN(169).PixelRechteck();
    const RECT raster = f.PictureFN.PixelRechteck();
    // A right edge beyond twelve thirteenths of the width puts the last cell in the thirteenth
    // column.
    EXPECT_GT(letzte.right, (raster.right - raster.left) * 12 / 13);
    EXPECT_GT(letzte.left, 0);
    EXPECT_EQ(f.CommandFN(1).Caption(), L"&OK");
    EXPECT_EQ(f.CommandFN(2).Caption(), L"&Abbrechen [Esc]");
}

TEST_F(FarbnamenFenster, OkSchreibtDieGewaehlteZelleEscUndAbbrechenNichts)
{
    {
        Form2_FarbenNamen& f = fenster();
        f.LabelFN_MouseUp(102, kit::vbLeftButton);  // navy
        // One click fills every field from the same colour. Navy is 128 in blue alone: 128 * 65536
        // = 8388608.
        EXPECT_EQ(f.CommandFN(0).BackColor(), RGB(0, 0, 128));
        EXPECT_EQ(f.CommandFN(0).Caption(), L"102 >");
        EXPECT_EQ(f.TextFN(0).Text(), L"navy");
        EXPECT_EQ(f.TextFN(1).Text(), L"#000080");
        EXPECT_EQ(f.TextFN(2).Text(), L"8388608");
        EXPECT_EQ(f.TextFN(3).Text(), L"RGB(0,0,128)");
        f.CommandFN_Click(2);
        EXPECT_FALSE(f.Loaded());
        // Selecting a cell changes the window but not the setting; that is left to OK, so after
        // cancelling the old colour still stands.
        EXPECT_EQ(Uebergabe(), std::to_wstring(RGB(240, 248, 255)));
    }
    {
        // The window was unloaded above, so showing it builds it again, with the setting still at
        // its first value.
        fenster().Show();
        Form2_FarbenNamen& f = fenster();
        f.LabelFN_MouseUp(102, kit::vbLeftButton);
        int esc = VK_ESCAPE;
        f.Form_KeyUp(esc, 0);
        EXPECT_FALSE(f.Loaded());
        EXPECT_EQ(Uebergabe(), std::to_wstring(RGB(240, 248, 255)));
    }
    fenster().Show();
    fenster().LabelFN_MouseUp(102, kit::vbLeftButton);
    fenster().CommandFN_Click(1);
    EXPECT_FALSE(fenster().Loaded());
    EXPECT_EQ(Uebergabe(), std::to_wstring(RGB(0, 0, 128)));
}

TEST_F(FarbnamenFenster, RechtsklickAufTopfWaehltUndSpeichertSeineFarbe)
{
    Form2_FarbenNamen& f = fenster();
    // The dialog opens on the pot's present colour, which is white as long as none has been saved
    // for it.
    dialoge.Erwarte(FarbFrage{RGB(255, 255, 255), L"Andere Farbe wählen..."}, RGB(10, 20, 30));
    f.LabelFN_MouseUp(150, kit::vbRightButton);
    EXPECT_EQ(dialoge.Offen(), 0u);
    // The pot's colour is saved under its own key, ending in the cell number. The shared setting
    // stays free for the colour handed back on OK.
    EXPECT_EQ(GetSetting(L"Recent_FarbenNamen", L"Recent_FarbenNamen150", L""), std::to_wstring(RGB(10, 20, 30)));
    EXPECT_EQ(f.LabelFN(150).BackColor(), RGB(10, 20, 30));
    EXPECT_EQ(f.CommandFN(0).BackColor(), RGB(10, 20, 30));
    EXPECT_EQ(f.TextFN(1).Text(), L"#0A141E");
    // A named cell only selects, the dialog stays shut.
    f.LabelFN_MouseUp(1, kit::vbRightButton);
    EXPECT_EQ(f.CommandFN(0).BackColor(), RGB(240, 248, 255));
    // The pot keeps its colour in the next build.
    f.Unload();
    // The rebuilt window can know the colour only from the saved setting.
    fenster().Show();
    EXPECT_EQ(fenster().LabelFN(150).BackColor(), RGB(10, 20, 30));
}

TEST_F(FarbnamenFenster, TippenSuchtImRasterUndRechnetImUmrechnungsmodus)
{
    Form2_FarbenNamen& f = fenster();
    f.TextFN(0).Text(L"blue");
    // Setting the text by itself stands for typing; the search runs when the key is released.
    // Matching cells turn opaque and the others transparent.
    f.TextFN_KeyUp(0);
    EXPECT_EQ(f.LabelFN(1).BackStyle, kit::vbOpaque);          // aliceblue
    EXPECT_EQ(f.LabelFN(2).BackStyle, kit::vbTransparent);     // antiquewhite

    f.LabelUmrechnen_Click();
    EXPECT_EQ(f.LabelUmrechnen.Caption(), L"Umrechnen An");
    EXPECT_FALSE(f.PictureFN.Visible());

    struct Fall {
        int feld;
        std::wstring eingabe, hex, wert, rgb;
    };
    // The field typed into keeps the input as it stands, so "ff" is not completed, while the other
    // fields are worked out from it. The last row gives 255 * 65536 = 16711680 for blue.
    for (const Fall& fall : std::vector<Fall>{{FeldHex, L"ff", L"ff", L"255", L"RGB(255,0,0)"},
                                              {FeldWert, L"16777215", L"#FFFFFF", L"16777215", L"RGB(255,255,255)"},
                                              {FeldRgb, L"RGB(0, 0, 255)", L"#0000FF", L"16711680", L"RGB(0,0,255)"}}) {
        f.TextFN(fall.feld).Text(fall.eingabe);
        f.TextFN_KeyUp(fall.feld);
        EXPECT_EQ(f.TextFN(1).Text(), fall.hex) << fall.eingabe;
        EXPECT_EQ(f.TextFN(2).Text(), fall.wert) << fall.eingabe;
        EXPECT_EQ(f.TextFN(3).Text(), fall.rgb) << fall.eingabe;
        // The decimal value is the COLORREF itself, so it can be compared directly with the colour
        // shown on the button.
        EXPECT_EQ(f.CommandFN(0).BackColor(), static_cast<COLORREF>(std::stoul(fall.wert))) << fall.eingabe;
    }
    f.TextFN(2).Text(L"16777215");
    f.TextFN_KeyUp(FeldWert);
    // Conversion also looks up the name, and the frame around the hidden grid takes on the colour.
    EXPECT_EQ(f.TextFN(0).Text(), L"white");
    EXPECT_EQ(f.PictureFNRahmen.BackColor(), RGB(255, 255, 255));

    f.LabelUmrechnen_Click();
    EXPECT_EQ(f.LabelUmrechnen.Caption(), L"Umrechnen");
    EXPECT_TRUE(f.PictureFN.Visible());
    EXPECT_EQ(f.TextFN(1).Text(), L"#ffffff");  // the remembered code, normalised
    f.CommandFN_Click(1);
    // OK hands back the colour reached by converting, just as it does for a clicked cell.
    EXPECT_EQ(Uebergabe(), L"16777215");
}
