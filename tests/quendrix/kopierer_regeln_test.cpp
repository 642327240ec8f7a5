/*
 * Checks the copier's rules for filters, sizes, sorting, layout, progress and remembered folders
 * without opening its window. The first groups are pure calculations, run over tables of inputs
 * and expected results. The list tests work on stored settings: they write numbered entries, let
 * the code compact or read them, and compare what is stored or displayed afterwards. In those
 * tests the settings object is created before the first access, and later steps build on the
 * entries left by earlier ones.
 */
#include "common/runtime/einstellungen.h"
#include "shared_windows/kopierer/dateizeilen.h"
#include "shared_windows/kopierer/kopiererlayout.h"
#include "shared_windows/kopierer/merklisten.h"
#include "tests/support/eigene_einstellungen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(KopiererRegeln, FiltertextWirdDateimuster)
{
    // Three blanks give "***"; one pass turns the first two stars into one and leaves the third,
    // hence "**".
    const struct {
        const wchar_t *filter, *muster;
    } faelle[] = {
        {L"", L"*"},
        {L"*.*", L"*.*"},
        {L"brief", L"*brief*"},
        {L"brief mai", L"*brief*mai*"},
        {L"brief   mai", L"*brief**mai*"},  // "**" collapses in one pass only
    };
    for (const auto& f : faelle)
        EXPECT_EQ(qx::Suchmuster(f.filter), f.muster) << f.filter;
}

TEST(KopiererRegeln, GroessenNummernUndEndungen)
{
    // The symbol changes at 500000 bytes and again above 1500000, which itself still counts as
    // medium. Sizes use 1000 bytes per KB, with one decimal for the values below 1000 bytes and
    // none from 1600 on. The digits are padded to ten places, and a longer number is kept whole.
    const struct {
        unsigned long long bytes;
        const wchar_t *punkt, *text, *ziffern;
    } groessen[] = {
        {499999, L"PUNKTKLEIN", L"500 KB", L"0000499999"},
        {500000, L"PUNKTMITTEL", L"500 KB", L"0000500000"},
        {1500000, L"PUNKTMITTEL", L"1.500 KB", L"0001500000"},
        {1500001, L"PUNKTGROSS", L"1.500 KB", L"0001500001"},
        {999, L"PUNKTKLEIN", L"1,0 KB", L"0000000999"},
        {500, L"PUNKTKLEIN", L"0,5 KB", L"0000000500"},
        {1600, L"PUNKTKLEIN", L"2 KB", L"0000001600"},
        {12345678901ULL, L"PUNKTGROSS", L"12.345.679 KB", L"12345678901"},  // past ten digits
    };
    for (const auto& g : groessen) {
        EXPECT_STREQ(qx::Punktsymbol(g.bytes), g.punkt) << g.bytes;
        EXPECT_EQ(qx::KopiererGroesseText(g.bytes), g.text) << g.bytes;
        EXPECT_EQ(qx::BytesText(g.bytes), g.ziffern) << g.bytes;
    }
    // The width comes from the largest number: 1000 has four digits, so the first entry becomes
    // "0001".
    EXPECT_EQ(qx::Eingangsnummer(1, qx::Stellenzahl(1000)), L"0001");
    EXPECT_EQ(qx::Eingangsnummer(1000, qx::Stellenzahl(1000)), L"1000");
    EXPECT_EQ(qx::Eingangsnummer(9, qx::Stellenzahl(9)), L"9");
    // Only the part after the last dot counts, and a name without a dot has no extension.
    EXPECT_EQ(qx::Namensendung(L"archiv.tar.gz"), L"gz");
    EXPECT_EQ(qx::Namensendung(L"liesmich"), L"");
}

TEST(KopiererRegeln, Anzahltext)
{
    EXPECT_EQ(qx::AnzahlText(12, 30, 1500000), L"12 von 30 Datei(en) = 1,5 MB");
    EXPECT_EQ(qx::AnzahlText(0, 30, 0), L"0 von 30 Datei(en) = Filter ändern 0,0 MB");
    EXPECT_EQ(qx::AnzahlText(0, 0, 0), L"0 von 0 Datei(en) = Ordner ändern 0,0 MB");
    EXPECT_EQ(qx::GenauText(1500000), L" Genau: 1.500.000 Bytes");
}

TEST(KopiererRegeln, ZeilenSortierenNachWertenNichtNachText)
{
    kit::ListenModell zeilen;
    // As text "12345678901" would come before "9999999999", because padding stops at ten digits.
    // By value the order is 5, 9999999999, 12345678901, that is d2, d0, d1.
    const unsigned long long bytes[] = {9999999999ULL, 12345678901ULL, 5};
    for (int i = 0; i < 3; ++i) {
        auto z = std::make_unique<qx::Kopiererzeile>();
        z->Text = L"d" + std::to_wstring(i);
        z->Bytes = bytes[i];
        z->Nummer = i + 1;
        zeilen.Hinzufuegen(std::move(z));
    }
    zeilen.SortKey(qx::SortierspalteVonKopf(qx::kKSpalteGroesse));
    zeilen.Sorted(true);
    EXPECT_EQ(zeilen[0].Text, L"d2");
    EXPECT_EQ(zeilen[1].Text, L"d0");
    EXPECT_EQ(zeilen[2].Text, L"d1");  // the eleven digits last, as a number
    EXPECT_EQ(zeilen[2].Spalte(qx::kKSpalteBytes), L"12345678901");
}

TEST(KopiererRegeln, SortierartenJeKnopf)
{
    const struct {
        int modus, spalte;
        bool absteigend;
        int breite2;
    } faelle[] = {{0, 0, false, 0}, {1, 1, true, 2500}, {2, 2, false, 0}, {3, 4, true, 0}, {4, 5, true, 0}};
    // Of these modes only 1 gives the second column a width, a quarter of the 10000 passed in. A
    // mode past the last one yields no value, so callers must test the result before using it.
    for (const auto& f : faelle) {
        const auto art = qx::SortierartVon(f.modus, 10000);
        ASSERT_TRUE(art) << f.modus;
        EXPECT_EQ(art->Spalte, f.spalte) << f.modus;
        EXPECT_EQ(art->Absteigend, f.absteigend) << f.modus;
        EXPECT_EQ(art->Breiten[1], f.breite2) << f.modus;
    }
    EXPECT_FALSE(qx::SortierartVon(5, 10000));
}

TEST(KopiererLayout, RaenderNachDesign)
{
    // The margin is a share of the width and of the height: with 0.012 that is 144 of 12000 and
    // 102 of 8500. Design 1 has its narrow margin only while the switch is 1, and design 6 its
    // wide one only with the last flag set.
    const struct {
        int einAus, design;
        bool quendrix;
        double anteil;
    } faelle[] = {{0, 1, true, 0.02}, {1, 1, true, 0.012}, {1, 6, true, 0.06}, {1, 6, false, 0.02}, {1, 3, true, 0.02}};
    for (const auto& f : faelle) {
        qx::Layouteingabe e{12000, 8500, f.einAus, f.design, f.quendrix};
        e.Schieberbreite = 600;
        const qx::Kopiererlayout k = qx::LayoutBerechnen(e);
        EXPECT_DOUBLE_EQ(k.Mx, 12000 * f.anteil) << f.einAus << "/" << f.design;
        EXPECT_DOUBLE_EQ(k.My, 8500 * f.anteil);
    }
}

TEST(KopiererLayout, ZweiSeitenUndEinzelseite)
{
    qx::Layouteingabe e{12000, 8500};
    e.Schieberbreite = 960;
    e.Leistenhoehe = 360;
    e.Abbrechenbreite = 1400;
    const qx::Kopiererlayout k = qx::LayoutBerechnen(e);
    // The gap between the panes is centred on the middle; pane 2 ends mx before the edge.
    EXPECT_NEAR(k.Seite[0].X + k.Seite[0].Breite + (2 * k.Mx + k.U) / 2, 6000, 1e-6);
    // Rounding errors are allowed for here because the edges are sums of several computed parts.
    EXPECT_NEAR(k.Seite[1].X + k.Seite[1].Breite, 12000 - k.Mx, 1e-6);
    EXPECT_NEAR(k.Panel1, k.Mitte + k.U / 2, 1e-6);
    ASSERT_TRUE(k.Schieber);
    // The divider fills the whole gap: a margin on each side and one unit between them.
    EXPECT_NEAR(k.Schieber->Width, 2 * k.Mx + k.U, 1e-6);
    // Rows: label, bar, tree (2u), label, list (8u), buttons, count, filter.
    const qx::Seitenlayout& s = k.Seite[0];
    // The rows apart from the bar add up to 1 + 2 + 1 + 8 + 1 + 1 + 1 = 15 units, and the bar adds
    // its own 360.
    EXPECT_NEAR(s.Filter.Unten(), k.My + 15 * k.U + 360, 1e-6);
    EXPECT_NEAR(s.Knoepfe[9].Rechts(), s.X + s.Breite, 1e-6);
    EXPECT_NEAR(k.Info.Rechts(), k.Abbrechen.Left - k.Mx, 1e-6);

    // The line dropped near the left edge: pane 1 collapses, pane 2 starts at half the divider.
    e.Linie = 100;
    // 100 lies below twice the divider width, 1920, so only the right pane stays. The left one
    // keeps a width of 1 instead of 0, the right one starts at 960 / 2 = 480, and there is no
    // divider rectangle to read.
    const qx::Kopiererlayout einzel = qx::LayoutBerechnen(e);
    EXPECT_DOUBLE_EQ(einzel.L, 1);
    EXPECT_DOUBLE_EQ(einzel.X0, 480);
    EXPECT_NEAR(einzel.R, 12000 - 2 * einzel.Mx - einzel.U, 1e-6);
    EXPECT_FALSE(einzel.Schieber);
}

TEST(KopiererLayout, EinrastzonenSindStrikt)
{
    // Each snap zone is two divider widths deep, 1920 here. 1919 snaps and 1920 does not; on the
    // other side 10080 does not and 10081 does. A position left of the window still counts as the
    // left zone.
    const double w = 960, breite = 12000;
    EXPECT_EQ(qx::SchieberlageVon(2 * w - 1, w, breite), qx::Schieberlage::NurRechts);
    EXPECT_EQ(qx::SchieberlageVon(2 * w, w, breite), qx::Schieberlage::Beide);
    EXPECT_EQ(qx::SchieberlageVon(breite - 2 * w, w, breite), qx::Schieberlage::Beide);
    EXPECT_EQ(qx::SchieberlageVon(breite - 2 * w + 1, w, breite), qx::Schieberlage::NurLinks);
    EXPECT_EQ(qx::SchieberlageVon(-w / 2, w, breite), qx::Schieberlage::NurRechts);
}

// Steps of 10 move the bar a tenth on and the call reaching the maximum starts it again at
// 10; a larger step sets the bar; a step above 32768 sets a third of it.
TEST(KopiererFortschritt, SchritteUndNeubeginn)
{
    double wert = 10;
    std::vector<double> gezeigt;
    for (int i = 0; i < 9; ++i)
        gezeigt.push_back(wert = qx::Fortschrittswert(wert, 10, 100));
    EXPECT_EQ(gezeigt, (std::vector<double>{20, 30, 40, 50, 60, 70, 80, 90, 10}));

    struct Fall {
        double wert, schritt, maximum, erwartet;
    };
    // Step 0 acts like 10, so 80 becomes 90. A step of 40000 is expected as 32768 / 3, about
    // 10922.67; that fits below a maximum of 20000 but passes 100, where the bar restarts at 10.
    // 34.4 plus 10 gives the whole number 44.
    for (const Fall& f : {Fall{10, 55, 100, 55}, Fall{80, 0, 100, 90}, Fall{10, 100, 100, 10},
                          Fall{10, 40000, 20000, 32768.0 / 3}, Fall{10, 40000, 100, 10}, Fall{34.4, 10, 100, 44}})
        EXPECT_DOUBLE_EQ(qx::Fortschrittswert(f.wert, f.schritt, f.maximum), f.erwartet)
            << f.wert << " step " << f.schritt;
}

namespace {

// Writes the entries from the first to the last number inclusive. The names get two digits,
// "Recent07", but the values keep the bare number.
void Schreiben(const std::wstring& sektion, int von, int bis, const std::wstring& praefix)
{
    for (int i = von; i <= bis; ++i)
        SaveSetting(sektion, L"Recent" + std::wstring(i < 10 ? L"0" : L"") + std::to_wstring(i), praefix + std::to_wstring(i));
}

}  // namespace

TEST(KopiererMerklisten, VerdichtenBehaeltZwanzigMitNeuemZuerst)
{
    EigeneEinstellungen einstellungen;
    // Writes 21 entries for a capacity of 20. "Recent00" is the slot for a new entry: compacting
    // moves it to "Recent01", shifts the others down by one and drops the last, o20.
    Schreiben(L"Recent_OrdnerAB1", 0, 20, L"C:\\o");
    qx::MerklisteVerdichten(L"Recent_OrdnerAB1");
    const auto werte = GetAllSettings(L"Recent_OrdnerAB1");
    ASSERT_EQ(werte.size(), 20u);
    EXPECT_EQ(GetSetting(L"Recent_OrdnerAB1", L"Recent01"), L"C:\\o0");
    EXPECT_EQ(GetSetting(L"Recent_OrdnerAB1", L"Recent20"), L"C:\\o19");
    EXPECT_EQ(GetSetting(L"Recent_OrdnerAB1", L"Recent00"), L"");

    // Case-blind repeats keep the place and spelling of "Recent00".
    SaveSetting(L"Recent_OrdnerAB1", L"Recent00", L"c:\\O1");
    // The new entry goes first, o0 moves to second place, and the old o1 is dropped as its repeat,
    // so o2 comes third. The list still holds 20 entries.
    qx::MerklisteVerdichten(L"Recent_OrdnerAB1");
    EXPECT_EQ(GetSetting(L"Recent_OrdnerAB1", L"Recent01"), L"c:\\O1");
    EXPECT_EQ(GetSetting(L"Recent_OrdnerAB1", L"Recent02"), L"C:\\o0");
    EXPECT_EQ(GetSetting(L"Recent_OrdnerAB1", L"Recent03"), L"C:\\o2");

    qx::MerklisteVerdichten(L"");  // nothing happens
    EXPECT_EQ(GetAllSettings(L"Recent_OrdnerAB1").size(), 20u);
}

TEST(KopiererMerklisten, KeineZahlAlsGroesseVerliertDenNeuenEintragNicht)
{
    EigeneEinstellungen einstellungen;
    // A capacity that is no positive number must not act as zero, or the new entry would be lost
    // in compacting.
    for (const wchar_t* max : {L"x", L"0", L"-3"}) {
        // Cleared in each round, so entries from the round before cannot satisfy the checks.
        DeleteSetting(L"Recent_OrdnerAB1b");
        SaveSetting(L"Optionen", L"RecentAnzahlmax", max);
        SaveSetting(L"Recent_OrdnerAB1b", L"Recent01", L"C:\\alt\\");
        SaveSetting(L"Recent_OrdnerAB1b", L"Recent00", L"C:\\neu\\");
        qx::MerklisteVerdichten(L"Recent_OrdnerAB1b");
        EXPECT_EQ(GetSetting(L"Recent_OrdnerAB1b", L"Recent01"), L"C:\\neu\\") << max;
        EXPECT_EQ(GetSetting(L"Recent_OrdnerAB1b", L"Recent02"), L"C:\\alt\\") << max;
    }
    // With capacity 3, f0 to f2 fill places 1 to 3. "Recent04" keeps the f4 written before, so
    // lowering the capacity does not delete entries.
    SaveSetting(L"Optionen", L"RecentAnzahlmax", L"3");
    Schreiben(L"Recent_Filter", 0, 5, L"f");
    qx::MerklisteVerdichten(L"Recent_Filter");
    EXPECT_EQ(GetSetting(L"Recent_Filter", L"Recent03"), L"f2");
    EXPECT_EQ(GetSetting(L"Recent_Filter", L"Recent04"), L"f4");  // above the capacity: untouched
}

TEST(KopiererMerklisten, MenuetexteUndPaare)
{
    EigeneEinstellungen einstellungen;
    EXPECT_EQ(qx::RecentMenuetext(4, L""), L"4. -");
    EXPECT_EQ(qx::RecentMenuetext(1, L"C:\\Daten\\Bilder\\"), L"1. Bilder\tC:\\Daten\\Bilder\\");
    qx::PaarSchreiben(2, {});
    EXPECT_EQ(qx::PaarMenuetext(2, qx::PaarLesen(2)), L"M2    + \t + ");
    EXPECT_EQ(qx::PlatzVorschau(2, L""), L"M2: noch Leer?");
    // A pair takes two neighbouring entries, the left folder first: pair 1 uses "Recent01" and
    // "Recent02".
    qx::PaarSchreiben(1, {L"C:\\a\\", L"C:\\b\\"});
    EXPECT_EQ(GetSetting(L"Recent_OrdnerMerkerAB", L"Recent01"), L"C:\\a\\");
    EXPECT_EQ(GetSetting(L"Recent_OrdnerMerkerAB", L"Recent02"), L"C:\\b\\");
    EXPECT_EQ(qx::PaarMerkentext(1, qx::PaarLesen(1)), L"1. Merken in M1... a + b\tC:\\a\\ + C:\\b\\");
}

TEST(KopiererMerklisten, AdresslisteBlockeUndDoppelte)
{
    EigeneEinstellungen einstellungen;
    wchar_t temp[MAX_PATH];
    // The temporary folder serves as a path that exists, which the icons checked below depend on.
    GetTempPathW(MAX_PATH, temp);
    const std::wstring ordner = temp;
    qx::Adressquellen quellen;
    quellen.Buch = ordner;

    // A fresh store: blocks 2 to 9 only.
    auto zeilen = qx::AdresszeilenBauen(1, quellen);
    ASSERT_EQ(zeilen.size(), 11u);
    EXPECT_EQ(zeilen[0].Bild, L"ORDNEROFFEN");
    EXPECT_EQ(zeilen[1].Text, L"Öffnen-Liste...");
    EXPECT_EQ(zeilen[1].Pfad, L"Recent_OrdnerAB1");
    EXPECT_EQ(zeilen[8].Pfad, L"Recent_OrdnerMerkenAlbum");
    EXPECT_EQ(zeilen[9].Text, L"Anderen Ordner...");
    EXPECT_EQ(zeilen[10].Text, L"[Abbrechen]");
    EXPECT_TRUE(zeilen[10].Fett);

    // "Recent00" is only the slot for a new entry, so it must not appear in the list.
    SaveSetting(L"Recent_OrdnerAB1", L"Recent00", L"C:\\nie\\");
    SaveSetting(L"Recent_OrdnerAB1", L"Recent01", ordner);
    SaveSetting(L"Recent_Ordner", L"Recent01", ordner);
    SaveSetting(L"Recent_OrdnerMerkerAB", L"Recent01", ordner);
    SaveSetting(L"Recent_OrdnerMerkerAB", L"Recent02", ordner);
    SaveSetting(L"Recent_OrdnerAB1b", L"Recent01", L"C:\\gibtsnicht\\weg\\");
    zeilen = qx::AdresszeilenBauen(1, quellen);
    // The 11 rows of the fresh list plus 4: one for each pane's folder and two for the remembered
    // pair. The folder repeated under "Recent_Ordner" adds none, while the pair keeps both of its
    // equal entries.
    ASSERT_EQ(zeilen.size(), 15u);
    // Cuts off the four characters of "1a. ", leaving the folder name for the comparisons below.
    const std::wstring name = zeilen[0].Text.substr(4);
    EXPECT_EQ(zeilen[0].Text.substr(0, 4), L"1a. ");
    EXPECT_EQ(zeilen[0].Farbe, RGB(0, 0, 255));
    EXPECT_EQ(zeilen[0].Bild, L"ORDNER");
    EXPECT_EQ(zeilen[1].Text, L"1b. weg");
    // The folder does not exist; its row stays in the list but gets a different icon.
    EXPECT_EQ(zeilen[1].Bild, L"FRAGEROT");
    EXPECT_EQ(zeilen[2].Text, L"M. " + name);
    EXPECT_EQ(zeilen[3].Text, L"M. " + name);
    EXPECT_EQ(zeilen[3].Bild, L"GEMERKT");
    EXPECT_EQ(zeilen[4].Bild, L"ORDNEROFFEN");  // "Recent_Ordner" shows it no more

    // Pane 2's list shows its own folders in blue, pane 1's in black.
    const auto rechts = qx::AdresszeilenBauen(2, quellen);
    EXPECT_EQ(rechts[0].Farbe, 0u);

    // Pending input stops the sections at once.
    quellen.EingabeWartet = [] { return true; };
    // Rows already built are not returned either: the result is empty, so a caller must not expect
    // even the closing "[Abbrechen]" row.
    EXPECT_TRUE(qx::AdresszeilenBauen(1, quellen).empty());
}
