#include "common/runtime/format.h"
#include "quendrix/versionen/pruefzeit.h"
#include "tests/quendrix/hauptfenster_fixture.h"
#include "tests/support/recording_starter.h"

#include <filesystem>
#include <functional>

namespace {

class ZelqorProgramm : public HauptfensterTest {
protected:
    void SetUp() override
    {
        Starten();
        klang.Vergessen();
    }

    // Whether the last start the starter saw ran the installed copy.
    bool Gestartet(const RecordingStarter& starter, size_t anzahl) const
    {
        return starter.Aufrufe().size() == anzahl
               && starter.Aufrufe().back().Befehlszeile.find(installiert) != std::wstring::npos;
    }

    std::vector<std::wstring> Sicherungen() const
    {
        std::vector<std::wstring> namen;
        for (const auto& eintrag : std::filesystem::directory_iterator(basis.Pfad()))
            if (eintrag.path().filename().wstring().rfind(L"Sicherungskopie_", 0) == 0)
                namen.push_back(eintrag.path().filename().wstring());
        return namen;
    }

    static std::string Ressource() { return std::string(RessourceDaten(L"ZELQOR_EXE", L"EXE")); }

    // The renewal writes its comparison copy "~Zelqor.exe" into the temp folder: each test
    // gets a temp folder of its own, so tests running side by side do not share that file.
    struct EigenerTempOrdner {
        explicit EigenerTempOrdner(const std::wstring& ordner)
        {
            CreateDirectoryW(ordner.c_str(), nullptr);
            SetEnvironmentVariableW(L"TMP", ordner.c_str());
            SetEnvironmentVariableW(L"TEMP", ordner.c_str());
        }
    };

    Arbeitsordner arbeitsordner{basis.Pfad()};
    EigenerTempOrdner temp{basis / L"temp"};
    std::wstring installiert = basis / L"Zelqor.exe";
    std::wstring vergleich = ProgrammTempOrdner(L"") + L"~Zelqor.exe";
};

TEST_F(ZelqorProgramm, ErsterKlickFragtSchreibtUndStartetDannPruefenUndAbbrechen)
{
    RecordingStarter starter;
    ASSERT_FALSE(Ressource().empty());
    ASSERT_EQ(_wcsicmp(quendrix::Form1::Zelqorpfad().c_str(), installiert.c_str()), 0);
    dialoge.Erwarte(MsgBoxFrage{L"\r\n\r\n2. Vorhandes Programm:\r\nDatei nicht vorhanden.\r\n\r\nZelqor.exe ist ein kleines, "
                                L"eigenständiges Programm.\r\n",
                                true, vbOKCancel | vbQuestion | vbDefaultButton2},
                    vbOK);
    form1->ZelqorKnopf();
    EXPECT_EQ(Testordner::Inhalt(installiert), Ressource());
    EXPECT_TRUE(Gestartet(starter, 1));
    EXPECT_TRUE(Gespielt(L"blubb"));
    EXPECT_FALSE(DateiVorhanden(vergleich));
    EXPECT_TRUE(Sicherungen().empty());
    EXPECT_EQ(GetSetting(L"Optionen", L"ZelqorUpdatePrüfung"), L"");

    // The next click runs the daily check: the copy written now is as new as the installed one.
    dialoge.Erwarte(MsgBoxFrage{L"  Neue Version verfügbar\r\nProduktversion: ", true,
                                vbOKCancel | vbQuestion | vbDefaultButton2},
                    vbCancel);
    form1->ZelqorKnopf();
    EXPECT_TRUE(Gestartet(starter, 2));
    const auto spaeter = quendrix::PruefzeitLesen(GetSetting(L"Optionen", L"ZelqorUpdatePrüfung"));
    ASSERT_TRUE(spaeter);
    EXPECT_EQ(quendrix::Tagesgrenzen(Jetzt(), *spaeter), 90);
    EXPECT_FALSE(DateiVorhanden(vergleich));

    // The check is not due then: the program starts at once and the time of now is stored.
    form1->ZelqorKnopf();
    EXPECT_TRUE(Gestartet(starter, 3));
    const auto jetzt = quendrix::PruefzeitLesen(GetSetting(L"Optionen", L"ZelqorUpdatePrüfung"));
    ASSERT_TRUE(jetzt);
    EXPECT_EQ(quendrix::Tagesgrenzen(Jetzt(), *jetzt), 0);
}

TEST_F(ZelqorProgramm, ErneuernBehaeltEineDatierteSicherung)
{
    RecordingStarter starter;
    basis.Datei(L"Zelqor.exe", "alt");
    // Cancel at the first question changes nothing.
    dialoge.Erwarte(MsgBoxFrage{L"1. Entpackbares Programm:\r\nProduktversion: ", true}, vbCancel);
    form1->mnuFensterkopie_Click(1);
    EXPECT_EQ(Testordner::Inhalt(installiert), "alt");
    EXPECT_TRUE(starter.Aufrufe().empty());

    dialoge.Erwarte(MsgBoxFrage{L"2. Vorhandes Programm:\r\nKeine genauere Produkt-Beschreibung vorhanden!", true}, vbOK);
    dialoge.Erwarte(MsgBoxFrage{installiert + L"\r\n\r\nUpdate. Weiter und Sicherungs-Kopie (Dateiname mit Datum) erstellen?\r\n",
                                false, vbOKCancel | vbQuestion | vbDefaultButton2},
                    vbOK);
    const std::wstring tag = FormatDatum(Jetzt(), L"Ddd dd.mm.yyyy ");
    form1->mnuFensterkopie_Click(1);
    EXPECT_EQ(Testordner::Inhalt(installiert), Ressource());
    const auto sicherungen = Sicherungen();
    ASSERT_EQ(sicherungen.size(), 1u);
    EXPECT_EQ(sicherungen[0].rfind(L"Sicherungskopie_" + tag, 0), 0u);
    EXPECT_TRUE(sicherungen[0].ends_with(L"h_Zelqor.exe"));
    EXPECT_EQ(Testordner::Inhalt(basis / sicherungen[0]), "alt");
    EXPECT_TRUE(Gestartet(starter, 1));
    EXPECT_FALSE(DateiVorhanden(vergleich));
}

// An empty or damaged copy ("MZ" and junk, no program header inside the file) counts as
// missing: the everyday routes write it anew and start it, never the broken file.
TEST_F(ZelqorProgramm, EineLeereOderBeschaedigteKopieWirdErneuert)
{
    const struct {
        const char* name;
        std::string inhalt;
        std::function<void(quendrix::Form1&)> weg;
        size_t starts;
    } faelle[] = {
        {"leer, Menü", "", [](quendrix::Form1& f) { f.mnuFensterkopie_Click(0); }, 1},
        {"beschädigt, Menü", "MZ" + std::string(200, '\x7f'), [](quendrix::Form1& f) { f.mnuFensterkopie_Click(0); }, 1},
        {"beschädigt, Prüfung", "MZ" + std::string(200, '\x7f'), [](quendrix::Form1& f) { f.ZelqorUpdatePruefen(); }, 0},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        RecordingStarter starter;
        basis.Datei(L"Zelqor.exe", fall.inhalt);
        fall.weg(*form1);
        EXPECT_EQ(Testordner::Inhalt(installiert), Ressource());
        EXPECT_EQ(starter.Aufrufe().size(), fall.starts);
        if (fall.starts) {
            EXPECT_TRUE(Gestartet(starter, 1));
        }
    }
    // The button offers the renewal, as for a missing copy, and keeps the damaged one as its backup.
    RecordingStarter starter;
    basis.Datei(L"Zelqor.exe", "");
    dialoge.Erwarte(MsgBoxFrage{L"1. Entpackbares Programm:\r\n", true}, vbOK);
    dialoge.Erwarte(MsgBoxFrage{L"Update. Weiter und Sicherungs-Kopie", true}, vbOK);
    form1->ZelqorKnopf();
    EXPECT_EQ(Testordner::Inhalt(installiert), Ressource());
    EXPECT_TRUE(Gestartet(starter, 1));
}

// A copy that cannot be written: nothing broken is started, and the error list carries the
// platform's reason.
TEST_F(ZelqorProgramm, UnschreibbareKopieMeldetDenGrund)
{
    RecordingStarter starter;
    ASSERT_TRUE(CreateDirectoryW(installiert.c_str(), nullptr));
    dialoge.Erwarte(MsgBoxFrage{installiert + L"\r\n\r\nFehler. Datei nicht gefunden.", false, vbInformation}, vbOK);
    form1->mnuFensterkopie_Click(0);
    RemoveDirectoryW(installiert.c_str());
    EXPECT_TRUE(starter.Aufrufe().empty());
    const std::wstring eintrag = L"Zelqor.exe konnte nicht gefunden bzw. gestartet werden.";
    ASSERT_NE(form1->FehlermeldungEN.find(eintrag), std::wstring::npos) << qx::Ansi(form1->FehlermeldungEN);
    EXPECT_EQ(form1->FehlermeldungEN.find(L"0 = . " + eintrag), std::wstring::npos) << qx::Ansi(form1->FehlermeldungEN);
}

}  // namespace

TEST(Pruefzeit, FaelligNachMehrAlsEinerTagesgrenze)
{
    const SYSTEMTIME jetzt{2026, 12, 4, 17, 0, 30, 0, 0};
    struct Fall {
        std::wstring gespeichert;
        bool faellig;
    };
    const Fall faelle[] = {
        {L"", true},
        {L"kein Datum", true},
        {L"2026-12-17 00:00:01", false},
        {L"2026-12-16 23:59:59", false},
        {L"2026-12-15 23:59:59", true},
        {L"2027-03-17 00:30:00", false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.gespeichert);
        EXPECT_EQ(quendrix::PruefungFaellig(f.gespeichert, jetzt), f.faellig);
    }
    EXPECT_EQ(quendrix::PruefzeitText(quendrix::TageSpaeter(jetzt, 90)), L"2027-03-17 00:30:00");
}
