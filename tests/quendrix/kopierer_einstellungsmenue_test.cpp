#include "common/dialogs/dialoge.h"
#include "common/runtime/einstellungen.h"
#include "shared_windows/kopierer/kopierereinstellungen.h"
#include "tests/quendrix/kopiererfenster_fixture.h"
#include "tests/support/eingabe.h"
#include "tests/support/recording_starter.h"

#include <filesystem>
#include <fstream>

namespace {

class KopiererEinstellungsmenueExklusiv : public KopiererFenster {
protected:
    ~KopiererEinstellungsmenueExklusiv() override
    {
        std::error_code egal;
        std::filesystem::remove(ABKopiererEinstellungsdatei(), egal);
    }
    // "&Datei" opened with Alt and Down, its last entry "Einstellungen..." reached with Up,
    // the submenu opened with Right and its entry at `stelle` chosen with Enter.
    void Waehlen(int stelle)
    {
        SetForegroundWindow(Fenster().hWnd());
        ASSERT_TRUE(WartenBis([&] { return GetForegroundWindow() == Fenster().hWnd(); }, "the copier in front"));
        for (WORD taste : {VK_MENU, VK_DOWN, VK_UP, VK_RIGHT})
            TasteDruecken(taste);
        for (int i = 0; i < stelle; ++i)
            TasteDruecken(VK_DOWN);
        TasteDruecken(VK_RETURN);
    }
};

}  // namespace

// "Einstellungen..." shows the capacity in its second column; opening it ticks the capacity
// that is in force (a value that is no number counts as 20).
TEST_F(KopiererFenster, EinstellungsmenueZeigtDieMerkplaetze)
{
    Oeffnen();
    Form2_OrdnerDateien& f = Fenster();
    struct Fall {
        const wchar_t* wert;
        int gehakt;
        const wchar_t* anzahl;
    };
    for (const Fall& fall : {Fall{L"3", 0, L"3"}, Fall{L"10", 1, L"10"}, Fall{L"x", 2, L"20"}}) {
        SCOPED_TRACE(std::string(fall.anzahl, fall.anzahl + wcslen(fall.anzahl)));
        SaveSetting(L"Optionen", L"RecentAnzahlmax", fall.wert);
        f.mnuDatei.Ausloesen();
        EXPECT_EQ(f.mnuEinstellungen.Caption(), std::wstring(L"Einstellungen...\t") + fall.anzahl + L" Merkplätze");
        f.mnuEinstellungen.Ausloesen();
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(f.mnuRecentanzahlmaximalX(i).Checked(), i == fall.gehakt) << i;
        EXPECT_EQ(f.mnuRecentanzahlmaximal.Caption(), std::wstring(L"Merkplätze maximal...\t") + fall.anzahl);
    }
}

// The items that pick a file: the program's own file as the start of the text program's item, a file that is not there
// does nothing, the text program opens the chosen file, another program's file is offered to
// the reading as its standard file.
TEST_F(KopiererFenster, EinstellungsdateiWaehlen)
{
    Oeffnen();
    Form2_OrdnerDateien& f = Fenster();
    RecordingStarter starter;
    const std::wstring datei = ordner_ + L"Quendrix-ABKopierer_Einstellungen.txt";
    { std::ofstream(std::filesystem::path(datei), std::ios::binary) << "[+++ Kopf +++]\r\nRecent_OrdnerAB1\tRecent01\tC:\\Fremd\\\t\r\n"; }
    const DateiFrage frage{false, L"Öffnen... Einstellungen [*.txt, Nur-Text]"};

    dialoge.Erwarte(frage, DateiAuswahl{ordner_ + L"fehlt.txt"});
    f.mnuEinstellungenX.Click(2);
    EXPECT_TRUE(starter.Aufrufe().empty());
    ASSERT_FALSE(dialoge.Gefragt().empty());
    const DateiDialogOptionen& start = dialoge.Gefragt().back().Datei;
    EXPECT_TRUE(start.Dateiname.ends_with(Programm().Produktname + L"-ABKopierer_Einstellungen.txt"));

    dialoge.Erwarte(frage, DateiAuswahl{datei});
    f.mnuEinstellungenX.Click(2);
    ASSERT_EQ(starter.Aufrufe().size(), 1u);
    EXPECT_NE(starter.Aufrufe()[0].Befehlszeile.find(datei), std::wstring::npos);

    dialoge.Erwarte(frage, DateiAuswahl{datei});
    dialoge.Erwarte(MsgBoxFrage{datei + L"\r\n\r\nDie Datei mit Programm-Einstellungen wurde gefunden.", true}, vbYes);
    dialoge.Erwarte(MsgBoxFrage{L"\r\n\r\n2 Programm-Einstellungen wurden aus der Datei eingelesen.", true}, vbOK);
    f.mnuEinstellungenX.Click(3);
    EXPECT_EQ(GetSetting(L"Recent_OrdnerAB1", L"Recent01"), L"C:\\Fremd\\");
    EXPECT_EQ(dialoge.Offen(), 0u);
}

// Through the keys of the menu: the lists saved into the program's file, the file written on
// disk; reset with No then empties the folder list and keeps the remembered filters.
TEST_F(KopiererEinstellungsmenueExklusiv, SpeichernUndZuruecksetzenUeberDasMenue)
{
    Oeffnen();
    const std::wstring datei = ABKopiererEinstellungsdatei();
    SaveSetting(L"Recent_OrdnerAB1", L"Recent01", L"C:\\Gemerkt\\");
    SaveSetting(L"Recent_FilterMerkerABKopierer", L"Recent01", L"*.txt");
    dialoge.Erwarte(MsgBoxFrage{L" Programm-Einstellungen als Datei speichern?", true}, vbOK);
    dialoge.Erwarte(MsgBoxFrage{L"Gespeichert in\r\n" + datei, true}, vbCancel);
    Waehlen(0);
    ASSERT_TRUE(WartenBis([&] { return dialoge.Offen() == 0; }, "the save's questions"));
    std::ifstream lesen{std::filesystem::path(datei), std::ios::binary};
    const std::string text{std::istreambuf_iterator<char>(lesen), {}};
    EXPECT_NE(text.find("Recent_OrdnerAB1\tRecent01\tC:\\Gemerkt\\\t\r\n"), std::string::npos) << text;

    dialoge.Erwarte(MsgBoxFrage{L"Einstellungen zurück setzen (Neuzustand)", true}, vbNo);
    dialoge.Erwarte(MsgBoxFrage{L"Fertig\r\n\r\n" + datei + L" ", true}, vbOK);
    Waehlen(6);
    ASSERT_TRUE(WartenBis([&] { return dialoge.Offen() == 0; }, "the reset's questions"));
    // The pane's own folder may come back into its list; the remembered one does not.
    for (const auto& [schluessel, wert] : GetAllSettings(L"Recent_OrdnerAB1"))
        EXPECT_NE(wert, L"C:\\Gemerkt\\");
    EXPECT_EQ(GetSetting(L"Recent_FilterMerkerABKopierer", L"Recent01"), L"*.txt");
}
