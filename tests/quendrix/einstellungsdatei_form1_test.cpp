/*
 * Drives the main window's saving, reading and deleting of settings and checks the registry, the
 * file and the message boxes afterwards. Each test starts the window first, then queues the
 * answers to the boxes it expects before the call that shows them, as a call runs through to its
 * last box. EinstellungenDatei takes a mode: 1 reads a file, 2 saves one after a question, 3
 * empties the store without asking. The menu handlers lead to the same work with the standard
 * path. Comparisons of the whole store read the registry directly, so that side effects on other
 * settings show.
 */
#include "tests/quendrix/einstellungsbaum.h"
#include "tests/quendrix/einstellungsdatei_faelle.h"
#include "tests/quendrix/hauptfenster_fixture.h"

#include "common/runtime/format.h"
#include "common/util/texte.h"
#include "quendrix/design/designtabelle.h"
#include "quendrix/einstellungsdatei/einstellungsdatei.h"
#include "tests/support/recording_starter.h"

#include <regex>

namespace {

std::wstring Klein(const std::wstring& text) { return qx::Klein(text); }

class EinstellungsdateiFenster : public HauptfensterTest {
protected:
    // Reads the file with the first question answered Yes; the count of the closing box.
    long Einlesen(const std::wstring& pfad)
    {
        dialoge.Erwarte(MsgBoxFrage{L"Ja = Standard-Datei einlesen", true, vbYesNoCancel | vbQuestion | vbDefaultButton3},
                        vbYes);
        dialoge.Erwarte(MsgBoxFrage{L" Programm-Einstellungen wurden aus der Datei eingelesen.", true}, vbOK);
        std::wstring p = pfad;
        form1->EinstellungenDatei(p, 1);
        const std::wstring& text = dialoge.Gefragt().back().Text;
        // The number follows the first blank line, as in Hinweis: and then 7
        // Programm-Einstellungen; adding 4 skips both line ends, and stol stops at the space after
        // the digits.
        return std::stol(text.substr(text.find(L"\r\n\r\n") + 4));
    }

    // Saves with OK to the question and Cancel to opening the file.
    void Speichern(const std::wstring& pfad)
    {
        dialoge.Erwarte(MsgBoxFrage{L" Programm-Einstellungen als Datei speichern?", true}, vbOK);
        dialoge.Erwarte(MsgBoxFrage{L"Vorgang beendet. Die Datei öffnen und sehen?", true}, vbCancel);
        std::wstring p = pfad;
        form1->EinstellungenDatei(p, 2);
    }

    RecordingStarter starter;
};

TEST_F(EinstellungsdateiFenster, SpeichernSchreibtKopfUndAbschnitteInFolge)
{
    Starten();
    ASSERT_TRUE(StartAbgeschlossen());
    SaveSetting(L"Symbolleiste", L"Toolbar1", L"x");
    SaveSetting(L"Recent_Ordner", L"Recent01", L"C:\\Ordner\\");
    // This section is not part of the file, as the search for its name below shows.
    SaveSetting(L"Recent_FarbenNamen", L"Recent_FarbenNamen", L"255");
    SaveSetting(L"Recent_OrdnerDateienSuche", L"Recent00", L"Suche");
    const std::wstring pfad = quendrix::Form1::Einstellungsdatei();
    // A file left from before would be renamed to a backup, and the closing box would then start
    // with that name; the exact text expected below starts with empty lines.
    DeleteFileW(pfad.c_str());
    ASSERT_EQ(DateinameTeil(pfad), Programm().ExeName + L"_Einstellungen.txt");

    dialoge.Erwarte(MsgBoxFrage{L" Programm-Einstellungen als Datei speichern?", true}, vbOK);
    dialoge.Erwarte(MsgBoxFrage{L"\r\n\r\nGespeichert in\r\n" + pfad + L"\r\n\r\nVorgang beendet. Die Datei öffnen und sehen?",
                                false, vbOKCancel | vbQuestion | vbDefaultButton2 | vbMsgBoxSetForeground},
                    vbOK);
    form1->mnuUpdateMerkdaten_Click(1);

    const std::string inhalt = Testordner::Inhalt(pfad);
    // Deleted as soon as it is read, so that a failing check below leaves no file at the standard
    // path.
    DeleteFileW(pfad.c_str());
    const std::wstring text = qx::AusAnsi(inhalt);
    ASSERT_GE(text.size(), 4u);
    EXPECT_EQ(text.substr(text.size() - 4), L"\r\n\r\n");  // an empty last line
    // Without the last two line ends the split gives no empty entries, so the entries after the
    // header are the settings.
    const auto zeilen = qx::Teilen(text.substr(0, text.size() - 4), L"\r\n");
    const std::wregex kopf(L"\\[\\+\\+\\+ " + Programm().Produktname +
                           L", Liste gespeichert:  (Mo|Di|Mi|Do|Fr|Sa|So) \\d\\d\\.\\d\\d\\.\\d{4} \\d\\d:\\d\\d\\. "
                           L"Trennzeichen = TABulator\\. Einlesbare Einstellungen, Vorsicht bei Veränderungen\\. \\+\\+\\+\\]");
    EXPECT_TRUE(std::regex_match(zeilen[0], kopf)) << zeilen[0];

    // section TAB key TAB value TAB, the sections in the file's order, each line as stored.
    const auto& abschnitte = quendrix::Einstellungsabschnitte();
    size_t bisher = 0;
    for (size_t i = 1; i < zeilen.size(); ++i) {
        SCOPED_TRACE(zeilen[i]);
        const auto felder = qx::Teilen(zeilen[i], L"\t");
        // Three values each followed by a TAB split into four parts, the last one empty.
        ASSERT_EQ(felder.size(), 4u);
        EXPECT_EQ(felder[3], L"");
        // For an unknown section find returns end(), and the index equals the size, which the next
        // check catches.
        const auto stelle = std::find(abschnitte.begin(), abschnitte.end(), felder[0]) - abschnitte.begin();
        ASSERT_LT(static_cast<size_t>(stelle), abschnitte.size());
        // Equal is allowed, as one section may fill several lines; a smaller index would mean that
        // a section comes back or is out of order.
        EXPECT_GE(static_cast<size_t>(stelle), bisher);
        bisher = static_cast<size_t>(stelle);
        EXPECT_EQ(GetSetting(felder[0], felder[1]), felder[2]);
    }
    EXPECT_EQ(zeilen[1], L"Recent_Ordner\tRecent01\tC:\\Ordner\\\t");
    EXPECT_EQ(zeilen.back(), L"Symbolleiste\tToolbar1\tx\t");
    EXPECT_EQ(text.find(L"Recent_FarbenNamen"), std::wstring::npos);
    EXPECT_NE(text.find(L"Recent_OrdnerDateienSuche\tRecent00\tSuche\t\r\nSymbolleiste"), std::wstring::npos);

    // The question counts the settings; OK opened the file in notepad.
    EXPECT_EQ(dialoge.Gefragt()[0].Text,
              pfad + L"\r\n\r\n" + std::to_wstring(zeilen.size() - 1) + L" Programm-Einstellungen als Datei speichern?");
    ASSERT_EQ(starter.Aufrufe().size(), 1u);
    EXPECT_NE(Klein(starter.Aufrufe()[0].Befehlszeile + starter.Aufrufe()[0].Datei).find(L"notepad"), std::wstring::npos);
}

TEST_F(EinstellungsdateiFenster, ZweitesSpeichernInDerselbenSekundeBehaeltDieErsteSicherung)
{
    Starten();
    ASSERT_TRUE(StartAbgeschlossen());
    const std::wstring pfad = basis / L"Quendrix_Einstellungen.txt";
    SaveSetting(L"Optionen", L"Stand", L"1");
    Speichern(pfad);
    EXPECT_EQ(dialoge.Gefragt().back().Text.substr(0, 4), L"\r\n\r\n");  // no backup the first time
    // Two saves in one second: the second's rename is refused, the current file is written.
    // The backup holds what the file held before the pair: "1", or "3" after a pair that
    // straddled a second.
    std::string vorherStand = "1";
    for (int versuch = 0;; ++versuch) {
        ASSERT_LT(versuch, 20) << "the clock never held still for two saves";
        // The backup names made from the times before and after the saves agree only within one
        // second, and that proves that both saves wanted the same name. Otherwise the pair is
        // repeated, at most 20 times.
        const SYSTEMTIME vorher = Jetzt();
        SaveSetting(L"Optionen", L"Stand", L"2");
        Speichern(pfad);
        SaveSetting(L"Optionen", L"Stand", L"3");
        Speichern(pfad);
        const SYSTEMTIME nachher = Jetzt();
        const std::wstring sicherung = quendrix::Sicherungsname(pfad, vorher);
        if (sicherung != quendrix::Sicherungsname(pfad, nachher)) {
            // A pair across two seconds may have left a backup under either name; both go, so that
            // the next round starts without one. The file now holds 3, which is what the next
            // backup must contain.
            DeleteFileW(sicherung.c_str());
            DeleteFileW(quendrix::Sicherungsname(pfad, nachher).c_str());
            vorherStand = "3";
            continue;
        }
        EXPECT_NE(Testordner::Inhalt(sicherung).find("Optionen\tStand\t" + vorherStand + "\t"), std::string::npos);
        EXPECT_NE(Testordner::Inhalt(pfad).find("Optionen\tStand\t3\t"), std::string::npos);
        const auto& gefragt = dialoge.Gefragt();
        // Each save shows two boxes: the last one closes the second save, the one before is its
        // question, and the third from the end closes the first save and begins with the backup's
        // name.
        EXPECT_EQ(gefragt[gefragt.size() - 3].Text.substr(0, sicherung.size()), sicherung);
        EXPECT_EQ(gefragt.back().Text.substr(0, 4), L"\r\n\r\n");  // refused: no backup this time
        EXPECT_NE(form1->FehlermeldungEN.find(L"Einstellungen, Speichern/Laden"), std::wstring::npos);
        break;
    }
}

TEST_F(EinstellungsdateiFenster, EinlesenNachDenRegelnMitZaehlungDerKopfzeile)
{
    Starten();
    ASSERT_TRUE(StartAbgeschlossen());
    // Seven lines are counted: the header, five settings lines and the empty one, although just
    // three settings are stored.
    const std::wstring pfad = basis.Datei(L"E.txt",
                                          "[+++ Kopf +++]\r\n"
                                          "Optionen\tFarbeA\tRot\t\r\n"
                                          "OPTIONEN\tFARBEA\tROT\t\r\n"
                                          "Recent_Filter\tRecent01\t*.txt\t\r\n"
                                          "Filter\tRecent01\t*.txt\t\r\n"
                                          "Optionen\tLeer\t\t\r\n"
                                          "\r\n");
    EXPECT_EQ(Einlesen(pfad), 7);
    EXPECT_EQ(GetSetting(L"Optionen", L"FarbeA"), L"Rot");  // the first of the twins
    EXPECT_EQ(GetSetting(L"Recent_Filter", L"Recent01"), L"*.txt");
    EXPECT_EQ(GetSetting(L"Filter", L"Recent01"), L"*.txt");  // a line that ends like an earlier one
    // The default comes back, so the key was not created; an empty stored value would give an
    // empty text.
    EXPECT_EQ(GetSetting(L"Optionen", L"Leer", L"fehlt"), L"fehlt");
    EXPECT_TRUE(Gespielt(L"EINBLENDEN"));
}

TEST_F(EinstellungsdateiFenster, SpeichernUndZurueckLesenGibtDenselbenBaum)
{
    Starten();
    ASSERT_TRUE(StartAbgeschlossen());
    SaveSetting(L"Recent_Liste", L"Recent01", L"C:\\Größe 100%\\Datei.txt");
    SaveSetting(L"Optionen", L"Schaltertöne", L"1");
    const std::wstring pfad = basis / L"Q_Einstellungen.txt";
    Speichern(pfad);
    // Taken after the save and before the store is emptied, so it includes whatever starting and
    // saving stored.
    const auto vorher = Einstellungsbaum();
    DeleteAllSettings();
    Einlesen(pfad);
    auto nachher = Einstellungsbaum();
    EXPECT_EQ(nachher, vorher);
}

// Whatever the file, the store changes by the settings the reading rules give and by nothing
// else.
TEST_F(EinstellungsdateiFenster, SchlechteDateienAendernNurIhreEinstellungen)
{
    Starten();
    ASSERT_TRUE(StartAbgeschlossen());
    for (const auto& fall : Einstellungsdateifaelle()) {
        SCOPED_TRACE(fall.name);
        // The store is not emptied between the cases, so the expectation starts from the tree as
        // the earlier cases left it.
        auto erwartet = Einstellungsbaum();
        for (const auto& [abschnitt, schluessel, wert] : fall.einstellungen) {
            // The tree lists each section itself with an empty value, so a section that reading
            // creates needs an entry of its own.
            erwartet[Klein(abschnitt + L"\\")] = L"";
            // A later setting overwrites an earlier one here as in the store: the case with Design
            // 5 and then 7 ends at 7.
            erwartet[Klein(abschnitt + L"\\" + schluessel)] = wert;
        }
        // Reading applies the design it read, which stores its background.
        if (const auto design = erwartet.find(L"optionen\\design"); design != erwartet.end())
            erwartet[L"optionen\\hintergrund"] = std::wstring(Designtabelle(_wtoi(design->second.c_str())).Schluessel);
        EXPECT_EQ(Einlesen(basis.Datei(L"schlecht.txt", fall.inhalt)), fall.zeilen);
        EXPECT_EQ(Einstellungsbaum(), erwartet);
    }
}

TEST_F(EinstellungsdateiFenster, FehlendeDateiLiestNichtsUndMeldetNull)
{
    Starten();
    ASSERT_TRUE(StartAbgeschlossen());
    const auto vorher = Einstellungsbaum();
    dialoge.Erwarte(MsgBoxFrage{L"Die Datei mit Programm-Einstellungen wurde nicht gefunden. ", true}, vbYes);
    dialoge.Erwarte(MsgBoxFrage{L"Hinweis:\r\n\r\n0 Programm-Einstellungen wurden aus der Datei eingelesen. "
                                L"Alle Einstellungen werden wirksam beim nächsten Programmstart.",
                                false, vbInformation},
                    vbOK);
    std::wstring pfad = basis / L"fehlt.txt";
    form1->EinstellungenDatei(pfad, 1);
    EXPECT_EQ(Einstellungsbaum(), vorher);
}

TEST_F(EinstellungsdateiFenster, AbbrechenUndDateiWaehlen)
{
    Starten();
    ASSERT_TRUE(StartAbgeschlossen());
    // The two files set different keys, so the store tells which one was read.
    const std::wstring gewaehlt = basis.Datei(L"Andere_Einstellungen.txt", "Optionen\tGewaehlt\tja\t\r\n");
    std::wstring pfad = basis.Datei(L"Standard.txt", "Optionen\tStandard\tja\t\r\n");
    // No closing box is queued for Cancel, as the call ends after the question.
    dialoge.Erwarte(MsgBoxFrage{L"Ja = Standard-Datei einlesen", true}, vbCancel);
    form1->EinstellungenDatei(pfad, 1);
    dialoge.Erwarte(MsgBoxFrage{L"Ja = Standard-Datei einlesen", true}, vbNo);
    dialoge.Erwarte(DateiFrage{false, L"Öffnen",
                               L"Einstellungen [Nur-Text](*" + Programm().Produktname + L"*Einstellung*.txt)|*" +
                                   Programm().Produktname + L"*Einstellung*.txt|Alle Dateien (*.*)|*.*|"},
                    DateiAuswahl{gewaehlt});
    dialoge.Erwarte(MsgBoxFrage{L"Hinweis:\r\n\r\n1 Programm", true}, vbOK);
    form1->EinstellungenDatei(pfad, 1);
    EXPECT_EQ(GetSetting(L"Optionen", L"Gewaehlt"), L"ja");
    EXPECT_EQ(GetSetting(L"Optionen", L"Standard"), L"");
}

TEST_F(EinstellungsdateiFenster, LoeschenBeimBeendenSichertUndLeertDenBaum)
{
    Starten();
    ASSERT_TRUE(StartAbgeschlossen());
    const std::wstring pfad = quendrix::Form1::Einstellungsdatei();
    DeleteFileW(pfad.c_str());
    SaveSetting(L"Optionen", L"Design", L"4");
    // Mode 3 with an existing file leaves it as it is.
    std::wstring vorhanden = basis.Datei(L"alt.txt", "alt");
    // No answers are queued for mode 3, since it asks nothing; the file stays, and the store is
    // emptied all the same.
    form1->EinstellungenDatei(vorhanden, 3);
    EXPECT_EQ(Testordner::Inhalt(vorhanden), "alt");
    EXPECT_TRUE(Einstellungsbaum().empty());

    // Set again, because the call above emptied the store and the backup below must contain this
    // value.
    SaveSetting(L"Optionen", L"Design", L"4");
    dialoge.Erwarte(MsgBoxFrage{L"Einstellungen beim Beenden: NICHT LÖSCHEN\r\n\r\nDas Programm ", true,
                                vbYesNoCancel | vbQuestion | vbDefaultButton3, Programm().Produktname + L" - Einstellungen"},
                    vbNo);
    dialoge.Erwarte(MsgBoxFrage{L"Hinweis: Beim nächsten Programm-Start erscheint das Programm mit Standard-Einstellungen",
                                true},
                    vbOK);
    form1->mnuUpdateMerkdaten_Click(2);
    // The backup was written before the store was emptied, which is why it still has Design 4
    // while the store is at 1 afterwards.
    const std::string gesichert = Testordner::Inhalt(pfad);
    DeleteFileW(pfad.c_str());
    EXPECT_NE(gesichert.find("Optionen\tDesign\t4\t\r\n"), std::string::npos);
    // The standard design is applied and stored.
    EXPECT_EQ(GetSetting(L"Optionen", L"Design"), L"1");
    EXPECT_EQ(GetSetting(L"Optionen", L"EinstellungenimPCbeimBeendenLoeschen"), L"1");
    // Index 0 is the menu's question, since mode 3 showed no box before it.
    EXPECT_NE(dialoge.Gefragt()[0].Text.find(L"Nein = die Einstellungen löschen beim Beenden von " +
                                             qx::Gross(Programm().Produktname) +
                                             L" (Zurücksetzen auf Neuzustand)\r\n"),
              std::wstring::npos);

    // On: Yes switches it off.
    dialoge.Erwarte(MsgBoxFrage{L"Einstellungen beim Beenden: LÖSCHEN\r\n", true}, vbYes);
    // The same menu item now finds the switch on and asks with the other text; switching off
    // stores 0 and keeps the key.
    form1->mnuUpdateMerkdaten_Click(2);
    EXPECT_EQ(GetSetting(L"Optionen", L"EinstellungenimPCbeimBeendenLoeschen"), L"0");
}

// A settings file that cannot be written (a folder stands at its path) is never reported as
// saved, and the switch that empties the settings store keeps the store and stays off.
TEST_F(EinstellungsdateiFenster, UnschreibbareDateiVerliertNichtsUndMeldetKeinenErfolg)
{
    Starten();
    ASSERT_TRUE(StartAbgeschlossen());
    const std::wstring pfad = quendrix::Form1::Einstellungsdatei();
    DeleteFileW(pfad.c_str());
    // A folder of the same name makes it impossible to create the file, and no rights have to be
    // changed for that.
    ASSERT_TRUE(CreateDirectoryW(pfad.c_str(), nullptr));
    SaveSetting(L"Optionen", L"Design", L"4");

    dialoge.Erwarte(MsgBoxFrage{L"Einstellungen beim Beenden: NICHT LÖSCHEN\r\n", true}, vbNo);
    dialoge.Erwarte(MsgBoxFrage{L"Die Einstellungen konnten nicht als Datei gesichert werden. Sie bleiben im PC erhalten.",
                                true, vbExclamation},
                    vbOK);
    // The switch needs a backup first; as that fails, the store keeps Design 4 and the switch's
    // own key still reads as empty.
    form1->mnuUpdateMerkdaten_Click(2);
    EXPECT_EQ(GetSetting(L"Optionen", L"Design"), L"4");
    EXPECT_EQ(GetSetting(L"Optionen", L"EinstellungenimPCbeimBeendenLoeschen"), L"");
    EXPECT_NE(form1->FehlermeldungEN.find(L"Einstellungen, Speichern/Laden"), std::wstring::npos);

    dialoge.Erwarte(MsgBoxFrage{L" Programm-Einstellungen als Datei speichern?", true}, vbOK);
    dialoge.Erwarte(MsgBoxFrage{L"\r\n\r\nNicht gespeichert in\r\n" + pfad + L"\r\n\r\n", true}, vbOK);
    form1->mnuUpdateMerkdaten_Click(1);
    // The text is copied and the folder removed before the checks, so that a failure does not
    // leave the folder at the standard path.
    const std::wstring box = dialoge.Gefragt().back().Text;
    RemoveDirectoryW(pfad.c_str());
    // The box says Nicht gespeichert in with a small g, so this search for the capital finds only
    // a claim of success.
    EXPECT_EQ(box.find(L"Gespeichert in"), std::wstring::npos);
    // The platform's reason.
    EXPECT_EQ(box.find(L"\r\n\r\n0 = "), std::wstring::npos) << qx::Ansi(box);
    EXPECT_EQ(GetSetting(L"Optionen", L"Design"), L"4");
}

TEST_F(EinstellungsdateiFenster, AlleEinstellungenLoeschen)
{
    Starten();
    ASSERT_TRUE(StartAbgeschlossen());
    SaveSetting(L"Optionen", L"Design", L"4");
    dialoge.Erwarte(MsgBoxFrage{L"Alle Einstellungen löschen? (Neuzustand)", true}, vbCancel);
    form1->mnuEinstellungenlöschen_Click();
    EXPECT_EQ(GetSetting(L"Optionen", L"Design"), L"4");

    const std::wstring temp = ProgrammTempOrdner(Programm().Produktname);
    // Gives the temp folder a file, so that the folder is there with content when its deletion is
    // tested.
    TextdateiSchreiben(temp + L"x.tmp", L"x", true);
    dialoge.Erwarte(MsgBoxFrage{L"Alle Einstellungen löschen? (Neuzustand)", true}, vbOK);
    dialoge.Erwarte(MsgBoxFrage{L"Achtung: Alle bisher gemachten Einstellungen", true}, vbOK);
    dialoge.Erwarte(MsgBoxFrage{temp + L"\r\n\r\nSoll dieser Ordner gelöscht werden? (Ohne Rückgang)\r\n"}, vbOK);
    // Then the folder views of the read files and of the temp files, each with its question.
    dialoge.Erwarte(MsgBoxFrage{L"Gelesene Dateien. Eintrag markieren und löschen.", true}, vbCancel);
    dialoge.Erwarte(MsgBoxFrage{L"Temporäre Dateien. Eintrag markieren und löschen.", true}, vbCancel);
    form1->mnuEinstellungenlöschen_Click();
    EXPECT_EQ(GetSetting(L"Optionen", L"Design"), L"");
    EXPECT_FALSE(OrdnerVorhanden(temp));
    EXPECT_TRUE(Gespielt(L"LOESCHEN"));
}

}  // namespace

namespace {

// Input pending while the file is read: the sound, the question, and No stops the reading.
class EinstellungsdateiExklusiv : public HauptfensterTest {};

TEST_F(EinstellungsdateiExklusiv, EingabeBeimLesenFragtWeiter)
{
    Starten();
    ASSERT_TRUE(StartAbgeschlossen());
    const std::wstring pfad = basis.Datei(L"E.txt", "Optionen\tA\t1\t\r\nOptionen\tB\t2\t\r\n");
    // zaehlung and a go together: No arrives before the first setting is stored, hence 0 and an
    // empty value, while Yes reads both lines.
    struct Fall {
        const char* name;
        int antwort;
        const wchar_t* zaehlung;
        const wchar_t* a;
    } const faelle[] = {{"Nein hört auf", vbNo, L"0", L""}, {"Ja liest weiter", vbYes, L"2", L"1"}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        // Each case starts without A, or a value stored earlier could decide the check of what
        // this case read.
        DeleteSetting(L"Optionen", L"A");
        dialoge.Erwarte(MsgBoxFrage{L"Ja = Standard-Datei einlesen", true}, vbYes);
        dialoge.Erwarte(MsgBoxFrage{L"Der Ladevorgang wurde durch eine Eingabe abgebrochen.\r\n\r\nWeiter einlesen?",
                                    false, vbYesNoCancel | vbQuestion | vbDefaultButton3},
                        fall.antwort);
        dialoge.Erwarte(MsgBoxFrage{L"Hinweis:\r\n\r\n" + std::wstring(fall.zaehlung) + L" Programm", true}, vbOK);
        // Remembers how many sounds were played so far, so that the search below looks at this
        // case's sounds alone.
        const size_t klaenge = klang.Aufrufe().size();
        {
            // Lives in a block of its own, so it is destroyed before the checks and before the
            // next case.
            WartendeEingabe eingabe;
            std::wstring p = pfad;
            form1->EinstellungenDatei(p, 1);
        }
        EXPECT_EQ(GetSetting(L"Optionen", L"A"), fall.a);
        const std::string_view abgebrochen = RessourceDaten(L"ABGEBROCHEN", L"MUSIK");
        EXPECT_TRUE(std::any_of(klang.Aufrufe().begin() + static_cast<long>(klaenge), klang.Aufrufe().end(),
                                [&](const auto& aufruf) { return aufruf.Daten == abgebrochen; }));
    }
}

}  // namespace
