/*
 * Tests the update check at three depths: the text functions that read versions and fill the page,
 * the downloader against a server in the test process, and the main window's menu handlers. A page
 * holds records ==name=exe=version, placeholders =@name and @@@ for the summary; listed minus
 * installed version gives the difference written into it. Several window tests save the test
 * server's address as the Webserver setting, run the check, then read the page file and the
 * recorded program starts. Answers to message boxes are queued before the click that raises them.
 */
#include "common/kit/fenster.h"
#include "common/runtime/format.h"
#include "common/platform/herunterladen.h"
#include "common/util/texte.h"
#include "quendrix/versionen/updateseite.h"
#include "shared_windows/zwischenablage/form2_zablage.h"
#include "tests/quendrix/hauptfenster_fixture.h"
#include "tests/quendrix/updateumgebung.h"
#include "tests/support/recording_starter.h"
#include "tests/support/testserver.h"

using quendrix::Versionsnummer;

TEST(Updateseite, VersionenUndDifferenzen)
{
    struct Fall {
        std::wstring text;
        Versionsnummer nummer;
    };
    const Fall versionen[] = {
        {L"1.00.0574", {1, 0, 574}}, {L"1.0.0.574", {1, 0, 574}}, {L" 2 . 1 ", {2, 1, 0}},
        {L"3", {3, 0, 0}},           {L"", {0, 0, 0}},            {L"Keine genauere Produkt-Beschreibung vorhanden!", {0, 0, 0}},
    };
    for (const Fall& f : versionen) {
        SCOPED_TRACE(f.text);
        EXPECT_EQ(quendrix::VersionReduzieren(f.text), f.nummer);
    }
    EXPECT_EQ(quendrix::VersionText({1, 0, 574}), L"1.0.574");

    const Versionsnummer vorhanden{1, 0, 574};
    struct Differenz {
        std::wstring gelistet;
        std::optional<long long> d;
    };
    // One step of the first part weighs 100000, of the second 10000, of the third 1. So 1.01.0574
    // against 1.0.574 gives 1 * 10000 + 0, and 1.00.0570 gives 570 - 574 = -4.
    const Differenz differenzen[] = {{L"1.00.0574", 0},
                                     {L"1.00.0580", 6},
                                     {L"1.01.0574", 10000},
                                     {L"1.00.0570", -4},
                                     {L"2.0.0.574", 100000},
                                     // Out of the number's range: no version rather than a wrapped one.
                                     {L"99999999999.0.9999999999999", std::nullopt},
                                     {L"1.99999999999.9999999999999", std::nullopt}};
    for (const Differenz& f : differenzen) {
        SCOPED_TRACE(f.gelistet);
        EXPECT_EQ(quendrix::Versionsdifferenz(quendrix::VersionReduzieren(f.gelistet), vorhanden), f.d);
    }
    EXPECT_EQ(quendrix::VersionAusZeile(L"Produktversion: 1.0. 0.574\r\n"), L"1.0.0.574");
}

TEST(Updateseite, EintraegeMitPfadzeichenWerdenUebergangen)
{
    // A record ends at the next tag or at the end of the text. X and Y drop out for a backslash
    // and a slash in the exe name, C: and .. for the program name itself, since either field could
    // change the folder when joined to a path.
    const std::wstring seite = L"<p>==Gut=gut.exe=1.2</p> ==X=..\\evil.exe=1.0<br>==Y=a/b.exe=1.0<br>"
                               L"==C:=c.exe=1.0<br>==..=d.exe=1.0<br>==Z=z.exe=1.0.0.3";
    const std::vector<quendrix::Updateeintrag> erwartet = {{L"Gut", L"gut.exe", L"1.2"}, {L"Z", L"z.exe", L"1.0.0.3"}};
    EXPECT_EQ(quendrix::Updateeintraege(seite), erwartet);
}

TEST(Updateseite, PlatzhalterUndZusammenfassung)
{
    quendrix::Updateumgebung u = QuendrixUpdateumgebung();
    u.Archivname = L"quendrix_entpacken_.zip";
    u.InstallierteDatei = [](const std::wstring& name, const std::wstring& exe) {
        return name == L"Quendrix" ? L"C:\\Program Files\\Quendrix\\" + exe : std::wstring();
    };

    // The Quendrix record stands twice, before and after the placeholders. The repeat must not add
    // up: the difference stays 580 - 574 = 6.
    const std::wstring seite = L"<html>==Quendrix=Quendrix.exe=1.00.0580<br>==Zelqor=Zelqor.exe=1.0.0.9<br>"
                               L"<p>=@Quendrix</p><p>=@Zelqor</p><p>@@@</p>==Quendrix=Quendrix.exe=1.00.0580<br></html>";
    const auto ergebnis = quendrix::UpdateseiteUmschreiben(seite, u);
    ASSERT_TRUE(ergebnis);
    EXPECT_EQ(ergebnis->Differenz, 6);
    const std::wstring link = L"<a href=\"file:///C:\\Program Files\\Quendrix\\\" title=\"C:\\Program Files\\Quendrix\\\">"
                              L"<b>+<font color=green>6</font><br><font color=green>Neue Version</font></b></a>";
    EXPECT_NE(ergebnis->Seite.find(L"<p>1.0.574=" + link + L"</p>"), std::wstring::npos);
    EXPECT_NE(ergebnis->Seite.find(L"<p>-</p>"), std::wstring::npos);
    EXPECT_NE(ergebnis->Seite.find(L"<p>Quendrix: 1.0.574<br>Update-Version: 1.0.580<br>Differenz: " + link
                                   + L"<br>Ein Update auf eine neuere Version ist möglich.<br>update-info runtergeladen am: "
                                     L"Do 17.12.2026 10:00:00<br>C:\\Program Files\\Quendrix\\<br><a href=\"file:///"
                                     L"C:\\Temp\\Quendrix\\\" title=Temp_Ordner>Temp-Ordnerpfad öffnen?</a>"
                                     L"<font color=darkblue></font></p>"),
              std::wstring::npos);
    EXPECT_EQ(ergebnis->Seite.find(L"@@@"), std::wstring::npos);
    EXPECT_EQ(ergebnis->Seite.find(L"=@"), std::wstring::npos);

    // A page that does not name the product is refused.
    EXPECT_FALSE(quendrix::UpdateseiteUmschreiben(L"<html>==Zelqor=Zelqor.exe=1.0<br>@@@</html>", u));

    // An absurd listed version counts as none: no wrapped difference, no "older version".
    const auto absurd = quendrix::UpdateseiteUmschreiben(
        L"<html>==Quendrix=Quendrix.exe=99999999999.0.9999999999999<br><p>=@Quendrix</p><p>@@@</p></html>", u);
    ASSERT_TRUE(absurd);
    // Versionsdifferenz has no value for this version, which arrives here as 0. The program's
    // placeholder then stays as it stands, while @@@ is still taken out and leaves an empty
    // paragraph.
    EXPECT_EQ(absurd->Differenz, 0);
    EXPECT_EQ(absurd->Seite, L"<html>==Quendrix=Quendrix.exe=99999999999.0.9999999999999<br><p>=@Quendrix</p><p></p></html>");

    // A name that begins another: each placeholder takes the name listed first that fits,
    // as replacing name after name would.
    const auto vorsilbe = quendrix::UpdateseiteUmschreiben(
        L"Quendrix ==Q=q.exe=1.0<br>==QX=qx.exe=1.0<br><p>=@QX</p><p>=@Q</p>", u);
    // Q is listed before QX and fits the start of =@QX, so that placeholder becomes the dash of a
    // program that is not installed, with the X left behind. The leading word Quendrix keeps the
    // page from being refused.
    ASSERT_TRUE(vorsilbe);
    EXPECT_EQ(vorsilbe->Seite, L"Quendrix ==Q=q.exe=1.0<br>==QX=qx.exe=1.0<br><p>-X</p><p>-</p>");
}

// After a failed download the page of the last check says so, with the time it was
// downloaded; a second failure keeps that time.
TEST(Updateseite, FehlgeschlagenePruefungZeigtDasAlterDerSeite)
{
    const std::wstring einmal = quendrix::MitFehlgeschlagenerPruefung(L"<html>alt</html>", L"Fr 18.12.2026 10:00:00",
                                                                      L"Mo 15.06.2026 12:00:00");
    EXPECT_NE(einmal.find(L"Update-Prüfung fehlgeschlagen am Fr 18.12.2026 10:00:00"), std::wstring::npos);
    EXPECT_NE(einmal.find(L"runtergeladen am: Mo 15.06.2026 12:00:00</font>"), std::wstring::npos);
    EXPECT_TRUE(einmal.ends_with(L"<html>alt</html>"));
    // The third argument is now one second after the first failure, as a file time would be once
    // the page had been rewritten with its notice. The June time already in the notice must win,
    // and the first notice must be replaced, so 18.12.2026 may remain from neither source.
    const std::wstring zweimal = quendrix::MitFehlgeschlagenerPruefung(einmal, L"Sa 19.12.2026 10:00:00",
                                                                       L"Fr 18.12.2026 10:00:01");
    EXPECT_NE(zweimal.find(L"fehlgeschlagen am Sa 19.12.2026 10:00:00"), std::wstring::npos);
    EXPECT_NE(zweimal.find(L"runtergeladen am: Mo 15.06.2026 12:00:00</font>"), std::wstring::npos);
    EXPECT_EQ(zweimal.find(L"18.12.2026"), std::wstring::npos);
    EXPECT_TRUE(zweimal.ends_with(L"<html>alt</html>"));
}

// An answer up to the limit arrives whole; a longer one is a failed download that leaves
// the target as it was.
TEST(Herunterladen, AntwortUeberDerGrenzeIstEinFehler)
{
    const struct {
        std::size_t groesse;
        Ladeergebnis ergebnis;
    } faelle[] = {{kLadegrenzeBytes, Ladeergebnis::Geladen}, {kLadegrenzeBytes + 1, Ladeergebnis::Fehler}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.groesse);
        Testordner ordner;
        // The three bytes of "alt" are the yardstick for a failure: size 3 afterwards tells an
        // untouched target from an emptied or partly written one.
        const std::wstring ziel = ordner.Datei(L"seite.htm", "alt");
        const Testserver server(std::string(fall.groesse, 'x'), false);
        EXPECT_EQ(Lader().Laden(server.Adresse() + L"/seite.htm", ziel, kLadefristMs), fall.ergebnis);
        const std::string inhalt = Testordner::Inhalt(ziel);
        EXPECT_EQ(inhalt.size(), fall.ergebnis == Ladeergebnis::Geladen ? fall.groesse : 3u);
    }
}

namespace {

// The platform's downloader with the connected state the test sets.
class Verbindung final : public Herunterlader {
public:
    // The initializer fetches the current downloader before the body installs this one. In the
    // other order echt_ would point to this object and Laden would call itself without end.
    Verbindung() : echt_(&Lader()) { LaderSetzen(this); }
    ~Verbindung() override { LaderSetzen(echt_); }
    Verbindung(const Verbindung&) = delete;
    Verbindung& operator=(const Verbindung&) = delete;

    bool An = true;
    bool Verbunden() override { return An; }
    // Counts the attempt before passing it on, so failed downloads count as well. The real
    // downloader does the work, hence real requests and real time limits.
    Ladeergebnis Laden(const std::wstring& adresse, const std::wstring& ziel, unsigned fristMs) override
    {
        ++Ladungen;
        return echt_->Laden(adresse, ziel, fristMs);
    }
    int Ladungen = 0;

private:
    Herunterlader* echt_;
};

// The update check of the main window against a server on the loopback address.
class Updatepruefung : public HauptfensterTest {
protected:
    void SetUp() override
    {
        Starten();
        klang.Vergessen();
        // A program the page lists, installed as a copy of the embedded snapshot program
        // (version 1.0.0) and found through its own settings tree.
        programm_ = einstellungen.Produkt() + L"Z";
        zelqor_ = basis / L"Zelqor.exe";
        std::wstring typ = L"EXE";
        RessourceAlsDatei(L"ZELQOR_EXE", typ, zelqor_);
        // The size is in bytes and includes the closing null: a path of 20 characters takes (20 +
        // 1) * 2 = 42. The call creates the key if it does not exist yet.
        RegSetKeyValueW(HKEY_CURRENT_USER, Baum().c_str(), L"PfadProgramm", REG_SZ, zelqor_.c_str(),
                        static_cast<DWORD>((zelqor_.size() + 1) * sizeof(wchar_t)));
    }
    void TearDown() override
    {
        // The registry outlives the process, so the tree made in SetUp is removed from the
        // program's name down, one level above Baum().
        RegDeleteTreeW(HKEY_CURRENT_USER, (L"Software\\VB and VBA Program Settings\\" + programm_).c_str());
    }

    std::wstring Baum() const { return L"Software\\VB and VBA Program Settings\\" + programm_ + L"\\Optionen"; }
    // The product is named in the heading, without which the page would be refused, but has no
    // record. The program programm_ is listed as 1.00.0006 against 1.0.0 installed, a difference
    // of 6. Fehlt is not installed, and X has a path in its exe name and is passed over.
    std::string Seite(const std::wstring& produkt) const
    {
        return qx::Ansi(L"<html><h1>" + produkt + L"</h1>==" + programm_ + L"=Zelqor.exe=1.00.0006<br>==Fehlt=fehlt.exe=2.0<br>"
                        + L"==X=..\\evil.exe=1.0<br><p>=@" + programm_ + L"</p><p>=@Fehlt</p><p>@@@</p></html>");
    }
    std::wstring Seitendatei() const { return ProgrammTempOrdner(einstellungen.Produkt()) + L"update_info.htm"; }

    Verbindung verbindung;
    std::wstring programm_;
    std::wstring zelqor_;
};

TEST_F(Updatepruefung, OhneVerbindungWirdNichtGeprueft)
{
    verbindung.An = false;
    // No value means that nothing was checked, in contrast to the 0 that a refused page or a
    // download cut off by the time limit gives below.
    EXPECT_EQ(form1->NeueVersionenPruefen(true), std::nullopt);
    dialoge.Erwarte(MsgBoxFrage{L"Internetverbindug geöffnet?", true, vbYesNoCancel | vbQuestion | vbDefaultButton3}, vbNo);
    dialoge.Erwarte(MsgBoxFrage{L"Internetverbindug ausgeschaltet?\r\n\r\nAbbruch.\r\n", false, vbInformation}, vbOK);
    form1->mnuHomepage_Click(0);
    EXPECT_EQ(verbindung.Ladungen, 0);
}

TEST_F(Updatepruefung, DieVoreinstellungDerHerstellerseiteIstHttps)
{
    RecordingStarter starter;
    dialoge.Erwarte(MsgBoxFrage{L"Internetverbindug geöffnet?", true}, vbYes);
    form1->mnuHomepage_Click(0);
    ASSERT_EQ(starter.Aufrufe().size(), 1u);
    EXPECT_EQ(starter.Aufrufe()[0].Datei.rfind(L"https://", 0), 0u);
    EXPECT_EQ(form1->Menues.mnuHomepage(0).Caption().rfind(L"https://", 0), 0u);
}

// The last entry of "Homepage / Update": No opens the system's search on the address's
// folder, Cancel does nothing.
TEST_F(Updatepruefung, SucheImPCFragtUndOeffnetDieSystemsucheImOrdnerDerAdresse)
{
    ASSERT_EQ(form1->Menues.mnuHomepage.Count(), 5);
    EXPECT_EQ(form1->Menues.mnuHomepage(4).Caption(), L"Suche im PC...");
    form1->Eingabefeld().Text(L"C:\\windows\\win.ini");
    RecordingStarter starter;
    const MsgBoxFrage frage{L"Ja = Suche Ordner+Dateien\r\n\r\nNein = System-Suche im PC\r\n", false,
                            vbYesNoCancel | vbQuestion | vbDefaultButton3};
    dialoge.Erwarte(frage, vbCancel);
    form1->mnuHomepage_Click(4);
    // Cancel is tried first: as the list is still empty here, the single start counted after the
    // second click must stem from No.
    EXPECT_TRUE(starter.Aufrufe().empty());
    dialoge.Erwarte(frage, vbNo);
    form1->mnuHomepage_Click(4);
    ASSERT_EQ(starter.Aufrufe().size(), 1u);
    EXPECT_EQ(starter.Aufrufe()[0].Verb, L"find");
    EXPECT_EQ(qx::Klein(starter.Aufrufe()[0].Datei), L"c:\\windows\\");
}

TEST_F(Updatepruefung, SeiteWirdAusgefuelltGeschriebenUndGeoeffnet)
{
    RecordingStarter starter;
    const Testserver server(Seite(einstellungen.Produkt()), false);
    // The address is known once the server exists, so the setting is saved after it. It holds the
    // base address; the check appends the path seen in the request line below.
    SaveSetting(L"Optionen", L"Webserver", server.Adresse());
    const auto d = form1->NeueVersionenPruefen(true);
    ASSERT_TRUE(d);
    // The page names no record of the running program: its difference stays 0.
    EXPECT_EQ(*d, 0);
    ASSERT_EQ(server.Anfragen().size(), 1u);
    EXPECT_EQ(server.Anfragen()[0], "GET /Trelmark/update_info.htm HTTP/1.1");
    const std::wstring text = TextdateiLesen(Seitendatei(), 0).value_or(L"");
    EXPECT_NE(text.find(L"<p>1.0.0=<a href=\"file:///" + basis.Pfad() + L"\" title=\"" + basis.Pfad()
                        + L"\"><b>+<font color=green>6</font><br><font color=green>Neue Version</font></b></a></p>"),
              std::wstring::npos)
        << text;
    // The dash belongs to Fehlt, which is not installed. The empty paragraph was the summary, left
    // blank because the page lists nothing for the product itself.
    EXPECT_NE(text.find(L"<p>-</p><p></p>"), std::wstring::npos) << text;
    ASSERT_FALSE(starter.Aufrufe().empty());
    EXPECT_NE(starter.Aufrufe().back().Befehlszeile.find(Seitendatei()), std::wstring::npos);

    // A page without the product's name is refused: nothing is opened.
    const Testserver fremd("<html>Andere Firma ==Fehlt=fehlt.exe=2.0<br>@@@</html>", false);
    SaveSetting(L"Optionen", L"Webserver", fremd.Adresse());
    // The list already holds the starts of the first check, so the count before the call is
    // compared. A refused page still returns 0, not an empty optional.
    const size_t vorher = starter.Aufrufe().size();
    EXPECT_EQ(form1->NeueVersionenPruefen(true), 0);
    EXPECT_EQ(starter.Aufrufe().size(), vorher);
}

// A download that fails at once (nothing listens): the page of the last check, written
// unfinished, is shown as failed and stamped with the time it was downloaded, not now.
TEST_F(Updatepruefung, FehlgeschlagenerDownloadZeigtAlteDatenNichtAlsFrisch)
{
    RecordingStarter starter;
    const std::wstring produkt = einstellungen.Produkt();
    // Lets the product's own record find an installed file, the copied program with version 1.0.0,
    // so that a summary with its own download time can be filled in.
    SaveSetting(L"Optionen", L"PfadProgramm", zelqor_);
    TextdateiSchreiben(Seitendatei(),
                       L"<html>==" + produkt + L"=Zelqor.exe=1.00.0006<br><p>=@" + produkt + L"</p><p>@@@</p></html>", true);
    const HANDLE datei = CreateFileW(Seitendatei().c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ, nullptr,
                                     OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(datei, INVALID_HANDLE_VALUE);
    // The third field is the weekday and the fourth the day: Monday, 15 June 2020, 12:00 UTC. The
    // check below compares month and year alone, so the local time zone does not matter.
    const SYSTEMTIME damals{2020, 6, 1, 15, 12, 0, 0, 0};
    FILETIME zeit;
    SystemTimeToFileTime(&damals, &zeit);
    // Creation and access time stay as they are. The write time is what the page shows as its
    // download time, so it is set after the page is written, which would reset it.
    SetFileTime(datei, nullptr, nullptr, &zeit);
    CloseHandle(datei);
    std::wstring niemand;
    {
        // The server lives just long enough to yield a loopback address; the string is declared
        // outside because it must outlast the block.
        const Testserver server("", false);
        niemand = server.Adresse();
    }
    SaveSetting(L"Optionen", L"Webserver", niemand);
    form1->NeueVersionenPruefen(true);
    const std::wstring text = TextdateiLesen(Seitendatei(), 0).value_or(L"");
    EXPECT_NE(text.find(L"Update-Prüfung fehlgeschlagen am "), std::wstring::npos) << qx::Ansi(text);
    EXPECT_NE(text.find(L"update-info runtergeladen am: "), std::wstring::npos) << qx::Ansi(text);
    const std::wstring heute = FormatDatum(Jetzt(), L"dd.mm.yyyy");
    for (std::size_t stelle = text.find(L"runtergeladen am: "); stelle != std::wstring::npos;
         stelle = text.find(L"runtergeladen am: ", stelle + 1)) {
        // The label takes 18 characters and a stamp such as "Mo 15.06.2020 12:00:00" 22, together
        // 40. The time of the failed check elsewhere in the text thus stays out of the comparison.
        const std::wstring stempel = text.substr(stelle, 40);
        EXPECT_NE(stempel.find(L".06.2020"), std::wstring::npos) << qx::Ansi(stempel);
        EXPECT_EQ(stempel.find(heute), std::wstring::npos) << qx::Ansi(stempel);
    }
    ASSERT_FALSE(starter.Aufrufe().empty());
}

TEST_F(Updatepruefung, StummerServerLaeuftInDieFristUndDieLetzteSeiteKommt)
{
    RecordingStarter starter;
    TextdateiSchreiben(Seitendatei(), L"<html>" + einstellungen.Produkt() + L" vom letzten Mal</html>", true);
    const Testserver stumm("", true);
    SaveSetting(L"Optionen", L"Webserver", stumm.Adresse());
    const ULONGLONG anfang = GetTickCount64();
    EXPECT_EQ(form1->NeueVersionenPruefen(true), 0);
    const ULONGLONG dauer = GetTickCount64() - anfang;
    // The 100 ms below the limit allow for the coarse steps of GetTickCount64, the 10 seconds
    // above it for a slow machine.
    EXPECT_GE(dauer, kLadefristMs - 100);
    EXPECT_LT(dauer, kLadefristMs + 10000);
    const std::wstring text = TextdateiLesen(Seitendatei(), 0).value_or(L"");
    EXPECT_NE(text.find(L"Update-Prüfung fehlgeschlagen am "), std::wstring::npos);
    // The test wrote the page without a line break, and the check has since read and rewritten it.
    // Exactly one break after the closing tag shows that they do not pile up.
    EXPECT_TRUE(text.ends_with(L"<html>" + einstellungen.Produkt() + L" vom letzten Mal</html>\r\n"));
    ASSERT_FALSE(starter.Aufrufe().empty());
    EXPECT_NE(starter.Aufrufe().back().Befehlszeile.find(Seitendatei()), std::wstring::npos);
}

}  // namespace

namespace {

using Hilfemenue = HauptfensterTest;

TEST_F(Hilfemenue, SystemprogrammeUndZwischenablage)
{
    Starten();
    klang.Vergessen();
    RecordingStarter starter;
    struct Fall {
        int index;
        std::wstring befehl;
    };
    for (const Fall& f : {Fall{0, L"control"}, Fall{1, L"calc"}, Fall{2, L"taskmgr.exe"}}) {
        SCOPED_TRACE(f.index);
        form1->mnuSystem_Click(f.index);
        ASSERT_FALSE(starter.Aufrufe().empty());
        // The starts of the three cases gather in one list, so the latest one counts. The search
        // accepts the name with a folder or an extension around it.
        EXPECT_NE(qx::Klein(starter.Aufrufe().back().Befehlszeile).find(f.befehl), std::wstring::npos);
    }
    // Without a clipboard viewer the program's own clipboard window comes.
    starter.ErgebnisFolgt(RecordingStarter::Fehlschlag(ERROR_FILE_NOT_FOUND, 2));
    // The failure set above applies to the next start, so it is queued before the click. The
    // attempt with Clipbrd is still recorded, and its failure makes the handler show
    // Form2_Zablage.
    form1->mnuSystem_Click(3);
    EXPECT_EQ(starter.Aufrufe().back().Befehlszeile, L"Clipbrd");
    kit::Form& zablage = kit::Fenster<Form2_Zablage>();
    EXPECT_TRUE(zablage.Visible());
    zablage.Unload();
}

TEST_F(Hilfemenue, UpdateAnleitungMitAbbrechenAendertNichts)
{
    Starten();
    RecordingStarter starter;
    // Cancel is the second button and thus the default, so a bare Enter has the same effect as the
    // answer given here.
    dialoge.Erwarte(MsgBoxFrage{L"Vorhandene Programmdatei im Verzeichnis:\r\n", true,
                                vbOKCancel | vbQuestion | vbDefaultButton2 | vbMsgBoxSetForeground,
                                Programm().Produktname + L" - neuere Programm-Version installieren..."},
                    vbCancel);
    form1->mnuHomepage_Click(1);
    EXPECT_TRUE(form1->Loaded());
    EXPECT_TRUE(starter.Aufrufe().empty());
}

}  // namespace
