#include "common/util/arbeitszustand.h"

#include "common/runtime/einstellungen.h"
#include "tests/quendrix/hauptfenster_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// ---- The busy state in the main window ----

// The main window with a folder of more files than a loop handles before it lets messages
// run, and a small folder that the first entry of the remembered-folder menu goes to.
class Beschaeftigt : public HauptfensterTest {
protected:
    Beschaeftigt()
    {
        Starten();
        gross = basis.Ordner(L"Gross") + L"\\";
        for (int i = 0; i < 300; ++i)
            basis.Datei(L"Gross\\Datei " + std::to_wstring(i) + L".txt");
        klein = basis.Ordner(L"Klein") + L"\\";
        for (const wchar_t* name : {L"a.txt", L"b.txt"})
            basis.Datei(std::wstring(L"Klein\\") + name);
        SaveSetting(L"Recent_Ordner", L"Recent01", klein.substr(0, klein.size() - 1));
        form1->Recent_einlesen(1);
        EXPECT_TRUE(StartAbgeschlossen());
    }


    // A click on the remembered small folder, waiting in the queue until a loop lets it through.
    void KlickAufKleinWartet()
    {
        ASSERT_EQ(form1->mnuRecentOrdner(1).Tag, klein.substr(0, klein.size() - 1));
        PostMessageW(form1->hWnd(), WM_COMMAND, MAKEWPARAM(form1->mnuRecentOrdner(1).Id(), 0), 0);
    }

    void ExplorerAnsicht(const std::wstring& ordner)
    {
        form1->Eingabefeld().Text(ordner);
        form1->Label11_Click();
        ASSERT_TRUE(form1->PictureExplo().Visible());
    }

    std::vector<std::wstring> Zeilen()
    {
        std::vector<std::wstring> namen;
        for (int i = 1; i <= form1->ListView1().ListItems.Count(); ++i)
            namen.push_back(form1->ListView1().ListItems(i).Text());
        return namen;
    }

    std::wstring gross, klein;
};

// A folder chosen while another one loads is read after the load, not into it.
TEST_F(Beschaeftigt, EinOrdnerWaehrendDesLadensFolgtNachDemLaden)
{
    ExplorerAnsicht(gross);
    KlickAufKleinWartet();
    form1->Aktualisieren(gross);
    EXPECT_EQ(Zeilen(), (std::vector<std::wstring>{L"a.txt", L"b.txt"}));
    EXPECT_EQ(form1->Eingabefeld().Text(), klein.substr(0, klein.size() - 1));
    EXPECT_EQ(form1->Gespeichert().Caption(), L"2 von 2 Dateien");
}

// A folder chosen while the ranking filter runs over the rows is read after the filter.
TEST_F(Beschaeftigt, EinOrdnerWaehrendDesFilternsFolgtNachDemFiltern)
{
    ExplorerAnsicht(gross);
    form1->Text1b().Text(L"*.txt");
    KlickAufKleinWartet();
    form1->Filtern();
    EXPECT_EQ(Zeilen(), (std::vector<std::wstring>{L"a.txt", L"b.txt"}));
    EXPECT_EQ(form1->Gespeichert().Caption(), L"2 von 2 Dateien");
}

// A folder chosen while the page is collected: the page lists the folder it was asked
// for, then the chosen folder is read.
TEST_F(Beschaeftigt, EinOrdnerWaehrendDesSpeichernsFolgtNachDemSpeichern)
{
    form1->Aktualisieren(gross);
    KlickAufKleinWartet();
    dialoge.Erwarte(MsgBoxFrage{L"Inhalts-Liste im selben Ordner speichern?", true}, vbYes);
    form1->MenuSpeichern(L"");
    const std::string seite = Testordner::Inhalt(gross + L"anfang-quendrix.html");
    EXPECT_NE(seite.find(">Datei 299.txt</a>"), std::string::npos);
    EXPECT_EQ(seite.find(">a.txt</a>"), std::string::npos);
    EXPECT_EQ(form1->File1().Path() + L"\\", klein);
}

// A key pressed while the entries are collected (here: waiting when the collection starts)
// stops the preview or the writer through the cancel rule; the page on disk stays as it
// was, or stays missing, and the edited heading is still offered for saving. The key is
// injected: the test runs alone.
using BeschaeftigtExklusiv = Beschaeftigt;

TEST_F(BeschaeftigtExklusiv, EineTasteBeimSammelnHaeltVorschauUndSchreibenAn)
{
    const std::wstring seite = gross + L"anfang-quendrix.html";
    const struct {
        const char* name;
        std::function<void()> speichern;
    } faelle[] = {
        {"Vorschau", [&] { form1->MenuSpeichern(L""); }},
        {"Schreiben",
         [&] {
             std::wstring pfad = seite;
             form1->OrdnerseiteSpeichern(pfad);
         }},
    };
    for (const bool vorhanden : {true, false}) {
        if (vorhanden)
            basis.Datei(L"Gross\\anfang-quendrix.html", "alt");
        else
            DeleteFileW(seite.c_str());
        for (const auto& fall : faelle) {
            SCOPED_TRACE(std::string(fall.name) + (vorhanden ? ", page there" : ", no page"));
            form1->Aktualisieren(gross);
            ASSERT_TRUE(StartAbgeschlossen());
            form1->Text2.Text(L"Meine Liste");
            dialoge.Erwarte(MsgBoxFrage{L"Abgebrochen!", false, vbInformation}, vbOK);
            {
                const WartendeEingabe taste;
                fall.speichern();
            }
            EXPECT_EQ(dialoge.Offen(), 0u);
            if (vorhanden)
                EXPECT_EQ(Testordner::Inhalt(seite), "alt");
            else
                EXPECT_EQ(GetFileAttributesW(seite.c_str()), INVALID_FILE_ATTRIBUTES);
            EXPECT_TRUE(form1->Textverändert);
            form1->Textverändert = false;
        }
    }
}

using Befehle = HauptfensterTest;

// A command that fails is ended and listed; the window takes the next command at once.
TEST_F(Befehle, EinFehlschlagenderBefehlWirdGelistetUndBeendet)
{
    Starten();
    form1->FehlermeldungEN.clear();
    form1->Befehl(L"Probe", [] { throw std::out_of_range("Zeile 1 von 0"); });
    bool danach = false;
    form1->Befehl(L"Danach", [&] { danach = true; });
    EXPECT_TRUE(danach);
    EXPECT_EQ(form1->FehlermeldungEN, L"9 = Index außerhalb des gültigen Bereichs Probe _");
}

}  // namespace

