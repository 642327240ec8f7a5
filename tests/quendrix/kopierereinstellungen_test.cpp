/*
 * Runs the copier's settings file through its three modes: 1 reads, 2 saves and 3 resets. Each
 * test queues the message boxes it expects together with their answers, makes the call, then
 * compares the stored settings, the bytes on disk and the recorded window callbacks. The queue has
 * to be filled before the call, and an Offen() of 0 afterwards shows that every queued box really
 * came. Emptying the settings between saving and reading makes the file the only source of what is
 * found later.
 */
#include "common/dialogs/dialoge.h"
#include "common/runtime/einstellungen.h"
#include "common/runtime/format.h"
#include "common/runtime/utf8.h"
#include "common/util/einstellungsdatei.h"
#include "shared_windows/kopierer/kopierereinstellungen.h"
#include "tests/common/util_testhilfen.h"
#include "tests/support/eigene_einstellungen.h"
#include "tests/support/recording_starter.h"
#include "tests/support/scripted_dialogs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace std::string_literals;

class KopiererEinstellungsdatei : public testing::Test {
protected:
    // The window's side: what was asked of it, in order.
    ABKopiererEinstellungsfenster Fenster()
    {
        // The closure keeps only the pointer, which works because string literals live as long as
        // the program. It also holds this, so the returned window must not outlive the fixture.
        auto merken = [this](const wchar_t* was) { return [this, was] { gerufen.push_back(was); }; };
        // The last callback reads eingabe when it is called, not when the window is built, so a
        // test can set the flag at any time before the call.
        return {merken(L"Schritt"), merken(L"FortschrittAus"), merken(L"ListenNeuLesen"), merken(L"HintergrundLesen"),
                merken(L"Hervorhebung"), [this] { return eingabe; }};
    }
    bool Gerufen(const std::wstring& was) const
    {
        return std::find(gerufen.begin(), gerufen.end(), was) != gerufen.end();
    }

    void Speichern(const std::wstring& pfad)
    {
        // True asks for a part of the text and false for the whole: the closing notice may begin
        // with a backup name that the expectation below leaves out. The second button of OK/Cancel
        // is Cancel, so a bare Enter does not save.
        dialoge.Erwarte(MsgBoxFrage{pfad + L"\r\n\r\n", true, vbOKCancel | vbQuestion | vbDefaultButton2 | vbMsgBoxSetForeground}, vbOK);
        dialoge.Erwarte(MsgBoxFrage{L"\r\n\r\nGespeichert in\r\n" + pfad + L"\r\n\r\nVorgang beendet.", true}, vbCancel);
        ABKopiererEinstellungenDatei(pfad, 2, Fenster());
    }
    // Reads with Yes to the first question; the count of the closing notice.
    long Einlesen(const std::wstring& pfad)
    {
        dialoge.Erwarte(MsgBoxFrage{L"Ja = Standard-Datei einlesen", true, std::nullopt,
                                    eigene.Produkt() + L" - Programm-Einstellungen öffnen... "},
                        vbYes);
        dialoge.Erwarte(MsgBoxFrage{L" Programm-Einstellungen wurden aus der Datei eingelesen.", true, vbInformation}, vbOK);
        ABKopiererEinstellungenDatei(pfad, 1, Fenster());
        // The count stands after the first blank line. In "Hinweis:\r\n\r\n7
        // Programm-Einstellungen" the + 4 steps over both line ends, and stol stops at the space
        // and gives 7.
        const std::wstring& text = dialoge.Gefragt().back().Text;
        return std::stol(text.substr(text.find(L"\r\n\r\n") + 4));
    }

    EigeneEinstellungen eigene;
    ScriptedDialogs dialoge;
    RecordingStarter starter;
    Testordner ordner;
    // Callback names in the order they came. A test that makes several calls clears it in between,
    // or an earlier call would satisfy a later check.
    std::vector<std::wstring> gerufen;
    // What the window answers when asked whether the user has given input; true makes the call
    // stop and ask.
    bool eingabe = false;
};

TEST_F(KopiererEinstellungsdatei, GespeichertGeleertEingelesenKommtJederWertZurueck)
{
    SaveSetting(L"Recent_OrdnerAB1", L"Recent00", L"C:\\Eins\\");
    SaveSetting(L"Recent_OrdnerAB1", L"Recent01", L"");
    // The s suffix keeps the embedded NULs that separate the file names. As a plain literal the
    // value would end after a.txt.
    SaveSetting(L"Recent_MarkierungAB", L"Recent00", L"Verschieben|3|C:\\a.txt\0C:\\b.txt\0|x"s);
    SaveSetting(L"Recent_FilterMerkerABKopierer", L"Recent00", L"*.jpg;*.png");
    SaveSetting(L"Recent_OrdnerAB1b", L"Recent00", L"C:\\Łódź\\");  // outside code page 1252
    SaveSetting(L"Optionen", L"Design", L"5");                     // not the copier's
    const std::wstring pfad = ordner / L"Kopierer_Einstellungen.txt";
    Speichern(pfad);
    EXPECT_EQ(dialoge.Offen(), 0u);

    const std::string bytes = Testordner::Inhalt(pfad);
    ASSERT_TRUE(bytes.starts_with("\xEF\xBB\xBF"));  // UTF-8 for the Polish name
    const std::wstring text = qx::AusUtf8(std::string_view(bytes).substr(3));
    const std::wstring kopf = L"[+++ " + eigene.Produkt() + L"-ABKopierer, Liste gespeichert: ";
    ASSERT_TRUE(text.starts_with(kopf)) << text;
    // The header carries a varying part after its fixed start, so only that start is compared. The
    // entries begin 6 characters after the match: four for "+++]" and two for the line end.
    const std::wstring zeilen = text.substr(text.find(L"+++]\r\n") + 6);
    // The sections come in the copier's own order, not in the order of saving: Recent_OrdnerAB1b
    // was saved later than the marking but stands before it. An empty value still gets its line,
    // Optionen gets none, and a blank line closes the file.
    EXPECT_EQ(zeilen, L"Recent_OrdnerAB1\tRecent00\tC:\\Eins\\\t\r\n"
                      L"Recent_OrdnerAB1\tRecent01\t\t\r\n"
                      L"Recent_OrdnerAB1b\tRecent00\tC:\\Łódź\\\t\r\n"
                      L"Recent_MarkierungAB\tRecent00\tVerschieben|3|C:\\a.txt\0C:\\b.txt\0|x\t\r\n"s
                      L"Recent_FilterMerkerABKopierer\tRecent00\t*.jpg;*.png\t\r\n"
                      L"\r\n");

    DeleteAllSettings();
    gerufen.clear();
    // The notice counts lines, not stored values: one header, five entries and the closing blank
    // line make 7, although the entry with the empty value is not stored.
    EXPECT_EQ(Einlesen(pfad), 7);
    EXPECT_EQ(GetSetting(L"Recent_OrdnerAB1", L"Recent00"), L"C:\\Eins\\");
    EXPECT_EQ(GetSetting(L"Recent_OrdnerAB1b", L"Recent00"), L"C:\\Łódź\\");
    EXPECT_EQ(GetSetting(L"Recent_MarkierungAB", L"Recent00"), L"Verschieben|3|C:\\a.txt\0C:\\b.txt\0|x"s);
    EXPECT_EQ(GetSetting(L"Recent_FilterMerkerABKopierer", L"Recent00"), L"*.jpg;*.png");
    EXPECT_EQ(GetSetting(L"Recent_OrdnerAB1", L"Recent01", L"fehlt"), L"fehlt");  // an empty value is not read
    EXPECT_EQ(GetSetting(L"Optionen", L"Design", L"fehlt"), L"fehlt");
    EXPECT_TRUE(Gerufen(L"ListenNeuLesen"));
    EXPECT_TRUE(Gerufen(L"HintergrundLesen"));
    EXPECT_EQ(gerufen.back(), L"Hervorhebung");
}

TEST_F(KopiererEinstellungsdatei, PfadUeber260ZeichenWirdGesichertGeschriebenUndGelesen)
{
    std::wstring tief = ordner.Pfad();
    std::vector<std::wstring> ebenen;
    // Each pass adds a folder of 40 letters and a backslash. Ordner takes a path relative to the
    // test folder, hence the substr. The loop ends at 250 or more, and the file name's 28
    // characters then carry the path past 260.
    while (tief.size() < 250) {
        tief = ordner.Ordner(tief.substr(ordner.Pfad().size()) + std::wstring(40, L'o')) + L"\\";
        ebenen.push_back(tief);
    }
    // The test folder's own clean-up cannot walk paths this long: the deep part goes here.
    struct Aufraeumen {
        std::vector<std::wstring>& ebenen;
        // Being declared after ebenen, the object is destroyed before it, and it also runs when an
        // ASSERT leaves the test early.
        ~Aufraeumen()
        {
            WIN32_FIND_DATAW daten;
            // This prefix lifts the usual length limit of the Win32 file calls, but they then take
            // the path literally, so it must be absolute and use backslashes.
            const std::wstring unten = L"\\\\?\\" + ebenen.back();
            // Files lie only in the deepest folder and must go first, since RemoveDirectoryW takes
            // only empty folders. The search also returns "." and "..", on which DeleteFileW
            // merely fails.
            if (HANDLE suche = FindFirstFileW((unten + L"*").c_str(), &daten); suche != INVALID_HANDLE_VALUE) {
                do
                    DeleteFileW((unten + daten.cFileName).c_str());
                while (FindNextFileW(suche, &daten));
                FindClose(suche);
            }
            // From the deepest level upwards, because a folder that still holds another one cannot
            // be removed.
            for (auto it = ebenen.rbegin(); it != ebenen.rend(); ++it)
                RemoveDirectoryW((L"\\\\?\\" + *it).c_str());
        }
    } aufraeumen{ebenen};
    const std::wstring pfad = tief + L"ABKopierer-Einstellungen.txt";
    ASSERT_GT(pfad.size(), 260u);
    SaveSetting(L"Recent_OrdnerAB1", L"Recent00", L"C:\\Alt\\");
    Speichern(pfad);
    // A different value for the second save, so that reading shows which of the two files now
    // carries the plain name.
    SaveSetting(L"Recent_OrdnerAB1", L"Recent00", L"C:\\Neu\\");
    Speichern(pfad);  // over the first file, which gets its backup name
    DeleteAllSettings();
    EXPECT_EQ(Einlesen(pfad), 3);
    EXPECT_EQ(GetSetting(L"Recent_OrdnerAB1", L"Recent00"), L"C:\\Neu\\");
    EXPECT_EQ(dialoge.Offen(), 0u);
}

TEST_F(KopiererEinstellungsdatei, EinlesenNimmtJedenAbschnittWebmitViertemFeldUndDoppelteEinmal)
{
    // Repeats are recognised without regard to case, but only as whole lines: the entry that is
    // merely the tail of the XRecent line must still be stored. A fourth field is joined to the
    // value with a tab in Recent_Web and dropped in Recent_Sonst.
    const std::wstring pfad = ordner.Datei(L"fremd.txt",
                                          "[+++ Quendrix-ABKopierer, Liste gespeichert: x +++]\r\n"
                                          "Recent_OrdnerAB1\tRecent00\tC:\\Erst\\\t\r\n"
                                          "RECENT_ORDNERAB1\tRECENT00\tC:\\ERST\\\t\r\n"  // the same in other case
                                          "Recent_FilterABKopierer\tRecent00\t*.a\t\r\n"
                                          "Recent_FilterABKopierer\tRecent00\t*.b\t\r\n"  // a later value wins
                                          "Recent_Web\tRecent00\thttp://x\tTitel\t\r\n"
                                          "Recent_Web\tRecent01\thttp://y\t\t\r\n"
                                          "Recent_Sonst\tRecent00\tv\tvier\t\r\n"
                                          "Optionen\tDesign\t7\t\r\n"
                                          "XRecent_OrdnerMerkerAB\tRecent00\tz\t\r\n"
                                          "Recent_OrdnerMerkerAB\tRecent00\tz\t\r\n"  // the end of a line before
                                          "Ohne\tWert\t\t\r\n"
                                          "keine Tabulatoren\r\n");
    // All 13 lines count, including the header, the repeated entry and the line without tabs.
    EXPECT_EQ(Einlesen(pfad), 13);
    struct Fall {
        const wchar_t* abschnitt;
        const wchar_t* schluessel;
        std::wstring wert;
    };
    // The value "fehlt" stands for not stored, as it is the default passed to GetSetting below.
    // Ohne has an empty value and therefore ends there.
    for (const Fall& f : {Fall{L"Recent_OrdnerAB1", L"Recent00", L"C:\\Erst\\"}, Fall{L"Recent_FilterABKopierer", L"Recent00", L"*.b"},
                          Fall{L"Recent_Web", L"Recent00", L"http://x\tTitel"}, Fall{L"Recent_Web", L"Recent01", L"http://y"},
                          Fall{L"Recent_Sonst", L"Recent00", L"v"}, Fall{L"Optionen", L"Design", L"7"},
                          Fall{L"Recent_OrdnerMerkerAB", L"Recent00", L"z"}, Fall{L"Ohne", L"Wert", L"fehlt"}}) {
        SCOPED_TRACE(f.abschnitt);
        EXPECT_EQ(GetSetting(f.abschnitt, f.schluessel, L"fehlt"), f.wert);
    }
}

TEST_F(KopiererEinstellungsdatei, FehlendeDateiUndAndereDateiGewaehlt)
{
    const std::wstring fehlt = ordner / L"fehlt.txt";
    dialoge.Erwarte(MsgBoxFrage{fehlt + L"\r\n\r\nDie Datei mit Programm-Einstellungen wurde ''nicht'' gefunden. \r\n"
                                        L"Hinweis: Keine Einstellungen = Standard-Einstellungen im Programmteil (Neuzustand)\r\n"
                                        L"Tipp: Die Datei mit Programm-Einstellungen suchen oder neu speichern und im "
                                        L"Programm-Ordner ablegen.\r\n\r\nJa = Standard-Datei einlesen\r\n\r\nNein = Datei "
                                        L"auswählen...\r\n",
                                false, vbYesNoCancel | vbQuestion | vbDefaultButton3 | vbMsgBoxSetForeground},
                    vbYes);
    // Yes keeps to the given path, which still does not exist: nothing is read, yet the notice
    // comes with 0 and the lists are read again.
    dialoge.Erwarte(MsgBoxFrage{L"Hinweis:\r\n\r\n0 Programm-Einstellungen", true}, vbOK);
    ABKopiererEinstellungenDatei(fehlt, 1, Fenster());
    EXPECT_TRUE(Gerufen(L"ListenNeuLesen"));

    // No: the file dialog; the chosen file is read.
    const std::wstring anderer = ordner.Datei(L"ab-kopierer-Einstellungen.txt", "Recent_OrdnerAB1\tRecent00\tD:\\\t\r\n");
    // The chosen file has neither byte order mark nor header, and its single entry is read all the
    // same.
    dialoge.Erwarte(MsgBoxFrage{L"Nein = Datei auswählen...", true}, vbNo);
    dialoge.Erwarte(DateiFrage{false, L"Öffnen... Einstellungen [*.txt, Nur-Text]"}, DateiAuswahl{anderer});
    dialoge.Erwarte(MsgBoxFrage{L"Hinweis:\r\n\r\n1 Programm-Einstellungen", true}, vbOK);
    ABKopiererEinstellungenDatei(fehlt, 1, Fenster());
    EXPECT_EQ(GetSetting(L"Recent_OrdnerAB1", L"Recent00"), L"D:\\");

    // A cancelled dialog ends the call: nothing rebuilt.
    gerufen.clear();
    dialoge.Erwarte(MsgBoxFrage{L"Nein = Datei auswählen...", true}, vbNo);
    dialoge.Erwarte(DateiFrage{}, std::nullopt);
    ABKopiererEinstellungenDatei(fehlt, 1, Fenster());
    EXPECT_FALSE(Gerufen(L"ListenNeuLesen"));
    // The progress display is switched off on the cancelled path as well.
    EXPECT_TRUE(Gerufen(L"FortschrittAus"));
    EXPECT_EQ(dialoge.Offen(), 0u);
}

TEST_F(KopiererEinstellungsdatei, SpeichernSichertDieAlteDateiOderBehaeltSie)
{
    SaveSetting(L"Recent_OrdnerAB1", L"Recent00", L"C:\\Neu\\");
    const std::wstring pfad = ordner.Datei(L"K.txt", "alt");
    Speichern(pfad);
    const std::wstring& frage = dialoge.Gefragt().back().Text;
    // When an old file was backed up, the closing notice begins with the backup's full path, so
    // its first line is the name to look for.
    const std::wstring sicherung = frage.substr(0, frage.find(L"\r\n"));
    EXPECT_TRUE(sicherung.starts_with(pfad + L" Sicherungskopie ")) << sicherung;
    EXPECT_TRUE(sicherung.ends_with(L".txt"));
    EXPECT_EQ(Testordner::Inhalt(sicherung), "alt");
    EXPECT_NE(Testordner::Inhalt(pfad).find("C:\\Neu\\"), std::string::npos);

    // Every backup name of the next seconds is taken: the file stays as it is, and no
    // success is shown.
    const std::string gespeichert = Testordner::Inhalt(pfad);
    SYSTEMTIME zeit = Jetzt();
    FILETIME f;
    SystemTimeToFileTime(&zeit, &f);
    // FILETIME counts in steps of 100 ns, so 10,000,000 is one second. Backup names are occupied
    // for now and the next four seconds, and the save below has to start within that span.
    for (int s = 0; s < 5; ++s) {
        ULARGE_INTEGER u{{f.dwLowDateTime, f.dwHighDateTime}};
        u.QuadPart += 10000000ull * s;
        FILETIME g{u.LowPart, u.HighPart};
        SYSTEMTIME t;
        FileTimeToSystemTime(&g, &t);
        // Datei expects a name relative to the test folder, so the folder part is cut off the full
        // backup path.
        ordner.Datei(qx::Sicherungsname(pfad, t).substr(ordner.Pfad().size()), "besetzt");
    }
    dialoge.Erwarte(MsgBoxFrage{L" Programm-Einstellungen als Datei speichern?", true}, vbOK);
    dialoge.Erwarte(MsgBoxFrage{L"\r\n\r\nNicht gespeichert in\r\n" + pfad, true, vbExclamation | vbMsgBoxSetForeground}, vbOK);
    ABKopiererEinstellungenDatei(pfad, 2, Fenster());
    EXPECT_EQ(Testordner::Inhalt(pfad), gespeichert);
    EXPECT_EQ(dialoge.Offen(), 0u);

    // A file that cannot be written (a folder of that name): no success either.
    const std::wstring ordnerpfad = ordner.Ordner(L"istOrdner.txt");
    dialoge.Erwarte(MsgBoxFrage{L" Programm-Einstellungen als Datei speichern?", true}, vbOK);
    dialoge.Erwarte(MsgBoxFrage{L"Nicht gespeichert in\r\n" + ordnerpfad, true}, vbOK);
    ABKopiererEinstellungenDatei(ordnerpfad, 2, Fenster());
    EXPECT_EQ(dialoge.Offen(), 0u);
    EXPECT_TRUE(starter.Aufrufe().empty());
}

TEST_F(KopiererEinstellungsdatei, ZuruecksetzenLoeschtFuenfAbschnitteNachDerSicherung)
{
    auto fuellen = [] {
        for (const std::wstring& a : ABKopiererAbschnitte())
            SaveSetting(a, L"Recent00", L"Wert " + a);
        SaveSetting(L"Optionen", L"RecentAnzahlmax", L"10");
    };
    // Relies on the order of ABKopiererAbschnitte: the first five sections are emptied, while the
    // filter section behind them and the options keep their values.
    auto geloescht = [] {
        for (size_t i = 0; i < 5; ++i)
            if (!GetAllSettings(ABKopiererAbschnitte()[i]).empty())
                return false;
        return GetSetting(L"Recent_FilterMerkerABKopierer", L"Recent00") == L"Wert Recent_FilterMerkerABKopierer" &&
               GetSetting(L"Optionen", L"RecentAnzahlmax") == L"10";
    };
    const wchar_t* frage = L"Einstellungen zurück setzen (Neuzustand)";
    const std::wstring titel = eigene.Produkt() + L" - Einstellungen löschen";

    // No, without a file ever saved.
    fuellen();
    const std::wstring pfad = ordner / L"R.txt";
    // No resets without saving first, so the closing notice reports that there is no file.
    dialoge.Erwarte(MsgBoxFrage{frage, true, vbYesNoCancel | vbQuestion | vbDefaultButton3}, vbNo);
    dialoge.Erwarte(MsgBoxFrage{L"Fertig\r\n\r\n" + pfad + L" Datei nicht vorhanden", false, vbInformation, titel}, vbOK);
    ABKopiererEinstellungenDatei(pfad, 3, Fenster());
    EXPECT_TRUE(geloescht());
    EXPECT_TRUE(Gerufen(L"ListenNeuLesen"));

    // Yes over an old file: it gets a free "Sicherungskopie von " name, the new one is written.
    fuellen();
    ordner.Datei(L"R.txt", "alt");
    ordner.Datei(L"Sicherungskopie von R.txt", "ältere Sicherung");
    dialoge.Erwarte(MsgBoxFrage{frage, true}, vbYes);
    dialoge.Erwarte(MsgBoxFrage{L"Fertig\r\n\r\n" + pfad + L" ", true, vbInformation, titel}, vbOK);
    ABKopiererEinstellungenDatei(pfad, 3, Fenster());
    EXPECT_TRUE(geloescht());
    EXPECT_EQ(Testordner::Inhalt(ordner / L"Sicherungskopie von R.txt"), "ältere Sicherung");
    // The plain backup name is taken, so exactly one further file must have appeared, and it must
    // hold the old content.
    int sicherungen = 0;
    for (const auto& eintrag : std::filesystem::directory_iterator(ordner.Pfad())) {
        const std::wstring name = eintrag.path().filename().wstring();
        if (name.starts_with(L"Sicherungskopie") && name != L"Sicherungskopie von R.txt") {
            ++sicherungen;
            EXPECT_EQ(Testordner::Inhalt(ordner / name), "alt") << eintrag.path();
        }
    }
    EXPECT_EQ(sicherungen, 1);
    // The new file still contains the values, which proves that it was written before the sections
    // were deleted.
    EXPECT_NE(Testordner::Inhalt(pfad).find("Recent_OrdnerAB1\tRecent00\tWert Recent_OrdnerAB1\t"), std::string::npos);

    // Yes, and the file cannot be written: nothing is deleted.
    fuellen();
    // A folder under the file's name makes writing fail. Since the backup did not succeed, the
    // settings must survive even though the answer was Yes.
    const std::wstring gesperrt = ordner.Ordner(L"gesperrt.txt");
    dialoge.Erwarte(MsgBoxFrage{frage, true}, vbYes);
    dialoge.Erwarte(MsgBoxFrage{L"Die Einstellungen konnten nicht als Datei gesichert werden.", true}, vbOK);
    ABKopiererEinstellungenDatei(gesperrt, 3, Fenster());
    EXPECT_EQ(GetSetting(L"Recent_OrdnerAB1", L"Recent00"), L"Wert Recent_OrdnerAB1");
    EXPECT_EQ(dialoge.Offen(), 0u);
}

TEST_F(KopiererEinstellungsdatei, NeinBeiEingabeWaehrendDesSammelnsTutNichts)
{
    for (const std::wstring& a : ABKopiererAbschnitte())
        SaveSetting(a, L"Recent00", L"x");
    eingabe = true;
    const std::wstring pfad = ordner.Datei(L"E.txt", "alt");
    // One file serves all three modes because none of them may change it. The interruption is the
    // only box queued, so reading, saving or resetting must not ask its own question first.
    for (short modus : {short(1), short(2), short(3)}) {
        SCOPED_TRACE(modus);
        dialoge.Erwarte(MsgBoxFrage{L"Unterbrochen durch eine Eingabe!\r\n\r\nWeiter? (Empfohlen)\r\n", false,
                                    vbYesNoCancel | vbQuestion | vbDefaultButton3 | vbMsgBoxSetForeground},
                        vbNo);
        gerufen.clear();
        ABKopiererEinstellungenDatei(pfad, modus, Fenster());
        EXPECT_EQ(dialoge.Offen(), 0u);
        EXPECT_EQ(Testordner::Inhalt(pfad), "alt");
        EXPECT_EQ(GetSetting(L"Recent_OrdnerAB1", L"Recent00"), L"x");
        EXPECT_FALSE(Gerufen(L"ListenNeuLesen"));
        EXPECT_TRUE(Gerufen(L"FortschrittAus"));
    }
}

}  // namespace
