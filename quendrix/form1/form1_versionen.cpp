/*
 * Serves the menus for program versions, system tools and program information. The central path is
 * NeueVersionenPruefen: it loads the update page into the program's temporary folder, has it
 * rewritten with the versions found on this computer, saves it under the same name and opens it.
 * That file is both the page shown and the fallback for the next check, so the order of reading,
 * deleting, loading and writing matters. The other menu entries compare installed and running
 * program files or guide the user through a manual update.
 */
#include "quendrix/form1/form1.h"

#include "common/dialogs/dialoge.h"
#include "common/kit/fenster.h"
#include "common/platform/herunterladen.h"
#include "common/platform/programmstart.h"
#include "common/runtime/einstellungen.h"
#include "common/runtime/format.h"
#include "common/runtime/programm.h"
#include "common/util/groessen.h"
#include "common/util/pfade.h"
#include "common/util/programmstarter.h"
#include "common/util/systemstatus.h"
#include "common/util/textdateien.h"
#include "common/util/texte.h"
#include "common/util/ton.h"
#include "common/util/versionsinfo.h"
#include "common/util/webadressen.h"
#include "quendrix/versionen/pruefzeit.h"
#include "quendrix/versionen/updateseite.h"
#include "shared_windows/zwischenablage/form2_zablage.h"

#include <shlobj.h>

namespace quendrix {

namespace {

// The name serves both the download address and the search for an archive already in the temporary
// folder, so the two have to match. "Quendrix" gives "quendrix_entpacken_.zip".
std::wstring Paketname() { return qx::Klein(Programm().Produktname) + L"_entpacken_.zip"; }

std::wstring Programmwurzel() { return qx::MitSchraegstrich(SpezialordnerPfad(CSIDL_PROGRAM_FILES, false, false).value_or(L"")); }

Versionsnummer LaufendeVersion() { return VersionReduzieren(Programm().Version); }

std::wstring LaufendeDatei() { return Programm().Pfad + L"\\" + Programm().ExeName + L".exe"; }

}  // namespace

void Form1::HilfeMenuErgaenzen()
{
    Menues.mnuHomepage(0).Caption(HerstellerWebseite() + L"   Neue Versionen");
    mnuProgramminfos.Click = [this] { ProgrammInfosZeigen(); };
}

void Form1::mnuHomepage_Click(int Index)
{
    const std::wstring titel = Programm().Produktname;
    switch (Index) {
    case 0: {
        const int antwort = Dialog().MsgBox(L"Internetverbindug geöffnet?\r\n\r\nJa = Internetseite aufrufen "
                                                + HerstellerWebseite() + L"\r\n\r\nNein = Nur neue Programm-Versionen prüfen\r\n",
                                            vbYesNoCancel | vbQuestion | vbDefaultButton3);
        if (antwort == vbYes)
            qx::WebadresseOeffnen(HerstellerWebseite());
        else if (antwort == vbNo && InternetVerbunden() == 0)
            Dialog().MsgBox(L"Internetverbindug ausgeschaltet?\r\n\r\nAbbruch.\r\n", vbInformation);
        else if (antwort == vbNo)
            NeueVersionenPruefen(true);
        break;
    }
    case 1: UpdateAnleitung(); break;
    case 2: VersionVergleichen(); break;
    case 3: ImExplorerZeigen(EigeneDateienOrdner(), true); break;
    case 4: {
        const int antwort = Dialog().MsgBox(L"Ja = Suche Ordner+Dateien\r\n\r\nNein = System-Suche im PC\r\n",
                                            vbYesNoCancel | vbQuestion | vbDefaultButton3);
        if (antwort == vbYes)
            OrdnersucheZeigen();
        else if (antwort == vbNo)
            SystemSuche();
        break;
    }
    default: break;
    }
}

void Form1::UpdateAnleitung()
{
    const ProgrammInfo& p = Programm();
    const std::wstring paket = Paketname();
    const std::wstring text =
        L"Vorhandene Programmdatei im Verzeichnis:\r\n" + qx::Klein(LaufendeDatei()) + L"\r\n\r\nProduktname: "
        + p.Produktname + L"\r\nVersions-Nummer: " + VersionText(LaufendeVersion())
        + L"\r\nDie neuere Versions-Nummer steht auf der Internetseite des Herstellers.\r\n\r\n"
        + L"1. Datei aus dem Internet speichern. \r\n"
        + L"2. Datei _entpacken_ und die darin mitgelieferte Installations-Datei ''Setup.exe'' anklicken und starten. \r\n\r\n"
        + L"Hinweis: Offene bzw. laufende Programm-Dateien werden nicht ersetzt.\r\nDieses Programm "
        + qx::Gross(p.Produktname) + L" wird beendet und übergibt an die Internet-Verbindung (Standard-Browser).\r\n"
        + L"Tipp: Wo abgelegt? ''" + paket.substr(0, paket.size() - 4) + L"'' eingeben in Start > ''Suchen''.\r\n"
        + L"Oder siehe Betriebssystemleiste unter ''Start'' > Programme > " + p.Produktname
        + L"\r\n\r\nBeenden und neueres Programm holen?";
    if (Dialog().MsgBox(text, vbOKCancel | vbQuestion | vbDefaultButton2 | vbMsgBoxSetForeground,
                        p.Produktname + L" - neuere Programm-Version installieren...")
        != vbOK)
        return;
    // Fetched before Unload closes the form. The calls after it work with local values.
    const std::wstring eigene = EigeneDateienOrdner();
    Unload(kit::vbFormCode);
    // The download location is a web address: its separators are "/".
    qx::WebadresseOeffnen(HerstellerDownload(paket));
    ImExplorerZeigen(eigene, true);
}

void Form1::VersionVergleichen()
{
    const std::wstring name = Programm().ExeName + L".exe";
    const std::wstring wurzel = Programmwurzel();
    // The root already ends in a backslash, so the product name is appended directly.
    const std::wstring produktordner = wurzel + Programm().Produktname;
    const std::wstring installiert = produktordner + L"\\" + name;
    const std::wstring laufend = Programm().Pfad + L"\\" + name;
    std::wstring teil1 = L"(Hinweis: \\Programs Files\\ = \\Programme\\ )\r\n\r\n1. " + installiert + L"\r\n";
    if (!OrdnerVorhanden(produktordner))
        teil1 += produktordner + L"\r\nProgramm-Ordner nicht vorhanden\r\n";
    teil1 += DateiVorhanden(installiert) ? L"Programmdatei vorhanden\r\n" + DateiVersionsInfo(installiert, true)
                                         : L"Programmdatei nicht gefunden. Umbenannt, verschoben, gelöscht?\r\n";
    const std::wstring teil2 = L"2. " + laufend + L"\r\nProgrammdatei vorhanden\r\nProduktversion: "
                               + VersionText(LaufendeVersion()) + L"\r\n\r\n" + name + L"\r\n\r\n"
                               + L"Beide Ordner öffnen und die neuere Programmdatei selber in den Programm-Ordner (1.) "
                                 L"kopieren (umbenennen)?";
    if (Dialog().MsgBox(teil1 + std::wstring(50, L'-') + L"\r\n\r\n" + teil2, vbOKCancel | vbInformation | vbDefaultButton2,
                        Programm().Produktname + L" - Programm-Version prüfen")
        != vbOK)
        return;
    // Opens the closest place that exists: the installed file, else its folder, else the programs
    // folder. The running file is shown after it, so the user can copy between the two windows.
    ImExplorerZeigen(DateiVorhanden(installiert)      ? installiert
                     : OrdnerVorhanden(produktordner) ? produktordner
                                                      : wurzel,
                     true);
    TonSpielen(L"blubb");
    ImExplorerZeigen(laufend, true);
    TonSpielen(L"blubb");
}

void Form1::mnuSystem_Click(int Index)
{
    switch (Index) {
    case 0: Starter().BefehlAusfuehren(L"control"); break;
    case 1: Starter().BefehlAusfuehren(L"calc"); break;
    case 2: {
        const std::wstring taskmgr = SpezialordnerPfad(CSIDL_SYSTEM, false, false).value_or(L"") + L"\\taskmgr.exe";
        // The full path is preferred when the file exists; otherwise the command name is handed to
        // the starter.
        if (DateiVorhanden(taskmgr))
            ProgrammMitDateiStarten(taskmgr, L"");
        else
            Starter().BefehlAusfuehren(L"Taskman");
        break;
    }
    case 3: mnuZwischenablage_Click(); break;
    default: break;
    }
}

void Form1::mnuZwischenablage_Click()
{
    // The Windows viewer has priority. The program's own clipboard window appears only if that
    // start reports no success.
    if (Starter().BefehlAusfuehren(L"Clipbrd").Erfolg)
        return;
    kit::Form& fenster = kit::Fenster<Form2_Zablage>();
    fenster.Show();
    // Show reports nothing here, so visibility is what tells whether the window opened.
    if (!fenster.Visible())
        Dialog().MsgBox(L"Aufruf nicht möglich? Systemänderung?", vbInformation, L"Zwischenablage");
}

void Form1::ProgrammInfosZeigen()
{
    const std::wstring trenner(80, L'-');
    std::wstring text = L"Programm-Infos\r\n" + trenner + L"\r\n";
    for (int i = 1; i <= mnuBearbeitenMit.UBound(); ++i) {
        const std::wstring wert = mnuBearbeitenMit(i).Tag.empty() ? L"Leer" : mnuBearbeitenMit(i).Tag;
        text += L"\r\n" + std::to_wstring(i) + L". ";
        // A backslash marks the entry as a path, and only then is version information read.
        // "C:\Tools\edit.exe" gets a details block, while a plain name or "Leer" is listed as it
        // is.
        if (wert.find(L'\\') == std::wstring::npos)
            text += wert + L"\r\n" + trenner + L"\r\n";
        else
            text += L"KURZINFO:\r\n" + wert + L"\r\n\r\n" + DateiVersionsInfo(wert, false) + L"\r\n" + trenner + L"\r\n";
    }
    mnuHilfeX(1).Tag.clear();
    RichTextBox1.Text(text);
    // The whole text is formatted first and the heading second; the other way round the heading
    // would lose its size.
    RichTextBox1.SelStart(0);
    RichTextBox1.SelLength(static_cast<int>(RichTextBox1.Text().size()));
    RichTextBox1.SelFontSize(12);
    RichTextBox1.SelFontName(L"Arial");
    // The heading "Programm-Infos" has 14 characters. Changing its wording means changing this
    // number.
    RichTextBox1.SelLength(14);
    RichTextBox1.SelFontSize(16);
    RichTextBox1.SelBold(true);
    // Clears the selection so that the text does not open highlighted.
    RichTextBox1.SelLength(0);
    Umschalten(4);
    Hilfefenstercheck();
}

// The result has three meanings: no value without a connection, 0 when the check is not due or
// yields no page, and otherwise the version difference found while rewriting.
std::optional<long long> Form1::NeueVersionenPruefen(bool immer)
{
    if (InternetVerbunden() == 0)
        return std::nullopt;
    const SYSTEMTIME jetzt = Jetzt();
    // With no stored time the current one is used, so a missing setting looks like a check made
    // just now.
    if (!immer && !PruefungFaellig(GetSetting(L"Optionen", L"Updateprüfung", PruefzeitText(jetzt)), jetzt))
        return 0;
    // The object is held until the method returns and so covers loading and rewriting alike.
    const auto arbeit = Arbeit();
    const ProgrammInfo& p = Programm();
    const std::wstring temp = ProgrammTempOrdner(p.Produktname);
    const std::wstring seite = temp + L"update_info.htm";
    // The old page must be read before the deletion below, since it is the fallback if loading
    // fails.
    const std::wstring vorher = TextdateiLesen(seite, 0).value_or(L"");
    // The page of the last check was written when it came.
    const std::wstring vorherGeladen = vorher.empty() ? L"" : DateiDatumText(seite, L"ddd dd.mm.yyyy hh:nn:ss");
    // With the old file gone, an empty reading afterwards can only mean that nothing usable was
    // loaded. Otherwise the old page would pass for a new one.
    DeleteFileW(seite.c_str());
    Lader().Laden(HerstellerServer() + L"/Trelmark/update_info.htm", seite, kLadefristMs);
    std::wstring text = TextdateiLesen(seite, 0).value_or(L"");
    const bool fehlgeschlagen = text.empty();
    if (fehlgeschlagen)
        text = vorher;
    // The reading ends the last line with CRLF, which the writing adds again.
    if (text.ends_with(L"\r\n"))
        text.resize(text.size() - 2);
    // Neither a new nor an old page is available, so there is nothing to show.
    if (text.empty())
        return 0;

    Updateumgebung u;
    u.Produktname = p.Produktname;
    u.Programmwurzel = Programmwurzel();
    u.Tempordner = temp;
    u.Programmordner = p.Pfad;
    u.Programmdatei = LaufendeDatei();
    u.Laufend = LaufendeVersion();
    const std::wstring jetztText = FormatDatum(jetzt, L"ddd dd.mm.yyyy hh:nn:ss");
    // Old data is never stamped as fresh.
    u.Jetzt = fehlgeschlagen ? vorherGeladen : jetztText;
    u.Archivname = Paketname();
    // Taken from the archive in the temporary folder, so the page can refer to a package
    // downloaded earlier.
    u.Archivdatum = DateiDatumText(temp + u.Archivname, L"ddd dd.mm.yyyy");
    // The function refers to u itself, so it may be used only while u exists, and Programmwurzel
    // must be set before it is called. It looks in the programs folder first, for example root +
    // "Name\name.exe", then at the path that program stored in its own settings, and returns an
    // empty text if neither file exists.
    u.InstallierteDatei = [&u](const std::wstring& name, const std::wstring& exe) {
        const std::wstring datei = u.Programmwurzel + name + L"\\" + exe;
        if (DateiVorhanden(datei))
            return datei;
        const std::wstring gemerkt = GetSettingVon(name, L"Optionen", L"PfadProgramm");
        return DateiVorhanden(gemerkt) ? gemerkt : std::wstring();
    };
    u.Versionszeile = [](const std::wstring& pfad) { return DateiVersionsInfo(pfad, true); };
    const auto ergebnis = UpdateseiteUmschreiben(text, u);
    if (!ergebnis)
        return 0;
    // After a failed load the saved page names both the failed attempt and the time of the older
    // data. It is written to the path read at the start, so it becomes the next fallback.
    TextdateiSchreiben(seite, fehlgeschlagen ? MitFehlgeschlagenerPruefung(ergebnis->Seite, jetztText, vorherGeladen)
                                             : ergebnis->Seite,
                       true);
    // Opened only after writing, so the rewritten page is displayed and not the one as loaded.
    ProgrammStarten(L"", seite);
    return ergebnis->Differenz;
}

}  // namespace quendrix
