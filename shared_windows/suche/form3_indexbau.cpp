// The build of the index list as the window shows it: the tree of searched folders, the
// progress texts and the rows of the outcome.

#include "shared_windows/suche/form3_ordnersuche.h"

#include "common/kit/controls/mauszeiger.h"
#include "common/runtime/format.h"
#include "common/runtime/programm.h"
#include "common/util/groessen.h"
#include "common/util/laufwerke.h"
#include "common/util/pfade.h"
#include "common/util/texte.h"
#include "shared_windows/suche/indexbau.h"
#include "shared_windows/suche/suchtexte.h"

#include <shlobj.h>

#include <cmath>

namespace {

constexpr COLORREF kGrau = RGB(128, 128, 128);
constexpr COLORREF kGruen = RGB(0, 192, 0);
constexpr COLORREF kRot = RGB(255, 0, 0);
constexpr COLORREF kBlau = RGB(0, 0, 255);

// Makes a row with only its first column filled. A caller that needs more columns sets SubItems on
// the returned row before appending it.
kit::Zeile Meldung(const std::wstring& text, COLORREF farbe = kit::vbWindowText, bool fett = false,
                   const std::wstring& bild = L"")
{
    kit::Zeile zeile;
    zeile.Text = text;
    zeile.ForeColor = farbe;
    zeile.Bold = fett;
    zeile.SmallIcon = bild;
    return zeile;
}

// A folder that cannot be resolved comes back as an empty string, so callers get a plain text and
// no optional to test.
std::wstring Ordnerpfad(int csidl)
{
    const std::optional<std::wstring> pfad = SpezialordnerPfad(csidl, false, false);
    return pfad ? *pfad : std::wstring();
}

}  // namespace

// Runs one build from start to end: it fills the job with paths, drives and callbacks, hands it to
// qx::IndexlisteErstellen and then writes the outcome rows. The callbacks report progress into the
// list, the tree and Text1b while that call runs. Some of them hold references to local variables
// here, so the job must not outlive this call.
void Form3_Ordnersuche::Suchmaschine(const std::wstring& OrdnerDatei, std::wstring& /*Suchtext*/)
{
    TreeView1.Visible(true);
    TreeView1.ZOrder(0);
    TreeView1.Nodes.Clear();
    TreeView1.Style(kit::tvwTreelinesPlusMinusPictureText);
    TreeView1.Checkboxes(true);
    // The key "arbeitsplatz" is the parent under which the Hauptordner callback hangs each drive
    // root, so this node has to exist before the build starts.
    TreeView1.Nodes.Add(L"", kit::tvwNext, L"arbeitsplatz", L"Arbeitsplatz", L"ICONHAUS").Expanded(true);
    Text1.Text(L"Die einmalige Erstellung der Index-Liste für die ''Suche'' kann einige Minuten dauern.");
    // Kept because the Stand callback overwrites the window title with the running count. It is
    // put back at the end.
    const std::wstring caption = Caption();

    qx::Indexbauauftrag auftrag;
    auftrag.Pfad = OrdnerDatei;
    auftrag.PfadHauptOrdnerliste = PfadHauptOrdnerliste;
    auftrag.Produkt = Programm().Produktname;
    const std::wstring systemlaufwerk = LaufwerkVonPfad(SystemordnerPfad(0));
    // The exclusions apply only when the system drive alone is searched. With AlleLaufwerke the
    // set keeps its initial state.
    if (!AlleLaufwerke)
        auftrag.Ausschluss = qx::Ausschlussmenge(systemlaufwerk, Ordnerpfad(CSIDL_WINDOWS), Ordnerpfad(CSIDL_PROGRAM_FILES));
    ZeileAnhaengen(Meldung(L"Die Indexliste wird aktualisiert. Bitte warten... Abbrechen mit [Esc]"));
    Text1b.Text(L"Die Suche kann einige Minuten dauern. Bitte warten.");
    MousePointer(kit::vbHourglass);
    FortschrittSuche(10, true);
    ListView2.ColumnHeaders(1).Width(ListView2.Width() - 300);
    const ULONGLONG start = GetTickCount64();
    // Whole seconds, cut off and not rounded: 1999 ms gives 1.
    const auto sekunden = [&] { return static_cast<long long>((GetTickCount64() - start) / 1000); };
    auftrag.Laufwerke = AlleLaufwerke ? qx::Laufwerkswurzeln() : std::vector<std::wstring>{systemlaufwerk};

    // Events run before the test, so a key or click that asks for an abort can take effect in this
    // very call.
    auftrag.Weiter = [this] {
        Takt(10);
        return Weiter();
    };
    auftrag.LaufwerkBeginn = [this](const std::wstring& wurzel) {
        ZeileAnhaengen(Meldung(L"Suche Dateien im Laufwerk " + wurzel, kit::vbWindowText, false, L"ICONGELB"));
        Text1b.Text(L"Suche Ordner und Dateien...");
        FortschrittSuche(10, true);
    };
    // Adds the duration to the last row instead of appending a new one: 12 becomes "    12
    // Sekunden" behind its text. With fewer than two rows the text stays as it is.
    auftrag.LaufwerkEnde = [this](long long dauer) {
        if (ergebnisse_.Anzahl() >= 2) {
            kit::ListItem letzte = ListView2.ListItems(ListView2.ListItems.Count());
            letzte.Text(letzte.Text() + L"    " + std::to_wstring(dauer) + L" Sekunden");
        }
        TreeView1.Visible(false);
    };
    // An empty ordner means the drive root itself, which goes below "arbeitsplatz". Any other
    // folder goes below the root's key, so the root must be reported first. Both keys pass through
    // qx::Klein, which makes the parent lookup match the key the root was added with.
    auftrag.Hauptordner = [this](const std::wstring& wurzel, const std::wstring& ordner) {
        const std::wstring pfad = ordner.empty() ? wurzel : ordner;
        kit::Node knoten = TreeView1.Nodes.Add(ordner.empty() ? L"arbeitsplatz" : qx::Klein(wurzel), kit::tvwChild,
                                               qx::Klein(pfad), pfad, L"ORDNER");
        if (knoten) {
            knoten.Checked(true);
            knoten.Expanded(true);
        }
    };
    auftrag.Stand = [this](long long gelistet, const std::wstring& stand) {
        Text1b.Text(L"Suche Ordner und Dateien...\r\n" + std::to_wstring(gelistet) + L" " + stand);
        // Shows the part after the last backslash: 1200 and "C:\Daten\Bilder" give "1200, Bilder".
        // Without a backslash, rfind returns npos, adding 1 wraps to 0 and the whole text is kept.
        Caption(std::to_wstring(gelistet) + L", " + stand.substr(stand.rfind(L'\\') + 1));
        FortschrittSuche(10, true);
    };
    // Has two uses: it lets the writing message appear only once, and after the build it tells
    // whether writing had begun at all.
    bool schreibend = false;
    auftrag.Schreibschritt = [&] {
        FortschrittSuche(10, true);
        if (schreibend)
            return;
        schreibend = true;
        Text1b.Text(L"Suche beendet. Indexliste speichern...");
        ZeileAnhaengen(Meldung(L"Liste speichern...", kGrau));
    };

    const qx::Indexbauergebnis ergebnis = qx::IndexlisteErstellen(auftrag);
    const bool fertig = ergebnis.Ausgang == qx::Indexausgang::Fertig;
    if (fertig) {
        // Overwrites the last row instead of appending; after a writing step that is the row
        // "Liste speichern...".
        ListView2.ListItems(ListView2.ListItems.Count()).Text(L"Liste gespeichert.");
        Text1b.Text(L"Fertig");
    }
    if (schreibend) {
        const double bytes = static_cast<double>(ergebnis.Bytes);
        // A megabyte counts as 1,000,000 bytes here. Dividing by 10000, rounding and dividing by
        // 100 keeps two decimals: 12,345,678 bytes become 1235 and then 12.35, before FormatZahl
        // applies its pattern.
        ZeileAnhaengen(Meldung(L"Datei mit Liste: " + FormatZahl(bytes, L"###,###0") + L" Bytes (" +
                               FormatZahl(std::round(bytes / 10000.0) / 100.0, L"###,###0.0") + L" MB)"));
    }
    FortschrittSuche(90, true);
    kit::Zeile stand = Meldung((fertig ? L"FERTIG! " : L"") + DateinameTeil(OrdnerDatei) + L" Zuletzt verändert: " +
                                   DateiDatumText(OrdnerDatei, L"ddd dd.mm.yyyy hh:mm:ss"),
                               kGruen, true, fertig ? L"ERNEUERT" : L"");
    stand.SubItems = {OrdnerDatei};
    ZeileAnhaengen(std::move(stand));
    ZeileAnhaengen(Meldung(FormatZahl(static_cast<double>(ergebnis.Ordner), L"###,###") + L" Ordner  und " +
                           FormatZahl(static_cast<double>(ergebnis.Dateien), L"###,###") + L" Dateien"));
    // This time covers the whole run since start, including the writing of the list, unlike the
    // durations of the single drives.
    ZeileAnhaengen(Meldung(L"Zeit: " + std::to_wstring(sekunden()) + L" Sekunden"));
    if (fertig) {
        ZeileAnhaengen(Meldung(L"Tipp: Den Computer gelegentlich neu durchsuchen lassen.", kRot, true));
        ZeileAnhaengen(Meldung(L"Die Suchergebnisse stehen nun zur Verfügung im Eingabefeld ''Suche''", kBlau, true));
    } else {
        ZeileAnhaengen(Meldung(L"ABGEBROCHEN! Die Suchergebnisse wurden nicht notiert.", kRot, true, L"FRAGE"));
    }

    ListView2.ListItems(1).Text(L"Indexliste aktualisiert:");
    kit::Zeile oeffnen = Meldung(L"Liste als Textdatei öffnen mit...   (hier rechte Maustaste drücken)", kGrau);
    oeffnen.SubItems = {L"", L"", OrdnerDatei, OrdnerDatei};
    ZeileAnhaengen(std::move(oeffnen));
    Ergebnistext = L"Durchsucht " + FormatZahl(static_cast<double>(ergebnis.Ordner), L"##,##0") + L" Ordner und " +
                   FormatZahl(static_cast<double>(ergebnis.Dateien), L"##,##0") + L" Dateien";
    // From here the pointer, the title and the progress bar return to their idle state. An early
    // return added above would leave the hourglass and the counting title in place.
    MousePointer(kit::vbDefault);
    Caption(caption);
    FortschrittSuche(100, false);
    IndexlistenHinweisZeigen();
}
