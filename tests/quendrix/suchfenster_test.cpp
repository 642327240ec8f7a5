#include "common/kit/twips.h"
#include "common/runtime/format.h"
#include "common/util/pfade.h"
#include "common/util/texte.h"
#include "shared_windows/kopierer/form2_ordnerdateien.h"
#include "shared_windows/suche/form3_ordnersuche.h"
#include "tests/quendrix/hauptfenster_fixture.h"
#include "tests/support/eigene_einstellungen.h"
#include "tests/support/eingabe.h"
#include "tests/support/papierkorb.h"
#include "tests/support/recording_starter.h"
#include "tests/support/shellbestaetigung.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <regex>

namespace {

// The search window is kept above all others and released again, where it stands.
TEST(Suchfenster, SucheImVordergrundHaeltEsObenOhneEsZuVerschieben)
{
    const EigeneEinstellungen einstellungen;
    Form3_Ordnersuche& suche = kit::Fenster<Form3_Ordnersuche>();
    suche.Show();
    suche.Move(1500, 1200, 4000, 3000);
    RECT vorher{};
    GetWindowRect(suche.hWnd(), &vorher);
    for (const bool ein : {true, false}) {
        SucheImVordergrund(ein);
        EXPECT_EQ((GetWindowLongPtrW(suche.hWnd(), GWL_EXSTYLE) & WS_EX_TOPMOST) != 0, ein);
        RECT jetzt{};
        GetWindowRect(suche.hWnd(), &jetzt);
        EXPECT_TRUE(EqualRect(&jetzt, &vorher));
    }
    suche.Unload();
}

class Suchfensterlauf : public HauptfensterTest {
protected:
    ~Suchfensterlauf() override
    {
        if (suche.Loaded())
            suche.Unload();
    }
    // The index lists lie in the program's temp folder: each test starts without them, as a
    // list left by another test (or an earlier run) would change what a search asks.
    const Umgebung eigenerTemp{L"TMP", basis.Ordner(L"temp")};
    Form3_Ordnersuche& suche = kit::Fenster<Form3_Ordnersuche>();
};

TEST_F(Suchfensterlauf, OeffnenMitAdresseUndLetzterEingabe)
{
    Starten();
    form1->Eingabefeld().Text(basis.Pfad());
    form1->OrdnersucheZeigen();
    ASSERT_TRUE(suche.Loaded());
    EXPECT_EQ(suche.Caption(), Programm().Produktname + L" - Ordner-Datei-Suche");
    EXPECT_EQ(suche.Text1.Text(), basis.Pfad());
    EXPECT_EQ(suche.LabelIndexliste.Caption(), L"Indexliste erstellt  (-Fehlt noch) Aktualisieren?");
    EXPECT_EQ(suche.LabelIndexliste.ForeColor(), RGB(255, 0, 0));
    EXPECT_TRUE(suche.PictureLED.Visible());
    EXPECT_FALSE(suche.PictureLEDb.Visible());
    EXPECT_EQ(suche.ListView2.ColumnHeaders.Count(), 11);
    suche.Text2.Text(L"meine Suche");
    suche.Unload();
    form1->OrdnersucheZeigen();
    EXPECT_EQ(suche.Text2.Text(), L"meine Suche");
}

TEST_F(Suchfensterlauf, SucheOhneListeFragtUndNeinBautNichts)
{
    Starten();
    form1->OrdnersucheZeigen();
    suche.Text2.Text(L"a/b<c");
    dialoge.Erwarte(MsgBoxFrage{L"Liste (noch) nicht gefunden", true, vbYesNoCancel | vbQuestion | vbDefaultButton3}, vbNo);
    suche.SucheStarten();
    EXPECT_EQ(suche.Text2.Text(), L"a\\b*c");
    EXPECT_EQ(GetSetting(L"Recent_OrdnerDateienSuche", L"Recent01"), L"a/b<c");
    EXPECT_FALSE(DateiVorhanden(suche.PfadIndexliste));
    EXPECT_FALSE(suche.Laeuft());
    EXPECT_TRUE(suche.PictureLED.Visible());
    EXPECT_EQ(suche.LabelSuche.Caption(), L"&Suche");
}

// A second start while a search runs only stops it; closing the window during a build
// stops the build unasked, keeps the old list and unloads.
TEST_F(Suchfensterlauf, SchliessenWaehrendDesBausBehaeltDieAlteListe)
{
    Starten();
    form1->OrdnersucheZeigen();
    const std::wstring index = suche.PfadIndexliste;
    TextdateiSchreiben(index, L"alte Liste", true);
    const std::string vorher = Testordner::Inhalt(index);
    bool geschlossen = false;
    suche.Timer1.Timer = [&] {
        if (suche.Laeuft() && !geschlossen) {
            geschlossen = true;
            PostMessageW(suche.hWnd(), WM_CLOSE, 0, 0);
        }
    };
    suche.mnuIndexListeX_Click(0);
    EXPECT_TRUE(geschlossen);
    EXPECT_FALSE(suche.Loaded());
    EXPECT_EQ(Testordner::Inhalt(index), vorher);
    EXPECT_EQ(Testordner::Inhalt(index + L".tmp"), "<fehlt>");
}

// The menu caption of the list's own entry is cut before it is extended: opening the menu
// twice gives the same caption.
TEST_F(Suchfensterlauf, IndexmenueWaechstNicht)
{
    Starten();
    form1->OrdnersucheZeigen();
    suche.mnuIndexListe_Click();
    const std::wstring einmal = suche.mnuIndexListeX(2).Caption();
    suche.mnuIndexListe_Click();
    EXPECT_EQ(suche.mnuIndexListeX(2).Caption(), einmal);
    EXPECT_TRUE(einmal.starts_with(L"Indexliste öffnen..." + std::wstring(10, L' ') + L"Datei: "));
    EXPECT_TRUE(einmal.ends_with(L"(-Fehlt noch)"));
}

// A result row as the search shows it: the name in column 2, the full path in column 3.
kit::ListItem Ergebniszeile(Form3_Ordnersuche& suche, const std::wstring& pfad)
{
    kit::ListItem zeile = suche.ListView2.ListItems.Add(L"", std::to_wstring(suche.ListView2.ListItems.Count() + 1));
    zeile.SubItems(1, DateinameTeil(pfad));
    zeile.SubItems(2, pfad);
    return zeile;
}

// The path box's text goes to the main window's address line in yellow; cancelling the
// clipboard question keeps the search window on top and the used label keeps its border
// until another label is clicked. A path that names nothing stops with its notice.
TEST_F(Suchfensterlauf, PfadUebergabeAnDieAdresszeileUndDenKopierer)
{
    Starten();
    form1->OrdnersucheZeigen();
    suche.Text1.Text(L"kein Pfad");
    dialoge.Erwarte(MsgBoxFrage{L"kein Pfad\r\n\r\nDer Pfad ist kein Ordner und keine Datei. Abbruch.", true}, vbOK);
    EXPECT_EQ(suche.PfadKopieren(), 2);

    const std::wstring datei = basis.Datei(L"brief.txt");
    suche.Text1.Text(datei);
    dialoge.Erwarte(MsgBoxFrage{L"Die Pfadzeile in die Zwischenablage kopieren? (nur Zeile, ohne Inhalt)", true,
                                vbOKCancel | vbQuestion | vbDefaultButton2},
                    vbCancel);
    suche.Label7_MouseUp(4, kit::vbLeftButton);
    EXPECT_EQ(form1->Eingabefeld().Text(), datei);
    EXPECT_EQ(form1->Eingabefeld().BackColor(), RGB(255, 255, 0));
    EXPECT_EQ(suche.Label7(4).BorderStyle, 1);
    EXPECT_TRUE(GetWindowLongPtrW(suche.hWnd(), GWL_EXSTYLE) & WS_EX_TOPMOST);

    suche.Text1.Text(basis.Pfad());
    suche.Label7_MouseUp(6, kit::vbLeftButton);
    Form2_OrdnerDateien& kopierer = kit::Fenster<Form2_OrdnerDateien>();
    EXPECT_TRUE(kopierer.Loaded());
    EXPECT_EQ(kopierer.Eingabefeld.Text(), basis.Pfad());
    EXPECT_EQ(suche.Label7(4).BorderStyle, 0);
    EXPECT_EQ(suche.Label7(6).BorderStyle, 1);
    kopierer.Unload();
}

// The name part of the path is marked, not a folder of the same name.
TEST_F(Suchfensterlauf, DateinameMarkierenMarktDenLetztenTeil)
{
    Starten();
    form1->OrdnersucheZeigen();
    suche.Text1.Text(L"c:\\a\\a");
    suche.DateinameMarkieren();
    suche.Text1.SelStart(3);
    suche.Text1.SelLength(1);
    EXPECT_FALSE(suche.Text1.SelBold());
    suche.Text1.SelStart(5);
    suche.Text1.SelLength(1);
    EXPECT_TRUE(suche.Text1.SelBold());
    EXPECT_EQ(suche.Text1.SelColor(), RGB(0, 0, 255));
}

// The marked row's file goes to the recycle bin and its row stays with the delete icon; a
// file no longer there gives its notice and the cancel sound.
TEST_F(Suchfensterlauf, PapierkorbFuerDieMarkierteDatei)
{
    const ShellBestaetigung bestaetigung;
    Starten();
    form1->OrdnersucheZeigen();
    const std::wstring datei = basis.Datei(L"weg.txt");
    kit::ListItem zeile = Ergebniszeile(suche, datei);
    suche.ListView2.SelectedItem(zeile);
    suche.DateiInPapierkorb();
    EXPECT_FALSE(DateiVorhanden(datei));
    EXPECT_TRUE(papierkorb::Enthaelt(datei));
    EXPECT_EQ(zeile.SmallIcon(), L"LOESCHEN");
    EXPECT_EQ(zeile.Text(), L"");
    EXPECT_TRUE(Gespielt(L"papierkorb"));

    dialoge.Erwarte(MsgBoxFrage{datei + L"\r\n\r\nDatei nicht gefunden."}, vbOK);
    suche.DateiInPapierkorb();
    EXPECT_TRUE(Gespielt(L"abgebrochen"));
}

// Yes copies every result file into the chosen folder + date, each under its parent's
// name; folder rows are skipped, a vanished file is skipped and reported, the originals stay,
// the target is shown.
// No with nothing marked stops.
TEST_F(Suchfensterlauf, SammelKopieKopiertInDenOrdnerMitDatum)
{
    RecordingStarter starter;
    Starten();
    form1->OrdnersucheZeigen();
    basis.Ordner(L"Urlaub");
    basis.Ordner(L"Feier");
    const std::wstring c = basis.Datei(L"Feier\\3.jpg", "drei");
    const std::wstring eins = basis.Datei(L"Urlaub\\1.jpg", "eins"), zwei = basis.Datei(L"Feier\\2.jpg", "zwei");
    for (const std::wstring& pfad : {eins, zwei, c, basis.Pfad() + L"Urlaub\\", basis.Pfad() + L"Feier\\weg.jpg"})
        Ergebniszeile(suche, pfad);
    const std::wstring ziel = basis.Ordner(L"Ziel");

    dialoge.Erwarte(MsgBoxFrage{L"Sammelfunktion", true}, vbNo);
    dialoge.Erwarte(MsgBoxFrage{L"Keine markierten Dateien gefunden. Abbruch."}, vbOK);
    suche.SammelKopieren();

    dialoge.Erwarte(MsgBoxFrage{L"Sammelfunktion", true}, vbYes);
    dialoge.Erwarte(OrdnerFrage{L"Sammelfunktion > Ordner+Datum. Bitte einen Ordner wählen:"}, ziel);
    const ShellBestaetigung bestaetigung;
    dialoge.Erwarte(MsgBoxFrage{L"1 Datei(en) nicht gefunden\r\n(Umbenannt, verschoben, gelöscht...?)"}, vbOK);
    suche.SammelKopieren();
    EXPECT_EQ(dialoge.Offen(), 0u);
    const std::wstring sammel = ziel + FormatDatum(Jetzt(), L"yyyy-mm-dd-ddd") + L"\\";
    EXPECT_EQ(Testordner::Inhalt(sammel + L"Urlaub\\1.jpg"), "eins");
    EXPECT_EQ(Testordner::Inhalt(sammel + L"Feier\\2.jpg"), "zwei");
    EXPECT_EQ(Testordner::Inhalt(sammel + L"Feier\\3.jpg"), "drei");
    EXPECT_EQ(Testordner::Inhalt(eins), "eins");
    ASSERT_FALSE(starter.Aufrufe().empty());
    const StartAufruf& gezeigt = starter.Aufrufe().back();
    const std::wstring aufruf = gezeigt.Datei + L" " + gezeigt.Parameter + L" " + gezeigt.Befehlszeile;
    EXPECT_NE(aufruf.find(sammel.substr(0, sammel.size() - 1)), std::wstring::npos) << qx::Ansi(aufruf);
    EXPECT_FALSE(suche.ProgressBar1.Visible());
}

// The dated target folder cannot be made (a file holds its name): nothing arrives, the
// file is named as not copied, and no folder is opened.
TEST_F(Suchfensterlauf, SammelKopieOhneAnkunftMeldetUndOeffnetNichts)
{
    RecordingStarter starter;
    Starten();
    form1->OrdnersucheZeigen();
    basis.Ordner(L"Urlaub");
    const std::wstring eins = basis.Datei(L"Urlaub\\1.jpg", "eins");
    Ergebniszeile(suche, eins);
    const std::wstring ziel = basis.Ordner(L"Ziel");
    const std::wstring imWeg = basis.Datei(L"Ziel" + FormatDatum(Jetzt(), L"yyyy-mm-dd-ddd"), "im Weg");

    dialoge.Erwarte(MsgBoxFrage{L"Sammelfunktion", true}, vbYes);
    dialoge.Erwarte(OrdnerFrage{L"Sammelfunktion > Ordner+Datum. Bitte einen Ordner wählen:"}, ziel);
    dialoge.Erwarte(MsgBoxFrage{L"1 Datei(en) nicht kopiert:\r\n" + eins + L"\r\n"}, vbOK);
    const ShellBestaetigung bestaetigung;
    suche.SammelKopieren();
    EXPECT_EQ(dialoge.Offen(), 0u);
    EXPECT_TRUE(starter.Aufrufe().empty());
    EXPECT_EQ(Testordner::Inhalt(imWeg), "im Weg");
    EXPECT_EQ(Testordner::Inhalt(eins), "eins");
}

// A click at a point of a window's client area, as a person gives it.
void Klicken(HWND fenster, POINT punkt)
{
    ClientToScreen(fenster, &punkt);
    MausKlick(punkt);
}

using SuchfensterExklusiv = Suchfensterlauf;

// As a new user: the toolbar key "Suche", a file's name and Enter, Yes to building the
// list, Enter again: the file in the first row and its path in the path box.
TEST_F(SuchfensterExklusiv, SucheUeberDieSymbolleisteFindetEineDatei)
{
    Starten();
    const std::wstring name = L"Suchziel" + std::to_wstring(GetCurrentProcessId()) + L".txt";
    const std::wstring ziel = basis.Datei(name);
    form1->Show();
    form1->WindowState(kit::vbMaximized);
    ASSERT_TRUE(WartenBis([&] {
        SetForegroundWindow(form1->hWnd());
        return GetForegroundWindow() == form1->hWnd();
    }, "the main window in front"));
    form1->Eingabefeld().Text(basis.Pfad());

    const kit::Button& knopf = form1->Toolbar1.Buttons(L"Suche");
    ASSERT_TRUE(WartenBis([&] { return knopf.Visible() && knopf.Index() > 0 && knopf.Width() > 0; }, "the key on the bar"));
    POINT mitte{kit::TwipsZuPixelX(knopf.Left() + knopf.Width() / 2), kit::TwipsZuPixelY(knopf.Top() + knopf.Height() / 2)};
    POINT schirm = mitte;
    ClientToScreen(form1->Toolbar1.hWnd(), &schirm);
    ASSERT_EQ(WindowFromPoint(schirm), form1->Toolbar1.hWnd());
    // The main window's start may still rewrite its address line while the button is held:
    // the path box takes what the line shows when the window opens.
    const std::wstring adresse = form1->Eingabefeld().Text();
    Klicken(form1->Toolbar1.hWnd(), mitte);
    ASSERT_TRUE(WartenBis([&] { return suche.Loaded() && suche.Visible(); }, "the search window"));
    EXPECT_EQ(suche.Caption(), Programm().Produktname + L" - Ordner-Datei-Suche");
    EXPECT_THAT(suche.Text1.Text(), testing::AnyOf(adresse, form1->Eingabefeld().Text()));
    EXPECT_EQ(suche.LabelIndexliste.Caption(), L"Indexliste erstellt  (-Fehlt noch) Aktualisieren?");
    EXPECT_EQ(suche.LabelIndexliste.ForeColor(), RGB(255, 0, 0));

    const RECT feld = suche.Text2.PixelRechteck();
    Klicken(suche.hWnd(), {(feld.left + feld.right) / 2, (feld.top + feld.bottom) / 2});
    ASSERT_TRUE(WartenBis([&] { return GetFocus() == suche.Text2.hWnd(); }, "the focus in the search box"));
    SendMessageW(suche.Text2.hWnd(), EM_SETSEL, 0, -1);
    TextTippen(name);
    ASSERT_TRUE(WartenBis([&] { return suche.Text2.Text() == name; }, "the typed name"));
    dialoge.Erwarte(MsgBoxFrage{L"Liste (noch) nicht gefunden", true}, vbYes);
    TasteDruecken(VK_RETURN);
    ASSERT_TRUE(WartenBis([&] { return DateiVorhanden(suche.PfadIndexliste) && !suche.Laeuft(); }, "the index list"));
    EXPECT_NE(Testordner::Inhalt(suche.PfadIndexliste).find(qx::Ansi(name)), std::string::npos);

    suche.Text2.SetFocus();
    TasteDruecken(VK_RETURN);
    ASSERT_TRUE(WartenBis([&] { return suche.Label4.Caption().starts_with(L"Gefunden"); }, "the search's summary"));
    EXPECT_TRUE(std::regex_match(suche.Label4.Caption(),
                                 std::wregex(L"Gefunden: 0 Ordner und 1 Dateien, Dauer 00:00:0\\d")))
        << qx::Ansi(suche.Label4.Caption());
    ASSERT_GE(suche.ListView2.ListItems.Count(), 1);
    EXPECT_EQ(qx::Klein(suche.ListView2.ListItems(1).SubItems(2)), qx::Klein(ziel));
    EXPECT_EQ(qx::Klein(suche.Text1.Text()), qx::Klein(ziel));
    // The search word in the path is blue and bold.
    const int stelle = static_cast<int>(qx::Klein(suche.Text1.Text()).find(qx::Klein(name)));
    suche.Text1.SelStart(stelle);
    suche.Text1.SelLength(static_cast<int>(name.size()));
    EXPECT_EQ(suche.Text1.SelColor(), RGB(0, 0, 255));
    EXPECT_TRUE(suche.Text1.SelBold());
}

// A click on "Suche" while the index list is built by a click on "Index-Liste erneuern?"
// only asks the build to pause: it goes on when the user says so, shows itself as running
// to its end and writes the whole list.
TEST_F(SuchfensterExklusiv, SucheWaehrendDesBausHaeltIhnNurAn)
{
    Starten();
    basis.Ordner(L"Viele");
    for (int i = 0; i < 3000; ++i)
        basis.Datei(L"Viele\\Datei" + std::to_wstring(i) + L".txt");
    const std::wstring name = L"Bauziel" + std::to_wstring(GetCurrentProcessId()) + L".txt";
    basis.Datei(name);
    form1->OrdnersucheZeigen();
    ASSERT_TRUE(WartenBis([&] {
        SetForegroundWindow(suche.hWnd());
        return GetForegroundWindow() == suche.hWnd();
    }, "the search window in front"));
    const auto mitte = [&](const kit::Label& label) {
        const RECT r = label.PixelRechteck();
        POINT punkt{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
        ClientToScreen(suche.hWnd(), &punkt);
        return punkt;
    };

    bool geklickt = false;
    int ticksNachDerFrage = 0;
    std::wstring falsch;
    suche.Timer1.Timer = [&] {
        if (!suche.Laeuft())
            return;
        if (!geklickt) {
            geklickt = true;
            MausKlick(mitte(suche.LabelSuche));
            return;
        }
        if (dialoge.Gefragt().size() < 2)
            return;
        ++ticksNachDerFrage;
        if (suche.LabelSuche.Caption() == L"&Suche" || !suche.PictureLEDb.Visible())
            falsch = suche.LabelSuche.Caption();
    };
    dialoge.Erwarte(MsgBoxFrage{L"Die Indexliste wird aktualisiert", true}, vbYes);
    dialoge.Erwarte(MsgBoxFrage{L"Der Vorgang wurde durch eine Eingabe unterbrochen.", true}, vbOK);
    MausKlick(mitte(suche.LabelIndexliste));
    ASSERT_TRUE(WartenBis([&] { return geklickt && !suche.Laeuft(); }, "the build's end"));
    EXPECT_EQ(dialoge.Offen(), 0u);
    EXPECT_GT(ticksNachDerFrage, 0) << "the build ended before the window was looked at";
    EXPECT_EQ(falsch, L"") << "the run was shown as ended while it ran";
    EXPECT_NE(Testordner::Inhalt(suche.PfadIndexliste).find(qx::Ansi(name)), std::string::npos);
    EXPECT_EQ(suche.LabelSuche.Caption(), L"&Suche");
    EXPECT_TRUE(suche.Label4.Caption().starts_with(L"Durchsucht ")) << qx::Ansi(suche.Label4.Caption());
}

}  // namespace
