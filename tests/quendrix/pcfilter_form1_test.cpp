#include "tests/quendrix/hauptfenster_fixture.h"

#include "common/kit/controls/listbox.h"
#include "common/util/listenschlange.h"
#include "common/util/texte.h"
#include "quendrix/detailliste/spalten.h"
#include "quendrix/suchliste/suchmaschinenliste.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The main window's search-engine list (in a folder of the test's own), PC filter and
// multi-folder filter list.
class SuchmaschinenlisteFenster : public HauptfensterTest {
protected:
    SuchmaschinenlisteFenster() : temp(L"TMP", hinweise.Pfad()), temp2(L"TEMP", hinweise.Pfad())
    {
        baum.Ordner(L"Texte");
        baum.Ordner(L"Texte\\Alt");
        baum.Datei(L"Texte\\Brief.txt");
        baum.Datei(L"Texte\\Alt\\Notiz.txt");
        baum.Datei(L"Texte\\Bericht.doc", std::string(3000, 'b'));
        baum.Datei(L"liesmich.txt");
        baum.Datei(L"bild.jpg");
        hinweis = hinweise.Datei(L"hinweis-vom-test.txt");
    }
    void Bereit()
    {
        Starten();
        ASSERT_TRUE(StartAbgeschlossen());
        form1->Suchmaschinenliste = liste;
    }

    // Sets the two filters and waits until the filter they set off has run.
    void Filter(const std::wstring& name, const std::wstring& endung)
    {
        form1->Text1().Text(name);
        form1->Text1b().Text(endung);
        ASSERT_TRUE(WartenBis([&] { return !form1->TimerFilter.Enabled(); }, "the filter the typing set off"));
    }

    // Writes the list over the fixture and the given extra lines.
    void ListeSchreiben(int weitereTxt = 0)
    {
        kit::ListBox schlange;
        schlange.Sorted = true;
        qx::Listenschlange wartend(schlange);
        ASSERT_TRUE(qx::SuchlisteSchreiben(liste, {baum.Pfad()}, L"", wartend, L"Quendrix", {}).Geschrieben);
        std::wstring mehr;
        for (int i = 1; i <= weitereTxt; ++i)
            mehr += baum.Pfad() + L"Viele\\Datei" + std::to_wstring(i) + L".txt\r\n";
        if (!mehr.empty()) {
            ASSERT_FALSE(TextdateiSchreiben(liste, mehr.substr(0, mehr.size() - 2), false).empty());
        }
    }

    // The full paths (column 10) of the detail list's rows.
    std::vector<std::wstring> Detailpfade()
    {
        std::vector<std::wstring> pfade;
        for (int i = 1; i <= form1->ListView1().ListItems.Count(); ++i)
            pfade.push_back(form1->ListView1().ListItems(i).SubItems(qx::kSpalteOrdner));
        std::sort(pfade.begin(), pfade.end());
        return pfade;
    }

    std::vector<std::wstring> Paneltexte()
    {
        std::vector<std::wstring> texte;
        for (int i = 1; i <= form1->ListView2().ListItems.Count(); ++i)
            texte.push_back(form1->ListView2().ListItems(i).Text());
        return texte;
    }

    std::vector<std::wstring> TxtDateien() const
    {
        std::vector<std::wstring> pfade = {baum / L"Texte\\Alt\\Notiz.txt", baum / L"Texte\\Brief.txt",
                                           baum / L"liesmich.txt"};
        std::sort(pfade.begin(), pfade.end());
        return pfade;
    }

    Testordner baum, hinweise;
    Umgebung temp, temp2;  // the temp folder, one of the reader's hint folders, is the test's own
    std::wstring hinweis;
    Testordner ablage;
    const std::wstring liste = ablage / L"Suchmaschine.txt";
};

// The tree node reads the list with both filters and the hint folders; nothing found leaves
// the two rows that invite a new list.
TEST_F(SuchmaschinenlisteFenster, BaumknotenLiestListeUndHinweisordner)
{
    Bereit();
    ListeSchreiben();
    Filter(L"*", L"*.txt");
    form1->Treeview1_Klick(L"PC-FILTER");
    const std::vector<std::wstring> pfade = Detailpfade();
    std::vector<std::wstring> ausDerListe, ausHinweisen;
    for (const std::wstring& pfad : pfade)
        (pfad.rfind(baum.Pfad(), 0) == 0 ? ausDerListe : ausHinweisen).push_back(pfad);
    EXPECT_EQ(ausDerListe, TxtDateien());
    EXPECT_NE(std::find(ausHinweisen.begin(), ausHinweisen.end(), hinweis), ausHinweisen.end());
    for (const std::wstring& pfad : ausHinweisen)
        EXPECT_NE(qx::Klein(pfad).find(L".txt"), std::wstring::npos) << std::string(pfad.begin(), pfad.end());
    EXPECT_EQ(form1->Gespeichert().Caption(), std::to_wstring(pfade.size()) + L" Zeilen mit PC-Filter");
    EXPECT_EQ(form1->Label1().Caption(), L"\r\nPC-FILTER");
    EXPECT_EQ(form1->Eingabefeld().Text(), liste);

    Filter(L"*nirgends*", L"*.txt");
    form1->Treeview1_Klick(L"PC-FILTER");
    ASSERT_EQ(form1->ListView1().ListItems.Count(), 2);
    EXPECT_EQ(form1->ListView1().ListItems(1).Text(), L"Leer mit Filter *nirgends**.txt");
    EXPECT_EQ(form1->ListView1().ListItems(1).SmallIcon(), L"ICONFRAGE");
    EXPECT_EQ(form1->ListView1().ListItems(2).Text().rfind(L"Suchmaschinen-Liste neu einlesen? (Verändert: ", 0), 0u);
    EXPECT_NE(form1->ListView1().ListItems(2).Text().find(L", vor 0 Tag(en))"), std::wstring::npos);
}

// The detail list's "PC-FILTER" address lists exactly the list's .txt files; a file deleted
// since the list was written gets the question mark and the tip.
TEST_F(SuchmaschinenlisteFenster, AdresseListetDieTxtDateienDerListe)
{
    Bereit();
    ListeSchreiben();
    DeleteFileW((baum / L"liesmich.txt").c_str());
    Filter(L"*", L"*.txt");
    dialoge.Erwarte(MsgBoxFrage{L"Tipp: Suchmaschinen-Liste aktualisieren", false, vbInformation}, vbOK);  // a small list
    form1->DetaillisteLaden(L"PC-FILTER");
    EXPECT_EQ(Detailpfade(), TxtDateien());
    for (int i = 1; i <= form1->ListView1().ListItems.Count(); ++i) {
        const kit::ListItem zeile = form1->ListView1().ListItems(i);
        EXPECT_EQ(zeile.SmallIcon(), zeile.Text() == L"liesmich.txt" ? L"ICONFRAGE" : L"ICONTEXT");
    }
    EXPECT_EQ(form1->Gespeichert().Caption(), L"PC-Filter: 3 Dateien ?-Tipp: Suchmaschinen-Liste neu einlesen");
    EXPECT_EQ(form1->ListView1().ColumnHeaders(1).Text(), L"PC-Filter: Datei - Filter " + form1->File1().Pattern());
}

// The list menu's PC filter adds at most 30 hits per pattern and the limit row.
TEST_F(SuchmaschinenlisteFenster, ListenmenueHoechstensDreissigTreffer)
{
    Bereit();
    ListeSchreiben(40);
    Filter(L"*", L"*.txt");
    int nr = 10;
    form1->mnuRecentlisten_Click(nr);
    const std::vector<std::wstring> texte = Paneltexte();
    const long treffer = std::count_if(texte.begin(), texte.end(), [&](const std::wstring& t) {
        return t.find(L". " + baum.Pfad()) != std::wstring::npos;
    });
    EXPECT_EQ(treffer, 30);
    EXPECT_NE(std::find(texte.begin(), texte.end(), L"Filter  **.txt"), texte.end());
    EXPECT_NE(std::find(texte.begin(), texte.end(),
                        L"Mehr als 30 Suchergebnisse. Tipp: Filter genauer eingeben wie z.B. c:*Fil*ter*.txt"),
              texte.end());
    EXPECT_NE(std::find(texte.begin(), texte.end(), L"Mehr im PC-Filter links im Verzeichnisbaum unter ARBEITSPLATZ."),
              texte.end());
}

// A cancel flag set when the writing starts (as Esc leaves it) asks; OK keeps the old list
// byte for byte and says so.
TEST_F(SuchmaschinenlisteFenster, AbbruchLaesstAlteListeStehen)
{
    Bereit();
    TextdateiSchreiben(liste, L"alte Liste", true);
    const std::string alt = Testordner::Inhalt(liste);
    TextdateiSchreiben(liste + L".tmp", L"Rest", true);
    dialoge.Erwarte(MsgBoxFrage{L"Abbrechen?\r\n", false, vbOKCancel | vbQuestion | vbDefaultButton2}, vbOK);
    form1->Abgebrochen = true;
    std::wstring filter;
    form1->SuchmaschinenlisteErstellen(liste, filter);
    EXPECT_EQ(filter, L"*.*");
    EXPECT_EQ(Testordner::Inhalt(liste), alt);
    const std::vector<std::wstring> texte = Paneltexte();
    EXPECT_NE(std::find(texte.begin(), texte.end(), L"ABGEBROCHEN! Die Suchergebnisse wurden nicht notiert."),
              texte.end());
    // The left-over file of an earlier run was replaced by this run's.
    EXPECT_NE(Testordner::Inhalt(liste + L".tmp").find("Suchmaschine: "), std::string::npos);
    EXPECT_TRUE(Gespielt(L"ABGEBROCHEN"));
}

// The filter search through a folder: two patterns, the counts, and the total size where
// the placeholder stood.
TEST_F(SuchmaschinenlisteFenster, FilterOrdnerListeMitZweiMustern)
{
    Bereit();
    form1->File1().Pattern(L"*.txt;*.doc");
    dialoge.Erwarte(OrdnerFrage{}, baum.Pfad());
    int nr = 12;
    form1->mnuRecentlisten_Click(nr);
    ASSERT_GE(form1->ListView2().ListItems.Count(), 1);
    EXPECT_EQ(form1->ListView2().ListItems(1).Text(),
              L"Ergebnis: 4 Dateien (3 KB) aus dem Ordner mit 2 Unterordnern.  Filter = *.txt;*.doc");
    EXPECT_EQ(form1->List2().ListCount(), 4);
}

}  // namespace
