#include "tests/quendrix/hauptfenster_fixture.h"

#include "common/runtime/programm.h"
#include "common/util/texte.h"
#include "common/util/versionsinfo.h"
#include "tests/support/recording_starter.h"
#include "quendrix/detailliste/spalten.h"

#include <shlobj.h>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

namespace {

// The program selection list of the "&Programme" menu, reached through its menu entries.
class Programmauswahlfenster : public HauptfensterTest {
protected:
    // Two slots hold programs: one by its path, one of the same name in another folder.
    void Bereit()
    {
        SaveSetting(L"Recent_Programme", L"Recent01", L"C:\\Programme\\Werkzeug\\TOOL.EXE");
        SaveSetting(L"Recent_Programme", L"Recent05", L"D:\\anders\\mediaplayer.exe");
        Starten();
        form1->Programmauswahl.Programmliste = liste;
        form1->Suchmaschinenliste = suchliste;
        form1->Programmauswahl.Einlesepause = 0;
        form1->Text1().Text(L"*");
        form1->Text1b().Text(L"*.txt");
        ASSERT_TRUE(WartenBis([&] { return !form1->TimerFilter.Enabled(); }, "the filter the test's filters set off"));
    }

    // The question of both entries, answered.
    void Frage(int antwort)
    {
        dialoge.Erwarte(MsgBoxFrage{L"Eine Datei markieren und im Menü unter Programme merken!\r\n\r\n"
                                    L"Ja = PC-Filter in Rolladenliste\r\n\r\nNein = Mit PC-Filter unter D e t a i l s "
                                    L"(schneller)",
                                    false, vbYesNoCancel | vbQuestion | vbDefaultButton3,
                                    Programm().Produktname + L" - Liste mit Programmen"},
                        antwort);
    }

    // Waits until the command and the filter timer its filter changes set off have run.
    testing::AssertionResult Fertig()
    {
        return WartenBis([&] { return !form1->TimerFilter.Enabled(); }, "the filter after the program list");
    }

    std::vector<std::wstring> Zeilen(const std::wstring& datei) const
    {
        const std::wstring text = qx::AusAnsi(Testordner::Inhalt(datei));
        std::vector<std::wstring> zeilen;
        for (std::size_t anfang = 0; anfang < text.size();) {
            const std::size_t ende = text.find(L"\r\n", anfang);
            zeilen.push_back(text.substr(anfang, ende - anfang));
            anfang = ende == std::wstring::npos ? text.size() : ende + 2;
        }
        return zeilen;
    }

    kit::ListView& Panel() { return form1->ListView2(); }
    kit::ListItem Zeile(int i) { return Panel().ListItems(i); }

    Testordner ablage;
    const std::wstring liste = ablage / L"Suchmaschine Programme.txt";
    const std::wstring suchliste = ablage / L"Suchmaschine.txt";
};

constexpr COLORREF kBlau = RGB(0, 0, 255);

// The last list in the panel: the two header rows, each program with the picture of its
// kind, the remembered ones bold, blue and checked, every other row without a picture, the
// two tips at the end; the filters come back and the list file stays as it was.
TEST_F(Programmauswahlfenster, LetzteListeMitGemerktenProgrammen)
{
    Bereit();
    const std::string datei = "Suchmaschine: Quendrix  Liste automatisch erstellt am Do 05.03.2026  07:04 Uhr\r\n"
                              "C:\\Office\\WINWORD.EXE\r\n"
                              "C:\\Adobe\\photoshopword.exe\r\n"
                              "C:\\Spieler\\mediaplayer.exe\r\n"
                              "C:\\Programme\\Werkzeug\\tool.exe\r\n"
                              "C:\\Mediathek\\liesmich.txt\r\n"
                              "Suchmaschine. Liste automatisch erstellt am Do 05.03.2026  07:04 Uhr. Ordner 0, Dateien 5"
                              "  Dauer:0 Sekunden\r\n";
    ablage.Datei(L"Suchmaschine Programme.txt", datei);
    Frage(vbYes);
    form1->mnuProgrammauswahl.Click(1);
    ASSERT_TRUE(Fertig());

    const struct {
        std::wstring text;
        std::wstring bild;
        bool gemerkt;
        bool fett;
    } erwartet[] = {
        {L"1. C:\\Office\\WINWORD.EXE", L"ICONDOC", false, false},
        {L"2. C:\\Adobe\\photoshopword.exe", L"ICONDOC", false, false},
        {L"3. C:\\Spieler\\mediaplayer.exe", L"ICONTON", true, true},
        {L"4. C:\\Programme\\Werkzeug\\tool.exe", L"ICONDATEI", true, true},
        {L"5. C:\\Mediathek\\liesmich.txt", L"", false, false},
        {L"FERTIG!. Datei: Suchmaschine Programme.txt", L"", false, true},  // its picture is taken away
    };
    const int n = static_cast<int>(std::size(erwartet));
    ASSERT_EQ(Panel().ListItems.Count(), 2 + n + 1 + 2);
    EXPECT_TRUE(Panel().Visible());
    EXPECT_TRUE(Panel().Checkboxes());

    EXPECT_EQ(Zeile(1).Text(), L"Ein exe-Programm auswählen + unter Menü>Programme ''M''erken. Filter: **.exe");
    EXPECT_EQ(Zeile(1).SubItems(1), L"programmauswahl");
    EXPECT_TRUE(Zeile(1).Bold());
    EXPECT_TRUE(Zeile(1).Selected());
    EXPECT_EQ(Zeile(2).Text(), L"Symbole = Grobeinteilung, siehe rechte Maustaste = Datei-Infos");
    EXPECT_TRUE(Zeile(2).Bold());
    for (int i = 0; i < n; ++i) {
        const kit::ListItem zeile = Zeile(3 + i);
        SCOPED_TRACE(std::string(erwartet[i].text.begin(), erwartet[i].text.end()));
        EXPECT_EQ(zeile.Text(), erwartet[i].text);
        EXPECT_EQ(zeile.SmallIcon(), erwartet[i].bild);
        EXPECT_EQ(zeile.Bold(), erwartet[i].fett);
        EXPECT_EQ(zeile.Checked(), erwartet[i].gemerkt);
        EXPECT_EQ(zeile.ForeColor() == kBlau, erwartet[i].gemerkt);
    }
    EXPECT_EQ(Zeile(2 + n + 1).Text().rfind(L"Liste vom ", 0), 0u);
    const kit::ListItem tipp1 = Zeile(2 + n + 2), tipp2 = Zeile(2 + n + 3);
    EXPECT_EQ(tipp1.Text(), L"Tipp: Den Computer gelegentlich neu durchsuchen lassen.");
    EXPECT_TRUE(tipp1.Bold());
    EXPECT_EQ(tipp1.ForeColor(), RGB(255, 0, 0));
    EXPECT_EQ(tipp2.Text(), L"Tipp: Alternative Auswahl in PC-Filter");
    EXPECT_TRUE(tipp2.Bold());
    EXPECT_EQ(tipp2.SmallIcon(), L"ICONGELB");

    EXPECT_EQ(form1->Text1().Text(), L"*");
    EXPECT_EQ(form1->Text1b().Text(), L"*.txt");
    EXPECT_FALSE(form1->ProgressBar1().Visible());
    EXPECT_EQ(Testordner::Inhalt(liste), datei);

    // Another list in the panel shows no boxes.
    int nr = 1;
    form1->mnuRecentlisten_Click(nr);
    EXPECT_FALSE(Panel().Checkboxes());
}

// Cancel ends the command: the panel stays as it was and no list is written.
TEST_F(Programmauswahlfenster, AbbrechenTutNichts)
{
    Bereit();
    for (int index : {0, 1}) {
        int nr = 1;
        form1->mnuRecentlisten_Click(nr);
        const int zeilen = Panel().ListItems.Count();
        Frage(vbCancel);
        form1->mnuProgrammauswahl.Click(index);
        EXPECT_TRUE(Panel().Visible());
        EXPECT_EQ(Panel().ListItems.Count(), zeilen);
        EXPECT_FALSE(DateiVorhanden(liste));
    }
}

// No: the program-files folder in the explorer view, the search-engine list's programs of
// that folder in the detail list, written to the program list with the date line.
TEST_F(Programmauswahlfenster, NeinFiltertDieSuchmaschinenlisteImExplorer)
{
    Bereit();
    const std::wstring programme = SpezialordnerPfad(CSIDL_PROGRAM_FILES, false, false).value_or(L"");
    ASSERT_FALSE(programme.empty());
    const std::vector<std::wstring> treffer = {programme + L"\\Quendrix\\Zelqor.exe", programme + L"\\Werkzeug\\setup.exe"};
    std::wstring text = L"Suchmaschine: Quendrix  Liste automatisch erstellt am Do 05.03.2026  07:04 Uhr\r\n";
    for (const std::wstring& zeile : {treffer[0], programme + L"\\Werkzeug\\liesmich.txt", treffer[1],
                                      std::wstring(L"C:\\Andere\\fremd.exe")})
        text += zeile + L"\r\n";
    text += L"Suchmaschine. Liste automatisch erstellt am Do 05.03.2026  07:04 Uhr. Ordner 0, Dateien 4  Dauer:0 Sekunden";
    ASSERT_FALSE(TextdateiSchreiben(suchliste, text, true).empty());

    Frage(vbNo);
    form1->mnuProgrammauswahl.Click(0);
    ASSERT_TRUE(Fertig());

    EXPECT_FALSE(Panel().Visible());
    EXPECT_TRUE(form1->PictureExplo().Visible());
    EXPECT_TRUE(form1->ListView1().Visible());
    EXPECT_EQ(form1->Text1().Text(), programme + L"*");
    EXPECT_EQ(form1->Text1b().Text(), L"*.exe");
    std::vector<std::wstring> gelistet;
    for (int i = 1; i <= form1->ListView1().ListItems.Count(); ++i)
        gelistet.push_back(form1->ListView1().ListItems(i).SubItems(qx::kSpalteOrdner));
    std::sort(gelistet.begin(), gelistet.end());
    EXPECT_EQ(gelistet, treffer);

    const std::vector<std::wstring> zeilen = Zeilen(liste);
    ASSERT_EQ(zeilen.size(), 4u);
    EXPECT_EQ(zeilen[0], L"programmauswahl");
    std::vector<std::wstring> pfade(zeilen.begin() + 1, zeilen.begin() + 3);
    std::sort(pfade.begin(), pfade.end());
    EXPECT_EQ(pfade, treffer);
    EXPECT_TRUE(std::regex_match(zeilen[3], std::wregex(LR"((Mo|Di|Mi|Do|Fr|Sa|So) \d\d\.\d\d\.\d{4} \d\d:\d\d)")))
        << std::string(zeilen[3].begin(), zeilen[3].end());
}

// Searching anew walks every drive for names holding ".exe" and shows the fresh list; its
// path column then replaces the list file.
TEST_F(Programmauswahlfenster, NeuSuchenSchreibtNurExeNamen)
{
    Bereit();
    Testordner programme;
    const std::wstring werkzeug = programme.Datei(L"Werkzeug.exe");
    const std::wstring bak = programme.Datei(L"setup.exe.bak");
    const std::wstring text = programme.Datei(L"liesmich.txt");
    Frage(vbYes);
    form1->mnuProgrammauswahl.Click(0);
    ASSERT_TRUE(Fertig());

    const std::vector<std::wstring> zeilen = Zeilen(liste);
    ASSERT_GE(zeilen.size(), 2u);
    EXPECT_EQ(zeilen[0], L"programmauswahl");
    for (const std::wstring& zeile : zeilen) {
        if (zeile.find(L":\\") == std::wstring::npos || zeile == liste)
            continue;
        EXPECT_NE(qx::Klein(zeile.substr(zeile.rfind(L'\\'))).find(L".exe"), std::wstring::npos)
            << std::string(zeile.begin(), zeile.end());
    }
    for (const std::wstring& pfad : {werkzeug, bak})
        EXPECT_NE(std::find(zeilen.begin(), zeilen.end(), pfad), zeilen.end()) << std::string(pfad.begin(), pfad.end());
    EXPECT_EQ(std::find(zeilen.begin(), zeilen.end(), text), zeilen.end());

    // The panel shows the fresh list, not the writer's rows.
    const kit::ListItem gefunden = Panel().FindItem(werkzeug, kit::lvwSubItem);
    ASSERT_TRUE(gefunden);
    EXPECT_EQ(gefunden.SmallIcon(), L"ICONDATEI");
    EXPECT_FALSE(Panel().FindItem(L"Einlesen....", kit::lvwText));
    EXPECT_EQ(Zeile(1).SubItems(1), L"programmauswahl");
}

// The right button on the program list: the marked program goes to the address line, its
// version text is shown, and OK opens the system's properties of the file.
TEST_F(Programmauswahlfenster, RechteMaustasteZeigtDieKurzinfo)
{
    Bereit();
    wchar_t system[MAX_PATH] = {};
    GetSystemDirectoryW(system, MAX_PATH);
    const std::wstring programm = std::wstring(system) + L"\\notepad.exe";
    ASSERT_TRUE(DateiVorhanden(programm));
    ASSERT_FALSE(TextdateiSchreiben(liste, programm, true).empty());
    Frage(vbYes);
    form1->mnuProgrammauswahl.Click(1);
    ASSERT_TRUE(Fertig());
    ASSERT_EQ(Zeile(3).SubItems(1), programm);
    Panel().SelectedItem(Zeile(3));

    RecordingStarter starter;
    const std::wstring info = DateiVersionsInfo(programm, false);
    ASSERT_FALSE(info.empty());
    dialoge.Erwarte(MsgBoxFrage{info + L"\r\n\r\nMehr Datei-Infos?", false, vbOKCancel | vbInformation | vbDefaultButton2,
                                L"Kurzinfo"},
                    vbOK);
    form1->ListView2_MouseUp(kit::vbRightButton, 0, 0);
    EXPECT_EQ(form1->Eingabefeld().Text(), programm);
    ASSERT_EQ(starter.Aufrufe().size(), 1u);
    EXPECT_EQ(starter.Aufrufe()[0].Verb, L"properties");
    EXPECT_EQ(starter.Aufrufe()[0].Datei, programm);

    // Cancel opens nothing.
    dialoge.Erwarte(MsgBoxFrage{L"Mehr Datei-Infos?", true, std::nullopt, L"Kurzinfo"}, vbCancel);
    form1->ListView2_MouseUp(kit::vbRightButton, 0, 0);
    EXPECT_EQ(starter.Aufrufe().size(), 1u);
}

// Pending input stops the marking with the stop routine; the header and the tips still come.
using ProgrammauswahlfensterExklusiv = Programmauswahlfenster;

TEST_F(ProgrammauswahlfensterExklusiv, EingabeHaeltDasMarkierenAn)
{
    Bereit();
    ablage.Datei(L"Suchmaschine Programme.txt", "C:\\Programme\\Werkzeug\\tool.exe\r\n");
    Frage(vbYes);
    for (int i = 0; i < 2; ++i)  // the reading and the marking each stop
        dialoge.Erwarte(MsgBoxFrage{L"Abgebrochen!", false, vbInformation}, vbOK);
    {
        const WartendeEingabe taste;
        form1->mnuProgrammauswahl.Click(1);
    }
    ASSERT_TRUE(Fertig());
    const int n = Panel().ListItems.Count();
    ASSERT_GE(n, 4);
    EXPECT_EQ(Zeile(1).SubItems(1), L"programmauswahl");
    EXPECT_EQ(Zeile(2).Text(), L"Symbole = Grobeinteilung, siehe rechte Maustaste = Datei-Infos");
    EXPECT_EQ(Zeile(n - 1).Text(), L"Tipp: Den Computer gelegentlich neu durchsuchen lassen.");
    EXPECT_EQ(Zeile(n).Text(), L"Tipp: Alternative Auswahl in PC-Filter");
    // The marking did not reach the list's last row: it keeps its picture.
    const kit::ListItem fertig = Panel().FindItem(L"FERTIG!. Datei: ", kit::lvwText, 1, kit::lvwPartial);
    ASSERT_TRUE(fertig);
    EXPECT_EQ(fertig.SmallIcon(), L"ICONGELB");
}

}  // namespace
