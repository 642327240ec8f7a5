#include "common/dialogs/dialoge.h"
#include "common/runtime/einstellungen.h"
#include "shared_windows/kopierer/kopierereinstellungen.h"
#include "tests/quendrix/kopiererfenster_fixture.h"
#include "tests/support/recording_starter.h"

#include <filesystem>
#include <fstream>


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
