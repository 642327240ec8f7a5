#include "tests/quendrix/menuefenster.h"

#include "common/util/groessen.h"
#include "common/util/texte.h"
#include "quendrix/listen/recent.h"

namespace {

using Merklistenmenue = MenueFenster;

struct Liste {
    int index;
    const wchar_t* abschnitt;
    kit::MenuArray quendrix::Form1::*feld;
    const wchar_t* entwurf;  // the caption of the designed item 0
};

const Liste kListen[] = {
    {1, L"Recent_Ordner", &quendrix::Form1::mnuRecentOrdner, L"0. mnuRecentOrdner"},
    {2, L"Recent_Dateien", &quendrix::Form1::mnuRecentMerken, L"0. mnuRecentMerken"},
    {3, L"Recent_Liste", &quendrix::Form1::mnuRecent, L"0. mnuRecent"},
};

std::string Schmal(const std::wstring& text) { return std::string(text.begin(), text.end()); }

// The captions of the loaded items from 1 on.
std::vector<std::wstring> Beschriftungen(const kit::MenuArray& feld)
{
    std::vector<std::wstring> texte;
    for (int i = 1; i <= feld.UBound(); ++i)
        texte.push_back(feld(i).Caption());
    return texte;
}

// Remembering one entry after another: each new one is written to the insert slot and
// the list compacted, the menu follows at once.
TEST_F(Merklistenmenue, JedeListeZeigtIhreEintraegeNachDemVerdichten)
{
    basis.Ordner(L"Neu");
    const std::wstring neuBilder = basis.Ordner(L"Neu\\Bilder");
    basis.Ordner(L"Alt");
    const std::wstring altBilder = basis.Ordner(L"Alt\\Bilder");
    const std::wstring fehlt = basis / L"weg\\nirgends.txt";
    const std::wstring laufwerk = basis.Pfad().substr(0, 2);
    Starten();

    for (const Liste& liste : kListen) {
        SCOPED_TRACE(liste.index);
        kit::MenuArray& feld = (*form1).*liste.feld;
        EXPECT_EQ(feld(0).Caption(), liste.entwurf);
        EXPECT_FALSE(feld(0).Visible());
        // The folder list shows the path after a TAB.
        auto mitPfad = [&](const std::wstring& text, const std::wstring& wert) {
            if (liste.index != 1)
                return text;
            std::wstring pfad = TextMitteKuerzenKlammer(wert, 20, false);
            return text + L"\t (" + pfad + (pfad.ends_with(L'\\') ? L"" : L"\\") + L"..)";
        };

        SaveSetting(liste.abschnitt, L"Recent00", neuBilder);
        form1->Recent_speichern(liste.index);
        EXPECT_EQ(GetSetting(liste.abschnitt, L"Recent01"), neuBilder);
        EXPECT_EQ(Beschriftungen(feld), std::vector<std::wstring>{mitPfad(L"1. Bilder", neuBilder)});
        EXPECT_EQ(feld(1).Tag, neuBilder);
        EXPECT_TRUE(feld(1).Visible());
        EXPECT_TRUE(feld(1).Enabled());

        for (const std::wstring& wert : {altBilder, fehlt}) {
            SaveSetting(liste.abschnitt, L"Recent00", wert);
            form1->Recent_speichern(liste.index);
        }
        EXPECT_EQ(Beschriftungen(feld), (std::vector<std::wstring>{
                                            mitPfad(L"1. nirgends.txt", fehlt), mitPfad(L"2. Bilder", altBilder),
                                            mitPfad(L"3. Bilder  (" + laufwerk + L") [NEU]", neuBilder)}));
        EXPECT_FALSE(feld(1).Enabled());
        EXPECT_TRUE(feld(2).Enabled());
        EXPECT_EQ(feld(3).Tag, neuBilder);
        EXPECT_FALSE(feld(0).Visible());

        // A listed entry written again in other letters moves to the top in its new form.
        SaveSetting(liste.abschnitt, L"Recent00", qx::Gross(neuBilder));
        form1->Recent_speichern(liste.index);
        ASSERT_EQ(feld.UBound(), 3);
        EXPECT_EQ(feld(1).Tag, qx::Gross(neuBilder));
        EXPECT_EQ(feld(2).Tag, fehlt);
        EXPECT_EQ(feld(3).Tag, altBilder);
    }
    // The other lists were left alone.
    EXPECT_EQ(GetSetting(L"Recent_Dateien", L"Recent04"), L"");
}

// The compaction reads as many keys as the menu has items, item 0 included: a gap
// behind them stays, and so does what lies beyond it.
TEST_F(Merklistenmenue, VerdichtenLiestSovieleSchluesselWieDasMenueEintraegeHat)
{
    const std::wstring a = basis.Datei(L"a.txt"), e = basis.Datei(L"e.txt"), x = basis.Datei(L"x.txt");
    SaveSetting(L"Recent_Dateien", L"Recent01", a);
    SaveSetting(L"Recent_Dateien", L"Recent05", e);
    Starten();
    ASSERT_EQ(form1->mnuRecentMerken.Count(), 3);

    SaveSetting(L"Recent_Dateien", L"Recent00", x);
    form1->Recent_speichern(2);
    EXPECT_EQ(GetSetting(L"Recent_Dateien", L"Recent01"), x);
    EXPECT_EQ(GetSetting(L"Recent_Dateien", L"Recent02"), a);
    EXPECT_EQ(GetSetting(L"Recent_Dateien", L"Recent03"), L"");
    EXPECT_EQ(GetSetting(L"Recent_Dateien", L"Recent05"), e);
    EXPECT_EQ(Beschriftungen(form1->mnuRecentMerken),
              (std::vector<std::wstring>{L"1. x.txt", L"2. a.txt", L"3. e.txt"}));
}

TEST_F(Merklistenmenue, StartLiestAlleDreiListenUndRecentAnzahl)
{
    SaveSetting(L"Optionen", L"RecentAnzahl", L"3");
    for (int nr = 1; nr <= 5; ++nr) {
        const std::wstring wert = basis.Datei(L"d" + std::to_wstring(nr) + L".txt");
        for (const Liste& liste : kListen)
            SaveSetting(liste.abschnitt, qx::RecentSchluessel(nr), wert);
    }
    Starten();
    EXPECT_EQ(form1->mnuRecentOrdner.UBound(), 5);
    EXPECT_EQ(form1->mnuRecentMerken.UBound(), 5);
    EXPECT_EQ(Beschriftungen(form1->mnuRecent), (std::vector<std::wstring>{L"1. d1.txt", L"2. d2.txt", L"3. d3.txt"}));

    // A smaller menu reads fewer keys: the hidden ones stay as they were.
    const std::wstring neu = basis.Datei(L"neu.txt");
    SaveSetting(L"Recent_Liste", L"Recent00", neu);
    form1->Recent_speichern(3);
    EXPECT_EQ(Beschriftungen(form1->mnuRecent), (std::vector<std::wstring>{L"1. neu.txt", L"2. d1.txt", L"3. d2.txt"}));
    EXPECT_EQ(GetSetting(L"Recent_Liste", L"Recent04"), basis / L"d3.txt");
    EXPECT_EQ(GetSetting(L"Recent_Liste", L"Recent05"), basis / L"d5.txt");
}

TEST_F(Merklistenmenue, AndererIndexAendertNichts)
{
    Starten();
    for (int index : {0, 4, -1}) {
        SCOPED_TRACE(index);
        form1->Recent_speichern(index);
        form1->Recent_einlesen(index);
    }
    for (const Liste& liste : kListen)
        EXPECT_EQ(((*form1).*liste.feld).Count(), 1);
    EXPECT_TRUE(form1->FehlermeldungEN.empty());
}

// A click on a remembered entry goes there: folders as they are; files and opened
// entries with the filters reset and, in the explorer view, single selection while the
// file is marked.
TEST_F(Merklistenmenue, KlickGehtZumEintrag)
{
    const std::wstring ordner = basis.Ordner(L"Ordner");
    const std::wstring datei = basis.Datei(L"Ordner\\brief.txt");
    SaveSetting(L"Recent_Ordner", L"Recent01", ordner);
    SaveSetting(L"Recent_Dateien", L"Recent01", datei);
    SaveSetting(L"Recent_Liste", L"Recent01", datei);
    SaveSetting(L"Recent_Liste", L"Recent02", ordner);

    struct Fall {
        kit::MenuArray quendrix::Form1::*feld;
        const wchar_t* wert;  // "d" the file, "o" the folder
        bool filterZurueck;
        bool explorer;
        bool einzeln;  // multi-select switched off during the visit
    } const faelle[] = {
        {&quendrix::Form1::mnuRecentOrdner, L"o", false, false, false},
        {&quendrix::Form1::mnuRecentOrdner, L"o", false, true, false},
        {&quendrix::Form1::mnuRecentMerken, L"d", true, false, false},
        {&quendrix::Form1::mnuRecentMerken, L"d", true, true, true},
        {&quendrix::Form1::mnuRecent, L"d", true, true, true},
        {&quendrix::Form1::mnuRecent, L"o", true, true, false},
        {&quendrix::Form1::mnuRecent, L"d", true, false, false},
    };
    Starten();
    for (const auto& fall : faelle) {
        const std::wstring wert = std::wstring(fall.wert) == L"d" ? datei : ordner;
        SCOPED_TRACE(Schmal(wert) + (fall.explorer ? " im Explorer" : ""));
        form1->Umschalten(fall.explorer ? 2 : 1);
        form1->ListView1().MultiSelect(true);
        form1->Text1().Text(L"foto");
        form1->Text1b().Text(L"*.jpg");
        notiert->Aktualisiert.clear();

        kit::MenuArray& feld = (*form1).*fall.feld;
        int index = 1;
        while (feld(index).Tag != wert)
            ++index;
        feld(index).Ausloesen();

        ASSERT_EQ(notiert->Aktualisiert.size(), 1u);
        const auto& aufruf = notiert->Aktualisiert[0];
        EXPECT_EQ(aufruf.Adresse, wert);
        if (fall.filterZurueck) {
            EXPECT_EQ(aufruf.Namensfilter, L"*");
            EXPECT_EQ(aufruf.Endungsfilter, L"*.*");
            EXPECT_EQ(aufruf.Muster, L"**.*");
        } else {
            EXPECT_EQ(aufruf.Namensfilter, L"foto");
            EXPECT_EQ(aufruf.Endungsfilter, L"*.jpg");
        }
        EXPECT_EQ(aufruf.MultiSelect, !fall.einzeln);
        EXPECT_TRUE(form1->ListView1().MultiSelect());
        EXPECT_EQ(form1->Eingabefeld().Text(), wert);
    }
    // Every visit is the newest opened entry.
    EXPECT_EQ(form1->mnuRecent(1).Tag, datei);
    EXPECT_EQ(form1->mnuRecent(2).Tag, ordner);
}

}  // namespace
