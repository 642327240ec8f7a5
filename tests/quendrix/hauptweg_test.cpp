#include "quendrix/form1/form1.h"

#include "common/dialogs/dialoge.h"
#include "common/host/hauptfenster.h"
#include "common/runtime/einstellungen.h"
#include "common/runtime/programm.h"
#include "common/runtime/ressourcen.h"
#include "common/util/pfade.h"
#include "common/util/textdateien.h"
#include "common/util/texte.h"
#include "tests/common/util_testhilfen.h"
#include "tests/quendrix/golden.h"
#include "tests/quendrix/hauptfenster_fixture.h"
#include "tests/support/eigene_einstellungen.h"
#include "tests/support/recording_sound.h"
#include "tests/support/recording_starter.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/warten.h"

#include <gtest/gtest.h>

#include <shlobj.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The main window on a settings tree of the test's own, and a folder with a few files.
class Hauptweg : public HauptfensterTest {
protected:
    Hauptweg()
    {
        Starten();
        ordner = basis.Ordner(L"Hauptweg Fixture") + L"\\";
        for (const wchar_t* name : {L"Alpha.TXT", L"beta.txt", L"Gamma & Delta.doc", L"notiz.txt"})
            basis.Datei(std::wstring(L"Hauptweg Fixture\\") + name);
        leer = basis.Ordner(L"Leer") + L"\\";
    }

    std::vector<std::wstring> Liste() const
    {
        std::vector<std::wstring> namen;
        for (int i = 0; i < form1->File1().ListCount(); ++i)
            namen.push_back(form1->File1().List(i));
        return namen;
    }

    // The entries of the error list (each ends in " _").
    long long Fehlereintraege() const { return AnzahlVorkommen(form1->FehlermeldungEN, L" _"); }

    // The golden page with the running test's product and company names in place of
    // "QXPRODUKT" and "QXFIRMA" (each test runs under a product name of its own).
    static std::string GoldeneSeite(const wchar_t* name)
    {
        std::string text = Testordner::Inhalt(qxtest::GoldenPfad(name));
        const std::pair<std::string, std::wstring> ersetzungen[] = {{"QXPRODUKT", Programm().Produktname},
                                                                   {"QXFIRMA", Programm().Firmenname}};
        for (const auto& [marke, wert] : ersetzungen)
            for (std::size_t stelle; (stelle = text.find(marke)) != std::string::npos;)
                text.replace(stelle, marke.size(), std::string(wert.begin(), wert.end()));
        return text;
    }

    std::wstring ordner, leer;
};

TEST_F(Hauptweg, EinOrdnerFuelltListeTitelUndZuletztGeoeffnete)
{
    // With and without the final backslash the same folder is read.
    for (const std::wstring& adresse : {ordner, ordner.substr(0, ordner.size() - 1)}) {
        SCOPED_TRACE(std::string(adresse.begin(), adresse.end()));
        form1->Aktualisieren(adresse);
        EXPECT_EQ(form1->File1().Path() + L"\\", ordner);
        EXPECT_EQ(Liste(), (std::vector<std::wstring>{L"Alpha.TXT", L"beta.txt", L"Gamma & Delta.doc", L"notiz.txt"}));
        EXPECT_EQ(form1->Label1().Caption(), L"Hauptweg Fixture");
        EXPECT_EQ(form1->Eingabefeld().Text(), ordner.substr(0, ordner.size() - 1));
        EXPECT_EQ(GetSetting(L"Recent_Liste", L"Recent01"), ordner.substr(0, ordner.size() - 1));
        EXPECT_EQ(GetSetting(L"Recent_Liste", L"Recent02"), L"");
        EXPECT_EQ(form1->Gespeichert().Caption(), L"4 von 4 Dateien");
        EXPECT_EQ(form1->Label6.ToolTipText(), ordner + L"Anfang-Quendrix.html...FEHLT (noch).");
        EXPECT_EQ(form1->Text2.Text(), L"Dateien im Ordner");
        EXPECT_FALSE(form1->Textverändert);
    }
}

TEST_F(Hauptweg, EineDateiadresseLiestIhrenOrdner)
{
    form1->Aktualisieren(ordner + L"beta.txt");
    EXPECT_EQ(form1->File1().Path() + L"\\", ordner);
    EXPECT_EQ(form1->Eingabefeld().Text(), ordner + L"beta.txt");
    EXPECT_EQ(GetSetting(L"Recent_Liste", L"Recent01"), ordner + L"beta.txt");
}

TEST_F(Hauptweg, FilterLassenNurPassendeDateienDurch)
{
    form1->Aktualisieren(ordner);
    struct Fall {
        const wchar_t* name;
        const wchar_t* endung;
        const wchar_t* muster;
        std::vector<std::wstring> liste;
    } const faelle[] = {
        {L"*", L"*.txt", L";*.txt*", {L"Alpha.TXT", L"beta.txt", L"notiz.txt"}},
        {L"*", L"*.*", L";*.*", {L"Alpha.TXT", L"beta.txt", L"Gamma & Delta.doc", L"notiz.txt"}},
        {L"b", L"*.txt;*.doc", L";b*.txt;b*.doc*", {L"beta.txt"}},
        {L"*", L"*.pdf", L";*.pdf*", {}},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(std::string(fall.muster, fall.muster + wcslen(fall.muster)));
        form1->Text1().Text(fall.name);
        form1->Text1b().Text(fall.endung);
        EXPECT_EQ(form1->Filtercheck(), fall.muster);
        form1->Filtern();
        EXPECT_EQ(form1->File1().Pattern(), fall.muster);
        EXPECT_EQ(Liste(), fall.liste);
    }
    // Two extension patterns put their number in front of the count text.
    form1->Text1().Text(L"*");
    form1->Text1b().Text(L"*.txt;*.doc");
    form1->Filtern();
    EXPECT_EQ(form1->Gespeichert().Caption(), L"2 Filter = 4 von 4 Dateien");
}

TEST_F(Hauptweg, TippenFiltertNachKurzerZeit)
{
    form1->Aktualisieren(ordner);
    form1->Text1b().Text(L"*.txt");
    EXPECT_TRUE(form1->TimerFilter.Enabled());
    ASSERT_TRUE(WartenBis([&] { return !form1->TimerFilter.Enabled(); }, "the filter timer"));
    EXPECT_EQ(Liste(), (std::vector<std::wstring>{L"Alpha.TXT", L"beta.txt", L"notiz.txt"}));
    EXPECT_EQ(form1->Gespeichert().Caption(), L"*Filt*er*:  3 von 4 Dateien");
}

TEST_F(Hauptweg, SpeichernSchreibtDieSeiteUndGehtZuIhr)
{
    const struct {
        const wchar_t* endungen;
        const wchar_t* golden;
    } faelle[] = {{L"*.*", L"hauptweg_ordner.html"}, {L"*.txt", L"hauptweg_txt.html"}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(std::string(fall.golden, fall.golden + wcslen(fall.golden)));
        form1->Text1b().Text(fall.endungen);
        form1->Aktualisieren(ordner);
        dialoge.Erwarte(MsgBoxFrage{L"Inhalts-Liste im selben Ordner speichern?", true,
                                    vbYesNoCancel | vbQuestion | vbDefaultButton3, form1->Caption() + L" - kurze Vorschau"},
                        vbYes);
        form1->MenuSpeichern(L"");
        const std::wstring seite = ordner + L"anfang-quendrix.html";
        EXPECT_EQ(Testordner::Inhalt(seite), GoldeneSeite(fall.golden));
        EXPECT_EQ(GetSetting(L"Recent_Liste", L"Recent01"), ordner + L"Anfang-Quendrix.html");
        EXPECT_EQ(GetSetting(L"Recent_Liste", L"Recent02"), ordner.substr(0, ordner.size() - 1));
        EXPECT_EQ(form1->Eingabefeld().Text(), ordner + L"Anfang-Quendrix.html");
        EXPECT_EQ(form1->Gespeichert().Caption(), L"...gespeichert");
        EXPECT_EQ(form1->StatusBar1().Panels(1).Text(), ordner + L"Anfang-Quendrix.html ...gespeichert. ");
        EXPECT_TRUE(Gespielt(L"SPEICHERN"));
        EXPECT_EQ(form1->Label6.ToolTipText(), ordner + L"Anfang-Quendrix.html...öffnen?");
        DeleteFileW(seite.c_str());
    }
}

TEST_F(Hauptweg, LeererOrdnerVorschauUndSeite)
{
    form1->Aktualisieren(leer);
    const std::wstring vorschau = L"Eine Datei mit Inhalts-Liste erstellen?\r\n\r\n"
                                  L"Dateien im Ordner\r\n" + std::wstring(30, L'_') + L"\r\n"
                                  L"Ja -  Im selben Fenster öffnen\r\n\r\n"
                                  L"0. Leer mit Filter **.*\r\n"
                                  + std::wstring(30, L'_') + L"\r\n\r\n\r\n\r\n\r\n" + leer
                                  + L"Anfang-Quendrix.html\r\n\r\n0 von 0 Dateien\r\n\r\n"
                                    L"Inhalts-Liste im selben Ordner speichern?\r\n";
    dialoge.Erwarte(MsgBoxFrage{vorschau, false, vbYesNoCancel | vbQuestion | vbDefaultButton3,
                                form1->Caption() + L" - kurze Vorschau"},
                    vbYes);
    form1->MenuSpeichern(L"");
    const std::string seite = Testordner::Inhalt(leer + L"anfang-quendrix.html");
    EXPECT_NE(seite.find("<ol type=1>\r\n"), std::string::npos);
    EXPECT_NE(seite.find("Im SELBEN Fenster \xF6" "ffnen:</font><br>\r\nLeer\r\n</ol>\r\n"), std::string::npos);
    EXPECT_EQ(seite.find("<li>"), std::string::npos);
}

TEST_F(Hauptweg, AbbrechenUndNeinSchreibenNichts)
{
    form1->Aktualisieren(ordner);
    dialoge.Erwarte(MsgBoxFrage{L"Inhalts-Liste im selben Ordner speichern?", true}, vbCancel);
    form1->MenuSpeichern(L"");
    // No in the preview opens the save-as dialog; cancelling it writes nothing.
    dialoge.Erwarte(MsgBoxFrage{L"Inhalts-Liste im selben Ordner speichern?", true}, vbNo);
    dialoge.Erwarte(DateiFrage{true, L"Quendrix speichern",
                               L"Webdatei (*.htm;*.html)|*.htm;*.html|Alle Dateien (*.*)|*.*|",
                               form1->File1().Path(), L"Anfang-Quendrix.html"},
                    std::nullopt);
    form1->MenuSpeichern(L"");
    EXPECT_EQ(Testordner::Inhalt(ordner + L"anfang-quendrix.html"), "<fehlt>");
}

// Save as under a text name: Yes at the ending question writes the page with ".html"
// appended, under the lower-cased path; the source view then opens it in notepad.
TEST_F(Hauptweg, SpeichernUnterMitEndungskorrekturUndQuelltext)
{
    RecordingStarter starter;
    form1->Aktualisieren(ordner);
    const std::wstring gewaehlt = ordner + L"Liste.TXT";
    dialoge.Erwarte(DateiFrage{true}, DateiAuswahl{gewaehlt, 1});
    dialoge.Erwarte(MsgBoxFrage{gewaehlt + L"\r\nDem Dateinamen fehlt die Endung *.html", true,
                                vbYesNoCancel | vbQuestion | vbDefaultButton3},
                    vbYes);
    form1->mnuSpeichernUnter_Click();
    EXPECT_EQ(Testordner::Inhalt(ordner + L"liste.txt.html").substr(0, 31), "<!-- autom. erzeugt vom Program");
    EXPECT_EQ(form1->Eingabefeld().Text(), gewaehlt + L".html");

    // The source of the folder's own page: missing, so it is offered first (Cancel: nothing).
    dialoge.Erwarte(MsgBoxFrage{ordner + L"Anfang-Quendrix.html\r\nEine Quendrix in diesem Ordner fehlt noch.\r\n\r\n"
                                L"Jetzt speichern?",
                                false, vbOKCancel | vbQuestion | vbDefaultButton2, form1->Caption()},
                    vbCancel);
    form1->mnuQuelltext_Click();
    EXPECT_TRUE(starter.Aufrufe().empty());

    TextdateiSchreiben(ordner + L"anfang-quendrix.html", L"alt", true);
    form1->mnuQuelltext_Click();
    ASSERT_FALSE(starter.Aufrufe().empty());
    const auto& aufruf = starter.Aufrufe().front();
    const std::wstring zeile = aufruf.Befehlszeile + aufruf.Datei + aufruf.Parameter;
    EXPECT_NE(zeile.find(L"notepad"), std::wstring::npos);
    EXPECT_NE(zeile.find(L"Anfang-Quendrix.html"), std::wstring::npos);
    EXPECT_TRUE(Gespielt(L"BLUBB"));
}

TEST_F(Hauptweg, EineNichtGefundeneAdresseLaesstAllesStehen)
{
    form1->Aktualisieren(ordner);
    const std::wstring titel = form1->Label1().Caption();
    const std::wstring recent = GetSetting(L"Recent_Liste", L"Recent01");
    const long long fehler = Fehlereintraege();
    const std::wstring adresse = ordner + L"gibtsnicht\\auch nicht";
    form1->Aktualisieren(adresse);
    EXPECT_EQ(form1->File1().Path() + L"\\", ordner);
    EXPECT_EQ(Liste().size(), 4u);
    EXPECT_EQ(form1->Label1().Caption(), titel);
    EXPECT_EQ(GetSetting(L"Recent_Liste", L"Recent01"), recent);
    EXPECT_EQ(GetSetting(L"Recent_Liste", L"Recent02"), L"");
    EXPECT_EQ(Fehlereintraege(), fehler + 1);
    EXPECT_NE(form1->FehlermeldungEN.find(L" Aktualisieren. " + adresse + L", " + ordner), std::wstring::npos);
    EXPECT_EQ(form1->StatusBar1().Panels(1).Text(),
              ordner + L"     [Siehe eingegebene Adresse: Nicht bereit oder nicht gefunden.]");
}

TEST_F(Hauptweg, GeaenderteUeberschriftWirdVorDemOrdnerwechselAngeboten)
{
    form1->Aktualisieren(ordner);
    form1->Text2.Text(L"Meine Liste");
    EXPECT_TRUE(form1->Textverändert);
    dialoge.Erwarte(MsgBoxFrage{L"Überschrift oder Fußnote wurden geändert.\r\n\r\nMeine Liste\r\n", true}, vbCancel);
    form1->Aktualisieren(leer);
    EXPECT_FALSE(form1->Textverändert);
    EXPECT_EQ(form1->File1().Path() + L"\\", leer);
    EXPECT_EQ(form1->Text2.Text(), L"Dateien im Ordner");
}

}  // namespace
