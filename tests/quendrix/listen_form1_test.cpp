/*
 * Tests the list panel of the main window: which rows a menu entry puts there, with which icons
 * and stored paths, and what deleting, remembering and taking over entries does to the settings.
 * Listenfenster adds helpers to the main window fixture that start the program, call a list menu
 * entry and read the panel. Files and remembered entries that a list shows at the start are set up
 * before Bereit. Expected message boxes are queued before the action that raises them, and
 * afterwards rows and settings are compared.
 */
#include "tests/quendrix/einstellungsbaum.h"
#include "tests/quendrix/hauptfenster_fixture.h"

#include "common/kit/controls/menu.h"
#include "common/kit/fenster.h"
#include "common/kit/twips.h"
#include "common/util/texte.h"
#include "quendrix/listen/recent.h"
#include "shared_windows/listendialog/dialogoeffnenliste.h"

#include <functional>
#include <string>
#include <vector>

namespace {

class Listenfenster : public HauptfensterTest {
protected:
    // The helper returns void because ASSERT_TRUE needs that. A failed start ends only this
    // helper; the calling test goes on and reports its own failures.
    void Bereit()
    {
        Starten();
        ASSERT_TRUE(StartAbgeschlossen());
    }

    kit::ListView& Panel() { return form1->ListView2_; }

    // The panel counts rows from 1 and the vector from 0, so texte[0] belongs to ListItems(1). The
    // result is a copy and has to be fetched again after each change of the panel.
    std::vector<std::wstring> Texte()
    {
        std::vector<std::wstring> texte;
        for (int i = 1; i <= Panel().ListItems.Count(); ++i)
            texte.push_back(Panel().ListItems(i).Text());
        return texte;
    }

    // The row with that text; fails the test when there is none.
    kit::ListItem Zeile(const std::wstring& text)
    {
        for (int i = 1; i <= Panel().ListItems.Count(); ++i)
            if (Panel().ListItems(i).Text() == text)
                return Panel().ListItems(i);
        ADD_FAILURE() << "no row " << std::string(text.begin(), text.end());
        // The failure above does not stop the test, so callers go on with an empty item.
        return {};
    }

    // Of the entries used here, 1 shows the remembered folders, 4 the surroundings of the current
    // folder, 5 the last filter list, and 17 deletes an entry.
    void Menue(int nr) { form1->mnuRecentlisten_Click(nr); }
};

// "Liste...", a left click on the address picture and a right click on the folder caption
// ask for the list menu; it opens at the next tick of TimerPopup, at the left end of the
// address line under the address bar, and the timer stops.
TEST_F(Listenfenster, ListenmenueOeffnetBeimNaechstenTakt)
{
    Bereit();
    std::vector<std::pair<HMENU, POINT>> gezeigt;
    // The hook takes the place of the real popup, which would wait for the user, and notes the
    // menu and the point instead.
    kit::PopupAnzeigeSetzen([&](HMENU menu, HWND, POINT punkt, UINT) {
        gezeigt.emplace_back(menu, punkt);
        return 0;
    });
    const struct {
        const char* weg;
        std::function<void()> ausloesen;
    } wege[] = {
        {"Liste...", [&] { form1->Listen.mnuListenMenu.Ausloesen(); }},
        {"Picture4, left button", [&] { form1->Picture4.MouseUp(kit::vbLeftButton, 0, 30, 30); }},
        {"Label1, right button", [&] { form1->Label1().MouseUp(kit::vbRightButton, 0, 30, 30); }},
    };
    // Built from the controls themselves, so a changed layout does not break the test. The
    // positions are in twips relative to the form and become pixels first; ClientToScreen then
    // turns them into the screen coordinates a popup is given.
    POINT erwartet{kit::TwipsZuPixelX(form1->Picture2.Left() + form1->Eingabefeld().Left()),
                   kit::TwipsZuPixelY(form1->Picture3.Top() + form1->Picture3.Height())};
    ClientToScreen(form1->hWnd(), &erwartet);
    for (const auto& weg : wege) {
        SCOPED_TRACE(weg.weg);
        // Emptied for each way, otherwise the menu of the previous round would satisfy the wait at
        // once.
        gezeigt.clear();
        weg.ausloesen();
        EXPECT_TRUE(gezeigt.empty()) << "not before the tick";
        EXPECT_TRUE(form1->Listen.TimerPopup.Enabled());
        ASSERT_TRUE(WartenBis([&] { return !gezeigt.empty(); }, "the list menu"));
        EXPECT_EQ(gezeigt[0].first, form1->Listen.mnuRecentMenü.hMenu());
        EXPECT_EQ(gezeigt[0].second.x, erwartet.x);
        EXPECT_EQ(gezeigt[0].second.y, erwartet.y);
        EXPECT_FALSE(form1->Listen.TimerPopup.Enabled());
    }
    // The hook refers to the local list gezeigt and has to be removed before that goes out of
    // scope.
    kit::PopupAnzeigeSetzen(nullptr);
}

TEST_F(Listenfenster, ListendateiMitGrenzeZeigtTausendZeilen)
{
    Bereit();
    std::wstring inhalt;
    // 1500 paths are clearly more than the 1000 rows the panel accepts, so the limit has to cut
    // in.
    for (int i = 1; i <= 1500; ++i)
        inhalt += basis.Pfad() + L"Datei" + std::to_wstring(i) + L".txt\r\n";
    const std::wstring liste = quendrix::Form1::Listendatei();
    TextdateiSchreiben(liste, inhalt, true);
    basis.Datei(L"Datei1.txt");
    Menue(5);
    DeleteFileW(liste.c_str());

    const auto texte = Texte();
    // One title, one hint about the Esc key, 1000 numbered rows, one note about the cut and two
    // closing rows make 1005. Entry n therefore stands at texte[n + 1], and entry 1000 at
    // texte[1001].
    ASSERT_EQ(texte.size(), 1 + 1 + 1000 + 1 + 2u);
    EXPECT_EQ(texte[0], L"Letzte Filterliste");
    EXPECT_TRUE(Panel().ListItems(1).Bold());
    EXPECT_EQ(texte[1], L"Abbrechen mit [Esc] - Taste");
    EXPECT_EQ(texte[2], L"1. " + basis.Pfad() + L"Datei1.txt");
    EXPECT_EQ(texte[1001], L"1000. " + basis.Pfad() + L"Datei1000.txt");
    EXPECT_EQ(texte[1002], L"Unüberschaubar viele Zeilen. Abgebrochen");
    EXPECT_EQ(texte[1003], L"FERTIG!. Datei: " + DateinameTeil(liste));
    EXPECT_EQ(texte[1004].substr(0, 10), L"Liste vom ");
    EXPECT_EQ(Panel().ListItems(3).SmallIcon(), L"ICONDATEI");  // numbered rows
    // The visible text carries the number, while the first subitem holds the bare path that
    // belongs to the row.
    EXPECT_EQ(Panel().ListItems(3).SubItems(1), basis.Pfad() + L"Datei1.txt");
    EXPECT_EQ(Panel().ListItems(2).SmallIcon(), L"ICONGELB");  // a row without a path
    EXPECT_EQ(form1->Listen.mnuRecentMenü.Tag, L"5");
    EXPECT_FALSE(form1->ProgressBar1_.Visible());
}

TEST_F(Listenfenster, OhneListendateiEinHinweis)
{
    Bereit();
    // Makes sure that no list is there, whatever an earlier run left behind.
    DeleteFileW(quendrix::Form1::Listendatei().c_str());
    dialoge.Erwarte(MsgBoxFrage{L"Noch keine Liste gespeichert. Erst Filtersuche starten.", false, vbInformation}, vbOK);
    Menue(5);
    // The title and the hint row are written even when there is nothing to read.
    EXPECT_EQ(Texte(), (std::vector<std::wstring>{L"Letzte Filterliste", L"Abbrechen mit [Esc] - Taste"}));
}

TEST_F(Listenfenster, GemerkteOrdnerMitIhrenBildern)
{
    const std::wstring da = basis.Ordner(L"Da");
    // This only builds the path; the folder is not created. Its entry is still listed, but with
    // the question mark icon, while the existing folder gets another one.
    const std::wstring weg = basis / L"Weg\\";
    SaveSetting(L"Recent_Ordner", L"Recent01", da);
    SaveSetting(L"Recent_Ordner", L"Recent02", weg);
    Bereit();
    Menue(1);
    const auto texte = Texte();
    ASSERT_EQ(texte.size(), 3u);
    EXPECT_EQ(texte[0], L"Ordner-Liste");
    EXPECT_EQ(Panel().ListItems(2).SubItems(1), da);
    EXPECT_EQ(Panel().ListItems(3).SubItems(1), weg);
    EXPECT_EQ(Panel().ListItems(3).SmallIcon(), L"ICONFRAGE");
    EXPECT_NE(Panel().ListItems(2).SmallIcon(), L"ICONFRAGE");
    EXPECT_TRUE(Panel().Visible());
}

TEST_F(Listenfenster, OrdnerumgebungUndLaufwerkswurzel)
{
    const std::wstring ordner = basis.Ordner(L"Mitte");
    basis.Ordner(L"Mitte\\Unter1");
    basis.Ordner(L"Mitte\\Unter2");
    basis.Datei(L"Mitte\\datei.txt");
    Bereit();
    form1->Eingabefeld_.Text(ordner);
    Menue(4);
    auto texte = Texte();
    // One title, the parent, the folder itself and its two subfolders. The file datei.txt lies in
    // the same folder but gets no row.
    ASSERT_EQ(texte.size(), 5u);
    EXPECT_EQ(texte[0], L"Ordner-Umgebung");
    EXPECT_EQ(texte[1], basis.Pfad());
    EXPECT_EQ(texte[2], ordner);
    // Only the subfolders are sorted, because their order is not part of the expectation. Title,
    // parent and folder have fixed places and were checked before.
    std::sort(texte.begin() + 3, texte.end());
    EXPECT_EQ(texte[3], ordner + L"\\Unter1");
    EXPECT_EQ(texte[4], ordner + L"\\Unter2");
    EXPECT_EQ(Zeile(ordner + L"\\Unter1").SubItems(1), ordner + L"\\Unter1");  // the icon pass gave the path

    // A drive root has no parent. It must appear once and with its backslash, not a second time as
    // the bare "C:".
    form1->Eingabefeld_.Text(L"C:\\");
    Menue(4);
    texte = Texte();
    EXPECT_EQ(std::count(texte.begin(), texte.end(), L"C:\\"), 1);
    EXPECT_EQ(std::count(texte.begin(), texte.end(), L"C:"), 0);
    EXPECT_NE(std::find(texte.begin(), texte.end(), L"C:\\windows"), texte.end());
}

TEST_F(Listenfenster, EintragLoeschenNurFuerGemerkteListen)
{
    Bereit();
    form1->Eingabefeld_.Text(basis.Pfad());
    // The surroundings are worked out afresh and not stored, so there is no entry to delete. The
    // menu entry answers with a hint, and no question about deleting is expected.
    Menue(4);
    dialoge.Erwarte(MsgBoxFrage{L"Siehe unter Datei > Einstellungen > Löschen in ...", false, vbQuestion}, vbOK);
    Menue(17);
}

// The folder list edited in the panel: a deleted row leaves the section, undo writes it back.
TEST_F(Listenfenster, ZeileLoeschenUndRueckgaengig)
{
    const std::wstring a = basis.Ordner(L"A"), b = basis.Ordner(L"B"), c = basis.Ordner(L"C");
    SaveSetting(L"Recent_Ordner", L"Recent01", a);
    SaveSetting(L"Recent_Ordner", L"Recent02", b);
    SaveSetting(L"Recent_Ordner", L"Recent03", c);
    Bereit();
    form1->mnuListenändern_Click(1);
    // For editing, the rows are numbered below the title, so the entry Recent0n stands at
    // ListItems(n + 1).
    ASSERT_EQ(Texte(), (std::vector<std::wstring>{L"Ordner-Liste. Eintrag markieren und löschen.", L"1. " + a,
                                                  L"2. " + b, L"3. " + c}));
    EXPECT_EQ(Panel().BackColor(), kit::vbButtonFace);
    EXPECT_EQ(Panel().ListItems(1).ForeColor(), 0xFFu);

    // The head row marked: nothing happens, nothing is asked.
    Panel().SelectedItem(Panel().ListItems(1));
    form1->Listen.mnuListeändernlöschen.Ausloesen();
    EXPECT_EQ(GetSetting(L"Recent_Ordner", L"Recent01"), a);

    // Row 3 is the second entry, so Recent02 has to go while its neighbours keep their numbers.
    Panel().SelectedItem(Panel().ListItems(3));
    dialoge.Erwarte(MsgBoxFrage{L"2. " + b + L"\r\n\r\nDen markierten Eintrag löschen?\r\n\r\n"
                                         L"(Ordner oder Dateien bleiben erhalten.)\r\n\r\n"
                                         L"Tipp: Ganze Listen löschen unter ''Öffnen-Liste...'' ",
                                false, vbOKCancel | vbQuestion | vbDefaultButton2 | vbMsgBoxSetForeground},
                    vbOK);
    form1->Listen.mnuListeändernlöschen.Ausloesen();
    // The default "fehlt" tells a removed entry from one that is merely stored empty.
    EXPECT_EQ(GetSetting(L"Recent_Ordner", L"Recent02", L"fehlt"), L"fehlt");
    // The row is emptied but not taken out. The rows below keep their positions, and undo can
    // write the text back into the same place.
    EXPECT_EQ(Panel().ListItems(3).Text(), L"");
    EXPECT_EQ(form1->mnuRecentOrdner.UBound(), 2);  // the menu follows at once
    EXPECT_TRUE(Gespielt(L"LOESCHEN"));

    // Undo restores all three places at once: the setting, the row and the folder menu, whose
    // upper bound returns from 2 to 3.
    form1->Listen.mnuListeändernRückgängigmachen.Ausloesen();
    EXPECT_EQ(GetSetting(L"Recent_Ordner", L"Recent02"), b);
    EXPECT_EQ(Panel().ListItems(3).Text(), L"2. " + b);
    EXPECT_EQ(form1->mnuRecentOrdner.UBound(), 3);
}

TEST_F(Listenfenster, DateiUndOrdnerMerken)
{
    const std::wstring datei = basis.Datei(L"brief.txt");
    Bereit();
    form1->Aktualisieren(datei);
    dialoge.Erwarte(MsgBoxFrage{L"Datei gemerkt.", false, vbInformation}, vbOK);
    form1->mnuDateiMerken_Click();
    EXPECT_EQ(GetSetting(L"Recent_Dateien", L"Recent01"), datei);
    // Remembering the same file again does not store it twice but says so.
    dialoge.Erwarte(MsgBoxFrage{L"Die Datei war schon gemerkt.", false, vbInformation}, vbOK);
    form1->mnuDateiMerken_Click();

    // Neither the address nor the file list offers a file now: the path does not exist and -1
    // clears the selection. The pane can only ask the user to mark one.
    form1->Eingabefeld_.Text(basis.Pfad() + L"fehlt.txt");
    form1->File1_.ListIndex(-1);
    dialoge.Erwarte(MsgBoxFrage{L"Erst eine Datei markieren.", false, vbInformation | vbMsgBoxSetForeground}, vbOK);
    form1->mnuDateiMerken_Click();

    dialoge.Erwarte(MsgBoxFrage{L"Ja = als nächsten Ziel-Ordner merken\r\n\r\nNein = in die Ordner-Liste Platz 1\r\n",
                                false, vbYesNoCancel | vbQuestion | vbDefaultButton3,
                                Programm().Produktname + L" - Merken"},
                    vbNo);
    // The answer No puts the folder at place 1 of the folder list; Yes would have made it the next
    // target folder.
    dialoge.Erwarte(MsgBoxFrage{L"Ordner gemerkt.", false, vbInformation}, vbOK);
    form1->mnuOrdnerMerken_Click();
    // Compared without regard to case, since Windows paths do not distinguish it.
    EXPECT_TRUE(qx::GleichOhneGross(GetSetting(L"Recent_Ordner", L"Recent01"), basis.Pfad()));
}

TEST_F(Listenfenster, AnzahlInDerOeffnenListe)
{
    Bereit();
    struct Fall {
        const wchar_t* antwort;
        const wchar_t* gespeichert;
    } const faelle[] = {{L"2", L"12"}, {L"21", L"12"}, {L"viele", L"12"}, {L"20", L"20"}, {L"3", L"3"}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.antwort);
        dialoge.Erwarte(EingabeFrage{L"Eine Zahl von 3 bis 20 eingeben:", true, L"Öffnen-Liste...  Rang 3 bis 20"},
                        std::wstring(fall.antwort));
        // An answer that differs from the value expected afterwards is a refused one, and only
        // then does the error box follow the input.
        if (std::wstring(fall.antwort) != fall.gespeichert)
            dialoge.Erwarte(MsgBoxFrage{L"Eingabe-Fehler.\r\nVorgang wiederholen.", false, vbExclamation}, vbOK);
        form1->mnuAnzahlinÖffnenListe_Click();
        EXPECT_EQ(GetSetting(L"Optionen", L"RecentAnzahl", L"12"), fall.gespeichert);
    }
}

TEST_F(Listenfenster, MerkdatenVorschauUndUebernahmeNachKlick)
{
    // Both sections have old names. The update is expected to carry them over to Recent_Ordner and
    // Recent_Programme.
    SaveSetting(L"Recent_Ordnerliste", L"Recent01", basis.Pfad());
    SaveSetting(L"Programme", L"Recent01", L"C:\\prog.exe");
    Bereit();
    form1->mnuUpdateMerkdaten_Click(4);
    const std::wstring vorschau = L"Update. Vorschau: ältere + neue Merk-Listen eingelesen. Übernehmen? [ OK ]";
    auto texte = Texte();
    ASSERT_GE(texte.size(), 3u);
    // The offer to take the lists over stands above and below the preview, so it can be reached
    // from either end of a long list.
    EXPECT_EQ(texte.front(), vorschau);
    EXPECT_EQ(texte.back(), vorschau);
    // Instead of a path, this row carries a keyword that marks it as the one to click for the
    // takeover.
    EXPECT_EQ(Panel().ListItems(1).SubItems(1), L"updatemerklisten");
    const kit::ListItem alt = Zeile(L"1. " + basis.Pfad());
    EXPECT_EQ(alt.ForeColor(), 0xFFu);
    // The second subitem names the section the entry will be written to, not the one it came from.
    EXPECT_EQ(alt.SubItems(2), L"Recent_Ordner");
    EXPECT_TRUE(Zeile(L"Vorschau Programm-Liste").Bold());
    EXPECT_EQ(GetSetting(L"Recent_Ordner", L"Recent01"), L"");  // the preview writes nothing

    // The mouse handler works on the selected row, so the selection has to come before the click.
    Panel().SelectedItem(Panel().ListItems(1));
    dialoge.Erwarte(MsgBoxFrage{L"Update\r\nDie Merk-Listen aus der Vorschau übernehmen?\r\n"
                                L"(Das Programm beenden und neu starten)\r\n",
                                false, vbOKCancel | vbQuestion | vbDefaultButton2},
                    vbOK);
    form1->ListView2_MouseUp(kit::vbLeftButton, 0, 0);
    EXPECT_EQ(GetSetting(L"Recent_Ordner", L"Recent01"), basis.Pfad());
    EXPECT_EQ(GetSetting(L"Recent_Programme", L"Recent01"), L"C:\\prog.exe");
    // The two old sections are treated differently: the folder list is removed after the takeover,
    // while Programme keeps its entries.
    EXPECT_TRUE(GetAllSettings(L"Recent_Ordnerliste").empty());
    EXPECT_FALSE(GetAllSettings(L"Programme").empty());
    EXPECT_EQ(Texte().front(), L"Update Fertig. Die Vorschau wurde übernommen. Programm beenden und neu starten.");
}

}  // namespace
